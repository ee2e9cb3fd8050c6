#pragma once
// The program layer's column header, over either family's header: a face colour or stretched
// picture behind the titles, separators, sort arrows and sorting by a title click, a menu that
// shows and hides columns, and moving a column by dragging its title. The families differ in
// the settings below.
#include <memory>
#include <set>

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/menu.h>
#include <wx/pen.h>

#include "TreeListView/ColumnInfo.h"

class wxSizeEvent;
class wxDC;

namespace treelist {

class MainWindow;

struct LayerHeaderSettings {
  int menuIdBase;
  bool menuEntriesForEmptyTitles;
  // Where a left-aligned title starts after its column's edge.
  int titleIndent;
  // Whether moving a column shows its title and the insertion line, and needs a switch of its own.
  bool moveFeedback;
  bool moveSwitch;
  // Whether a new picture is fitted anew.
  bool refitsNewPicture;
  // The column menu is the menu strip's plain menu class.
  bool varnockMenu;
};

template <class Base>
class LayerHeader : public Base {
 public:
  LayerHeader(const LayerHeaderSettings& settings);
  LayerHeader(const LayerHeaderSettings& settings, wxWindow* parent, wxWindowID id, MainWindow* owner,
              const wxPoint& position, const wxSize& size, long style, const wxString& name);
  ~LayerHeader() override;

  // A column with a menu index gets a check entry in the column menu and switches the menu on.
  void AddColumn(const ColumnInfo& column) override;
  void InsertColumn(int before, const ColumnInfo& column) override;
  void RemoveColumn(int column) override;

  virtual void SetBackgroundBitmap(const wxBitmap& bitmap);
  virtual void SetHeight(int height);
  virtual wxBitmap GetDescendingArrow();
  virtual wxBitmap GetAscendingArrow();

  int GetSortColumn() const { return m_sortColumn; }
  int GetSortDirection() const { return m_sortDirection; }
  bool IsCustomised() const { return m_customiseColumns; }
  wxMenu& GetColumnMenu() { return *m_columnMenu; }
  // The column description whose menu index is the given one, or null.
  const ColumnInfo* ColumnWithMenuIndex(int menuIndex) const;
  // The column menu switch: the menu, its commands and dropping moved columns.
  void EnableCustomisation(bool enable) { m_customiseColumns = enable; }

 protected:
  // What a family's program layer offers on top.
  void SetSeparatorPen(const wxColour& colour);
  void SetSorting(int column, int direction) {
    m_sortColumn = column;
    m_sortDirection = direction;
  }
  void EnableSortOnClick(bool enable) { m_sortEnabled = enable; }
  void EnableColumnMoves(bool enable) { m_allowColumnMove = enable; }
  // The pen of the separator right of a column.
  virtual wxPen SeparatorPen(int) const { return m_separatorPen; }
  // Runs before a shown column's title is painted, x its left edge and limit the visible right edge.
  virtual void BeforeTitle(int, int, int) {}

  void OnPaint(wxPaintEvent& event);
  void OnRightUp(wxMouseEvent& event);
  void OnMenu(wxCommandEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnMouse(wxMouseEvent& event);

 private:
  void Init();
  void AddMenuEntry(const ColumnInfo& column, int position);
  void PaintBackground(wxDC& dc, int left, int limit, int height);
  void PaintTitle(wxDC& dc, int index, const ColumnInfo& column, int x, int height);
  void PaintMove(wxDC& dc);
  // Whether the pointer is on a border in the top band; sets the resize column and the target.
  bool BorderTest(int x, int y, int& border);
  void PrepareMove(int x);
  void FinishMove();
  void TitleClick(const wxMouseEvent& event);
  void BuildDragImage();
  void DrawMove(int x, int border, bool borderHit);
  void FitBackground(const wxSize& size);
  wxPoint TitlePlace(int alignment, const wxSize& box, const wxSize& extent) const;

  LayerHeaderSettings m_settings;
  wxBitmap m_backgroundBitmap;
  // The picture fitted to the window; the original stays as given.
  wxBitmap m_fittedBackground;
  bool m_backgroundFitted = false;
  bool m_customiseColumns = false;
  std::unique_ptr<wxMenu> m_columnMenu;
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
  wxPen m_separatorPen;
  bool m_allowColumnMove = false;
  // Where the paint handler shows the moving title (-1 none) and the insertion line (-1 none),
  // in unscrolled coordinates.
  int m_dragImageX = -1;
  int m_insertionLineX = -1;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace treelist
