/*
 * Draws the rows of the tree list with the colours of this layer: selection brushes, selected text
 * and alternating row backgrounds. DrawSubtree numbers each row it visits in m_rowCounter, hands
 * the row to the base class and then adds the leaf image. The alternating colour is taken from
 * that counter, so it is valid for the row being drawn. Selection goes through one path with a
 * switch for events, and DataColumnOf maps a display position to the column's data.
 */
#include "TreeListView/CTreeListMainWindow.h"

#include <wx/dc.h>
#include <wx/imaglist.h>
#include <wx/settings.h>

#include "TreeListView/CTreeListHeaderWindow.h"

namespace ADVCTRLSNEW {

// The default construction is the class record's: the selected text takes the system colour.
CTreeListMainWindow::CTreeListMainWindow() {
  Init();
  m_highlightTextColour = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
}

CTreeListMainWindow::CTreeListMainWindow(treelist::TreeListCtrl* parent, wxWindowID id, const wxPoint& position,
                                         const wxSize& size, long style, const wxValidator& validator,
                                         const wxString& name)
    : wxNewTreeListMainWindow2(parent, id, position, size, style, validator, name) {
  Init();
}

CTreeListMainWindow::~CTreeListMainWindow() {
  // The list is freed here only when this window owns it.
  if (m_ownsLeafImageList) delete m_leafImageList;
}

void CTreeListMainWindow::Init() {
  // Copies of the base class's brushes, so a later change here leaves those alone.
  m_highlightBrush = *wxNewTreeListMainWindow2::m_highlightBrush;
  m_unfocusedHighlightBrush = *wxNewTreeListMainWindow2::m_unfocusedHighlightBrush;
}

void CTreeListMainWindow::SetAlternateRowColours(const wxColour& even, const wxColour& odd) {
  m_evenRowColour = even;
  m_oddRowColour = odd;
  m_alternateRows = true;
}

bool CTreeListMainWindow::SelectItem(const wxTreeItemId& item, const wxTreeItemId& lastItem, bool unselectOthers) {
  return SelectItemEx(true, item, lastItem, unselectOthers);
}

bool CTreeListMainWindow::SelectItemEx(bool sendEvents, const wxTreeItemId& item, const wxTreeItemId& lastItem,
                                       bool unselectOthers) {
  return SelectWithEvents(treelist::ItemOf(item), treelist::ItemOf(lastItem), unselectOthers, sendEvents, sendEvents,
                          false);
}

// Every row the walk visits gets the next number, shown or not, so the colours do not depend
// on what is exposed; the root is row 1.
void CTreeListMainWindow::DrawSubtree(treelist::Item* item, wxDC& dc, int level, int& y, int mainColumnX) {
  if (treelist::IdOf(item) == GetRootItem())
    m_rowCounter = 1;
  else
    ++m_rowCounter;
  wxNewTreeListMainWindow2::DrawSubtree(item, dc, level, y, mainColumnX);
  DrawLeafImage(item, dc);
}

void CTreeListMainWindow::DrawLeafImage(treelist::Item* item, wxDC& dc) {
  const treelist::Item* const parent = item->GetItemParent();
  // The image is drawn only where a button would otherwise stand: on a direct child of the root
  // that has no plus.
  if (!m_leafImageList || !HasButtons() || item->HasPlus() || !parent || treelist::IdOf(
      const_cast<treelist::Item*>(parent)) != GetRootItem())
    return;
  const int middle = item->GetY() + GetLineHeight(item) / 2;
  const int left = item->GetX() - m_buttonHalfWidth + 2;
  // In a row at y 40 of height 20 the middle is 50; a half height of 5 puts the top at 45.
  const int top = middle - m_buttonHalfHeight;
  const wxDCClipper clip(dc, left, top, m_buttonWidth, m_buttonHeight);
  m_leafImageList->Draw(0, dc, left, top, wxIMAGELIST_DRAW_TRANSPARENT);
}

wxColour CTreeListMainWindow::RowBackground(const treelist::Item* item) const {
  const wxItemAttr* const attributes = item->GetAttributes();
  // The item's own colour wins over the alternation, and that over the window's background.
  if (attributes && attributes->HasBackgroundColour() && attributes->GetBackgroundColour().IsOk())
    return attributes->GetBackgroundColour();
  if (m_alternateRows) return AlternateRowColour();
  return GetBackgroundColour();
}

wxColour CTreeListMainWindow::AlternateRowColour() const {
  if (!m_alternateRows) return wxColour();
  // The root is row 1 and so takes the odd colour, its first child the even one.
  return m_rowCounter % 2 == 0 ? m_evenRowColour : m_oddRowColour;
}

const wxBrush& CTreeListMainWindow::SelectionBrush(bool focused) const {
  return focused ? m_highlightBrush : m_unfocusedHighlightBrush;
}

// Factory windows leave the colour unset: the system's highlight text then.
wxColour CTreeListMainWindow::SelectedTextColour() const {
  return m_highlightTextColour.IsOk() ? m_highlightTextColour
                                      : wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
}

int CTreeListMainWindow::DataColumnOf(int displayColumn) const {
  const auto* const header = dynamic_cast<const CTreeListHeaderWindow*>(GetHeader());
  // Without this header type, or out of range, the position is returned as it came. Otherwise a
  // column with menu index 4 that was moved to position 2 yields 4.
  if (!header || displayColumn < 0 || displayColumn >= header->GetColumnCount()) return displayColumn;
  const int menuIndex = header->GetColumn(displayColumn).GetMenuIndex();
  return menuIndex != -1 ? menuIndex : displayColumn;
}

}  // namespace ADVCTRLSNEW
