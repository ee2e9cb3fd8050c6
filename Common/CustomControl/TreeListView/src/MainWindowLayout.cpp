// Layout, scrolling and painting of the rows.
#include <algorithm>
#include <cmath>

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/imaglist.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include "Check.h"
#include "TreeListView/HeaderWindow.h"
#include "TreeListView/MainWindow.h"
#include "TreeListView/TreeListCtrl.h"
#include "TreeListView/TreeListFamily.h"

namespace treelist {

namespace {

// Left inset of the tree part within the main column. LevelX starts from it, and both
// ComputeItemSize and GetItemWidth count it into the width, so a change here moves the tree and
// widens the measured rows together.
constexpr int kMargin = 2;
constexpr int kLinesAtRootSpace = 5;
// Height of the main column's clip and width of a row's exposure test.
constexpr int kFarEnough = 10000;
// Odd on purpose of the geometry: 9 / 2 gives a half of 4, so a button centred on x covers 4
// pixels on each side of the centre pixel.
constexpr int kDrawnButtonSize = 9;

// Rows grow by a margin: 2 px below 30, a tenth above.
int WithMargin(int height, int small) { return height + (height < 30 ? small : height / 10); }

// Relative luminance as WCAG defines it: each sRGB channel is made linear first, then weighted.
// The result runs from 0 for black to 1 for white.
double Luminance(const wxColour& colour) {
  const auto channel = [](unsigned char value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.Red()) + 0.7152 * channel(colour.Green()) + 0.0722 * channel(colour.Blue());
}

// WCAG contrast ratio, from 1 for equal colours to 21 for black on white. The order of the
// arguments does not matter, and the added 0.05 keeps the divisor above zero for black.
double Contrast(const wxColour& a, const wxColour& b) {
  const double first = Luminance(a);
  const double second = Luminance(b);
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The preferred text colour where it reads on the fill (4.5:1), else black or white.
wxColour ReadableOn(const wxColour& preferred, const wxColour& fill) {
  // An invalid fill has no channels to compare, so it must be caught before Contrast reads them.
  if (!fill.IsOk() || Contrast(preferred, fill) >= 4.5) return preferred;
  // On a fill of 192,192,192 the luminance is about 0.53: white text reaches about 1.8:1 and black
  // about 11.5:1, so black is taken.
  return Contrast(*wxBLACK, fill) >= Contrast(*wxWHITE, fill) ? *wxBLACK : *wxWHITE;
}

// Images of one list are asked one by one, as their heights may differ. No list gives 0, which
// leaves the height to the font.
int TallestImage(const wxImageList* images) {
  int tallest = 0;
  if (!images) return tallest;
  for (int i = 0; i < images->GetImageCount(); ++i) {
    int width = 0;
    int height = 0;
    images->GetSize(i, width, height);
    tallest = std::max(tallest, height);
  }
  return tallest;
}

}  // namespace

// Layout, painting, hit testing and scrolling all take the height from here. Code that read one of
// the two heights directly would disagree with the rows on screen in the other mode.
int MainWindow::GetLineHeight(const Item* item) const {
  return HasFlag(wxTR_HAS_VARIABLE_ROW_HEIGHT) ? item->GetHeight() : m_lineHeight;
}

// The margin goes on what the font and the images need, not on the stored height, so that
// setting one font twice gives one height; a larger height set before stays.
void MainWindow::ComputeLineHeight() {
  wxClientDC dc(this);
  dc.SetFont(m_normalFont);
  int need = dc.GetCharHeight() + m_lineSpacing;
  const int images = std::max(TallestImage(m_imageListNormal), TallestImage(m_imageListButtons));
  // The images are compared with the font height including the spacing. With a font of 16 and a
  // spacing of 4, images of 18 change nothing (20), while images of 24 give 28, and the margin
  // then makes it 30.
  if (images > need) need = images + m_lineSpacing;
  need = WithMargin(need, 2);
  // A family that keeps taller lines only lets the height grow here; for the others the computed
  // height replaces the stored one, even when it is smaller.
  if (need > m_lineHeight || !m_family.keepsTallerLine) SetLineHeight(need);
}

// A valid font in the item's attributes wins over the bold flag, which then has no effect.
// Measuring and drawing must both use this font, or the text will not fit its measured width.
wxFont MainWindow::ItemFont(const Item* item) const {
  const wxItemAttr* const attributes = item->GetAttributes();
  if (attributes && attributes->HasFont() && attributes->GetFont().IsOk()) return attributes->GetFont();
  return item->IsBold() ? m_boldFont : m_normalFont;
}

// Measures outside a paint, where no DC is at hand; DrawSubtree calls ComputeItemSize directly
// with its own.
void MainWindow::MeasureStale(Item* item) {
  wxClientDC dc(this);
  ComputeItemSize(item, dc);
}

void MainWindow::ComputeItemSize(Item* item, wxDC& dc) {
  wxString text = CellText(item, m_mainColumn);
  // An empty text would have no extent; a space gives the row the height of its font.
  if (text.empty()) text = " ";
  const wxSize extent = TextExtent(item, m_mainColumn, text, ItemFont(item), dc);
  // TextExtent may leave the item's font in the DC, and the next user of the DC expects the normal
  // one.
  if (!dc.GetFont().IsSameAs(m_normalFont)) dc.SetFont(m_normalFont);
  // The image sizes used here come from TakePaintMetrics, so that has to run before a row is
  // measured.
  const int height = WithMargin(std::max<int>(extent.y, m_imageHeight), m_family.rowMargin);
  item->SetSize(extent.x + m_imageWidth + kMargin, height);
  // The shared height only grows here. Without variable row heights, one tall item therefore
  // raises what GetLineHeight returns for every row from then on.
  if (height > m_lineHeight) m_lineHeight = height;
}

wxSize MainWindow::TextExtent(const Item* item, int column, const wxString& text, const wxFont& font,
                              wxDC& dc) const {
  // Only a text that the item holds itself is kept with it. A text from elsewhere, such as the
  // space that stands in for an empty one, is measured anew on each call.
  const bool own = item->HasText(column, text);
  const Item::MeasuredText* const kept = own ? item->Measured(column) : nullptr;
  // A kept extent counts only for the same font and the same generation, so changing
  // m_measureGeneration outdates all kept extents without a walk over the items. On this path the
  // DC keeps whatever font it had, so callers must not rely on the font being selected.
  if (kept && kept->generation == m_measureGeneration && kept->font == font) return kept->extent;
  if (!dc.GetFont().IsSameAs(font)) dc.SetFont(font);
  wxCoord width = 0;
  wxCoord height = 0;
  dc.GetTextExtent(text, &width, &height);
  const wxSize extent(width, height);
  if (own) item->KeepMeasured(column, Item::MeasuredText{font, m_measureGeneration, extent});
  return extent;
}

// Left edge of a column in logical pixels. Hidden columns take no room: with widths 100, 50
// (hidden) and 80, column 3 starts at 180. Without a header the result is 0.
int MainWindow::ShownWidthBefore(int column) const {
  HeaderWindow* const header = GetHeader();
  int x = 0;
  for (int i = 0; header && i < column && i < header->GetColumnCount(); ++i) {
    const ColumnInfo& info = header->GetColumn(i);
    if (info.IsShown()) x += info.GetWidth();
  }
  return x;
}

// Derives the button, image and indent sizes that LevelX, ComputeItemSize, hit testing and drawing
// share. It has to run before any of them; layout and painting both start with it. The first image
// of a list stands for the size of all its images.
void MainWindow::TakePaintMetrics() {
  if (m_imageListButtons && m_imageListButtons->GetImageCount() > 0) {
    m_imageListButtons->GetSize(0, m_buttonWidth, m_buttonHeight);
  } else if (HasFlag(wxTR_HAS_BUTTONS) || HasFlag(wxTR_TWIST_BUTTONS)) {
    m_buttonWidth = m_buttonHeight = kDrawnButtonSize;
  }
  m_buttonHalfWidth = m_buttonWidth / 2;
  m_buttonHalfHeight = m_buttonHeight / 2;
  if (m_imageListNormal && m_imageListNormal->GetImageCount() > 0)
    m_imageListNormal->GetSize(0, m_imageWidth, m_imageHeight);
  m_imageHalfWidth = m_imageWidth / 2;
  m_imageHalfHeight = m_imageHeight / 2;
  // The indent leaves room for the button but is at least 16: button images 16 wide give 18, drawn
  // buttons 9 wide give max(16, 14) = 16. With neither, the indent set elsewhere stays.
  if (m_imageListButtons)
    m_indent = static_cast<unsigned short>(std::max(16, m_buttonWidth + 2));
  else if (HasButtons())
    m_indent = static_cast<unsigned short>(std::max(16, m_buttonWidth + 5));
}

// The x that a row's button is centred on and its vertical line runs along. With drawn buttons of
// 9, an indent of 16 and columnX 0, level 0 is at 2 + 5 = 7 and level 2 at 39. With a hidden root,
// level 1 takes the root's place at 7 and level 2 is at 23.
int MainWindow::LevelX(int level, int columnX) const {
  int x = columnX + kMargin;
  if (HasFlag(wxTR_LINES_AT_ROOT)) x += kLinesAtRootSpace;
  x += HasButtons() ? m_buttonWidth - m_buttonHalfWidth : m_indent - m_indent / 2;
  if (HasFlag(wxTR_HIDE_ROOT))
    x += level > 0 ? m_indent * (level - 1) : 0;
  else
    x += m_indent * level;
  return x;
}

// Rows start at y 0, as painting places them, so that editors and hit tests agree with what
// is on the screen before the next paint.
void MainWindow::ComputeItemPositions() {
  if (!m_rootItem) return;
  // First of all, since the positions and sizes below are built from these metrics.
  TakePaintMetrics();
  wxClientDC dc(this);
  PrepareDC(dc);
  dc.SetFont(m_normalFont);
  dc.SetPen(m_dottedPen);
  int y = 0;
  ComputeLevelPositions(m_rootItem, dc, 0, y, ShownWidthBefore(m_mainColumn));
}

// Places the rows in display order. y is passed by reference and runs through the whole recursion,
// each placed row adding its height. A hidden root takes no height and its children are walked
// whether or not it is expanded.
void MainWindow::ComputeLevelPositions(Item* item, wxDC& dc, int level, int& y, int columnX) {
  if (IsLeftOut(item)) return;
  const int x = LevelX(level, columnX);
  if (!(level == 0 && HasFlag(wxTR_HIDE_ROOT))) {
    // A stale row keeps its measuring for its first need: its height is the rows' one here,
    // and a layout after a long stream of changes would otherwise measure each changed text.
    if (!item->IsSizeStale() || HasFlag(wxTR_HAS_VARIABLE_ROW_HEIGHT)) ComputeItemSize(item, dc);
    item->SetPosition(x, y);
    // After ComputeItemSize, which can change both the item's own height and the shared one.
    y += GetLineHeight(item);
    // Rows below a collapsed item are not placed and keep old positions, so other walks must stop
    // at collapsed items too.
    if (!item->IsExpanded()) return;
  }
  for (Item* child : item->GetChildren()) ComputeLevelPositions(child, dc, level + 1, y, columnX);
}

// Works on stored positions and so needs a finished layout. It leaves out what lies under
// collapsed items, whose positions are out of date.
void MainWindow::LargestBottom(const Item* item, int& bottom) const {
  if (IsLeftOut(item)) return;
  bottom = std::max(bottom, item->GetY() + GetLineHeight(item));
  if (!item->IsExpanded()) return;
  for (const Item* child : item->GetChildren()) LargestBottom(child, bottom);
}

int MainWindow::ScrollHeight() const {
  int bottom = 0;
  if (m_rootItem) LargestBottom(m_rootItem, bottom);
  return bottom;
}

void MainWindow::UpdateScrollbars() {
  if (!m_rootItem) {
    SetScrollbars(0, 0, 0, 0);
    return;
  }
  int unitX = 0;
  int unitY = 0;
  GetScrollPixelsPerUnit(&unitX, &unitY);
  // The units are 0 until scrollbars have been set once, and they are divisors below.
  if (!unitX) unitX = GetCharWidth();
  if (!unitY) unitY = m_lineHeight;
  // The extra unit makes up for the division rounding down. With rows ending at 95 and a unit of
  // 20, 117 / 20 gives 5 units, or 100 pixels; 95 / 20 would give 4 and cut off the last row.
  const int height = ScrollHeight() + unitY + 2;
  const HeaderWindow* const header = GetHeader();
  const int width = (header ? header->GetWidth() : 0) + 2;
  int viewX = 0;
  int viewY = 0;
  GetViewStart(&viewX, &viewY);
  // When all columns fit, an old horizontal offset would leave the left part out of reach.
  if (width < GetClientSize().x) viewX = 0;
  ApplyScrollbars(unitX, unitY, width / unitX, height / unitY, viewX, viewY);
}

// Scrolls vertically by as little as the units allow and leaves the view alone when the row is
// already fully in sight. The horizontal position is kept.
void MainWindow::ScrollTo(const wxTreeItemId& id) {
  Item* const item = ItemOf(id);
  if (!item) return;
  // The decisions below compare stored row positions, which a pending layout would change.
  if (m_dirty) ComputeItemPositions();
  int unitX = 0;
  int unitY = 0;
  GetScrollPixelsPerUnit(&unitX, &unitY);
  if (!unitX) unitX = GetCharWidth();
  if (!unitY) unitY = m_lineHeight;
  int viewX = 0;
  int viewY = 0;
  GetViewStart(&viewX, &viewY);
  const int startY = viewY * unitY;
  const int clientHeight = GetClientSize().y;
  const int height = ScrollHeight() + unitY + 2;
  const HeaderWindow* const header = GetHeader();
  const int width = header ? header->GetWidth() : 0;
  const int lineHeight = GetLineHeight(item);
  // Rounding down to whole units starts the view at or above the row: for y 95 and a unit of 20,
  // unit 4 starts at 80.
  if (item->GetY() < startY + 3) {
    ApplyScrollbars(unitX, unitY, width / unitX, height / unitY, viewX, item->GetY() / unitY);
  } else if (item->GetY() + lineHeight > startY + clientHeight) {
    // Brings the row's bottom into view. For y 505, height 20, unit 20 and a client height of 200,
    // 347 / 20 gives 17, so the view spans 340 to 540 and holds the row down to 525. Without the
    // added unit it would span 320 to 520 and cut the row.
    ApplyScrollbars(unitX, unitY, width / unitX, height / unitY, viewX,
                  (item->GetY() + unitY + 2 + lineHeight - clientHeight) / unitY);
  }
}

void MainWindow::RefreshRow(Item* item) {
  // While a layout is pending the stored y may belong to another place, so no rectangle can be
  // worked out from it.
  if (m_dirty || !item) return;
  int deviceY = 0;
  // Rows are stored in logical coordinates, but RefreshRect takes those of the window.
  CalcScrolledPosition(0, item->GetY(), nullptr, &deviceY);
  RefreshRect(wxRect(0, deviceY, GetVirtualSize().x, GetLineHeight(item)), true);
}

void MainWindow::RefreshSelectedRows(Item* item) {
  if (!item) return;
  if (item->IsSelected()) RefreshRow(item);
  for (Item* child : item->GetChildren()) RefreshSelectedRows(child);
}

// Gives the rectangle in window coordinates by taking the scroll offset from the stored position.
// It spans the main column's measured content, not the whole row, and the last parameter has no
// effect. After a failed check rect is left untouched.
bool MainWindow::GetBoundingRect(const wxTreeItemId& id, wxRect& rect, bool) const {
  if (!TL_CHECK(id.IsOk(), "itemId.IsOk()",
                wxString::Format("invalid item in %s::GetBoundingRect", m_family.mainWindowClass)))
    return false;
  const Item* const item = ItemOf(id);
  int unitX = 0;
  int unitY = 0;
  GetScrollPixelsPerUnit(&unitX, &unitY);
  int viewX = 0;
  int viewY = 0;
  GetViewStart(&viewX, &viewY);
  rect = wxRect(item->GetX() - viewX * unitX, item->GetY() - viewY * unitY, item->GetWidth(), GetLineHeight(item));
  return true;
}

// The point must be in logical, unscrolled coordinates, since it is compared with stored row
// positions. When no row is hit, flags are 0, but column can still name the column under point.x.
Item* MainWindow::HitTestItem(const wxPoint& point, int& flags, int& column) const {
  flags = 0;
  column = -1;
  if (!m_rootItem) return nullptr;
  return HitTestFrom(m_rootItem, point, flags, column, 0);
}

// Tests this row, then its visible descendants in display order, and stops at the first hit. Each
// visited row sets flags and column afresh, so nothing is left over from rows that were passed.
Item* MainWindow::HitTestFrom(Item* item, const wxPoint& point, int& flags, int& column, int level) const {
  HeaderWindow* const header = GetHeader();
  if (!header || IsLeftOut(item)) return nullptr;
  if (!(level == 0 && HasFlag(wxTR_HIDE_ROOT))) {
    flags = 0;
    column = -1;
    if (point.x > header->GetWidth()) return nullptr;
    int start = 0;
    int mainRight = 0;
    for (int i = 0; i < header->GetColumnCount(); ++i) {
      const ColumnInfo& info = header->GetColumn(i);
      if (i <= m_mainColumn) mainRight += info.GetWidth();
      if (!info.IsShown()) continue;
      // The right edge is excluded: with two columns 100 wide, x 99 is in the first and x 100 in
      // the second.
      if (column == -1 && point.x >= start && point.x < start + info.GetWidth()) column = i;
      start += info.GetWidth();
    }
    const int lineHeight = GetLineHeight(item);
    if (point.y >= item->GetY() && point.y <= item->GetY() + lineHeight) {
      const int middle = item->GetY() + lineHeight / 2;
      flags = point.y < middle ? wxTREE_HITTEST_ONITEMUPPERPART : wxTREE_HITTEST_ONITEMLOWERPART;
      const int buttonLeft = item->GetX() - m_buttonHalfWidth;
      const int buttonTop = middle - m_buttonHalfHeight;
      // DrawRow stores this text position when it paints the row, as only there the alignment and
      // image space are known.
      const int textX = item->GetTextX();
      const int imageTop = middle - m_imageHalfHeight;
      // The first matching zone wins and is added to the upper or lower half flag. The button
      // comes first because it also lies near the indent; the button's box is centred on the
      // item's x, just as DrawButton places it.
      if (item->HasPlus() && HasButtons() && point.x >= buttonLeft && point.x <= buttonLeft + m_buttonWidth &&
          point.y >= buttonTop && point.y <= buttonTop + m_buttonHeight)
        flags |= wxTREE_HITTEST_ONITEMBUTTON;
      else if (m_imageWidth > 0 && point.x >= textX - m_imageWidth - 2 && point.x <= textX - 2 &&
               point.y >= imageTop && point.y <= imageTop + m_imageHeight)
        flags |= wxTREE_HITTEST_ONITEMICON;
      else if (point.x >= textX && point.x <= textX + item->GetWidth())
        flags |= wxTREE_HITTEST_ONITEMLABEL;
      else if (point.x < item->GetX())
        flags |= wxTREE_HITTEST_ONITEMINDENT;
      else if (point.x > textX + item->GetWidth() && point.x <= mainRight)
        flags |= wxTREE_HITTEST_ONITEMRIGHT;
      else if (column != -1 && column != m_mainColumn)
        flags |= kHitTestOnColumn;
      return item;
    }
    if (!item->IsExpanded()) return nullptr;
  }
  for (Item* child : item->GetChildren()) {
    if (Item* const hit = HitTestFrom(child, point, flags, column, level + 1)) return hit;
  }
  return nullptr;
}

// Width the column needs to show this item in full. The main column adds the tree part: text 50,
// drawn buttons of 9, an indent of 16 and two visible ancestors without an image give 58 + 2 + 14
// + 32 = 106.
int MainWindow::GetItemWidth(int column, Item* item) const {
  if (!item) return 0;
  // The DC wants a window that is not const, though measuring does not change it.
  wxClientDC dc(const_cast<MainWindow*>(this));
  int width = TextExtent(item, column, CellText(item, column), ItemFont(item), dc).x + 8;
  if (column != m_mainColumn) return width;
  width += kMargin;
  if (HasFlag(wxTR_LINES_AT_ROOT)) width += kLinesAtRootSpace;
  if (HasButtons()) width += m_buttonWidth + 5;
  if (item->GetCurrentImage() != -1 || item->GetImage(Item::kNormal) != -1) width += m_imageWidth;
  for (const Item* parent = item->GetItemParent(); parent; parent = parent->GetItemParent()) {
    // A hidden root adds no indent, in step with LevelX, where level 1 starts at the left.
    if (parent == m_rootItem && HasFlag(wxTR_HIDE_ROOT)) break;
    width += m_indent;
  }
  return width;
}

// Without a parent the whole tree is measured. The client width is the upper limit of the result.
int MainWindow::ComputeBestColumnWidth(int column, Item* parent) const {
  return BestWidthOf(column, parent ? parent : m_rootItem, GetClientSize().x);
}

// Goes into expanded children only, as the others show no rows. It returns as soon as the limit is
// passed, which spares measuring the rest of a large tree.
int MainWindow::BestWidthOf(int column, Item* parent, int limit) const {
  if (!parent) return 0;
  int width = HasFlag(wxTR_HIDE_ROOT) ? 0 : GetItemWidth(column, parent);
  if (width > limit) return limit;
  for (Item* child : parent->GetChildren()) {
    width = std::max(width, GetItemWidth(column, child));
    if (width > limit) return limit;
    if (child->IsExpanded()) {
      width = std::max(width, BestWidthOf(column, child, limit));
      if (width > limit) return limit;
    }
  }
  return width;
}

wxColour MainWindow::GetRowLinesColour() const { return wxSystemSettings::GetColour(wxSYS_COLOUR_3DLIGHT); }

void MainWindow::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(wxBrush(GetBackgroundColour()));
  dc.Clear();
  // Moves the DC's origin by the scroll offset, so the rows can be drawn at their logical
  // positions.
  PrepareDC(dc);
  HeaderWindow* const header = GetHeader();
  if (m_rootItem && header && header->GetColumnCount() > 0) {
    TakePaintMetrics();
    dc.SetFont(m_normalFont);
    ResetPaintState(dc);
    // Kept in window coordinates, which is why DrawSubtree converts each row's y before comparing.
    m_paintBox = GetUpdateRegion().GetBox();
    int y = 0;
    DrawSubtree(m_rootItem, dc, 0, y, ShownWidthBefore(m_mainColumn));
  }
  if (header) {
    int top = 0;
    // The DC is already shifted, so the visible top has to be turned into a logical y for the line
    // to span the window.
    CalcUnscrolledPosition(0, 0, nullptr, &top);
    header->PaintResizeLine(dc, top, top + GetClientSize().y);
  }
}

// What every row starts from. Rows out of sight change nothing, so they skip it: with
// thousands of rows, setting a text colour per row (a font on the graphics context) is
// what a scroll spent its time on.
void MainWindow::ResetPaintState(wxDC& dc) const {
  dc.SetBrush(*wxWHITE_BRUSH);
  dc.SetPen(m_dottedPen);
  dc.SetTextForeground(*wxBLACK);
}

// Draws a row, then its children, then the lines that join them. y runs through the recursion by
// reference and moves on for rows that are not exposed too, so every row reached gets its position
// even if it is not drawn.
void MainWindow::DrawSubtree(Item* item, wxDC& dc, int level, int& y, int mainColumnX) {
  if (IsLeftOut(item) && !PaintsHiddenItems()) return;
  if (level == 0 && HasFlag(wxTR_HIDE_ROOT)) {
    for (Item* child : item->GetChildren()) {
      if (BelowSight(y)) break;
      DrawSubtree(child, dc, 1, y, mainColumnX);
    }
    return;
  }
  HeaderWindow* const header = GetHeader();
  const int x = LevelX(level, mainColumnX);
  // Before DrawRow, which reads the position back from the item.
  item->SetPosition(x, y);
  const int h = GetLineHeight(item);
  const int top = y;
  const int middle = y + h / 2;
  y += h;
  const int mainWidth = header->GetColumn(m_mainColumn).GetWidth();
  int deviceY = 0;
  CalcScrolledPosition(0, top, nullptr, &deviceY);
  // The box first: of thousands of rows, the few in it are asked about the region.
  const bool inBox = deviceY <= m_paintBox.GetBottom() && deviceY + h > m_paintBox.GetTop();
  if (inBox && IsExposed(0, deviceY, kFarEnough, h)) {
    // The layout can leave a changed row unmeasured; it is measured here when first exposed, so
    // that hit testing and GetBoundingRect find its current width.
    if (item->IsSizeStale()) ComputeItemSize(item, dc);
    if (HasFlag(wxTR_ROW_LINES)) {
      // White lines would vanish on a white background, so that case takes the row line colour.
      dc.SetPen(GetBackgroundColour() == *wxWHITE ? wxPen(GetRowLinesColour(), 1) : *wxWHITE_PEN);
      dc.DrawLine(0, top, header->GetWidth(), top);
      dc.DrawLine(0, top + h, header->GetWidth(), top + h);
    }
    DrawRow(item, dc);
    // DrawRow leaves its own brush and pen behind; the connectors need the dotted pen.
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(m_dottedPen);
    // Keeps the lines and button of deep levels from running into the next column.
    const wxDCClipper clip(dc, mainColumnX, top, mainWidth, kFarEnough);
    if (!HasFlag(wxTR_NO_LINES)) {
      // Starts on the parent's vertical line, but not left of the column. With an indent of 16, x
      // 23 gives 7, the parent's x, while x 7 at the top level would give -9 and is held at 2.
      const int x2 = std::max(x - m_indent, mainColumnX + 2);
      const int x3 = x + m_buttonWidth - m_buttonHalfWidth;
      if (!HasButtons())
        dc.DrawLine(x2, middle, x - m_indent / 2, middle);
      else if (item->HasPlus()) {
        // Two pieces leave a gap for the button; a row without one gets a single unbroken line.
        dc.DrawLine(x2, middle, x - m_buttonHalfWidth, middle);
        dc.DrawLine(x3, middle, x3 + 5, middle);
      } else {
        dc.DrawLine(x2, middle, x3 + 5, middle);
      }
    }
    if (item->HasPlus() && HasButtons()) DrawButton(item, dc, x, middle);
    ResetPaintState(dc);
  }
  if (!item->IsExpanded()) return;
  // The vertical line starts below the parent's image, or at the bottom of the row when there are
  // no images.
  int lineStart = m_imageWidth > 0 ? middle + m_imageHalfHeight : middle + h / 2;
  for (Item* child : item->GetChildren()) {
    // Taken before the recursion, which moves y past the child's whole subtree.
    const int y2 = y + h / 2;
    const bool beyond = BelowSight(y);
    if (!beyond) DrawSubtree(child, dc, level + 1, y, mainColumnX);
    if (!HasFlag(wxTR_NO_LINES)) {
      const wxDCClipper clip(dc, mainColumnX, top, mainWidth, kFarEnough);
      dc.SetPen(m_dottedPen);
      dc.DrawLine(x, lineStart, x, y2);
    }
    // The next piece continues where this one ended, so the line is not drawn over itself.
    lineStart = y2;
    if (beyond) break;  // the line runs on out of sight; the rows there need no walk
  }
}

// Rows that start below the window are neither drawn nor placed by a paint: of thousands, the
// walk to place them was what a scroll spent its time on; the layout places them when asked.
bool MainWindow::BelowSight(int y) const {
  int deviceY = 0;
  CalcScrolledPosition(0, y, nullptr, &deviceY);
  return deviceY >= GetClientSize().y;
}

void MainWindow::DrawButton(Item* item, wxDC& dc, int x, int middle) {
  if (m_imageListButtons) {
    // The list's order is fixed by this: 0 collapsed, 1 collapsed and selected, 2 expanded, 3
    // expanded and selected.
    const int image = (item->IsExpanded() ? 2 : 0) + (item->IsSelected() ? 1 : 0);
    const int left = x - m_buttonHalfWidth + 2;
    const int top = middle - m_buttonHalfHeight;
    const wxDCClipper clip(dc, left, top, m_buttonWidth, m_buttonHeight);
    m_imageListButtons->Draw(image, dc, left, top, wxIMAGELIST_DRAW_TRANSPARENT);
  } else if (HasFlag(wxTR_TWIST_BUTTONS)) {
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*m_highlightBrush);
    wxPoint triangle[3];
    // Points down when expanded, right when collapsed. For a size of 9 the expanded corners are x
    // - 5 and x + 5 at middle - 3, with the tip at x, middle + 2.
    if (item->IsExpanded()) {
      const int ty = middle - m_buttonHeight / 3;
      triangle[0] = wxPoint(x - m_buttonHalfWidth - 1, ty);
      triangle[1] = wxPoint(x + m_buttonHalfWidth + 1, ty);
      triangle[2] = wxPoint(x, ty + m_buttonHalfHeight + 1);
    } else {
      const int bx = x - m_buttonWidth / 3;
      triangle[0] = wxPoint(bx, middle - m_buttonHalfHeight - 1);
      triangle[1] = wxPoint(bx, middle + m_buttonHalfHeight + 1);
      triangle[2] = wxPoint(bx + m_buttonHalfWidth + 1, middle);
    }
    dc.DrawPolygon(3, triangle);
  } else {
    wxRendererNative::GetDefault().DrawTreeItemButton(
        this, dc, wxRect(x - m_buttonHalfWidth, middle - m_buttonHalfHeight, m_buttonWidth, m_buttonHeight),
        item->IsExpanded() ? static_cast<int>(wxCONTROL_EXPANDED) : 0);
  }
}

// Sets up the DC for the background rectangle and text that follow. For an unselected row the
// brush is left as it is, so the caller must have set the row's background brush and a transparent
// pen first.
void MainWindow::ApplySelectionColours(Item* item, wxDC& dc, const wxColour& textColour) const {
  if (item->IsSelected()) {
    const bool focused = SelectionFocused();
    dc.SetBrush(SelectionBrush(focused));
    dc.SetPen(focused ? OutlinePen(true) : *wxTRANSPARENT_PEN);
    // The theme's grey of a list without the focus is too light for the highlight text.
    dc.SetTextForeground(focused ? SelectedTextColour()
                                 : ReadableOn(SelectedTextColour(), SelectionBrush(false).GetColour()));
  } else {
    if (item == m_currentItem) dc.SetPen(m_hasFocus ? OutlinePen(false) : *wxTRANSPARENT_PEN);
    // Also the current row: the DC may still hold the highlighted text colour of the row above.
    dc.SetTextForeground(textColour);
  }
}

wxColour MainWindow::RowTextColour(const Item* item) const {
  const wxItemAttr* const attributes = item->GetAttributes();
  return attributes && attributes->HasTextColour() && attributes->GetTextColour().IsOk() ? attributes->GetTextColour()
                                                                                         : GetForegroundColour();
}

wxColour MainWindow::RowBackground(const Item* item) const {
  const wxItemAttr* const attributes = item->GetAttributes();
  if (attributes && attributes->HasBackgroundColour() && attributes->GetBackgroundColour().IsOk())
    return attributes->GetBackgroundColour();
  return GetBackgroundColour();
}

const wxBrush& MainWindow::SelectionBrush(bool focused) const {
  return focused ? *m_highlightBrush : *m_unfocusedHighlightBrush;
}

wxPen MainWindow::OutlinePen(bool) const { return *wxBLACK_PEN; }

// Measures with the font now in the DC, so DrawRow has to select the item's font before calling
// it.
int MainWindow::CellContentWidth(const Item* item, int data, wxDC& dc, const wxString& text) const {
  return TextExtent(item, data, text, dc.GetFont(), dc).x;
}

void MainWindow::DrawCell(Item*, wxDC& dc, const Cell& cell) {
  // -1 means no image. DrawRow also passes -1 when there is no image list, which keeps the pointer
  // from being used while null.
  if (cell.image != -1) m_imageListNormal->Draw(cell.image, dc, cell.x, cell.imageY, wxIMAGELIST_DRAW_TRANSPARENT);
  dc.DrawText(cell.text, cell.textX, cell.textY);
}

wxColour MainWindow::SelectedTextColour() const { return wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT); }

// Paints background, images and texts of one row at the position stored in the item. It leaves the
// DC's brush, pen and text colour changed; DrawSubtree resets them afterwards.
void MainWindow::DrawRow(Item* item, wxDC& dc) {
  HeaderWindow* const header = GetHeader();
  // Selected up front because the measuring and drawing below use the DC's current font.
  dc.SetFont(ItemFont(item));
  const wxColour textColour = RowTextColour(item);
  const int totalWidth = header->GetWidth();
  const int totalHeight = GetLineHeight(item);
  // The line along the top was drawn before this row, so the background starts one pixel lower to
  // spare it.
  const int offH = HasFlag(wxTR_ROW_LINES) ? 1 : 0;
  const int offW = HasFlag(kColumnLines) ? 1 : 0;
  const int rowY = item->GetY();
  const wxDCClipper rowClip(dc, 0, rowY, totalWidth, totalHeight);
  wxString mainText = CellText(item, m_mainColumn);
  if (mainText.empty()) mainText = " ";
  const wxSize mainExtent = TextExtent(item, m_mainColumn, mainText, dc.GetFont(), dc);
  const int mainWidth = mainExtent.x;
  const int textHeight = mainExtent.y;
  const wxColour background = RowBackground(item);
  dc.SetBrush(wxBrush(background));
  dc.SetPen(*wxTRANSPARENT_PEN);
  const bool fullRow = HasFlag(wxTR_FULL_ROW_HIGHLIGHT);
  if (fullRow) {
    ApplySelectionColours(item, dc, textColour);
    // The selected text colour stays in force, but the rectangle gets the row's plain background
    // without an outline.
    if (!FullRowShowsSelection()) {
      dc.SetBrush(wxBrush(background));
      dc.SetPen(*wxTRANSPARENT_PEN);
    }
  } else {
    dc.SetTextForeground(textColour);
  }
  // Without full-row highlight the row still takes its own background.
  if (fullRow || background != GetBackgroundColour())
    dc.DrawRectangle(0, rowY + offH, totalWidth, totalHeight - offH);
  // Centres the text: 16 high in a row of 20 starts 2 down. Text taller than the row starts at its
  // top instead of above it.
  const int textExtra = std::max(0, (totalHeight - textHeight) / 2);
  const int imageExtra = std::max(0, (totalHeight - m_imageHeight) / 2);
  int columnX = 0;
  for (int i = 0; i < header->GetColumnCount(); ++i) {
    const ColumnInfo& info = header->GetColumn(i);
    if (!info.IsShown()) continue;
    const int w = info.GetWidth();
    const wxDCClipper cellClip(dc, columnX, rowY, w, totalHeight);
    // Width, alignment and visibility go by the shown column i, text and image by the data column.
    const int data = DataColumnOf(i);
    int x;
    int image;
    if (data == m_mainColumn) {
      // With drawn buttons of 9 this is x + 12, two pixels past the connector, which ends at x +
      // 10.
      x = item->GetX() + (HasButtons() ? m_buttonWidth - m_buttonHalfWidth + 7 : 2 - m_indent / 2);
      image = m_imageListNormal ? item->GetCurrentImage() : -1;
    } else {
      x = columnX + 2;
      image = item->GetImage(data);
    }
    const int imageSpace = image != -1 ? m_imageWidth + 2 : 0;
    const wxString text = CellText(item, data);
    const int start = x;
    // Room left for alignment. In a column 100 wide with an image space of 18, a text of 38 and no
    // column lines, 42 remain: right alignment moves the cell by 42, centring by 21. Content that
    // is too wide stays at the left.
    const int slack = w - imageSpace - CellContentWidth(item, data, dc, text) - offW - 2;
    if (info.GetAlignment() == wxALIGN_RIGHT && slack > 0)
      x += slack;
    else if (info.GetAlignment() == wxALIGN_CENTRE && slack / 2 > 0)
      x += slack / 2;
    const int textX = x + imageSpace;
    // Kept for HitTestFrom, which tells the image, label and space beside them apart by it.
    if (data == m_mainColumn) item->SetTextX(textX);
    if (!fullRow) {
      if (data == m_mainColumn) {
        // Only the text's box is highlighted in this mode; the image keeps the row's background.
        ApplySelectionColours(item, dc, textColour);
        dc.DrawRectangle(textX, rowY + offH, mainWidth, totalHeight - offH);
      } else {
        // The main column may have left the highlight text colour in the DC.
        dc.SetTextForeground(textColour);
      }
    }
    if (HasFlag(kColumnLines)) {
      dc.SetPen(GetBackgroundColour() == *wxWHITE ? wxPen(GetRowLinesColour(), 1) : *wxWHITE_PEN);
      dc.DrawLine(columnX + w - 1, rowY, columnX + w - 1, rowY + totalHeight);
    }
    dc.SetBackgroundMode(wxTRANSPARENT);
    dc.SetTextForeground(CellTextColour(item, dc.GetTextForeground()));
    DrawCell(item, dc, Cell{i, data, columnX, w, x, textX, rowY + textExtra, rowY, totalHeight, rowY + imageExtra,
                            m_imageListNormal ? image : -1, text, start});
    columnX += w;
  }
  // Measuring and drawing of later rows start from the normal font.
  dc.SetFont(m_normalFont);
}

}  // namespace treelist
