/*
 * Limits typing in a text field to digits and one percent sign. Keys go through AcceptsKey, while
 * Ctrl+V and the paste command share PasteAllowed, which checks the clipboard text against the
 * field. An event that passes is skipped on to the native control; one that fails ends here.
 */
#include "CustomControl/PercentTextCtrl.h"

#include "CustomControl/EditMenu.h"

wxBEGIN_EVENT_TABLE(CPercentTextCtrl, wxTextCtrl)
  EVT_CHAR(CPercentTextCtrl::OnChar)
  EVT_CONTEXT_MENU(CPercentTextCtrl::OnContextMenu)
  EVT_MENU(wxID_PASTE, CPercentTextCtrl::OnPaste)
wxEND_EVENT_TABLE()

bool CPercentTextCtrl::PasteAllowed() const {
  const auto pasted = ReadClipboardText();
  return pasted && IsPercentPaste(*this, *pasted);
}

bool CPercentTextCtrl::AcceptsKey(int key) const {
  switch (key) {
    case WXK_BACK:
    case WXK_TAB:
    case WXK_RETURN:
    case WXK_CONTROL_X:
    case WXK_CONTROL_Z:
    case WXK_ESCAPE:
    case WXK_DELETE:
    case WXK_CONTROL:
    case WXK_END:
    case WXK_HOME:
    case WXK_LEFT:
    case WXK_RIGHT:
    case WXK_SELECT:
      return true;
    case WXK_CONTROL_V:
      return PasteAllowed();
    case '%':
      return !GetValue().Contains("%");
    default:
      break;
  }
  if (key < '0' || key > '9') return false;
  const wxString text = GetValue();
  // A digit is refused only behind a closing percent sign: "50%" takes one before the sign, not
  // after it.
  return !(text.EndsWith("%") && GetInsertionPoint() == GetLastPosition());
}

void CPercentTextCtrl::OnChar(wxKeyEvent& event) {
  if (AcceptsKey(event.GetKeyCode())) event.Skip();
}

void CPercentTextCtrl::OnContextMenu(wxContextMenuEvent&) { ShowEditMenu(*this); }

void CPercentTextCtrl::OnPaste(wxCommandEvent& event) {
  if (PasteAllowed()) event.Skip();
}
