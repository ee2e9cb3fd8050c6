// The print-head view: state backgrounds, swatches, the group rows' summary line, the moves
// down a column and numeric editing.
#include <gtest/gtest.h>

#include <wx/dcclient.h>
#include <wx/valtext.h>

#include "PrintHeadViewSupport.h"
#include "TreeListView/EditTextCtrl.h"
#include "TreeListView/HeaderWindow.h"

namespace {

using namespace headview;

// These three differ clearly from one another, so a cell's background tells which rule painted it.
const wxColour kRowGrey(236, 236, 236);
const wxColour kState1(255, 200, 0);
const wxColour kState0(0, 160, 255);

// Red is read before the first separator, blue after the last one and green between them. An empty
// text gives white, and GetText then returns the spelled-out "255@255@255" instead of the empty
// text.
TEST(ColourSpec, ReadsRedGreenBlueAroundTheSeparators) {
  const struct {
    const char* text;
    int red, green, blue;
    const char* kept;
  } cases[] = {
      {"255@0@0", 255, 0, 0, "255@0@0"},
      {"10@20@30", 10, 20, 30, "10@20@30"},
      {"", 255, 255, 255, "255@255@255"},
      {"7@9", 7, 0, 9, "7@9"},  // green is what lies between the first and the last separator
  };
  for (const auto& c : cases) {
    const CColourSpec spec(c.text);
    EXPECT_EQ(spec.GetColour(), wxColour(c.red, c.green, c.blue)) << c.text;
    EXPECT_EQ(spec.GetText(), c.kept) << c.text;
  }
}

// Column 4 is listed as a state column too but keeps the row colour, so being listed is not
// enough. Column 12 is one of the three that can show a state, but its value is -1, which means
// none.
TEST(PrintHeadView, StateCellsTakeTheStateColourOnlyInColumns2_7And12) {
  HeadViewFrame f;
  CPrintHeadViewMainWindow* const rows = f.Rows();
  // With the same grey for both alternating colours, the expected background does not depend on
  // whether the head row is odd or even.
  rows->SetAlternateRowColours(kRowGrey, kRowGrey);
  rows->m_stateColumns = {2, 4, 7, 12};
  rows->m_stateColour1 = kState1;
  rows->m_stateColour0 = kState0;
  const wxTreeItemId group = f.Group("Group");
  const wxTreeItemId head = f.Head(group, {"H1"}, new HeadData(1, 0, -1));
  f.Show();
  const wxImage image = f.Capture();
  uitest::SaveCapture(f.frame.Frame(), "print_head_states");
  const struct {
    int column;
    wxColour colour;
  } cases[] = {{2, kState1}, {7, kState0}, {12, kRowGrey}, {4, kRowGrey}};
  for (const auto& c : cases) {
    wxRect inside = f.Cell(head, c.column);
    // Two pixels on each side are left out so that borders and separators do not count as a wrong
    // colour.
    inside.Deflate(2);
    EXPECT_EQ(uitest::CountPixelsUnlike(image, inside, c.colour), 0) << "column " << c.column;
  }
}

// Column 3 holds a colour and column 5 an empty text. The empty one must stay plain background,
// without even an outline, although CColourSpec reads an empty text as white.
TEST(PrintHeadView, ASwatchIsASquareOfHalfTheSmallerSide) {
  HeadViewFrame f;
  f.Rows()->m_swatchColumns = {3, 5};
  const wxTreeItemId group = f.Group("Group");
  const wxTreeItemId head = f.Head(group, {"H1", "", "", "255@0@0", "", ""});
  f.Show();
  const wxImage image = f.Capture();
  const wxRect cell = f.Cell(head, 3);
  const int side = std::min(kColumnWidth, kRowHeight) / 2;
  const wxRect square(cell.x + (kColumnWidth - side) / 2, cell.y + (kRowHeight - side) / 2, side, side);
  // The outline takes one pixel on each side, so a swatch of 10 px has 8 * 8 = 64 red pixels.
  // Equal counts for the cell and for the inner square show that no red lies outside it.
  EXPECT_EQ(listtest::CountColour(image, cell, *wxRED), (side - 2) * (side - 2));
  EXPECT_EQ(listtest::CountColour(image, wxRect(square.x + 1, square.y + 1, side - 2, side - 2), *wxRED),
            (side - 2) * (side - 2));
  // The outline is black, as the toolkit blends a one-pixel line into the red beside it.
  EXPECT_LT(PixelAt(image, square.x, square.y).GetLuminance(), 0.1) << "outline";
  wxRect empty = f.Cell(head, 5);
  empty.y += 1;  // the group row's lower border
  empty.height -= 1;
  empty.width -= 2;  // the separator
  EXPECT_EQ(uitest::CountPixelsUnlike(image, empty, f.Rows()->GetBackgroundColour()), 0);
}

// Both columns are listed for warnings, but the row's data switches on just the one for column 2.
// Column 7 therefore has to stay free of it.
TEST(PrintHeadView, AWarningSitsAtTheCellsRightEdgeWhereTheRowShowsIt) {
  HeadViewFrame f;
  f.Rows()->m_warningColumns = {2, 7};
  const wxTreeItemId group = f.Group("Group");
  const wxTreeItemId warned = f.Head(group, {"H1"}, new HeadData(-1, -1, -1, true, false));
  f.Show();
  const wxImage image = f.Capture();
  // Green is not tested, so orange and yellow count as well. GetRight and GetBottom are the last
  // pixels inside the rectangle, hence the loops leave out its last column and row.
  const auto reddish = [&image](const wxRect& rect) {
    int count = 0;
    for (int y = rect.y; y < rect.GetBottom(); ++y)
      for (int x = rect.x; x < rect.GetRight(); ++x)
        if (image.GetRed(x, y) > 200 && image.GetBlue(x, y) < 60) ++count;
    return count;
  };
  const wxRect column2 = f.Cell(warned, 2);
  EXPECT_GT(reddish(wxRect(column2.GetRight() - 17, column2.y, 17, kRowHeight)), 40);
  EXPECT_EQ(reddish(wxRect(column2.x, column2.y, kColumnWidth - 17, kRowHeight)), 0);
  EXPECT_EQ(reddish(f.Cell(warned, 7)), 0);
}

// The lamps' centres, after the summary's first and second texts.
struct LampCentres {
  wxPoint first, second;
};

// Repeats the layout of the summary line: the first text, an 11 px lamp that takes 12 px, the
// second text, the second lamp. With texts of 50 and 40 px and summaryX 100 the lamps start at 150
// and 202 and their centres are at 156 and 208. The strings and the font must equal the painted
// ones, or the centres miss the lamps.
LampCentres Lamps(wxWindow* rows, int summaryX, int rowY) {
  wxClientDC dc(rows);
  dc.SetFont(rows->GetFont());
  const int first = summaryX + dc.GetTextExtent("Head A  |  ").x;
  const int second = first + 12 + dc.GetTextExtent("  Ink  |  ").x;
  const int y = rowY + (kRowHeight - 11) / 2 + 5;
  return {wxPoint(first + 6, y), wxPoint(second + 6, y)};
}

bool Green(const wxImage& image, wxPoint at) {
  return image.GetGreen(at.x, at.y) > 120 && image.GetRed(at.x, at.y) < 90 && image.GetBlue(at.x, at.y) < 90;
}

// Nearly equal channels make a grey, and the limits of 60 and 150 keep out black text and a light
// background.
bool Grey(const wxImage& image, wxPoint at) {
  const int red = image.GetRed(at.x, at.y);
  return std::abs(red - image.GetGreen(at.x, at.y)) < 8 && std::abs(red - image.GetBlue(at.x, at.y)) < 8 &&
         red > 60 && red < 150;
}

// Column 99 does not exist and is treated like a hidden column: nothing is drawn, and the line
// does not move to another column.
TEST(PrintHeadView, TheSummaryLineStartsInItsColumnOnlyWhenThatColumnIsShown) {
  const struct {
    int summaryColumn;
    bool hideIt;
    bool drawn;
  } cases[] = {{1, false, true}, {1, true, false}, {99, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "column " << c.summaryColumn << (c.hideIt ? " hidden" : ""));
    HeadViewFrame f;
    if (c.hideIt) {
      // The column description is a copy, so the change takes effect through SetColumn.
      treelist::ColumnInfo column = f.view->GetColumn(1);
      column.SetShown(false);
      f.view->SetColumn(1, column);
    }
    const wxTreeItemId group = f.Group("G", new GroupData(c.summaryColumn));
    f.Head(group, {"H1"});
    f.Show();
    const wxImage image = f.Capture();
    const int y = treelist::ItemOf(group)->GetY();
    if (c.drawn) {
      const LampCentres lamps = Lamps(f.Rows(), kColumnWidth, y);
      EXPECT_TRUE(Green(image, lamps.first));
      EXPECT_TRUE(Grey(image, lamps.second));
    } else {
      // Right of the main column the group row is empty between its borders.
      const wxRect rest(kColumnWidth, y + 1, (kColumns - 2) * kColumnWidth, kRowHeight - 1);
      EXPECT_EQ(uitest::CountPixelsUnlike(image, rest, f.Rows()->GetBackgroundColour()), 0);
    }
  }
}

// Two groups of two head rows; columns 2 and 5 editable.
struct Grid {
  // Fills the view before it is shown. The head rows go into heads from top to bottom, so the
  // tests can name a row by its index, 0 for A1 up to 3 for B2. The loose row is a top-level row
  // without children or group data, placed above both groups.
  explicit Grid(bool leadingLooseRow = false) {
    for (int column : {2, 5}) {
      treelist::ColumnInfo info = f.view->GetColumn(column);
      info.SetEditable(true);
      f.view->SetColumn(column, info);
    }
    if (leadingLooseRow) loose = f.Group("Loose");
    for (const char* name : {"A", "B"}) {
      const wxTreeItemId group = f.Group(name, new GroupData(1));
      groups.push_back(group);
      for (int i = 1; i <= 2; ++i) heads.push_back(f.Head(group, {wxString::Format("%s%d", name, i), "", "1.5"}));
    }
    f.Show();
  }
  // Sets the cell from which a following move starts. It needs both calls, because a move depends
  // on the current row as well as on the current column.
  void Place(const wxTreeItemId& row, int column) {
    f.Rows()->SetCurrentItem(treelist::ItemOf(row));
    f.Rows()->SetCurrentColumn(column);
  }
  HeadViewFrame f;
  wxTreeItemId loose;
  std::vector<wxTreeItemId> groups;
  std::vector<wxTreeItemId> heads;  // A1 A2 B1 B2
};

// A move runs down or up the head rows of all groups and changes the column at either end. Group
// rows are passed over, and the selection follows the current cell.
TEST(PrintHeadView, TabWalksDownAColumnThenOnToTheNextEditableColumn) {
  const struct {
    bool forward;
    int from, fromColumn, to, toColumn;
  } cases[] = {
      {true, 0, 2, 1, 2},   // within a group
      {true, 1, 2, 2, 2},   // into the next group
      {true, 3, 2, 0, 5},   // past the last head row: the next editable column, the first head row
      {true, 3, 5, 0, 2},   // past the last column: once more from column 1
      {false, 2, 5, 1, 5},  // up into the previous group
      {false, 0, 5, 3, 2},  // above the first head row: the previous editable column, the last head row
      {false, 0, 2, 3, 5},  // before column 0: once more from the second-to-last column
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.forward ? "next" : "previous") << " from " << c.from << "/" << c.fromColumn);
    // The grid is new for each case, so the selection left by one move cannot make the next case
    // pass.
    Grid grid;
    grid.Place(grid.heads[static_cast<size_t>(c.from)], c.fromColumn);
    EXPECT_TRUE(c.forward ? grid.f.Rows()->MoveToNextCell() : grid.f.Rows()->MoveToPreviousCell());
    const wxTreeItemId to = grid.heads[static_cast<size_t>(c.to)];
    EXPECT_EQ(grid.f.Rows()->GetCurrentItem(), treelist::ItemOf(to));
    EXPECT_EQ(grid.f.Rows()->GetCurrentColumn(), c.toColumn);
    EXPECT_EQ(grid.f.view->GetSelection(), to);
  }
}

// From B2 in column 2 the move wraps to column 5 and to the first top-level row. That row has no
// children, so it is selected itself and not A1, the first head row.
TEST(PrintHeadView, WithALooseFirstRowTheWrapSelectsThatRow) {
  Grid grid(true);
  grid.Place(grid.heads.back(), 2);
  grid.f.Rows()->MoveToNextCell();
  EXPECT_EQ(grid.f.view->GetSelection(), grid.loose);
  EXPECT_EQ(grid.f.Rows()->GetCurrentColumn(), 5);
}

// The log keeps growing over the three attempts: a group row adds no event, a read-only cell adds
// one but opens no editor, and an editable cell adds the second and opens one.
TEST(PrintHeadView, EditingOpensANumericEditorOnEditableHeadCellsOnly) {
  Grid grid;
  tltest::EventLog log(grid.f.view);
  CPrintHeadViewMainWindow* const rows = grid.f.Rows();
  rows->EditLabel(grid.groups[0], 2);
  EXPECT_TRUE(log.Of(wxEVT_TREE_BEGIN_LABEL_EDIT).empty()) << "group rows are never edited";
  EXPECT_EQ(rows->GetEditControl(), nullptr);

  rows->EditLabel(grid.heads[0], 3);
  EXPECT_EQ(log.Of(wxEVT_TREE_BEGIN_LABEL_EDIT).size(), 1u) << "a read-only cell still asks";
  EXPECT_EQ(rows->GetEditControl(), nullptr);

  rows->EditLabel(grid.heads[0], 2);
  ASSERT_EQ(log.Of(wxEVT_TREE_BEGIN_LABEL_EDIT).size(), 2u);
  EXPECT_EQ(log.Of(wxEVT_TREE_BEGIN_LABEL_EDIT)[1].integer, 2);
  treelist::EditTextCtrl* const editor = rows->GetEditControl();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->GetValue(), "1.5");
  // The cast yields null for any other kind of validator, so the assertion checks the type as well
  // as its presence.
  const auto* const validator = dynamic_cast<wxTextValidator*>(editor->GetValidator());
  ASSERT_NE(validator, nullptr);
  EXPECT_TRUE(validator->HasFlag(wxFILTER_NUMERIC));
  // IsValid returns an error message, so an empty string means that the text is accepted.
  EXPECT_FALSE(validator->IsValid("a").empty());
  EXPECT_TRUE(validator->IsValid("-12.5").empty());
}

TEST(PrintHeadView, ARightReleaseEndsInTheRowsAndAnOpenEditorHidesMovesFromTheControl) {
  Grid grid;
  CPrintHeadViewMainWindow* const rows = grid.f.Rows();
  int moves = 0;
  // Counts the moves that get from the rows to the control; Skip leaves their normal handling in
  // place.
  grid.f.view->Bind(wxEVT_MOTION, [&moves](wxMouseEvent& event) {
    ++moves;
    event.Skip();
  });
  wxMouseEvent release(wxEVT_RIGHT_UP);
  release.SetPosition(grid.f.Cell(grid.heads[0], 3).GetPosition() + wxPoint(5, 5));
  // ProcessWindowEvent returns true when a handler took the event without skipping it, which is
  // what ending in the rows means here.
  EXPECT_TRUE(rows->ProcessWindowEvent(release));
  uitest::SendMouse(rows, wxEVT_MOTION, wxPoint(150, 10));
  EXPECT_EQ(moves, 1);
  rows->EditLabel(grid.heads[0], 2);
  ASSERT_NE(rows->GetEditControl(), nullptr);
  uitest::SendMouse(rows, wxEVT_MOTION, wxPoint(150, 10));
  // The count stays at 1, as the second move was sent while the editor was open.
  EXPECT_EQ(moves, 1);
}

// Shows all kinds of cell decoration in one picture and checks the lamps of both groups. The
// groups get opposite lamp values, so swapped lamps would fail in either group.
TEST(PrintHeadView, GroupRowsWithSummaryAndHeadRowsScreenshot) {
  HeadViewFrame f(wxPoint(20, 620));
  CPrintHeadViewMainWindow* const rows = f.Rows();
  rows->m_stateColumns = {2, 7, 12};
  rows->m_warningColumns = {2, 7};
  rows->m_swatchColumns = {1};
  rows->m_thickSeparatorColumns = {4, 9};
  rows->m_stateColour1 = wxColour(255, 200, 0);
  rows->m_stateColour0 = wxColour(140, 220, 140);
  const wxTreeItemId first = f.Group("Head 1", new GroupData(1, 1, 0));
  f.Head(first, {"Cyan", "0@160@230", "12.5", "3", "4"}, new HeadData(1, 0, -1, true, false));
  f.Head(first, {"Magenta", "230@0@120", "11.0", "3", "4"}, new HeadData(0, 1, 1, false, true));
  const wxTreeItemId second = f.Group("Head 2", new GroupData(1, 0, 1));
  f.Head(second, {"Yellow", "250@220@0", "10.5", "2", "4"}, new HeadData(-1, -1, 0));
  f.Show();
  // The saved picture is read back from its path to prove that it was written and can be decoded;
  // the pixel checks use a separate capture.
  const wxImage image(wxString::FromUTF8(uitest::SaveCapture(f.frame.Frame(), "treelist_print_head_view")));
  ASSERT_TRUE(image.IsOk());
  const wxImage captured = f.Capture();
  const int y = treelist::ItemOf(first)->GetY();
  const LampCentres lamps = Lamps(rows, kColumnWidth, y);
  EXPECT_TRUE(Green(captured, lamps.first));
  EXPECT_TRUE(Grey(captured, lamps.second));
  // The summary's first text stands left of the first lamp.
  const wxRect text(kColumnWidth, y + 2, lamps.first.x - 6 - kColumnWidth, kRowHeight - 4);
  EXPECT_GT(uitest::CountPixelsUnlike(captured, text, rows->GetBackgroundColour()), 20);
  // The second group's lamps the other way round.
  const LampCentres secondLamps = Lamps(rows, kColumnWidth, treelist::ItemOf(second)->GetY());
  EXPECT_TRUE(Grey(captured, secondLamps.first));
  EXPECT_TRUE(Green(captured, secondLamps.second));
}

}  // namespace
