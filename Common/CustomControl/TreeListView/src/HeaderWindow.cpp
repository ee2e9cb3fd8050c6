/*
 * Keeps the columns of a list view and draws their titles above the rows, scrolled along with
 * them. Mouse input is turned into unscrolled positions, matched against the column borders, and
 * then becomes a resize drag, a best-fit width or a list event sent through the parent control.
 * Changes to the columns go back to the rows window, which updates its scrollbars and is marked
 * dirty. Width changes must pass through the methods here, because the running total width is kept
 * beside the columns. Header queries from automation tools are answered from the same columns.
 */
#include "TreeListView/HeaderWindow.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <wx/dcbuffer.h>
#include <wx/imaglist.h>
#include <wx/listbase.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include "Check.h"
#include "TreeListShared.h"
#include "TreeListView/MainWindow.h"
#include "TreeListView/TreeListFamily.h"
#include "platform/control_queries.h"
#include "platform/memory_probe.h"
#include "platform/text.h"

namespace treelist {

namespace {

constexpr const char* kColumnCondition = "(column >= 0) && (column < GetColumnCount())";
constexpr const char* kInvalidColumn = "Invalid column";

// The standard header-control queries automation tools send.
constexpr std::uint32_t kGetItemCount = 4608;
constexpr std::uint32_t kGetItemRect = 4615;
constexpr std::uint32_t kGetItemW = 4619;
constexpr std::uint32_t kItemWidth = 0x0001;
constexpr std::uint32_t kItemText = 0x0002;
constexpr std::uint32_t kItemFormat = 0x0004;
constexpr std::uint32_t kItemImage = 0x0020;

// A column keeps at least this width.
constexpr int kMinimumDragWidth = 7;
// The resize line is not shown this close to the visible right edge.
constexpr int kLineEdgeMargin = 6;

// Fills the asker's buffer with as much of the title as fits and always ends it with a zero: a
// capacity of 5 takes four UTF-16 units. A missing, empty or unwritable buffer gives false, and
// nothing is written.
bool CopyTitle(const wxString& title, plat::HeaderItemQuery& query) {
  if (!query.text || query.textCapacity <= 0) return false;
  const std::size_t capacity = static_cast<std::size_t>(query.textCapacity);
  if (!plat::isRangeWritable(query.text, capacity * sizeof(char16_t))) return false;
  const std::u16string text = plat::utf8ToUtf16(title.utf8_string()).value_or(std::u16string());
  const std::size_t length = std::min(text.size(), capacity - 1);
  std::memcpy(query.text, text.data(), length * sizeof(char16_t));
  query.text[length] = 0;
  return true;
}

}  // namespace

wxBEGIN_EVENT_TABLE(HeaderWindow, wxWindow)
  EVT_PAINT(HeaderWindow::OnPaint)
  EVT_ERASE_BACKGROUND(HeaderWindow::OnEraseBackground)
  EVT_MOUSE_EVENTS(HeaderWindow::OnMouse)
  EVT_SET_FOCUS(HeaderWindow::OnSetFocus)
wxEND_EVENT_TABLE()

HeaderWindow::HeaderWindow(Family& family) : m_family(family) {}

HeaderWindow::HeaderWindow(Family& family, wxWindow* parent, wxWindowID id, MainWindow* owner,
                           const wxPoint& position, const wxSize& size, long style, const wxString& name)
    : m_family(family) {
  Create(parent, id, owner, position, size, style, name);
}

HeaderWindow::~HeaderWindow() = default;

bool HeaderWindow::Create(wxWindow* parent, wxWindowID id, MainWindow* owner, const wxPoint& position,
                          const wxSize& size, long style, const wxString& name) {
  if (!wxWindow::Create(parent, id, position, size, style, name)) return false;
  m_owner = owner;
  m_resizeCursor = std::make_unique<wxCursor>(wxCURSOR_SIZEWE);
  // The buffered paint DC used in OnPaint requires this style.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
  return true;
}

// A bad index yields the family's spare column, reset each time so that writes through an earlier
// bad reference do not linger. A width set through the returned reference bypasses m_totalWidth
// and the owner's update, so use SetColumnWidth for that.
ColumnInfo& HeaderWindow::GetColumn(int column) {
  if (!TL_CHECK(column >= 0 && column < GetColumnCount(), "uiIndex < this->size()", wxString())) {
    m_family.invalidColumn = ColumnInfo();
    return m_family.invalidColumn;
  }
  return m_columns[column];
}

int HeaderWindow::GetColumnCount() const { return static_cast<int>(m_columns.GetCount()); }

void HeaderWindow::AddColumn(const ColumnInfo& column) {
  m_columns.Add(column);
  // The total counts each column's width whether or not it is shown; inserting, removing and
  // replacing follow the same rule.
  m_totalWidth += column.GetWidth();
  AfterChange(true);
}

// The position must be that of an existing column, so an empty header refuses it; appending is
// AddColumn's part.
void HeaderWindow::InsertColumn(int before, const ColumnInfo& column) {
  if (!TL_CHECK(before >= 0 && before < GetColumnCount(), "(before >= 0) && (before < GetColumnCount())",
                kInvalidColumn))
    return;
  m_columns.Insert(column, before);
  m_totalWidth += column.GetWidth();
  AfterChange(true);
}

void HeaderWindow::RemoveColumn(int column) {
  if (!TL_CHECK(column >= 0 && column < GetColumnCount(), kColumnCondition, kInvalidColumn)) return;
  // Subtracted first, as the column's width is gone once it is removed.
  m_totalWidth -= m_columns[column].GetWidth();
  m_columns.RemoveAt(column);
  AfterChange(true);
}

const ColumnInfo& HeaderWindow::GetColumn(int column) const {
  if (!TL_CHECK(column >= 0 && column < GetColumnCount(), kColumnCondition, kInvalidColumn)) {
    m_family.invalidColumn = ColumnInfo();
    return m_family.invalidColumn;
  }
  return m_columns[column];
}

int HeaderWindow::GetColumnWidth(int column) const {
  if (!TL_CHECK(column >= 0 && column < GetColumnCount(), kColumnCondition, kInvalidColumn)) return -1;
  return m_columns[column].GetWidth();
}

int HeaderWindow::GetColumnAlignment(int column) const {
  if (!TL_CHECK(column >= 0 && column < GetColumnCount(), kColumnCondition, kInvalidColumn)) return 0;
  return m_columns[column].GetAlignment();
}

bool HeaderWindow::IsColumnShown(int column) const {
  if (!TL_CHECK(column >= 0 && column < GetColumnCount(), kColumnCondition, kInvalidColumn)) return true;
  return m_columns[column].IsShown();
}

bool HeaderWindow::IsColumnEditable(int column) const {
  if (!TL_CHECK(column >= 0 && column < GetColumnCount(), kColumnCondition, kInvalidColumn)) return false;
  return m_columns[column].IsEditable();
}

void HeaderWindow::SetColumn(int column, const ColumnInfo& info) {
  if (!TL_CHECK(column >= 0 && column < GetColumnCount(), kColumnCondition, kInvalidColumn)) return;
  // Read before the column is overwritten: going from 80 to 100 adds 20 to the total. With an
  // equal width the scrollbars are left alone.
  const int oldWidth = m_columns[column].GetWidth();
  m_columns[column] = info;
  const bool widthChanged = info.GetWidth() != oldWidth;
  if (widthChanged) m_totalWidth += info.GetWidth() - oldWidth;
  AfterChange(widthChanged);
}

void HeaderWindow::SetColumnWidth(int column, int width) {
  if (!TL_CHECK(column >= 0 && column < GetColumnCount(), kColumnCondition, kInvalidColumn)) return;
  m_totalWidth -= m_columns[column].GetWidth();
  m_columns[column].SetWidth(width);
  m_totalWidth += width;
  AfterChange(true);
}

// Without an owner there is nothing to update, so columns can be changed before Create has set
// one.
void HeaderWindow::AfterChange(bool scrollbars) {
  if (!m_owner) return;
  if (scrollbars) m_owner->UpdateScrollbars();
  m_owner->SetDirty();
}

void HeaderWindow::RefreshColumnTitle(int column) {
  // ShownColumnAt answers -1 past the last title, and UpdateHotColumn passes that straight in.
  if (column < 0 || column >= GetColumnCount()) return;
  int x = 0;
  int left = 0;
  int width = -1;
  for (int i = 0; i <= column; ++i) {
    if (!m_columns[i].IsShown()) continue;
    left = x;
    width = m_columns[i].GetWidth();
    x += width;
  }
  if (width < 0) return;
  int scrolled = left;
  // Titles are laid out in unscrolled positions, while RefreshRect takes window ones.
  if (m_owner) m_owner->CalcScrolledPosition(left, 0, &scrolled, nullptr);
  RefreshRect(wxRect(scrolled, 0, width, GetClientSize().y));
}

// The event carries the control's id and goes to the parent's handler, not this window's. Its
// column is m_resizeColumn, so HitBorder must have run for the current position or for the drag's
// start. The point is measured from the header's lower edge: y 8 in a 24 pixel header becomes -16.
void HeaderWindow::SendHeaderEvent(wxEventType type, const wxPoint& position) {
  wxWindow* const control = GetParent();
  if (!control) return;
  wxListEvent event(type, control->GetId());
  event.SetEventObject(control);
  event.m_col = m_resizeColumn;
  event.m_pointDrag = wxPoint(position.x, position.y - GetClientSize().y);
  control->GetEventHandler()->ProcessEvent(event);
}

bool HeaderWindow::GetColumnAsListItem(int column, wxListItem& item) const {
  const ColumnInfo& info = GetColumn(column);
  // The text is copied only on request, whereas the width is always filled in and marked in the
  // mask.
  if (item.GetMask() & wxLIST_MASK_TEXT) item.SetText(info.GetText());
  switch (info.GetAlignment()) {
    case wxALIGN_LEFT: item.SetAlign(wxLIST_FORMAT_LEFT); break;
    case wxALIGN_RIGHT: item.SetAlign(wxLIST_FORMAT_RIGHT); break;
    case wxALIGN_CENTRE: item.SetAlign(wxLIST_FORMAT_CENTRE); break;
    default: break;
  }
  item.SetWidth(info.GetWidth());
  item.SetMask(item.GetMask() | wxLIST_MASK_WIDTH);
  return true;
}

// Indexes the columns unchecked, so the caller must have tested the index, as MSWWindowProc does.
wxRect HeaderWindow::GetColumnRect(int column) const {
  int left = 0;
  for (int i = 0; i < column; ++i) left += m_columns[i].GetWidth();
  return wxRect(left, 1, m_columns[column].GetWidth(), GetClientSize().y);
}

// The record's address comes from the asker, so it is probed for reading and writing before use. A
// bad index or record gets 0 for a rectangle, while an item query is passed on to the base class.
AutomationReply HeaderWindow::MSWWindowProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
  const auto index = static_cast<std::intptr_t>(wParam);
  const bool indexOk = index >= 0 && index < GetColumnCount();
  void* const record = reinterpret_cast<void*>(lParam);
  switch (message) {
    case kGetItemCount:
      return {GetColumnCount(), true};
    case kGetItemRect: {
      constexpr std::size_t size = sizeof(plat::QueryRect);
      if (!indexOk || !plat::isRangeReadable(record, size) || !plat::isRangeWritable(record, size)) return {0, true};
      const wxRect rect = GetColumnRect(static_cast<int>(index));
      // The answer holds edges rather than sizes: a column at 80 that is 50 wide gives a right
      // edge of 130.
      const plat::QueryRect answer{rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
      std::memcpy(record, &answer, size);
      return {1, true};
    }
    case kGetItemW: {
      constexpr std::size_t size = sizeof(plat::HeaderItemQuery);
      if (!indexOk || !plat::isRangeReadable(record, size) || !plat::isRangeWritable(record, size)) break;
      auto* const query = static_cast<plat::HeaderItemQuery*>(record);
      long mask = 0;
      if (query->mask & kItemFormat) mask |= wxLIST_MASK_FORMAT;
      if (query->mask & kItemImage) mask |= wxLIST_MASK_IMAGE;
      if (query->mask & kItemText) mask |= wxLIST_MASK_TEXT;
      if (query->mask & kItemWidth) mask |= wxLIST_MASK_WIDTH;
      wxListItem item;
      item.SetMask(mask);
      GetColumnAsListItem(static_cast<int>(index), item);
      // The mask is both question and answer, so the request is saved before it is cleared. Asking
      // for text and width with an unusable text buffer returns only the width bit.
      const std::uint32_t asked = query->mask;
      query->mask = 0;
      if ((asked & kItemText) && CopyTitle(item.GetText(), *query)) query->mask |= kItemText;
      if (asked & kItemFormat) {
        query->mask |= kItemFormat;
        query->format = item.GetAlign();
      }
      if (asked & kItemWidth) {
        query->mask |= kItemWidth;
        query->width = item.GetWidth();
      }
      return {1, true};
    }
    default:
      break;
  }
  return AUTLHeaderCtrlT<HeaderWindow, wxWindow>::MSWWindowProc(message, wParam, lParam);
}

int HeaderWindow::ToUnscrolled(int x) const {
  int unscrolled = x;
  if (m_owner) m_owner->CalcUnscrolledPosition(x, 0, &unscrolled, nullptr);
  return unscrolled;
}

void HeaderWindow::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  int viewX = 0;
  int unitX = 0;
  if (m_owner) {
    m_owner->GetViewStart(&viewX, nullptr);
    m_owner->GetScrollPixelsPerUnit(&unitX, nullptr);
  }
  // Shifts drawing so that columns keep their unscrolled positions: a view starting at 3 units of
  // 10 pixels draws column position 100 at 70.
  dc.SetDeviceOrigin(-viewX * unitX, 0);
  const wxSize client = GetClientSize();
  const int limit = ToUnscrolled(client.x);
  dc.SetBackgroundMode(wxTRANSPARENT);
  wxRendererNative& renderer = wxRendererNative::Get();
  const wxImageList* const images = m_owner ? m_owner->GetImageList() : nullptr;
  int x = 0;
  for (int i = 0; i < GetColumnCount() && x < limit; ++i) {
    const ColumnInfo& column = m_columns[i];
    if (!column.IsShown()) continue;
    wxHeaderButtonParams params;
    params.m_labelText = column.GetText();
    params.m_labelFont = GetFont();
    params.m_labelColour = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    params.m_labelAlignment = column.GetAlignment();
    if (column.GetImage() != -1 && images) params.m_labelBitmap = images->GetBitmap(column.GetImage());
    const int flags = i == m_hotColumn ? static_cast<int>(wxCONTROL_CURRENT) : 0;
    renderer.DrawHeaderButton(this, dc, wxRect(x, 0, column.GetWidth(), client.y), flags, wxHDR_SORT_ICON_NONE,
                              &params);
    x += column.GetWidth();
  }
  // A blank button covers what is left to the right of the last shown column.
  if (x < limit) renderer.DrawHeaderButton(this, dc, wxRect(x, 0, limit - x, client.y));
  PaintResizeLine(dc, 0, client.y);
}

// Gives the line's unscrolled position, leaving x untouched when there is no line to show. With
// the visible edge at 400 the last position shown is 393.
bool HeaderWindow::GetResizeLine(int& x) const {
  if (!m_dragging) return false;
  if (m_currentX >= ToUnscrolled(GetClientSize().x) - kLineEdgeMargin) return false;
  x = m_currentX;
  return true;
}

void HeaderWindow::PaintResizeLine(wxDC& dc, int top, int bottom) const {
  int x = 0;
  if (!GetResizeLine(x)) return;
  dc.SetPen(wxPen(*wxBLACK, 2));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.DrawLine(x, top, x, bottom);
  dc.SetPen(wxNullPen);
  dc.SetBrush(wxNullBrush);
}

// The toolkit draws through cairo, where inverting screen drawing shows nothing: both windows
// paint the line instead while a drag runs.
void HeaderWindow::ShowResizeLine() {
  Refresh();
  if (m_owner) m_owner->Refresh();
}

// A right edge belongs to the next column: with two columns of 50, x 49 gives the first, 50 the
// second and 100 gives -1.
int HeaderWindow::ShownColumnAt(int x) const {
  int right = 0;
  for (int i = 0; i < GetColumnCount(); ++i) {
    if (!m_columns[i].IsShown()) continue;
    right += m_columns[i].GetWidth();
    if (right > x) return i;
  }
  return -1;
}

void HeaderWindow::UpdateHotColumn(const wxMouseEvent& event, int x) {
  // Moving means motion with no button held, so the highlight stays put during a drag.
  if (event.Moving()) {
    const int column = ShownColumnAt(x);
    if (column != m_hotColumn) {
      RefreshColumnTitle(column);
      if (m_hotColumn != -1) RefreshColumnTitle(m_hotColumn);
      m_hotColumn = column;
    }
  } else if (event.Leaving()) {
    if (m_hotColumn != -1) RefreshColumnTitle(m_hotColumn);
    m_hotColumn = -1;
  }
}

// Handles each mouse event while a drag runs; the release of any button ends it. The width comes
// from the last stored line position, not from the point of release.
void HeaderWindow::ContinueDrag(const wxMouseEvent& event, int x) {
  SendHeaderEvent(wxEVT_LIST_COL_DRAGGING, event.GetPosition());
  if (!event.ButtonUp()) {
    // Motion cannot pull the line closer than 7 pixels to the column's left edge: with m_minX at
    // 100, x 103 is held at 107.
    m_currentX = std::max(x, m_minX + kMinimumDragWidth);
    ShowResizeLine();
    return;
  }
  m_dragging = false;
  // The capture may already be gone, and releasing one that is not held trips an assertion.
  if (HasCapture()) ReleaseMouse();
  SetColumnWidth(m_resizeColumn, m_currentX - m_minX);
  Refresh();
  if (m_owner) m_owner->Refresh();
  // Sent once the width is stored, so a handler reads the new one.
  SendHeaderEvent(wxEVT_LIST_COL_END_DRAG, event.GetPosition());
}

void HeaderWindow::StartBorderDrag(const wxMouseEvent& event, int x) {
  m_dragging = true;
  // With the capture, motion and the release still arrive when the pointer leaves the header.
  CaptureMouse();
  m_currentX = x;
  ShowResizeLine();
  SendHeaderEvent(wxEVT_LIST_COL_BEGIN_DRAG, event.GetPosition());
}

// Besides answering, it leaves the column under x in m_resizeColumn and that column's left edge in
// m_minX, which dragging and the events rely on. With widths of 80 and 50, x 80 hits the first
// column's border and m_minX stays 0. Past the last border, m_resizeColumn remains the last shown
// column.
bool HeaderWindow::HitBorder(int x) {
  m_minX = 0;
  int right = 0;
  for (int i = 0; i < GetColumnCount(); ++i) {
    if (!m_columns[i].IsShown()) continue;
    m_resizeColumn = i;
    right += m_columns[i].GetWidth();
    // Tested before the interior, so the grip reaches to both sides of a border and the pixels
    // just past it still resize the column on the left.
    if (std::abs(x - right) < kBorderGrip) return true;
    if (x < right) return false;
    m_minX = right;
  }
  return false;
}

void HeaderWindow::SetCursorFor(bool onBorder) {
  const wxCursor* const wanted = onBorder ? m_resizeCursor.get() : wxSTANDARD_CURSOR;
  // The cursor is set only when it changes, not on each motion.
  if (wanted && wanted != m_currentCursor) SetCursor(*wanted);
  m_currentCursor = wanted;
}

void HeaderWindow::OnMouse(wxMouseEvent& event) {
  const int x = ToUnscrolled(event.GetX());
  UpdateHotColumn(event, x);
  // A running drag takes the event before HitBorder is called, which would otherwise replace the
  // column and left edge being dragged.
  if (m_dragging) {
    ContinueDrag(event, x);
    return;
  }
  const bool onBorder = HitBorder(x);
  if (event.LeftDown() || event.RightUp()) {
    // A left press on a border starts a drag and sends no click; a right release there still
    // counts as a right click.
    if (onBorder && event.LeftDown()) {
      StartBorderDrag(event, x);
    } else {
      SendHeaderEvent(event.LeftDown() ? wxEVT_LIST_COL_CLICK : wxEVT_LIST_COL_RIGHT_CLICK, event.GetPosition());
    }
  } else if (event.LeftDClick() && onBorder) {
    // Double-clicking a border fits the column to the width the rows window works out.
    if (m_owner) SetColumnWidth(m_resizeColumn, m_owner->ComputeBestColumnWidth(m_resizeColumn, nullptr));
    Refresh();
  } else if (event.Moving()) {
    SetCursorFor(onBorder);
  }
}

// The keyboard focus is passed on to the rows window, so a click on a title does not take it from
// the rows.
void HeaderWindow::OnSetFocus(wxFocusEvent& event) {
  if (m_owner) {
    m_owner->SetFocus();
    return;
  }
  event.Skip();
}

}  // namespace treelist
