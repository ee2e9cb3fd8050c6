// In-place editing and the moves from one editable cell to the next.
#include <wx/dcclient.h>
#include <wx/treectrl.h>

#include "TreeListShared.h"
#include "TreeListView/EditTextCtrl.h"
#include "TreeListView/HeaderWindow.h"
#include "TreeListView/MainWindow.h"

namespace treelist {

// Opens a text control over one cell and picks the cell that comes next. EditLabel checks the
// item, the column range, the column's editable flag and wxTR_EDIT_LABELS, and BeginEdit can still
// refuse before OpenEditor places the control. MoveToCell shifts m_currentColumn and, once the row
// has no further editable cell, m_currentItem; it opens no editor itself but starts the rename
// timer.
void MainWindow::EditLabel(const wxTreeItemId& id, int column) {
  Item* const item = ItemOf(id);
  HeaderWindow* const header = GetHeader();
  if (!item || !header || column < 0 || column >= header->GetColumnCount()) return;
  const ColumnInfo& info = header->GetColumn(column);
  if (!info.IsEditable() || !HasFlag(wxTR_EDIT_LABELS)) return;
  if (!BeginEdit(item, column)) return;
  OpenEditor(item, column);
}

void MainWindow::OpenEditor(Item* item, int column) {
  HeaderWindow* const header = GetHeader();
  const ColumnInfo& info = header->GetColumn(column);
  // The item's position and size are read right below, so a pending layout has to be computed
  // first.
  if (m_dirty) ComputeItemPositions();
  const int y = item->GetY();
  const int height = m_lineHeight;
  int x = 0;
  int width = 0;
  // The main column uses the item's own text position, the others the sum of the widths before
  // them: with widths 100 and 60, column 2 starts at 160. The 4 added to the width here is taken
  // off again when the control is created.
  if (column == m_mainColumn) {
    x = item->GetTextX() - 2;
    width = item->GetWidth() + 4;
  } else {
    for (int i = 0; i < column; ++i) x += header->GetColumn(i).GetWidth();
    width = info.GetWidth() + 4;
  }
  const int alignment = info.GetAlignment();
  wxClientDC dc(this);
  // Gives the DC the scroll offset, without which the logical positions would not map to the place
  // on screen.
  PrepareDC(dc);
  const int deviceX = dc.LogicalToDeviceX(alignment == wxALIGN_RIGHT ? x : x - 1);
  const int deviceY = dc.LogicalToDeviceY(y + 1);
  m_editColumn = column;
  const wxString text = CellText(item, column);
  long style = 0;
  if (alignment == wxALIGN_RIGHT)
    style = wxTE_RIGHT;
  else if (alignment == wxALIGN_CENTRE)
    style = wxTE_CENTRE;
  m_editControl = CreateEditControl(deviceX, deviceY, width - 4, height, style, text);
  if (m_editControl) m_editControl->SetFocus();
}

EditTextCtrl* MainWindow::CreateEditControl(int x, int y, int width, int height, long style, const wxString& text) {
  // The control receives the addresses of two members of this window and is its child, so
  // wxWidgets destroys it with the window at the latest.
  return new EditTextCtrl(this, -1, &m_renameAccepted, &m_renameResult, text, wxPoint(x, y), wxSize(width, height),
                          style);
}

void MainWindow::MoveToCell(bool forward) {
  if (forward)
    MoveToNextCell();
  else
    MoveToPreviousCell();
  // Runs even if no other cell was found; the current cell is then unchanged.
  m_renameTimer->Start(kRenameDelayMs, wxTIMER_ONE_SHOT);
}

void MainWindow::MakeVisibleAndCurrent(Item* item) {
  SelectItem(IdOf(item), IdOf(m_shiftItem), true);
  EnsureVisible(IdOf(item));
  Item* const previous = m_currentItem;
  // Set after the selection and the scrolling, so both still run with the old current row, which
  // is then repainted.
  m_currentItem = item;
  if (previous && previous != item) RefreshRow(previous);
}

bool MainWindow::MoveToNextCell() {
  HeaderWindow* const header = GetHeader();
  if (!header) return true;
  const int count = header->GetColumnCount();
  // With columns 0 and 2 editable, column 0 leads to 2, and 2 leads to column 0 of the row below.
  for (int column = m_currentColumn + 1; column < count; ++column) {
    if (header->GetColumn(column).IsEditable()) {
      m_currentColumn = column;
      return true;
    }
  }
  if (!m_currentItem) return true;
  Item* const next = RowBelow(m_currentItem);
  if (!next) return true;
  MakeVisibleAndCurrent(next);
  for (int column = 0; column < count; ++column) {
    if (header->GetColumn(column).IsEditable()) {
      m_currentColumn = column;
      break;
    }
  }
  return true;
}

bool MainWindow::MoveToPreviousCell() {
  HeaderWindow* const header = GetHeader();
  if (!header) return true;
  for (int column = m_currentColumn - 1; column >= 0; --column) {
    // The range check lets a current column beyond the header's count walk down to a valid one
    // before GetColumn is called.
    if (column < header->GetColumnCount() && header->GetColumn(column).IsEditable()) {
      m_currentColumn = column;
      return true;
    }
  }
  if (!m_currentItem) return true;
  Item* const previous = RowAbove(m_currentItem);
  if (!previous) return true;
  MakeVisibleAndCurrent(previous);
  for (int column = header->GetColumnCount() - 1; column >= 0; --column) {
    if (header->GetColumn(column).IsEditable()) {
      m_currentColumn = column;
      break;
    }
  }
  return true;
}

}  // namespace treelist
