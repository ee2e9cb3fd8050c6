#pragma once
// A table of control ids and the keys of their labels, relabelled in the user's language.
struct LABEL_ENTRY {
  int id;
  const char* key;
};
void Relabel(wxWindow* parent, const LABEL_ENTRY* table, int count);
// A note under a form: its key is translated.
void ShowNote(wxWindow* parent, const char* noteKey);
