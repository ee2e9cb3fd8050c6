#include "TreeListView/JobLists.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/treectrl.h>

#include "CheckedFormat.h"
#include "ViewPainting.h"

namespace ADVCTRLSNEW {

namespace {

// Icons sit centred in a slot before the text, which moves right by this much.
constexpr int kIconSlot = 25;
constexpr int kTextShift = 35;
// From this many rows under the root the child jobs list scrolls.
constexpr int kRowsForScrollBars = 6;
// Between the blue bar and the red caption when both pairs share a line.
constexpr int kBarGap = 10;
// A frame narrower than this shows no share; the caption stands alone.
constexpr int kNarrowestBar = 3;

// Where the face is missing the toolkit falls back to its sans face.
wxFont CaptionFont() { return wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "Tahoma"); }

// A caption in the bar's colour at (x, y) and, centred on it, a frame as wide as the caption
// filled by the percent. In a column too narrow for both the frame takes the room left up to
// the column's right edge, and the fill the same share of it. The text colour and font are
// put back.
void DrawProgress(wxDC& dc, const wxString& caption, const wxColour& colour, const wxBrush& fill, int x, int y,
                  double percent, int columnRight) {
  const wxColour previousColour = dc.GetTextForeground();
  const wxFont previousFont = dc.GetFont();
  dc.SetTextForeground(colour);
  dc.SetFont(CaptionFont());
  const wxSize extent = dc.GetTextExtent(caption);
  dc.DrawText(caption, x, y);
  dc.SetTextForeground(previousColour);
  dc.SetFont(previousFont);
  const int barLeft = x + extent.x + 2;
  const int barWidth = std::min(extent.x, columnRight - barLeft);
  if (barWidth < kNarrowestBar) return;
  const int barTop = y + extent.y / 2 - 4;
  dc.SetPen(wxPen(*wxLIGHT_GREY, 1, wxPENSTYLE_SOLID));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.DrawRectangle(barLeft, barTop, barWidth, 8);
  dc.SetPen(wxPen(colour, 1, wxPENSTYLE_SOLID));
  dc.SetBrush(fill);
  dc.DrawRectangle(barLeft + 1, barTop + 1, static_cast<int>(barWidth * 0.01 * percent), 6);
}

wxSize CaptionExtent(wxDC& dc, const wxString& caption) {
  const wxFont previousFont = dc.GetFont();
  dc.SetFont(CaptionFont());
  const wxSize extent = dc.GetTextExtent(caption);
  dc.SetFont(previousFont);
  return extent;
}

}  // namespace

}  // namespace ADVCTRLSNEW

namespace treelist {

void JobRowsMainWindow::DrawCellWithIcon(Item* item, wxDC& dc, const Cell& cell, const wxBitmap* icon) {
  Cell shifted = cell;
  shifted.textX += ADVCTRLSNEW::kTextShift;
  CTreeListMainWindow::DrawCell(item, dc, shifted);
  if (icon && icon->IsOk())
    dc.DrawBitmap(*icon, cell.textX + (ADVCTRLSNEW::kIconSlot - icon->GetWidth()) / 2,
                  cell.rowY + (cell.rowHeight - icon->GetHeight()) / 2, true);
}

wxPen JobRowsMainWindow::FillColouredOutline(bool selected) const {
  return HasFlag(wxTR_FULL_ROW_HIGHLIGHT) && selected ? wxPen(SelectionBrush(true).GetColour(), 1, wxPENSTYLE_SOLID)
                                                      : CTreeListMainWindow::OutlinePen(selected);
}

}  // namespace treelist

namespace ADVCTRLSNEW {

wxIMPLEMENT_DYNAMIC_CLASS(CJoblistctrl, CTreeListFilterCtrl);
wxIMPLEMENT_DYNAMIC_CLASS(CJobListMainWindow, wxNewTreeListMainWindow2);
wxIMPLEMENT_DYNAMIC_CLASS(CChildJobsMainWindow, wxNewTreeListMainWindow2);
wxIMPLEMENT_DYNAMIC_CLASS(CChildJobPagesMainWindow, wxNewTreeListMainWindow2);

wxBEGIN_EVENT_TABLE(CJoblistctrl, CTreeListFilterCtrl)
  EVT_SIZE(CJoblistctrl::OnSize)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(CChildJobPagesMainWindow, wxNewTreeListMainWindow2)
  EVT_MOUSE_EVENTS(CChildJobPagesMainWindow::OnMouse)
wxEND_EVENT_TABLE()

bool CJoblistctrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                          const wxValidator& validator, const wxString& name) {
  if (!CTreeListFilterCtrl::Create(parent, id, position, size, style, validator, name)) return false;
  m_busyWindow = new wxTreeListBusyWindow(this, -1, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE,
                                          "wxTreeListBusyWindow");
  m_busyWindow->Hide();
  return true;
}

treelist::MainWindow* CJoblistctrl::CreateMainWindow(wxWindow*, wxWindowID id, const wxPoint& position,
                                                     const wxSize& size, long style, const wxValidator& validator,
                                                     const wxString& name) {
  return new CJobListMainWindow(this, id, position, size, style, validator, name);
}

void CJoblistctrl::OnSize(wxSizeEvent&) { LayoutHeaderAndRows(); }

void CJoblistctrl::LayoutHeaderAndRows() {
  CTreeListFilterCtrl::LayoutHeaderAndRows();
  if (!m_busyWindow) return;
  const wxSize client = GetClientSize();
  const int above = GetHeaderHeight() + GetFilterRowHeight() + 1;
  m_busyWindow->SetSize(0, above, client.x, std::max(0, client.y - above));
}

// Under the name: the blue caption and bar, then the red ones a caption line lower (or in
// the first line when the blue bar is hidden). Where that runs past the row, name and bars
// move up to sit centred in it. A row too low for three lines puts the red pair beside the
// blue one where the column is wide enough, else closes the lines up from the row's bottom.
void CJobListMainWindow::DrawCell(treelist::Item* item, wxDC& dc, const Cell& cell) {
  const CJoblistItemData* const data = treelist::RowData<CJoblistItemData>(item);
  if (cell.data != GetMainColumn() || !data) {
    CTreeListMainWindow::DrawCell(item, dc, cell);
    return;
  }
  const bool first = data->m_progress != 100 && !m_progressFormat.empty();
  const bool second = data->m_secondProgress != 100.0 && !m_secondProgressFormat.empty();
  const wxString firstCaption = first ? treelist::FormatInt(m_progressFormat, data->m_progress) : wxString();
  const wxString secondCaption =
      second ? treelist::FormatDouble(m_secondProgressFormat, data->m_secondProgress) : wxString();
  const wxSize firstExtent = first ? CaptionExtent(dc, firstCaption) : wxSize(0, 0);
  const wxSize secondExtent = second ? CaptionExtent(dc, secondCaption) : wxSize(0, 0);
  const int x = cell.textX + kTextShift;
  const int rowBottom = cell.rowY + cell.rowHeight;
  const int nameHeight = dc.GetTextExtent(cell.text).y;
  const int below = first || second ? 2 : 0;
  const int stacked = nameHeight + below + firstExtent.y + secondExtent.y;
  // A bar ends two caption widths and 2 px after its caption's start.
  const int besideX = x + 2 * firstExtent.x + 2 + kBarGap;
  const bool besideFits = besideX + 2 * secondExtent.x + 2 <= cell.columnX + cell.width;

  int nameY = cell.textY;
  int firstY = nameY + nameHeight + below;
  int secondX = x;
  int secondY = firstY + firstExtent.y;
  if (nameY + stacked > rowBottom && stacked <= cell.rowHeight) {
    nameY = cell.rowY + (cell.rowHeight - stacked) / 2;
    firstY = nameY + nameHeight + below;
    secondY = firstY + firstExtent.y;
  } else if (nameY + stacked > rowBottom && first && second && besideFits) {
    const int block = nameHeight + below + std::max(firstExtent.y, secondExtent.y);
    nameY = cell.rowY + std::max(0, (cell.rowHeight - block) / 2);
    firstY = nameY + nameHeight + below;
    secondX = besideX;
    secondY = firstY;
  } else if (nameY + stacked > rowBottom) {
    nameY = cell.rowY;
    secondY = rowBottom - secondExtent.y;
    firstY = (second ? secondY : rowBottom) - firstExtent.y;
  }
  Cell placed = cell;
  placed.textY = nameY;
  DrawCellWithIcon(item, dc, placed, &data->m_icon);
  const int columnRight = cell.columnX + cell.width;
  if (first) DrawProgress(dc, firstCaption, *wxBLUE, *wxBLUE_BRUSH, x, firstY, data->m_progress, columnRight);
  if (second)
    DrawProgress(dc, secondCaption, *wxRED, *wxRED_BRUSH, secondX, secondY, data->m_secondProgress, columnRight);
}

void CChildJobsMainWindow::ApplyScrollbars(int unitX, int unitY, int unitsX, int unitsY, int, int viewY) {
  const treelist::Item* const root = treelist::ItemOf(GetRootItem());
  const bool scrolls = root && static_cast<int>(root->GetChildren().size()) >= kRowsForScrollBars;
  SetScrollbars(scrolls ? unitX : 0, scrolls ? unitY : 0, unitsX, unitsY, 0, viewY);
}

wxPen CChildJobsMainWindow::OutlinePen(bool selected) const { return FillColouredOutline(selected); }

void CChildJobsMainWindow::DrawCell(treelist::Item* item, wxDC& dc, const Cell& cell) {
  const CChildJobsItemData* const data = treelist::RowData<CChildJobsItemData>(item);
  if (cell.data != GetMainColumn() || !data) {
    CTreeListMainWindow::DrawCell(item, dc, cell);
    return;
  }
  DrawCellWithIcon(item, dc, cell, data->m_icon);
}

wxPen CChildJobPagesMainWindow::OutlinePen(bool selected) const { return FillColouredOutline(selected); }

int CChildJobPagesMainWindow::CellContentWidth(const treelist::Item* item, int data, wxDC& dc,
                                               const wxString& text) const {
  return data == m_checkColumn ? treelist::kCellBox : CTreeListMainWindow::CellContentWidth(item, data, dc, text);
}

void CChildJobPagesMainWindow::DrawCell(treelist::Item* item, wxDC& dc, const Cell& cell) {
  if (cell.data != m_checkColumn) {
    CTreeListMainWindow::DrawCell(item, dc, cell);
    return;
  }
  treelist::DrawCellCheckBox(this, dc, cell.textX, cell.textY, cell.text == "0" ? 0 : int(wxCONTROL_CHECKED));
}

// A hit on the check box flips it; the click then selects as usual.
void CChildJobPagesMainWindow::BeforeClickSelect(const wxMouseEvent& event, treelist::Item* item) {
  const wxPoint at = CalcUnscrolledPosition(event.GetPosition());
  for (const CellBox& box : CellBoxes(item)) {
    if (box.data != m_checkColumn) continue;
    if (!OnBox(box, at)) return;
    treelist::FlipCheckCell(*this, item, box.data, wxEVT_TREELIST_ITEM_TOGGLED);
    Refresh();
    return;
  }
}

// The box is flipped from BeforeClickSelect; the rows' own handling runs once, from the base table.
void CChildJobPagesMainWindow::OnMouse(wxMouseEvent& event) { event.Skip(); }

}  // namespace ADVCTRLSNEW
