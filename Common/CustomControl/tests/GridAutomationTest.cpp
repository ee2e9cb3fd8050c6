/*
 * Sends numbered automation messages to a grid and checks the replies, as a program that queries a
 * list control would see them. GridFixture builds a shown grid with known texts, column widths and
 * selection, and its Answer and Unanswered helpers separate a reply of zero from no reply.
 * Messages carry an index in one argument and a record or a plain number in the other, and records
 * are filled in place. The tests cover counts, rectangles, item and column records, and the editor
 * controls behind cells, including indexes just past the end.
 */
#include <vector>

#include <gtest/gtest.h>
#include <wx/panel.h>

#include "CustomControl/Grid.h"
#include "CustomControl/GridCells.h"
#include "PanelTestHelpers.h"
#include "UiTestSupport.h"
#include "platform/control_queries.h"
#include "platform/memory_probe.h"

using paneltest::Query;

namespace {

// A shown 3 x 4 grid whose cells hold "r<row>c<column>", with row 1 selected.
class GridFixture {
 public:
  GridFixture() {
    grid = new EzGrid(frame.Panel(), wxID_ANY, wxPoint(0, 0), wxSize(380, 260));
    grid->CreateGrid(3, 4);
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 4; ++column) grid->SetCellValue(row, column, wxString::Format("r%dc%d", row, column));
    // Four different widths give every column its own edges, at 0, 60, 130, 210 and 300, so an
    // answer for the wrong column shows up in the rectangle test.
    const int widths[] = {60, 70, 80, 90};
    for (int column = 0; column < 4; ++column) {
      grid->SetColSize(column, widths[column]);
      grid->SetColLabelValue(column, wxString::Format("Label %d", column));
    }
    frame.Show();
    grid->SelectRow(1);
  }
  // A missing reply is recorded as a failure, but the result is still returned, so the calling
  // test carries on. The message number is printed in hex to match the constants in the tests.
  std::intptr_t Answer(std::uint32_t message, std::uintptr_t wParam = 0, const void* record = nullptr) const {
    const AutomationReply reply = Query(grid, message, wParam, record);
    EXPECT_TRUE(reply.answered) << std::hex << message;
    return reply.result;
  }
  bool Unanswered(std::uint32_t message, std::uintptr_t wParam = 0, const void* record = nullptr) const {
    return !Query(grid, message, wParam, record).answered;
  }
  // CellToRect measures from the top of the cell area, whereas the replies count from the top of
  // the grid, above the column labels. The label height makes up the difference.
  int RowTop(int row) const { return grid->CellToRect(row, 0).y + grid->GetColLabelSize(); }

  // Members are destroyed in reverse order, so the configuration outlives the frame and its grid.
  // The grid writes its column widths to the configuration when it is destroyed.
  paneltest::TemporaryConfig config;
  uitest::TestFrame frame;
  EzGrid* grid = nullptr;
};

TEST(GridAutomation, CountsSelectionAndTypeName) {
  GridFixture f;
  EXPECT_EQ(paneltest::TypeName(f.grid), u"ListCtrl");
  EXPECT_EQ(Query(f.grid, AUTL_MESSAGE, 101, nullptr).result, 0);
  EXPECT_EQ(f.Answer(0x1004), 3);
  EXPECT_EQ(f.Answer(0x1200), 4);
  EXPECT_EQ(f.Answer(0x1050, 2), 4);
  EXPECT_TRUE(f.Unanswered(0x1050, 3));
  EXPECT_EQ(f.Answer(0x1032), 1);
  EXPECT_EQ(f.Answer(0x1027), 0);
  EXPECT_EQ(f.Answer(0x1052), 0);
  EXPECT_TRUE(f.Unanswered(0x1053));

  // The mask is a plain number passed where other messages take a record pointer. Row 1 is
  // selected and gives 2 for masks 0x4 and 0xF, but 0 for mask 0x2, so the bit asked with differs
  // from the bit returned.
  const struct {
    std::uintptr_t row;
    std::intptr_t mask;
    std::intptr_t state;
  } states[] = {{1, 0x2, 0}, {1, 0x4, 2}, {0, 0x4, 0}, {1, 0xF, 2}};
  for (const auto& s : states)
    EXPECT_EQ(Query(f.grid, 0x102C, s.row, reinterpret_cast<const void*>(s.mask)).result, s.state)
        << "row " << s.row << " mask " << s.mask;
  EXPECT_TRUE(f.Unanswered(0x102C, 3));
}

TEST(GridAutomation, ItemAndSubItemRectangles) {
  GridFixture f;
  plat::QueryRect rect{};
  ASSERT_EQ(f.Answer(0x100E, 2, &rect), 1);
  const wxRect cell = f.grid->CellToRect(2, 0);
  EXPECT_EQ(rect.left, cell.x);
  EXPECT_EQ(rect.top, f.RowTop(2));
  EXPECT_EQ(rect.right, cell.x + cell.width);
  EXPECT_EQ(rect.bottom, f.RowTop(2) + cell.height);
  EXPECT_TRUE(f.Unanswered(0x100E, 3, &rect));

  // Edges are running sums of the widths. For a requested top of 3 the column is 2, so left is 60
  // + 70 = 130 and right is 130 + 80 = 210.
  const struct {
    int askedTop;  // the column number + 1
    int left;
    int right;
  } columns[] = {{1, 0, 60}, {3, 130, 210}, {4, 210, 300}};
  for (const auto& c : columns) {
    // The record is both question and answer: top holds the column request going in and the row's
    // top edge coming out, so each case needs a new one.
    plat::QueryRect sub{0, c.askedTop, 0, 0};
    ASSERT_EQ(f.Answer(0x1038, 1, &sub), 1) << c.askedTop;
    EXPECT_EQ(sub.left, c.left);
    EXPECT_EQ(sub.right, c.right);
    EXPECT_EQ(sub.top, f.RowTop(1));
    EXPECT_EQ(sub.bottom, f.RowTop(1) + f.grid->GetRowSize(1));
  }
  plat::QueryRect beyond{0, 5, 0, 0};
  EXPECT_TRUE(f.Unanswered(0x1038, 1, &beyond));

  plat::QueryRect unreadable{};
  // Row 0 exists, so the refusal comes from the record's memory and not from the index.
  const plat::BadMemoryRange bad(&unreadable, sizeof unreadable, false);
  EXPECT_TRUE(f.Unanswered(0x100E, 0, &unreadable));
}

TEST(GridAutomation, GetItemFillsTheAskedParts) {
  GridFixture f;
  // The filler shows where writing stops. Capacity 3 includes the terminator, so "r1c2" is cut to
  // "r1" and the fourth character keeps its question mark.
  char16_t text[8] = {u'?', u'?', u'?', u'?', u'?', u'?', u'?', u'?'};
  plat::ListItemQuery item{};
  item.mask = 0x1 | 0x8 | 0x4;
  item.item = 1;
  item.subItem = 2;
  item.text = text;
  item.textCapacity = 3;
  // Starting from 99 shows that the reply really overwrites the field with 0.
  item.param = 99;
  ASSERT_EQ(f.Answer(0x104B, 0, &item), 1);
  EXPECT_EQ(std::u16string(text), u"r1");
  EXPECT_EQ(text[3], u'?') << "nothing written past the capacity";
  EXPECT_EQ(item.state, 0x2u);
  EXPECT_EQ(item.param, 0);
  EXPECT_EQ(item.mask, 0x1u | 0x8u | 0x4u);
  EXPECT_EQ(item.item, 1);
  EXPECT_EQ(item.subItem, 2);

  plat::ListItemQuery state{};
  state.mask = 0x8;
  state.item = 0;
  ASSERT_EQ(f.Answer(0x104B, 0, &state), 1);
  EXPECT_EQ(state.state, 0u);

  plat::ListItemQuery outside{};
  outside.item = 3;
  EXPECT_TRUE(f.Unanswered(0x104B, 0, &outside));
  // The row goes back to a valid one so that the column alone is out of range in the second query.
  outside.item = 0;
  outside.subItem = 4;
  EXPECT_TRUE(f.Unanswered(0x104B, 0, &outside));
}

TEST(GridAutomation, EditorHandlesAndKindsResolveThroughTheRegistry) {
  GridFixture f;
  // Bool and number editors must be able to parse the cell's text, which the fixture's "r0c0"
  // style would not allow.
  f.grid->SetCellValue(0, 0, "1");
  f.grid->SetCellValue(0, 2, "4");
  f.grid->SetCellEditor(0, 0, new wxGridCellBoolEditor);
  f.grid->SetCellEditor(0, 1, new wxGridCellChoiceEditor(wxArrayString(1, std::vector<wxString>{"a"}.data())));
  f.grid->SetCellEditor(0, 2, new wxGridCellNumberEditor(0, 10));
  f.grid->SetCellEditor(0, 3, new wxGridCellTextEditor);
  f.grid->SetCellEditor(1, 0, new VarnockGridCellChoiceEditor(wxArrayString(1, std::vector<wxString>{"a"}.data())));
  plat::ListItemQuery before{};
  before.mask = 0x80000000u;
  before.item = 0;
  before.subItem = 3;
  ASSERT_EQ(f.Answer(0x104B, 0, &before), 1);
  EXPECT_EQ(before.mask, 0u) << "no control before the first edit";
  EXPECT_EQ(Query(f.grid, 0x1051, 0, reinterpret_cast<const void*>(3)).result, 0);

  // An editor creates its control on first use. Opening and closing each cell, with the cursor
  // moved there first, leaves controls behind for the queries below.
  for (const auto& [row, column] : std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}}) {
    f.grid->SetGridCursor(row, column);
    f.grid->EnableCellEditControl();
    f.grid->DisableCellEditControl();
  }
  // Both choice editor classes report the same kind, and cell (2, 2), which was not opened,
  // reports 0.
  const struct {
    int row;
    int column;
    std::intptr_t kind;
  } kinds[] = {{0, 0, 0x80000003}, {0, 1, 0x8000000B}, {0, 2, 0x80000007},
               {0, 3, 0x80000009}, {1, 0, 0x8000000B}, {2, 2, 0}};
  for (const auto& k : kinds)
    EXPECT_EQ(Query(f.grid, 0x1051, k.row, reinterpret_cast<const void*>(static_cast<std::intptr_t>(k.column))).result,
              k.kind)
        << k.row << "," << k.column;

  plat::ListItemQuery handle{};
  handle.mask = 0x80000000u;
  handle.item = 0;
  handle.subItem = 3;
  ASSERT_EQ(f.Answer(0x104B, 0, &handle), 1);
  EXPECT_EQ(handle.mask, 0x8000u);
  wxGridCellEditor* const editor = f.grid->GetCellEditor(0, 3);
  EXPECT_EQ(AutomationHandles::WindowOf(static_cast<std::uintptr_t>(handle.param)), editor->GetControl());
  // GetCellEditor hands out a counted reference, which has to be given back once the control has
  // been compared.
  editor->DecRef();

  EXPECT_EQ(AutomationHandles::WindowOf(static_cast<std::uintptr_t>(f.Answer(0x101F))),
            f.grid->GetGridColLabelWindow());
}

TEST(GridAutomation, GetColumnGivesLabelWidthAndAlignment) {
  GridFixture f;
  f.grid->SetColLabelAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
  // Five characters hold "Labe" plus the terminator, so "Label 2" loses its last three.
  char16_t text[5] = {};
  plat::ListColumnQuery column{};
  column.mask = 0x1 | 0x2 | 0x4;
  column.text = text;
  column.textCapacity = 5;
  ASSERT_EQ(f.Answer(0x105F, 2, &column), 1);
  EXPECT_EQ(std::u16string(text), u"Labe");
  EXPECT_EQ(column.width, 80);
  EXPECT_EQ(column.format, 2);
  EXPECT_EQ(column.mask, 0x7u);

  // Centred labels gave format 2 above; right-aligned ones give 1. The returned mask lists what
  // was filled in, so the text bit 0x4 disappears when there is no buffer.
  f.grid->SetColLabelAlignment(wxALIGN_RIGHT, wxALIGN_CENTRE);
  plat::ListColumnQuery format{};
  format.mask = 0x1 | 0x4;  // text asked without a buffer
  ASSERT_EQ(f.Answer(0x105F, 0, &format), 1);
  EXPECT_EQ(format.format, 1);
  EXPECT_EQ(format.mask, 0x1u);
  EXPECT_TRUE(f.Unanswered(0x105F, 4, &format));
}

}  // namespace
