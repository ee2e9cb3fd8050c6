/*
 * Passes keys from a table or a parameter on to TranslateKey().
 */
#include "Forms/Labels.h"

void Relabel(wxWindow* parent, const LABEL_ENTRY* table, int count) {
  for (int i = 0; i < count; ++i) {
    // A null key is translated as empty text.
    const char* const key = table[i].key ? table[i].key : "";
    wxWindow::FindWindowById(table[i].id, parent)->SetLabel(TranslateKey(wxString::FromUTF8(key)));
  }
}

void ShowNote(wxWindow* parent, const char* noteKey) { new wxStaticText(parent, wxID_ANY, TranslateKey(noteKey)); }
