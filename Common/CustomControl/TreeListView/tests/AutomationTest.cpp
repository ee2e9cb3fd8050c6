// The tree-view queries automation tools send to a tree list, with the replies in UTF-16 code units.
#include <array>
#include <cstring>

#include "TreeListTestSupport.h"
#include "custom_control/AutomationDispatcher.h"
#include "platform/control_queries.h"
#include "platform/memory_probe.h"

using namespace tltest;
using treelist::Item;

namespace {

// Message numbers as a client sends them. They are written out here rather than taken from the
// dispatcher, so a changed number there makes the tests fail.
constexpr std::uint32_t kHeaderHandle = 0x1053;
constexpr std::uint32_t kExpand = 0x1102;
constexpr std::uint32_t kGetItemRect = 0x1104;
constexpr std::uint32_t kGetCount = 0x1105;
constexpr std::uint32_t kGetNextItem = 0x110A;
constexpr std::uint32_t kEnsureVisible = 0x1114;
constexpr std::uint32_t kGetItem = 0x113E;
constexpr std::uint32_t kSetItem = 0x113F;

// An item's handle is its pointer as an integer, so the same value serves as argument and as
// expected reply.
std::intptr_t H(const wxTreeItemId& id) { return reinterpret_cast<std::intptr_t>(id.GetID()); }

// Four columns of 100, 60, 40 and 30 px; two rows, the first with a child.
struct Tree {
  // With fill false the tree has columns but no root, which is the empty case of the relation
  // test.
  explicit Tree(long style = wxTR_HIDE_ROOT, bool fill = true) : frame(style | wxTR_NO_LINES, wxSize(360, 200), wxPoint(40, 40)) {
    for (const auto& [title, width] : {std::pair{"A", 100}, {"B", 60}, {"C", 40}, {"D", 30}})
      frame.control->AddColumn(title, width);
    if (fill) {
      root = frame.control->AddRoot("Root");
      first = frame.control->AppendItem(root, "first");
      frame.control->SetItemText(first, 1, "one");
      second = frame.control->AppendItem(root, "second");
      child = frame.control->AppendItem(first, "child");
    }
    frame.Show();
    // Rows have no valid positions until the layout has run, and the rectangle and visibility
    // queries depend on them.
    uitest::PumpUntil([this] { return !frame.rows->IsDirty(); });
  }
  // Returns the raw reply, for tests in which the control must decline. Ask also demands that the
  // message was answered, which keeps an answer of 0 apart from no answer.
  AutomationReply Send(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    return DispatchAutomationMessage(frame.control, message, wParam, lParam);
  }
  std::intptr_t Ask(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    const AutomationReply reply = Send(message, wParam, lParam);
    EXPECT_TRUE(reply.answered) << std::hex << message;
    return reply.result;
  }
  // The default item is an invalid id, which becomes handle 0.
  std::intptr_t Next(std::intptr_t relation, const wxTreeItemId& item = wxTreeItemId()) {
    return Ask(kGetNextItem, static_cast<std::uintptr_t>(relation), H(item));
  }
  TreeFrame frame;
  wxTreeItemId root, first, second, child;
};

// The first code unit carries the buffer's capacity, terminator included. "TreeListCtrl" has 12
// letters, so 13 is enough and 12 is not. Request 101 is answered with 0 however large the buffer.
TEST(TreeAutomation, TypeQueryFitsInCodeUnits) {
  Tree tree;
  struct Case {
    char16_t capacity;
    std::uintptr_t request;
    std::intptr_t answer;
    bool written;
  };
  for (const Case& c : {Case{13, 100, 1, true}, Case{12, 100, 0, false}, Case{26, 101, 0, false}}) {
    std::array<char16_t, 32> buffer{};
    buffer.fill(u'#');
    buffer[0] = c.capacity;
    EXPECT_EQ(tree.Ask(AUTL_MESSAGE, c.request, reinterpret_cast<std::intptr_t>(buffer.data())), c.answer);
    EXPECT_EQ(std::u16string(buffer.data()) == u"TreeListCtrl", c.written) << int(c.capacity);
    if (!c.written) {
      // Unit 0 held the capacity, so unit 1 is the first that shows whether anything was written.
      EXPECT_EQ(buffer[1], u'#');
    }
  }
}

TEST(TreeAutomation, HeaderHandleNamesTheHeaderWindow) {
  Tree tree;
  const std::intptr_t handle = tree.Ask(kHeaderHandle, 0, 0);
  // The reply is a number from the handle table, so it is mapped back to a window before
  // comparing.
  EXPECT_EQ(AutomationHandles::WindowOf(static_cast<std::uintptr_t>(handle)), tree.frame.Header());
}

// Codes as the replies show them: 0 root, 1 and 2 next and previous sibling, 4 first child, 5 and
// 10 first and last visible row, 6 and 7 next and previous visible sibling. The other codes tried
// give 0. Codes 0, 5 and 10 work without an item; the rest need one.
TEST(TreeAutomation, RelationsOnEmptyAndHiddenRootTrees) {
  Tree empty(wxTR_HIDE_ROOT, false);
  for (const int code : {0, 5, 10}) EXPECT_EQ(empty.Next(code), 0) << code;

  Tree tree;
  EXPECT_EQ(tree.Next(0), H(tree.root)) << "the hidden root too";
  EXPECT_EQ(tree.Next(4, tree.root), H(tree.first));
  EXPECT_EQ(tree.Next(1, tree.first), H(tree.second));
  EXPECT_EQ(tree.Next(1, tree.second), 0);
  EXPECT_EQ(tree.Next(2, tree.second), H(tree.first));
  EXPECT_EQ(tree.Next(4, tree.second), 0);
  for (const int code : {3, 8, 9, 11, -1}) EXPECT_EQ(tree.Next(code, tree.first), 0) << code;
  for (const int code : {1, 2, 4, 6, 7}) EXPECT_EQ(tree.Next(code), 0) << "no handle, code " << code;
  EXPECT_EQ(tree.Next(5), H(tree.first));
  EXPECT_EQ(tree.Next(10), H(tree.second)) << "the child is collapsed away";
  EXPECT_EQ(tree.Next(6, tree.first), H(tree.second));
  EXPECT_EQ(tree.Next(7, tree.second), H(tree.first));
  // The child has no sibling, and the search does not climb to the row that follows its parent.
  EXPECT_EQ(tree.Next(6, tree.child), 0) << "siblings only";
  EXPECT_EQ(tree.Ask(kGetCount, 0, H(tree.first)), 1);
  // The same item now counts 0, so a wParam of 6 changes the answer.
  EXPECT_EQ(tree.Ask(kGetCount, 6, H(tree.first)), 0);
}

// A column moves the rectangle sideways but leaves its width that of the row. Column 2 starts at
// 100 + 60 = 160. The indices run from 0 to 3, so -1, 4 and 9 add nothing. The header height is
// added because the reply is relative to the control, while GetBoundingRect is relative to the row
// window below the header.
TEST(TreeAutomation, ItemRectanglesTakeColumnOffsetsAndTheHeader) {
  Tree tree;
  wxRect row;
  tree.frame.rows->GetBoundingRect(tree.second, row);
  const int header = tree.frame.control->GetHeaderHeight();
  struct Case {
    std::intptr_t column;
    int offset;
  };
  for (const Case& c : {Case{-1, 0}, Case{0, 0}, Case{2, 160}, Case{4, 0}, Case{9, 0}}) {
    plat::QueryRect rect{};
    const std::intptr_t handle = H(tree.second);
    // The request's handle lies in the same bytes that receive the reply, so the record is filled
    // afresh for each query.
    std::memcpy(&rect, &handle, sizeof handle);
    ASSERT_EQ(tree.Ask(kGetItemRect, static_cast<std::uintptr_t>(c.column), reinterpret_cast<std::intptr_t>(&rect)), 1);
    EXPECT_EQ(rect.left, row.x + c.offset) << c.column;
    EXPECT_EQ(rect.top, row.y + header);
    EXPECT_EQ(rect.right - rect.left, row.width);
    EXPECT_EQ(rect.bottom - rect.top, row.height);
  }
  plat::QueryRect none{7, 7, 7, 7};
  // Clearing the first 8 bytes makes the handle null and leaves right and bottom at 7. Their
  // change to 0 shows that an empty rectangle was written.
  std::memset(&none, 0, 8);
  EXPECT_EQ(tree.Ask(kGetItemRect, 0, reinterpret_cast<std::intptr_t>(&none)), 1);
  EXPECT_EQ(none.right, 0);
  EXPECT_EQ(none.bottom, 0);
  plat::QueryRect bad{};
  // Holds for as long as the object lives, so it must outlast the query below.
  const plat::BadMemoryRange unreadable(&bad, sizeof bad, false);
  EXPECT_FALSE(tree.Send(kGetItemRect, 0, reinterpret_cast<std::intptr_t>(&bad)).answered) << "falls through";
}

// The text needs room for its terminator: "one" is copied into 4 units but not into 3. The answer
// is 1 both times, so a client cannot tell from it whether text was copied.
TEST(TreeAutomation, ItemTextIsCopiedOnlyWhenShorterThanTheBuffer) {
  Tree tree;
  auto ask = [&tree](int column, int capacity, std::u16string& out) {
    std::array<char16_t, 16> text{};
    text.fill(u'#');
    // Ends the filler, so an untouched buffer reads back as 15 marks.
    text[15] = 0;
    plat::TreeItemQuery query{};
    query.mask = 1;
    query.item = static_cast<std::uintptr_t>(H(tree.first));
    query.text = text.data();
    query.textCapacity = capacity;
    // In this query the children field carries the column number on the way in.
    query.children = column;
    const std::intptr_t answer = tree.Ask(kGetItem, 0, reinterpret_cast<std::intptr_t>(&query));
    out = text.data();
    return answer;
  };
  std::u16string out;
  EXPECT_EQ(ask(0, 16, out), 1);
  EXPECT_EQ(out, u"first");
  EXPECT_EQ(ask(1, 4, out), 1);
  EXPECT_EQ(out, u"one");
  EXPECT_EQ(ask(3, 16, out), 1);
  // The empty string is really written: an untouched buffer would still show the marks.
  EXPECT_EQ(out, u"") << "no text in column 3";
  EXPECT_EQ(ask(1, 3, out), 1);
  EXPECT_EQ(out, u"###############") << "exactly the capacity: not copied";
  EXPECT_EQ(ask(-2, 16, out), 1);
  EXPECT_EQ(out, u"first");

  plat::TreeItemQuery noText{};
  noText.item = static_cast<std::uintptr_t>(H(tree.first));
  // The mask is 0 here, so no text is asked for and the query is left unanswered.
  EXPECT_FALSE(tree.Send(kGetItem, 0, reinterpret_cast<std::intptr_t>(&noText)).answered);
  std::array<char16_t, 8> small{};
  plat::TreeItemQuery unwritable{};
  unwritable.mask = 1;
  unwritable.item = noText.item;
  unwritable.text = small.data();
  unwritable.textCapacity = 8;
  const plat::BadMemoryRange bad(small.data(), sizeof small, true);
  EXPECT_FALSE(tree.Send(kGetItem, 0, reinterpret_cast<std::intptr_t>(&unwritable)).answered);
  EXPECT_EQ(small[0], 0);
}

// The record for kSetItem is the number 1, no usable address, so the reply of 1 shows that it is
// tested against null but not read. The item's text stays as it was.
TEST(TreeAutomation, SetItemExpandAndEnsureVisible) {
  Tree tree;
  struct Case {
    std::uintptr_t request;
    std::intptr_t record;
    std::intptr_t answer;
  };
  for (const Case& c : {Case{0xF000, 1, 1}, Case{0xF000, 0, 0}, Case{0xF001, 1, 0}, Case{0, 1, 0}})
    EXPECT_EQ(tree.Ask(kSetItem, c.request, c.record), c.answer) << c.request;
  EXPECT_EQ(tree.frame.control->GetItemText(tree.first, 0), "first");

  Item* const first = I(tree.first);
  // Action 3 toggles, so the same message opens the row and then closes it. Action 2 opens and 1
  // closes; 4, or a null item, is answered with 0.
  EXPECT_EQ(tree.Ask(kExpand, 3, H(tree.first)), 1);
  EXPECT_TRUE(first->IsExpanded());
  EXPECT_EQ(tree.Ask(kExpand, 3, H(tree.first)), 1);
  EXPECT_FALSE(first->IsExpanded());
  EXPECT_EQ(tree.Ask(kExpand, 2, H(tree.first)), 1);
  EXPECT_EQ(tree.Ask(kExpand, 1, H(tree.first)), 1);
  EXPECT_FALSE(first->IsExpanded());
  EXPECT_EQ(tree.Ask(kExpand, 4, H(tree.first)), 0);
  EXPECT_EQ(tree.Ask(kExpand, 2, 0), 0);

  // The reply is cut to 32 bits and sign-extended, so on a 64-bit system it need not equal the
  // whole handle. The expected value is narrowed the same way.
  EXPECT_EQ(tree.Ask(kEnsureVisible, 0, H(tree.child)), static_cast<std::int32_t>(H(tree.child)));
  EXPECT_TRUE(first->IsExpanded()) << "its parent opened";
  EXPECT_EQ(tree.Ask(kEnsureVisible, 0, 0), 0);
}

// The handle is the address of a local int: readable memory, but no item. The control must
// therefore check a handle against its own items before using it. These queries are answered with
// 0, not declined, and the records stay untouched; a null handle in the rectangle query gets 1 and
// an empty rectangle instead.
TEST(TreeAutomation, AForeignHandleIsNoItem) {
  Tree tree;
  int notAnItem = 0;
  const auto foreign = reinterpret_cast<std::intptr_t>(&notAnItem);
  EXPECT_EQ(tree.Ask(kExpand, 2, foreign), 0);
  EXPECT_EQ(tree.Ask(kGetCount, 0, foreign), 0);
  EXPECT_EQ(tree.Ask(kEnsureVisible, 0, foreign), 0);
  for (const int code : {1, 2, 4, 6, 7}) EXPECT_EQ(tree.Next(code, wxTreeItemId(&notAnItem)), 0) << code;
  plat::QueryRect rect{5, 5, 5, 5};
  std::memcpy(&rect, &foreign, sizeof foreign);
  EXPECT_EQ(tree.Ask(kGetItemRect, 0, reinterpret_cast<std::intptr_t>(&rect)), 0);
  EXPECT_EQ(rect.right, 5) << "nothing written";
  std::array<char16_t, 8> text{};
  plat::TreeItemQuery query{};
  query.mask = 1;
  query.item = static_cast<std::uintptr_t>(foreign);
  query.text = text.data();
  query.textCapacity = 8;
  EXPECT_EQ(tree.Ask(kGetItem, 0, reinterpret_cast<std::intptr_t>(&query)), 0);
}

}  // namespace
