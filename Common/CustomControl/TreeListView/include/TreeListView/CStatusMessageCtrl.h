#pragma once
// The status message list: one message per row under a filter row. In the link columns the
// owner chooses, the cells of messages of kinds 1 and 2 are underlined like hyperlinks; the
// pointer becomes a hand over them and a click reports the cell to the owner.
#include <set>

#include <wx/treebase.h>

#include "TreeListView/CTreeListFilterCtrl.h"
#include "TreeListView/CTreeListMainWindow.h"

class wxMouseEvent;

namespace ADVCTRLSNEW {

// A message row; a row without one counts as kind 0.
class CStatusMessageData : public wxTreeItemData {
 public:
  explicit CStatusMessageData(int linkKind = 0) : m_linkKind(linkKind) {}
  int m_linkKind;
};

class CStatusMessageCtrl : public CTreeListFilterCtrl {
 public:
  CStatusMessageCtrl() = default;
  treelist::MainWindow* CreateMainWindow(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                         long style, const wxValidator& validator, const wxString& name) override;

  wxDECLARE_DYNAMIC_CLASS(CStatusMessageCtrl);
  wxDECLARE_EVENT_TABLE();
};

class CStatusMessageMainWindow : public CTreeListMainWindow {
 public:
  CStatusMessageMainWindow() = default;
  CStatusMessageMainWindow(treelist::TreeListCtrl* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                           long style, const wxValidator& validator, const wxString& name);
  ~CStatusMessageMainWindow() override;

  // The data columns whose cells may be links; the owner fills it.
  std::set<int> m_linkColumns;

 protected:
  void DrawCell(treelist::Item* item, wxDC& dc, const Cell& cell) override;
  void OnLeftUp(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);

 private:
  bool IsLinkRow(const treelist::Item* item) const;
  // Whether the point lies on the link text of a cell of the row, as wide as the row's column-0 text.
  bool OnLink(treelist::Item* item, const wxPoint& unscrolled) const;

  wxDECLARE_DYNAMIC_CLASS(CStatusMessageMainWindow);
  wxDECLARE_EVENT_TABLE();
};

}  // namespace ADVCTRLSNEW
