#pragma once
// The column titles above a tree list's rows. It owns the column descriptions the whole
// control works from, paints them as native header buttons, resizes a column by its right
// border and reports clicks and drags as list-control column events.
#include <cstdint>
#include <memory>

#include <wx/window.h>

#include "TreeListView/ColumnInfo.h"
#include "custom_control/Automation.h"

class wxCursor;
class wxListItem;
class wxMouseEvent;
class wxPaintEvent;
class wxEraseEvent;
class wxFocusEvent;
class wxDC;

namespace treelist {

struct Family;
class MainWindow;

class HeaderWindow : public AUTLHeaderCtrlT<HeaderWindow, wxWindow> {
 public:
  explicit HeaderWindow(Family& family);
  HeaderWindow(Family& family, wxWindow* parent, wxWindowID id, MainWindow* owner,
               const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
               const wxString& name = "wxTreeListCtrl2columntitles");
  ~HeaderWindow() override;

  bool Create(wxWindow* parent, wxWindowID id, MainWindow* owner, const wxPoint& position = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = 0,
              const wxString& name = "wxTreeListCtrl2columntitles");

  // Guarded only by the array's bounds.
  virtual ColumnInfo& GetColumn(int column);
  virtual int GetColumnCount() const;
  virtual void AddColumn(const ColumnInfo& column);
  virtual void InsertColumn(int before, const ColumnInfo& column);
  virtual void RemoveColumn(int column);

  // Guarded: a bad index reports "Invalid column" and answers the neutral value.
  const ColumnInfo& GetColumn(int column) const;
  int GetColumnWidth(int column) const;
  int GetColumnAlignment(int column) const;
  bool IsColumnShown(int column) const;
  bool IsColumnEditable(int column) const;
  void SetColumn(int column, const ColumnInfo& info);
  void SetColumnWidth(int column, int width);

  // Sum of all widths, hidden columns included.
  int GetWidth() const { return m_totalWidth; }
  MainWindow* GetOwner() const { return m_owner; }
  int GetHotColumn() const { return m_hotColumn; }
  bool IsDragging() const { return m_dragging; }

  void RefreshColumnTitle(int column);
  void SendHeaderEvent(wxEventType type, const wxPoint& position);

  // The column as a list item for automation: text, format, width.
  bool GetColumnAsListItem(int column, wxListItem& item) const;
  // At x = widths of all columns before it (hidden ones too), y 1, the column's width, the header's height.
  wxRect GetColumnRect(int column) const;

  // Where the resize line stands while a border is dragged, in unscrolled coordinates.
  bool GetResizeLine(int& x) const;
  // Draws the resize line from top to bottom into a DC whose logical x is unscrolled.
  void PaintResizeLine(wxDC& dc, int top, int bottom) const;

  AutomationReply MSWWindowProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override;

 protected:
  void OnPaint(wxPaintEvent& event);
  void OnEraseBackground(wxEraseEvent&) {}
  void OnMouse(wxMouseEvent& event);
  void OnSetFocus(wxFocusEvent& event);

  // What the program layer's header builds its own handling from.
  int ToUnscrolled(int x) const;
  void ContinueDrag(const wxMouseEvent& event, int x);
  void StartBorderDrag(const wxMouseEvent& event, int x);
  void SetCursorFor(bool onBorder);
  void ShowResizeLine();
  // The columns as stored, for moves that keep everything else as it is.
  ColumnArray& Columns() { return m_columns; }
  void AfterChange(bool scrollbars);

  int m_resizeColumn = 0;
  int m_currentX = 0;
  int m_minX = 0;

 private:
  int ShownColumnAt(int x) const;
  void UpdateHotColumn(const wxMouseEvent& event, int x);
  bool HitBorder(int x);

  Family& m_family;
  MainWindow* m_owner = nullptr;
  const wxCursor* m_currentCursor = nullptr;
  std::unique_ptr<wxCursor> m_resizeCursor;
  bool m_dragging = false;
  ColumnArray m_columns;
  int m_totalWidth = 0;
  int m_hotColumn = -1;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace treelist
