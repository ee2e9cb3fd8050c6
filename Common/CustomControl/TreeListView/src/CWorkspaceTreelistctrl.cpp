/*
 * Shows a tree list in which rows can be disabled and one column can hold check images. The rows
 * window greys the text of disabled rows, picks the check image from the cell's text and the row's
 * state, and fits the editor to the main column. The header window gives one column the space left
 * up to a limit. Create supplies both windows to CreateWith through two factories, and the
 * header's factory receives the rows window, so the rows must be made first.
 */
#include "TreeListView/ADVCTRLS/CWorkspaceTreelistctrl.h"

#include <algorithm>

#include <wx/imaglist.h>

namespace ADVCTRLS {

namespace {

constexpr int kWorkspaceTitleIndent = 2;
// The text of rows that cannot be chosen.
const wxColour kDisabledText(192, 192, 192);

}  // namespace

wxBEGIN_EVENT_TABLE(NelbyTreeListHeaderWindow, CTreeListHeaderWindow)
  EVT_MOUSE_EVENTS(NelbyTreeListHeaderWindow::OnAnyMouse)
wxEND_EVENT_TABLE()

NelbyTreeListHeaderWindow::NelbyTreeListHeaderWindow(wxWindow* parent, wxWindowID id, treelist::MainWindow* owner,
                                                     const wxPoint& position, const wxSize& size, long style,
                                                     const wxString& name)
    : CTreeListHeaderWindow(kWorkspaceTitleIndent, parent, id, owner, position, size, style, name) {}

// The stretch column takes what is left from its start to the limit: x 150 and limit 400 give a
// width of 250.
void NelbyTreeListHeaderWindow::BeforeTitle(int column, int x, int limit) {
  if (column == m_stretchColumn) SetColumnWidth(column, limit - x);
}

void NelbyTreeListMainWindow::MakeCurrent(const wxTreeItemId& item) {
  treelist::Item* const previous = GetCurrentItem();
  SetCurrentItem(treelist::ItemOf(item));
  // The row that lost the mark is redrawn only after the change, so it paints as no longer
  // current. Setting the same item again redraws nothing.
  if (previous && previous != treelist::ItemOf(item)) RefreshRow(previous);
}

// Never wider than the column in the main column, and Enter reaches the editor.
wxTreeListMainWindow2::EditPlace NelbyTreeListMainWindow::PlaceEditor(const treelist::Item* item, int column) const {
  EditPlace place = CellPlace(item, column);
  // A column of 120 and an item of 180 give an editor of 124; a narrower item gives a narrower
  // editor.
  if (column == GetMainColumn()) place.width = std::min(GetHeader()->GetColumnWidth(column), item->GetWidth()) + 4;
  place.style |= wxTE_PROCESS_ENTER;
  return place;
}

wxColour NelbyTreeListMainWindow::RowTextColour(const treelist::Item* item) const {
  return item->IsDisabled() ? kDisabledText : CTreeListMainWindow::RowTextColour(item);
}

// The check column shows state images: 0 off, 1 on, 2 and 3 the same for a disabled row.
void NelbyTreeListMainWindow::DrawCell(treelist::Item* item, wxDC& dc, const Cell& cell) {
  const int checkColumn = GetCheckColumn();
  if (checkColumn == -1 || cell.data != checkColumn) {
    CTreeListMainWindow::DrawCell(item, dc, cell);
    return;
  }
  // A text of "1" in a disabled row gives image 3, "0" gives 2. Any other text leaves the cell
  // empty, as does a missing image list.
  int state = cell.text == "1" ? 1 : (cell.text == "0" ? 0 : -1);
  if (state == -1 || !m_imageListNormal) return;
  if (item->IsDisabled()) state += 2;
  m_imageListNormal->Draw(state, dc, cell.textX, cell.textY, wxIMAGELIST_DRAW_TRANSPARENT);
}

CWorkspaceTreelistctrl::CWorkspaceTreelistctrl(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                               const wxSize& size, long style, const wxValidator& validator,
                                               const wxString& name) {
  Create(parent, id, position, size, style, validator, name);
}

bool CWorkspaceTreelistctrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                    long style, const wxValidator& validator, const wxString& name) {
  return CreateWith(
      parent, id, position, size, style, validator, name,
      [](CTreelistctrl* control, const wxSize& rowsSize, long rowsStyle,
         const wxValidator& rowsValidator) -> treelist::MainWindow* {
        return new NelbyTreeListMainWindow(control, -1, wxPoint(0, 0), rowsSize, rowsStyle, rowsValidator,
                                           "NelbyTreeListMainWindow");
      },
      [](CTreelistctrl* control, treelist::MainWindow* rows) -> treelist::HeaderWindow* {
        return new NelbyTreeListHeaderWindow(control, -1, rows, wxPoint(0, 0), wxDefaultSize, wxTAB_TRAVERSAL,
                                             "NelbyTreeListHeaderWindow");
      });
}

// Rows are ordered by the current sort column.
int CWorkspaceTreelistctrl::OnCompareItems(const wxTreeItemId& first, const wxTreeItemId& second) {
  return CompareBySortColumn(first, second);
}

}  // namespace ADVCTRLS
