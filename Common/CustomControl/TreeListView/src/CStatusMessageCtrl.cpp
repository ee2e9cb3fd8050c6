/*
 * Shows status messages in a tree list and makes the text of some rows behave as links. A row
 * counts as a link by the kind stored in its data, and a cell by its column being in
 * m_linkColumns. DrawCell underlines such cells, while OnLink works out whether a point lies on
 * the link text; releasing the button there sends a cell event, and moving over it changes the
 * pointer.
 */
#include "TreeListView/CStatusMessageCtrl.h"

#include <wx/dcclient.h>
#include <wx/treectrl.h>

#include "ViewPainting.h"

namespace ADVCTRLSNEW {

wxIMPLEMENT_DYNAMIC_CLASS(CStatusMessageCtrl, CTreeListFilterCtrl);
wxIMPLEMENT_DYNAMIC_CLASS(CStatusMessageMainWindow, wxNewTreeListMainWindow2);

wxBEGIN_EVENT_TABLE(CStatusMessageCtrl, CTreeListFilterCtrl)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(CStatusMessageMainWindow, wxNewTreeListMainWindow2)
  EVT_LEFT_UP(CStatusMessageMainWindow::OnLeftUp)
  EVT_MOTION(CStatusMessageMainWindow::OnMotion)
wxEND_EVENT_TABLE()

treelist::MainWindow* CStatusMessageCtrl::CreateMainWindow(wxWindow*, wxWindowID id, const wxPoint& position,
                                                           const wxSize& size, long style,
                                                           const wxValidator& validator, const wxString& name) {
  return new CStatusMessageMainWindow(this, id, position, size, style, validator, name);
}

CStatusMessageMainWindow::CStatusMessageMainWindow(treelist::TreeListCtrl* parent, wxWindowID id,
                                                   const wxPoint& position, const wxSize& size, long style,
                                                   const wxValidator& validator, const wxString& name)
    : CTreeListMainWindow(parent, id, position, size, style, validator, name) {}

CStatusMessageMainWindow::~CStatusMessageMainWindow() = default;

bool CStatusMessageMainWindow::IsLinkRow(const treelist::Item* item) const {
  const auto* const message = treelist::RowData<CStatusMessageData>(item);
  // Kinds 1 and 2 are links; another value, or a row without data, is plain text.
  return message && (message->m_linkKind == 1 || message->m_linkKind == 2);
}

// The cells after a link go on in the window's font, as the link restores it.
void CStatusMessageMainWindow::DrawCell(treelist::Item* item, wxDC& dc, const Cell& cell) {
  if (!m_linkColumns.count(cell.data) || !IsLinkRow(item)) {
    CTreeListMainWindow::DrawCell(item, dc, cell);
    return;
  }
  dc.SetFont(GetFont().Underlined());
  CTreeListMainWindow::DrawCell(item, dc, cell);
  dc.SetFont(GetFont());
}

bool CStatusMessageMainWindow::OnLink(treelist::Item* item, const wxPoint& at) const {
  // Rows with an expander are left out, so a release on them keeps its normal tree handling.
  if (!item || item->HasPlus() || !IsLinkRow(item) || m_linkColumns.empty()) return false;
  // The device context is used for measuring only, yet its constructor wants a non-const window,
  // hence the cast.
  wxClientDC dc(const_cast<CStatusMessageMainWindow*>(this));
  dc.SetFont(GetFont());
  const wxSize text = dc.GetTextExtent(CellText(item, 0));
  const int rowHeight = GetLineHeight(item);
  const int letter = dc.GetTextExtent("W").y;
  // The text is centred vertically in its row: a letter height of 16 in a row of 24 puts the top 4
  // below the row's edge. A row no taller than the letter uses the edge itself.
  const int top = item->GetY() + (letter < rowHeight ? (rowHeight - letter) / 2 : 0);
  for (const CellBox& box : CellBoxes(item, text.x)) {
    if (!m_linkColumns.count(box.data)) continue;
    // The link covers the text, not the whole cell, so a point in the blank part to its right is a
    // miss. The edges count as hits.
    if (at.x >= box.left && at.x <= box.left + text.x && at.y >= top && at.y <= top + text.y) return true;
  }
  return false;
}

void CStatusMessageMainWindow::OnLeftUp(wxMouseEvent& event) {
  const treelist::PointerHit hit = treelist::HitUnder(*this, event);
  if (!OnLink(hit.item, hit.at)) {
    event.Skip();
    return;
  }
  // On a hit the event is not skipped, so the base window does not handle this release as well.
  // The int holds the data column, which DataColumnOf derives from the column under the pointer.
  wxTreeEvent clicked(wxEVT_TREELIST_CELL_CLICKED, 0);
  clicked.SetInt(DataColumnOf(hit.column));
  SendEvent(wxEVT_TREELIST_CELL_CLICKED, hit.item, &clicked);
}

void CStatusMessageMainWindow::OnMotion(wxMouseEvent& event) {
  const treelist::PointerHit hit = treelist::HitUnder(*this, event);
  treelist::ShowLinkPointer(*this, OnLink(hit.item, hit.at));
  // Motion is passed on in every case, since the pointer change adds to the base handling and does
  // not replace it.
  event.Skip();
}

}  // namespace ADVCTRLSNEW
