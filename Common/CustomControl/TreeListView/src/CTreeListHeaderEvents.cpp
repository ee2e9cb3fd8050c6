// The program layer header's handlers: painting, border resizing, title clicks that sort,
// moving a column by its title, the column menu and fitting the background picture.
#include <algorithm>
#include <cstdlib>

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/listbase.h>

#include "TreeListView/CTreeListHeaderWindow.h"
#include "TreeListView/EllipsizeText.h"
#include "custom_control/ModalSeam.h"

namespace ADVCTRLSNEW {

namespace {

// The test is strict, so a border at 100 is gripped from 98 to 102.
constexpr int kBorderGrip = 3;
// Only this top band of the header shows resize borders and insertion points.
constexpr int kBorderBand = 22;
constexpr int kMinimumWidth = 7;
constexpr int kEdgeMargin = 6;
// Also strict: a press at 50 stays a click up to 53 and becomes a move at 54.
constexpr int kMoveThreshold = 3;
constexpr int kArrowMargin = 2;

// Where a title of the extent goes in a box of the width and height, by the column's alignment.
wxPoint TitlePlace(int alignment, const wxSize& box, const wxSize& extent) {
  // Centre is tested before right, so it wins when both bits are set. In a box 100 wide a title of
  // 40 starts at 2, at 30 when centred or at 60 when right-aligned. The clamp to 0 keeps the start
  // of a title wider than the box visible.
  int x = 2;
  if (alignment & wxALIGN_CENTRE_HORIZONTAL)
    x = std::max(0, (box.x - extent.x) / 2);
  else if (alignment & wxALIGN_RIGHT)
    x = std::max(0, box.x - extent.x);
  int y = 0;
  if (alignment & wxALIGN_CENTRE_VERTICAL)
    y = (box.y - extent.y) / 2;
  else if (alignment & wxALIGN_BOTTOM)
    y = box.y - extent.y;
  return wxPoint(x, y);
}

}  // namespace

// Entries are tried in order and OnRightUp does not skip, so a right release does not reach
// OnMouse. The menu entry takes every id, which is why OnMenu has to check the id itself.
wxBEGIN_EVENT_TABLE(CTreeListHeaderWindow, wxNewTreeListHeaderWindow2)
  EVT_PAINT(CTreeListHeaderWindow::OnPaint)
  EVT_RIGHT_UP(CTreeListHeaderWindow::OnRightUp)
  EVT_MENU(wxID_ANY, CTreeListHeaderWindow::OnMenu)
  EVT_SIZE(CTreeListHeaderWindow::OnSize)
  EVT_MOUSE_EVENTS(CTreeListHeaderWindow::OnMouse)
wxEND_EVENT_TABLE()

void CTreeListHeaderWindow::FitBackground(const wxSize& size) {
  if (!m_backgroundBitmap.IsOk() || size.x <= 0 || size.y <= 0) return;
  m_fittedBackground = wxBitmap(m_backgroundBitmap.ConvertToImage().Scale(size.x, size.y, wxIMAGE_QUALITY_NORMAL));
  m_backgroundFitted = true;
}

// Picks the fitted picture first, then the gradient, then the plain face. The coordinates are
// unscrolled: left is where the window's left edge falls, so the background stays put while the
// titles scroll.
void CTreeListHeaderWindow::PaintBackground(wxDC& dc, int left, int limit, int height) {
  if (m_backgroundFitted && m_fittedBackground.IsOk()) {
    dc.DrawBitmap(m_fittedBackground, left, 0, true);
  } else if (m_gradient) {
    dc.GradientFillLinear(wxRect(left, 0, limit, height), m_gradientStart, m_gradientEnd,
                          static_cast<wxDirection>(m_gradientDirection));
  } else {
    dc.SetPen(m_facePen);
    dc.SetBrush(m_faceBrush);
    dc.DrawRectangle(left, 0, limit, height);
  }
}

void CTreeListHeaderWindow::PaintTitle(wxDC& dc, int index, const treelist::ColumnInfo& column, int x, int height) {
  const int width = column.GetWidth();
  wxBitmap arrow;
  // Matched by menu index, not by position, so the arrow stays with its column after a move. A
  // sort direction other than 0 or 1 shows no arrow.
  if (m_sortColumn != -1 && m_sortColumn == column.GetMenuIndex())
    arrow = m_sortDirection == 0 ? GetDescendingArrow() : m_sortDirection == 1 ? GetAscendingArrow() : wxBitmap();
  const int arrowWidth = arrow.IsOk() ? arrow.GetWidth() : 0;
  const wxString title = treelist::EllipsizeText(dc, column.GetText(), std::max(0, width - arrowWidth));
  const wxSize extent = dc.GetTextExtent(title);
  const int alignment = column.GetAlignment();
  wxPoint place = TitlePlace(alignment, wxSize(width, GetSize().y), extent);
  place.x += x;
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  if (m_drawSeparators) {
    dc.SetPen(SeparatorPen(index));
    dc.DrawLine(x + width, 0, x + width, height);
  }
  // Set after the separator is drawn, because that line lies at x + width, one pixel outside this
  // clip.
  const wxDCClipper clip(dc, x, 0, width, height);
  if (arrow.IsOk()) {
    dc.DrawBitmap(arrow, x + width - arrowWidth - kArrowMargin, (height - arrow.GetHeight()) / 2, true);
    // TitlePlace measured against the whole width, so a right-aligned title has to make room for
    // the arrow. The centre bit is excluded because it wins there too.
    if ((alignment & wxALIGN_RIGHT) && !(alignment & wxALIGN_CENTRE_HORIZONTAL)) place.x -= arrowWidth;
  }
  dc.DrawText(title, place);
}

// The toolkit cannot invert screen drawing: the moving title and the insertion line are painted here.
void CTreeListHeaderWindow::PaintMove(wxDC& dc) {
  if (!m_movingColumn) return;
  if (m_dragImageX != -1 && m_dragImage.IsOk()) dc.DrawBitmap(m_dragImage, m_dragImageX, 0, true);
  if (m_insertionLineX != -1) {
    dc.SetPen(wxPen(*wxBLUE, 2));
    dc.DrawLine(m_insertionLineX, 0, m_insertionLineX, GetClientSize().y - 2);
  }
}

void CTreeListHeaderWindow::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  int viewX = 0;
  int unitX = 0;
  if (GetOwner()) {
    GetOwner()->GetViewStart(&viewX, nullptr);
    GetOwner()->GetScrollPixelsPerUnit(&unitX, nullptr);
  }
  // The header borrows the rows' scroll offset. A view start of 3 units of 10 pixels shifts the
  // origin by -30, and everything below is drawn in unscrolled coordinates.
  dc.SetDeviceOrigin(-viewX * unitX, 0);
  const wxSize client = GetClientSize();
  if (!m_backgroundFitted) FitBackground(client);
  const int limit = ToUnscrolled(client.x);
  dc.SetBackgroundMode(wxTRANSPARENT);
  PaintBackground(dc, limit - client.x, limit, client.y);
  dc.SetTextForeground(GetForegroundColour());
  int x = 0;
  for (int i = 0; i < GetColumnCount() && x < limit; ++i) {
    const treelist::ColumnInfo& column = GetColumn(i);
    if (!column.IsShown()) continue;
    dc.SetFont(GetFont());
    PaintTitle(dc, i, column, x, client.y);
    x += column.GetWidth();
  }
  PaintMove(dc);
  PaintResizeLine(dc, 0, client.y);
}

// Besides the answer it leaves state the callers use: m_resizeColumn is the column under x, or the
// one whose right border was hit, and m_minX is that column's left edge. With widths 100 and 80, x
// = 150 gives column 1 and m_minX 100. Past the last column m_resizeColumn stays on the last shown
// one.
bool CTreeListHeaderWindow::BorderTest(int x, int y, int& border) {
  m_minX = 0;
  border = -1;
  int right = 0;
  for (int i = 0; i < GetColumnCount(); ++i) {
    const treelist::ColumnInfo& column = GetColumn(i);
    if (!column.IsShown()) continue;
    m_resizeColumn = i;
    right += column.GetWidth();
    // Tested before x < right, so the pixels just right of a border still belong to the column on
    // its left.
    if (std::abs(x - right) < kBorderGrip && y < kBorderBand) {
      border = right;
      // Kept for FinishMove; the target is at least 2, whichever border was hit.
      m_moveTargetColumn = std::max(i, 2);
      return true;
    }
    if (x < right) return false;
    m_minX = right;
  }
  return false;
}

void CTreeListHeaderWindow::BuildDragImage() {
  const treelist::ColumnInfo& column = GetColumn(m_resizeColumn);
  const wxSize size(std::max(1, column.GetWidth()), std::max(1, GetClientSize().y));
  m_dragImage = wxBitmap(size.x, size.y);
  wxMemoryDC dc(m_dragImage);
  dc.SetPen(wxPen(*wxRED, 1));
  dc.SetBrush(*wxLIGHT_GREY_BRUSH);
  dc.SetFont(GetFont());
  dc.DrawRectangle(0, 0, size.x, size.y);
  const wxString title = treelist::EllipsizeText(dc, column.GetText(), size.x);
  dc.DrawText(title, TitlePlace(column.GetAlignment(), size, dc.GetTextExtent(title)));
  dc.SelectObject(wxNullBitmap);
  m_rebuildDragImage = false;
}

void CTreeListHeaderWindow::DrawMove(int x, int border, bool borderHit) {
  // Keeps the grabbed point under the pointer: a column starting at 120 and pressed at 150 has
  // offset 30, so with the pointer at 200 the image starts at 170.
  const int left = x - m_movePointerOffset;
  const int width = m_dragImage.IsOk() ? m_dragImage.GetWidth() : 0;
  if (left != m_lastInsertionMark) {
    if (m_rebuildDragImage) BuildDragImage();
    const bool fits = left >= m_fixedColumnsRight && x + width - m_movePointerOffset < ToUnscrolled(GetClientSize().x);
    m_dragImageX = fits ? left : -1;
    if (fits) m_lastInsertionMark = left;
  }
  if (borderHit) m_insertionLineX = border;
  Refresh();
}

// Arms a move at the button press without starting it: OnMouse sets m_movingColumn once the
// pointer has gone far enough, so a plain press and release stays a title click. It relies on
// BorderTest having just set m_resizeColumn.
void CTreeListHeaderWindow::PrepareMove(int x) {
  if (!(m_fixedColumns < m_resizeColumn && m_resizeColumn < GetColumnCount() && m_allowColumnMove)) return;
  m_moveColumnLeft = 0;
  m_fixedColumnsRight = 0;
  int right = 0;
  for (int i = 0; i < GetColumnCount(); ++i) {
    const treelist::ColumnInfo& column = GetColumn(i);
    if (column.IsShown()) {
      m_resizeColumn = m_moveSourceColumn = i;
      right += column.GetWidth();
    }
    // Done for hidden columns too, so the edge ends up at the right of the last shown column with
    // an index up to m_fixedColumns.
    if (i <= m_fixedColumns) m_fixedColumnsRight = right;
    if (!column.IsShown()) continue;
    if (x < right) break;
    m_moveColumnLeft = right;
  }
  m_movePointerOffset = x - m_moveColumnLeft;
  // Holds when the press was right of the last column: with shown widths adding up to 240 and x =
  // 250, both values are 240 and there is nothing to move.
  if (m_moveColumnLeft >= right) return;
  m_moveStartX = x;
  m_movingColumn = false;
  m_currentX = x;
  m_moveTargetColumn = -1;
  m_insertionLineX = -1;
  BuildDragImage();
  DrawMove(x, -1, false);
}

// The description moves within the array: widths and menu entries stay as they are.
void CTreeListHeaderWindow::FinishMove() {
  m_movingColumn = false;
  m_lastInsertionMark = m_moveStartX = -1;
  m_dragImage = wxNullBitmap;
  m_rebuildDragImage = true;
  m_dragImageX = m_insertionLineX = -1;
  if (HasCapture()) ReleaseMouse();
  Refresh();
  if (!m_customiseColumns || m_moveTargetColumn == -1 || m_moveTargetColumn == m_moveSourceColumn) return;
  if (m_moveSourceColumn < 0 || m_moveSourceColumn >= GetColumnCount()) return;
  treelist::ColumnArray& columns = Columns();
  const treelist::ColumnInfo moved = columns[static_cast<std::size_t>(m_moveSourceColumn)];
  columns.RemoveAt(static_cast<std::size_t>(m_moveSourceColumn));
  // The array is one shorter by now, and the target can exceed its count because BorderTest raises
  // it to at least 2.
  columns.Insert(moved, std::min(static_cast<std::size_t>(m_moveTargetColumn), columns.GetCount()));
  AfterChange(false);
  if (GetOwner()) GetOwner()->Refresh();
}

void CTreeListHeaderWindow::TitleClick(const wxMouseEvent& event) {
  // Autosizing can move the border away from the pointer, so the release may land here as if it
  // were a title click; it must not sort.
  if (m_autoSized) {
    m_autoSized = false;  // the release that ends the double click
  } else {
    m_movingColumn = false;
    m_lastInsertionMark = m_moveStartX = -1;
    m_dragImage = wxNullBitmap;
    SendHeaderEvent(wxEVT_LIST_COL_CLICK, event.GetPosition());
    const int menuIndex = m_resizeColumn < GetColumnCount() ? GetColumn(m_resizeColumn).GetMenuIndex() : -1;
    if (m_sortEnabled && menuIndex != -1) {
      // Stored as a menu index, so the sorting survives a column move. Clicks on one title give
      // direction 0, 1, 0; another title starts at 0 again.
      if (menuIndex == m_sortColumn) {
        m_sortDirection = m_sortDirection == 0 ? 1 : 0;
      } else {
        m_sortColumn = menuIndex;
        m_sortDirection = 0;
      }
      if (GetOwner() && GetOwner()->GetRootItem().IsOk()) GetOwner()->SortChildren(GetOwner()->GetRootItem());
    }
  }
  Refresh();
  if (HasCapture()) ReleaseMouse();
}

void CTreeListHeaderWindow::OnMouse(wxMouseEvent& event) {
  const int x = ToUnscrolled(event.GetX());
  const int y = event.GetY();
  // The order matters: a running border drag takes the event first, then a running move, and only
  // an idle header tests for borders and clicks.
  if (IsDragging()) {
    ContinueDrag(event, x);
    return;
  }
  int border = -1;
  if (m_movingColumn) {
    if (event.ButtonUp()) {
      FinishMove();
      return;
    }
    const bool hit = BorderTest(x, y, border);
    m_currentX = std::max(x, m_minX + kMinimumWidth);
    if (m_currentX < ToUnscrolled(GetClientSize().x) - kEdgeMargin) DrawMove(x, border, hit);
    return;
  }
  const bool onBorder = BorderTest(x, y, border);
  if (event.LeftDClick() && onBorder) {
    m_autoSized = true;
    if (GetOwner()) SetColumnWidth(m_resizeColumn, GetOwner()->ComputeBestColumnWidth(m_resizeColumn, nullptr));
    Refresh();
  } else if (event.LeftDown() && onBorder) {
    StartBorderDrag(event, x);
  } else if (event.LeftDown()) {
    PrepareMove(x);
  } else if (event.LeftUp() && !onBorder) {
    TitleClick(event);
  } else if (event.Dragging()) {
    if (m_moveStartX != -1 && std::abs(m_moveStartX - x) > kMoveThreshold) {
      m_movingColumn = true;
      m_currentX = x;
    }
  } else if (event.Moving()) {
    SetCursorFor(onBorder);
  }
}

void CTreeListHeaderWindow::OnRightUp(wxMouseEvent& event) {
  if (!m_customiseColumns) return;
  for (wxMenuItem* const entry : m_columnMenu.GetMenuItems())
    entry->Enable(m_disabledMenuColumns.count(entry->GetId() - m_menuIdBase) == 0);
  ShowPopupMenu(*this, m_columnMenu, event.GetPosition());
}

void CTreeListHeaderWindow::OnMenu(wxCommandEvent& event) {
  if (!m_customiseColumns || GetColumnCount() == 0) return;
  const int menuIndex = event.GetId() - m_menuIdBase;
  for (int i = 0; i < GetColumnCount(); ++i) {
    treelist::ColumnInfo& column = GetColumn(i);
    // Found by menu index, since a move changes positions. An id that the column menu does not
    // hold is ignored.
    if (column.GetMenuIndex() != menuIndex || !m_columnMenu.FindItem(event.GetId())) continue;
    column.SetShown(m_columnMenu.IsChecked(event.GetId()));
    if (GetOwner()) GetOwner()->Refresh();
    Refresh();
    return;
  }
}

// The original stays: each size fits a fresh copy of it.
void CTreeListHeaderWindow::OnSize(wxSizeEvent&) {
  if (m_backgroundBitmap.IsOk()) FitBackground(GetClientSize());
}

}  // namespace ADVCTRLSNEW
