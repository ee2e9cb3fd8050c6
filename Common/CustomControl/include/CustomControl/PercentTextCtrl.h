#pragma once
// A text field that takes only a whole number followed by one '%'.
#include <wx/textctrl.h>

class CPercentTextCtrl : public wxTextCtrl {
 public:
  using wxTextCtrl::wxTextCtrl;

  // Whether the key goes on to the field.
  bool AcceptsKey(int key) const;

 private:
  bool PasteAllowed() const;
  void OnChar(wxKeyEvent& event);
  void OnContextMenu(wxContextMenuEvent& event);
  void OnPaste(wxCommandEvent& event);

  wxDECLARE_EVENT_TABLE();
};
