/*
 * Tells the parent when a list row is clicked again: m_lastItem keeps the row last pressed, and a
 * press on that row, or a double click on a row, posts EVT_LIST_ITEM_RECLICKED with the row index
 * as its int.
 */
#include "CustomControl/ListCtrlEx.h"

wxBEGIN_EVENT_TABLE(wxListCtrlEx, wxListCtrl)
  EVT_LEFT_DCLICK(wxListCtrlEx::OnLeftDoubleClick)
  EVT_LEFT_DOWN(wxListCtrlEx::OnLeftDown)
wxEND_EVENT_TABLE()

void wxListCtrlEx::OnLeftDoubleClick(wxMouseEvent& event) {
  int flags = 0;
  m_lastItem = HitTest(event.GetPosition(), flags);
  PostReclicked(m_lastItem);
}

void wxListCtrlEx::OnLeftDown(wxMouseEvent& event) {
  int flags = 0;
  const long item = HitTest(event.GetPosition(), flags);
  // A press beside every item is no click on one.
  if (item != -1 && item == m_lastItem) {
    PostReclicked(item);
    // Without Skip, the list's default handling does not get this press.
    return;
  }
  m_lastItem = item;
  event.Skip();
}

void wxListCtrlEx::PostReclicked(long item) {
  wxWindow* const parent = GetParent();
  if (!parent || item == -1) return;
  wxCommandEvent reclicked(EVT_LIST_ITEM_RECLICKED, GetId());
  reclicked.SetInt(static_cast<int>(item));
  reclicked.SetEventObject(this);
  wxPostEvent(parent->GetEventHandler(), reclicked);
}
