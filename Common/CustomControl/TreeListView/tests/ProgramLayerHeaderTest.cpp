// The program layer's header handlers: sorting by title clicks, the column menu, moving a
// column by its title, the border band and the release swallowed after an auto-size.
#include <wx/listbase.h>

#include "LayerTestSupport.h"

using namespace layertest;
using namespace tltest;

namespace {

// Four columns of 80 px with menu indexes 0 to 3.
struct FourColumns : LayerList {
  // The titles cover x 0-79, 80-159, 160-239 and 240-319, so a press at 40 hits column 0, one at
  // 120 column 1 and one at 300 column 3. The rows go in as b, a, c, which is neither sort order
  // of the first column.
  FourColumns() : LayerList(wxSize(360, 200), wxPoint(20, 340)) {
    for (int i = 0; i < 4; ++i) control->AddColumn(Column(wxString::Format("Col%d", i), 80, i));
    Add("b", {"2", "x", "q"});
    Add("a", {"3", "y", "r"});
    Add("c", {"1", "z", "s"});
    Show();
    control->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& event) { clicks.push_back(event.GetColumn()); });
  }
  // A column takes its menu index along when it moves, so the list shows the order: {0, 2, 3, 1}
  // means that the second column is now the last.
  std::vector<int> MenuIndexes() {
    std::vector<int> indexes;
    for (int i = 0; i < Header()->GetColumnCount(); ++i) indexes.push_back(Header()->GetColumn(i).GetMenuIndex());
    return indexes;
  }
  // Presses on a title, drags past the threshold and releases at x.
  void MoveTitle(int from, int to) {
    HeaderMouse(wxEVT_LEFT_DOWN, from);
    // The 10 px step is more than the 3 px that still count as a click, so the drag has begun
    // before the pointer jumps to its target.
    HeaderMouse(wxEVT_MOTION, from + 10);
    HeaderMouse(wxEVT_MOTION, to);
    HeaderMouse(wxEVT_LEFT_UP, to);
  }
  std::vector<int> clicks;
};

TEST(LayerHeader, TitleClicksSortDescendingThenAscendingAndAnotherTitleStartsDescending) {
  FourColumns list;
  list.control->EnableHeaderSort(true);
  list.TitleClick(40);
  EXPECT_EQ(list.Header()->GetSortColumn(), 0);
  // Direction 0 is descending and 1 ascending.
  EXPECT_EQ(list.Header()->GetSortDirection(), 0);
  EXPECT_EQ(list.Order(), (std::vector<std::string>{"c", "b", "a"}));
  list.TitleClick(40);
  EXPECT_EQ(list.Header()->GetSortDirection(), 1);
  EXPECT_EQ(list.Order(), (std::vector<std::string>{"a", "b", "c"}));
  list.TitleClick(120);
  // The row order cannot prove this sort, since a, b, c was already there; the sort column and
  // direction do.
  EXPECT_EQ(list.Header()->GetSortColumn(), 1);
  EXPECT_EQ(list.Header()->GetSortDirection(), 0);
  EXPECT_EQ(list.Order(), (std::vector<std::string>{"a", "b", "c"})) << "3, 2, 1 descending";
  // The click event goes out for each title click, also when the click sorts.
  EXPECT_EQ(list.clicks, (std::vector<int>{0, 0, 1}));
}

TEST(LayerHeader, TitleWithoutMenuIndexOnlyReportsTheClick) {
  LayerList list;
  list.control->AddColumn(Column("Plain", 100, -1));
  list.Add("x");
  list.Show();
  list.control->EnableHeaderSort(true);
  int clicks = 0;
  list.control->Bind(wxEVT_LIST_COL_CLICK, [&clicks](wxListEvent&) { ++clicks; });
  list.TitleClick(50);
  EXPECT_EQ(clicks, 1);
  // A menu index of -1 keeps the title out of sorting, so the sort column stays at its unset value
  // of -1.
  EXPECT_EQ(list.Header()->GetSortColumn(), -1);
}

TEST(LayerHeader, RightReleaseShowsTheMenuOnlyWithCustomisation) {
  FourColumns list;
  EXPECT_EQ(list.Header()->GetColumnMenu().GetMenuItemCount(), 4u);
  {
    // The block ends this answer before the next one is made, so each popups count covers one
    // right release.
    const MenuAnswer answer(wxID_NONE);
    list.HeaderMouse(wxEVT_RIGHT_UP, 100);
    EXPECT_EQ(answer.popups, 1);
  }
  list.control->EnableColumnCustomisation(false);
  // The menu ids are 1000 plus the menu index, so 1002 would hide column 2 if the menu came up;
  // the column staying shown confirms that it did not.
  const MenuAnswer answer(1002);
  list.HeaderMouse(wxEVT_RIGHT_UP, 100);
  EXPECT_EQ(answer.popups, 0);
  EXPECT_TRUE(list.Header()->GetColumn(2).IsShown());
  list.control->EnableColumnMove(true);
  // Moving is enabled here, yet the drop leaves the order alone because customisation is still
  // off.
  list.MoveTitle(120, 320);
  EXPECT_EQ(list.MenuIndexes(), (std::vector<int>{0, 1, 2, 3})) << "a finished move changes nothing";
}

TEST(LayerHeader, AMoveDroppedAtTheEndAppendsAndTheMenuStillFindsTheColumn) {
  FourColumns list;
  list.control->EnableColumnMove(true);
  list.MoveTitle(120, 320);  // column 1 onto the border right of the last column
  EXPECT_EQ(list.MenuIndexes(), (std::vector<int>{0, 2, 3, 1}));
  EXPECT_EQ(list.Header()->GetColumnMenu().GetMenuItemCount(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(list.Header()->GetColumnWidth(i), 80);

  // Id 1001 belongs to menu index 1, which now sits at position 3. Looking the column up by
  // position would hide the wrong one.
  const MenuAnswer answer(1001);
  list.HeaderMouse(wxEVT_RIGHT_UP, 100);
  EXPECT_FALSE(list.Header()->GetColumn(3).IsShown()) << "the entry hides the moved column";
  EXPECT_FALSE(list.Header()->GetColumnMenu().IsChecked(1001));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(list.Header()->GetColumn(i).IsShown());
  // The same answer is given again, so the entry toggles the column back on.
  list.HeaderMouse(wxEVT_RIGHT_UP, 100);
  EXPECT_TRUE(list.Header()->GetColumn(3).IsShown());
}

TEST(LayerHeader, MovesNeedTheSetterAndThreePixelsAndNeverTakeTheFirstColumn) {
  FourColumns list;
  list.MoveTitle(120, 320);
  EXPECT_EQ(list.MenuIndexes(), (std::vector<int>{0, 1, 2, 3})) << "moving starts off";
  list.control->EnableColumnMove(true);
  list.MoveTitle(40, 320);
  EXPECT_EQ(list.MenuIndexes(), (std::vector<int>{0, 1, 2, 3})) << "column 0 stays";
  list.HeaderMouse(wxEVT_LEFT_DOWN, 120);
  list.HeaderMouse(wxEVT_MOTION, 123);
  // The click goes to the title under the release, not the one pressed: the press at 120 is in
  // column 1, the release at 300 in column 3.
  list.HeaderMouse(wxEVT_LEFT_UP, 300);
  EXPECT_EQ(list.MenuIndexes(), (std::vector<int>{0, 1, 2, 3})) << "3 px is a click";
  EXPECT_EQ(list.clicks, std::vector<int>{3}) << "released over the last title";
}

TEST(LayerHeader, BordersCountOnlyInTheTopBand) {
  struct Case {
    int y;
    bool resizes;
  };
  for (const Case& c : {Case{5, true}, Case{21, true}, Case{25, false}}) {
    // A new list for each case, so that the width starts at 80 again.
    FourColumns list;
    // x = 80 is the border between columns 0 and 1. Dragging it to 100 widens column 0 from 80 to
    // 100, but at y = 25 the press is below the band and the width stays.
    list.HeaderMouse(wxEVT_LEFT_DOWN, 80, c.y);
    EXPECT_EQ(list.Header()->IsDragging(), c.resizes) << c.y;
    list.HeaderMouse(wxEVT_MOTION, 100, c.y);
    list.HeaderMouse(wxEVT_LEFT_UP, 100, c.y);
    EXPECT_EQ(list.Header()->GetColumnWidth(0), c.resizes ? 100 : 80) << c.y;
  }
}

TEST(LayerHeader, TheReleaseAfterAnAutoSizeIsNoClick) {
  FourColumns list;
  list.control->EnableHeaderSort(true);
  list.HeaderMouse(wxEVT_LEFT_DCLICK, 80);
  EXPECT_NE(list.Header()->GetColumnWidth(0), 80) << "auto-sized";
  // A double click ends with a release of its own, here over the title of column 0. Counted as a
  // click, it would sort the list right after the auto-size.
  list.HeaderMouse(wxEVT_LEFT_UP, 10);
  EXPECT_TRUE(list.clicks.empty());
  EXPECT_EQ(list.Header()->GetSortColumn(), -1);
  // Only that one release is swallowed; the next full click is reported again.
  list.TitleClick(10);
  EXPECT_EQ(list.clicks, std::vector<int>{0});
}

TEST(LayerHeader, InsertAndRemoveKeepTheMenuInStep) {
  FourColumns list;
  wxMenu& menu = list.Header()->GetColumnMenu();
  list.Header()->InsertColumn(1, Column("Inserted", 50, 7));
  ASSERT_EQ(menu.GetMenuItemCount(), 5u);
  // The entry takes the column's position in the menu, while its id comes from the menu index:
  // 1000 + 7.
  EXPECT_EQ(menu.FindItemByPosition(1)->GetId(), 1007);
  list.Header()->RemoveColumn(1);
  EXPECT_EQ(menu.GetMenuItemCount(), 4u);
  EXPECT_EQ(menu.FindItem(1007), nullptr);
  AssertRecorder failures;
  // With four columns the valid indexes are 0 to 3, so 9 raises the assertion and must leave the
  // columns as they are.
  list.Header()->RemoveColumn(9);
  EXPECT_TRUE(failures.Saw("(column >= 0) && (column < GetColumnCount())", "Invalid column"));
  EXPECT_EQ(list.Header()->GetColumnCount(), 4);
}

TEST(LayerHeader, TheBackgroundPictureIsFittedFromTheOriginal) {
  FourColumns list;
  wxImage picture(8, 4);
  picture.SetRGB(wxRect(0, 0, 8, 4), 10, 200, 30);
  const wxBitmap original(picture);
  list.Header()->SetBackgroundBitmap(original);
  // Shrinking the strip to nothing and back would ruin a picture that was refitted from its last
  // fitted copy, so the colour below survives only if the fit starts from the original.
  list.Header()->SetHeight(0);
  uitest::Pump();
  list.Header()->SetHeight(list.control->GetHeaderHeight());
  list.control->Refresh();
  uitest::PumpPaints(list.control);
  const wxImage image = uitest::Capture(list.Header());
  // x = 300 lies far outside the 8 px wide picture, so the colour there also shows that it was
  // stretched over the strip.
  EXPECT_EQ(wxColour(image.GetRed(300, 2), image.GetGreen(300, 2), image.GetBlue(300, 2)), wxColour(10, 200, 30));
}

}  // namespace
