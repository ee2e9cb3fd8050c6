// The owner-drawn notebook under a small derived class of the test's own: pages and selection
// with their events, the scrolled tab row, accelerators, tab check boxes, keys, the mouse and
// the tab-control answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glib.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/imaglist.h>
#include <wx/panel.h>
#include <wx/weakref.h>

#include "PanelTestHelpers.h"
#include "UiTestSupport.h"
#include "custom_control/OwnerDrawNotebook.h"
#include "platform/control_queries.h"

namespace {

constexpr std::uint32_t kGetItemCount = 4868;
constexpr std::uint32_t kGetItemRect = 4874;
constexpr std::uint32_t kGetCurSel = 4875;
constexpr std::uint32_t kGetRowCount = 4908;
constexpr std::uint32_t kGetItem = 4924;

// Bitmaps of distinct widths so that every term of a tab's size shows.
class TestNotebook : public CNOwnerDrawNotebook {
 public:
  // Create is called here, not in the base constructor, because a virtual call reaches the
  // overrides below only once the base part is complete; by then m_indent is set as well.
  TestNotebook(wxWindow* parent, long style, const wxSize& size, wxSize indent = wxSize(0, 0))
      : m_indent(indent) {
    Create(parent, wxID_ANY, wxDefaultPosition, size, style, "TestNotebook");
  }

  // Each style holds bitmaps 4, 8 and 6 wide and 20 high, then the gap between image and title.
  // The gaps differ, 1 and 3, so a size computed from the wrong style comes out 2 off. The 8 of
  // the middle bitmap does not enter a tab's width.
  void InitTabBitmaps() override {
    m_selectedStyle = {paneltest::Filled(*wxWHITE, 4, 20), paneltest::Filled(*wxWHITE, 8, 20),
                       paneltest::Filled(*wxWHITE, 6, 20), 1, *wxBLACK, 0};
    m_normalStyle = {paneltest::Filled(*wxLIGHT_GREY, 4, 20), paneltest::Filled(*wxLIGHT_GREY, 8, 20),
                     paneltest::Filled(*wxLIGHT_GREY, 6, 20), 3, *wxBLACK, 0};
  }
  wxSize GetTabPadding() const override { return wxSize(2, 1); }
  void DrawPageBorder(wxDC&, const wxRect&) override {}
  // One pixel each way, so a size that has passed through here can be told from one that has not:
  // 200 by 100 becomes 201 by 101.
  wxSize AdjustSize(const wxSize& size) const override { return size + wxSize(1, 1); }
  wxRect GetBorderDimensions(long) const override { return wxRect(1, 1, 1, 1); }
  // Stored rather than fixed, because the notebook changes it to make room for its scroll button
  // and puts it back when the button goes.
  wxSize GetTabIndent() const override { return m_indent; }
  void SetTabIndent(int x, int y) override { m_indent = wxSize(x, y); }

 private:
  wxSize m_indent;
};

struct PageEvent {
  wxEventType type;
  int selection;
  int old;
};

class NotebookTest : public ::testing::Test {
 protected:
  NotebookTest() { frame.Show(); }

  // Makes a notebook owned by the panel. The handlers are bound before a page goes in, so the
  // notices of the first page are recorded too. All notebooks of a test write to the same events
  // list, so a test clears it before the step it wants to count.
  TestNotebook* Make(long style = 0, wxSize size = wxSize(360, 200)) {
    auto* const notebook = new TestNotebook(frame.Panel(), style, size);
    const auto record = [this](wxBookCtrlEvent& event) {
      events.push_back({event.GetEventType(), event.GetSelection(), event.GetOldSelection()});
      if (veto && event.GetEventType() == wxEVT_NOTEBOOK_PAGE_CHANGING) event.Veto();
    };
    notebook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, record);
    notebook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, record);
    return notebook;
  }

  // Appends pages without asking for selection and returns the last one, or null for a count of 0.
  // Titles start at P0 in each call. With withBoxes each tab gets a check box, which becomes a
  // child of the notebook beside the pages.
  static wxWindow* AddPages(CNOwnerDrawNotebook* notebook, int count, bool withBoxes = false) {
    wxWindow* last = nullptr;
    for (int i = 0; i < count; ++i) {
      last = new wxPanel(notebook);
      notebook->InsertPage(notebook->GetPageCount(), last, wxString::Format("P%d", i), false, -1, nullptr,
                           withBoxes);
    }
    return last;
  }

  uitest::TestFrame frame{wxSize(420, 300)};
  std::vector<PageEvent> events;
  bool veto = false;
};

TEST_F(NotebookTest, FirstPageIsSelectedWithBothEventsEvenWithoutSelect) {
  TestNotebook* const notebook = Make();
  auto* const first = new wxPanel(notebook);
  // The select argument is false, yet a notebook with pages needs a selected one, so the first
  // page is taken and old is -1. The second page then sends nothing.
  ASSERT_TRUE(notebook->AddPage(first, "One", false));
  EXPECT_EQ(notebook->GetSelection(), 0);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].type, wxEVT_NOTEBOOK_PAGE_CHANGING);
  EXPECT_EQ(events[1].type, wxEVT_NOTEBOOK_PAGE_CHANGED);
  EXPECT_EQ(events[1].selection, 0);
  EXPECT_EQ(events[1].old, -1);

  auto* const second = new wxPanel(notebook);
  ASSERT_TRUE(notebook->AddPage(second, "Two", false));
  EXPECT_EQ(events.size(), 2u);
  EXPECT_EQ(notebook->GetSelection(), 0);
  EXPECT_FALSE(second->IsShown());
  EXPECT_EQ(first->GetRect(), notebook->GetPageRect());
}

TEST_F(NotebookTest, VetoKeepsSelectionAndShownPage) {
  TestNotebook* const notebook = Make();
  AddPages(notebook, 2);
  events.clear();
  veto = true;
  // SetSelection returns the page selected before the call. A vetoed change and a successful one
  // both give 0 here, so the outcome has to be read from GetSelection.
  EXPECT_EQ(notebook->SetSelection(1), 0);
  EXPECT_EQ(notebook->GetSelection(), 0);
  EXPECT_TRUE(notebook->GetPage(0)->IsShown());
  EXPECT_FALSE(notebook->GetPage(1)->IsShown());
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, wxEVT_NOTEBOOK_PAGE_CHANGING);

  veto = false;
  events.clear();
  EXPECT_EQ(notebook->SetSelection(1), 0);
  EXPECT_EQ(notebook->GetSelection(), 1);
  EXPECT_FALSE(notebook->GetPage(0)->IsShown());
  EXPECT_TRUE(notebook->GetPage(1)->IsShown());
  EXPECT_EQ(events.size(), 2u);
  // The same page again sends nothing; changing without events sends nothing either.
  EXPECT_EQ(notebook->SetSelection(1), 1);
  EXPECT_EQ(notebook->ChangeSelection(0), 1);
  EXPECT_EQ(notebook->GetSelection(), 0);
  EXPECT_TRUE(notebook->GetPage(0)->IsShown());
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(NotebookTest, RemovingPagesKeepsASensibleSelection) {
  struct Case {
    int selected;
    size_t removed;
    int selectionAfter;
    int pageAfter;  // index before the removal of the page selected afterwards
  };
  const Case cases[] = {
      {2, 2, 1, 1},  // the selected last page: the new last page
      {2, 0, 1, 2},  // a page before the selection: the same page, one index lower
      {1, 1, 1, 2},  // the selected middle page: the page now at its index
      {0, 2, 0, 0},  // a page after the selection: unchanged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "selected " << c.selected << ", removed " << c.removed);
    TestNotebook* const notebook = Make();
    AddPages(notebook, 3);
    std::vector<wxWindow*> pages;
    for (size_t i = 0; i < 3; ++i) pages.push_back(notebook->GetPage(i));
    notebook->SetSelection(static_cast<size_t>(c.selected));
    ASSERT_TRUE(notebook->RemovePage(c.removed));
    EXPECT_EQ(notebook->GetPageCount(), 2u);
    EXPECT_EQ(notebook->GetSelection(), c.selectionAfter);
    EXPECT_EQ(notebook->GetPage(static_cast<size_t>(c.selectionAfter)), pages[static_cast<size_t>(c.pageAfter)]);
    EXPECT_TRUE(pages[static_cast<size_t>(c.pageAfter)]->IsShown());
    // RemovePage hands the page back without deleting it. It goes before the notebook, which
    // deletes the children it still has and could otherwise make this a second delete.
    delete pages[c.removed];
    delete notebook;
  }
}

TEST_F(NotebookTest, DeleteAllPagesDeletesPagesAndBoxes) {
  TestNotebook* const notebook = Make();
  AddPages(notebook, 3, true);
  // A weak reference turns null when its window is destroyed, so deletion can be checked without
  // touching freed memory.
  wxWeakRef<wxWindow> page = notebook->GetPage(1);
  std::vector<wxWeakRef<wxWindow>> boxes;
  for (wxWindow* child : notebook->GetChildren())
    if (wxDynamicCast(child, wxCheckBox)) boxes.emplace_back(child);
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_TRUE(notebook->HasTabCheckBox(2));

  ASSERT_TRUE(notebook->DeleteAllPages());
  EXPECT_EQ(notebook->GetPageCount(), 0u);
  EXPECT_EQ(notebook->GetSelection(), -1);
  EXPECT_FALSE(page);
  for (const auto& box : boxes) EXPECT_FALSE(box);
  EXPECT_FALSE(notebook->HasTabCheckBox(0));
  // A fresh first page is selected again.
  AddPages(notebook, 1);
  EXPECT_EQ(notebook->GetSelection(), 0);
}

// Five tabs of 100 need 500 pixels and only 320 are there, so the scroll button takes 40 at the
// front. The 280 left hold two whole tabs, 0 at 40 to 140 and 1 at 140 to 240; tab 2 would end at
// 340.
TEST_F(NotebookTest, TabRowScrollsWithTheSpinButton) {
  TestNotebook* const notebook = Make(wxNB_FIXEDWIDTH, wxSize(320, 200));
  notebook->SetTabSize(wxSize(100, 20));
  AddPages(notebook, 5);
  frame.Frame()->Update();
  uitest::Pump();

  wxWindow* const spin = notebook->FindWindow("wxSpinButton");
  ASSERT_TRUE(spin);
  EXPECT_TRUE(spin->IsShown());
  EXPECT_EQ(spin->GetPosition(), wxPoint(0, 1));
  EXPECT_EQ(spin->GetSize(), wxSize(40, 20));
  EXPECT_EQ(notebook->GetTabIndent(), wxSize(40, 0));
  EXPECT_EQ(notebook->GetTabRect(0).x, 40);
  EXPECT_EQ(notebook->GetLastFullyVisibleTab(), 1u);

  // Selecting scrolls just far enough: two whole tabs fit after the button, so tab 3 comes first
  // at 40 and tab 4 follows at 140.
  notebook->SetSelection(4);
  EXPECT_EQ(notebook->GetLastFullyVisibleTab(), 4u);
  EXPECT_EQ(notebook->GetFirstVisibleTab(), 3u);
  EXPECT_EQ(notebook->HitTest(wxPoint(45, 5)), 3);
  notebook->Refresh();
  notebook->Update();
  uitest::SaveCapture(frame.Frame(), "notebook_scrolled_tab_row");

  // Preset to 7 so that the zeros must come from the answer. A tab scrolled out of view is
  // answered with an empty rectangle; index 5, past the last tab, is not answered at all.
  plat::QueryRect rect{7, 7, 7, 7};
  EXPECT_EQ(paneltest::Query(notebook, kGetItemRect, 0, &rect).result, 1);
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.top, 0);
  EXPECT_EQ(rect.right, 0);
  EXPECT_EQ(rect.bottom, 0);
  EXPECT_EQ(paneltest::Query(notebook, kGetItemRect, 4, &rect).result, 1);
  EXPECT_EQ(rect.left, 140);
  EXPECT_EQ(rect.right, 240);
  EXPECT_EQ(rect.bottom, 20);
  EXPECT_FALSE(paneltest::Query(notebook, kGetItemRect, 5, &rect).answered);

  // The spin button goes to a page; wider, everything fits and the button goes away.
  notebook->SetSelection(0);
  EXPECT_EQ(notebook->GetFirstVisibleTab(), 0u);
  notebook->SetSize(wxSize(600, 200));
  EXPECT_FALSE(spin->IsShown());
  EXPECT_EQ(notebook->GetTabIndent(), wxSize(0, 0));
  EXPECT_EQ(notebook->GetLastFullyVisibleTab(), 4u);
}

// Five tabs 80 high need 400 in a client height of 100. The horizontal part of the indent is
// applied downwards here, so tab 0 runs from 40 to 120, past the lower edge, and is even so the
// answer for the last fully visible tab.
TEST_F(NotebookTest, VerticalTabsOverflowDownTheClientHeight) {
  TestNotebook* const notebook = Make(wxBK_LEFT | wxNB_FIXEDWIDTH, wxSize(300, 100));
  notebook->SetTabSize(wxSize(30, 80));
  AddPages(notebook, 5);
  wxWindow* const spin = notebook->FindWindow("wxSpinButton");
  ASSERT_TRUE(spin);
  EXPECT_TRUE(spin->IsShown());
  // The indent grows by the button's width along the tabs; the strip widens with it.
  EXPECT_EQ(notebook->GetTabIndent(), wxSize(40, 0));
  EXPECT_EQ(notebook->GetTabRect(1), wxRect(0, 40 + 80, 30, 80));
  // The strip is 70 wide, tab 30 plus indent 40, so the button of 40 by 20 lies at 70 - 40 - 1 =
  // 29 across and 100 - 20 - 1 = 79 down, in the strip's lower right corner.
  EXPECT_EQ(spin->GetPosition(), wxPoint(30 + 40 - 40 - 1, 100 - 20 - 1));
  EXPECT_EQ(notebook->GetLastFullyVisibleTab(), 0u);
  notebook->SetSelection(3);
  EXPECT_EQ(notebook->GetFirstVisibleTab(), 3u);
  EXPECT_EQ(notebook->GetLastVisibleTab(), 4u);
}

TEST_F(NotebookTest, AcceleratorMarkers) {
  struct Case {
    const char* title;
    const char* label;
    // Place of the marker in the title as given, not of the letter in the label: in a&&b&c the
    // single marker is at 4, while c is at 3 in the label a&bc. No accelerator gives -1.
    int accel;
    size_t asserts;
  };
  // A doubled marker stands for one plain &, a marker at the end is dropped, and with two markers
  // the first counts while the second is removed with an assert.
  const Case cases[] = {
      {"Fish && Chips", "Fish & Chips", -1, 0},
      {"&File", "File", 0, 0},
      {"&Open &Save", "Open Save", 0, 1},
      {"Tail&", "Tail", -1, 0},
      {"a&&b&c", "a&bc", 4, 0},
      {"plain", "plain", -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    paneltest::AssertRecorder asserts;
    wxString label;
    EXPECT_EQ(CNOwnerDrawNotebook::FindAccelIndex(c.title, label), c.accel);
    EXPECT_EQ(label, c.label);
    ASSERT_EQ(asserts.Messages().size(), c.asserts);
    if (c.asserts) {
      EXPECT_NE(asserts.Messages()[0].find("duplicate accel char in control label"), std::string::npos);
    }
  }
  TestNotebook* const notebook = Make();
  notebook->AddPage(new wxPanel(notebook), "&Layout");
  EXPECT_EQ(notebook->GetPageText(0), "Layout");
  EXPECT_TRUE(notebook->SetPageText(0, "Fish && Chips"));
  EXPECT_EQ(notebook->GetPageText(0), "Fish & Chips");
}

TEST_F(NotebookTest, TabCheckBoxSelectsWhenCheckedAndAlwaysNotifies) {
  std::vector<std::pair<int, int>> clicks;  // page index, event id
  frame.Panel()->Bind(wxEVT_TAB_CHECKBOX_CLICKED,
                      [&clicks](wxCommandEvent& event) { clicks.emplace_back(event.GetInt(), event.GetId()); });
  TestNotebook* const notebook = Make();
  AddPages(notebook, 3, true);
  std::vector<wxCheckBox*> boxes;
  for (wxWindow* child : notebook->GetChildren())
    if (auto* box = wxDynamicCast(child, wxCheckBox)) boxes.push_back(box);
  ASSERT_EQ(boxes.size(), 3u);
  notebook->Refresh();
  notebook->Update();
  ASSERT_TRUE(uitest::PumpUntil([&] { return boxes[2]->IsShown() && boxes[2]->GetPosition().x > 0; }));
  EXPECT_EQ(boxes[1]->GetPosition().x, notebook->GetTabRect(1).x + 4);

  // SetValue sends no event, so the click is completed with an event carrying the box's id, the
  // box as sender and the new state.
  const auto click = [](wxCheckBox* box, bool checked) {
    box->SetValue(checked);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(checked);
    box->GetEventHandler()->ProcessEvent(event);
  };
  click(boxes[1], true);
  EXPECT_EQ(notebook->GetSelection(), 1);
  // Clearing a box leaves the selection on page 1 but is still reported. The notice carries the
  // page index as its integer, and its id is 0 for both.
  click(boxes[2], false);
  EXPECT_EQ(notebook->GetSelection(), 1);
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_EQ(clicks[0], std::make_pair(1, 0));
  EXPECT_EQ(clicks[1], std::make_pair(2, 0));

  // Pages inserted by the long form without a box have none.
  TestNotebook* const plain = Make();
  AddPages(plain, 2);
  EXPECT_FALSE(plain->HasTabCheckBox(0));
  EXPECT_FALSE(plain->HasTabCheckBox(1));
}

TEST_F(NotebookTest, TabSizeCountsImageGapBoxBitmapsAndPadding) {
  TestNotebook* const notebook = Make();
  auto* const images = new wxImageList(12, 10);
  images->Add(paneltest::Filled(*wxRED, 12, 10));
  // The notebook takes ownership of the list, which must therefore come from new and not be
  // deleted here.
  notebook->AssignImageList(images);
  notebook->InsertPage(0, new wxPanel(notebook), "Title", false, 0, nullptr, true);
  notebook->InsertPage(1, new wxPanel(notebook), "Bare", false, -1, nullptr, true);
  wxCheckBox* box = nullptr;
  for (wxWindow* child : notebook->GetChildren())
    if (!box) box = wxDynamicCast(child, wxCheckBox);
  ASSERT_TRUE(box);
  int titleWidth = 0;
  notebook->GetTextExtent("Title", &titleWidth, nullptr);
  int bareWidth = 0;
  notebook->GetTextExtent("Bare", &bareWidth, nullptr);
  // Title + image + the normal style's gap + box room + left and right bitmaps + twice the
  // padding. The box sits 4 in and the title 4 after it: past the padding and left bitmap
  // (2 + 4) that is the box's width and 2.
  const int boxRoom = box->GetSize().x + 2;
  EXPECT_EQ(notebook->CalcTabSize(0), wxSize(titleWidth + 12 + 3 + boxRoom + 4 + 6 + 4, 20));
  // Without an image the gap goes as well: apart from the title, 15 less than the tab with the
  // 12-pixel image and the gap of 3.
  EXPECT_EQ(notebook->CalcTabSize(1), wxSize(bareWidth + boxRoom + 4 + 6 + 4, 20));
  EXPECT_EQ(notebook->GetTabRect(1).x, notebook->CalcTabSize(0).x);

  // Recording starts here, so the two messages come from the missing page 2 and from image index
  // 3, for which the list has no image; the valid call adds none.
  paneltest::AssertRecorder asserts;
  EXPECT_EQ(notebook->CalcTabSize(2), wxSize(0, 0));
  EXPECT_FALSE(notebook->SetPageImage(1, 3));
  EXPECT_TRUE(notebook->SetPageImage(1, 0));
  EXPECT_EQ(notebook->GetPageImage(1), 0);
  ASSERT_EQ(asserts.Messages().size(), 2u);
  EXPECT_NE(asserts.Messages()[0].find("invalid notebook page"), std::string::npos);
  EXPECT_NE(asserts.Messages()[1].find("invalid image index in SetPageImage()"), std::string::npos);
}

TEST_F(NotebookTest, KeysMoveTheSelection) {
  struct Case {
    long style;
    int from;
    int key;
    int to;
  };
  // Keys along the strip step and wrap over four pages, 3 to 0 and 0 to 3; keys across it change
  // nothing. Tabs at the left swap the two pairs of arrows.
  const Case cases[] = {
      {0, 1, WXK_END, 3},  {0, 2, WXK_HOME, 0},  {0, 1, WXK_RIGHT, 2},       {0, 3, WXK_RIGHT, 0},
      {0, 0, WXK_LEFT, 3}, {0, 1, WXK_DOWN, 1},  {wxBK_LEFT, 1, WXK_DOWN, 2}, {wxBK_LEFT, 1, WXK_UP, 0},
      {wxBK_LEFT, 1, WXK_RIGHT, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << c.style << ", key " << c.key << " from " << c.from);
    TestNotebook* const notebook = Make(c.style);
    AddPages(notebook, 4);
    notebook->SetSelection(static_cast<size_t>(c.from));
    uitest::SendKey(notebook, wxEVT_KEY_DOWN, c.key);
    EXPECT_EQ(notebook->GetSelection(), c.to);
    delete notebook;
  }
}

TEST_F(NotebookTest, LeftPressOnATabSelectsIt) {
  TestNotebook* const notebook = Make();
  AddPages(notebook, 3);
  const wxRect tab = notebook->GetTabRect(2);
  long flags = 0;
  EXPECT_EQ(notebook->HitTest(tab.GetPosition() + wxPoint(2, 2), &flags), 2);
  EXPECT_EQ(flags, 16);
  EXPECT_EQ(notebook->HitTest(wxPoint(5, 100), &flags), -1);
  EXPECT_EQ(flags, 1);
  // A release alone must not select; the press below does. A press at y 100, under the 20-pixel
  // strip, keeps the selection.
  uitest::SendMouse(notebook, wxEVT_LEFT_UP, tab.GetPosition() + wxPoint(2, 2));
  EXPECT_EQ(notebook->GetSelection(), 0);
  uitest::SendMouse(notebook, wxEVT_LEFT_DOWN, tab.GetPosition() + wxPoint(2, 2));
  EXPECT_EQ(notebook->GetSelection(), 2);
  uitest::SendMouse(notebook, wxEVT_LEFT_DOWN, wxPoint(5, 100));
  EXPECT_EQ(notebook->GetSelection(), 2);
}

TEST_F(NotebookTest, SizesAddTheTabStrip) {
  TestNotebook* const notebook = Make(wxBORDER_SIMPLE, wxDefaultSize);
  AddPages(notebook, 2);
  notebook->GetPage(0)->SetSize(wxSize(150, 80));
  notebook->GetPage(1)->SetSize(wxSize(120, 90));
  const int strip = notebook->GetAllTabsRect().height;
  EXPECT_EQ(strip, 20);
  EXPECT_EQ(notebook->CalcSizeFromPage(wxSize(200, 100)), wxSize(201, 101 + strip));
  // The best client size takes the widest and the tallest page.
  notebook->InvalidateBestSize();
  // The best size is cached, hence the reset before it. Width comes from page 0 and height from
  // page 1: 150 by 90 + 20.
  EXPECT_EQ(notebook->GetBestSize(), notebook->ClientToWindowSize(wxSize(150, 90 + strip)));
  notebook->SetPageSize(wxSize(200, 100));
  EXPECT_EQ(notebook->GetClientSize(), wxSize(200, 100 + strip));
  // Bordered: the page area less the border widths and 2 on each side.
  EXPECT_EQ(notebook->GetPageRect(), wxRect(3, strip + 3, 200 - 6, 100 - 6));

  paneltest::AssertRecorder asserts;
  // Without wxNB_FIXEDWIDTH a tab size is refused with an assert, and the tabs keep the height of
  // 20.
  notebook->SetTabSize(wxSize(50, 50));
  ASSERT_EQ(asserts.Messages().size(), 1u);
  EXPECT_NE(asserts.Messages()[0].find("SetTabSize() ignored"), std::string::npos);
  EXPECT_EQ(notebook->GetTabRect(0).height, 20);
}

// Dark pixels: the arrows and the titles, not the faces and lines around them.
wxRect DarkInk(const wxImage& image, const wxRect& area) {
  // Starts as an inside-out box beyond the area, which the first dark pixel closes; if right is
  // still -1 at the end, none was found.
  int left = area.GetRight() + 1, top = area.GetBottom() + 1, right = -1, bottom = -1;
  for (int y = std::max(0, area.y); y <= std::min(area.GetBottom(), image.GetHeight() - 1); ++y)
    for (int x = std::max(0, area.x); x <= std::min(area.GetRight(), image.GetWidth() - 1); ++x) {
      if (image.GetRed(x, y) > 90 || image.GetGreen(x, y) > 90 || image.GetBlue(x, y) > 90) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  return right < 0 ? wxRect() : wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

// Counts from top to bottom, both included, and does no clipping: x and the range must lie in the
// image, as the corners from DarkInk do.
int DarkInColumn(const wxImage& image, int x, int top, int bottom) {
  int count = 0;
  for (int y = top; y <= bottom; ++y)
    if (image.GetRed(x, y) <= 90 && image.GetGreen(x, y) <= 90 && image.GetBlue(x, y) <= 90) ++count;
  return count;
}

// The scroll button of a row of tabs along the top: a left-pointing half beside a
// right-pointing one, both in the tab strip above the page.
TEST_F(NotebookTest, ScrollButtonHalvesLieSideBySideAboveThePage) {
  TestNotebook* const notebook = Make(wxNB_FIXEDWIDTH, wxSize(320, 200));
  notebook->SetTabSize(wxSize(100, 20));
  AddPages(notebook, 5);
  frame.Frame()->Update();
  uitest::Pump();
  wxWindow* const spin = notebook->FindWindow("wxSpinButton");
  ASSERT_TRUE(spin && spin->IsShown());
  notebook->Refresh();
  uitest::PumpPaints(frame.Frame());
  uitest::SaveCapture(notebook, "notebook_scroll_halves");
  const wxImage image = uitest::Capture(notebook);

  const wxRect button = spin->GetRect();
  const int half = button.width / 2;
  // A button 40 wide has halves of 20. Each search covers 18 columns and leaves 2 on either side
  // of the middle, the strip of 4 that must be clear below.
  const wxRect left = DarkInk(image, wxRect(button.x, button.y, half - 2, button.height));
  const wxRect right = DarkInk(image, wxRect(button.x + half + 2, button.y, half - 2, button.height));
  ASSERT_FALSE(left.IsEmpty()) << "an arrow in the left half";
  ASSERT_FALSE(right.IsEmpty()) << "an arrow in the right half";
  EXPECT_TRUE(DarkInk(image, wxRect(button.x + half - 2, button.y, 4, button.height)).IsEmpty())
      << "two arrows apart, not one across the middle";
  EXPECT_TRUE(left.y <= right.GetBottom() && right.y <= left.GetBottom()) << "side by side";
  const int pageTop = notebook->GetPageRect().y;
  EXPECT_LT(left.GetBottom(), pageTop) << "above the page";
  EXPECT_LT(right.GetBottom(), pageTop) << "above the page";
  // A triangle is shortest at its tip, so the outermost column on the pointing side holds fewer
  // dark pixels than the opposite one.
  EXPECT_LT(DarkInColumn(image, left.x, left.y, left.GetBottom()),
            DarkInColumn(image, left.GetRight(), left.y, left.GetBottom()))
      << "the left arrow points left";
  EXPECT_GT(DarkInColumn(image, right.x, right.y, right.GetBottom()),
            DarkInColumn(image, right.GetRight(), right.y, right.GetBottom()))
      << "the right arrow points right";
  // The right half goes on to the next page.
  const int before = notebook->GetSelection();
  // The right half is a child window of the button with this id, so the click goes to it in its
  // own coordinates.
  wxWindow* const forward = spin->FindWindow(2001);
  ASSERT_TRUE(forward);
  EXPECT_GE(forward->GetPosition().x, half);
  uitest::Click(forward, wxPoint(4, 4));
  EXPECT_EQ(notebook->GetSelection(), before + 1);
}

// A title beside its tab's check box starts clear of the box.
TEST_F(NotebookTest, TabCheckBoxLeavesAGapBeforeTheTitle) {
  TestNotebook* const notebook = Make(0, wxSize(360, 200));
  AddPages(notebook, 2, true);
  notebook->Refresh();
  uitest::PumpPaints(frame.Frame());
  uitest::SaveCapture(notebook, "notebook_tab_check_boxes");
  const wxImage image = uitest::Capture(notebook);
  int titleWidth = 0;
  notebook->GetTextExtent("P0", &titleWidth, nullptr);
  for (int page = 0; page < 2; ++page) {
    const wxRect tab = notebook->GetTabRect(page);
    wxCheckBox* box = nullptr;
    for (wxWindow* child : notebook->GetChildren()) {
      auto* const found = wxDynamicCast(child, wxCheckBox);
      // Matched by position, so the order of the notebook's children does not matter: the box
      // belongs to the tab its left edge lies in.
      if (found && found->GetRect().x > tab.x && found->GetRect().x < tab.GetRight()) box = found;
    }
    ASSERT_TRUE(box) << page;
    const wxRect boxRect = box->GetRect();
    const wxRect title =
        DarkInk(image, wxRect(boxRect.GetRight() + 1, tab.y, tab.GetRight() - boxRect.GetRight(), tab.height));
    ASSERT_FALSE(title.IsEmpty()) << "the title shows beside the box, page " << page;
    // GetRight is the box's last pixel, so a title at + 3 leaves two clear columns.
    EXPECT_GE(title.x, boxRect.GetRight() + 3) << "a gap after the box, page " << page;
    EXPECT_GE(title.width, titleWidth - 3) << "the whole title, page " << page;
    EXPECT_LE(title.GetRight(), tab.GetRight()) << "inside its tab, page " << page;
  }
}

// The toolkit's critical messages and warnings while it lives.
class ToolkitComplaints {
 public:
  // The handler gets the address of m_messages, which is declared first and so exists before the
  // handler is installed. While it is in place, matching messages land in the list.
  ToolkitComplaints()
      : m_handler(g_log_set_handler("Gtk", static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING),
                                    &ToolkitComplaints::Record, &m_messages)) {}
  ~ToolkitComplaints() { g_log_remove_handler("Gtk", m_handler); }
  // A copy would remove the same handler a second time and hold a list that nothing fills.
  ToolkitComplaints(const ToolkitComplaints&) = delete;
  ToolkitComplaints& operator=(const ToolkitComplaints&) = delete;
  const std::vector<std::string>& Messages() const { return m_messages; }

 private:
  static void Record(const gchar*, GLogLevelFlags, const gchar* message, gpointer messages) {
    static_cast<std::vector<std::string>*>(messages)->push_back(message);
  }
  std::vector<std::string> m_messages;
  guint m_handler;
};

// A notebook lower than its tab strip leaves its page no room, and says nothing about it.
TEST_F(NotebookTest, NotebookLowerThanItsTabStripGivesThePageNoHeight) {
  // Starts at 60, with room for the strip of 20 and the page. The recorders are made after that,
  // so they hear only the shrink to 12, where the strip alone is too high: 12 - 20 is -8, which
  // must become a page height of 0.
  TestNotebook* const notebook = Make(0, wxSize(200, 60));
  wxWindow* const page = AddPages(notebook, 1);
  page->SetBackgroundColour(*wxRED);
  uitest::Pump();
  paneltest::AssertRecorder asserts;
  ToolkitComplaints complaints;
  notebook->SetSize(200, 12);
  uitest::PumpPaints(frame.Frame());
  uitest::SaveCapture(frame.Panel(), "notebook_lower_than_its_tabs");
  // The panel is captured rather than the notebook, so a page drawn outside the notebook's bounds
  // would show too.
  const wxImage image = uitest::Capture(frame.Panel());
  EXPECT_GE(notebook->GetPageRect().height, 0);
  EXPECT_EQ(page->GetSize().y, 0);
  EXPECT_EQ(paneltest::CountNear(image, wxRect(0, 0, image.GetWidth(), image.GetHeight()), *wxRED, 10), 0)
      << "nothing of the page shows";
  EXPECT_TRUE(asserts.Messages().empty()) << (asserts.Messages().empty() ? "" : asserts.Messages()[0]);
  EXPECT_TRUE(complaints.Messages().empty()) << (complaints.Messages().empty() ? "" : complaints.Messages()[0]);
}

TEST_F(NotebookTest, AnswersAsATabControl) {
  TestNotebook* const notebook = Make();
  AddPages(notebook, 2);
  notebook->SetPageText(1, "Collection");
  notebook->SetSelection(1);
  EXPECT_EQ(paneltest::TypeName(notebook), u"TabCtrl");
  EXPECT_EQ(paneltest::Query(notebook, kGetItemCount, 0, nullptr).result, 2);
  EXPECT_EQ(paneltest::Query(notebook, kGetCurSel, 0, nullptr).result, 1);
  EXPECT_EQ(paneltest::Query(notebook, kGetRowCount, 0, nullptr).result, 1);

  std::array<char16_t, 32> text{};
  plat::TabItemQuery item{};
  item.mask = 0x1 | 0x2 | 0x8;
  item.state = 5;
  item.text = text.data();
  item.textCapacity = 32;
  item.image = 9;
  ASSERT_EQ(paneltest::Query(notebook, kGetItem, 1, &item).result, 1);
  EXPECT_EQ(std::u16string(text.data()), u"Collection");
  EXPECT_EQ(item.state, 0u);
  EXPECT_EQ(item.image, -1);

  // Too short a buffer: the answer points at the notebook's own copy of the title.
  item.mask = 0x1;
  item.text = text.data();
  // Collection has 10 letters and does not fit in 4. The capacity comes back as 10, the length
  // without a closing zero, so the text below is read by length. CListBook leaves the capacity as
  // given.
  item.textCapacity = 4;
  ASSERT_EQ(paneltest::Query(notebook, kGetItem, 1, &item).result, 1);
  EXPECT_NE(item.text, text.data());
  EXPECT_EQ(item.textCapacity, 10);
  EXPECT_EQ(std::u16string(item.text, 10), u"Collection");
  EXPECT_FALSE(paneltest::Query(notebook, kGetItem, 2, &item).answered);
}

}  // namespace
