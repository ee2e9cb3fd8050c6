// The column header: the column descriptions, their guards, the mouse, painting and the
// header-control answers for automation tools.
#include <array>
#include <cstring>
#include <functional>

#include <wx/listbase.h>
#include <wx/renderer.h>

#include "TreeListTestSupport.h"
#include "custom_control/AutomationDispatcher.h"
#include "platform/control_queries.h"
#include "platform/memory_probe.h"

using namespace tltest;
using treelist::ColumnInfo;
using treelist::HeaderWindow;

namespace {

// These three are passed as the message number to DispatchAutomationMessage, and the header window
// answers them.
constexpr std::uint32_t kGetItemCount = 4608;
constexpr std::uint32_t kGetItemRect = 4615;
constexpr std::uint32_t kGetItemW = 4619;

// Columns of 100, 50 and 80 px over two rows.
struct Columns {
  // The widths add up to 230, with borders at 100, 150 and 230; the mouse positions and totals in
  // the tests below rest on these numbers.
  explicit Columns(long style = wxTR_HIDE_ROOT | wxTR_NO_LINES, wxPoint position = wxPoint(20, 20))
      : frame(style, wxSize(360, 200), position) {
    frame.control->AddColumn("Name", 100);
    frame.control->AddColumn("Length", 50);
    frame.control->AddColumn("Size", 80, wxALIGN_RIGHT);
    const wxTreeItemId root = frame.control->AddRoot("Root");
    frame.control->AppendItem(root, "first");
    frame.control->AppendItem(root, "second");
  }
  HeaderWindow* Header() const { return frame.Header(); }
  // Delivers the event straight to the header, so its effect can be checked on return. Only a left
  // press carries the button as down; a motion does not, so a drag has to be remembered by the
  // header itself.
  void Mouse(wxEventType type, int x, int y = 5) {
    wxMouseEvent event(type);
    event.SetEventObject(Header());
    event.SetPosition(wxPoint(x, y));
    event.m_leftDown = type == wxEVT_LEFT_DOWN;
    Header()->ProcessWindowEvent(event);
  }
  // Tests that need row positions or a finished layout call this first, as the rows stay dirty
  // until they have been laid out.
  void Settle() {
    frame.Show();
    uitest::PumpUntil([this] { return !frame.rows->IsDirty(); });
  }
  TreeFrame frame;
};

// A copy of the fields under test, since the event object itself is gone once its dispatch ends.
struct ListEventRecord {
  wxEventType type;
  int column;
  wxPoint point;
};

// The records are captured by reference, so the vector must outlive every event sent to the
// control. The type is only known at run time here, so it is wrapped in a tag that tells Bind
// which event class the handler takes.
void RecordListEvents(wxWindow* control, std::vector<ListEventRecord>& records) {
  for (const wxEventType type : {wxEVT_LIST_COL_CLICK, wxEVT_LIST_COL_RIGHT_CLICK, wxEVT_LIST_COL_BEGIN_DRAG,
                                 wxEVT_LIST_COL_DRAGGING, wxEVT_LIST_COL_END_DRAG}) {
    control->Bind(wxEventTypeTag<wxListEvent>(type), [&records](wxListEvent& event) {
      records.push_back({event.GetEventType(), event.GetColumn(), event.GetPoint()});
    });
  }
}

// One bad call: the text of the condition that must fail, and a function that makes the call and
// tells whether the answer was the neutral one.
struct GuardRow {
  const char* name;
  const char* condition;
  std::function<bool(HeaderWindow&)> failAndCheckNeutral;
};

class Guards : public ::testing::TestWithParam<GuardRow> {};

TEST_P(Guards, BadIndexesAssertAndChangeNothing) {
  const GuardRow& row = GetParam();
  Columns columns;
  const AssertRecorder recorder;
  EXPECT_TRUE(row.failAndCheckNeutral(*columns.Header()));
  // Exactly one failure: a bad index must not set off further assertions deeper down. The next
  // lines read the first entry, so the test stops here if there is none.
  ASSERT_EQ(recorder.Failures().size(), 1u);
  EXPECT_EQ(recorder.Failures()[0].condition, row.condition);
  // The non-const GetColumn fails in the container's own check, which has no message; the other
  // rows fail in the header's guards.
  EXPECT_EQ(recorder.Failures()[0].message, std::string(row.name) == "VirtualGetColumn" ? "" : "Invalid column");
  // The three columns keep their total of 100 + 50 + 80, so the bad call changed nothing.
  EXPECT_EQ(columns.Header()->GetWidth(), 230);
  EXPECT_EQ(columns.Header()->GetColumnCount(), 3);
}

// Compared as text with the recorded condition, so it must match the header's assertion down to
// the spaces.
constexpr const char* kColumn = "(column >= 0) && (column < GetColumnCount())";

// The description handed out for a bad index. Its width is 100, whereas GetColumnWidth answers -1
// for such an index, so the two must not be confused.
bool IsInvalidDescription(const ColumnInfo& info) {
  return info.GetText().empty() && info.GetWidth() == 100 && info.GetAlignment() == 0 && info.GetImage() == -1 &&
         info.GetSelectedImage() == -1 && info.IsShown() && !info.IsEditable() && info.GetMenuIndex() == -1 &&
         info.GetSortType() == 0;
}

// Indexes on both sides of the range are used: negative ones, and 3 or 7 with three columns. The
// first field also names the test, so it has to be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Rows, Guards,
    ::testing::Values(
        GuardRow{"GetColumn", kColumn,
                 [](HeaderWindow& h) { return IsInvalidDescription(std::as_const(h).GetColumn(3)); }},
        GuardRow{"VirtualGetColumn", "uiIndex < this->size()",
                 [](HeaderWindow& h) {
                   // On a non-const header this picks the other overload. Its condition has only
                   // an upper bound, and -1 fails it because it is compared as an unsigned number.
                   ColumnInfo& answer = h.GetColumn(-1);
                   const bool invalid = IsInvalidDescription(answer);
                   answer.SetWidth(5);  // a write to the answer reaches no column
                   return invalid && h.GetColumnWidth(0) == 100;
                 }},
        GuardRow{"GetColumnWidth", kColumn, [](HeaderWindow& h) { return h.GetColumnWidth(-1) == -1; }},
        GuardRow{"GetColumnAlignment", kColumn, [](HeaderWindow& h) { return h.GetColumnAlignment(3) == 0; }},
        GuardRow{"IsColumnShown", kColumn, [](HeaderWindow& h) { return h.IsColumnShown(7); }},
        GuardRow{"IsColumnEditable", kColumn, [](HeaderWindow& h) { return !h.IsColumnEditable(-2); }},
        GuardRow{"InsertColumn", "(before >= 0) && (before < GetColumnCount())",
                 [](HeaderWindow& h) {
                   // The index must name an existing column to insert before, so 3 is refused with
                   // three columns even though it would be the end of the list.
                   h.InsertColumn(3, ColumnInfo("late", 40));
                   return true;
                 }},
        GuardRow{"RemoveColumn", kColumn,
                 [](HeaderWindow& h) {
                   h.RemoveColumn(3);
                   return true;
                 }},
        GuardRow{"SetColumn", kColumn,
                 [](HeaderWindow& h) {
                   h.SetColumn(-1, ColumnInfo("x", 10));
                   return true;
                 }},
        GuardRow{"SetColumnWidth", kColumn,
                 [](HeaderWindow& h) {
                   h.SetColumnWidth(3, 10);
                   return true;
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Columns, TotalWidthCountsHiddenColumnsThatPaintingAndHitTestsSkip) {
  Columns columns;
  HeaderWindow* const header = columns.Header();
  EXPECT_EQ(header->GetWidth(), 230);
  // The const overload is read and copied, so hiding the column takes effect only through
  // SetColumn below.
  ColumnInfo middle = std::as_const(*header).GetColumn(1);
  middle.SetShown(false);
  columns.frame.control->SetColumn(1, middle);
  EXPECT_EQ(header->GetWidth(), 230);
  columns.Settle();
  int flags = 0;
  int column = -1;
  const treelist::Item* const first = I(columns.frame.rows->GetFirstVisible(false, false));
  // With the 50 pixels of the hidden column skipped, the last column spans 100 to 180 and contains
  // 120. Were they counted, 120 would lie in column 1.
  columns.frame.rows->HitTestItem(wxPoint(120, first->GetY() + 2), flags, column);
  EXPECT_EQ(column, 2) << "the hidden column takes no space";
  EXPECT_TRUE(flags & treelist::kHitTestOnColumn);
  header->RemoveColumn(2);
  // 230 less the removed 80 leaves 150, which still includes the 50 of the hidden column. The
  // inserted 30 then makes 180.
  EXPECT_EQ(header->GetWidth(), 150);
  header->InsertColumn(0, ColumnInfo("Lead", 30));
  EXPECT_EQ(header->GetWidth(), 180);
  EXPECT_EQ(std::as_const(*header).GetColumn(0).GetText(), "Lead");
  header->RefreshColumnTitle(header->GetColumnCount());  // one past the end: nothing
}

TEST(Columns, SameWidthMarksDirtyWithoutRecomputingTheScrollbars) {
  Columns columns;
  columns.Settle();
  RecordingMainWindow* const rows = columns.frame.rows;
  // Taken after settling, because the first layout may update the scrollbars as well.
  const int before = rows->scrollbarUpdates;
  ColumnInfo renamed = columns.frame.control->GetColumn(0);
  renamed.SetText("Title");
  columns.frame.control->SetColumn(0, renamed);
  // A new title leaves the total width alone, so the rows are only marked dirty. Changing the
  // width to 120 costs exactly one update and gives 120 + 50 + 80 = 250.
  EXPECT_EQ(rows->scrollbarUpdates, before);
  EXPECT_TRUE(rows->IsDirty());
  renamed.SetWidth(120);
  columns.frame.control->SetColumn(0, renamed);
  EXPECT_EQ(rows->scrollbarUpdates, before + 1);
  EXPECT_EQ(columns.Header()->GetWidth(), 250);
}

TEST(Columns, ControlAddsFromSingleValuesAndKeepsMenuIndexFromADescription) {
  Columns columns;
  ColumnInfo info("Menu", 40);
  info.SetMenuIndex(4);
  info.SetSortType(2);
  columns.frame.control->AddColumn(info);
  EXPECT_EQ(columns.frame.control->GetColumn(3).GetMenuIndex(), 4);
  EXPECT_EQ(columns.frame.control->GetColumn(3).GetSortType(), 2);
  // This form has no parameter for the menu index, so it stays at -1, while the description above
  // keeps its 4.
  columns.frame.control->AddColumn("Plain", 30, wxALIGN_CENTRE, -1, false, true);
  const ColumnInfo& plain = columns.frame.control->GetColumn(4);
  EXPECT_EQ(plain.GetMenuIndex(), -1);
  EXPECT_FALSE(plain.IsShown());
  EXPECT_TRUE(plain.IsEditable());
  EXPECT_EQ(plain.GetAlignment(), wxALIGN_CENTRE);
}

struct BorderCase {
  int x;
  wxEventType expected;
  int column;
};

TEST(Mouse, BordersAreGrabbedWithinTwoPixels) {
  // The border at 100 belongs to the column on its left and is grabbed from 98 to 102; 97 and 103
  // are clicks on either side. 148 is two pixels short of the border at 150. 300 lies beyond the
  // last column, which takes the click.
  const BorderCase cases[] = {{97, wxEVT_LIST_COL_CLICK, 0},      {98, wxEVT_LIST_COL_BEGIN_DRAG, 0},
                              {102, wxEVT_LIST_COL_BEGIN_DRAG, 0}, {103, wxEVT_LIST_COL_CLICK, 1},
                              {148, wxEVT_LIST_COL_BEGIN_DRAG, 1}, {300, wxEVT_LIST_COL_CLICK, 2}};
  Columns columns;
  columns.Settle();
  std::vector<ListEventRecord> records;
  RecordListEvents(columns.frame.control, records);
  for (const BorderCase& c : cases) {
    // Each case looks only at the first event it causes, so those of the case before must be gone.
    records.clear();
    columns.Mouse(wxEVT_LEFT_DOWN, c.x);
    ASSERT_FALSE(records.empty()) << c.x;
    EXPECT_EQ(records[0].type, c.expected) << c.x;
    EXPECT_EQ(records[0].column, c.column) << c.x;
    if (c.expected != wxEVT_LIST_COL_BEGIN_DRAG) continue;
    // The release applies the drag line's place as the width: put it back.
    columns.Mouse(wxEVT_LEFT_UP, c.x);
    // The width is the release position less the column's left edge: 98 and 102 for column 0, and
    // 148 - 100 = 48 for column 1. The next case needs the borders at 100 and 150 again.
    EXPECT_EQ(columns.Header()->GetColumnWidth(c.column), c.x - (c.column ? 100 : 0));
    columns.Header()->SetColumnWidth(c.column, c.column ? 50 : 100);
  }
}

TEST(Mouse, ClicksReportTheColumnAndAPointRelativeToTheRows) {
  Columns columns;
  columns.Settle();
  std::vector<ListEventRecord> records;
  RecordListEvents(columns.frame.control, records);
  columns.Mouse(wxEVT_LEFT_DOWN, 120, 4);
  columns.Mouse(wxEVT_RIGHT_UP, 320, 4);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].type, wxEVT_LIST_COL_CLICK);
  EXPECT_EQ(records[0].column, 1);
  // The point is measured from the top of the rows, so a click in the header has a negative y:
  // with a header 24 pixels high, 4 becomes -20.
  EXPECT_EQ(records[0].point, wxPoint(120, 4 - columns.Header()->GetClientSize().y));
  EXPECT_EQ(records[1].type, wxEVT_LIST_COL_RIGHT_CLICK);
  EXPECT_EQ(records[1].column, 2) << "right of the last column: the last shown column";
}

TEST(Mouse, DragResizesTheColumnNeverBelowSevenPixels) {
  Columns columns;
  columns.Settle();
  std::vector<ListEventRecord> records;
  RecordListEvents(columns.frame.control, records);
  columns.Mouse(wxEVT_LEFT_DOWN, 150);
  ASSERT_TRUE(columns.Header()->IsDragging());
  // The pointer goes to 104, which would leave a width of 4. The line is held at 100 + 7 instead,
  // and the release at the same place must apply the same limit.
  columns.Mouse(wxEVT_MOTION, 104);
  int line = 0;
  ASSERT_TRUE(columns.Header()->GetResizeLine(line));
  EXPECT_EQ(line, 107) << "the line stops at the column's left edge plus 7";
  columns.Mouse(wxEVT_LEFT_UP, 104);
  EXPECT_FALSE(columns.Header()->IsDragging());
  EXPECT_EQ(columns.Header()->GetColumnWidth(1), 7);
  // 100 + 7 + 80.
  EXPECT_EQ(columns.Header()->GetWidth(), 187);
  // The press, the motion, the release's own drag step and the end make at least four. Asserting
  // this keeps the index of the last but one in range.
  ASSERT_GE(records.size(), 4u);
  EXPECT_EQ(records.front().type, wxEVT_LIST_COL_BEGIN_DRAG);
  EXPECT_EQ(records.back().type, wxEVT_LIST_COL_END_DRAG);
  EXPECT_EQ(records[records.size() - 2].type, wxEVT_LIST_COL_DRAGGING) << "the release drags too";
  EXPECT_EQ(records.back().column, 1);
}

TEST(Mouse, DoubleClickOnABorderGivesTheBestWidth) {
  Columns columns;
  columns.Settle();
  columns.Mouse(wxEVT_LEFT_DCLICK, 100);
  EXPECT_EQ(columns.Header()->GetColumnWidth(0), columns.frame.rows->ComputeBestColumnWidth(0, nullptr));
  // Rules out a best width that happens to equal the old one, which would let the test pass
  // without any resize.
  EXPECT_NE(columns.Header()->GetColumnWidth(0), 100);
}

TEST(Mouse, HotColumnFollowsThePointer) {
  Columns columns;
  columns.Settle();
  columns.Mouse(wxEVT_MOTION, 120);
  EXPECT_EQ(columns.Header()->GetHotColumn(), 1);
  // Right of the last column nothing is hot, although a click there counts for the last column.
  columns.Mouse(wxEVT_MOTION, 400);
  EXPECT_EQ(columns.Header()->GetHotColumn(), -1);
  columns.Mouse(wxEVT_MOTION, 10);
  // The position is still over column 0, so it is the leave event itself that must clear the hot
  // column.
  columns.Mouse(wxEVT_LEAVE_WINDOW, 10);
  EXPECT_EQ(columns.Header()->GetHotColumn(), -1);
}

TEST(Header, HeightComesFromTheNativeHeaderButton) {
  Columns columns;
  const int native = wxRendererNative::Get().GetHeaderButtonHeight(columns.Header());
  // The product is cut to a whole number before the 2 is added: a native height of 24 gives 19.2,
  // then 19, then 21.
  EXPECT_EQ(columns.frame.control->GetHeaderHeight(), 2 + static_cast<int>(0.8 * native));
  columns.frame.control->SetHeaderHeight(40);
  EXPECT_EQ(columns.Header()->GetSize().y, 40);
}

TEST(Automation, ItemCountAndRectangles) {
  Columns columns;
  ColumnInfo middle = columns.frame.control->GetColumn(1);
  middle.SetShown(false);
  columns.frame.control->SetColumn(1, middle);
  columns.Settle();
  HeaderWindow* const header = columns.Header();
  EXPECT_EQ(DispatchAutomationMessage(header, kGetItemCount, 0, 0).result, 3);
  plat::QueryRect rect{};
  const AutomationReply reply = DispatchAutomationMessage(header, kGetItemRect, 2, reinterpret_cast<std::intptr_t>(&rect));
  EXPECT_EQ(reply.result, 1);
  // 100 + 50: the rectangle still counts the width of the hidden column, unlike painting and the
  // hit test on rows. The item count includes that column too.
  EXPECT_EQ(rect.left, 150);
  EXPECT_EQ(rect.top, 1);
  EXPECT_EQ(rect.right, 230);
  EXPECT_EQ(rect.bottom, 1 + header->GetClientSize().y);
  // One past the end and a negative index cast to unsigned: both are answered with 0.
  for (const std::uintptr_t bad : {std::uintptr_t{3}, static_cast<std::uintptr_t>(-1)})
    EXPECT_EQ(DispatchAutomationMessage(header, kGetItemRect, bad, reinterpret_cast<std::intptr_t>(&rect)).result, 0);
  // Item 0 is valid, so the 0 can only come from the rectangle's memory being out of reach while
  // this object lives.
  const plat::BadMemoryRange unreadable(&rect, sizeof rect, false);
  EXPECT_EQ(DispatchAutomationMessage(header, kGetItemRect, 0, reinterpret_cast<std::intptr_t>(&rect)).result, 0);
}

TEST(Automation, ItemTextIsTruncatedToTheCapacityAndNeedsAWritableBuffer) {
  Columns columns;
  HeaderWindow* const header = columns.Header();
  std::array<char16_t, 8> text;
  // The filler shows how far the answer writes: the fifth unit must still be an x.
  text.fill(u'x');
  plat::HeaderItemQuery query{};
  // Four bits are asked for. The header answers three of them and clears 0x0020 on return, so the
  // mask tells the caller which fields were filled.
  query.mask = 0x0001 | 0x0002 | 0x0004 | 0x0020;
  query.text = text.data();
  query.textCapacity = 4;
  AutomationReply reply = DispatchAutomationMessage(header, kGetItemW, 1, reinterpret_cast<std::intptr_t>(&query));
  EXPECT_EQ(reply.result, 1);
  EXPECT_EQ(std::u16string(text.data()), u"Len") << "capacity 4: three units and the terminator";
  EXPECT_EQ(text[4], u'x');
  EXPECT_EQ(query.mask, 0x0001u | 0x0002u | 0x0004u);
  EXPECT_EQ(query.width, 50);
  EXPECT_EQ(query.format, 0);

  plat::HeaderItemQuery right{};
  right.mask = 0x0002 | 0x0004;
  right.text = text.data();
  right.textCapacity = 8;
  {
    // The braces limit the barred range to this one call, so the buffer can be used normally
    // afterwards.
    const plat::BadMemoryRange unwritable(text.data(), sizeof text, true);
    reply = DispatchAutomationMessage(header, kGetItemW, 2, reinterpret_cast<std::intptr_t>(&right));
  }
  EXPECT_EQ(reply.result, 1);
  EXPECT_EQ(right.mask, 0x0004u) << "no text copied, so no text bit";
  EXPECT_EQ(right.format, 1) << "right-aligned";
  // Still the first letter of "Length" from the first query; "Size" would have put an S here.
  EXPECT_EQ(text[0], u'L');

  // With no buffer the request still succeeds, but the text bit is cleared and the mask ends up
  // empty.
  right.text = nullptr;
  right.mask = 0x0002;
  EXPECT_EQ(DispatchAutomationMessage(header, kGetItemW, 2, reinterpret_cast<std::intptr_t>(&right)).result, 1);
  EXPECT_EQ(right.mask, 0u);
  // Here a bad index leaves the message unanswered, whereas the rectangle request answers 0.
  EXPECT_FALSE(DispatchAutomationMessage(header, kGetItemW, static_cast<std::uintptr_t>(-1),
                                         reinterpret_cast<std::intptr_t>(&query))
                   .answered);
  // A query that cannot be read is not answered either, even though item 0 exists.
  const plat::BadMemoryRange unreadable(&query, sizeof query, false);
  EXPECT_FALSE(DispatchAutomationMessage(header, kGetItemW, 0, reinterpret_cast<std::intptr_t>(&query)).answered);
}

TEST(Screenshot, HeaderAndResizeLineScreenshot) {
  Columns columns(wxTR_HIDE_ROOT | wxTR_NO_LINES, wxPoint(860, 480));
  columns.Settle();
  columns.Mouse(wxEVT_LEFT_DOWN, 150);
  // The button is not released before the capture, because the resize line exists only during the
  // drag.
  columns.Mouse(wxEVT_MOTION, 200);
  const std::string path = uitest::SaveCapture(columns.frame.control, "treelist_header_drag");
  const wxImage image(wxString::FromUTF8(path));
  ASSERT_TRUE(image.IsOk());
  const int header = columns.frame.control->GetHeaderHeight();
  int darkInRows = 0;
  // Five pixels at the top and bottom of the rows are left out. The line stands at x = 200, and
  // three quarters of the remaining height must be dark there.
  for (int y = header + 5; y < image.GetHeight() - 5; ++y)
    darkInRows += image.GetRed(200, y) < 40 && image.GetGreen(200, y) < 40 ? 1 : 0;
  EXPECT_GT(darkInRows, (image.GetHeight() - header - 10) * 3 / 4) << "the resize line runs down the rows";
  EXPECT_LT(image.GetRed(200, 3), 40) << "and through the header";
  // Titles inside their buttons.
  const wxColour face(image.GetRed(60, 2), image.GetGreen(60, 2), image.GetBlue(60, 2));
  // The button's own colour is sampled near the top edge, above the title; more than ten pixels
  // that differ from it show that text was drawn.
  EXPECT_GT(uitest::CountPixelsUnlike(image, wxRect(4, 3, 90, header - 6), face), 10);
  columns.Mouse(wxEVT_LEFT_UP, 200);
  // The column starts at 100 and the release is at 200.
  EXPECT_EQ(columns.Header()->GetColumnWidth(1), 100);
}

}  // namespace
