/*
 * Runs the in-place label editor, from construction to handing its text back to the rows window.
 * Keys and loss of focus lead to Finish, which lets End report the result once and then schedules
 * the window's deletion. The accept flag and result string belong to the caller and must outlive
 * the edit.
 */
#include "TreeListView/EditTextCtrl.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/treectrl.h>

#include "TreeListView/MainWindow.h"
#include "TreeListView/TreeListFamily.h"

namespace treelist {

wxBEGIN_EVENT_TABLE(EditTextCtrl, wxTextCtrl)
  EVT_CHAR(EditTextCtrl::OnChar)
  EVT_KEY_UP(EditTextCtrl::OnKeyUp)
  EVT_KILL_FOCUS(EditTextCtrl::OnKillFocus)
wxEND_EVENT_TABLE()

// Enter and Tab must reach the editor as characters rather than activate or move the focus.
EditTextCtrl::EditTextCtrl(MainWindow* owner, wxWindowID id, bool* accept, wxString* result, const wxString& value,
                           const wxPoint& position, const wxSize& size, long style, long keyStyle)
    : wxTextCtrl(owner, id, value, position, size, style | wxBORDER_SIMPLE | keyStyle),
      m_owner(owner),
      m_accept(accept),
      m_result(result),
      m_startValue(value) {
  *m_accept = false;
  m_result->clear();
}

// Deletion without a prior Finish counts as a cancel; End is called directly because the window is
// already being destroyed.
EditTextCtrl::~EditTextCtrl() { End(true, kStay); }

void EditTextCtrl::Finish(bool cancelled, int move) {
  if (m_finished) return;
  End(cancelled, move);
  Destroy();
}

void EditTextCtrl::End(bool cancelled, int move) {
  if (m_finished) return;
  // Set before anything else, since moving the focus below can bring OnKillFocus back in.
  m_finished = true;
  MainWindow* const owner = m_owner;
  if (!owner) return;
  *m_accept = !cancelled;
  *m_result = cancelled ? m_startValue : GetValue();
  // The accept flag and text are stored first, so they are already in place when the owner applies
  // the edit.
  owner->ApplyEditResult(*m_result == m_startValue);
  if (owner->m_editControl == this) owner->m_editControl = nullptr;
  owner->m_editItem = nullptr;
  owner->EditorClosed();
  if (move == kNext)
    owner->MoveToCell(true);
  else if (move == kPrevious)
    owner->MoveToCell(false);
  owner->SetFocus();
  m_owner = nullptr;
}

bool EditTextCtrl::Destroy() {
  Hide();
  // Deletion is deferred because Finish runs inside this window's own event handlers.
  wxTheApp->ScheduleForDestruction(this);
  return true;
}

void EditTextCtrl::OnChar(wxKeyEvent& event) {
  if (m_finished) {
    event.Skip();
    return;
  }
  switch (event.GetKeyCode()) {
    case WXK_TAB:
      // Only where the family walks the cells; otherwise a character like any other.
      if (m_owner && m_owner->GetFamily().cellNavigation)
        Finish(false, event.ShiftDown() ? kPrevious : kNext);
      else
        event.Skip();
      break;
    case WXK_RETURN: Finish(false, kStay); break;
    case WXK_ESCAPE: Finish(true, kStay); break;
    default: event.Skip(); break;
  }
}

void EditTextCtrl::OnKeyUp(wxKeyEvent& event) {
  Widen();
  event.Skip();
}

void EditTextCtrl::Widen() {
  if (!m_finished && m_owner) {
    int width = GetTextExtent(GetValue() + "M").x;
    const int left = GetPosition().x;
    const int ownerWidth = m_owner->GetClientSize().x;
    // Growth stops at the owner's right edge: at left 150 in a 200 pixel owner, a wanted 80
    // becomes 50. The editor does not shrink.
    if (left + width > ownerWidth) width = ownerWidth - left;
    const wxSize size = GetSize();
    SetSize(std::max(width, size.x), size.y);
  }
}

void EditTextCtrl::OnKillFocus(wxFocusEvent& event) {
  if (m_finished) {
    event.Skip();
    return;
  }
  Finish(false, kStay);
}

void RenameTimer::Notify() { m_owner->EditLabel(IdOf(m_owner->GetCurrentItem()), m_owner->GetCurrentColumn()); }

}  // namespace treelist
