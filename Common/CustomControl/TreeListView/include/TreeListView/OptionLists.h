#pragma once
// Two small lists whose rows start with a state cell, the row's main-column text: a check box
// per row, or a radio button per row with one row chosen at a time.
#include "TreeListView/CTreeListMainWindow.h"
#include "TreeListView/CTreelistctrl.h"

class wxSizeEvent;

namespace ADVCTRLSNEW {

class IDataProvider;

class CCheckBoxOptionslistctrl : public CTreelistctrl {
 public:
  CCheckBoxOptionslistctrl() = default;
  treelist::MainWindow* CreateMainWindow(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                         long style, const wxValidator& validator, const wxString& name) override;

 private:
  void OnSize(wxSizeEvent& event);

  wxDECLARE_EVENT_TABLE();
};

// "0" empty, "2" empty and fixed, "3" ticked and fixed, anything else ticked.
class CCheckBoxOptionslistMainWindow : public CTreeListMainWindow {
 public:
  using CTreeListMainWindow::CTreeListMainWindow;

 protected:
  wxPen OutlinePen(bool selected) const override;
  wxColour CellTextColour(const treelist::Item* item, const wxColour& chosen) const override;
  int CellContentWidth(const treelist::Item* item, int data, wxDC& dc, const wxString& text) const override;
  void DrawCell(treelist::Item* item, wxDC& dc, const Cell& cell) override;
  // The row whose state box the point (window coordinates) is on; null elsewhere.
  treelist::Item* StateBoxAt(const wxPoint& position, int* dataColumn);
  // A press on a state box leaves the selection as it is.
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);

  wxDECLARE_EVENT_TABLE();
};

class CRadioOptionslistctrl : public CTreelistctrl {
 public:
  CRadioOptionslistctrl() = default;
  treelist::MainWindow* CreateMainWindow(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                         long style, const wxValidator& validator, const wxString& name) override;
  wxString OnGetItemText(wxTreeItemData* data, long column) const override;

 private:
  void OnSize(wxSizeEvent& event);
  void OnSelChanging(wxTreeEvent& event);

  IDataProvider* m_provider = nullptr;

  wxDECLARE_EVENT_TABLE();
};

// The chosen row's state is "1"; unselecting it makes it "0".
class CRadioOptionslistMainWindow : public CTreeListMainWindow {
 public:
  CRadioOptionslistMainWindow() = default;
  CRadioOptionslistMainWindow(treelist::TreeListCtrl* parent, wxWindowID id, const wxPoint& position,
                              const wxSize& size, long style, const wxValidator& validator, const wxString& name);

  void Unselect() override;

 protected:
  wxPen OutlinePen(bool selected) const override;
  wxColour CellTextColour(const treelist::Item* item, const wxColour& chosen) const override;
  void DrawCell(treelist::Item* item, wxDC& dc, const Cell& cell) override;
  bool StopsOnEmptyClick() const override { return true; }
  void AfterSelection() override;
  void OnMouse(wxMouseEvent& event);

  wxDECLARE_DYNAMIC_CLASS(CRadioOptionslistMainWindow);
  wxDECLARE_EVENT_TABLE();
};

}  // namespace ADVCTRLSNEW
