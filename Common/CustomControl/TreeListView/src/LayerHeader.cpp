// The program layer's header for both families: its members, the column menu entries, and
// its handlers: painting, border resizing, title clicks that sort, moving a column by its
// title, the column menu and fitting the background picture.
#include "TreeListView/LayerHeader.h"

#include <algorithm>
#include <cstdlib>

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/listbase.h>
#include <wx/settings.h>

#include "CustomControl/MenuStrip.h"
#include "SortArrows.h"
#include "TreeListShared.h"
#include "TreeListView/ADVCTRLS/wxTreelistctrl2.h"
#include "TreeListView/EllipsizeText.h"
#include "TreeListView/MainWindow.h"
#include "TreeListView/wxNewTreelistctrl2.h"
#include "custom_control/ModalSeam.h"

namespace treelist {

namespace {

// Only this top band of the header shows resize borders and insertion points.
constexpr int kBorderBand = 22;
// While a title is being moved, OnMouse keeps m_currentX at least this far right of m_minX.
constexpr int kMinimumWidth = 7;
// Tracking of a moved title stops this many pixels short of the visible right edge.
constexpr int kEdgeMargin = 6;
// A press turns into a move once the pointer has gone more than this: from x 100, 103 is still a
// click and 104 starts the move.
constexpr int kMoveThreshold = 3;
constexpr int kArrowMargin = 2;

}  // namespace

// EVT_MENU takes wxID_ANY because the entry ids depend on menuIdBase, a run-time setting; OnMenu
// works out which column an id belongs to.
wxBEGIN_EVENT_TABLE_TEMPLATE1(LayerHeader, Base, Base)
  EVT_PAINT(LayerHeader::OnPaint)
  EVT_RIGHT_UP(LayerHeader::OnRightUp)
  EVT_MENU(wxID_ANY, LayerHeader::OnMenu)
  EVT_SIZE(LayerHeader::OnSize)
  EVT_MOUSE_EVENTS(LayerHeader::OnMouse)
wxEND_EVENT_TABLE()

template <class Base>
LayerHeader<Base>::LayerHeader(const LayerHeaderSettings& settings) : m_settings(settings) {
  Init();
}

template <class Base>
LayerHeader<Base>::LayerHeader(const LayerHeaderSettings& settings, wxWindow* parent, wxWindowID id,
                               MainWindow* owner, const wxPoint& position, const wxSize& size, long style,
                               const wxString& name)
    : Base(parent, id, owner, position, size, style, name), m_settings(settings) {
  Init();
}

template <class Base>
LayerHeader<Base>::~LayerHeader() = default;

// Shared by both constructors, so m_settings must be set before it runs: the class of the column
// menu is chosen from it here, once for the header's life.
template <class Base>
void LayerHeader<Base>::Init() {
  const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  m_facePen = wxPen(face);
  m_faceBrush = wxBrush(face);
  m_columnMenu.reset(m_settings.varnockMenu ? new wxVarnockMenu() : new wxMenu());
}

template <class Base>
void LayerHeader<Base>::SetSeparatorPen(const wxColour& colour) {
  m_separatorPen.SetColour(colour);
}

// Gives the title's offset inside its column box, for the painted header as well as the drag
// picture, so both place text by the same rule. A 40 pixel title centred in a box of 100 starts at
// 30. Centred and right-aligned titles wider than the box start at 0, which keeps their beginning
// readable; left-aligned ones start at titleIndent.
template <class Base>
wxPoint LayerHeader<Base>::TitlePlace(int alignment, const wxSize& box, const wxSize& extent) const {
  int x = m_settings.titleIndent;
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

// A negative position appends the entry. A column whose menu index is negative gets no entry and
// does not switch the column menu on.
template <class Base>
void LayerHeader<Base>::AddMenuEntry(const ColumnInfo& column, int position) {
  if (column.GetMenuIndex() < 0) return;
  // Set before the title is looked at: a column with a menu index but an empty title still enables
  // the menu and FinishMove's reordering, even when it gets no entry itself.
  m_customiseColumns = true;
  if (column.GetText().empty() && !m_settings.menuEntriesForEmptyTitles) return;
  // The id is the menu index plus the base, so index 3 with a base of 100 becomes 103. OnRightUp,
  // OnMenu and RemoveColumn rely on this same sum.
  const int id = column.GetMenuIndex() + m_settings.menuIdBase;
  const int count = static_cast<int>(m_columnMenu->GetMenuItemCount());
  // Columns without an entry make the menu shorter than the column array, so a column position can
  // lie past the menu's end. Position 5 in a menu of 3 entries is cut to 3, which adds the entry
  // at the end.
  wxMenuItem* const entry =
      position < 0 ? m_columnMenu->AppendCheckItem(id, column.GetText(), wxEmptyString)
                   : m_columnMenu->InsertCheckItem(static_cast<std::size_t>(std::min(position, count)), id,
                                                   column.GetText(), wxEmptyString);
  if (entry) entry->Check(column.IsShown());
}

template <class Base>
void LayerHeader<Base>::AddColumn(const ColumnInfo& column) {
  AddMenuEntry(column, -1);
  Base::AddColumn(column);
}

// The menu position is raised to 0 because AddMenuEntry reads a negative one as a request to
// append; the base class gets the caller's value unchanged.
template <class Base>
void LayerHeader<Base>::InsertColumn(int before, const ColumnInfo& column) {
  AddMenuEntry(column, std::max(before, 0));
  Base::InsertColumn(before, column);
}

// The menu entry goes first, while the column can still be asked for its menu index. An index out
// of range skips the menu and is left to the base class.
template <class Base>
void LayerHeader<Base>::RemoveColumn(int column) {
  if (column >= 0 && column < this->GetColumnCount()) {
    const int id = this->GetColumn(column).GetMenuIndex() + m_settings.menuIdBase;
    if (this->GetColumn(column).GetMenuIndex() >= 0 && m_columnMenu->FindItem(id)) m_columnMenu->Delete(id);
  }
  Base::RemoveColumn(column);
}

// The first column with the index wins, and null means there is none. The pointer leads to the
// header's own description, so do not keep it across adding, removing or moving columns.
template <class Base>
const ColumnInfo* LayerHeader<Base>::ColumnWithMenuIndex(int menuIndex) const {
  for (int i = 0; i < this->GetColumnCount(); ++i) {
    const ColumnInfo& column = this->GetColumn(i);
    if (column.GetMenuIndex() == menuIndex) return &column;
  }
  return nullptr;
}

// Clearing the flag puts the scaling off until the next paint. With refitsNewPicture off, a
// picture that was already fitted goes on being drawn until the next size event.
template <class Base>
void LayerHeader<Base>::SetBackgroundBitmap(const wxBitmap& bitmap) {
  m_backgroundBitmap = bitmap;
  if (m_settings.refitsNewPicture) m_backgroundFitted = false;
}

template <class Base>
void LayerHeader<Base>::SetHeight(int height) {
  this->SetSize(this->GetSize().x, height);
}

template <class Base>
wxBitmap LayerHeader<Base>::GetDescendingArrow() {
  return ADVCTRLSNEW::DescendingSortArrow();
}

template <class Base>
wxBitmap LayerHeader<Base>::GetAscendingArrow() {
  return ADVCTRLSNEW::AscendingSortArrow();
}

// With no picture or an empty area nothing changes, the flag included, so OnPaint tries again at a
// later paint. This keeps Scale from being asked for a width or height of zero.
template <class Base>
void LayerHeader<Base>::FitBackground(const wxSize& size) {
  if (!m_backgroundBitmap.IsOk() || size.x <= 0 || size.y <= 0) return;
  m_fittedBackground = wxBitmap(m_backgroundBitmap.ConvertToImage().Scale(size.x, size.y, wxIMAGE_QUALITY_NORMAL));
  m_backgroundFitted = true;
}

// Here left is the visible left edge in unscrolled coordinates. Drawing the picture from there
// keeps it still in the window while the titles scroll over it.
template <class Base>
void LayerHeader<Base>::PaintBackground(wxDC& dc, int left, int limit, int height) {
  if (m_backgroundFitted && m_fittedBackground.IsOk()) {
    dc.DrawBitmap(m_fittedBackground, left, 0, true);
  } else {
    dc.SetPen(m_facePen);
    dc.SetBrush(m_faceBrush);
    dc.DrawRectangle(left, 0, limit, height);
  }
}

// Paints one title with its separator and sort arrow; x is the column's left edge in unscrolled
// coordinates. The arrow's width is taken off before the text is shortened: a column of 80 with an
// arrow of 12 leaves 68 for the title.
template <class Base>
void LayerHeader<Base>::PaintTitle(wxDC& dc, int index, const ColumnInfo& column, int x, int height) {
  const int width = column.GetWidth();
  wxBitmap arrow;
  // m_sortColumn holds a menu index, not a position, so the arrow stays with its column after a
  // move. The test against -1 is needed because columns without a menu index also report -1 and
  // would match when nothing is sorted.
  if (m_sortColumn != -1 && m_sortColumn == column.GetMenuIndex())
    arrow = m_sortDirection == 0 ? GetDescendingArrow() : m_sortDirection == 1 ? GetAscendingArrow() : wxBitmap();
  const int arrowWidth = arrow.IsOk() ? arrow.GetWidth() : 0;
  const wxString title = EllipsizeText(dc, column.GetText(), std::max(0, width - arrowWidth));
  const wxSize extent = dc.GetTextExtent(title);
  const int alignment = column.GetAlignment();
  wxPoint place = TitlePlace(alignment, wxSize(width, this->GetSize().y), extent);
  place.x += x;
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.SetPen(SeparatorPen(index));
  // Drawn before the clip is set, because x + width is the first pixel outside the clipped column.
  dc.DrawLine(x + width, 0, x + width, height);
  const wxDCClipper clip(dc, x, 0, width, height);
  if (arrow.IsOk()) {
    dc.DrawBitmap(arrow, x + width - arrowWidth - kArrowMargin, (height - arrow.GetHeight()) / 2, true);
    // Makes room for the arrow at the right edge. Centred titles keep their place.
    if ((alignment & wxALIGN_RIGHT) && !(alignment & wxALIGN_CENTRE_HORIZONTAL)) place.x -= arrowWidth;
  }
  dc.DrawText(title, place);
}

// The toolkit cannot invert screen drawing: the moving title and the insertion line are painted here.
template <class Base>
void LayerHeader<Base>::PaintMove(wxDC& dc) {
  // Paints the state that DrawMove left behind; an x of -1 hides the title picture or the line.
  if (!m_movingColumn || !m_settings.moveFeedback) return;
  if (m_dragImageX != -1 && m_dragImage.IsOk()) dc.DrawBitmap(m_dragImage, m_dragImageX, 0, true);
  if (m_insertionLineX != -1) {
    dc.SetPen(wxPen(*wxBLUE, 2));
    dc.DrawLine(m_insertionLineX, 0, m_insertionLineX, this->GetClientSize().y - 2);
  }
}

// Paints back to front: background, titles, then the moving title and the resize line, which have
// to lie on top. Hidden columns take no width, and the loop stops at the first column that starts
// beyond the visible right edge.
template <class Base>
void LayerHeader<Base>::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  int viewX = 0;
  int unitX = 0;
  if (this->GetOwner()) {
    this->GetOwner()->GetViewStart(&viewX, nullptr);
    this->GetOwner()->GetScrollPixelsPerUnit(&unitX, nullptr);
  }
  // Moves the origin by the rows' horizontal scroll, so that titles can be drawn at unscrolled
  // positions. Three units of 10 pixels give -30, and a column at 30 appears at the window's left
  // edge.
  dc.SetDeviceOrigin(-viewX * unitX, 0);
  const wxSize client = this->GetClientSize();
  if (!m_backgroundFitted) FitBackground(client);
  const int limit = this->ToUnscrolled(client.x);
  dc.SetBackgroundMode(wxTRANSPARENT);
  PaintBackground(dc, limit - client.x, limit, client.y);
  dc.SetTextForeground(this->GetForegroundColour());
  int x = 0;
  for (int i = 0; i < this->GetColumnCount() && x < limit; ++i) {
    if (!this->GetColumn(i).IsShown()) continue;
    BeforeTitle(i, x, limit);
    // Read after BeforeTitle, so that whatever that call changes in the column is what gets
    // painted and added to x.
    const ColumnInfo& column = this->GetColumn(i);
    dc.SetFont(this->GetFont());
    PaintTitle(dc, i, column, x, client.y);
    x += column.GetWidth();
  }
  PaintMove(dc);
  this->PaintResizeLine(dc, 0, client.y);
}

// Besides answering whether a border is hit, this sets state that other handlers read:
// m_resizeColumn becomes the column reached and m_minX its left edge. With widths 100 and 50, x
// 120 and y 30 give column 1, m_minX 100 and false. Right of the last title, m_resizeColumn stays
// at the last shown column and the result is false.
template <class Base>
bool LayerHeader<Base>::BorderTest(int x, int y, int& border) {
  this->m_minX = 0;
  border = -1;
  int right = 0;
  for (int i = 0; i < this->GetColumnCount(); ++i) {
    const ColumnInfo& column = this->GetColumn(i);
    if (!column.IsShown()) continue;
    this->m_resizeColumn = i;
    right += column.GetWidth();
    if (std::abs(x - right) < kBorderGrip && y < kBorderBand) {
      border = right;
      // The insertion position is held at 2 or above, so a move does not drop a column into the
      // first two places. On a miss the previous target stays.
      m_moveTargetColumn = std::max(i, 2);
      return true;
    }
    if (x < right) return false;
    this->m_minX = right;
  }
  return false;
}

// Draws the title of m_resizeColumn into a bitmap for PaintMove. The sizes are raised to at least
// 1 because a bitmap cannot have an empty side.
template <class Base>
void LayerHeader<Base>::BuildDragImage() {
  const ColumnInfo& column = this->GetColumn(this->m_resizeColumn);
  const wxSize size(std::max(1, column.GetWidth()), std::max(1, this->GetClientSize().y));
  m_dragImage = wxBitmap(size.x, size.y);
  wxMemoryDC dc(m_dragImage);
  dc.SetPen(wxPen(*wxRED, 1));
  dc.SetBrush(*wxLIGHT_GREY_BRUSH);
  dc.SetFont(this->GetFont());
  dc.DrawRectangle(0, 0, size.x, size.y);
  const wxString title = EllipsizeText(dc, column.GetText(), size.x);
  dc.DrawText(title, TitlePlace(column.GetAlignment(), size, dc.GetTextExtent(title)));
  // A bitmap still selected into one dc must not be drawn through another, so it is let go here.
  dc.SelectObject(wxNullBitmap);
  m_rebuildDragImage = false;
}

// Works out where the moving title and the insertion line belong and asks for a repaint; the
// drawing itself is in PaintMove. An unchanged left edge skips the placing.
template <class Base>
void LayerHeader<Base>::DrawMove(int x, int border, bool borderHit) {
  if (!m_settings.moveFeedback) return;
  const int left = x - m_movePointerOffset;
  const int width = m_dragImage.IsOk() ? m_dragImage.GetWidth() : 0;
  if (left != m_lastInsertionMark) {
    if (m_rebuildDragImage) BuildDragImage();
    // The picture has to lie right of the fixed columns and end inside the view. With x 220, a
    // pointer offset of 20 and a width of 80 it would cover 200 to 280; if that does not fit, it
    // is hidden.
    const bool fits =
        left >= m_fixedColumnsRight && x + width - m_movePointerOffset < this->ToUnscrolled(this->GetClientSize().x);
    m_dragImageX = fits ? left : -1;
    if (fits) m_lastInsertionMark = left;
  }
  // Between borders the line stays at the last one hit, in step with m_moveTargetColumn, which
  // BorderTest also keeps on a miss.
  if (borderHit) m_insertionLineX = border;
  this->Refresh();
}

// Records where a press on a title began, but does not start the move: OnMouse does that after
// kMoveThreshold. It relies on the BorderTest just before it for m_resizeColumn, and columns up to
// m_fixedColumns cannot be moved.
template <class Base>
void LayerHeader<Base>::PrepareMove(int x) {
  const bool allowed = m_allowColumnMove || !m_settings.moveSwitch;
  if (!(m_fixedColumns < this->m_resizeColumn && this->m_resizeColumn < this->GetColumnCount() && allowed)) return;
  m_moveColumnLeft = 0;
  m_fixedColumnsRight = 0;
  int right = 0;
  for (int i = 0; i < this->GetColumnCount(); ++i) {
    const ColumnInfo& column = this->GetColumn(i);
    if (column.IsShown()) {
      this->m_resizeColumn = m_moveSourceColumn = i;
      right += column.GetWidth();
    }
    // Stands before the hidden-column test so that a hidden fixed column still carries the running
    // edge along.
    if (i <= m_fixedColumns) m_fixedColumnsRight = right;
    if (!column.IsShown()) continue;
    if (x < right) break;
    m_moveColumnLeft = right;
  }
  // Where the title was gripped. With widths 100, 80 and 60, a press at 200 finds the column
  // starting at 180, so the offset is 20.
  m_movePointerOffset = x - m_moveColumnLeft;
  // Left and right are equal when the press lies beyond the last title. m_moveStartX is then not
  // set by this press.
  if (m_moveColumnLeft >= right) return;
  m_moveStartX = x;
  m_movingColumn = false;
  this->m_currentX = x;
  // BorderTest may have left a target from an earlier hit. With -1, a release before any border is
  // reached leaves the order as it was.
  m_moveTargetColumn = -1;
  m_insertionLineX = -1;
  if (!m_settings.moveFeedback) return;
  BuildDragImage();
  DrawMove(x, -1, false);
}

// The description moves within the array: widths and menu entries stay as they are.
template <class Base>
void LayerHeader<Base>::FinishMove() {
  // The drag state is cleared before the checks below, so a move that changes nothing also ends
  // with the mouse released and the picture gone.
  m_movingColumn = false;
  m_lastInsertionMark = m_moveStartX = -1;
  m_dragImage = wxNullBitmap;
  m_rebuildDragImage = true;
  m_dragImageX = m_insertionLineX = -1;
  if (this->HasCapture()) this->ReleaseMouse();
  this->Refresh();
  if (!m_customiseColumns || m_moveTargetColumn == -1 || m_moveTargetColumn == m_moveSourceColumn) return;
  if (m_moveSourceColumn < 0 || m_moveSourceColumn >= this->GetColumnCount()) return;
  ColumnArray& columns = this->Columns();
  // Cloned first, because the array's own entry is gone after RemoveAt.
  const std::unique_ptr<ColumnInfo> moved(columns[static_cast<std::size_t>(m_moveSourceColumn)].Clone());
  columns.RemoveAt(static_cast<std::size_t>(m_moveSourceColumn));
  // The target counts after the removal. In A B C D, moving position 2 to target 3 leaves A B D,
  // and inserting at 3 gives A B D C. The minimum keeps the index within the shortened array.
  columns.Insert(*moved, std::min(static_cast<std::size_t>(m_moveTargetColumn), columns.GetCount()));
  this->AfterChange(false);
  if (this->GetOwner()) this->GetOwner()->Refresh();
}

// Handles the release over a title: it reports the column click first and sorts afterwards.
template <class Base>
void LayerHeader<Base>::TitleClick(const wxMouseEvent& event) {
  if (m_autoSized) {
    m_autoSized = false;  // the release that ends the double click
  } else {
    m_movingColumn = false;
    m_lastInsertionMark = m_moveStartX = -1;
    m_dragImage = wxNullBitmap;
    this->SendHeaderEvent(wxEVT_LIST_COL_CLICK, event.GetPosition());
    const int column = this->m_resizeColumn;
    // Read after the click event, whose handlers may have changed the columns; the bound covers a
    // column that is no longer there.
    const int menuIndex = column < this->GetColumnCount() ? this->GetColumn(column).GetMenuIndex() : -1;
    if (m_sortEnabled && menuIndex != -1) {
      if (menuIndex == m_sortColumn) {
        // A repeated click switches between 0 and 1, while a newly chosen column starts at 0.
        m_sortDirection = m_sortDirection == 0 ? 1 : 0;
      } else {
        m_sortColumn = menuIndex;
        m_sortDirection = 0;
      }
      MainWindow* const owner = this->GetOwner();
      // This sorts the root's direct children; deeper levels keep their order.
      if (owner && owner->GetRootItem().IsOk()) owner->SortChildren(owner->GetRootItem());
    }
  }
  this->Refresh();
  if (this->HasCapture()) this->ReleaseMouse();
}

// The order of the tests matters: a border drag takes the mouse first, then a column move, and
// ordinary clicks come last. BorderTest has to run before the clicks are sorted out, because it
// sets the m_resizeColumn that they work on.
template <class Base>
void LayerHeader<Base>::OnMouse(wxMouseEvent& event) {
  const int x = this->ToUnscrolled(event.GetX());
  const int y = event.GetY();
  if (this->IsDragging()) {
    this->ContinueDrag(event, x);
    return;
  }
  int border = -1;
  if (m_movingColumn) {
    if (event.ButtonUp()) {
      FinishMove();
      return;
    }
    const bool hit = BorderTest(x, y, border);
    this->m_currentX = std::max(x, this->m_minX + kMinimumWidth);
    if (this->m_currentX < this->ToUnscrolled(this->GetClientSize().x) - kEdgeMargin) DrawMove(x, border, hit);
    return;
  }
  const bool onBorder = BorderTest(x, y, border);
  if (event.LeftDClick() && onBorder) {
    // Tells TitleClick to ignore the release that follows this double click, which could otherwise
    // sort the column.
    m_autoSized = true;
    MainWindow* const owner = this->GetOwner();
    if (owner) this->SetColumnWidth(this->m_resizeColumn, owner->ComputeBestColumnWidth(this->m_resizeColumn, nullptr));
    this->Refresh();
  } else if (event.LeftDown() && onBorder) {
    this->StartBorderDrag(event, x);
  } else if (event.LeftDown()) {
    PrepareMove(x);
  } else if (event.LeftUp() && !onBorder) {
    TitleClick(event);
  } else if (event.Dragging()) {
    if (m_moveStartX != -1 && std::abs(m_moveStartX - x) > kMoveThreshold) {
      m_movingColumn = true;
      this->m_currentX = x;
    }
  } else if (event.Moving()) {
    this->SetCursorFor(onBorder);
  }
}

// Entries are enabled afresh each time the menu opens, so changes to m_disabledMenuColumns show at
// the next right click. That set holds menu indexes, hence the base is taken off the id.
template <class Base>
void LayerHeader<Base>::OnRightUp(wxMouseEvent& event) {
  if (!m_customiseColumns) return;
  for (wxMenuItem* const entry : m_columnMenu->GetMenuItems())
    entry->Enable(m_disabledMenuColumns.count(entry->GetId() - m_settings.menuIdBase) == 0);
  ShowPopupMenu(*this, *m_columnMenu, event.GetPosition());
}

template <class Base>
void LayerHeader<Base>::OnMenu(wxCommandEvent& event) {
  if (!m_customiseColumns || this->GetColumnCount() == 0) return;
  const int menuIndex = event.GetId() - m_settings.menuIdBase;
  for (int i = 0; i < this->GetColumnCount(); ++i) {
    ColumnInfo& column = this->GetColumn(i);
    if (column.GetMenuIndex() != menuIndex || !m_columnMenu->FindItem(event.GetId())) continue;
    // The toolkit has already switched the check mark when this event arrives, so the mark is the
    // new state and must not be inverted again.
    column.SetShown(m_columnMenu->IsChecked(event.GetId()));
    if (this->GetOwner()) this->GetOwner()->Refresh();
    this->Refresh();
    return;
  }
}

// The original stays: each size fits a fresh copy of it.
template <class Base>
void LayerHeader<Base>::OnSize(wxSizeEvent&) {
  if (m_backgroundBitmap.IsOk()) FitBackground(this->GetClientSize());
}

// The member functions are defined in this source file, so a further base class needs its own line
// here or it will not link.
template class LayerHeader<ADVCTRLSNEW::wxNewTreeListHeaderWindow2>;
template class LayerHeader<ADVCTRLS::wxTreeListHeaderWindow2>;

}  // namespace treelist
