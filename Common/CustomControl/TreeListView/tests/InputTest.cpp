// Keys, mouse and scrolling of the rows: selection rules, type-ahead, drag threshold, the slow
// click that opens the editor, the events a release sends and scrolling to the end.
#include <string>
#include <vector>

#include "TreeListTestSupport.h"

using namespace tltest;
using treelist::Item;

namespace {

// Sends synthesized key, mouse and scroll events straight to the row window and checks selection,
// current row and the tree events that come back. Rows builds and shows a two-column list, and its
// Key, Mouse and Click deliver an event and return once it has been handled, so a test can read
// the outcome on the next line. State is read from the items themselves or from the InputLog bound
// to the control, which keeps a Sent per event in order of arrival. Click positions come from the
// laid-out items, so the list must be settled before the first click.
struct Sent {
  wxEventType type;
  Item* item;
  int integer;
  wxPoint point;
};

// Records the events the rows send beyond selection and expansion.
class InputLog {
 public:
  // The handlers capture this, so a log must stay at one address while the control can still send
  // events.
  explicit InputLog(wxWindow* control) {
    for (const wxEventType type : std::initializer_list<wxEventType>{wxEVT_TREE_ITEM_ACTIVATED, wxEVT_TREE_ITEM_RIGHT_CLICK, wxEVT_TREE_ITEM_MENU,
                                   wxEVT_TREE_BEGIN_DRAG, wxEVT_TREE_BEGIN_RDRAG, wxEVT_TREE_END_DRAG,
                                   static_cast<wxEventType>(ADVCTRLSNEW::wxEVT_TREELIST_ITEM_BUTTON_UP),
                                   static_cast<wxEventType>(ADVCTRLSNEW::wxEVT_TREELIST_SCROLLED),
                                   static_cast<wxEventType>(ADVCTRLSNEW::wxEVT_TREELIST_SCROLLED_TO_END)}) {
      control->Bind(wxEventTypeTag<wxTreeEvent>(type), [this](wxTreeEvent& event) {
        // The values are copied out because the event object does not outlive the handler.
        sent.push_back({event.GetEventType(), treelist::ItemOf(event.GetItem()), event.GetInt(), event.GetPoint()});
        // A skipped event counts as unprocessed for its sender. Only an activation with
        // processActivation set stays unskipped: Skip(!true || false) is Skip(false).
        event.Skip(!processActivation || event.GetEventType() != wxEVT_TREE_ITEM_ACTIVATED);
      });
    }
  }
  std::vector<wxEventType> Types() const {
    std::vector<wxEventType> types;
    for (const Sent& one : sent) types.push_back(one.type);
    return types;
  }
  int Count(wxEventType type) const {
    int count = 0;
    for (const Sent& one : sent) count += one.type == type ? 1 : 0;
    return count;
  }
  std::vector<Sent> sent;
  bool processActivation = false;
};

// Rows under a hidden root in two columns of 100 px.
struct Rows {
  // The log binds to frame.control, so the frame has to be built first; the member order below
  // ensures that.
  Rows(long style, const std::vector<std::string>& names, wxPoint position = wxPoint(20, 20))
      : frame(style | wxTR_HIDE_ROOT | wxTR_NO_LINES, wxSize(360, 200), position), log(frame.control) {
    frame.control->AddColumn("Name", 100, 0, -1, true, true);
    frame.control->AddColumn("Note", 100);
    root = frame.control->AddRoot("Root");
    for (const std::string& name : names) items.push_back(frame.control->AppendItem(root, wxString::FromUTF8(name)));
    frame.Show();
    Settle();
  }
  // Waits for the layout to clear the dirty flag before repainting, because item positions read
  // earlier may be out of date. Call it again after adding rows.
  void Settle() {
    uitest::PumpUntil([this] { return !frame.rows->IsDirty(); });
    frame.rows->Refresh();
    uitest::PumpPaints(frame.rows);
  }
  // The default x of 150 lies in the second column, which spans 100 to 199, so a plain click
  // misses the label. The y is the row's middle in unscrolled coordinates and fits the window only
  // while the list is at its top.
  wxPoint RowPoint(int row, int x = 150) const {
    return wxPoint(x, I(items[row])->GetY() + frame.rows->GetLineHeight() / 2);
  }
  void Key(int code, bool control = false, bool shift = false) {
    wxKeyEvent event(wxEVT_CHAR);
    event.SetEventObject(frame.rows);
    event.m_keyCode = code;
    event.SetControlDown(control);
    event.SetShiftDown(shift);
    frame.rows->ProcessWindowEvent(event);
  }
  // leftHeld matters for motion: a move counts as part of a drag only with the button reported
  // down. A left press sets that state by itself.
  void Mouse(wxEventType type, wxPoint at, bool control = false, bool shift = false, bool leftHeld = false) {
    wxMouseEvent event(type);
    event.SetEventObject(frame.rows);
    event.SetPosition(at);
    event.SetControlDown(control);
    event.SetShiftDown(shift);
    event.SetLeftDown(leftHeld || type == wxEVT_LEFT_DOWN);
    frame.rows->ProcessWindowEvent(event);
  }
  void Click(int row, bool control = false, bool shift = false) {
    Mouse(wxEVT_LEFT_DOWN, RowPoint(row), control, shift);
    Mouse(wxEVT_LEFT_UP, RowPoint(row), control, shift);
  }
  // Gives row indices in ascending order whatever the order of selection. Children appended by a
  // test are not in items and so do not show up here.
  std::vector<int> Selected() const {
    std::vector<int> rows;
    for (std::size_t i = 0; i < items.size(); ++i)
      if (I(items[i])->IsSelected()) rows.push_back(static_cast<int>(i));
    return rows;
  }
  Item* Current() const { return frame.rows->GetCurrentItem(); }

  TreeFrame frame;
  InputLog log;
  wxTreeItemId root;
  std::vector<wxTreeItemId> items;
};

const std::vector<std::string> kFour = {"one", "two", "three", "four", "five", "six"};

// With the root hidden no row is current at first, and the first key is spent on choosing row 0.
// End would otherwise go to row 5, and x matches no name.
TEST(Keys, FirstKeyWithHiddenRootOnlyMakesTheFirstRowCurrent) {
  for (const int code : {static_cast<int>(WXK_DOWN), static_cast<int>(WXK_END), static_cast<int>('x')}) {
    Rows rows(0, kFour);
    rows.Key(code);
    EXPECT_EQ(rows.Current(), I(rows.items[0])) << code;
    EXPECT_EQ(rows.Selected(), std::vector<int>{0}) << code;
  }
  // Needs a fresh list, since Ctrl+A must be the very first key here.
  Rows multiple(wxTR_MULTIPLE, kFour);
  multiple.Key('a', true);
  EXPECT_EQ(multiple.Selected().size(), kFour.size()) << "Ctrl+A on the first key still selects all";
}

TEST(Keys, ShiftExtendsFromTheAnchorAndCtrlMovesOnlyTheFocus) {
  Rows rows(wxTR_MULTIPLE, kFour);
  // Spent on making row 0 current, which also sets the anchor for the Shift steps.
  rows.Key(WXK_DOWN);
  for (int i = 0; i < 3; ++i) rows.Key(WXK_DOWN, false, true);
  EXPECT_EQ(rows.Selected(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(rows.Current(), I(rows.items[3]));
  // Moves the focus to row 4 and leaves the selection at 0 to 3, so the two now differ.
  rows.Key(WXK_DOWN, true);
  EXPECT_EQ(rows.Current(), I(rows.items[4]));
  EXPECT_EQ(rows.Selected(), (std::vector<int>{0, 1, 2, 3}));
  // A plain key starts from the focused row 4, not from the selection, and so lands on row 3 and
  // selects it alone.
  rows.Key(WXK_UP);
  EXPECT_EQ(rows.Selected(), std::vector<int>{3});
}

TEST(Keys, PageDownGoesToTheLastWhollyShownRowThenByPagesThenToTheEnd) {
  std::vector<std::string> names;
  for (int i = 0; i < 30; ++i) names.push_back("row " + std::to_string(i));
  Rows rows(0, names);
  rows.Key(WXK_DOWN);
  // Taken before paging, because the next key may scroll and change which row is the last one
  // shown.
  const Item* const lastShown = I(rows.frame.rows->GetLastVisible(false, true));
  ASSERT_NE(lastShown, nullptr);
  rows.Key(WXK_PAGEDOWN);
  EXPECT_EQ(rows.Current(), lastShown);
  std::vector<const Item*> visited = {rows.Current()};
  // The limit of ten pages ends the loop even if paging stops moving; the check for the last row
  // then fails instead of hanging.
  for (int i = 0; i < 10 && rows.Current() != I(rows.items.back()); ++i) {
    rows.Key(WXK_PAGEDOWN);
    visited.push_back(rows.Current());
  }
  // The list holds the row after the first page key, so more than two entries mean at least two
  // further pages.
  EXPECT_GT(visited.size(), 2u) << "more than one page";
  EXPECT_EQ(rows.Current(), I(rows.items.back())) << "past the tree: the last row";
  EXPECT_NE(visited[1], visited[0]);
}

TEST(Keys, TypeAheadSearchesWithinHalfASecondFallsBackAndRestartsAfterAPause) {
  Rows rows(0, {"Apple", "Banana", "Bcd", "Cherry", "bravo"});
  rows.Key(WXK_DOWN);  // the first key makes Apple current
  // The search ignores case: b typed from Apple finds Banana, the next row that begins with it.
  rows.Key('b');
  EXPECT_EQ(rows.Current(), I(rows.items[1]));
  // Typed at once, so the search text grows to "bc" and passes on to Bcd.
  rows.Key('c');
  EXPECT_EQ(rows.Current(), I(rows.items[2])) << "b then c";
  // 650 ms is longer than the half second that joins keys, so the next letter starts a new text.
  uitest::PumpFor(650);
  // Starts below Bcd, skips Cherry and finds bravo; a search from the top would have stopped at
  // Banana.
  rows.Key('b');
  EXPECT_EQ(rows.Current(), I(rows.items[4])) << "a new search after the pause, from the current row";
  rows.Key('x');
  EXPECT_EQ(rows.Current(), I(rows.items[1])) << "no bx: falls back to b, wrapping to the top";
  uitest::PumpFor(650);
  rows.Key('a');
  EXPECT_EQ(rows.Current(), I(rows.items[0])) << "a without Ctrl searches";
}

TEST(Keys, AProcessedActivationDoesNotToggle) {
  for (const bool processed : {false, true}) {
    Rows rows(wxTR_HAS_BUTTONS, {"parent", "other"});
    rows.frame.control->AppendItem(rows.items[0], "child");
    // The child was added after the constructor settled the list, so it is laid out again before
    // RowPoint is used.
    rows.Settle();
    rows.log.processActivation = processed;
    // The double click falls in the second column, clear of the expand button, so a change in
    // expansion comes from the activation alone.
    rows.Mouse(wxEVT_LEFT_DCLICK, rows.RowPoint(0));
    EXPECT_EQ(rows.log.Count(wxEVT_TREE_ITEM_ACTIVATED), 1);
    EXPECT_EQ(I(rows.items[0])->IsExpanded(), !processed) << "processed " << processed;
  }
}

TEST(Mouse, MultipleSelectionRulesForPlainCtrlAndShiftClicks) {
  Rows rows(wxTR_MULTIPLE, kFour);
  rows.Click(1);
  rows.Click(2, true);
  ASSERT_EQ(rows.Selected(), (std::vector<int>{1, 2}));
  // Press and release are sent apart so the selection can be read in between; Click would hide the
  // intermediate state.
  rows.Mouse(wxEVT_LEFT_DOWN, rows.RowPoint(1));
  EXPECT_EQ(rows.Selected(), (std::vector<int>{1, 2})) << "a press on a selected row keeps the selection";
  rows.Mouse(wxEVT_LEFT_UP, rows.RowPoint(1));
  EXPECT_EQ(rows.Selected(), std::vector<int>{1}) << "the release selects the row alone";
  // From {1}, Ctrl on row 3 gives {1, 3}, and Ctrl on row 1 then takes it out again.
  rows.Click(3, true);
  rows.Click(1, true);
  EXPECT_EQ(rows.Selected(), std::vector<int>{3}) << "Ctrl toggles";
  // The plain click moves the anchor to row 0, from which the Shift click counts.
  rows.Click(0);
  rows.Click(3, false, true);
  EXPECT_EQ(rows.Selected(), (std::vector<int>{0, 1, 2, 3})) << "Shift takes the range from the anchor";
}

TEST(Mouse, DragStartsBeyondThreePixelsOnceWithTheStartItemAndColumn) {
  Rows rows(0, kFour);
  const wxPoint start = rows.RowPoint(1);
  rows.Mouse(wxEVT_LEFT_DOWN, start);
  rows.Mouse(wxEVT_MOTION, start, false, false, true);
  // (3, 3) is about 4.2 px away in a straight line yet starts no drag, so the threshold holds for
  // each axis separately.
  rows.Mouse(wxEVT_MOTION, start + wxPoint(3, 3), false, false, true);
  EXPECT_EQ(rows.log.Count(wxEVT_TREE_BEGIN_DRAG), 0);
  // Goes far from the start, to row 2 and the first column, so the event must carry the pressed
  // row and column and not those under the pointer.
  rows.Mouse(wxEVT_MOTION, rows.RowPoint(2, 50), false, false, true);
  // Further moves with the button held must not send a second begin event.
  rows.Mouse(wxEVT_MOTION, start + wxPoint(4, 0), false, false, true);
  rows.Mouse(wxEVT_MOTION, start + wxPoint(20, 0), false, false, true);
  ASSERT_EQ(rows.log.Count(wxEVT_TREE_BEGIN_DRAG), 1);
  // Valid only until the next event is logged, as a push_back may move the vector's storage.
  const Sent& begin = rows.log.sent.back();
  EXPECT_EQ(begin.item, I(rows.items[1]));
  EXPECT_EQ(begin.integer, 1) << "the column where the drag started";
  // The end event names the row under the release, row 3, and not the dragged one.
  rows.Mouse(wxEVT_LEFT_UP, rows.RowPoint(3));
  ASSERT_EQ(rows.log.Count(wxEVT_TREE_END_DRAG), 1);
  EXPECT_EQ(rows.log.sent.back().item, I(rows.items[3]));
}

TEST(Mouse, ASlowSecondClickOnTheLabelEditsADoubleClickDoesNot) {
  Rows rows(wxTR_EDIT_LABELS, kFour);
  // Selects the row through the second column, so the label click that follows is the second click
  // on a selected row.
  rows.Click(0);
  const wxPoint label(I(rows.items[0])->GetTextX() + 3, rows.RowPoint(0).y);
  rows.Mouse(wxEVT_LEFT_DOWN, label);
  rows.Mouse(wxEVT_LEFT_UP, label);
  ASSERT_TRUE(rows.frame.rows->GetRenameTimer()->IsRunning());
  // The timer is stopped and fired by hand, which opens the editor without a wait and keeps the
  // timer from firing again later.
  rows.frame.rows->GetRenameTimer()->Stop();
  rows.frame.rows->GetRenameTimer()->Notify();
  ASSERT_NE(rows.frame.rows->GetEditControl(), nullptr);
  rows.frame.rows->GetEditControl()->Finish(true, 0);
  // Lets pending events run before the second half, which expects to find no editor.
  uitest::Pump();

  rows.Mouse(wxEVT_LEFT_DOWN, label);
  rows.Mouse(wxEVT_LEFT_UP, label);
  // The first release may have started the timer; the double click has to leave it stopped, and so
  // does the release after it.
  rows.Mouse(wxEVT_LEFT_DCLICK, label);
  rows.Mouse(wxEVT_LEFT_UP, label);
  EXPECT_FALSE(rows.frame.rows->GetRenameTimer()->IsRunning());
  // Spends real time so that an editor opened late would be noticed.
  uitest::PumpFor(400);
  EXPECT_EQ(rows.frame.rows->GetEditControl(), nullptr);
}

TEST(Mouse, RightReleaseSendsButtonUpThenMenuWithItemAndPoint) {
  Rows rows(0, kFour);
  const wxPoint at = rows.RowPoint(2);
  rows.Mouse(wxEVT_RIGHT_DOWN, at);
  rows.Mouse(wxEVT_RIGHT_UP, at);
  // The whole list is compared, so an extra event fails the test as much as a wrong order.
  const std::vector<wxEventType> expected = {wxEVT_TREE_ITEM_RIGHT_CLICK, ADVCTRLSNEW::wxEVT_TREELIST_ITEM_BUTTON_UP,
                                             wxEVT_TREE_ITEM_MENU};
  ASSERT_EQ(rows.log.Types(), expected);
  for (const Sent& one : rows.log.sent) {
    EXPECT_EQ(one.item, I(rows.items[2]));
    EXPECT_EQ(one.integer, 1);
  }
  // Index 2 is the menu event; its point is in the row window's own coordinates, as sent.
  EXPECT_EQ(rows.log.sent[2].point, at);
  // A left release without a press, below the six rows, still sends the button event, with no
  // item.
  rows.Mouse(wxEVT_LEFT_UP, wxPoint(150, 190));
  ASSERT_EQ(rows.log.sent.back().type, ADVCTRLSNEW::wxEVT_TREELIST_ITEM_BUTTON_UP);
  EXPECT_EQ(rows.log.sent.back().item, nullptr) << "no row under the pointer";
}

TEST(Scroll, VerticalScrollingScrollsAndTellsWhetherItReachedTheEnd) {
  std::vector<std::string> names;
  for (int i = 0; i < 40; ++i) names.push_back("row " + std::to_string(i));
  Rows rows(0, names);
  // The scroll event goes to the row window itself, as a scrollbar's would, so its own handler
  // does both the scrolling and the reporting.
  auto scroll = [&rows](wxEventType type) {
    wxScrollWinEvent event(type, 0, wxVERTICAL);
    event.SetEventObject(rows.frame.rows);
    rows.frame.rows->ProcessWindowEvent(event);
  };
  scroll(wxEVT_SCROLLWIN_BOTTOM);
  int viewY = 0;
  // The view start is in scroll units, not pixels; the checks only need zero or more than zero.
  rows.frame.rows->GetViewStart(nullptr, &viewY);
  EXPECT_GT(viewY, 0) << "the window scrolled";
  // Has to stop the test here, since back() on an empty vector is undefined.
  ASSERT_FALSE(rows.log.sent.empty());
  EXPECT_EQ(rows.log.sent.back().type, ADVCTRLSNEW::wxEVT_TREELIST_SCROLLED_TO_END);
  scroll(wxEVT_SCROLLWIN_TOP);
  rows.frame.rows->GetViewStart(nullptr, &viewY);
  EXPECT_EQ(viewY, 0);
  EXPECT_EQ(rows.log.sent.back().type, ADVCTRLSNEW::wxEVT_TREELIST_SCROLLED);
}

}  // namespace
