#pragma once
// Two grid views of print-head data under a two-level header: group rows with a summary line
// and two lamps over their head rows. The print-head view colours value cells by the row's
// state, marks warnings, shows colour swatches, edits numbers in place and moves the edit
// down a column; the vision-test view shows check boxes, balls and link cells instead.
// The owner fills the column sets and state colours and attaches the rows' records.
#include <memory>
#include <set>

#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/pen.h>

#include "TreeListView/CTreeListDblHdrCtrl.h"
#include "TreeListView/CTreeListMainWindow.h"

class wxImageList;
class wxMouseEvent;

namespace ADVCTRLSNEW {

class CTreeListPrintHeadView : public CTreeListDblHdrCtrl {
 public:
  CTreeListPrintHeadView() = default;
  treelist::MainWindow* CreateMainWindow(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                         long style, const wxValidator& validator, const wxString& name) override;

  wxDECLARE_DYNAMIC_CLASS(CTreeListPrintHeadView);
  wxDECLARE_EVENT_TABLE();
};

class CTreeListVisionTestView : public CTreeListPrintHeadView {
 public:
  CTreeListVisionTestView() = default;
  treelist::MainWindow* CreateMainWindow(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                         long style, const wxValidator& validator, const wxString& name) override;

  wxDECLARE_DYNAMIC_CLASS(CTreeListVisionTestView);
  wxDECLARE_EVENT_TABLE();
};

class CPrintHeadViewMainWindow : public CTreeListMainWindow {
 public:
  CPrintHeadViewMainWindow();
  CPrintHeadViewMainWindow(treelist::TreeListCtrl* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                           long style, const wxValidator& validator, const wxString& name);
  ~CPrintHeadViewMainWindow() override;

  // Group rows are never edited; a column that is not editable gets the begin event but no editor.
  void EditLabel(const wxTreeItemId& item, int column) override;
  void DrawSubtree(treelist::Item* item, wxDC& dc, int level, int& y, int mainColumnX) override;
  void DrawRow(treelist::Item* item, wxDC& dc) override;
  // Tab walks down the current column, Shift+Tab up it.
  bool MoveToNextCell() override;
  bool MoveToPreviousCell() override;

  std::set<int> m_swatchColumns;
  wxPen m_groupBorderPen;
  wxPen m_separatorPen;
  wxPen m_swatchOutlinePen;
  std::set<int> m_warningColumns;
  std::set<int> m_stateColumns;
  std::unique_ptr<wxImageList> m_warningImages;
  std::unique_ptr<wxImageList> m_lampImages;
  wxPen m_statePen;
  wxBrush m_stateBrush;
  wxColour m_stateColour1;
  wxColour m_stateColour0;
  std::set<int> m_thickSeparatorColumns;

 protected:
  treelist::EditTextCtrl* CreateEditControl(int x, int y, int width, int height, long style,
                                            const wxString& text) override;
  int CellContentWidth(const treelist::Item* item, int data, wxDC& dc, const wxString& text) const override;
  void DrawCell(treelist::Item* item, wxDC& dc, const Cell& cell) override;
  void OnMouse(wxMouseEvent& event);

  // What both views paint the same way.
  void DrawSwatch(treelist::Item* item, wxDC& dc, const Cell& cell) const;
  void DrawSeparator(treelist::Item* item, wxDC& dc, const Cell& cell, int width) const;
  // White under an editable cell of a head row that is not selected.
  void FillEditableBackground(treelist::Item* item, wxDC& dc, const Cell& cell) const;
  bool InSet(const std::set<int>& columns, const Cell& cell) const { return columns.count(cell.data) > 0; }

 private:
  void Init();
  void DrawStateBackground(treelist::Item* item, wxDC& dc, const Cell& cell);
  void DrawWarning(treelist::Item* item, wxDC& dc, const Cell& cell) const;
  void DrawSummary(treelist::Item* item, wxDC& dc);
  // The first editable column after (or before) the current one, wrapping once; -1 none.
  int NextEditableColumn(bool forward) const;
  void MakeCurrent(treelist::Item* target);

  // Where the summary line of the row being painted starts; -1 none.
  int m_summaryX = -1;

  wxDECLARE_DYNAMIC_CLASS(CPrintHeadViewMainWindow);
  wxDECLARE_EVENT_TABLE();
};

class CVisionTestViewMainWindow : public CPrintHeadViewMainWindow {
 public:
  CVisionTestViewMainWindow();
  CVisionTestViewMainWindow(treelist::TreeListCtrl* parent, wxWindowID id, const wxPoint& position,
                            const wxSize& size, long style, const wxValidator& validator, const wxString& name);
  ~CVisionTestViewMainWindow() override;

  void DrawRow(treelist::Item* item, wxDC& dc) override;

  std::set<int> m_stateCheckColumns;
  std::set<int> m_checkColumns;
  std::set<int> m_linkColumns;
  std::unique_ptr<wxImageList> m_ballImages;

 protected:
  int CellContentWidth(const treelist::Item* item, int data, wxDC& dc, const wxString& text) const override;
  void DrawCell(treelist::Item* item, wxDC& dc, const Cell& cell) override;
  void OnLeftUp(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);

 private:
  int BallWidth() const;
  // The state box of column 6 or 11 in a cell, right of the text; its right and bottom edges are outside.
  wxRect StateBox(const CellBox& box, int rowY, int rowHeight) const;
  bool ToggleBoxAt(treelist::Item* item, const wxPoint& at, int column);
  bool OnLink(treelist::Item* item, const wxPoint& at) const;
  void Toggle(treelist::Item* item, int column);

  wxDECLARE_DYNAMIC_CLASS(CVisionTestViewMainWindow);
  wxDECLARE_EVENT_TABLE();
};

}  // namespace ADVCTRLSNEW
