// The older control and its rows: the operations it adds, hidden and disabled items, the check
// column, its key and mouse differences, label editing and line heights.
#include <wx/treectrl.h>

#include "OlderTestSupport.h"
#include "TreeListView/wxNewTreelistctrl2.h"
#include "custom_control/Automation.h"

using namespace oldtest;
using tltest::AssertRecorder;
using tltest::EventLog;
using tltest::I;

namespace {

// Root, three children; the second has two of its own.
struct Family3 {
  // The default style leaves out wxTR_HIDE_ROOT, so the root has a row of its own unless a test
  // passes other flags. Nothing is expanded here; b's children stay folded until a test opens b.
  explicit Family3(long style = wxTR_NO_LINES) : tree(style) {
    a = tree.Add("a");
    b = tree.Add("b");
    b1 = tree.Add("b1", b);
    b2 = tree.Add("b2", b);
    c = tree.Add("c");
  }
  OlderTree tree;
  wxTreeItemId a, b, b1, b2, c;
};

TEST(OlderControl, DeleteTakesLeavesNotTheRootAndIgnoresNothing) {
  Family3 f;
  EventLog log(f.tree.control);
  AssertRecorder asserts;
  // Deleting the root is refused with an assertion, and neither the items nor the event log
  // change.
  f.tree.control->Delete(f.tree.root);
  EXPECT_TRUE(asserts.Saw("item != m_rootItem", "invalid item, root may not be deleted this way!"));
  EXPECT_EQ(f.tree.control->GetCount(), 3u);
  EXPECT_TRUE(log.records.empty());
  asserts.Clear();
  // An invalid item is passed over without an assertion, unlike in GetChildrenCount, which reports
  // one.
  f.tree.control->Delete(wxTreeItemId());
  EXPECT_TRUE(asserts.Failures().empty());
  // Removing the leaf b1 sends one delete event, leaves b with one child and takes the recursive
  // count from 5 to 4.
  f.tree.control->Delete(f.b1);
  EXPECT_EQ(log.Of(wxEVT_TREE_DELETE_ITEM).size(), 1u);
  EXPECT_EQ(f.tree.control->GetChildrenCount(f.b, false), 1u);
  EXPECT_EQ(f.tree.control->GetChildrenCount(f.tree.root, true), 4u);
  EXPECT_TRUE(asserts.Failures().empty());
}

TEST(OlderControl, CountsAndSelections) {
  Family3 f;
  // GetCount gives the root's direct children, 3, and not the 5 descendants that the recursive
  // count finds.
  EXPECT_EQ(f.tree.control->GetCount(), 3u);
  EXPECT_EQ(f.tree.control->GetChildrenCount(f.tree.root, true), 5u);
  EXPECT_EQ(f.tree.control->GetChildrenCount(f.tree.root, false), 3u);
  // The flag is set on the item itself, past the control's own selection path. b2 lies two levels
  // down under the folded b: a query with false misses it, one with true finds it, and
  // GetSelectedCount agrees with the former.
  I(f.b2)->SetSelected(true);
  wxArrayTreeItemIds selections;
  EXPECT_EQ(f.tree.control->GetSelections(selections, false), 0u);
  EXPECT_EQ(f.tree.control->GetSelections(selections, true), 1u);
  EXPECT_EQ(selections[0], f.b2);
  EXPECT_EQ(f.tree.control->GetSelectedCount(), 0u);
  AssertRecorder asserts;
  EXPECT_EQ(f.tree.control->GetChildrenCount(wxTreeItemId()), 0u);
  EXPECT_TRUE(asserts.Saw("item.IsOk()", "invalid tree item"));
}

TEST(OlderControl, HiddenSubtreeLeavesTheRowsOnlyUnderTheStyle) {
  for (const bool style : {true, false}) {
    Family3 f(wxTR_NO_LINES | wxTR_HIDE_ROOT | (style ? treelist::kHiddenItems : 0));
    // With b open there are five rows, a, b, b1, b2 and c, so hiding b has to take away three of
    // them and c moves up from the fifth row to the second.
    f.tree.control->Expand(f.b);
    f.tree.Show();
    const int cY = I(f.c)->GetY();
    f.tree.control->SetHidden(f.b);
    // The item remembers being hidden with or without the style; the style decides whether layout
    // and navigation act on it.
    EXPECT_TRUE(f.tree.control->IsHidden(f.b));
    f.tree.Settle();
    const wxTreeItemId next = f.tree.Rows()->GetNextVisible(f.a, false, false);
    if (style) {
      EXPECT_EQ(next, f.c);
      EXPECT_EQ(I(f.c)->GetY(), I(f.a)->GetY() + f.tree.Rows()->GetLineHeight()) << "c takes b's row";
      int flags = 0;
      int column = -1;
      // Hit testing has to follow the new layout too: a point in the row that b gave up now finds
      // c.
      EXPECT_EQ(f.tree.Rows()->HitTestItem(wxPoint(50, I(f.c)->GetY() + 2), flags, column), I(f.c));
    } else {
      EXPECT_EQ(next, f.b);
      EXPECT_EQ(I(f.c)->GetY(), cY) << "without the style nothing moves";
    }
  }
}

TEST(OlderControl, FontsImagesAndTheCurrentItem) {
  OlderTree tree(wxTR_HIDE_ROOT | wxTR_NO_LINES | treelist::kHiddenItems, 3);
  const wxTreeItemId item = tree.Add("x");
  const wxTreeItemId other = tree.Add("y");
  // Attributes are made on demand. Merely asking for the font creates the record, although the
  // font it returns is not a valid one.
  EXPECT_EQ(I(item)->GetAttributes(), nullptr);
  EXPECT_FALSE(tree.control->GetItemFont(item).IsOk());
  EXPECT_NE(I(item)->GetAttributes(), nullptr) << "the record stays from then on";
  // The second argument is the column, so image 7 goes to column 2 and the first two columns keep
  // -1.
  tree.control->SetItemImage(item, 2, 7);
  EXPECT_EQ(I(item)->GetImage(0), -1);
  EXPECT_EQ(I(item)->GetImage(1), -1);
  EXPECT_EQ(I(item)->GetImage(2), 7);
  AssertRecorder asserts;
  // Column 5 is beyond the three columns. The call does nothing, without an assertion, and reading
  // that column gives -1.
  tree.control->SetItemImage(other, 5, 7);
  EXPECT_EQ(I(other)->GetImage(5), -1);
  EXPECT_TRUE(asserts.Failures().empty());
  // The last argument picks the image slot: with 1, image 3 lands where kSelected reads it.
  tree.control->SetItemImage(item, 0, 3, 1);
  EXPECT_EQ(I(item)->GetImage(treelist::Item::kSelected), 3);
  tree.Show();
  // Hiding the current item doesn't move the current position to another row, even under the
  // hiding style.
  tree.Rows()->SetCurrentItem(I(item));
  tree.control->SetHidden(item);
  tree.Settle();
  EXPECT_EQ(tree.Rows()->GetCurrentItem(), I(item));
}

// Sorts a current-family tree from inside the older tree's comparison.
class NestingSorter : public OlderCtrl {
 public:
  // The current-family tree is borrowed, not owned; its parent window destroys it.
  NestingSorter(wxWindow* parent, ADVCTRLSNEW::wxNewTreeListCtrl2* current)
      : OlderCtrl(parent, wxTR_HIDE_ROOT, wxSize(200, 100)), m_current(current) {}
  int OnCompareItems(const wxTreeItemId& first, const wxTreeItemId& second) override {
    // The flag is set before the inner sort, so that sort runs once, on the first comparison, and
    // is complete before the older tree compares its own pair.
    if (!nested) {
      nested = true;
      m_current->SortChildren(m_current->GetRootItem());
    }
    return OlderCtrl::OnCompareItems(first, second);
  }
  bool nested = false;

 private:
  ADVCTRLSNEW::wxNewTreeListCtrl2* m_current;
};

TEST(OlderControl, BothFamiliesSortAtOnce) {
  uitest::TestFrame frame;
  auto* const current = new ADVCTRLSNEW::wxNewTreeListCtrl2(frame.Panel());
  current->AddColumn("Name");
  const wxTreeItemId currentRoot = current->AddRoot("Root");
  for (const char* name : {"z", "m", "a"}) current->AppendItem(currentRoot, name);
  auto* const older = new NestingSorter(frame.Panel(), current);
  older->AddColumn("Name");
  const wxTreeItemId olderRoot = older->AddRoot("Root");
  for (const char* name : {"q", "b"}) older->AppendItem(olderRoot, name);
  AssertRecorder asserts;
  // Two children guarantee at least one comparison, which starts the inner sort in the middle of
  // this one. If the families shared sorting state, the inner sort would upset the outer one; both
  // orders are checked below.
  older->GetMainWindow()->SortChildren(olderRoot);
  EXPECT_TRUE(older->nested);
  EXPECT_TRUE(asserts.Failures().empty());
  wxTreeItemIdValue cookie;
  EXPECT_EQ(current->GetItemText(current->GetFirstChild(currentRoot, cookie), 0), "a");
  EXPECT_EQ(older->GetItemText(older->GetFirstChild(olderRoot, cookie), 0), "b");
}

TEST(OlderRows, DownStepsOverAHiddenSiblingOnlyUnderTheStyle) {
  for (const bool style : {true, false}) {
    OlderTree tree(wxTR_HIDE_ROOT | wxTR_NO_LINES | (style ? treelist::kHiddenItems : 0));
    const wxTreeItemId a = tree.Add("a");
    const wxTreeItemId b = tree.Add("b");
    const wxTreeItemId c = tree.Add("c");
    tree.Show();
    // The click makes a the current item, which gives the arrow keys a known starting row.
    tree.Mouse(wxEVT_LEFT_DOWN, tree.RowPoint(a));
    tree.control->SetHidden(b);
    tree.Settle();
    tree.Key(WXK_DOWN);
    // With the style Down goes from a straight to c; without it b is still a stop. Up then has to
    // lead back to a in both cases, so the skip works in both directions.
    EXPECT_EQ(tree.Rows()->GetCurrentItem(), I(style ? c : b)) << style;
    tree.Key(WXK_UP);
    EXPECT_EQ(tree.Rows()->GetCurrentItem(), I(a)) << style;
  }
}

TEST(OlderRows, DisabledRowIgnoresTheLeftButtonOnly) {
  OlderTree tree;
  const wxTreeItemId a = tree.Add("a");
  const wxTreeItemId b = tree.Add("b");
  tree.Show();
  // Selecting a first shows that presses on the disabled row neither select b nor clear the
  // selection already there.
  tree.Mouse(wxEVT_LEFT_DOWN, tree.RowPoint(a));
  tree.control->SetDisabled(b);
  EventLog log(tree.control);
  int activations = 0;
  tree.control->Bind(wxEVT_TREE_ITEM_ACTIVATED, [&](wxTreeEvent&) { ++activations; });
  // Press, release and double click are all sent, so selection and activation are both covered.
  tree.Mouse(wxEVT_LEFT_DOWN, tree.RowPoint(b));
  tree.Mouse(wxEVT_LEFT_UP, tree.RowPoint(b));
  tree.Mouse(wxEVT_LEFT_DCLICK, tree.RowPoint(b));
  EXPECT_FALSE(I(b)->IsSelected());
  EXPECT_TRUE(I(a)->IsSelected());
  EXPECT_TRUE(log.Of(wxEVT_TREE_SEL_CHANGED).empty());
  EXPECT_EQ(activations, 0);
  tree.Mouse(wxEVT_RIGHT_DOWN, tree.RowPoint(b));
  EXPECT_TRUE(I(b)->IsSelected()) << "a right click selects it";
}

TEST(OlderRows, CheckColumnTogglesOnItsStateImage) {
  struct Case {
    const char* before;
    int x;
    const char* after;
    int sent;  // -2: nothing sent
  };
  // "1" turns into "0", "-1" stays as it is, and the other texts tried, "2", "0" and "x", turn
  // into "1". The event carries the new state. With 16 px images, clicks at 5 and 21 still toggle
  // while 4 and 22 miss.
  const Case cases[] = {
      {"1", 5, "0", 0}, {"1", 21, "0", 0}, {"2", 13, "1", 1}, {"0", 10, "1", 1},
      {"-1", 10, "-1", -2}, {"1", 4, "1", -2}, {"1", 22, "1", -2}, {"x", 10, "1", 1},
  };
  for (const Case& one : cases) {
    OlderTree tree;
    tree.control->SetCheckColumn(0);
    tree.control->SetImageList(Images(16));
    // A row above the tested one makes sure that the event names the clicked item and not just the
    // first.
    tree.Add("other");
    const wxTreeItemId item = tree.Add(one.before);
    // The event's string is taken from the column after the check column, so that one needs a
    // text.
    tree.control->SetItemText(item, 1, "label");
    tree.Show();
    std::vector<int> sent;
    std::vector<wxString> strings;
    tree.control->Bind(ADVCTRLS::wxEVT_TREELIST_ITEM_TOGGLED, [&](wxTreeEvent& event) {
      sent.push_back(event.GetInt());
      strings.push_back(event.GetString());
      EXPECT_EQ(event.GetItem(), item);
      EXPECT_EQ(event.GetEventObject(), tree.control);
    });
    tree.Mouse(wxEVT_LEFT_DOWN, tree.RowPoint(item, one.x));
    EXPECT_EQ(tree.control->GetItemText(item, 0), one.after) << one.before << " at " << one.x;
    if (one.sent == -2) {
      EXPECT_TRUE(sent.empty()) << one.before << " at " << one.x;
    } else {
      ASSERT_EQ(sent.size(), 1u) << one.before << " at " << one.x;
      EXPECT_EQ(sent[0], one.sent);
      EXPECT_EQ(strings[0], "label");
    }
    EXPECT_TRUE(I(item)->IsSelected()) << "the click still selects the row";
  }
}

TEST(OlderRows, AutomationTogglesOnlyWithACheckColumn) {
  constexpr std::uint32_t kSetItem = 0x113F;
  OlderTree tree;
  const wxTreeItemId on = tree.Add("1");
  const wxTreeItemId off = tree.Add("-1");
  // The message identifies a row by its item's address, passed as the last parameter.
  const auto handle = reinterpret_cast<std::intptr_t>(I(on));
  // Without a check column the message is answered with 0 and the text stays.
  EXPECT_EQ(tree.control->MSWWindowProc(kSetItem, 0xF000, handle).result, 0);
  EXPECT_EQ(tree.control->GetItemText(on, 0), "1");
  tree.control->SetCheckColumn(0);
  // A different second parameter or a null item must not toggle. If either did, the valid message
  // that follows would flip the text back to "1" and the check for "0" would fail.
  EXPECT_EQ(tree.control->MSWWindowProc(kSetItem, 0x1234, handle).result, 0);
  EXPECT_EQ(tree.control->MSWWindowProc(kSetItem, 0xF000, 0).result, 0);
  EXPECT_EQ(tree.control->MSWWindowProc(kSetItem, 0xF000, handle).result, 0);
  EXPECT_EQ(tree.control->GetItemText(on, 0), "0");
  // A row whose state is "-1" can't be toggled and answers -1, which sets it apart from the 0 of a
  // message that was handled or ignored.
  EXPECT_EQ(tree.control->MSWWindowProc(kSetItem, 0xF000, reinterpret_cast<std::intptr_t>(I(off))).result, -1);
  EXPECT_EQ(tree.control->MSWWindowProc(kSetItem, 0xF000, 0x1234).result, 0) << "not one of its rows";
}

TEST(OlderRows, LabelEditorOpensOnAnyColumnAtItsRowLessOne) {
  OlderTree tree(wxTR_HIDE_ROOT | wxTR_NO_LINES | wxTR_EDIT_LABELS);
  tree.control->SetImageList(Images(18));
  // Set after the image list, because assigning images works out the line height anew and would
  // replace the 20.
  tree.Rows()->SetLineHeight(20);
  const wxTreeItemId first = tree.Add("a");
  tree.Add("b");
  const wxTreeItemId third = tree.Add("c");
  tree.control->SetItemText(third, 1, "note");
  tree.Show();
  ASSERT_EQ(I(third)->GetY(), 40);
  ASSERT_EQ(I(third)->GetHeight(), 20);
  EventLog log(tree.control);
  tree.control->EditLabel(third, 1);
  ASSERT_NE(tree.Rows()->GetEditControl(), nullptr) << "the column is not editable, called directly it opens";
  // Column 1 starts at x 100 and the row at y 40. The editor is asked for 3 px further left and 1
  // px higher, 8 px wider than the column and 3 px taller than the row.
  EXPECT_EQ(tree.Rows()->askedEditor, wxRect(100 - 1 - 2, 39, 100 + 4 + 4, 23));
  EXPECT_EQ(tree.Rows()->GetEditControl()->GetValue(), "note");
  EXPECT_EQ(log.Of(wxEVT_TREE_BEGIN_LABEL_EDIT).size(), 1u);
  // A click never starts editing a column that is not editable.
  tree.Mouse(wxEVT_LEFT_DOWN, tree.RowPoint(first));
  tree.Mouse(wxEVT_LEFT_UP, tree.RowPoint(first));
  EXPECT_FALSE(tree.Rows()->GetRenameTimer()->IsRunning());
}

TEST(OlderRows, LabelEditorKeysAndResult) {
  struct Case {
    int key;
    const char* stored;
    bool cancelled;
  };
  // Return stores the new text. Escape keeps the old one and marks the end event as cancelled. Tab
  // leaves the editor open, so that case needs a Return afterwards to finish.
  for (const Case& one : {Case{WXK_RETURN, "new", false}, Case{WXK_ESCAPE, "old", true}, Case{WXK_TAB, "new", false}}) {
    OlderTree tree(wxTR_HIDE_ROOT | wxTR_NO_LINES | wxTR_EDIT_LABELS);
    const wxTreeItemId item = tree.Add("old");
    tree.Show();
    EventLog log(tree.control);
    tree.control->EditLabel(item, 0);
    treelist::EditTextCtrl* const editor = tree.Rows()->GetEditControl();
    ASSERT_NE(editor, nullptr);
    editor->ChangeValue("new");
    uitest::SendKey(editor, wxEVT_CHAR, one.key);
    if (one.key == WXK_TAB) {
      EXPECT_FALSE(editor->IsFinished()) << "no moves from cell to cell";
      // Return is sent as a key-up here, so the editor is shown to finish on that event as well as
      // on the character event.
      uitest::SendKey(editor, wxEVT_KEY_UP, WXK_RETURN);
    }
    EXPECT_TRUE(editor->IsFinished());
    EXPECT_EQ(tree.Rows()->GetEditControl(), nullptr);
    EXPECT_EQ(tree.control->GetItemText(item, 0), one.stored);
    const auto ends = log.Of(wxEVT_TREE_END_LABEL_EDIT);
    // Each way out sends exactly one end event, and by then the rows have already let go of the
    // editor.
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].cancelled, one.cancelled);
    // Lets pending events run while this case's tree still exists.
    uitest::Pump();
  }
}

TEST(OlderRows, LineHeightFollowsTheImagesAndTheFont) {
  OlderTree tree;
  // A height larger than the images need shows that assigning a list also lowers it: 32 + 4 gives
  // 36, and a tenth, rounded down to 3, makes 39.
  tree.Rows()->SetLineHeight(80);
  tree.control->SetImageList(Images(32));
  const int sum = 32 + 4;
  EXPECT_EQ(tree.Rows()->GetLineHeight(), sum + sum / 10);
  tree.control->SetImageList(nullptr);
  // Setting the same font again is enough to have the height worked out afresh, now without
  // images, so it drops below 36.
  tree.control->SetFont(tree.control->GetMainWindow()->GetFont());
  EXPECT_LT(tree.Rows()->GetLineHeight(), sum) << "the font alone sets it again";
  EXPECT_EQ(tree.Rows()->GetImageList(), nullptr);
}

}  // namespace
