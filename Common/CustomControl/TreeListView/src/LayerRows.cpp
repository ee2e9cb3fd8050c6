// The program layer's rows for both families.
#include "TreeListView/LayerRows.h"

#include <wx/dc.h>
#include <wx/imaglist.h>
#include <wx/settings.h>

#include "TreeListView/ADVCTRLS/CTreelistctrl.h"
#include "TreeListView/CTreeListHeaderWindow.h"
#include "TreeListView/wxNewTreelistctrl2.h"

namespace treelist {

namespace {

// The header whose columns remap the cells, of the rows' own family.
template <class Base>
const HeaderWindow* RemappingHeader(const HeaderWindow* header);

// The cast gives null for a header of another kind, and DataColumnOf then leaves the column number
// as it is.
template <>
const HeaderWindow* RemappingHeader<ADVCTRLSNEW::wxNewTreeListMainWindow2>(const HeaderWindow* header) {
  return dynamic_cast<const ADVCTRLSNEW::CTreeListHeaderWindow*>(header);
}

template <>
const HeaderWindow* RemappingHeader<ADVCTRLS::wxTreeListMainWindow2>(const HeaderWindow* header) {
  return dynamic_cast<const ADVCTRLS::CTreeListHeaderWindow*>(header);
}

}  // namespace

// The default construction is the class record's: the selected text takes the system colour.
template <class Base>
LayerRows<Base>::LayerRows() {
  Init();
  m_highlightTextColour = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
}

template <class Base>
LayerRows<Base>::LayerRows(TreeListCtrl* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                           long style, const wxValidator& validator, const wxString& name)
    : Base(parent, id, position, size, style, validator, name) {
  Init();
}

// The leaf list is deleted only under the ownership flag; otherwise it belongs to someone else and
// must outlive the drawing.
template <class Base>
LayerRows<Base>::~LayerRows() {
  if (m_ownsLeafImageList) delete m_leafImageList;
}

// The layer keeps its own copies under the names of the base's brushes, so the base's must be
// named explicitly.
template <class Base>
void LayerRows<Base>::Init() {
  m_highlightBrush = *Base::m_highlightBrush;
  m_unfocusedHighlightBrush = *Base::m_unfocusedHighlightBrush;
}

template <class Base>
void LayerRows<Base>::SetRowColours(const wxColour& even, const wxColour& odd) {
  m_evenRowColour = even;
  m_oddRowColour = odd;
  m_alternateRows = true;
}

template <class Base>
bool LayerRows<Base>::SelectItem(const wxTreeItemId& item, const wxTreeItemId& lastItem, bool unselectOthers) {
  return SelectItemEx(true, item, lastItem, unselectOthers);
}

// The changing event goes out even with sendEvents false; then its veto is ignored and no changed
// event follows. The changed event carries no item, unlike the one from the base's SelectItem.
template <class Base>
bool LayerRows<Base>::SelectItemEx(bool sendEvents, const wxTreeItemId& item, const wxTreeItemId& lastItem,
                                   bool unselectOthers) {
  return this->SelectWithEvents(ItemOf(item), ItemOf(lastItem), unselectOthers, sendEvents, sendEvents, false);
}

// Every row the walk visits gets the next number, shown or not, so the colours do not depend
// on what is exposed; the root is row 1. Rows left out are not walked.
template <class Base>
void LayerRows<Base>::DrawSubtree(Item* item, wxDC& dc, int level, int& y, int mainColumnX) {
  if (this->IsLeftOut(item) && !this->PaintsHiddenItems()) return;
  if (IdOf(item) == this->GetRootItem())
    m_rowCounter = 1;
  else
    ++m_rowCounter;
  Base::DrawSubtree(item, dc, level, y, mainColumnX);
  // Drawn after the base call so that the image lies on top of the row.
  DrawLeafImage(item, dc);
}

// Puts image 0 where a button would be, for rows directly under the root that have no button of
// their own. It shares the buttons' size and clipping: a row at y 40 with a height of 20 and a
// half button height of 8 gets its image at 42.
template <class Base>
void LayerRows<Base>::DrawLeafImage(Item* item, wxDC& dc) {
  const Item* const parent = item->GetItemParent();
  if (!m_leafImageList || !this->HasButtons() || item->HasPlus() || !parent ||
      IdOf(const_cast<Item*>(parent)) != this->GetRootItem())
    return;
  const int middle = item->GetY() + this->GetLineHeight(item) / 2;
  const int left = item->GetX() - this->m_buttonHalfWidth + 2;
  const int top = middle - this->m_buttonHalfHeight;
  const wxDCClipper clip(dc, left, top, this->m_buttonWidth, this->m_buttonHeight);
  m_leafImageList->Draw(0, dc, left, top, wxIMAGELIST_DRAW_TRANSPARENT);
}

// A row's own valid colour wins over the alternating colours, and those over the window's
// background. The alternating colour comes from m_rowCounter, so the answer fits the row
// DrawSubtree is working on and not any other item passed in.
template <class Base>
wxColour LayerRows<Base>::RowBackground(const Item* item) const {
  const wxItemAttr* const attributes = item->GetAttributes();
  if (attributes && attributes->HasBackgroundColour() && attributes->GetBackgroundColour().IsOk())
    return attributes->GetBackgroundColour();
  if (m_alternateRows) return AlternateRowColour();
  return this->GetBackgroundColour();
}

// The root counts as row 1 and takes the odd colour; its first child is row 2 and takes the even
// one.
template <class Base>
wxColour LayerRows<Base>::AlternateRowColour() const {
  if (!m_alternateRows) return wxColour();
  return m_rowCounter % 2 == 0 ? m_evenRowColour : m_oddRowColour;
}

template <class Base>
const wxBrush& LayerRows<Base>::SelectionBrush(bool focused) const {
  return focused ? m_highlightBrush : m_unfocusedHighlightBrush;
}

// Factory windows leave the colour unset: the system's highlight text then.
template <class Base>
wxColour LayerRows<Base>::SelectedTextColour() const {
  return m_highlightTextColour.IsOk() ? m_highlightTextColour
                                      : wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
}

// Turns a place on screen into the column the cell's text comes from. If the column shown at place
// 1 has menu index 4, the answer is 4, so cells follow a moved title. Places out of range, and
// columns with index -1, map to themselves.
template <class Base>
int LayerRows<Base>::DataColumnOf(int displayColumn) const {
  const HeaderWindow* const header = RemappingHeader<Base>(this->GetHeader());
  if (!header || displayColumn < 0 || displayColumn >= header->GetColumnCount()) return displayColumn;
  const int menuIndex = header->GetColumn(displayColumn).GetMenuIndex();
  return menuIndex != -1 ? menuIndex : displayColumn;
}

template class LayerRows<ADVCTRLSNEW::wxNewTreeListMainWindow2>;
template class LayerRows<ADVCTRLS::wxTreeListMainWindow2>;

}  // namespace treelist
