/*
 * Builds a book of three coloured pages in a shown frame, drives it by clicks, keys, setters and
 * query messages, and checks its selection, layout, notices and drawing. Build fills the fixture's
 * shared pointers, so a test that uses the book calls it first; its handler then appends each page
 * notice to a list and can veto a change. The arrow-key test leaves the book out and works on list
 * views of its own.
 */
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include "CustomControl/ListBook.h"
#include "UiTestSupport.h"
#include "custom_control/AutomationDispatcher.h"
#include "platform/control_queries.h"

namespace {

wxBitmap Filled(const wxColour& colour, int side = 16) {
  wxBitmap bitmap(side, side, 24);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(wxBrush(colour));
  dc.Clear();
  return bitmap;
}

struct Notice {
  wxEventType type;
  int selection;
  int old;
};

// A shown book with three pages and the notifications it sent.
class ListBookTest : public ::testing::Test {
 protected:
  // The handlers are bound after the pages are added and the first is selected, so the list of
  // notices starts empty. Showing, laying out and pumping come last, because clicks are aimed at
  // entry rectangles that need their final size.
  void Build(long bookStyle) {
    book = new CListBook(frame.Panel(), wxID_ANY, bookStyle, wxDefaultPosition, wxSize(360, 260));
    auto* const sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(book, 1, wxEXPAND);
    frame.Panel()->SetSizer(sizer);
    const std::array<wxColour, 3> colours = {*wxRED, *wxGREEN, *wxBLUE};
    for (int i = 0; i < 3; ++i) {
      auto* const page = new wxPanel(book);
      pages.push_back(page);
      book->AddPage(page, wxString::Format("Page %d", i), Filled(colours[i]), Filled(colours[i]), Filled(colours[i]));
    }
    book->ChangeSelection(0);
    const auto record = [this](CListBookEvent& event) {
      notices.push_back({event.GetEventType(), event.GetSelection(), event.GetOldSelection()});
      // Only the changing notice is vetoed; the changed one reports a switch already made.
      if (veto && event.GetEventType() == wxEVT_CLISTBOOK_PAGE_CHANGING) event.Veto();
    };
    book->Bind(wxEVT_CLISTBOOK_PAGE_CHANGING, record);
    book->Bind(wxEVT_CLISTBOOK_PAGE_CHANGED, record);
    frame.Show();
    frame.Frame()->Layout();
    uitest::Pump();
  }

  void ClickEntry(int index) {
    CListView* const list = book->GetListView();
    const wxRect r = list->GetItemRect(index);
    uitest::Click(list, wxPoint(r.x + r.width / 2, r.y + r.height / 2));
  }

  uitest::TestFrame frame{wxSize(400, 300)};
  CListBook* book = nullptr;
  std::vector<wxPanel*> pages;
  std::vector<Notice> notices;
  bool veto = false;
};

TEST_F(ListBookTest, ClickNotifiesAndSwitchesVetoKeepsBothSelectedSendsNothing) {
  Build(kListBookTop);
  ClickEntry(1);
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[0].type, wxEVT_CLISTBOOK_PAGE_CHANGING);
  EXPECT_EQ(notices[1].type, wxEVT_CLISTBOOK_PAGE_CHANGED);
  EXPECT_EQ(notices[1].selection, 1);
  EXPECT_EQ(notices[1].old, 0);
  EXPECT_EQ(book->GetSelection(), 1);
  EXPECT_EQ(book->GetListView()->GetSelection(), 1);
  EXPECT_TRUE(pages[1]->IsShown());
  EXPECT_FALSE(pages[0]->IsShown());

  notices.clear();
  ClickEntry(1);
  EXPECT_TRUE(notices.empty()) << "the selected entry";

  veto = true;
  ClickEntry(2);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].type, wxEVT_CLISTBOOK_PAGE_CHANGING);
  // The list view must not run ahead of the book: after a veto both still name entry 1.
  EXPECT_EQ(book->GetListView()->GetSelection(), 1);
  EXPECT_EQ(book->GetSelection(), 1);
  EXPECT_TRUE(pages[1]->IsShown());
  EXPECT_FALSE(pages[2]->IsShown());
}

TEST_F(ListBookTest, HidingTheCurrentEntrySelectsTheFirstVisibleAndNoneLeavesPageZero) {
  Build(kListBookLeft);
  book->ChangeSelection(1);
  book->ShowPage(0, false);
  EXPECT_EQ(book->GetSelection(), 1) << "another entry than the current one";
  // Entry 0 is hidden already, so the first visible one is 2, not 0.
  book->ShowPage(1, false);
  EXPECT_EQ(book->GetSelection(), 2);
  EXPECT_TRUE(pages[2]->IsShown());
  EXPECT_FALSE(pages[1]->IsShown());

  // With nothing left to show, the selection falls back to 0 although page 0 stays hidden.
  book->ShowPage(2, false);
  EXPECT_EQ(book->GetSelection(), 0);
  EXPECT_FALSE(pages[0]->IsShown());

  book->ChangeSelection(1);
  EXPECT_EQ(book->GetSelection(), 0) << "a hidden entry is not switched to";
}

TEST_F(ListBookTest, RectanglesCloseOverHiddenEntriesWhileTheCountKeepsThem) {
  Build(kListBookLeft);
  CListView* const list = book->GetListView();
  book->SetListItemSize(50, 40);
  EXPECT_EQ(list->GetItemRect(2), wxRect(0, 80, 50, 40));
  book->ShowPage(1, false);
  // Entries are 40 high: entry 2 starts at 2 * 40 = 80, and at 40 once entry 1 gives up its place.
  // A hit at y 50 still answers 2, the entry's own index, and y 100 lies past the end at 80.
  EXPECT_EQ(list->GetItemRect(2), wxRect(0, 40, 50, 40));
  EXPECT_EQ(list->HitTestItem(wxPoint(10, 50)), 2);
  EXPECT_EQ(list->HitTestItem(wxPoint(10, 100)), -1);
  EXPECT_EQ(DispatchAutomationMessage(book, 0x1304, 0, 0).result, 3);
  EXPECT_EQ(DispatchAutomationMessage(book, 0x132C, 0, 0).result, 3);
  EXPECT_EQ(book->GetPageCount(), 3);
}

TEST_F(ListBookTest, ArrowKeysStepAndWrap) {
  struct Case {
    long bookStyle;
    int start;  // -1: no selection
    int key;
    int expected;
  };
  // Keys along the list step and wrap (2 forward gives 0, 0 back gives 2), keys across it do
  // nothing. With no selection a step forward takes entry 0 and a step back leaves -1.
  const Case cases[] = {
      {kListBookLeft, -1, WXK_UP, -1},  {kListBookLeft, -1, WXK_DOWN, 0},  {kListBookLeft, 2, WXK_DOWN, 0},
      {kListBookLeft, 0, WXK_UP, 2},    {kListBookLeft, 1, WXK_RIGHT, 1},  {kListBookTop, -1, WXK_LEFT, -1},
      {kListBookTop, -1, WXK_RIGHT, 0}, {kListBookTop, 2, WXK_RIGHT, 0},   {kListBookTop, 0, WXK_LEFT, 2},
      {kListBookTop, 1, WXK_DOWN, 1},
  };
  for (const Case& c : cases) {
    // Lives on the stack, so its destructor takes it off the panel before the next case.
    CListView list(frame.Panel(), wxID_ANY, c.bookStyle == kListBookLeft ? kListVertical : kListHorizontal);
    for (int i = 0; i < 3; ++i) list.AddItem("entry", Filled(*wxRED), wxNullBitmap, wxNullBitmap);
    // Without this call nothing is selected, which the rows starting at -1 rely on.
    if (c.start >= 0) list.SetSelection(c.start);
    uitest::SendKey(&list, wxEVT_KEY_UP, c.key);
    EXPECT_EQ(list.GetSelection(), c.expected) << "style " << c.bookStyle << " from " << c.start << " key " << c.key;
  }
}

// Reads up to the first zero, so the buffer must hold one.
std::u16string ReplyOf(const std::array<char16_t, 16>& buffer) { return std::u16string(buffer.data()); }

TEST_F(ListBookTest, AutomationAndTabControlAnswers) {
  Build(kListBookTop);
  book->ChangeSelection(2);

  std::array<char16_t, 16> reply{};
  // The first unit carries the buffer's size in and is overwritten by the answer: TabCtrl has 7
  // letters and needs 8 with the closing zero, so a size of 7 is refused.
  reply[0] = 8;
  auto answer = DispatchAutomationMessage(book, AUTL_MESSAGE, 100, reinterpret_cast<std::intptr_t>(reply.data()));
  EXPECT_EQ(answer.result, 1);
  EXPECT_EQ(ReplyOf(reply), u"TabCtrl");
  reply.fill(u'x');
  reply[0] = 7;
  reply[15] = 0;
  answer = DispatchAutomationMessage(book, AUTL_MESSAGE, 100, reinterpret_cast<std::intptr_t>(reply.data()));
  EXPECT_EQ(answer.result, 0);
  EXPECT_EQ(reply[0], 7) << "a short buffer stays unchanged";
  EXPECT_EQ(reply[1], u'x');
  EXPECT_EQ(DispatchAutomationMessage(book, AUTL_MESSAGE, 5, 0).result, 0);

  EXPECT_EQ(DispatchAutomationMessage(book, 0x130B, 0, 0).result, 2);

  plat::QueryRect rect{};
  answer = DispatchAutomationMessage(book, 0x130A, 1, reinterpret_cast<std::intptr_t>(&rect));
  EXPECT_EQ(answer.result, 1);
  const wxRect expected = book->GetListView()->GetItemRect(1);
  EXPECT_EQ(rect.left, expected.x);
  // The right and bottom edges lie one past the last pixel, unlike wxRect::GetRight.
  EXPECT_EQ(rect.right, expected.x + expected.width);
  EXPECT_EQ(rect.bottom, expected.y + expected.height);
  // Index 3 is past the last page: the message counts as unanswered, which differs from an answer
  // of 0.
  EXPECT_FALSE(DispatchAutomationMessage(book, 0x130A, 3, reinterpret_cast<std::intptr_t>(&rect)).answered);

  std::array<char16_t, 32> text{};
  plat::TabItemQuery item{};
  item.mask = 0x1 | 0x2 | 0x8;
  // Preset so the checks can tell fields the answer writes from those it leaves.
  item.state = 0x55;
  item.param = 1234;
  item.image = 9;
  item.text = text.data();
  item.textCapacity = 32;
  answer = DispatchAutomationMessage(book, 0x133C, 1, reinterpret_cast<std::intptr_t>(&item));
  EXPECT_EQ(answer.result, 1);
  EXPECT_EQ(std::u16string(text.data()), u"Page 1");
  EXPECT_EQ(item.image, 0);
  EXPECT_EQ(item.state, 0u);
  EXPECT_EQ(item.param, 1234) << "the param is kept";

  item.mask = 0x1;
  item.textCapacity = 6;  // "Page 2" has 6 characters: no room for a copy
  answer = DispatchAutomationMessage(book, 0x133C, 2, reinterpret_cast<std::intptr_t>(&item));
  EXPECT_EQ(answer.result, 1);
  EXPECT_NE(item.text, text.data()) << "the entry's own title";
  EXPECT_EQ(std::u16string(item.text), u"Page 2");
  EXPECT_EQ(item.textCapacity, 6);
  EXPECT_FALSE(DispatchAutomationMessage(book, 0x133C, 7, reinterpret_cast<std::intptr_t>(&item)).answered);
}

TEST_F(ListBookTest, ListBookScreenshot) {
  Build(kListBookLeft | kListTextRight);
  book->SetListItemSize(60, 36);
  book->SetListBackgroundColour(*wxWHITE);
  book->SetListForegroundColour(*wxBLACK);
  book->SetListHighlightColour(wxColour(0, 0, 160));
  book->SetListHighlightTextColour(*wxWHITE);
  book->ChangeSelection(1);
  frame.Frame()->Layout();
  book->GetListView()->Refresh();
  uitest::Pump();
  CListView* const list = book->GetListView();
  const std::string path = uitest::SaveCapture(list, "listbook");
  wxImage image;
  ASSERT_TRUE(image.LoadFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG));
  const wxRect selected = list->GetItemRect(1);
  // Leaves out the 36 pixels at the left, a square as high as the entry, where the image would be
  // counted as title.
  const wxRect titleArea(selected.x + 36, selected.y, selected.width - 36, selected.height);
  const int area = selected.width * selected.height;
  // At the 60 by 36 set above an entry has 2160 pixels, so fewer than 1080 may differ from the
  // highlight; image and title have to fit in that.
  const int unlikeHighlight = uitest::CountPixelsUnlike(image, selected, wxColour(0, 0, 160));
  EXPECT_LT(unlikeHighlight, area / 2) << "the selected entry is filled with the highlight";
  EXPECT_GT(titleArea.width, 0);
  const int titlePixels = titleArea.width * titleArea.height;
  // The total less the pixels unlike white gives the white ones.
  EXPECT_GT(titlePixels - uitest::CountPixelsUnlike(image, titleArea, *wxWHITE), 10) << "the title in white";
  const wxRect normal = list->GetItemRect(0);
  EXPECT_GT(uitest::CountPixelsUnlike(image, wxRect(normal.x + 36, normal.y, normal.width - 36, normal.height), *wxWHITE), 10)
      << "the other titles in black on white";
}

}  // namespace
