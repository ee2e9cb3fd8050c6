// Mouse, keys and scrolling of the rows: selection, expansion, focus, drag, tooltips, the
// slow click that opens the editor and type-ahead search.
#include <cstdlib>

#include <wx/imaglist.h>
#include <wx/treectrl.h>

#include "TreeListShared.h"
#include "TreeListView/EditTextCtrl.h"
#include "TreeListView/HeaderWindow.h"
#include "TreeListView/MainWindow.h"
#include "TreeListView/TreeListCtrl.h"
#include "TreeListView/TreeListFamily.h"

namespace treelist {

namespace {

// Turns mouse, key and scroll input into selection, expansion, focus moves and tree events.
// OnMouse hit-tests the pointer, acts on presses and releases and hands the event to HandleDrag
// last; OnChar asks KeyTarget for a row and lets MoveByKey go there. Both paths share
// m_currentItem, the focused row, and m_shiftItem, the fixed end of a Shift range. m_family
// switches some behaviours and events on or off.
constexpr int kFindDelayMs = 500;
// Farther than this in either direction a held button starts a drag.
constexpr int kDragThreshold = 3;
constexpr int kFindMode = kFindExpanded | kFindPartial | kFindNoCase;

bool AnyButtonDown(const wxMouseEvent& event) { return event.LeftDown() || event.MiddleDown() || event.RightDown(); }

}  // namespace

void MainWindow::SendPointEvent(wxEventType type, Item* item, const wxPoint& point) {
  wxTreeEvent event(type, 0);
  // OnMouse has already set the current column from the hit test, so the event reports the column
  // under the pointer.
  event.SetInt(m_currentColumn);
  event.SetPoint(point);
  SendEvent(type, item, &event);
}

void MainWindow::ShowToolTipOf(Item* item) {
  // Moves within one row stop here, so the tooltip is not set again while the pointer stays on it.
  if (item == m_toolTipItem) return;
  if (item && item->GetToolTip()) {
    m_toolTipItem = item;
    wxScrolledWindow::SetToolTip(*item->GetToolTip());
  } else if (item && m_itemToolTips) {
    m_toolTipItem = item;
    wxScrolledWindow::SetToolTip(wxString());
  } else if (!item || m_toolTipItem) {
    // Reached when the pointer leaves the rows, or goes from a row with a tooltip to one without;
    // the window's own text returns.
    m_toolTipItem = nullptr;
    wxScrolledWindow::SetToolTip(m_toolTipText);
  }
}

void MainWindow::EndDrag(bool sendEvent, Item* item, const wxPoint& point) {
  // The flags are cleared before the event goes out, so a handler already finds the drag finished.
  // The capture is released only if held, as wxWidgets requires.
  m_dragStarted = m_dragging = false;
  if (HasCapture()) ReleaseMouse();
  RefreshSelectedRows(m_rootItem);
  if (sendEvent) SendPointEvent(wxEVT_TREE_END_DRAG, item, point);
}

// True when the event ends here.
bool MainWindow::HandleDrag(const wxMouseEvent& event, Item* item) {
  const bool dragEvent = event.Dragging();
  // During a drag a new button press cancels it without an event, movement passes through, and
  // anything else, normally the release, ends it with wxEVT_TREE_END_DRAG.
  if (m_dragging) {
    if (AnyButtonDown(event)) {
      EndDrag(false, nullptr, wxPoint());
      return true;
    }
    if (dragEvent) return false;
    EndDrag(true, item, event.GetPosition());
    return true;
  }
  if (!dragEvent) {
    m_dragStarted = false;  // released before the threshold: the next drag starts anew
    return false;
  }
  // The first movement only records where the drag began. Row and column are kept because the
  // pointer may be over another row by the time the threshold is passed.
  if (!m_dragStarted) {
    m_dragStart = event.GetPosition();
    m_dragColumn = m_currentColumn;
    m_dragItem = item;
    m_dragStarted = true;
    return true;
  }
  const wxPoint moved = event.GetPosition() - m_dragStart;
  // The axes are tested separately: a move of 3 by 3 still waits, one of 4 by 0 starts the drag.
  if (std::abs(moved.x) <= kDragThreshold && std::abs(moved.y) <= kDragThreshold) return true;
  m_dragging = true;
  // m_dragging has just changed, so the selected rows are repainted, as they are again in EndDrag.
  RefreshSelectedRows(m_rootItem);
  const wxEventType type = event.LeftIsDown() ? wxEVT_TREE_BEGIN_DRAG : wxEVT_TREE_BEGIN_RDRAG;
  wxTreeEvent begin(type, 0);
  begin.SetInt(m_dragColumn);
  begin.SetPoint(event.GetPosition());
  // Starts out vetoed, following the wxWidgets convention that a handler calls Allow() to accept a
  // drag.
  begin.Veto();
  SendEvent(type, m_dragItem, &begin);
  return true;
}

void MainWindow::OnMouse(wxMouseEvent& event) {
  // The owner's handlers come first; if one processes the event without skipping it, nothing below
  // runs.
  if (m_owner && m_owner->GetEventHandler()->ProcessEvent(event)) return;
  if (!m_rootItem) return;
  if (m_family.skipsMovesWhileEditing && m_editControl && m_editControl->IsShown() && event.Moving()) return;
  int flags = 0;
  int column = -1;
  Item* const item = HitTestItem(CalcUnscrolledPosition(event.GetPosition()), flags, column);
  // Follows the pointer on plain moves too, not just on clicks. The drag, the edit check and the
  // events sent from here read it.
  m_currentColumn = column;
  const bool onButton = item && item->HasPlus() && (flags & wxTREE_HITTEST_ONITEMBUTTON);
  // A disabled row ignores the left button, except on its expand button.
  const bool leftIgnored = m_family.disabledItems && item && item->IsDisabled() && !onButton &&
                           (event.LeftDown() || event.LeftDClick());
  const bool dragEvent = event.Dragging();
  const bool multiple = HasFlag(wxTR_MULTIPLE);
  const bool modified = event.ControlDown() || event.ShiftDown();
  const bool selectingDown = event.LeftDown() || event.RightDown();
  bool select = false;
  bool mayActivate = false;
  if (!m_dragging && !dragEvent && !leftIgnored) {
    // A double click on the expand button must not activate the row.
    mayActivate = !onButton;
    if (!(onButton && event.LeftDown())) {
      if (!multiple) {
        select = selectingDown;
      } else if (modified) {
        select = selectingDown;
        // On a release this keeps a Ctrl or Shift click from starting the editor.
        m_lastOnSame = false;
      } else {
        // A press on a row that is already selected waits for the release, so a selection of
        // several rows survives the press and can be dragged. With rows 2 to 4 selected, pressing
        // on 3 changes nothing and releasing leaves only 3.
        select = item && item->IsSelected() ? event.LeftUp() : selectingDown;
      }
    }
  }
  if (AnyButtonDown(event)) SetFocus();
  ShowToolTipOf(item);

  bool handled = false;
  if (!dragEvent && !leftIgnored) {
    // Does not mark the event as handled or end it, so the same press can also select the row.
    if (event.LeftDown() && item && GetCheckColumn() != -1)
      ToggleOnClick(item, CalcUnscrolledPosition(event.GetPosition()));
    // Must run before the selection below moves m_currentItem. The first click on a row gives
    // false, a second one true, and only then may the release start an edit.
    if (event.LeftDown()) m_lastOnSame = item == m_currentItem;
    if (event.LeftDown() && onButton) {
      Toggle(IdOf(item));
      handled = true;
    } else if (select) {
      if (!item && StopsOnEmptyClick()) return;
      if (item) BeforeClickSelect(event, item);
      if (event.LeftDown() && multiple && event.ShiftDown()) {
        // The anchor is set once and kept while Shift clicks follow: from row 2, Shift clicks on 5
        // and then 7 both extend from 2. Any other selecting click drops it.
        if (!m_shiftItem) m_shiftItem = m_currentItem;
      } else {
        m_shiftItem = nullptr;
      }
      // The last argument asks to unselect the other rows, except for a Ctrl or Shift click in
      // multiple mode. If SelectItem returns false, the current row stays as it was.
      if (SelectItem(IdOf(item), IdOf(m_shiftItem), !(multiple && modified))) {
        EnsureVisible(IdOf(item));
        Item* const previous = m_currentItem;
        m_currentItem = item;
        if (previous && previous != item) RefreshRow(previous);
        AfterClickSelect();
      }
      handled = true;
    }
    // A right or middle press also selects; the click is reported after that.
    if (event.MiddleDown()) {
      SendEvent(wxEVT_TREE_ITEM_MIDDLE_CLICK, item);
      handled = true;
    } else if (event.RightDown()) {
      SendEvent(wxEVT_TREE_ITEM_RIGHT_CLICK, item);
      handled = true;
    } else if (event.RightUp()) {
      if (m_family.buttonUpEvent != wxEVT_NULL) SendPointEvent(m_family.buttonUpEvent, item, event.GetPosition());
      // Sent on the release, after the press has had its chance to select the row the menu is for.
      SendPointEvent(wxEVT_TREE_ITEM_MENU, item, event.GetPosition());
    }
    if (event.LeftUp()) {
      // The edit is delayed by the timer because this release may be the first half of a double
      // click, which stops the timer below. The check has to come before m_lastOnSame is reset.
      if (StartsEditOnRelease(item, flags)) {
        m_renameTimer->Start(kRenameDelayMs, wxTIMER_ONE_SHOT);
        handled = true;
      }
      m_lastOnSame = false;
      if (m_family.buttonUpEvent != wxEVT_NULL) SendPointEvent(m_family.buttonUpEvent, item, event.GetPosition());
    }
  }
  if (event.LeftDClick() && !item && StopsOnEmptyClick()) return;
  if (event.LeftDClick() && mayActivate) {
    m_renameTimer->Stop();
    m_lastOnSame = false;
    if (SelectItem(IdOf(item), wxTreeItemId(), true) && item) {
      // The row expands or collapses only if no handler took the activation.
      if (!SendEvent(wxEVT_TREE_ITEM_ACTIVATED, item) && item->HasPlus()) Toggle(IdOf(item));
    }
    handled = true;
  }
  if (HandleDrag(event, item)) return;
  // Events nothing here acted on go on to the default processing.
  if (!handled) event.Skip();
}

void MainWindow::ToggleOnClick(Item* item, const wxPoint& unscrolled) {
  const HeaderWindow* const header = GetHeader();
  const int column = GetCheckColumn();
  if (!header || column >= header->GetColumnCount()) return;
  int start = 0;
  for (int i = 0; i < column; ++i) start += header->GetColumnWidth(i);
  int imageWidth = 0;
  int imageHeight = 0;
  if (m_imageListNormal) m_imageListNormal->GetSize(0, imageWidth, imageHeight);
  // The sensitive area is as wide as the first image and starts 5 pixels into the column: with 100
  // pixels of columns before it and a 16 pixel image, x from 105 to 121 counts.
  if (unscrolled.x < start + 5 || unscrolled.x > start + 5 + imageWidth) return;
  long state = 0;
  // The cell's text holds the check state as a number. Text that is no number counts as 0, and a
  // negative number makes the row ignore the click.
  if (!CellText(item, column).ToLong(&state)) state = 0;
  if (state >= 0) ToggleCheck(item, static_cast<int>(state));
}

bool MainWindow::StartsEditOnRelease(Item* item, int flags) const {
  const HeaderWindow* const header = GetHeader();
  // Needs a press on the row that was already current and a release on that same row, over its
  // label or a column. The test for -1 must precede the column lookup.
  return m_lastOnSame && item && item == m_currentItem && m_currentColumn != -1 && header &&
         header->IsColumnEditable(m_currentColumn) && (flags & (wxTREE_HITTEST_ONITEMLABEL | kHitTestOnColumn));
}

Item* MainWindow::RowAbove(Item* item) const {
  Item* previous = ItemOf(GetPrevSibling(IdOf(item)));
  if (previous) {
    // The row above is the deepest last descendant of the previous sibling: if A is open and ends
    // with B, which is open and ends with C, the answer is C.
    while (previous && previous->IsExpanded() && previous->HasPlus())
      previous = previous->GetChildren().empty() ? nullptr : previous->GetChildren().back();
    return previous;
  }
  previous = item->GetItemParent();
  // A first child goes up to its parent, but a hidden root is not a row to land on.
  return previous == m_rootItem && HasFlag(wxTR_HIDE_ROOT) ? nullptr : previous;
}

Item* MainWindow::RowBelow(Item* item) const {
  if (item->IsExpanded() && !item->GetChildren().empty()) return item->GetChildren().front();
  // Without open children, climbs until an ancestor has a next sibling; the last row of the tree
  // gives null.
  for (Item* up = item; up; up = up->GetItemParent()) {
    if (Item* const next = ItemOf(GetNextSibling(IdOf(up)))) return next;
  }
  return nullptr;
}

Item* MainWindow::PageTarget(bool down) {
  const wxTreeItemId edge = down ? GetLastVisible(false, true) : GetFirstVisible(false, true);
  // The first press goes to the edge row of the view; only when that is already current does the
  // next one move by a page.
  if (ItemOf(edge) != m_currentItem) return ItemOf(edge);
  const int page = GetClientSize().y - GetLineHeight(m_currentItem);
  wxPoint at = CalcUnscrolledPosition(wxPoint(1, down ? page : 1));
  // With a page of 180 and the view scrolled by 400, down looks at 400 + 180 + 180 = 760 and up at
  // 401 - 180 = 221. Going up stops at 0; going down past the rows falls back to the last one.
  at.y = down ? at.y + page : std::max(0, at.y - page);
  int flags = 0;
  int column = -1;
  Item* const hit = HitTestItem(at, flags, column);
  if (!hit && down) return ItemOf(GetLastVisible(false, false));
  return hit;
}

Item* MainWindow::TypeAhead(int code) {
  // The timer serves only as a clock: a key within 500 ms of the previous one extends the search
  // text, a later one starts it afresh.
  if (!m_findTimer->IsRunning()) m_findString.clear();
  m_findString.Append(wxUniChar(static_cast<unsigned>(code)));
  m_findTimer->Start(kFindDelayMs, wxTIMER_ONE_SHOT);
  wxTreeItemId found = FindItem(IdOf(m_currentItem), m_findString, kFindMode);
  // Drops characters from the end until something matches or one is left. Typing "abx" where only
  // "ab" matches searches for "ab" and keeps that as the text for the next key.
  while (!found.IsOk() && m_findString.length() > 1) {
    m_findString.RemoveLast();
    found = FindItem(IdOf(m_currentItem), m_findString, kFindMode);
  }
  return ItemOf(found);
}

// The row a key moves to; keys that act in place answer none and say whether they consumed it.
Item* MainWindow::KeyTarget(const wxKeyEvent& event, bool& consumed) {
  // Not null here, since OnChar returns earlier when there is no current row.
  Item* const current = m_currentItem;
  const bool hiddenRoot = HasFlag(wxTR_HIDE_ROOT);
  consumed = true;
  switch (const int code = event.GetKeyCode()) {
    case WXK_SPACE:
      // Passing false leaves the selection of other rows alone.
      SelectItem(IdOf(current), wxTreeItemId(), false);
      return nullptr;
    case WXK_RETURN:
      if (!SendEvent(wxEVT_TREE_ITEM_ACTIVATED, current) && current->HasPlus()) Toggle(IdOf(current));
      return nullptr;
    case WXK_BACK: {
      Item* const parent = current->GetItemParent();
      // A top row under a hidden root has no parent to show, so the key goes to the row before it
      // instead.
      if (parent != m_rootItem || !hiddenRoot) return parent;
      return ItemOf(LeavesOutHidden() ? GetPrevVisible(IdOf(current), false, false) : GetPrevSibling(IdOf(current)));
    }
    case 1:
      // Select-all's key where the family has it; otherwise a key like any below 32.
      if (!m_family.selectAll) consumed = false;
      return nullptr;
    case '+':
    case WXK_ADD:
      if (current->HasPlus() && !current->IsExpanded()) Expand(IdOf(current));
      return nullptr;
    case '-':
    case WXK_SUBTRACT:
      if (current->HasPlus() && current->IsExpanded()) Collapse(IdOf(current));
      return nullptr;
    case '*':
    case WXK_MULTIPLY:
      if (current->HasPlus()) {
        // Not symmetrical: opening expands the whole branch, closing collapses only this row.
        if (current->IsExpanded())
          Collapse(IdOf(current));
        else
          ExpandAll(IdOf(current));
      }
      return nullptr;
    case WXK_HOME:
      return ItemOf(GetFirstVisible(false, false));
    case WXK_END:
      return ItemOf(GetLastVisible(false, false));
    case WXK_PAGEUP:
      return PageTarget(false);
    case WXK_PAGEDOWN:
      return PageTarget(true);
    case WXK_UP:
      return LeavesOutHidden() ? ItemOf(GetPrevVisible(IdOf(current), false, false)) : RowAbove(current);
    case WXK_DOWN:
      // An open row with children leads to its first child through RowBelow in either mode; only
      // the other cases ask for the next visible row.
      if (!LeavesOutHidden() || (current->IsExpanded() && !current->GetChildren().empty())) return RowBelow(current);
      return ItemOf(GetNextVisible(IdOf(current), false, false));
    case WXK_LEFT: {
      // The first press closes an open row, the next one moves to the parent.
      if (current->IsExpanded()) {
        Collapse(IdOf(current));
        return nullptr;
      }
      Item* const parent = current->GetItemParent();
      return parent == m_rootItem && hiddenRoot ? ItemOf(GetPrevSibling(IdOf(current))) : parent;
    }
    case WXK_RIGHT:
      if (!current->IsExpanded() && current->HasPlus()) {
        Expand(IdOf(current));
        return nullptr;
      }
      return current->IsExpanded() && !current->GetChildren().empty() ? current->GetChildren().front() : nullptr;
    default:
      consumed = false;
      // consumed stays false even if the search finds a row, so OnChar moves there and still skips
      // the key. Codes below the space character start no search.
      return code < WXK_SPACE ? nullptr : TypeAhead(code);
  }
}

void MainWindow::MoveByKey(Item* next, const wxKeyEvent& event) {
  // With Ctrl held only the current row moves and the selection stays. Shift in multiple mode
  // extends from m_shiftItem, which OnChar has set beforehand.
  if (!event.ControlDown())
    SelectItem(IdOf(next), IdOf(m_shiftItem), !(HasFlag(wxTR_MULTIPLE) && event.ShiftDown()));
  EnsureVisible(IdOf(next));
  Item* const previous = m_currentItem;
  m_currentItem = next;
  if (previous && previous != next) RefreshRow(previous);
}

void MainWindow::OnChar(wxKeyEvent& event) {
  wxTreeEvent keyEvent(wxEVT_TREE_KEY_DOWN, 0);
  keyEvent.SetInt(m_currentColumn);
  keyEvent.SetKeyEvent(event);
  // A handler that takes the key-down event keeps the key from doing anything here.
  if (SendEvent(wxEVT_TREE_KEY_DOWN, nullptr, &keyEvent)) return;
  bool firstKey = false;
  if (!m_currentItem) {
    if (!m_rootItem) return;
    // With no current row, the first key selects a starting row, the root or its first child if
    // the root is hidden, and is not used to move any further.
    m_currentItem = m_rootItem;
    if (HasFlag(wxTR_HIDE_ROOT)) {
      const auto& children = m_rootItem->GetChildren();
      m_currentItem = children.empty() ? nullptr : children.front();
      RefreshRow(m_rootItem);
    }
    SelectItem(IdOf(m_currentItem), wxTreeItemId(), true);
    firstKey = true;
  }
  const bool multiple = HasFlag(wxTR_MULTIPLE);
  if (multiple && event.ShiftDown()) {
    // Has to be set before the key moves m_currentItem, or the range would start at the new row.
    if (!m_shiftItem) m_shiftItem = m_currentItem;
  } else {
    m_shiftItem = nullptr;
  }
  const int code = event.GetKeyCode();
  // Ctrl+A can arrive as control code 1 or as the letter, so both are accepted.
  if (m_family.selectAll && (code == 1 || code == 'A' || code == 'a') && event.ControlDown() && multiple) {
    SelectAll();
    return;
  }
  if (firstKey || !m_currentItem) return;
  bool consumed = true;
  Item* const next = KeyTarget(event, consumed);
  if (next) MoveByKey(next, event);
  if (!consumed) event.Skip();
}

void MainWindow::OnScroll(wxScrollWinEvent& event) {
  // Taking the event stops the toolkit's own scrolling, so the window scrolls here.
  HandleOnScroll(event);
  if (event.GetOrientation() == wxHORIZONTAL) {
    if (HeaderWindow* const header = GetHeader()) {
      // The header is a window of its own, so it must be redrawn to stay in line with the columns;
      // Update paints it at once.
      header->Refresh();
      header->Update();
    }
    return;
  }
  if (m_family.scrolledEvent == wxEVT_NULL) return;
  int viewY = 0;
  GetViewStart(nullptr, &viewY);
  // Read after HandleOnScroll, so it sees the new position. With a range of 100 and a thumb of 20,
  // position 80 is the end and sends the scrolled-to-end event instead.
  const bool atEnd = GetScrollThumb(wxVERTICAL) + viewY == GetScrollRange(wxVERTICAL);
  wxTreeEvent scrolled(atEnd ? m_family.scrolledToEndEvent : m_family.scrolledEvent, 0);
  SendEvent(scrolled.GetEventType(), nullptr, &scrolled);
}

}  // namespace treelist
