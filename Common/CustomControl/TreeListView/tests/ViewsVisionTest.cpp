// The vision-test view: check boxes where a click finds them, the two tests' boxes and balls,
// link cells that report a click, and the print-head handling for every other click.
#include <gtest/gtest.h>

#include "CursorSupport.h"
#include "PrintHeadViewSupport.h"

namespace {

using namespace headview;

// One group with two heads: "Off" carries a test record and the check text "0", "On" has the text
// "1" and no record. The column sets hold menu indexes, so link column 9 is found at display
// position 4. Tests click and compare pixels at places taken from the laid-out cells, which is why
// the constructor ends with Show.
struct VisionGrid {
  // Columns 4 and 9 trade places by their menu indexes.
  VisionGrid() : f(wxPoint(20, 340), {0, 1, 2, 3, 9, 5, 6, 7, 8, 4, 10, 11, 12}) {
    CVisionTestViewMainWindow* const rows = f.Rows();
    rows->m_checkColumns = {3};
    rows->m_stateCheckColumns = {6, 11};
    rows->m_linkColumns = {9};
    group = f.Group("G");
    f.view->SetItemText(group, 3, "1");
    f.view->SetItemText(group, 9, "Group link");
    auto* const tests = new CVisionTestViewItemData();
    tests->m_column6Image = 1;
    tests->m_column11Image = 2;
    // Keeps a pointer to the record attached to the "Off" row, so that a test can read the checked
    // flags after its clicks.
    data = tests;
    off = f.Head(group, {"Off", "", "", "0"}, tests);
    on = f.Head(group, {"On", "", "", "1"});
    f.view->SetItemText(off, 9, "Report");
    f.Show();
  }
  // Looks a box up by display position, not by menu index. A cell without a box gives a default
  // CellBox.
  treelist::MainWindow::CellBox Box(const wxTreeItemId& row, int display) const {
    for (const auto& box : f.Rows()->CellBoxes(treelist::ItemOf(row)))
      if (box.display == display) return box;
    return {};
  }
  wxPoint StateBoxCentre(const wxTreeItemId& row, int column) const {
    const wxRect cell = f.Cell(row, column);
    // GetRight is the last pixel inside the cell, so adding 1 gives the edge itself. The box
    // starts 46 pixels left of that edge and is 16 wide: in a cell from x 100 with width 80 the
    // edge is 180, the box starts at 134 and its centre is 142.
    return wxPoint(cell.GetRight() + 1 - 24 - 22 + 8, cell.y + (kRowHeight - 16) / 2 + 8);
  }
  VisionViewFrame f;
  wxTreeItemId group, off, on;
  CVisionTestViewItemData* data;
};

// Compares each painted box with one the renderer draws for the same flags on the same background,
// so the test holds under any theme. Text "0" must look undetermined, "1" checked.
TEST(VisionTestView, CheckCellsShowTheirTextAsABoxWhereAClickFindsIt) {
  VisionGrid grid;
  uitest::SaveCapture(grid.f.frame.Frame(), "vision_test_view");
  const wxImage image = grid.f.Capture();
  const wxColour background = grid.f.Rows()->GetBackgroundColour();
  const struct {
    wxTreeItemId row;
    int flags;
  } cases[] = {{grid.off, wxCONTROL_UNDETERMINED}, {grid.on, wxCONTROL_CHECKED}};
  for (const auto& c : cases) {
    const auto box = grid.Box(c.row, 3);
    EXPECT_EQ(listtest::PixelsUnlike(image, wxRect(box.left, box.top, 16, 16),
                                     listtest::RendererBox(grid.f.Rows(), c.flags, background)),
              0)
        << "flags " << c.flags;
  }
  // The group's text in this column is "1", so an empty cell shows that group rows are skipped,
  // not that there was nothing to draw. Deflating by one pixel keeps the cell's borders out of the
  // count.
  wxRect groupCell = grid.f.Cell(grid.group, 3);
  groupCell.Deflate(1);
  EXPECT_EQ(uitest::CountPixelsUnlike(image, groupCell, background), 0) << "group rows keep check cells empty";
  // The first test's box, unticked, left of its ball.
  const wxPoint centre = grid.StateBoxCentre(grid.off, 6);
  EXPECT_EQ(listtest::PixelsUnlike(image, wxRect(centre.x - 8, centre.y - 8, 16, 16),
                                   listtest::RendererBox(grid.f.Rows(), wxCONTROL_UNDETERMINED, background)),
            0);
}

// Four clicks give four toggle events carrying the new state: column 6 on, column 11 on, column 6
// off, then the check cell from "0" to "1". Hence the expected 1, 1, 0, 1.
TEST(VisionTestView, BoxClicksFlipTheTestsAndTheCellText) {
  VisionGrid grid;
  listtest::ListEvents events(grid.f.view);
  grid.f.Click(grid.StateBoxCentre(grid.off, 6));
  EXPECT_TRUE(grid.data->m_column6Checked);
  grid.f.Click(grid.StateBoxCentre(grid.off, 11));
  EXPECT_TRUE(grid.data->m_column11Checked);
  grid.f.Click(grid.StateBoxCentre(grid.off, 6));
  EXPECT_FALSE(grid.data->m_column6Checked);
  const auto box = grid.Box(grid.off, 3);
  grid.f.Click(wxPoint(box.left + 8, box.top + 8));
  EXPECT_EQ(grid.f.view->GetItemText(grid.off, 3), "1");
  const auto toggled = events.Of(wxEVT_TREELIST_ITEM_TOGGLED);
  ASSERT_EQ(toggled.size(), 4u);
  const int states[] = {1, 1, 0, 1};
  for (std::size_t i = 0; i < toggled.size(); ++i) {
    EXPECT_EQ(toggled[i].integer, states[i]) << i;
    EXPECT_EQ(toggled[i].item, grid.off) << i;
  }
}

TEST(VisionTestView, AClickOutsideEveryBoxSelectsTheRow) {
  VisionGrid grid;
  listtest::ListEvents events(grid.f.view);
  // Column 8 is in none of the three column sets, so the click has no box or link to hit.
  const wxRect cell = grid.f.Cell(grid.on, 8);
  grid.f.Click(wxPoint(cell.x + 20, cell.y + 12));
  EXPECT_EQ(grid.f.view->GetSelection(), grid.on);
  EXPECT_TRUE(events.Of(wxEVT_TREELIST_ITEM_TOGGLED).empty());
}

TEST(VisionTestView, ALinkReportsItsMenuIndexAndShowsTheHand) {
  VisionGrid grid;
  listtest::ListEvents events(grid.f.view);
  CVisionTestViewMainWindow* const rows = grid.f.Rows();
  const auto link = grid.Box(grid.off, 4);
  // Stops the test here if display position 4 is not the link column, since the points below would
  // then mean nothing.
  ASSERT_EQ(link.data, 9);
  const wxPoint on(link.left + 8, link.top + 8);
  uitest::SendMouse(rows, wxEVT_MOTION, on);
  EXPECT_TRUE(viewtest::ShowsHand(rows));
  // This point lies 28 pixels from the box's left edge, past the link, so the hand must go away
  // again.
  uitest::SendMouse(rows, wxEVT_MOTION, on + wxPoint(20, 0));
  EXPECT_FALSE(viewtest::ShowsHand(rows));
  grid.f.Click(on);
  const auto clicked = events.Of(wxEVT_TREELIST_CELL_CLICKED);
  ASSERT_EQ(clicked.size(), 1u);
  EXPECT_EQ(clicked[0].integer, 9);
  EXPECT_EQ(clicked[0].item, grid.off);
  // The group row's cell in the link column is no link.
  const auto groupLink = grid.Box(grid.group, 4);
  // The group has text in this cell, so its click could have been taken for a link. The event
  // count staying at 1 and the selection moving to the group show it was handled as a plain row
  // click.
  grid.f.Click(wxPoint(groupLink.left + 8, groupLink.top + 8));
  EXPECT_EQ(events.Of(wxEVT_TREELIST_CELL_CLICKED).size(), 1u);
  EXPECT_EQ(grid.f.view->GetSelection(), grid.group);
}

}  // namespace
