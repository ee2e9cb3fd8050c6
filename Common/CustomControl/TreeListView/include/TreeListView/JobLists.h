#pragma once
// The job list with its filter row and busy window, the child jobs list and the child job
// pages list. Rows show an icon before the job's name, progress bars under it or a check box
// in one column; the owner attaches the item data and sets the formats and the check column.
#include <wx/bitmap.h>
#include <wx/treebase.h>

#include "TreeListView/BusyWindow.h"
#include "TreeListView/CTreeListFilterCtrl.h"
#include "TreeListView/CTreeListMainWindow.h"

class wxMouseEvent;
class wxSizeEvent;

namespace ADVCTRLSNEW {

using wxTreeListBusyWindow = treelist::BusyWindow;

class CJoblistItemData : public wxTreeItemData {
 public:
  wxBitmap m_icon;
  int m_progress = 0;            // the blue bar's percent; 100 hides it
  double m_secondProgress = 0;   // the red bar's percent; 100.0 hides it
};

class CChildJobsItemData : public wxTreeItemData {
 public:
  const wxBitmap* m_icon = nullptr;  // not owned; may be null
};

}  // namespace ADVCTRLSNEW

namespace treelist {

// What the three lists' rows share: an icon in a slot before the main column's text, and the
// focused full-row selection outlined in its own fill colour (no dark frame).
class JobRowsMainWindow : public ADVCTRLSNEW::CTreeListMainWindow {
 public:
  using CTreeListMainWindow::CTreeListMainWindow;

 protected:
  // The cell with its text moved right of the slot, and the icon, when valid, in the slot.
  void DrawCellWithIcon(Item* item, wxDC& dc, const Cell& cell, const wxBitmap* icon);
  wxPen FillColouredOutline(bool selected) const;
};

}  // namespace treelist

namespace ADVCTRLSNEW {

class CJoblistctrl : public CTreeListFilterCtrl {
 public:
  CJoblistctrl() = default;

  // The filter control, then the busy window, hidden.
  bool Create(wxWindow* parent, wxWindowID id = -1, const wxPoint& position = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = 0, const wxValidator& validator = wxDefaultValidator,
              const wxString& name = "CTreelistctrl") override;
  treelist::MainWindow* CreateMainWindow(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                         long style, const wxValidator& validator, const wxString& name) override;
  // The three bands, and the busy window over exactly the rows.
  void LayoutHeaderAndRows() override;

  // The owner shows it while the list is busy.
  wxTreeListBusyWindow* GetBusyWindow() const { return m_busyWindow; }

 private:
  void OnSize(wxSizeEvent& event);

  wxTreeListBusyWindow* m_busyWindow = nullptr;

  wxDECLARE_DYNAMIC_CLASS(CJoblistctrl);
  wxDECLARE_EVENT_TABLE();
};

class CJobListMainWindow : public treelist::JobRowsMainWindow {
 public:
  using JobRowsMainWindow::JobRowsMainWindow;

  wxString m_progressFormat;        // one int: the blue caption
  wxString m_secondProgressFormat;  // one double: the red caption

 protected:
  void DrawCell(treelist::Item* item, wxDC& dc, const Cell& cell) override;

  wxDECLARE_DYNAMIC_CLASS(CJobListMainWindow);
};

// Scroll bars only from six rows on; a click never unselects.
class CChildJobsMainWindow : public treelist::JobRowsMainWindow {
 public:
  using JobRowsMainWindow::JobRowsMainWindow;

 protected:
  void ApplyScrollbars(int unitX, int unitY, int unitsX, int unitsY, int viewX, int viewY) override;
  bool TogglesSelection() const override { return false; }
  wxPen OutlinePen(bool selected) const override;
  void DrawCell(treelist::Item* item, wxDC& dc, const Cell& cell) override;

  wxDECLARE_DYNAMIC_CLASS(CChildJobsMainWindow);
};

// One column shows a box: empty for "0", ticked for anything else; a click on it flips it.
class CChildJobPagesMainWindow : public treelist::JobRowsMainWindow {
 public:
  using JobRowsMainWindow::JobRowsMainWindow;

  int m_checkColumn = 0;

 protected:
  wxPen OutlinePen(bool selected) const override;
  int CellContentWidth(const treelist::Item* item, int data, wxDC& dc, const wxString& text) const override;
  void DrawCell(treelist::Item* item, wxDC& dc, const Cell& cell) override;
  void BeforeClickSelect(const wxMouseEvent& event, treelist::Item* item) override;
  void OnMouse(wxMouseEvent& event);

  wxDECLARE_DYNAMIC_CLASS(CChildJobPagesMainWindow);
  wxDECLARE_EVENT_TABLE();
};

}  // namespace ADVCTRLSNEW
