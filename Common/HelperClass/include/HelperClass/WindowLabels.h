#pragma once
// Relabels a hand-kept form in the user-interface language: each entry pairs a control id of
// the form with the message key of its text.
class wxWindow;

struct WINDOW_LABEL_ENTRY {
  int windowId;
  // A message key, or "kmm" for the name of the current display unit.
  const char* key;
};

// Looks each id up in the parent and its descendants and sets the translated label; ids that
// are missing are skipped and the last entry for an id wins. A static text whose form label
// ends with ":" keeps the colon unless the language is Chinese or Japanese. A count of 0 or
// less does nothing.
void TranslateWindowLabels(wxWindow* parent, const WINDOW_LABEL_ENTRY* table, int count);
