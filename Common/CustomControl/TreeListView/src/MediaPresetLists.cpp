/*
 * Lays out, scrolls and paints lists whose main column shows an optional marker bitmap followed by
 * text cut to the visible width. Scrolling depends on the row count first: short lists get no
 * scroll bar, longer ones a range computed from the row positions. Deleting the current row hands
 * its place to a sibling. The media and preset lists answer IsMarked from their own row data and
 * create their own row windows in CreateMainWindow.
 */
#include "TreeListView/MediaPresetLists.h"

#include <algorithm>

#include <wx/control.h>
#include <wx/dc.h>
#include <wx/treectrl.h>

#include "TreeListView/ListSizeHandlers.h"
#include "ViewPainting.h"

namespace treelist {

namespace {

// Above this many rows the vertical scroll bar shows.
constexpr int kRowsWithoutScrollBar = 4;

int CountBelow(const Item* item) {
  int count = 0;
  for (const Item* child : item->GetChildren()) count += 1 + CountBelow(child);
  return count;
}

// The lowest row's bottom of item and everything below it, collapsed or not; a walk from row
// to row would look for each row among its siblings.
template <class LineHeight>
int BottomBelow(const Item* item, const LineHeight& lineHeight) {
  int bottom = item->GetY() + lineHeight(item);
  for (const Item* child : item->GetChildren()) bottom = std::max(bottom, BottomBelow(child, lineHeight));
  return bottom;
}

// Whether ellipsizing would give back the text as it stands, so that it need not measure it
// again: a text with room to spare, without the mnemonics, tabs and lines it rewrites. The
// spare pixels cover its per-character measure rounding differently from the whole text's.
bool FitsUnchanged(int width, int room, const wxString& text) {
  constexpr int kSpare = 2;
  // With 100 pixels of room a width of 98 passes, while 99 is left to the ellipsizing.
  return width + kSpare <= room && text.find_first_of("&\t\n") == wxString::npos;
}

}  // namespace

int MarkedListMainWindow::SubtreeCount() const {
  // The root itself is not counted, but rows hidden under collapsed ones are.
  const Item* const root = ItemOf(GetRootItem());
  return root ? CountBelow(root) : 0;
}

// Never a horizontal scroll bar.
void MarkedListMainWindow::UpdateScrollbars() {
  if (!GetRootItem().IsOk()) {
    SetScrollbars(0, 0, 0, 0);
    return;
  }
  if (SubtreeCount() <= kRowsWithoutScrollBar) {
    SetScrollbars(0, 0, 0, 0);
    return;
  }
  int unitX = 0;
  int unitY = 0;
  GetScrollPixelsPerUnit(&unitX, &unitY);
  // The unit is 0 while scrolling is switched off, as the calls above leave it. The line height
  // then stands in, which also keeps the division below from dividing by zero.
  if (!unitY) unitY = GetLineHeight();
  const int bottom =
      std::max(0, BottomBelow(ItemOf(GetRootItem()), [this](const Item* item) { return GetLineHeight(item); }));
  // A bottom of 100 with a unit of 20 gives a height of 122 and so, in whole units, a range of 6.
  const int height = bottom + unitY + 2;
  int viewY = 0;
  // The present position is passed back below, because SetScrollbars would otherwise return the
  // view to the top.
  GetViewStart(nullptr, &viewY);
  SetScrollbars(0, unitY, 0, height / unitY, 0, viewY);
}

void MarkedListMainWindow::ScrollTo(const wxTreeItemId& id) {
  Item* const item = ItemOf(id);
  if (!item) return;
  if (SubtreeCount() <= kRowsWithoutScrollBar) {
    SetScrollbars(0, 0, 0, 0);
    return;
  }
  // Row positions can be out of date until this has run, and GetY is read from here on.
  if (IsDirty()) ComputeItemPositions();
  int unitX = 0;
  int unitY = 0;
  GetScrollPixelsPerUnit(&unitX, &unitY);
  if (!unitY) unitY = GetLineHeight();
  int viewY = 0;
  GetViewStart(nullptr, &viewY);
  const int startY = viewY * unitY;
  int bottom = 0;
  for (Item* row = ItemOf(GetRootItem()); row; row = ItemOf(GetNext(IdOf(row))))
    bottom = std::max(bottom, row->GetY() + GetLineHeight(row));
  const int range = (bottom + unitY + 2) / unitY;
  const int lineHeight = GetLineHeight(item);
  // A row above the view, or within 3 pixels of its top, is put at the top; one that ends below
  // the view is brought in at the bottom; otherwise nothing moves. With a unit and line height of
  // 20, a client height of 100 and the view at 0, a row at 120 gives (120 + 20 + 2 + 20 - 100) /
  // 20 = 3, so the view starts at 60 and shows the row.
  if (item->GetY() < startY + 3)
    SetScrollbars(0, unitY, 0, range, 0, item->GetY() / unitY);
  else if (item->GetY() + lineHeight > startY + GetClientSize().y)
    SetScrollbars(0, unitY, 0, range, 0, (item->GetY() + unitY + 2 + lineHeight - GetClientSize().y) / unitY);
}

// The current row moves to the next sibling, or the first one after the last; it becomes
// the selection when the deleted row was selected or nothing was.
void MarkedListMainWindow::DoDeleteItem(Item* item) {
  if (!item) {
    CTreeListMainWindow::DoDeleteItem(item);
    return;
  }
  // These answers and the successor are gathered before the base call, while item still exists and
  // sits among its siblings.
  const bool wasCurrent = item == GetCurrentItem();
  const bool selects = item == SelectedItem() || !SelectedItem();
  Item* next = nullptr;
  if (Item* const parent = item->GetItemParent(); wasCurrent && parent) {
    const auto& siblings = parent->GetChildren();
    const int index = item->IndexInParent();
    // Deleting index 2 of three siblings fails this test and wraps to the first; an only child
    // leaves next null.
    if (index + 1 < static_cast<int>(siblings.size()))
      next = siblings[static_cast<std::size_t>(index) + 1];
    else if (siblings.size() > 1)
      next = siblings.front();
  }
  CTreeListMainWindow::DoDeleteItem(item);
  if (!wasCurrent) return;
  // A null next clears the current row, and then nothing is selected in its place.
  SetCurrentItem(next);
  if (selects && next) SelectItem(IdOf(next), wxTreeItemId(), true);
}

wxPen MarkedListMainWindow::OutlinePen(bool) const { return *wxTRANSPARENT_PEN; }

// White on selected rows, whatever the highlight text colour.
wxColour MarkedListMainWindow::CellTextColour(const Item* item, const wxColour&) const {
  return item->IsSelected() ? *wxWHITE : *wxBLACK;
}

void MarkedListMainWindow::DrawCell(Item* item, wxDC& dc, const Cell& cell) {
  if (cell.data != GetMainColumn()) {
    CTreeListMainWindow::DrawCell(item, dc, cell);
    return;
  }
  const bool marker = m_markerBitmap.IsOk();
  // The marker's width is kept free on unmarked rows too, so that the texts of marked and unmarked
  // rows line up.
  const int markerWidth = marker ? m_markerBitmap.GetWidth() : 0;
  if (marker && IsMarked(item))
    dc.DrawBitmap(m_markerBitmap, item->GetX() + m_leftMargin,
                  cell.rowY + (cell.rowHeight - m_markerBitmap.GetHeight()) / 2, true);
  const int room = GetClientSize().x - m_leftMargin - markerWidth;
  const int x = item->GetX() + m_leftMargin + markerWidth;
  // The text is measured first so that the costlier ellipsizing runs only for texts that may need
  // it.
  if (FitsUnchanged(TextExtent(item, cell.data, cell.text, dc.GetFont(), dc).x, room, cell.text))
    dc.DrawText(cell.text, x, cell.textY);
  else
    dc.DrawText(wxControl::Ellipsize(cell.text, dc, wxELLIPSIZE_END, room), x, cell.textY);
}

// The event is not skipped, so handlers further along the event table chain do not receive it.
void MarkedListCtrl::OnSize(wxSizeEvent&) { ADVCTRLSNEW::FillMainColumn(*this); }

void MarkedListCtrl::OnSelChanging(wxTreeEvent& event) { ADVCTRLSNEW::KeepSelection(event); }

}  // namespace treelist

namespace ADVCTRLSNEW {

wxIMPLEMENT_DYNAMIC_CLASS(CMediaCtrl, wxNewTreeListCtrl2);
wxIMPLEMENT_DYNAMIC_CLASS(CPresetCtrl, wxNewTreeListCtrl2);
wxIMPLEMENT_DYNAMIC_CLASS(CMediaCtrlMainWindow, wxNewTreeListMainWindow2);
wxIMPLEMENT_DYNAMIC_CLASS(CPresetCtrlMainWindow, wxNewTreeListMainWindow2);

// An empty table adds no handlers and passes events on to the base class's table.
wxBEGIN_EVENT_TABLE(CMediaCtrlMainWindow, wxNewTreeListMainWindow2)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(CPresetCtrlMainWindow, wxNewTreeListMainWindow2)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(CMediaCtrl, wxNewTreeListCtrl2)
  EVT_SIZE(CMediaCtrl::OnSize)
  EVT_TREE_SEL_CHANGING(wxID_ANY, CMediaCtrl::OnSelChanging)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(CPresetCtrl, wxNewTreeListCtrl2)
  EVT_SIZE(CPresetCtrl::OnSize)
  EVT_TREE_SEL_CHANGING(wxID_ANY, CPresetCtrl::OnSelChanging)
wxEND_EVENT_TABLE()

treelist::MainWindow* CMediaCtrl::CreateMainWindow(wxWindow*, wxWindowID id, const wxPoint& position,
                                                   const wxSize& size, long style, const wxValidator& validator,
                                                   const wxString& name) {
  return MakeRows<CMediaCtrlMainWindow>(id, position, size, style, validator, name);
}

treelist::MainWindow* CPresetCtrl::CreateMainWindow(wxWindow*, wxWindowID id, const wxPoint& position,
                                                    const wxSize& size, long style, const wxValidator& validator,
                                                    const wxString& name) {
  return MakeRows<CPresetCtrlMainWindow>(id, position, size, style, validator, name);
}

bool CMediaCtrlMainWindow::IsMarked(const treelist::Item* item) const {
  const MediaPresetData* const data = treelist::RowData<MediaPresetData>(item);
  // A row without data of this type counts as unmarked.
  return data && data->m_marked;
}

bool CPresetCtrlMainWindow::IsMarked(const treelist::Item* item) const {
  const PresetData* const data = treelist::RowData<PresetData>(item);
  return data && data->m_marked;
}

}  // namespace ADVCTRLSNEW
