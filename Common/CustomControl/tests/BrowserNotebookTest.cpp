// The property panels' tab strip: its look, its wheel and its size handling.
#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "CustomControl/SubPropertiesBrowserNotebook.h"
#include "PanelTestHelpers.h"
#include "UiTestSupport.h"

namespace {

// The first colour fills the unselected tabs; the second is the line along their edges, which
// shows in the drawn strip and not in the tab images.
const wxColour kLightGrey(243, 243, 244);
const wxColour kDivider(129, 131, 140);

// Reads what the strip set up for drawing.
class InspectedNotebook : public SubPropertiesBrowserNotebook {
 public:
  using SubPropertiesBrowserNotebook::SubPropertiesBrowserNotebook;
  // These return references to the notebook's protected members, so they are valid as long as the
  // notebook is.
  const NotebookTabStyle& Selected() const { return m_selectedStyle; }
  const NotebookTabStyle& Normal() const { return m_normalStyle; }
  const wxBitmap& Strip() const { return m_stripBitmap; }
  bool StripMode() const { return m_stripMode; }
};

// The colour of each column of a bitmap's middle row, and whether every row is alike.
std::vector<wxColour> Columns(const wxBitmap& bitmap) {
  // An image gives access to single pixels, which a bitmap doesn't. Row 9 is the middle of the 18
  // rows expected here, so a bitmap needs at least 10.
  const wxImage image = bitmap.ConvertToImage();
  std::vector<wxColour> columns;
  for (int x = 0; x < image.GetWidth(); ++x) {
    columns.emplace_back(image.GetRed(x, 9), image.GetGreen(x, 9), image.GetBlue(x, 9));
    // Every pixel of a column is compared with that middle one, so a single row can stand for the
    // whole bitmap in the caller's checks.
    for (int y = 0; y < image.GetHeight(); ++y)
      EXPECT_TRUE(paneltest::Near(image, x, y, columns.back(), 2))
          << "column " << x << " row " << y << ": " << int(image.GetRed(x, y)) << "," << int(image.GetGreen(x, y))
          << "," << int(image.GetBlue(x, y));
  }
  return columns;
}

// The expected columns of one tab image: width - 1 of the first colour, then one of the last.
// Solid(kLightGrey, 18, *wxWHITE) is 17 grey columns and a white one. The width must be at least
// 1.
std::vector<wxColour> Solid(const wxColour& colour, int width, const wxColour& last) {
  std::vector<wxColour> columns(static_cast<size_t>(width - 1), colour);
  columns.push_back(last);
  return columns;
}

TEST(BrowserNotebook, FlatTabsEighteenHigh) {
  uitest::TestFrame frame;
  auto* const notebook = new InspectedNotebook(frame.Panel(), wxID_ANY);
  EXPECT_TRUE(notebook->HasFlag(wxBK_TOP));
  EXPECT_EQ(notebook->GetBackgroundColour(), *wxWHITE);
  EXPECT_EQ(notebook->GetTabIndent(), wxSize(0, 0));
  // Inserted without being selected and without an image, so the tab's width depends on its title
  // alone.
  notebook->InsertPage(0, new wxPanel(notebook), "Page", false, -1, nullptr, false);
  EXPECT_EQ(notebook->GetTabRect(0).height, 18);
  EXPECT_EQ(notebook->GetAllTabsRect().height, 18);
  int width = 0;
  notebook->GetTextExtent("Page", &width, nullptr);
  // The title gets 18 on each side, the width of the end images: a title 30 wide makes a tab of
  // 66.
  EXPECT_EQ(notebook->GetTabRect(0).width, width + 36);

  const NotebookTabStyle& selected = notebook->Selected();
  const NotebookTabStyle& normal = notebook->Normal();
  for (const wxBitmap* bitmap : {&selected.left, &selected.middle, &selected.right, &normal.left, &normal.middle,
                                 &normal.right, &notebook->Strip()})
    EXPECT_EQ(bitmap->GetSize(), wxSize(18, 18));
  // A and D solid; B and C filled one short of the edge, whose line falls outside the image.
  EXPECT_EQ(Columns(selected.left), Solid(*wxWHITE, 18, *wxWHITE));
  // The selected tab and the strip are white throughout. Of the unselected images, the right one
  // alone ends in a white column, as its fill stops one short.
  EXPECT_EQ(Columns(selected.middle), Solid(*wxWHITE, 18, *wxWHITE));
  EXPECT_EQ(Columns(selected.right), Solid(*wxWHITE, 18, *wxWHITE));
  EXPECT_EQ(Columns(normal.left), Solid(kLightGrey, 18, kLightGrey));
  EXPECT_EQ(Columns(normal.middle), Solid(kLightGrey, 18, kLightGrey));
  EXPECT_EQ(Columns(normal.right), Solid(kLightGrey, 18, *wxWHITE));
  EXPECT_EQ(Columns(notebook->Strip()), Solid(*wxWHITE, 18, *wxWHITE));
  EXPECT_EQ(selected.gap, 0);
  EXPECT_EQ(normal.gap, 5);
  EXPECT_EQ(selected.textColour, *wxBLACK);
  EXPECT_EQ(normal.textColour, *wxBLACK);
  EXPECT_TRUE(notebook->StripMode());
}

TEST(BrowserNotebook, WheelGoesToTheParent) {
  uitest::TestFrame frame;
  auto* const notebook = new SubPropertiesBrowserNotebook(frame.Panel(), wxID_ANY);
  // Two pages are needed: with one, a notebook that used the wheel to change tabs would stay on
  // page 0 as well. The first page added becomes the selected one.
  notebook->AddPage(new wxPanel(notebook), "Page");
  notebook->AddPage(new wxPanel(notebook), "Collection");
  int rotation = 0;
  frame.Panel()->Bind(wxEVT_MOUSEWHEEL, [&rotation](wxMouseEvent& event) { rotation = event.GetWheelRotation(); });
  wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
  // One notch down. The parent's handler stores the rotation, so the test sees that the event
  // arrived and that its value is unchanged.
  wheel.m_wheelRotation = -120;
  wheel.m_wheelDelta = 120;
  wheel.SetEventObject(notebook);
  notebook->GetEventHandler()->ProcessEvent(wheel);
  EXPECT_EQ(rotation, -120);
  EXPECT_EQ(notebook->GetSelection(), 0);
}

TEST(BrowserNotebook, SizeEventAloneDoesNotRelayout) {
  uitest::TestFrame frame;
  auto* const notebook =
      new SubPropertiesBrowserNotebook(frame.Panel(), wxID_ANY, wxDefaultPosition, wxSize(200, 100), wxBORDER_NONE);
  auto* const page = new wxPanel(notebook);
  notebook->AddPage(page, "Page");
  // The page starts below the 18 high strip and gets the rest: 100 - 18 = 82.
  EXPECT_EQ(page->GetRect(), wxRect(0, 18, 200, 82));
  // A rectangle that no layout would give. If the size event alone laid out the page, it would be
  // overwritten.
  page->SetSize(5, 30, 10, 10);
  wxSizeEvent size(wxSize(300, 150), notebook->GetId());
  size.SetEventObject(notebook);
  notebook->GetEventHandler()->ProcessEvent(size);
  EXPECT_EQ(page->GetRect(), wxRect(5, 30, 10, 10));
  // A real size change lays the page out again.
  notebook->SetSize(wxSize(300, 150));
  // The same sum for the new size: 150 - 18 = 132.
  EXPECT_EQ(page->GetRect(), wxRect(0, 18, 300, 132));
}

TEST(BrowserNotebook, Screenshot) {
  uitest::TestFrame frame(wxSize(360, 120), wxPoint(520, 20));
  frame.Panel()->SetBackgroundColour(*wxWHITE);
  auto* const notebook = new SubPropertiesBrowserNotebook(frame.Panel(), wxID_ANY, wxPoint(0, 0), wxSize(340, 90),
                                                          wxBORDER_NONE, "LayoutFooterProperty");
  for (const char* title : {"Page", "Collection", "Footer"}) {
    auto* const page = new wxPanel(notebook);
    page->SetBackgroundColour(*wxWHITE);
    // The index is the current page count, so the pages are appended in the order of the titles.
    notebook->InsertPage(notebook->GetPageCount(), page, title, false, -1, nullptr, false);
  }
  // The middle tab is selected, which leaves an unselected one on either side to compare with.
  notebook->SetSelection(1);
  frame.Show();
  notebook->Refresh();
  notebook->Update();
  // The capture reads what is on screen, so the paint events have to be handled first.
  uitest::PumpPaints(notebook);
  uitest::SaveCapture(notebook, "browser_notebook");
  const wxImage image = uitest::Capture(notebook);

  const wxRect first = notebook->GetTabRect(0);
  const wxRect selected = notebook->GetTabRect(1);
  const wxRect third = notebook->GetTabRect(2);
  // The selected tab is white inside, the others light grey, their titles black.
  const wxRect selectedInside(selected.x + 2, selected.y + 1, 14, selected.height - 2);
  EXPECT_EQ(uitest::CountPixelsUnlike(image, selectedInside, *wxWHITE), 0);
  for (const wxRect& tab : {first, third}) {
    const wxRect inside(tab.x + 2, tab.y + 1, 14, tab.height - 2);
    EXPECT_EQ(uitest::CountPixelsUnlike(image, inside, kLightGrey), 0);
  }
  // The middle part of each tab, without the 18 on either side: a tab 66 wide leaves 30 for the
  // title.
  const wxRect titles[] = {wxRect(first.x + 18, first.y, first.width - 36, first.height),
                           wxRect(selected.x + 18, selected.y, selected.width - 36, selected.height),
                           wxRect(third.x + 18, third.y, third.width - 36, third.height)};
  // Text is drawn with smoothed edges, so the check asks for a number of nearly black pixels and
  // not for an exact picture.
  for (const wxRect& title : titles) EXPECT_GT(paneltest::CountNear(image, title, *wxBLACK, 60), 10);
  // The grey divider along the unselected tabs' top and bottom edges, and down the left edge.
  EXPECT_TRUE(paneltest::Near(image, third.x + 5, third.y, kDivider, 4));
  EXPECT_TRUE(paneltest::Near(image, third.x + 5, third.GetBottom(), kDivider, 4));
  EXPECT_TRUE(paneltest::Near(image, 0, 9, kDivider, 4));
  EXPECT_TRUE(paneltest::Near(image, selected.x + 5, selected.GetBottom(), *wxWHITE, 4));
  // The page area below stays white.
  EXPECT_EQ(uitest::CountPixelsUnlike(image, wxRect(5, 25, 300, 50), *wxWHITE), 0);
}

}  // namespace
