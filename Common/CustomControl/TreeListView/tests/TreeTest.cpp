// The item tree: creation, deletion, navigation, expansion, selection, sorting and search.
#include <algorithm>
#include <functional>
#include <map>

#include "TreeListTestSupport.h"

using namespace tltest;
using treelist::Item;

namespace {

// The style used unless a test asks for another. It includes wxTR_MULTIPLE, so tests about single
// selection pass a style without it.
constexpr long kListStyle = wxTR_NO_LINES | wxTR_MULTIPLE | wxTR_HIDE_ROOT | wxTR_FULL_ROW_HIGHLIGHT;

// A hidden root with rows A (A1, A2), B, C.
struct SmallTree {
  // Columns come before the root because AddRoot refuses to work without any. A is left collapsed,
  // which many of the expectations below depend on, and the frame is not shown unless a test does
  // so itself.
  explicit SmallTree(long style = kListStyle) : frame(style) {
    frame.control->AddColumn("Name", 120);
    frame.control->AddColumn("Size", 80);
    root = frame.control->AddRoot("Root");
    a = frame.control->AppendItem(root, "A");
    a1 = frame.control->AppendItem(a, "A1");
    a2 = frame.control->AppendItem(a, "A2");
    b = frame.control->AppendItem(root, "B");
    c = frame.control->AppendItem(root, "C");
  }
  treelist::MainWindow* Rows() const { return frame.rows; }
  TreeFrame frame;
  wxTreeItemId root, a, a1, a2, b, c;
};

// One call that breaks a precondition, with what it should report. The condition is the text of
// the checked expression as the assertion macro passes it on, so renaming a parameter in the
// library changes the expected string. The function makes the call and returns whether the outcome
// was neutral.
struct FailureRow {
  const char* name;
  long style;
  const char* condition;
  const char* message;
  std::function<bool(SmallTree&)> failAndCheckNeutral;
};

class FailureTable : public ::testing::TestWithParam<FailureRow> {};

// The tree is built before the recorder starts, so a failed check during set-up is not counted.
// The recorder also goes first at the end, which puts the former handler back before the tree is
// taken down.
TEST_P(FailureTable, ReportsTheConditionAndAnswersNeutrally) {
  const FailureRow& row = GetParam();
  SmallTree tree(row.style);
  const AssertRecorder recorder;
  EXPECT_TRUE(row.failAndCheckNeutral(tree)) << "neutral result";
  // Exactly one failure: a call that went on after its check and tripped a second one would fail
  // here. The assertion also guards the index below.
  ASSERT_EQ(recorder.Failures().size(), 1u);
  EXPECT_EQ(recorder.Failures()[0].condition, row.condition);
  EXPECT_EQ(recorder.Failures()[0].message, row.message);
}

// A default-made id refers to no item and its IsOk is false.
const wxTreeItemId kNone;

// The name of each row becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, FailureTable,
    ::testing::Values(
        FailureRow{"SecondRoot", kListStyle, "!m_rootItem", "tree can have only one root",
                   [](SmallTree& t) { return !t.frame.control->AddRoot("again").IsOk(); }},
        FailureRow{"RootWithoutColumns", kListStyle, "GetColumnCount()", "Add column(s) before adding the root item",
                   [](SmallTree& t) {
                     // The root is removed first so that the check for a second root cannot be the
                     // one that fires; then the columns go one by one until none is left.
                     t.Rows()->DeleteRoot();
                     while (t.frame.Header()->GetColumnCount()) t.frame.Header()->RemoveColumn(0);
                     return !t.frame.control->AddRoot("Root").IsOk();
                   }},
        FailureRow{"AppendWithoutParent", kListStyle, "parent", "item must have a parent, at least root!",
                   [](SmallTree& t) { return !t.frame.control->AppendItem(kNone, "x").IsOk(); }},
        FailureRow{"DeleteNothing", kListStyle, "item", "invalid item for delete!",
                   [](SmallTree& t) {
                     t.Rows()->DoDeleteItem(nullptr);
                     return t.Rows()->GetRootItem().IsOk();
                   }},
        FailureRow{"SiblingOfAnOrphan", kListStyle, "index != (size_t)(-1)", "",
                   [](SmallTree& t) {
                     // The item names the root as its parent but was never put among the root's
                     // children, so looking up its position finds nothing.
                     Item orphan(t.Rows(), I(t.root), wxArrayString(), -1, -1, nullptr);
                     return !t.Rows()->GetNextSibling(treelist::IdOf(&orphan)).IsOk();
                   }},
        FailureRow{"TagFromAnOrphan", kListStyle, "index != (-1)", "",
                   [](SmallTree& t) {
                     // Same kind of orphan, used as the start of a range: the call must return
                     // false and leave its end, C, unselected.
                     Item orphan(t.Rows(), I(t.root), wxArrayString(), -1, -1, nullptr);
                     return !t.Rows()->TagNextChildren(&orphan, I(t.c)) && !I(t.c)->IsSelected();
                   }},
        FailureRow{"ItemWithChildrenLeft", kListStyle, "m_children.IsEmpty()",
                   "please call DeleteChildren() before destructor",
                   [](SmallTree& t) {
                     // A pair of items outside the tree. The parent is deleted while its list
                     // still holds a child, which is the condition its destructor checks.
                     auto* const parent = new Item(t.Rows(), nullptr, wxArrayString(), -1, -1, nullptr);
                     parent->GetChildren().push_back(new Item(t.Rows(), parent, wxArrayString(), -1, -1, nullptr));
                     delete parent;
                     // There is no result to look at, so the row only asks that the call returns;
                     // the recorded failure carries the test. Other rows that return true work the
                     // same way.
                     return true;
                   }},
        FailureRow{"ExpandNothing", kListStyle, "item", "invalid item in wxNewTreeListMainWindow2::Expand",
                   [](SmallTree& t) {
                     t.Rows()->Expand(kNone);
                     return !I(t.a)->IsExpanded();
                   }},
        FailureRow{"CollapseNothing", kListStyle, "item", "invalid item in wxNewTreeListMainWindow2::Collapse",
                   [](SmallTree& t) {
                     t.Rows()->Collapse(kNone);
                     return true;
                   }},
        FailureRow{"ToggleNothing", kListStyle, "itemId.IsOk()", "invalid tree item",
                   [](SmallTree& t) {
                     t.Rows()->Toggle(kNone);
                     return true;
                   }},
        FailureRow{"ExpandAllNothing", kListStyle, "itemId.IsOk()", "invalid tree item",
                   [](SmallTree& t) {
                     t.Rows()->ExpandAll(kNone);
                     return true;
                   }},
        FailureRow{"TextOfNothing", kListStyle, "itemId.IsOk()", "invalid tree item",
                   [](SmallTree& t) { return t.frame.control->GetItemText(kNone, 0).empty(); }},
        FailureRow{"SetTextOfNothing", kListStyle, "itemId.IsOk()", "invalid tree item",
                   [](SmallTree& t) {
                     t.frame.control->SetItemText(kNone, 0, "x");
                     return true;
                   }},
        FailureRow{"SortNothing", kListStyle, "itemId.IsOk()", "invalid tree item",
                   [](SmallTree& t) {
                     t.frame.control->SortChildren(kNone);
                     return true;
                   }},
        FailureRow{"NextSiblingOfNothing", kListStyle, "item.IsOk()", "invalid tree item",
                   [](SmallTree& t) { return !t.Rows()->GetNextSibling(kNone).IsOk(); }},
        FailureRow{"DataOfNothing", kListStyle, "item.IsOk()", "invalid tree item",
                   [](SmallTree& t) { return t.frame.control->GetItemData(kNone) == nullptr; }},
        FailureRow{"ChildrenOfNothing", kListStyle, "item.IsOk()", "invalid tree item",
                   [](SmallTree& t) { return !t.Rows()->HasChildren(kNone); }},
        FailureRow{"VisibilityOfNothing", kListStyle, "item.IsOk()", "invalid tree item",
                   [](SmallTree& t) { return !t.Rows()->IsVisible(kNone, false, false); }},
        FailureRow{"ToolTipOfNothing", kListStyle, "item.IsOk()", "invalid tree item",
                   [](SmallTree& t) {
                     t.frame.control->SetItemToolTip(kNone, "tip");
                     return !t.Rows()->HasItemToolTips();
                   }},
        FailureRow{"UnselectNothing", kListStyle, "item", "invalid tree item",
                   [](SmallTree& t) {
                     t.Rows()->UnselectAllChildren(nullptr);
                     return true;
                   }},
        FailureRow{"LastVisibleWithoutRoot", kListStyle, "GetRootItem().IsOk()", "invalid tree item",
                   [](SmallTree& t) {
                     t.Rows()->DeleteRoot();
                     return !t.Rows()->GetLastVisible(false, false).IsOk();
                   }},
        FailureRow{"SelectAllSingle", wxTR_HIDE_ROOT, "HasFlag(0x0020)", "invalid tree style",
                   [](SmallTree& t) {
                     // The flag 0x0020 in the condition is wxTR_MULTIPLE, which this row's style
                     // leaves out. Selecting everything is refused and A stays unselected.
                     t.Rows()->SelectAll();
                     return !I(t.a)->IsSelected();
                   }},
        FailureRow{"SelectAllWithoutRoot", kListStyle, "root.IsOk()", "no tree",
                   [](SmallTree& t) {
                     t.Rows()->DeleteRoot();
                     t.Rows()->SelectAll();
                     return true;
                   }},
        FailureRow{"BoundsOfNothing", kListStyle, "itemId.IsOk()",
                   "invalid item in wxNewTreeListMainWindow2::GetBoundingRect",
                   [](SmallTree& t) {
                     // Odd starting values make a write to the rectangle visible: after the
                     // refused call it must still be (1, 2, 3, 4).
                     wxRect rect(1, 2, 3, 4);
                     return !t.Rows()->GetBoundingRect(kNone, rect) && rect == wxRect(1, 2, 3, 4);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Tree, HiddenRootIsExpandedAndItsChildrenAreTheTopLevel) {
  SmallTree tree;
  const Item* const root = I(tree.root);
  EXPECT_TRUE(root->HasPlus());
  EXPECT_TRUE(root->IsExpanded());
  EXPECT_TRUE(tree.Rows()->IsVisible(tree.b, false, false));
  EXPECT_FALSE(tree.Rows()->IsVisible(tree.a1, false, false)) << "A is collapsed";
  // The first visible row is A and not the root, although the root is expanded, because a hidden
  // root has no row.
  EXPECT_EQ(tree.Rows()->GetFirstVisible(false, false), tree.a);
  EXPECT_EQ(tree.Rows()->GetLastVisible(false, false), tree.c);
  EXPECT_EQ(tree.Rows()->GetCurrentItem(), nullptr);
}

TEST(Tree, CookieWalkYieldsChildrenInOrderAndStopsAtTheLast) {
  SmallTree tree;
  wxTreeItemIdValue cookie;
  std::vector<wxTreeItemId> seen;
  for (wxTreeItemId id = tree.frame.control->GetFirstChild(tree.root, cookie); id.IsOk();
       id = tree.frame.control->GetNextChild(tree.root, cookie))
    seen.push_back(id);
  EXPECT_EQ(seen, (std::vector<wxTreeItemId>{tree.a, tree.b, tree.c}));
  // The cookie holds an index kept in a pointer-sized value. With three children it goes 0, 1, 2,
  // and the call that finds no further child leaves it at 2.
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(cookie), 2u) << "left at the last index";
  // With true the walk goes down into A although it is collapsed; with false it passes over A's
  // children and goes on to B.
  EXPECT_EQ(tree.Rows()->GetNext(tree.a, true), tree.a1);
  EXPECT_EQ(tree.Rows()->GetNext(tree.a, false), tree.b) << "A is collapsed";
  // A2 is the last child of A, so the walk climbs back to A and takes A's next sibling.
  EXPECT_EQ(tree.Rows()->GetNext(tree.a2, true), tree.b);
  EXPECT_FALSE(tree.Rows()->GetNext(tree.c, true).IsOk());
}

TEST(Tree, DeleteChildrenDeletesDepthFirstFromTheLastAndKeepsTheRoot) {
  SmallTree tree;
  std::vector<std::string> deleted;
  // The handler reads the row's text, so the event has to be sent while the row still exists.
  tree.frame.control->Bind(wxEVT_TREE_DELETE_ITEM, [&](wxTreeEvent& event) {
    deleted.push_back(tree.frame.control->GetItemText(event.GetItem(), 0).utf8_string());
    event.Skip();
  });
  // The current row is set to one that will be deleted along with its branch, to see that it is
  // cleared and does not move to some other row.
  tree.Rows()->SetCurrentItem(I(tree.a1));
  tree.frame.control->DeleteChildren(tree.root);
  // Children go from last to first, and a branch goes before its own parent: A2 and A1 come ahead
  // of A.
  EXPECT_EQ(deleted, (std::vector<std::string>{"C", "B", "A2", "A1", "A"}));
  EXPECT_TRUE(tree.frame.control->GetRootItem().IsOk());
  EXPECT_EQ(tree.Rows()->GetCurrentItem(), nullptr);
}

TEST(Tree, DeletedCurrentMovesToItsNextSiblingOrToNone) {
  SmallTree tree;
  treelist::MainWindow* const rows = tree.Rows();
  // DoDeleteItem leaves the row's entry in its parent's list, so the caller has to take it out.
  // This compares addresses only and must not read through the pointer, since the row is already
  // deleted. An entry left behind would still be there when the tree is taken down.
  auto unlink = [&](const wxTreeItemId& id) {
    auto& siblings = I(tree.root)->GetChildren();
    siblings.erase(std::find(siblings.begin(), siblings.end(), I(id)));
  };
  // A has a next sibling, so B becomes current. C is the last row, and deleting it leaves no
  // current row at all.
  rows->SetCurrentItem(I(tree.a));
  rows->DoDeleteItem(I(tree.a));
  unlink(tree.a);
  EXPECT_EQ(rows->GetCurrentItem(), I(tree.b));
  rows->SetCurrentItem(I(tree.c));
  rows->DoDeleteItem(I(tree.c));
  unlink(tree.c);
  EXPECT_EQ(rows->GetCurrentItem(), nullptr) << "not the parent";
}

TEST(Tree, DeletingTheSelectedRowSelectsTheNewCurrentRow) {
  SmallTree tree(wxTR_HIDE_ROOT);
  treelist::MainWindow* const rows = tree.Rows();
  rows->SelectItem(tree.b);
  rows->SetCurrentItem(I(tree.b));
  // Started after the first selection, so the log holds only the events that the deletion causes.
  const EventLog log(tree.frame.control);
  rows->DoDeleteItem(I(tree.b));
  auto& siblings = I(tree.root)->GetChildren();
  siblings.erase(std::find(siblings.begin(), siblings.end(), I(tree.b)));
  EXPECT_EQ(rows->GetCurrentItem(), I(tree.c));
  EXPECT_EQ(tree.frame.control->GetSelection(), tree.c);
  EXPECT_TRUE(I(tree.c)->IsSelected());
  const auto changed = log.Of(wxEVT_TREE_SEL_CHANGED);
  // One event for the move from B to C; a second would mean that the new row was announced twice.
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0].item, I(tree.c));
}

TEST(Tree, NoMemberNamesADeletedRow) {
  SmallTree tree(wxTR_HIDE_ROOT | wxTR_EDIT_LABELS);
  EventLog log(tree.frame.control);
  log.veto = wxEVT_TREE_BEGIN_LABEL_EDIT;
  // This is the third column, index 2, which the edit below asks for.
  tree.frame.control->AddColumn("Edit", 60, 0, -1, true, true);
  // The edit is refused through the vetoed event, yet the row stays remembered as the edit item.
  // That leaves a pointer which deletion has to clear even though no editor is open.
  tree.Rows()->EditLabel(tree.b, 2);
  ASSERT_EQ(tree.Rows()->GetEditItem(), I(tree.b)) << "a vetoed edit keeps its row";
  // Now the edit item is B while the current row and the selection are C, so one DeleteChildren
  // call has all three to reset.
  tree.Rows()->SelectItem(tree.c);
  tree.Rows()->SetCurrentItem(I(tree.c));
  tree.frame.control->DeleteChildren(tree.root);
  EXPECT_EQ(tree.Rows()->GetEditItem(), nullptr);
  EXPECT_EQ(tree.Rows()->GetCurrentItem(), nullptr);
  EXPECT_FALSE(tree.frame.control->GetSelection().IsOk());
}

TEST(Tree, SelectingTheSelectedRowBothWays) {
  SmallTree tree(wxTR_HIDE_ROOT);
  treelist::MainWindow* const rows = tree.Rows();
  // The empty second id means no range, and the last argument says whether the other selected rows
  // are cleared first. In the second call that clears B itself, and the toggle then selects it
  // again.
  EXPECT_TRUE(rows->SelectItem(tree.b, kNone, true));
  EXPECT_TRUE(rows->SelectItem(tree.b, kNone, true));
  EXPECT_TRUE(I(tree.b)->IsSelected()) << "unselected, then toggled back on";
  EXPECT_EQ(rows->GetSelection(), tree.b);
  // Without the clearing step the toggle alone is left, so B goes from selected to unselected.
  EXPECT_TRUE(rows->SelectItem(tree.b, kNone, false));
  EXPECT_FALSE(I(tree.b)->IsSelected());
  // The remembered selection and the row's own flag can differ: GetSelection still returns B
  // although B is no longer marked.
  EXPECT_EQ(rows->GetSelection(), tree.b) << "the member stays";
}

TEST(Tree, VetoedSelectionChangesNothing) {
  SmallTree tree(wxTR_HIDE_ROOT);
  EventLog log(tree.frame.control);
  log.veto = wxEVT_TREE_SEL_CHANGING;
  // The veto must show in the return value as well, which is how a caller learns that nothing was
  // selected.
  EXPECT_FALSE(tree.Rows()->SelectItem(tree.b));
  EXPECT_FALSE(I(tree.b)->IsSelected());
  EXPECT_TRUE(log.Of(wxEVT_TREE_SEL_CHANGED).empty());
}

TEST(Tree, RangesSelectTheSameRowsEitherWayAndSkipCollapsedBranches) {
  for (const bool downwards : {true, false}) {
    SmallTree tree;
    const wxTreeItemId from = downwards ? tree.a : tree.c;
    const wxTreeItemId to = downwards ? tree.c : tree.a;
    // B lies inside the coming range and is selected beforehand. It has to end up selected and
    // must not be toggled off.
    tree.Rows()->SelectItem(tree.b, kNone, false);
    tree.Rows()->SelectItem(from, to, true);
    wxArrayTreeItemIds selections;
    // Three rows from A to C; A1 and A2 lie between them in the tree but are hidden inside the
    // collapsed A.
    EXPECT_EQ(tree.frame.control->GetSelections(selections), 3u) << (downwards ? "down" : "up");
    EXPECT_TRUE(I(tree.a)->IsSelected() && I(tree.b)->IsSelected() && I(tree.c)->IsSelected());
    EXPECT_FALSE(I(tree.a1)->IsSelected() || I(tree.a2)->IsSelected());
  }
  SmallTree expanded;
  expanded.Rows()->Expand(expanded.a);
  // With A open the range runs from A2 over B to C, again three rows, and A itself lies above its
  // start.
  expanded.Rows()->SelectItem(expanded.a2, expanded.c, true);
  wxArrayTreeItemIds selections;
  EXPECT_EQ(expanded.frame.control->GetSelections(selections), 3u);
  EXPECT_FALSE(I(expanded.a)->IsSelected());
}

TEST(Tree, SelectAllAndSelectionsInTreeOrder) {
  SmallTree tree;
  tree.Rows()->Expand(tree.a);
  tree.Rows()->SelectAll();
  wxArrayTreeItemIds selections;
  // A, A1, A2, B and C make five; the hidden root is not counted.
  ASSERT_EQ(tree.frame.control->GetSelections(selections), 5u);
  EXPECT_EQ(selections[0], tree.a);
  EXPECT_EQ(selections[1], tree.a1);
  EXPECT_EQ(selections[4], tree.c);
  tree.frame.control->UnselectAll();
  EXPECT_EQ(tree.frame.control->GetSelections(selections), 0u);
  tree.Rows()->DeleteRoot();
  // The array is given an entry on purpose, to show that GetSelections empties it even when there
  // is no tree. The id belongs to a deleted row and serves only as a filler.
  selections.Add(tree.a);
  EXPECT_EQ(tree.frame.control->GetSelections(selections), 0u);
  EXPECT_TRUE(selections.IsEmpty());
}

TEST(Tree, ExpansionCanBeVetoedAndExpandAllOpensEveryLevel) {
  SmallTree tree;
  EventLog log(tree.frame.control);
  log.veto = wxEVT_TREE_ITEM_EXPANDING;
  tree.Rows()->Expand(tree.a);
  EXPECT_FALSE(I(tree.a)->IsExpanded());
  EXPECT_TRUE(log.Of(wxEVT_TREE_ITEM_EXPANDED).empty());
  log.veto = wxEVT_NULL;
  // Gives A1 a child, so that there is a second level which ExpandAll has to open.
  tree.frame.control->AppendItem(tree.a1, "A1x");
  tree.Rows()->ExpandAll(tree.a);
  EXPECT_TRUE(I(tree.a)->IsExpanded() && I(tree.a1)->IsExpanded());
  // A is open at this point, so the toggle closes it and sends the one collapsed event counted
  // below.
  tree.Rows()->Toggle(tree.a);
  EXPECT_FALSE(I(tree.a)->IsExpanded());
  EXPECT_EQ(log.Of(wxEVT_TREE_ITEM_COLLAPSED).size(), 1u);
  tree.Rows()->Expand(tree.b);
  EXPECT_FALSE(I(tree.b)->IsExpanded()) << "nothing to expand";
}

// Sorts the rows below one item and, from inside the comparison, tries another.
class ReentrantCtrl : public RecordingCtrl {
 public:
  using RecordingCtrl::RecordingCtrl;
  // Runs for each comparison of a sort. While inner is set it asks for a second sort, which the
  // guard has to refuse: otherwise sorting inner would call back in here and start the same sort
  // again without end. The answer itself is the ordinary comparison.
  int OnCompareItems(const wxTreeItemId& first, const wxTreeItemId& second) override {
    if (inner.IsOk()) SortChildren(inner);
    return RecordingCtrl::OnCompareItems(first, second);
  }
  // Invalid until a test sets it, and the control then sorts like its base.
  wxTreeItemId inner;
};

TEST(Sort, IsNotReentrantAndLeavesTheInnerItemUnsorted) {
  uitest::TestFrame frame;
  auto* const control = new ReentrantCtrl(frame.Panel(), wxTR_HIDE_ROOT);
  control->AddColumn("Name");
  const wxTreeItemId root = control->AddRoot("Root");
  for (const char* text : {"c", "a", "b"}) control->AppendItem(root, text);
  const wxTreeItemId inner = control->AppendItem(root, "d");
  for (const char* text : {"z", "y"}) control->AppendItem(inner, text);
  control->inner = inner;
  // Needed because the refused inner sort reports a failed check, which the test program's own
  // handler would turn into a test failure.
  const AssertRecorder recorder;
  control->SortChildren(root);
  // Saw asks for at least one such report and not for a count, since the refusal is repeated with
  // each comparison of the outer sort.
  EXPECT_TRUE(recorder.Saw("!s_treeBeingSorted", "wxNewTreeListMainWindow2::SortChildren is not reentrant"));
  wxTreeItemIdValue cookie;
  std::string order;
  for (wxTreeItemId id = control->GetFirstChild(root, cookie); id.IsOk(); id = control->GetNextChild(root, cookie))
    order += control->GetItemText(id, 0).utf8_string();
  // The outer sort finishes correctly in spite of the refusals: c, a, b, d become a, b, c, d.
  EXPECT_EQ(order, "abcd");
  EXPECT_EQ(control->GetItemText(control->GetFirstChild(inner, cookie), 0), "z");
  // With inner cleared the comparison no longer asks for a second sort, so sorting these two rows
  // is an ordinary, allowed call. It puts y before z only if the guard was released after the
  // first sort.
  control->inner = wxTreeItemId();
  control->SortChildren(inner);
  EXPECT_EQ(control->GetItemText(control->GetFirstChild(inner, cookie), 0), "y") << "the guard was reset";
}

TEST(Sort, FewerThanTwoChildrenChangeNothing) {
  SmallTree tree;
  // Showing the frame lets the pending layout run, so the rows start out clean and a later dirty
  // mark must come from sorting.
  tree.frame.Show();
  ASSERT_FALSE(tree.Rows()->IsDirty());
  tree.frame.control->SortChildren(tree.b);
  EXPECT_FALSE(tree.Rows()->IsDirty());
  // A1 and A2 are in order already, yet the rows are marked dirty: the number of children decides,
  // not whether something moved.
  tree.frame.control->SortChildren(tree.a);
  EXPECT_TRUE(tree.Rows()->IsDirty());
}

// One search: start is the text of the row to begin at, or null for none, and mode is passed to
// FindItem unchanged. In the cases below mode 0 wants the whole text with its case, while 0x31
// lets "b" find "Banana".
struct FindCase {
  const char* name;
  const char* start;
  const char* text;
  int mode;
  const char* found;  // null: nothing
};

class Find : public ::testing::TestWithParam<FindCase> {};

// Hidden root: apple, Banana (collapsed: berry), cherry, blue.
TEST_P(Find, WalksWrapsAndNeverLoops) {
  const FindCase& c = GetParam();
  TreeFrame frame(wxTR_HIDE_ROOT);
  frame.control->AddColumn("Name");
  const wxTreeItemId root = frame.control->AddRoot("Root");
  std::map<std::string, wxTreeItemId> items;
  for (const char* text : {"apple", "Banana", "cherry", "blue"}) items[text] = frame.control->AppendItem(root, text);
  // Banana is never expanded, so berry can be reached only by a search that also looks into closed
  // branches.
  items["berry"] = frame.control->AppendItem(items["Banana"], "berry");
  // The map's index operator inserts an invalid id for an unknown text. A misspelt start in the
  // table would therefore count as no start and raise no error.
  const wxTreeItemId start = c.start ? items[c.start] : wxTreeItemId();
  // The search begins after the start row and returns to the top once. From "blue", the last row,
  // "b" comes round to "Banana"; from "Banana" it passes over the hidden berry and stops at
  // "blue".
  const wxTreeItemId found = frame.rows->FindItem(start, c.text, c.mode);
  if (c.found)
    EXPECT_EQ(found, items[c.found]);
  else
    EXPECT_FALSE(found.IsOk());
}

// The cases starting at berry matter for termination. With 0x31 the walk does not visit that row,
// so a loop that waited to meet its start again would never end. One of them finds apple, the
// others must come back with nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, Find,
    ::testing::Values(FindCase{"WholeTreeFromNowhere", nullptr, "berry", 0, "berry"},
                      FindCase{"ExpandedSkipsCollapsed", nullptr, "berry", treelist::kFindExpanded, nullptr},
                      FindCase{"PartialNoCase", "apple", "b", 0x31, "Banana"},
                      FindCase{"AfterTheStart", "Banana", "b", 0x31, "blue"},
                      FindCase{"WrapsToTheTop", "blue", "b", 0x31, "Banana"},
                      FindCase{"ExactIsCaseSensitive", nullptr, "banana", 0, nullptr},
                      FindCase{"SiblingsOnly", "apple", "cherry", treelist::kFindSiblings, "cherry"},
                      FindCase{"StartInACollapsedBranch", "berry", "a", 0x31, "apple"},
                      FindCase{"StartUnreachableNothingFound", "berry", "zzz", 0x31, nullptr},
                      FindCase{"SiblingsFromALowerLevel", "berry", "zzz", treelist::kFindSiblings, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Texts, BeyondTheColumnsNothingIsStoredAndVirtualTextsComeFromTheOwner) {
  SmallTree tree;
  tree.frame.control->SetItemText(tree.b, 1, "12 KB");
  EXPECT_EQ(tree.frame.control->GetItemText(tree.b, 1), "12 KB");
  tree.frame.control->SetItemText(tree.b, 5, "lost");
  // The tree has two columns, so the row keeps two texts and the write to column 5 leaves no
  // trace.
  EXPECT_EQ(I(tree.b)->GetTexts().GetCount(), 2u);
  EXPECT_TRUE(tree.frame.control->GetItemText(tree.b, 5).empty());

  class Virtual : public RecordingCtrl {
   public:
    using RecordingCtrl::RecordingCtrl;
    // Makes the text from the column number alone. The item's data is not used, and so "Root",
    // passed to AddRoot below, must not appear.
    wxString OnGetItemText(wxTreeItemData*, long column) const override { return wxString::Format("cell %ld", column); }
  };
  uitest::TestFrame frame;
  auto* const control = new Virtual(frame.Panel(), treelist::kVirtual);
  control->AddColumn("Name");
  EXPECT_EQ(control->GetItemText(control->AddRoot("Root"), 0), "cell 0");
}

// The plain control is used here, with nothing derived from it, so that its own destructor is the
// one that has to delete the rows.
TEST(Lifetime, DeleteEventsReachTheWholeControl) {
  uitest::TestFrame frame;
  auto* const control = new ADVCTRLSNEW::wxNewTreeListCtrl2(frame.Panel(), wxID_ANY);
  control->AddColumn("Name");
  const wxTreeItemId root = control->AddRoot("Root");
  for (const char* text : {"a", "b"}) control->AppendItem(root, text);
  int whole = 0;
  int events = 0;
  control->Bind(wxEVT_TREE_DELETE_ITEM, [&](wxTreeEvent& event) {
    ++events;
    // While an object is being destroyed its dynamic type shrinks from class to class. This cast
    // succeeds only as long as the control's own destructor has not finished; if the rows were
    // deleted later, by the window base class, it would give null.
    if (dynamic_cast<ADVCTRLSNEW::wxNewTreeListCtrl2*>(event.GetEventObject())) ++whole;
  });
  delete control;
  // The root and its two rows, one event each.
  EXPECT_EQ(events, 3);
  EXPECT_EQ(whole, 3);
}

TEST(Registration, ClassRecordsNameTheirRegisteredBases) {
  const wxClassInfo* const control = wxClassInfo::FindClass("wxNewTreeListCtrl2");
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(wxString(control->GetBaseClassName1()), "wxControl");
  ASSERT_NE(wxClassInfo::FindClass("wxNewTreeListHeaderWindow2"), nullptr);
  EXPECT_EQ(wxString(wxClassInfo::FindClass("wxNewTreeListHeaderWindow2")->GetBaseClassName1()), "wxWindow");
  EXPECT_EQ(wxString(wxClassInfo::FindClass("wxNewTreeListMainWindow2")->GetBaseClassName1()), "wxScrolledWindow");
  uitest::TestFrame frame;
  // The object comes from the record's own function, as when a class is created by name. It has no
  // rows or header until Create, which also places it under the panel that then owns it.
  wxObject* const made = control->CreateObject();
  auto* const created = wxDynamicCast(made, ADVCTRLSNEW::wxNewTreeListCtrl2);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->GetMainWindow(), nullptr) << "two-step creation";
  ASSERT_TRUE(created->Create(frame.Panel(), wxID_ANY));
  EXPECT_TRUE(created->GetMainWindow()->IsKindOf(wxCLASSINFO(ADVCTRLSNEW::wxNewTreeListMainWindow2)));
  EXPECT_EQ(created->GetHeaderWindow()->GetName(), "wxTreeListCtrl2columntitles");
  EXPECT_NE(ADVCTRLSNEW::wxEVT_TREELIST_SCROLLED, ADVCTRLSNEW::wxEVT_TREELIST_SCROLLED_TO_END);
}

}  // namespace
