#pragma once
// A list control that reports a second click on the item it last hit.
#include <wx/listctrl.h>

// A command event whose integer is the list item clicked again.
wxDECLARE_EVENT(EVT_LIST_ITEM_RECLICKED, wxCommandEvent);

class wxListCtrlEx : public wxListCtrl {
 public:
  using wxListCtrl::wxListCtrl;

 private:
  void OnLeftDoubleClick(wxMouseEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void PostReclicked(long item);

  long m_lastItem = -1;

  wxDECLARE_EVENT_TABLE();
};
