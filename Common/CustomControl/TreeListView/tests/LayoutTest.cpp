// Layout of the rows: positions, scrolling, widths, the hit test and the line height.
#include <wx/settings.h>

#include "TreeListTestSupport.h"

using namespace tltest;
using treelist::Item;

namespace {

// Shown rows with a hidden root: name column 100 px, size column 80 px.
struct Rows {
  // Leaves the window unshown and the rows without a layout, so a test must call
  // ComputeItemPositions or ShowAndSettle before reading positions. A count of 0 gives the root
  // alone, and the second column starts with empty texts.
  explicit Rows(long style, int count = 3, wxSize size = wxSize(360, 200)) : frame(style, size) {
    frame.control->AddColumn("Name", 100);
    frame.control->AddColumn("Size", 80);
    root = frame.control->AddRoot("Root");
    for (int i = 0; i < count; ++i) items.push_back(frame.control->AppendItem(root, wxString::Format("row %d", i)));
  }
  // Waits for the layout first, then Update paints at once what is invalid, so that later reads
  // see positions and pixels that agree.
  void ShowAndSettle() {
    frame.Show();
    uitest::PumpUntil([this] { return !frame.rows->IsDirty(); });
    frame.rows->Update();
    uitest::PumpPaints(frame.rows);
  }
  TreeFrame frame;
  wxTreeItemId root;
  std::vector<wxTreeItemId> items;
};

TEST(Layout, StartsWithThePartsStartValues) {
  // No rows and no Show, so the values are read before a layout of rows could change them.
  Rows rows(wxTR_HIDE_ROOT, 0);
  treelist::MainWindow* const main = rows.frame.rows;
  EXPECT_EQ(main->GetLineHeight(), 10);
  EXPECT_EQ(main->GetCurrentColumn(), -1);
  EXPECT_EQ(main->GetMainColumn(), 0);
  EXPECT_FALSE(main->GetSelection().IsOk());
  EXPECT_EQ(main->GetBackgroundColour(), wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOX));
  EXPECT_EQ(main->GetName(), "wxNewTreeListMainWindow2");
  EXPECT_TRUE(main->HasFlag(wxWANTS_CHARS));
  // The frame is the parent and destroys the control with itself, so the bare new needs no delete.
  const auto* const unsized = new ADVCTRLSNEW::wxNewTreeListCtrl2(rows.frame.Frame());
  EXPECT_EQ(unsized->GetBestSize(), wxSize(200, 200));
  EXPECT_EQ(rows.frame.control->GetWindowStyleFlag() & wxTR_HIDE_ROOT, wxTR_HIDE_ROOT);
}

TEST(Layout, HiddenRootsFirstRowStartsAtTheTopWithoutAnIndentStep) {
  Rows rows(wxTR_HIDE_ROOT);
  // Computes positions without showing the window; the same values are checked again after
  // painting.
  rows.frame.rows->ComputeItemPositions();
  const Item* const first = I(rows.items[0]);
  EXPECT_EQ(first->GetY(), 0);
  // Comes to 10: the margin of 2 plus 16 - 8.
  EXPECT_EQ(first->GetX(), 2 + (16 - 8)) << "margin and half an indent, no level step";
  const int lineHeight = rows.frame.rows->GetLineHeight();
  EXPECT_EQ(I(rows.items[1])->GetY(), lineHeight);
  rows.ShowAndSettle();
  EXPECT_EQ(first->GetY(), 0) << "painting agrees";
  EXPECT_EQ(I(rows.items[2])->GetY(), 2 * lineHeight);
  // The header sits on top with its computed height, the rows below it.
  const int header = rows.frame.control->GetHeaderHeight();
  EXPECT_GT(header, 2);
  // The rows' window begins exactly where the header ends, and the header spans the full client
  // width.
  EXPECT_EQ(rows.frame.rows->GetPosition(), wxPoint(0, header));
  EXPECT_EQ(rows.frame.Header()->GetSize(), wxSize(rows.frame.control->GetClientSize().x, header));
}

TEST(Layout, ScrollToLeavesVisibleRowsAndBringsOthersToTheNearEdge) {
  Rows rows(wxTR_HIDE_ROOT, 40, wxSize(360, 200));
  rows.ShowAndSettle();
  treelist::MainWindow* const main = rows.frame.rows;
  // Returns the vertical view start in scroll units. The checks multiply it by the line height, so
  // they rely on one unit being one row.
  auto viewY = [main] {
    int x = 0;
    int y = 0;
    main->GetViewStart(&x, &y);
    return y;
  };
  const int unit = main->GetLineHeight();
  main->ScrollTo(rows.items[2]);
  EXPECT_EQ(viewY(), 0) << "already inside";
  main->ScrollTo(rows.items[30]);
  const int bottom = viewY();
  EXPECT_GT(bottom, 0);
  const Item* const far = I(rows.items[30]);
  // Scrolling goes by whole units, so the row's lower edge may miss the view's edge by up to one
  // unit; the check below makes sure its top is not above the view.
  EXPECT_LE(far->GetY() + unit, bottom * unit + main->GetClientSize().y + unit) << "at the bottom";
  EXPECT_GE(far->GetY(), bottom * unit);
  // Row 5 now lies above the view, so it comes to the top edge; with rows one unit high that is a
  // view start of 5.
  main->ScrollTo(rows.items[5]);
  EXPECT_EQ(viewY(), I(rows.items[5])->GetY() / unit) << "at the top";
}

TEST(Layout, RefreshRowWaitsWhileTheLayoutIsDirty) {
  Rows rows(wxTR_HIDE_ROOT);
  rows.ShowAndSettle();
  treelist::MainWindow* const main = rows.frame.rows;
  int paints = 0;
  // Skip passes the event on, so the window still paints itself while the test counts.
  main->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& event) {
    ++paints;
    event.Skip();
  });
  // No events are pumped until the flag is cleared by hand, so an idle-time layout cannot clear it
  // and repaint in between.
  main->SetDirty();
  main->RefreshRow(I(rows.items[1]));
  // Update paints at once whatever is invalid; a count of 0 therefore shows that RefreshRow
  // invalidated nothing.
  main->Update();
  EXPECT_EQ(paints, 0);
  // Clears the flag without a layout, so the next RefreshRow differs from the first only in that
  // state.
  main->SetDirty(false);
  main->RefreshRow(I(rows.items[1]));
  EXPECT_TRUE(uitest::PumpUntil([&paints] { return paints > 0; }));
}

TEST(Layout, BestColumnWidthIsCappedByTheClientWidth) {
  Rows rows(wxTR_HIDE_ROOT);
  rows.ShowAndSettle();
  treelist::MainWindow* const main = rows.frame.rows;
  // The size column has no texts yet, so its width is the bare padding of 8.
  const int narrow = main->ComputeBestColumnWidth(1, nullptr);
  EXPECT_EQ(narrow, 8) << "empty texts: the padding only";
  const int names = main->ComputeBestColumnWidth(0, nullptr);
  EXPECT_GT(names, 8);
  EXPECT_LT(names, main->GetClientSize().x);
  // Two hundred wide letters need far more than the window offers, so the result is cut to the
  // client width exactly.
  rows.frame.control->SetItemText(rows.items[1], 1, wxString('W', 200));
  EXPECT_EQ(main->ComputeBestColumnWidth(1, nullptr), main->GetClientSize().x);
}

TEST(Layout, SettingOneFontTwiceGivesOneLineHeight) {
  Rows rows(wxTR_HIDE_ROOT, 0);
  const wxFont font(wxFontInfo(11).FaceName("DejaVu Sans"));
  ASSERT_TRUE(rows.frame.control->SetFont(font));
  const int first = rows.frame.rows->GetLineHeight();
  // A height built on the previous height instead of on the font would grow with this second call.
  ASSERT_TRUE(rows.frame.control->SetFont(font));
  EXPECT_EQ(rows.frame.rows->GetLineHeight(), first);
  // 60 is more than the 11-point font needs, so setting the font again must not shrink it.
  rows.frame.rows->SetLineHeight(60);
  rows.frame.control->SetFont(font);
  EXPECT_EQ(rows.frame.rows->GetLineHeight(), 60) << "a larger height stays";
}

TEST(Layout, TallRowsKeepTheirWholeHeight) {
  Rows rows(wxTR_HIDE_ROOT | wxTR_HAS_VARIABLE_ROW_HEIGHT, 2);
  // A 200-point font makes the row higher than 255, the largest value one byte holds; a height of
  // 300 kept in a byte would come back as 44.
  I(rows.items[0])->SetAttributes(new wxItemAttr(wxNullColour, wxNullColour, wxFont(wxFontInfo(200))), true);
  rows.frame.rows->ComputeItemPositions();
  const int tall = rows.frame.rows->GetLineHeight(I(rows.items[0]));
  EXPECT_GT(tall, 255);
  // The second row starts right below the first one's full height, so a shortened height would
  // make them overlap.
  EXPECT_EQ(I(rows.items[1])->GetY(), tall);
  EXPECT_EQ(rows.frame.rows->GetLineHeight(), tall) << "the common height follows the tallest row";
}

// Marks a dy that means the row's middle. It lies outside the real offsets in the table, and the
// line height is not known until the list is shown.
constexpr int kMiddle = 999;

// One point to test and what the hit test should say about it. Offsets are relative because the
// text and item positions depend on fonts and layout.
struct HitCase {
  const char* name;
  int row;
  // Offsets from the row's item x (or from its text x when fromText) and its top.
  bool fromText;
  int dx;
  // From the row's top when zero or more, from its bottom edge when negative, or kMiddle.
  int dy;
  // Zero means that no item is expected; the column is then not checked.
  int flags;
  int column;
};

class HitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitTest, GivesTheFlagOfWhatIsUnderThePoint) {
  const HitCase& c = GetParam();
  Rows rows(wxTR_HIDE_ROOT | wxTR_HAS_BUTTONS | wxTR_NO_LINES);
  // Gives row 0 a button. The row stays collapsed, so rows 1 and 2 keep their places directly
  // below it.
  rows.frame.control->AppendItem(rows.items[0], "child");
  rows.ShowAndSettle();
  const Item* const item = I(rows.items[c.row]);
  const int lineHeight = rows.frame.rows->GetLineHeight();
  const int x = (c.fromText ? item->GetTextX() : item->GetX()) + c.dx;
  // With a line height of 20, kMiddle gives 10, -1 gives 19, the last pixel line of the row, and 2
  // stays 2.
  const int y = item->GetY() + (c.dy == kMiddle ? lineHeight / 2 : (c.dy < 0 ? lineHeight + c.dy : c.dy));
  int flags = 0;
  // Starts at a value that is neither a column nor -1, so a result left unwritten would show.
  int column = -2;
  const Item* const hit = rows.frame.rows->HitTestItem(wxPoint(x, y), flags, column);
  if (c.flags == 0) {
    EXPECT_EQ(hit, nullptr);
    return;
  }
  EXPECT_EQ(hit, item);
  EXPECT_EQ(flags, c.flags);
  EXPECT_EQ(column, c.column);
}

constexpr int kUpper = wxTREE_HITTEST_ONITEMUPPERPART;
constexpr int kLower = wxTREE_HITTEST_ONITEMLOWERPART;

// Distances follow the columns of 100 and 80 px: 70 past the text start is still in the first
// column, 120 is in the second and 300 is beyond both. The first two cases use the same offset, so
// only the children of row 0 account for the button flag. The exact middle counts as the lower
// part.
INSTANTIATE_TEST_SUITE_P(
    Flags, HitTest,
    ::testing::Values(HitCase{"Button", 0, false, 0, kMiddle, kLower | wxTREE_HITTEST_ONITEMBUTTON, 0},
                      HitCase{"NoButtonWithoutChildren", 1, false, 0, kMiddle, kLower, 0},
                      HitCase{"Label", 1, true, 3, 2, kUpper | wxTREE_HITTEST_ONITEMLABEL, 0},
                      HitCase{"LowerPart", 1, true, 3, -1, kLower | wxTREE_HITTEST_ONITEMLABEL, 0},
                      HitCase{"Indent", 1, false, -6, 2, kUpper | wxTREE_HITTEST_ONITEMINDENT, 0},
                      HitCase{"RightOfTheLabel", 2, true, 70, 2, kUpper | wxTREE_HITTEST_ONITEMRIGHT, 0},
                      HitCase{"OtherColumn", 2, true, 120, 2, kUpper | treelist::kHitTestOnColumn, 1},
                      HitCase{"PastTheColumns", 2, true, 300, 2, 0, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Layout, EmptyTreeRemovesTheScrollbars) {
  Rows rows(wxTR_HIDE_ROOT, 30, wxSize(360, 120));
  rows.ShowAndSettle();
  EXPECT_GT(rows.frame.rows->GetScrollRange(wxVERTICAL), 0);
  rows.frame.rows->DeleteRoot();
  // Called directly, so the test does not wait for a later layout to update the scrollbars.
  rows.frame.rows->UpdateScrollbars();
  // Starting from -1 shows that zero was really reported; zero units per pixel mean that scrolling
  // is off.
  int unitX = -1;
  int unitY = -1;
  rows.frame.rows->GetScrollPixelsPerUnit(&unitX, &unitY);
  EXPECT_EQ(unitX, 0);
  EXPECT_EQ(unitY, 0);
  EXPECT_FALSE(rows.frame.rows->HasScrollbar(wxVERTICAL));
}

}  // namespace

// The rows keep what their texts measured: a new text, a bold row and a larger font are
// measured anew, and the same text measures the same again.
TEST(Layout, MeasuredTextWidthsFollowTheTextAndTheFont) {
  Rows rows(wxTR_HIDE_ROOT);
  rows.ShowAndSettle();
  treelist::MainWindow* const main = rows.frame.rows;
  // Marks the layout dirty first so that each call computes the positions anew, and returns the
  // first row's resulting width.
  const auto width = [&rows, main] {
    main->SetDirty();
    main->ComputeItemPositions();
    return I(rows.items[0])->GetWidth();
  };
  const int start = width();
  // A second layout with nothing changed must give the same width.
  EXPECT_EQ(width(), start);
  rows.frame.control->SetItemText(rows.items[0], 0, "row 0 with a longer name");
  const int longer = width();
  EXPECT_GT(longer, start);
  I(rows.items[0])->SetBold(true);
  const int bold = width();
  EXPECT_GT(bold, longer);
  // Back to the normal weight, the width must match the earlier one exactly; a width still kept
  // from the bold text would fail here.
  I(rows.items[0])->SetBold(false);
  EXPECT_EQ(width(), longer);
  rows.frame.control->SetFont(wxFont(wxFontInfo(20).FaceName("DejaVu Sans")));
  EXPECT_GT(width(), longer);
}

namespace {

// Of many rows, a paint draws those in sight; the tree's lines run on to the window's edge, and
// rows put in above move the others to where the layout then says they are.
TEST(Layout, APaintDrawsTheRowsInSightAndTheLinesRunOnOutOfSight) {
  Rows rows(wxTR_HAS_BUTTONS, 400, wxSize(360, 200));
  treelist::MainWindow* const main = rows.frame.rows;
  // The root is a visible row here, and its 400 children take part in the layout only once it is
  // expanded.
  main->Expand(rows.root);
  rows.ShowAndSettle();
  // The window's edge is to cut its last row below the row's middle, so that the line from
  // there on belongs to the next row, out of sight.
  const int lineHeight = main->GetLineHeight(I(rows.items[0]));
  // The number of pixels of the last, partly shown row that fit into the window.
  const int cut = main->GetClientSize().y % lineHeight;
  if (cut <= lineHeight / 2 + 1) {
    wxFrame* const frame = rows.frame.Frame();
    // Brings the remainder to three quarters of a row. With a line height of 20 and a client
    // height of 164 the cut is 4; adding 15 - 4 = 11 gives 175, which leaves 15, more than the 11
    // that must be exceeded.
    frame->SetClientSize(frame->GetClientSize() + wxSize(0, lineHeight * 3 / 4 - cut));
    // The resize may reach the row window only after events have run, so its client height is
    // polled.
    uitest::PumpUntil([&] { return main->GetClientSize().y % lineHeight > lineHeight / 2 + 1; });
  }
  main->ScrollTo(rows.items[200]);
  main->Update();
  uitest::PumpPaints(main);
  const wxImage image = uitest::Capture(main);
  const int height = image.GetHeight();
  // Assumes the view starts on a row boundary. With a height of 175 and rows of 20, 174 / 20 = 8
  // full rows, so the middle is at 160 + 10 = 170.
  const int lastMiddle = (height - 1) / lineHeight * lineHeight + lineHeight / 2;
  ASSERT_LT(lastMiddle + 1, height) << "the edge cuts the last row below its middle";
  // The root's x is where its vertical line to the children runs; it serves as an image column
  // because the view is not scrolled sideways.
  const int lineX = I(rows.root)->GetX();
  int drawn = 0;
  // Looks only below the last row's middle, where the line leads on to a row that is out of sight.
  // A paint that dropped lines to unseen rows would leave plain background here.
  for (int y = lastMiddle + 1; y < height; ++y)
    if (wxColour(image.GetRed(lineX, y), image.GetGreen(lineX, y), image.GetBlue(lineX, y)) !=
        main->GetBackgroundColour())
      ++drawn;
  EXPECT_GT(drawn, 0) << "the root's line reaches the bottom edge";

  main->DoInsertItem(rows.root, 0, "put in first");
  main->Update();
  uitest::PumpPaints(main);
  // Row 200 is the one scrolled to and row 399 is the last of the tree, so the shift is checked
  // well outside the view too.
  for (const int row : {200, 399}) {
    const Item* const item = I(rows.items[row]);
    // The root and the inserted row come before the first item, so row 200 starts at 202 line
    // heights.
    EXPECT_EQ(item->GetY(), (row + 2) * lineHeight) << "row " << row;
    int flags = 0;
    int column = -2;
    // The point is in the tree's unscrolled coordinates, which lets it find row 399 although that
    // row is not shown.
    EXPECT_EQ(main->HitTestItem(wxPoint(item->GetTextX() + 2, item->GetY() + lineHeight / 2), flags, column), item);
  }
}

}  // namespace
