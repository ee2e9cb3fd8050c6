/*
 * Paints and handles two kinds of option list whose state is kept as text in the main column, "0"
 * meaning off. In the check box list a mouse release on the box flips that text and sends a toggle
 * event. In the radio list the state follows the selection: Unselect writes "0" into the row being
 * left, and AfterSelection deals with the newly selected one. Both lists draw the state as a
 * native control instead of text, and both change their look when the window is disabled.
 */
#include "TreeListView/OptionLists.h"

#include <wx/settings.h>
#include <wx/treectrl.h>

#include "TreeListView/IDataProvider.h"
#include "TreeListView/ListSizeHandlers.h"
#include "ViewPainting.h"

namespace ADVCTRLSNEW {

namespace {

wxColour DisabledText() { return wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVECAPTIONTEXT); }

// "0" is unchecked and "2" unchecked but greyed; "3" is checked and greyed; any other text, "1"
// included, is plainly checked. A disabled list greys its boxes whatever their state: "1" then
// gives checked and disabled together.
int CheckBoxFlags(const wxString& state, bool enabled) {
  int flags = state == "0" || state == "2" ? 0 : static_cast<int>(wxCONTROL_CHECKED);
  if (state == "2" || state == "3" || !enabled) flags |= wxCONTROL_DISABLED;
  return flags;
}

}  // namespace

wxBEGIN_EVENT_TABLE(CCheckBoxOptionslistctrl, wxNewTreeListCtrl2)
  EVT_SIZE(CCheckBoxOptionslistctrl::OnSize)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(CCheckBoxOptionslistMainWindow, wxNewTreeListMainWindow2)
  EVT_LEFT_DOWN(CCheckBoxOptionslistMainWindow::OnLeftDown)
  EVT_LEFT_UP(CCheckBoxOptionslistMainWindow::OnLeftUp)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(CRadioOptionslistctrl, wxNewTreeListCtrl2)
  EVT_SIZE(CRadioOptionslistctrl::OnSize)
  EVT_TREE_SEL_CHANGING(wxID_ANY, CRadioOptionslistctrl::OnSelChanging)
wxEND_EVENT_TABLE()

wxIMPLEMENT_DYNAMIC_CLASS(CRadioOptionslistMainWindow, wxNewTreeListMainWindow2);

wxBEGIN_EVENT_TABLE(CRadioOptionslistMainWindow, wxNewTreeListMainWindow2)
  EVT_MOUSE_EVENTS(CRadioOptionslistMainWindow::OnMouse)
wxEND_EVENT_TABLE()

treelist::MainWindow* CCheckBoxOptionslistctrl::CreateMainWindow(wxWindow*, wxWindowID id, const wxPoint& position,
                                                                 const wxSize& size, long style,
                                                                 const wxValidator& validator, const wxString& name) {
  return new CCheckBoxOptionslistMainWindow(this, id, position, size, style, validator, name);
}

void CCheckBoxOptionslistctrl::OnSize(wxSizeEvent&) { FillSecondColumn(*this); }

wxPen CCheckBoxOptionslistMainWindow::OutlinePen(bool) const { return *wxTRANSPARENT_PEN; }

wxColour CCheckBoxOptionslistMainWindow::CellTextColour(const treelist::Item*, const wxColour& chosen) const {
  return IsEnabled() ? chosen : DisabledText();
}

int CCheckBoxOptionslistMainWindow::CellContentWidth(const treelist::Item* item, int data, wxDC& dc,
                                                     const wxString& text) const {
  // The main column shows a box and not its state text, so its content width is the box's, however
  // long the text is.
  return data == GetMainColumn() ? treelist::kCellBox : CTreeListMainWindow::CellContentWidth(item, data, dc, text);
}

void CCheckBoxOptionslistMainWindow::DrawCell(treelist::Item* item, wxDC& dc, const Cell& cell) {
  if (cell.display != GetMainColumn()) {
    CTreeListMainWindow::DrawCell(item, dc, cell);
    return;
  }
  treelist::DrawCellCheckBox(this, dc, cell.textX, cell.textY, CheckBoxFlags(cell.text, IsEnabled()));
}

// Finds the row whose state box lies under a window position. It gives null, and leaves dataColumn
// untouched, when the list is disabled, when no row is hit, or when the point is in the row but
// off the box. Both mouse handlers rely on this, so that they agree on what counts as a hit.
treelist::Item* CCheckBoxOptionslistMainWindow::StateBoxAt(const wxPoint& position, int* dataColumn) {
  int flags = 0;
  int column = -1;
  // The hit test and the cell boxes work in coordinates of the whole list, so the scroll offset is
  // added once, here.
  const wxPoint at = CalcUnscrolledPosition(position);
  treelist::Item* const item = IsEnabled() ? HitTestItem(at, flags, column) : nullptr;
  if (!item) return nullptr;
  for (const CellBox& box : CellBoxes(item)) {
    if (box.display != GetMainColumn()) continue;
    // Only one box can match the main column, so a miss on it ends the search.
    if (!OnBox(box, at)) return nullptr;
    *dataColumn = box.data;
    // The box is found by its display position, but callers need the data column to read and flip
    // the text.
    return item;
  }
  return nullptr;
}

void CCheckBoxOptionslistMainWindow::OnLeftDown(wxMouseEvent& event) {
  int column = -1;
  // A press off the box goes on to the base handling. A press on it is consumed and only takes the
  // focus; the flip waits for the release.
  if (!StateBoxAt(event.GetPosition(), &column)) return event.Skip();
  SetFocus();
}

// "2" and "3" stay as they are; a hit repaints either way.
void CCheckBoxOptionslistMainWindow::OnLeftUp(wxMouseEvent& event) {
  int column = -1;
  // The release position alone decides; where the button was pressed is not remembered.
  treelist::Item* const item = StateBoxAt(event.GetPosition(), &column);
  if (!item) return event.Skip();
  const wxString state = GetItemText(treelist::IdOf(item), column);
  if (state != "2" && state != "3") treelist::FlipCheckCell(*this, item, column, wxEVT_TREELIST_ITEM_TOGGLED);
  Refresh();
}

treelist::MainWindow* CRadioOptionslistctrl::CreateMainWindow(wxWindow*, wxWindowID id, const wxPoint& position,
                                                              const wxSize& size, long style,
                                                              const wxValidator& validator, const wxString& name) {
  return new CRadioOptionslistMainWindow(this, id, position, size, style, validator, name);
}

wxString CRadioOptionslistctrl::OnGetItemText(wxTreeItemData* data, long column) const {
  // The text is looked up through m_provider by row data and column.
  return ProvidedCellText(m_provider, data, column);
}

void CRadioOptionslistctrl::OnSize(wxSizeEvent&) { FillSecondColumn(*this); }

void CRadioOptionslistctrl::OnSelChanging(wxTreeEvent& event) { KeepSelection(event); }

CRadioOptionslistMainWindow::CRadioOptionslistMainWindow(treelist::TreeListCtrl* parent, wxWindowID id,
                                                         const wxPoint& position, const wxSize& size, long style,
                                                         const wxValidator& validator, const wxString& name)
    : CTreeListMainWindow(parent, id, position, size, style, validator, name) {}

// Clears the radio mark along with the selection. The mark goes first, because the row to clear is
// known only while it is still selected. With nothing selected, neither step runs.
void CRadioOptionslistMainWindow::Unselect() {
  treelist::Item* const selected = SelectedItem();
  if (!selected) return;
  SetItemText(treelist::IdOf(selected), GetMainColumn(), "0");
  CTreeListMainWindow::Unselect();
}

wxPen CRadioOptionslistMainWindow::OutlinePen(bool) const { return *wxTRANSPARENT_PEN; }

wxColour CRadioOptionslistMainWindow::CellTextColour(const treelist::Item*, const wxColour& chosen) const {
  return IsEnabled() ? chosen : DisabledText();
}

void CRadioOptionslistMainWindow::DrawCell(treelist::Item* item, wxDC& dc, const Cell& cell) {
  if (cell.display == GetMainColumn()) {
    // Any text other than "0", even an empty one, draws a set radio button.
    int flags = cell.text.IsSameAs("0", false) ? 0 : static_cast<int>(wxCONTROL_CHECKED);
    if (!IsEnabled()) flags |= wxCONTROL_DISABLED;
    wxRendererNative::Get().DrawRadioBitmap(this, dc, wxRect(cell.columnX, cell.rowY, cell.width, cell.rowHeight),
                                            flags);
    return;
  }
  // The cell arrives as const, so a copy carries the shortened text to the base drawing. Here the
  // limit is the cell's own width.
  Cell shortened = cell;
  shortened.text = wxControl::Ellipsize(cell.text, dc, wxELLIPSIZE_END, cell.width);
  CTreeListMainWindow::DrawCell(item, dc, shortened);
}

void CRadioOptionslistMainWindow::AfterSelection() { treelist::MarkSelectedRow(*this); }

// The rows' own handling runs once, from the base table; the view's stops are its hooks.
void CRadioOptionslistMainWindow::OnMouse(wxMouseEvent& event) { event.Skip(); }

}  // namespace ADVCTRLSNEW
