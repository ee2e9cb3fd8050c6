// The job list with its progress bars and busy window, the child jobs list and the child job
// pages list with its check column.
#include <gtest/gtest.h>

#include "JobViewsSupport.h"
#include "TreeListView/JobLists.h"

namespace {

using namespace viewtest;

// Exactly kBlue and kRed are the fills of the first and the second bar. kRed also paints the test
// icons, so an icon can be found in a capture by its colour alone.
const wxColour kBlue(0, 0, 255);
const wxColour kRed(255, 0, 0);

// Takes the position before the size, while the ViewList constructor wants the size first, then
// position, row height and column width. The single column is 300 px wide in a 400 px window.
struct JobList : ViewList<CJoblistctrl, CJobListMainWindow> {
  explicit JobList(wxPoint at = wxPoint(560, 560), wxSize size = wxSize(400, 200)) : ViewList(size, at, kRow, 300) {}
  static constexpr int kRow = 80;
};

// Makes the data for one job row; a test hands the pointer straight to Add and does not delete it.
// The default icon is an invalid bitmap, which stands for a job without an icon.
CJoblistItemData* JobData(int progress, double second, const wxBitmap& icon = wxBitmap()) {
  auto* const data = new CJoblistItemData();
  data->m_icon = icon;
  data->m_progress = progress;
  data->m_secondProgress = second;
  return data;
}

// Recomputes the row's layout from text extents and compares it with the captured pixels, so the
// offsets here have to change together with those in the row painting.
TEST(JobList, BarsShowBelowTheNameUnlessDoneOrWithoutFormat) {
  // A bar is expected when its value is not 100 and its format is not empty. The pair 0 and 100.0
  // gives a blue bar alone, because zero progress still shows a caption and an empty frame; 50 and
  // 40.0 without formats give no bar.
  const struct {
    int progress;
    double second;
    const char* first;
    const char* secondFormat;
    bool blue, red;
  } cases[] = {{100, 100.0, "Printed %d%%", "Sent %.1f%%", false, false},
               {50, 40.0, "", "", false, false},
               {0, 100.0, "Printed %d%%", "Sent %.1f%%", true, false},
               {50, 100.0, "Printed %d%%", "", true, false},
               {100, 40.0, "Printed %d%%", "Sent %.1f%%", false, true},
               {30, 60.0, "Printed %d%%", "Sent %.1f%%", true, true}};
  for (const auto& c : cases) {
    JobList list;
    // The formats belong to the rows window and not to the job, so they hold for all rows of a
    // list; a new list is built for each case.
    list.Rows()->m_progressFormat = c.first;
    list.Rows()->m_secondProgressFormat = c.secondFormat;
    list.Add(JobData(c.progress, c.second), "Poster");
    list.Show();
    if (c.blue && c.red) uitest::SaveCapture(list.control, "treelist_job_list_bars");
    const treelist::Item* const row = list.Row(0);
    // The name starts 35 px after the text position: a 25 px icon slot and a gap of 10 px. The
    // shift applies here although these jobs have no icon.
    const int x = row->GetTextX() + 35;
    const wxImage image = list.Capture();
    const wxRect area(0, row->GetY(), list.control->GetHeaderWindow()->GetWidth(), JobList::kRow);
    const wxSize text = TextExtent(list.Rows(), list.Rows()->GetFont(), "Poster");
    // The name is centred in the row and the first caption line starts 2 px under it. With a name
    // 16 px high in the 80 px row that is (80 - 16) / 2 + 16 + 2 = 50 px below the row's top.
    const int lineY = row->GetY() + (JobList::kRow - text.y) / 2 + text.y + 2;
    // The searched strip ends at the name's lower edge, so captions and frames below it cannot
    // count as the name. Two pixels of tolerance allow for the blank space beside the first glyph.
    EXPECT_NEAR(InkBounds(image, wxRect(0, row->GetY(), 200, lineY - row->GetY() - 2), Dark).GetLeft(), x, 2)
        << "the name moves right of the icon slot";
    const wxRect blue = InkBounds(image, area, Bluish);
    const wxRect red = InkBounds(image, area, Reddish);
    EXPECT_EQ(!blue.IsEmpty(), c.blue) << c.progress << " " << c.first;
    EXPECT_EQ(!red.IsEmpty(), c.red) << c.second << " " << c.secondFormat;
    // This has to match the font the captions are painted in, since the caption's measured width
    // also sets the bar's position and width.
    const wxFont caption = TahomaFont(8, true);
    if (c.blue) {
      const wxSize extent = TextExtent(list.Rows(), caption, wxString::Format(c.first, c.progress));
      EXPECT_NEAR(blue.GetLeft(), x, 2) << "caption under the name";
      EXPECT_NEAR(blue.GetTop(), lineY, 3);
      // The frame, as wide as the caption, filled by the percentage.
      const int barTop = lineY + extent.y / 2 - 4;
      // The search starts one pixel inside the frame, whose left edge is 2 px after the caption.
      // The bar is 8 px high and centred on the caption line, which leaves 6 px for the fill.
      const wxRect fill = InkBounds(image, wxRect(x + extent.x + 3, barTop + 1, extent.x, 6), Exactly(kBlue));
      // The fill is truncated, not rounded: a caption 61 px wide at 50 percent gives 30.5 and so
      // 30 px. At 0 percent no pixel matches and the expected width is 0.
      EXPECT_EQ(fill.width, static_cast<int>(extent.x * 0.01 * c.progress)) << c.progress;
      EXPECT_EQ(layertest::PixelAt(image, x + extent.x + 2, barTop + 4), *wxLIGHT_GREY) << "frame";
      // The frame runs from x + extent.x + 2 to x + 2 * extent.x + 1, both included, which is
      // exactly extent.x pixels.
      EXPECT_EQ(layertest::PixelAt(image, x + 2 * extent.x + 1, barTop + 4), *wxLIGHT_GREY) << "frame";
    }
    if (c.red) {
      const wxString captionText = wxString::Format(c.secondFormat, c.second);
      const wxSize extent = TextExtent(list.Rows(), caption, captionText);
      // The second caption goes one line down when the first bar is there and takes over the first
      // line when it is not, as for the job with 100 and 40.0.
      const int redLine = c.blue ? lineY + TextExtent(list.Rows(), caption, wxString::Format(c.first, c.progress)).y
                                 : lineY;
      EXPECT_NEAR(red.GetTop(), redLine, 3) << "one caption line below the blue one";
      const int barTop = redLine + extent.y / 2 - 4;
      const wxRect fill = InkBounds(image, wxRect(x + extent.x + 3, barTop + 1, extent.x, 6), Exactly(kRed));
      EXPECT_EQ(fill.width, static_cast<int>(extent.x * 0.01 * c.second)) << c.second;
    }
  }
}

// Rows as short as the job lists use: the name, both captions and both bars stay inside the
// row and inside the column, the bars whole, apart from the name and from each other.
TEST(JobList, BothBarsStayInsideShortRows) {
  // At a column width of 300 px the row height varies, and at a height of 40 px the column width
  // does. The narrow columns leave less room after the caption than the bar would take.
  const struct {
    int rowHeight;
    int columnWidth;
  } cases[] = {{40, 380}, {40, 300}, {44, 300}, {48, 300}, {64, 300}, {40, 200}, {48, 200}, {40, 160}};
  for (const auto& c : cases) {
    ViewList<CJoblistctrl, CJobListMainWindow> list(wxSize(400, 200), wxPoint(560, 560), c.rowHeight, c.columnWidth);
    list.Rows()->m_progressFormat = "Printed %d%%";
    list.Rows()->m_secondProgressFormat = "Sent %.1f%%";
    list.Add(JobData(30, 60.0), "Poster");
    // The finished job in the next row draws no bars of its own, so any blue or red found there
    // must have spilled over from the first row.
    list.Add(JobData(100, 100.0), "Banner");
    list.Show();
    uitest::SaveCapture(list.control, wxString::Format("treelist_job_list_rows_%d_%d", c.rowHeight, c.columnWidth)
                                          .utf8_string());
    const wxImage image = list.Capture();
    const treelist::Item* const row = list.Row(0);
    const wxRect area(0, row->GetY(), c.columnWidth, c.rowHeight);
    const wxRect below(0, row->GetY() + c.rowHeight, c.columnWidth, c.rowHeight);
    const wxRect blue = InkBounds(image, area, Bluish);
    const wxRect red = InkBounds(image, area, Reddish);
    const std::string where = std::to_string(c.rowHeight) + " px rows, " + std::to_string(c.columnWidth) + " px column";
    ASSERT_FALSE(blue.IsEmpty()) << where;
    ASSERT_FALSE(red.IsEmpty()) << where;
    EXPECT_TRUE(InkBounds(image, below, Reddish).IsEmpty() && InkBounds(image, below, Bluish).IsEmpty())
        << "nothing spills into the next row, " << where;
    // GetBottom is the last row of pixels inside a rectangle, so the strict comparison keeps at
    // least one free pixel line under the second bar.
    EXPECT_LT(red.GetBottom(), area.GetBottom()) << where;
    EXPECT_GT(blue.y, row->GetY()) << where;
    EXPECT_FALSE(blue.Intersects(red)) << where;
    const wxSize extent = TextExtent(list.Rows(), TahomaFont(8, true), wxString::Format("Sent %.1f%%", 60.0));
    // The red bar's frame ends as wide as its caption after the caption, or at the column's
    // edge where the column is narrower, and is filled by the same share.
    const int barWidth = std::min(extent.x, c.columnWidth - (red.x + extent.x + 2));
    // For a bar of 48 px the fill must reach int(28.8) - 1 = 27 px. It is a lower bound with one
    // pixel of slack, because red.x is the first coloured pixel found and the searched area takes
    // in the caption as well.
    EXPECT_GE(InkBounds(image, red, Exactly(kRed)).width, static_cast<int>(barWidth * 0.01 * 60.0) - 1) << where;
    // The search goes on to the window's width of 400 px and not just to the column's edge, so a
    // frame that runs past the column is found and fails the check below.
    const wxRect frame = InkBounds(image, wxRect(red.x, red.y, 400 - red.x, red.height), Exactly(*wxLIGHT_GREY));
    // For a shortened bar the sum on the right is columnWidth - 2, so together with the next check
    // the frame has to end on one of the column's last two pixels.
    EXPECT_GE(frame.GetRight(), red.x + extent.x + barWidth) << "the second bar is not cut, " << where;
    EXPECT_LT(frame.GetRight(), c.columnWidth) << "the frame ends inside the column, " << where;
    EXPECT_EQ(layertest::PixelAt(image, frame.GetRight(), frame.y + 4), *wxLIGHT_GREY)
        << "the frame is closed on the right, " << where;
    const wxRect name = InkBounds(image, wxRect(0, row->GetY(), c.columnWidth, c.rowHeight), Dark);
    EXPECT_LT(name.GetBottom(), std::min(blue.y, red.y)) << "the name above the captions, " << where;
  }
}

// Both jobs are finished and draw no bars, so the icon is the sole source of red in the capture.
// The second row has no icon and shows that its slot stays empty.
TEST(JobList, TheIconSitsInItsSlotBeforeTheName) {
  JobList list;
  list.Add(JobData(100, 100.0, Square(kRed, 12)), "Poster");
  list.Add(JobData(100, 100.0), "Poster");
  list.Show();
  const wxImage image = list.Capture();
  const treelist::Item* const row = list.Row(0);
  // The icon is centred in the 25 px slot and in the row with integer division: (25 - 12) / 2 = 6
  // px from the text position and (80 - 12) / 2 = 34 px from the row's top.
  EXPECT_EQ(InkBounds(image, wxRect(0, row->GetY(), 100, JobList::kRow), Exactly(kRed)),
            wxRect(row->GetTextX() + (25 - 12) / 2, row->GetY() + (JobList::kRow - 12) / 2, 12, 12));
  EXPECT_TRUE(InkBounds(image, wxRect(0, list.Row(1)->GetY(), 100, JobList::kRow), Exactly(kRed)).IsEmpty());
}

// The busy window is a child of the control and not of the rows window, so its rectangle is
// compared directly with that of the rows, its sibling.
TEST(JobList, TheBusyWindowCoversExactlyTheRows) {
  JobList list;
  list.Add(JobData(100, 100.0), "Poster");
  list.Show();
  wxTreeListBusyWindow* const busy = list.control->GetBusyWindow();
  ASSERT_NE(busy, nullptr);
  EXPECT_EQ(busy->GetName(), "wxTreeListBusyWindow");
  EXPECT_EQ(busy->GetParent(), list.control);
  EXPECT_FALSE(busy->IsShown()) << "hidden until the owner shows it";
  // The second size is narrower and taller than the first, so both dimensions have to follow a
  // resize. The position is checked while the window is hidden, hence it must be kept up to date
  // even then.
  for (const wxSize size : {wxSize(400, 200), wxSize(330, 260)}) {
    list.control->SetSize(size);
    uitest::Pump();
    const wxSize client = list.control->GetClientSize();
    // The extra pixel is the gap between header and filter row: the filter window starts at the
    // header height plus 1, and the rows follow directly under it.
    const int above = list.control->GetHeaderHeight() + list.control->GetFilterRowHeight() + 1;
    EXPECT_EQ(busy->GetRect(), wxRect(0, above, client.x, client.y - above));
    EXPECT_EQ(busy->GetRect(), list.Rows()->GetRect());
    EXPECT_EQ(list.control->GetFilterWindow()->GetRect().GetTop(), list.control->GetHeaderHeight() + 1);
  }
}

using ChildJobs = ViewList<RowsCtrl<CChildJobsMainWindow>, CChildJobsMainWindow>;
using ChildPages = ViewList<RowsCtrl<CChildJobPagesMainWindow>, CChildJobPagesMainWindow>;

// Five rows of 30 px need 150 px and do not fit into the 100 px high window, yet they must not
// scroll. The row count decides, not the space.
TEST(ChildJobs, ScrollBarsOnlyFromSixRows) {
  for (const int rows : {5, 6}) {
    ChildJobs list(wxSize(200, 100), wxPoint(560, 560), 30);
    for (int i = 0; i < rows; ++i) list.Add(new CChildJobsItemData(), wxString::Format("Job %d", i));
    list.Show();
    list.Rows()->UpdateScrollbars();
    uitest::PumpPaints(list.control);
    int unitX = -1;
    int unitY = -1;
    list.Rows()->GetScrollPixelsPerUnit(&unitX, &unitY);
    const bool scrolls = list.Rows()->GetScrollRange(wxVERTICAL) > list.Rows()->GetScrollThumb(wxVERTICAL);
    // Scroll units of 0 turn scrolling off in a wxScrolled window, so both directions have to read
    // 0 here. The -1 they start from shows that GetScrollPixelsPerUnit really wrote them.
    if (rows == 5) {
      EXPECT_EQ(unitX, 0);
      EXPECT_EQ(unitY, 0);
      EXPECT_FALSE(scrolls) << "even though the rows do not fit";
    } else {
      EXPECT_GT(unitY, 0);
      EXPECT_TRUE(scrolls);
      // Scrolling to the last row keeps the horizontal position at 0.
      list.Rows()->ScrollTo(list.items.back());
      int viewX = -1;
      int viewY = -1;
      list.Rows()->GetViewStart(&viewX, &viewY);
      EXPECT_EQ(viewX, 0);
      EXPECT_GT(viewY, 0);
    }
  }
}

// A row is selected, selected again with other arguments and then clicked. Neither the second
// selection nor the click may act as a toggle.
TEST(ChildJobs, SelectingASelectedRowKeepsItAndTheOutlineIsTheHighlight) {
  ChildJobs list(wxSize(300, 150), wxPoint(560, 560), 30);
  list.control->SetHighlightColour(kHighlight);
  // Parallel windows on one display may take the focus: the outline is checked either way.
  list.control->SetHighlightUnfocusedColour(kHighlight);
  list.control->SetHighlightTextColour(*wxBLACK);
  auto* const data = new CChildJobsItemData();
  const wxBitmap icon = Square(kRed, 10);
  // Here m_icon is a pointer, unlike the bitmap member of CJoblistItemData, so the bitmap must
  // stay alive for as long as the row can be painted.
  data->m_icon = &icon;
  list.Add(data, "Page set");
  list.Add(new CChildJobsItemData(), "Second");
  list.Show();
  list.control->SelectItem(list.items[0]);
  ASSERT_EQ(list.control->GetSelection(), list.items[0]);
  list.control->SelectItem(list.items[0], wxTreeItemId(), false);
  EXPECT_TRUE(list.Row(0)->IsSelected()) << "a reselection never unselects";
  uitest::Click(list.Rows(), wxPoint(60, list.Row(0)->GetY() + 15));
  EXPECT_TRUE(list.Row(0)->IsSelected());

  // The row is painted again after the focus event, and the capture is taken once that has
  // settled.
  uitest::SendFocus(list.Rows(), true);
  list.Settle();
  uitest::SaveCapture(list.control, "treelist_child_jobs");
  const wxImage image = list.Capture();
  const treelist::Item* const row = list.Row(0);
  EXPECT_EQ(layertest::PixelAt(image, 0, row->GetY()), kHighlight) << "no dark frame";
  // Offset 29 is the last pixel line of a 30 px row and offset 0 above is the first. A frame in
  // another colour would show on these outermost lines.
  EXPECT_EQ(layertest::PixelAt(image, 60, row->GetY() + 29), kHighlight) << "no dark frame";
  EXPECT_EQ(InkBounds(image, wxRect(0, row->GetY(), 100, 30), Exactly(kRed)),
            wxRect(row->GetTextX() + (25 - 10) / 2, row->GetY() + (30 - 10) / 2, 10, 10));
  // The search starts 26 px after the text position, just behind the 25 px icon slot, so no pixel
  // of the icon can pass for the name.
  EXPECT_NEAR(InkBounds(image, wxRect(row->GetTextX() + 26, row->GetY(), 150, 30), Dark).GetLeft(),
              row->GetTextX() + 35, 2);
}

// Pages with a name in column 0 and the box column 1.
struct PagesList : ChildPages {
  // Adds one page for each state string. The column has to exist before SetItemText can fill it,
  // and Show comes last so that the first layout already has all rows and the check column.
  explicit PagesList(const std::vector<const char*>& states) : ChildPages(wxSize(300, 240), wxPoint(560, 560), 30) {
    control->AddColumn(treelist::ColumnInfo("Print", 60, wxALIGN_CENTRE));
    Rows()->m_checkColumn = 1;
    for (const char* state : states) {
      const wxTreeItemId item = Add(nullptr, "Page");
      control->SetItemText(item, 1, state);
    }
    Show();
  }
  // Asks the rows for the box instead of computing it here; index 1 is the column set as
  // m_checkColumn.
  treelist::MainWindow::CellBox Box(std::size_t row) const { return Rows()->CellBoxes(Row(row))[1]; }
};

// Exactly the text "0" gives an empty box. An empty text, "00" and the letter O all count as
// checked, so the state is compared as text and not as a number.
TEST(ChildJobPages, TheCheckColumnShowsBoxesEmptyOnlyForZero) {
  PagesList list({"0", "", "1", "00", "O"});
  uitest::SaveCapture(list.control, "treelist_child_job_pages");
  const wxImage image = list.Capture();
  const int flags[] = {0, wxCONTROL_CHECKED, wxCONTROL_CHECKED, wxCONTROL_CHECKED, wxCONTROL_CHECKED};
  const int textHeight = TextExtent(list.Rows(), list.Rows()->GetFont(), "0").y;
  for (std::size_t row = 0; row < 5; ++row) {
    const auto box = list.Box(row);
    // Column 1 starts at 100 px, and the box takes an 18 px slot centred in its 60 px: 100 + 2 +
    // 21 = 123.
    EXPECT_EQ(box.left, 100 + 2 + (60 - 18) / 2) << "centred as a 16 px box";
    // The box's top follows a centred line of text and not the box's own height. With text 14 px
    // high it starts (30 - 14) / 2 = 8 px below the row's top.
    const wxRect painted(box.left, list.Row(row)->GetY() + (30 - textHeight) / 2, 16, 16);
    EXPECT_EQ(listtest::PixelsUnlike(image, painted, listtest::RendererBox(list.Rows(), flags[row], *wxWHITE)), 0)
        << "row " << row;
  }
}

// The new state depends on whether the box counts as checked: "0" becomes "1", while "1", an empty
// text and "yes" become "0". The event carries the new state as its integer.
TEST(ChildJobPages, AClickOnTheBoxFlipsItAndSelects) {
  const struct {
    const char* state;
    const char* after;
    int toggled;
  } cases[] = {{"0", "1", 1}, {"1", "0", 0}, {"", "0", 0}, {"yes", "0", 0}};
  for (const auto& c : cases) {
    // The clicked page is the second one, so a toggle or a selection that went to the first row
    // would be noticed.
    PagesList list({"Other", c.state});
    listtest::ListEvents events(list.control);
    const auto box = list.Box(1);
    // CellBoxes gives positions in the scrolled area, and CalcScrolledPosition turns them into
    // window positions for the click. Adding 8 aims at the middle of the 16 px box.
    uitest::Click(list.Rows(), list.Rows()->CalcScrolledPosition(wxPoint(box.left + 8, box.top + 8)));
    EXPECT_EQ(list.control->GetItemText(list.items[1], 1), c.after) << c.state;
    const auto toggled = events.Of(wxEVT_TREELIST_ITEM_TOGGLED);
    ASSERT_EQ(toggled.size(), 1u) << c.state;
    EXPECT_EQ(toggled[0].integer, c.toggled);
    EXPECT_EQ(toggled[0].item, list.items[1]);
    EXPECT_EQ(list.control->GetSelection(), list.items[1]) << "the click also selects";
  }
  PagesList list({"0"});
  listtest::ListEvents events(list.control);
  // At x = 40 the click falls into the name column at the height of the box: it selects the row
  // but leaves the state alone and sends no toggle event.
  uitest::Click(list.Rows(), wxPoint(40, list.Box(0).top + 8));
  EXPECT_EQ(list.control->GetItemText(list.items[0], 1), "0") << "beside the box";
  EXPECT_TRUE(events.Of(wxEVT_TREELIST_ITEM_TOGGLED).empty());
  EXPECT_EQ(list.control->GetSelection(), list.items[0]);
}

}  // namespace
