#include "TreeListView/CardLists.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/imaglist.h>

#include "CheckedFormat.h"
#include "TreeListView/HeaderWindow.h"
#include "ViewPainting.h"

namespace treelist {

namespace {

const wxColour kCardOrange(255, 127, 0);
const wxColour kLightYellow(255, 238, 169);
const wxColour kLightGrey(244, 244, 244);
const wxColour kProgressGreen(70, 240, 20);

// The queue's and the popup's narrowest first column, before the 2 px margin.
constexpr int kQueueMinimumWidth = 200;
constexpr int kPopupMinimumWidth = 300;
// The popup's card content is a block of this height centred in the row.
constexpr int kPopupBlockHeight = 65;

// Where the face is missing the toolkit falls back to its sans face.
wxFont CardFont(int points, wxFontWeight weight) {
  return wxFont(points, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, weight, false, "Tahoma");
}

void SetPenAndBrush(wxDC& dc, const wxColour& colour) {
  dc.SetPen(wxPen(colour, 1, wxPENSTYLE_SOLID));
  dc.SetBrush(wxBrush(colour));
}

// The name is cut at the clip width, with "..." after it when it did not fit; answers its height.
int DrawClippedName(wxDC& dc, const wxString& name, int x, int y, int clipWidth) {
  const wxSize size = dc.GetTextExtent(name);
  {
    const wxDCClipper clip(dc, x, y, clipWidth, size.y);
    dc.DrawText(name, x, y);
  }
  if (clipWidth < size.x) dc.DrawText("...", x + clipWidth, y);
  return size.y;
}

// The status in white on an orange box; the text colour is put back.
void DrawBadge(wxDC& dc, const wxString& status, const wxRect& box, const wxPoint& textAt) {
  dc.GradientFillLinear(box, kCardOrange, kCardOrange, wxUP);
  const wxColour previous = dc.GetTextForeground();
  dc.SetTextForeground(*wxWHITE);
  dc.DrawText(status, textAt);
  dc.SetTextForeground(previous);
}

}  // namespace

CardListMainWindow::CardListMainWindow(TreeListCtrl* parent, wxWindowID id, const wxPoint& position,
                                       const wxSize& size, long style, const wxValidator& validator,
                                       const wxString& name, int minimumWidth)
    : CTreeListMainWindow(parent, id, position, size, style, validator, name), m_minimumWidth(minimumWidth) {}

void CardListMainWindow::Refresh(bool eraseBackground, const wxRect* rect) {
  FitFirstColumn();
  CTreeListMainWindow::Refresh(eraseBackground, rect);
}

// Setting the width refreshes the rows again; that refresh must not fit once more. A column
// already at its fitted width is left alone: below the minimum that width is not the client's,
// and setting it again would dirty the rows on every refresh.
void CardListMainWindow::FitFirstColumn() {
  HeaderWindow* const header = GetHeader();
  if (m_fitting || !header) return;
  const int fitted = std::max(GetClientSize().x, m_minimumWidth) - 2;
  if (header->GetColumnWidth(0) == fitted) return;
  m_fitting = true;
  header->SetColumnWidth(0, fitted);
  header->Refresh(true);
  m_fitting = false;
}

void CardListMainWindow::DrawSubtree(Item* item, wxDC& dc, int level, int& y, int mainColumnX) {
  if (IdOf(item) == GetRootItem()) DrawTint(dc);
  CTreeListMainWindow::DrawSubtree(item, dc, level, y, mainColumnX);
}

// The visible area: the top colour over 70 %, the bottom one below, and a gradient between
// them from 55 % to 85 %. The gradient's colours are opaque (cairo draws alpha 0 as nothing).
void CardListMainWindow::DrawTint(wxDC& dc) const {
  wxColour top;
  wxColour bottom;
  if (m_yellowTintA && m_yellowTintB) {
    top = *wxWHITE;
    bottom = kLightYellow;
  } else if (m_greyTint) {
    top = kLightGrey;
    bottom = *wxWHITE;
  } else {
    return;
  }
  const wxPoint origin = CalcUnscrolledPosition(wxPoint(0, 0));
  const int sx = origin.x;
  const int sy = origin.y;
  const wxSize client = GetClientSize();
  SetPenAndBrush(dc, top);
  dc.DrawRectangle(sx, sy, client.x, static_cast<int>(client.y * 0.7));
  SetPenAndBrush(dc, bottom);
  dc.DrawRectangle(sx, static_cast<int>(client.y * 0.7 + sy), client.x, static_cast<int>(client.y * 0.3));
  dc.GradientFillLinear(
      wxRect(sx, static_cast<int>(client.y * 0.55 + sy), client.x, static_cast<int>(client.y * 0.3)), top, bottom,
      wxDOWN);
}

// The row takes its own colour or the window's; alternate colours belong to the card.
wxColour CardListMainWindow::RowBackground(const Item* item) const { return MainWindow::RowBackground(item); }

void CardListMainWindow::DrawCell(Item* item, wxDC& dc, const Cell& cell) {
  if (cell.data != GetMainColumn()) {
    CTreeListMainWindow::DrawCell(item, dc, cell);
    return;
  }
  if (cell.image != -1) GetImageList()->Draw(cell.image, dc, cell.x, cell.imageY, wxIMAGELIST_DRAW_TRANSPARENT);
  const HeaderWindow* const header = GetHeader();
  DrawCard(item, dc,
           CardFrame{cell.textX, cell.rowY, cell.rowHeight, header ? header->GetWidth() : 0,
                     HasFlag(wxTR_ROW_LINES) ? 1 : 0});
}

void CardListMainWindow::DrawCardBackground(Item* item, wxDC& dc, const CardFrame& card) const {
  if (item->IsSelected())
    dc.SetBrush(SelectionBrush(SelectionFocused()));
  else if (const wxColour alternate = AlternateRowColour(); alternate.IsOk())
    dc.SetBrush(wxBrush(alternate));
  else
    dc.SetBrush(wxBrush(RowBackground(item)));
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.DrawRectangle(2, card.y + card.f + 2, card.W - 4, card.h - 2 * card.f - 4);
}

}  // namespace treelist

namespace ADVCTRLSNEW {

wxIMPLEMENT_DYNAMIC_CLASS(CPrintQueuelistctrl, wxNewTreeListCtrl2);
wxIMPLEMENT_DYNAMIC_CLASS(CJobBrowserPopuplistctrl, wxNewTreeListCtrl2);
wxIMPLEMENT_DYNAMIC_CLASS(CPrintQueueMainWindow, wxNewTreeListMainWindow2);
wxIMPLEMENT_DYNAMIC_CLASS(CJobBrowserPopupMainWindow, wxNewTreeListMainWindow2);

CPrintQueueMainWindow::CPrintQueueMainWindow() : CardListMainWindow(treelist::kQueueMinimumWidth) {}

CPrintQueueMainWindow::CPrintQueueMainWindow(treelist::TreeListCtrl* parent, wxWindowID id, const wxPoint& position,
                                             const wxSize& size, long style, const wxValidator& validator,
                                             const wxString& name)
    : CardListMainWindow(parent, id, position, size, style, validator, name, treelist::kQueueMinimumWidth) {}

// The done part turns green from the left; the caption and bar at the right show it too.
void CPrintQueueMainWindow::DrawCard(treelist::Item* item, wxDC& dc, const CardFrame& card) {
  const CPrintQueueItemData* const data = treelist::RowData<CPrintQueueItemData>(item);
  if (!data) return;
  const auto [x, y, h, W, f] = card;
  const bool busy = data->m_progress > 0;
  DrawCardBackground(item, dc, card);
  if (busy) {
    dc.SetBrush(m_progressBrush);
    dc.DrawRectangle(2, y + f + 2, static_cast<int>(data->m_progress * 0.01 * (W - 4)), h - 2 * f - 4);
  }
  if (data->m_icon.IsOk())
    dc.DrawBitmap(data->m_icon, x + 5 + (25 - data->m_icon.GetWidth()) / 2, y + (h - data->m_icon.GetHeight()) / 2,
                  true);
  dc.SetFont(treelist::CardFont(8, wxFONTWEIGHT_BOLD));
  const int nx = x + 37;
  const int nameHeight = dc.GetTextExtent(data->m_name).y;
  treelist::DrawClippedName(dc, data->m_name, nx, y + (h - nameHeight) / 2, static_cast<int>((W - nx) * 0.75));
  dc.SetFont(treelist::CardFont(6, wxFONTWEIGHT_NORMAL));
  const wxString info = busy ? treelist::FormatInts(data->m_busyFormat, data->m_firstValue, data->m_secondValue)
                             : treelist::FormatInt(data->m_idleFormat, data->m_secondValue);
  dc.DrawText(info, nx, y + h - 20);
  const int right = x + W - 10;
  const wxSize status = dc.GetTextExtent(data->m_status);
  treelist::DrawBadge(dc, data->m_status, wxRect(right - status.x - 10, y + f + 4, status.x + 10, status.y + 4),
                      wxPoint(right - status.x - 5, y + f + 6));
  if (!busy) return;
  const wxString caption = wxString::Format("%s %d%%", data->m_progressLabel, data->m_progress);
  const wxSize extent = dc.GetTextExtent(caption);
  const int captionY = y + h - 25;
  dc.DrawText(caption, right - extent.x, captionY);
  dc.SetPen(wxPen(*wxLIGHT_GREY, 1, wxPENSTYLE_SOLID));
  dc.SetBrush(*wxWHITE_BRUSH);
  dc.DrawRectangle(right - extent.x, captionY + extent.y + 2, extent.x, 8);
  treelist::SetPenAndBrush(dc, treelist::kCardOrange);
  dc.DrawRectangle(right - extent.x + 1, captionY + extent.y + 3,
                   static_cast<int>((extent.x - 2) * data->m_progress * 0.01), 6);
}

CJobBrowserPopupMainWindow::CJobBrowserPopupMainWindow() : CardListMainWindow(treelist::kPopupMinimumWidth) {}

CJobBrowserPopupMainWindow::CJobBrowserPopupMainWindow(treelist::TreeListCtrl* parent, wxWindowID id,
                                                       const wxPoint& position, const wxSize& size, long style,
                                                       const wxValidator& validator, const wxString& name)
    : CardListMainWindow(parent, id, position, size, style, validator, name, treelist::kPopupMinimumWidth) {}

// A 65 px block centred in the row: the picture, the bold name, three label and value lines
// with the values 40 px right of the labels, and the badge at the top right.
void CJobBrowserPopupMainWindow::DrawCard(treelist::Item* item, wxDC& dc, const CardFrame& card) {
  DrawCardBackground(item, dc, card);
  const CJobBrowserPopupItemData* const data = treelist::RowData<CJobBrowserPopupItemData>(item);
  if (!data) return;
  const auto [x, y, h, W, f] = card;
  const int top = y + (h - treelist::kPopupBlockHeight) / 2;
  if (data->m_icon.IsOk())
    dc.DrawBitmap(data->m_icon, x + 5 + (treelist::kPopupBlockHeight - data->m_icon.GetWidth()) / 2,
                  y + (h - data->m_icon.GetHeight()) / 2, true);
  dc.SetFont(treelist::CardFont(8, wxFONTWEIGHT_BOLD));
  const int nx = x + 77;
  const int nameHeight = treelist::DrawClippedName(dc, data->m_name, nx, top + 2, static_cast<int>((W - nx) * 0.75));
  dc.SetFont(treelist::CardFont(8, wxFONTWEIGHT_NORMAL));
  int lineY = top + 2 + nameHeight + 2;
  const std::pair<const wxString*, const wxString*> lines[] = {
      {&data->m_label1, &data->m_value1}, {&data->m_label2, &data->m_value2}, {&data->m_label3, &data->m_value3}};
  for (const auto& [label, value] : lines) {
    dc.DrawText(*label, nx, lineY);
    dc.DrawText(*value, x + 117, lineY);
    lineY += dc.GetTextExtent(*label).y + 2;
  }
  const wxSize status = dc.GetTextExtent(data->m_status);
  treelist::DrawBadge(dc, data->m_status, wxRect(x + W - status.x - 30, top, status.x + 20, status.y + 10),
                      wxPoint(x + W - status.x - 20, top + 5));
}

treelist::MainWindow* CPrintQueuelistctrl::CreateMainWindow(wxWindow*, wxWindowID id, const wxPoint& position,
                                                            const wxSize& size, long style,
                                                            const wxValidator& validator, const wxString& name) {
  auto* const rows = new CPrintQueueMainWindow(this, id, position, size, style, validator, name);
  rows->m_progressBrush = wxBrush(treelist::kProgressGreen);
  return rows;
}

treelist::MainWindow* CJobBrowserPopuplistctrl::CreateMainWindow(wxWindow*, wxWindowID id, const wxPoint& position,
                                                                 const wxSize& size, long style,
                                                                 const wxValidator& validator,
                                                                 const wxString& name) {
  return new CJobBrowserPopupMainWindow(this, id, position, size, style, validator, name);
}

}  // namespace ADVCTRLSNEW
