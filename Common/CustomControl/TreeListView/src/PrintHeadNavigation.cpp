// The print-head view's edit moves: down and up a column through the head rows of every
// group, then on to the next or previous editable column.
#include "TreeListView/CTreeListPrintHeadView.h"
#include "TreeListView/HeaderWindow.h"

namespace ADVCTRLSNEW {

namespace {

using treelist::Item;

// Both helpers accept null and return null for a row without children, so lookups can be chained
// without tests in between.
Item* FirstChild(Item* item) { return item && !item->GetChildren().empty() ? item->GetChildren().front() : nullptr; }
Item* LastChild(Item* item) { return item && !item->GetChildren().empty() ? item->GetChildren().back() : nullptr; }

// The row itself, or its first (last) child when it has children.
Item* HeadRowOf(Item* row, bool first) {
  if (!row || row->GetChildren().empty()) return row;
  return first ? FirstChild(row) : LastChild(row);
}

}  // namespace

// Looks onward from the current column, then wraps. The forward wrap restarts at column 1 and the
// backward one at the last column but one. With five columns, 1 and 3 editable, forward goes from
// 1 to 3 and from 3 back to 1. Starting at the last column going forward, or at the first going
// backward, gives -1 without a wrap, as does having no header.
int CPrintHeadViewMainWindow::NextEditableColumn(bool forward) const {
  const treelist::HeaderWindow* const header = GetHeader();
  if (!header) return -1;
  const int count = header->GetColumnCount();
  const int current = GetCurrentColumn();
  const auto editable = [header](int column) { return header->GetColumn(column).IsEditable(); };
  if (forward) {
    if (current >= count - 1) return -1;
    for (int column = current + 1; column < count; ++column)
      if (editable(column)) return column;
    for (int column = 1; column < count; ++column)
      if (editable(column)) return column;
    return -1;
  }
  if (current <= 0) return -1;
  for (int column = current - 1; column >= 0; --column)
    if (editable(column)) return column;
  for (int column = count - 2; column >= 0; --column)
    if (editable(column)) return column;
  return -1;
}

// Selects the row, scrolls it into view and makes it current. The target must not be null; both
// callers check this.
void CPrintHeadViewMainWindow::MakeCurrent(Item* target) {
  const wxTreeItemId id = treelist::IdOf(target);
  SelectItem(id, wxTreeItemId(), true);
  EnsureVisible(id);
  // Read before SetCurrentItem replaces it, so that the row losing its current state is repainted
  // too.
  Item* const previous = GetCurrentItem();
  RefreshRow(target);
  if (previous && previous != target) RefreshRow(previous);
  SetCurrentItem(target);
}

// Goes into an expanded row's children first, otherwise to the next sibling of the row or of its
// nearest ancestor that has one. With groups A (a1, a2) and B (b1, b2), a2 leads to b1, and b2
// leads to a1 in the next editable column.
bool CPrintHeadViewMainWindow::MoveToNextCell() {
  Item* const current = GetCurrentItem();
  Item* target = nullptr;
  if (current && current->IsExpanded() && !current->GetChildren().empty()) {
    target = FirstChild(current);
  } else {
    for (Item* up = current; up; up = up->GetItemParent()) {
      Item* const sibling = treelist::ItemOf(GetNextSibling(treelist::IdOf(up)));
      if (!sibling) continue;
      // A row marked as having children but holding none ends the search.
      target = sibling->HasPlus() ? FirstChild(sibling) : sibling;
      break;
    }
  }
  // Also reached when there is no current row. If no further column is found, the column stays and
  // the move still returns to the top.
  if (!target) {
    const int column = NextEditableColumn(true);
    if (column != -1) SetCurrentColumn(column);
    target = HeadRowOf(FirstChild(treelist::ItemOf(GetRootItem())), true);
  }
  if (target) MakeCurrent(target);
  return true;
}

// Mirrors MoveToNextCell: b1 leads to a2, and a1 leads to b2 in the previous editable column.
bool CPrintHeadViewMainWindow::MoveToPreviousCell() {
  Item* const current = GetCurrentItem();
  Item* const root = treelist::ItemOf(GetRootItem());
  Item* target = nullptr;
  if (current && current != root) {
    Item* previous = treelist::ItemOf(GetPrevSibling(treelist::IdOf(current)));
    if (previous) {
      while (previous->IsExpanded() && !previous->GetChildren().empty()) previous = LastChild(previous);
      // The loop above has followed last children down through expanded rows, so this is the row
      // displayed just above the current one.
      target = previous;
    } else if (Item* const parent = current->GetItemParent(); parent && parent != root) {
      // In the first group the parent has no previous sibling, so this stays null and the column
      // change below takes over.
      target = LastChild(treelist::ItemOf(GetPrevSibling(treelist::IdOf(parent))));
    }
  }
  if (!target) {
    const int column = NextEditableColumn(false);
    if (column != -1) SetCurrentColumn(column);
    target = HeadRowOf(LastChild(root), false);
  }
  if (target) MakeCurrent(target);
  return true;
}

}  // namespace ADVCTRLSNEW
