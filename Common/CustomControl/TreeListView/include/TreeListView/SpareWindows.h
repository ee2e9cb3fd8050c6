#pragma once
// Window classes of the family with event tables of their own that nothing in the library
// makes: a control without handlers, a control whose main column fills the rows, a header that
// paints its titles and ignores a release, and rows whose boxes flip between "0" and "1".
#include "TreeListView/CTreeListHeaderWindow.h"
#include "TreeListView/OptionLists.h"
#include "TreeListView/wxNewTreelistctrl2.h"

class wxSizeEvent;

namespace ADVCTRLSNEW {

class CTreeListPlainCtrl : public wxNewTreeListCtrl2 {
 public:
  using wxNewTreeListCtrl2::wxNewTreeListCtrl2;

  wxDECLARE_EVENT_TABLE();
};

// Sized, the main column takes the rows' width less 15 pixels.
class CTreeListFitCtrl : public wxNewTreeListCtrl2 {
 public:
  using wxNewTreeListCtrl2::wxNewTreeListCtrl2;

 private:
  void OnSize(wxSizeEvent& event);

  wxDECLARE_EVENT_TABLE();
};

class CTreeListTitleHeaderWindow : public CTreeListHeaderWindow {
 public:
  using CTreeListHeaderWindow::CTreeListHeaderWindow;

 private:
  void OnLeftUp(wxMouseEvent&) {}

  wxDECLARE_EVENT_TABLE();
};

class CTreeListCheckMainWindow : public CCheckBoxOptionslistMainWindow {
 public:
  using CCheckBoxOptionslistMainWindow::CCheckBoxOptionslistMainWindow;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace ADVCTRLSNEW
