#pragma once
// The program layer's column header: a face colour or stretched picture behind the titles,
// separators, sort arrows and sorting by a title click, a menu that shows and hides columns,
// and moving a column by dragging its title.
#include <set>

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/menu.h>
#include <wx/pen.h>

#include "TreeListView/wxNewTreelistctrl2.h"

class wxSizeEvent;

namespace ADVCTRLSNEW {

class CTreeListHeaderWindow : public wxNewTreeListHeaderWindow2 {
 public:
  CTreeListHeaderWindow();
  CTreeListHeaderWindow(wxWindow* parent, wxWindowID id, treelist::MainWindow* owner,
                        const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = 0, const wxString& name = "CTreeListHeaderWindow");

  // A column with a menu index gets a check entry in the column menu (when titled) and
  // switches the menu on.
  void AddColumn(const treelist::ColumnInfo& column) override;
  void InsertColumn(int before, const treelist::ColumnInfo& column) override;
  void RemoveColumn(int column) override;

  virtual void SetBackgroundBitmap(const wxBitmap& bitmap);
  virtual void SetHeight(int height);
  // Sorts the item's children by the column (a menu index) in the direction (0 descending, 1 ascending).
  virtual void SortByColumn(int column, int direction, const wxTreeItemId& item);
  virtual wxBitmap GetDescendingArrow();
  virtual wxBitmap GetAscendingArrow();

  void SetSeparatorColour(const wxColour& colour);
  void EnableSort(bool enable) { m_sortEnabled = enable; }
  void EnableCustomisation(bool enable) { m_customiseColumns = enable; }
  void EnableColumnMove(bool enable) { m_allowColumnMove = enable; }

  int GetSortColumn() const { return m_sortColumn; }
  int GetSortDirection() const { return m_sortDirection; }
  bool IsCustomised() const { return m_customiseColumns; }
  wxMenu& GetColumnMenu() { return m_columnMenu; }
  // The column description whose menu index is the given one, or null.
  const treelist::ColumnInfo* ColumnWithMenuIndex(int menuIndex) const;

 protected:
  // The pen of the separator right of a column.
  virtual wxPen SeparatorPen(int) const { return m_separatorPen; }
  void OnPaint(wxPaintEvent& event);
  void OnRightUp(wxMouseEvent& event);
  void OnMenu(wxCommandEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnMouse(wxMouseEvent& event);

 private:
  void Init();
  void AddMenuEntry(const treelist::ColumnInfo& column, int position);
  void PaintBackground(wxDC& dc, int left, int limit, int height);
  void PaintTitle(wxDC& dc, int index, const treelist::ColumnInfo& column, int x, int height);
  void PaintMove(wxDC& dc);
  // Whether the pointer is on a border in the top band; sets the resize column and the target.
  bool BorderTest(int x, int y, int& border);
  void PrepareMove(int x);
  void FinishMove();
  void TitleClick(const wxMouseEvent& event);
  void BuildDragImage();
  void DrawMove(int x, int border, bool borderHit);
  void FitBackground(const wxSize& size);

  wxBitmap m_backgroundBitmap;
  // The picture fitted to the window; the original stays as given.
  wxBitmap m_fittedBackground;
  bool m_backgroundFitted = false;
  bool m_customiseColumns = false;
  wxMenu m_columnMenu;
  int m_menuIdBase = 1000;
  std::set<int> m_disabledMenuColumns;
  int m_sortDirection = -1;
  int m_sortColumn = -1;
  wxPen m_facePen;
  wxBrush m_faceBrush;
  bool m_movingColumn = false;
  int m_moveStartX = -1;
  int m_moveSourceColumn = -1;
  int m_moveTargetColumn = -1;
  int m_lastInsertionMark = -1;
  int m_fixedColumns = 0;
  int m_moveColumnLeft = -1;
  int m_fixedColumnsRight = 0;
  int m_movePointerOffset = 0;
  bool m_rebuildDragImage = true;
  wxBitmap m_dragImage;
  bool m_autoSized = false;
  bool m_sortEnabled = false;
  bool m_drawSeparators = true;
  wxPen m_separatorPen;
  bool m_gradient = false;
  wxColour m_gradientStart = *wxWHITE;
  wxColour m_gradientEnd = *wxWHITE;
  int m_gradientDirection = 0;
  bool m_allowColumnMove = false;
  // Where the paint handler shows the moving title (-1 none) and the insertion line (-1 none),
  // in unscrolled coordinates.
  int m_dragImageX = -1;
  int m_insertionLineX = -1;

  wxDECLARE_DYNAMIC_CLASS(CTreeListHeaderWindow);
  wxDECLARE_EVENT_TABLE();
};

}  // namespace ADVCTRLSNEW
