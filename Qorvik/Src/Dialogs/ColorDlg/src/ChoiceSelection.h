#pragma once
// Selects a text in a choice of the colour dialogs.
#include <wx/choice.h>

// Selects the text, appending it first when the choice lacks it; the tip shows it in full.
static inline void Select(wxChoice* choice, const wxString& text) {
  int index = choice->FindString(text, true);
  if (index == wxNOT_FOUND) index = choice->Append(text);
  choice->SetSelection(index);
  choice->SetToolTip(text);
}
