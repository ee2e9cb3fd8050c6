/*
 * Adds a second header row above the normal one, with titles that each span a group of columns.
 * The base control is created first, because the upper header takes its rows window and lower
 * header from it. The upper header keeps no widths of its own: it sums those of the lower header's
 * columns whenever it paints, so a refresh of the lower header refreshes the upper one too. It
 * also follows the rows' horizontal scroll position. The control stacks upper header, lower header
 * and rows on every size change.
 */
#include "TreeListView/CTreeListDblHdrCtrl.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "BandHeight.h"
#include "Check.h"
#include "TreeListView/CTreeListMainWindow.h"
#include "TreeListView/TreeListFamily.h"

namespace ADVCTRLSNEW {

namespace {

// Space the group row adds around the text height; room a title keeps from its group's edges.
constexpr int kUpperRowSpace = 6;
constexpr int kTitleRoom = 5;
constexpr const char* kEllipsis = "...";

// For a group at x 100, 80 wide, and a title 30 wide, left is 102 by default, 125 centred and 150
// right-aligned. A title wider than its group starts at x when centred or right-aligned, so that
// its beginning stays visible.
wxPoint GroupTitlePlace(int alignment, int x, int width, int rowHeight, const wxSize& extent) {
  int left = x + 2;
  if (alignment & wxALIGN_CENTRE_HORIZONTAL)
    left = std::max(x, x + (width - extent.x) / 2);
  else if (alignment & wxALIGN_RIGHT)
    left = std::max(x, x + width - extent.x);
  // Vertically, a text height of 14 in a row of 20 gives 0 at the top, 3 centred and 6 at the
  // bottom.
  int top = 0;
  if (alignment & wxALIGN_CENTRE_VERTICAL)
    top = (rowHeight - extent.y) / 2;
  else if (alignment & wxALIGN_BOTTOM)
    top = rowHeight - extent.y;
  return wxPoint(left, top);
}

}  // namespace

// Shortens a title until it fits its group with some room to spare. The result may still be too
// wide when the group is very narrow, so the caller has to clip.
wxString FitGroupTitle(wxDC& dc, const wxString& title, int width) {
  width = std::max(0, width);
  // Titles of up to three characters are returned whole, as the dots would take as much space as
  // the letters they replace.
  if (dc.GetTextExtent(title).x < width - kTitleRoom || title.length() <= 3) return title;
  // The dots first replace the last three characters, so "Temperature" becomes "Temperat...".
  // After that one letter at a time is dropped, down to a single letter before the dots.
  wxString kept = title.Left(title.length() - 3);
  wxString shortened = kept + kEllipsis;
  while (kept.length() > 1 && dc.GetTextExtent(shortened).x + kTitleRoom > width) {
    kept.RemoveLast();
    shortened = kept + kEllipsis;
  }
  return shortened;
}

wxIMPLEMENT_DYNAMIC_CLASS(CTreeListUpperHdrWindow, wxWindow);
wxIMPLEMENT_DYNAMIC_CLASS(CTreeListLowerHdrWindow, CTreeListHeaderWindow);
wxIMPLEMENT_DYNAMIC_CLASS(CTreeListDblHdrCtrl, wxNewTreeListCtrl2);

wxBEGIN_EVENT_TABLE(CTreeListUpperHdrWindow, wxWindow)
  EVT_PAINT(CTreeListUpperHdrWindow::OnPaint)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(CTreeListLowerHdrWindow, CTreeListHeaderWindow)
  EVT_PAINT(CTreeListLowerHdrWindow::OnPaint)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(CTreeListDblHdrCtrl, wxNewTreeListCtrl2)
  EVT_SIZE(CTreeListDblHdrCtrl::OnSize)
wxEND_EVENT_TABLE()

CTreeListUpperHdrWindow::CTreeListUpperHdrWindow(CTreeListDblHdrCtrl* owner, wxWindowID id, const wxPoint& position,
                                                 const wxSize& size, long style, const wxString& name)
    : m_owner(owner),
      m_mainWindow(dynamic_cast<CTreeListMainWindow*>(owner->GetMainWindow())),
      m_lowerHeader(dynamic_cast<CTreeListHeaderWindow*>(owner->GetHeaderWindow())),
      m_backgroundPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)),
      m_backgroundBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)),
      m_separatorPen(*wxBLACK) {
  // wxAutoBufferedPaintDC in OnPaint requires this background style. The owner must already have
  // its rows and lower header by now, since the pointers taken above are not looked up again here.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Create(owner, id, position, size, style, name);
}

CTreeListUpperHdrWindow::~CTreeListUpperHdrWindow() = default;

void CTreeListUpperHdrWindow::AddColumn(const wxString& title, const wxArrayInt& lowerColumns, int alignment,
                                        int extra) {
  AddColumn(CTreeList2ndHdrColumnInfo{lowerColumns, title, alignment, extra});
}

void CTreeListUpperHdrWindow::AddColumn(const CTreeList2ndHdrColumnInfo& group) {
  // Stores a copy of the group behind its own pointer, so a reference handed out by GetColumn
  // stays valid when more groups are added.
  m_groups.push_back(std::make_unique<CTreeList2ndHdrColumnInfo>(group));
}

int CTreeListUpperHdrWindow::GetColumnCount() const { return static_cast<int>(m_groups.size()); }

const CTreeList2ndHdrColumnInfo& CTreeListUpperHdrWindow::GetColumn(int index) const {
  static const CTreeList2ndHdrColumnInfo empty;
  if (!TL_CHECK(index >= 0 && index < GetColumnCount(), "uiIndex < m_nCount", "Invalid column")) return empty;
  return *m_groups[static_cast<std::size_t>(index)];
}

CTreeList2ndHdrColumnInfo& CTreeListUpperHdrWindow::GetColumn(int index) {
  static CTreeList2ndHdrColumnInfo empty;
  if (!TL_CHECK(index >= 0 && index < GetColumnCount(), "uiIndex < m_nCount", "Invalid column")) {
    // The fallback object is shared between calls and the caller may write to it, so it is reset
    // each time an invalid index comes in.
    empty = CTreeList2ndHdrColumnInfo();
    return empty;
  }
  return *m_groups[static_cast<std::size_t>(index)];
}

const std::vector<std::unique_ptr<CTreeList2ndHdrColumnInfo>>& CTreeListUpperHdrWindow::GetColumns() const {
  return m_groups;
}

// A listed index the lower header does not have counts as the invalid column: shown, 100 wide.
int CTreeListUpperHdrWindow::GetColumnWidth(int index) const {
  // A bad group index or a missing lower header gives width 0 rather than a report, unlike
  // GetColumn.
  if (index < 0 || index >= GetColumnCount() || !m_lowerHeader) return 0;
  const treelist::HeaderWindow& lower = *m_lowerHeader;
  int width = 0;
  // Hidden columns add nothing: a group of widths 50, 70 and 30 whose middle column is hidden is
  // 80 wide.
  for (const int column : m_groups[static_cast<std::size_t>(index)]->m_lowerColumns) {
    const treelist::ColumnInfo& info = lower.GetColumn(column);
    if (info.IsShown()) width += info.GetWidth();
  }
  return width;
}

void CTreeListUpperHdrWindow::PaintBackground(wxDC& dc, int left, int limit, int height) {
  // A bitmap wins over a gradient, and a gradient over the plain fill. The bitmap counts only once
  // OnPaint has scaled it.
  if (m_bitmapScaled && m_backgroundBitmap.IsOk()) {
    dc.DrawBitmap(m_backgroundBitmap, left, 0, true);
  } else if (m_gradient) {
    dc.GradientFillLinear(wxRect(left, 0, limit, height), m_gradientStart, m_gradientEnd,
                          static_cast<wxDirection>(m_gradientDirection));
  } else {
    dc.SetPen(m_backgroundPen);
    dc.SetBrush(m_backgroundBrush);
    dc.DrawRectangle(left, 0, limit, height);
  }
}

void CTreeListUpperHdrWindow::PaintGroup(wxDC& dc, const CTreeList2ndHdrColumnInfo& group, int x, int width,
                                         int height) {
  // The font is set before the title is fitted, because fitting and placing both measure text with
  // it.
  dc.SetFont(GetFont());
  const wxString title = FitGroupTitle(dc, group.m_title, width);
  const wxPoint place = GroupTitlePlace(group.m_alignment, x, width, GetClientSize().y, dc.GetTextExtent(title));
  if (m_drawSeparators) {
    // The pen is copied so that the width of 2 does not change the stored separator pen.
    wxPen pen = m_separatorPen;
    pen.SetWidth(2);
    dc.SetPen(pen);
    dc.DrawLine(x + width, 0, x + width, height);
  }
  // Clipping begins after the separator is drawn, as that line stands on the group's right edge,
  // outside the clipped box. It cuts off a title that could not be shortened enough.
  const wxDCClipper clip(dc, x, 0, width, height);
  dc.DrawText(title, place);
}

// Groups stand side by side from x 0 in list order, whichever columns they name.
void CTreeListUpperHdrWindow::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  int viewX = 0;
  int unitX = 0;
  if (m_mainWindow) {
    m_mainWindow->GetViewStart(&viewX, nullptr);
    m_mainWindow->GetScrollPixelsPerUnit(&unitX, nullptr);
  }
  // Moves the origin by the rows' scroll offset, so the rest of the painting works in unscrolled
  // coordinates. A view start of 20 units of 10 pixels shifts it by -200.
  dc.SetDeviceOrigin(-viewX * unitX, 0);
  const wxSize client = GetClientSize();
  // The scaled copy replaces the stored bitmap and the flag is set, so later paints reuse it
  // without scaling again.
  if (!m_bitmapScaled && m_backgroundBitmap.IsOk()) {
    m_backgroundBitmap = wxBitmap(m_backgroundBitmap.ConvertToImage().Scale(client.x, client.y));
    m_bitmapScaled = true;
  }
  // The right edge of the visible part in unscrolled coordinates: a client width of 500 scrolled
  // by 200 gives 700, and the background then starts at 700 - 500 = 200.
  int limit = client.x;
  if (m_mainWindow) m_mainWindow->CalcUnscrolledPosition(client.x, 0, &limit, nullptr);
  dc.SetBackgroundMode(wxTRANSPARENT);
  PaintBackground(dc, limit - client.x, limit, client.y);
  int x = 0;
  // Groups left of the view are walked too, because their widths determine where the following
  // ones begin. The loop stops at the first group that starts past the visible edge.
  for (int i = 0; i < GetColumnCount() && x < limit; ++i) {
    const int width = GetColumnWidth(i);
    PaintGroup(dc, *m_groups[static_cast<std::size_t>(i)], x, width, client.y);
    x += width;
  }
}

CTreeListLowerHdrWindow::CTreeListLowerHdrWindow(wxWindow* parent, wxWindowID id, treelist::MainWindow* owner,
                                                 const wxPoint& position, const wxSize& size, long style,
                                                 const wxString& name)
    : CTreeListHeaderWindow(parent, id, owner, position, size, style, name) {}

void CTreeListLowerHdrWindow::Refresh(bool eraseBackground, const wxRect* rect) {
  // The pointer is set late in the control's Create, so refreshes before that reach the lower
  // header alone.
  if (m_upperHeader) m_upperHeader->Refresh(eraseBackground, rect);
  CTreeListHeaderWindow::Refresh(eraseBackground, rect);
}

wxPen CTreeListLowerHdrWindow::SeparatorPen(int column) const {
  wxPen pen = CTreeListHeaderWindow::SeparatorPen(column);
  if (m_groupBoundaries.count(column)) pen.SetWidth(2);
  return pen;
}

void CTreeListLowerHdrWindow::OnPaint(wxPaintEvent& event) { CTreeListHeaderWindow::OnPaint(event); }

bool CTreeListDblHdrCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                 long style, const wxValidator& validator, const wxString& name) {
  // If the base control cannot be created, no upper header is made, and the null checks in the
  // layout cover that state.
  if (!CTreelistctrl::Create(parent, id, position, size, style, validator, name)) return false;
  m_upperHeader = new CTreeListUpperHdrWindow(this, -1, wxPoint(0, 0), wxDefaultSize, wxTAB_TRAVERSAL,
                                              "CTreeListUpperHdrWindow");
  if (auto* const lower = dynamic_cast<CTreeListLowerHdrWindow*>(GetHeaderWindow()))
    lower->SetUpperHeader(m_upperHeader);
  // The height is measured once here and reused by every later layout.
  m_upperHeaderHeight = treelist::TextBandHeight(*m_upperHeader, kUpperRowSpace);
  m_upperHeader->SetSize(m_upperHeader->GetSize().x, m_upperHeaderHeight);
  return true;
}

treelist::HeaderWindow* CTreeListDblHdrCtrl::CreateHeaderWindow(wxWindow* parent, wxWindowID id,
                                                                treelist::MainWindow* owner, const wxPoint& position,
                                                                const wxSize& size, long style) {
  return new CTreeListLowerHdrWindow(parent, id, owner, position, size, style, "wxNewTreeListHeaderWindow2");
}

// The event is not skipped, so size handling in the base tables does not run afterwards and undo
// this layout.
void CTreeListDblHdrCtrl::OnSize(wxSizeEvent&) { LayoutHeaderAndRows(); }

// With a client height of 300, an upper header of 22 and a lower one of 24, the lower header
// starts at 23 and the rows at 47 with 253 left. The one pixel between the two headers is counted
// in the rows' offset and height.
void CTreeListDblHdrCtrl::LayoutHeaderAndRows() {
  const wxSize client = GetClientSize();
  const int upper = m_upperHeaderHeight;
  const int headerHeight = GetHeaderHeight();
  if (m_upperHeader) {
    m_upperHeader->SetSize(0, 0, client.x, upper);
    m_upperHeader->Refresh();
  }
  if (treelist::HeaderWindow* const header = GetHeaderWindow()) {
    header->SetSize(0, upper + 1, client.x, headerHeight);
    header->Refresh();
  }
  // A window too low for both headers gives the rows height 0 instead of a negative one.
  if (treelist::MainWindow* const rows = GetMainWindow())
    rows->SetSize(0, upper + headerHeight + 1, client.x, std::max(0, client.y - headerHeight - upper - 1));
}

}  // namespace ADVCTRLSNEW
