// The list book with its button bar: where the added buttons sit, their fixed size and the
// automation answers.
#include <array>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "CustomControl/ListBook.h"
#include "DeliveredEnglish.h"
#include "ServerInfo/QorvikListBook.h"
#include "ServerViewFixture.h"
#include "custom_control/Automation.h"
#include "custom_control/AutomationDispatcher.h"

namespace serverviews_test {
namespace {

// Makes a square of one colour, so the icons of the different button and page states can be told
// apart in a screenshot. Clear fills the whole bitmap with the background brush.
wxBitmap Filled(const wxColour& colour, int size = 24) {
  wxBitmap bitmap(size, size, 24);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(wxBrush(colour));
  dc.Clear();
  return bitmap;
}

// The fixture for the list book, not the control itself, whose class is CQorvikListBook. Tests
// call Make with the style they need instead of getting a book from SetUp.
class QorvikListBook : public ServerViewFixture {
 protected:
  // Builds a book with three pages, the first one selected. A book that can't be created is
  // recorded as a failure and returned as null, so callers assert on the result before using it.
  CQorvikListBook* Make(long bookStyle, wxSize size = wxSize(420, 300)) {
    wxWindow* const host = Host(size);
    auto* const book = wxDynamicCast(wxCreateDynamicObject("CQorvikListBook"), CQorvikListBook);
    EXPECT_NE(book, nullptr);
    if (!book) return nullptr;
    EXPECT_TRUE(book->Create(host, wxID_ANY, bookStyle | kListTextRight));
    book->SetListItemSize(140, 36);
    book->SetBackgroundColour(*wxWHITE);
    book->SetListHighlightColour(wxColour(212, 225, 245));
    book->SetListHighlightTextColour(*wxBLACK);
    // The automation test counts on these three titles for its item and row counts.
    for (const char* title : {"Server Info", "File Paths", "Backup"}) {
      auto* const page = new wxPanel(book);
      page->SetBackgroundColour(wxColour(235, 240, 250));
      book->AddPage(page, title, Filled(*wxBLUE), Filled(*wxGREEN), Filled(*wxRED));
    }
    book->ChangeSelection(0);
    Fill(book);
    return book;
  }
  static wxRect RectOf(wxWindow* window) { return window->GetRect(); }
};

// Runs the same two buttons through both list positions. With the list on the left they stack
// downwards below it; with the list on top they line up to its right.
TEST_F(QorvikListBook, ButtonsGoBelowALeftListAndRightOfATopList) {
  for (const long style : {kListBookLeft, kListBookTop}) {
    SCOPED_TRACE(style);
    CQorvikListBook* const book = Make(style);
    ASSERT_NE(book, nullptr);
    book->AddButton(2001, Filled(*wxCYAN), Filled(*wxYELLOW), 0, Filled(*wxLIGHT_GREY), 30, 24, "Add a page");
    book->AddButton(2002, Filled(*wxBLACK), Filled(*wxYELLOW), 0, Filled(*wxLIGHT_GREY), 30, 24, "Remove");
    // Layout has to settle before the rectangles are read.
    uitest::Pump();
    wxWindow* const first = book->FindWindow(2001);
    wxWindow* const second = book->FindWindow(2002);
    ASSERT_TRUE(first && second);
    const wxRect list = RectOf(book->GetListView());
    EXPECT_EQ(first->GetToolTipText(), "Add a page");
    if (style == kListBookLeft) {
      // GetBottom is the last row inside the rectangle: a list from 0 with a height of 108 ends at
      // 107, so a button starting at 108 passes.
      EXPECT_GE(RectOf(first).GetTop(), list.GetBottom());
      EXPECT_GE(RectOf(second).GetTop(), RectOf(first).GetBottom());
      EXPECT_LT(RectOf(first).GetLeft(), book->GetPage(0)->GetRect().GetLeft()) << "in the list's column";
    } else {
      EXPECT_GE(RectOf(first).GetLeft(), list.GetRight());
      EXPECT_GE(RectOf(second).GetLeft(), RectOf(first).GetRight());
      EXPECT_LT(RectOf(first).GetBottom(), book->GetPage(0)->GetRect().GetTop()) << "in the list's row";
    }
    // The frame is dropped so that the next style starts with a new one. The book and button
    // pointers of this round must not be used after this.
    m_frame.reset();
    uitest::Pump();
  }
}

TEST_F(QorvikListBook, AButtonKeepsItsSize) {
  CQorvikListBook* const book = Make(kListBookLeft);
  ASSERT_NE(book, nullptr);
  book->AddButton(2001, Filled(*wxCYAN), Filled(*wxYELLOW), 7, Filled(*wxLIGHT_GREY), 32, 20, "Add");
  // The last size is smaller than the first, so the button must neither grow with the window nor
  // shrink with it.
  for (const wxSize size : {wxSize(420, 300), wxSize(700, 500), wxSize(300, 240)}) {
    m_frame->Frame()->SetClientSize(size);
    // Laid out from the outside in: the frame sizes the panel first, then the panel sizes the
    // book.
    m_frame->Frame()->Layout();
    m_frame->Panel()->Layout();
    uitest::Pump();
    EXPECT_EQ(book->FindWindow(2001)->GetSize(), wxSize(32, 20)) << size.x;
  }
}

TEST_F(QorvikListBook, AnswersAutomationAsATabControl) {
  CQorvikListBook* const book = Make(kListBookLeft);
  ASSERT_NE(book, nullptr);
  std::array<char16_t, 32> buffer{};
  // The first element carries the buffer's size in characters into the query, and the answer then
  // overwrites it. TabCtrl needs eight places with its end mark, so 32 is enough.
  buffer[0] = 32;
  const AutomationReply type =
      DispatchAutomationMessage(book, AUTL_MESSAGE, kAutomationTypeQuery, reinterpret_cast<std::intptr_t>(buffer.data()));
  EXPECT_TRUE(type.answered);
  EXPECT_EQ(std::u16string(buffer.data()), u"TabCtrl");
  std::array<char16_t, 4> small{};
  // Four places can't hold the name, so the query must give 0 instead of a cut-off text.
  small[0] = 4;
  EXPECT_EQ(DispatchAutomationMessage(book, AUTL_MESSAGE, kAutomationTypeQuery,
                                      reinterpret_cast<std::intptr_t>(small.data()))
                .result,
            0)
      << "no room for the name";
  EXPECT_EQ(DispatchAutomationMessage(book, AUTL_MESSAGE, 201, 0).result, 0);
  EXPECT_EQ(DispatchAutomationMessage(book, 0x1304, 0, 0).result, 3) << "item count";
  // The list stands on the left with one page to a row, so the row count equals the item count.
  EXPECT_EQ(DispatchAutomationMessage(book, 0x132C, 0, 0).result, 3) << "row count";
  // Make leaves page 0 selected, and an answer of 0 would look like no answer. Index 2, the third
  // page, makes the result clear.
  book->ChangeSelection(2);
  EXPECT_EQ(DispatchAutomationMessage(book, 0x130B, 0, 0).result, 2) << "selection";
}

TEST_F(QorvikListBook, ListBookScreenshot) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  CQorvikListBook* const book = Make(kListBookLeft, wxSize(460, 260));
  ASSERT_NE(book, nullptr);
  book->AddButton(2001, Filled(wxColour(80, 140, 220)), Filled(*wxYELLOW), 0, Filled(*wxLIGHT_GREY), 28, 28, "Add");
  book->AddButton(2002, Filled(wxColour(220, 90, 80)), Filled(*wxYELLOW), 0, Filled(*wxLIGHT_GREY), 28, 28, "Remove");
  uitest::Pump();
  // The second button is the lowest one, so if its bottom edge fits the book, the first fits too.
  EXPECT_LE(book->FindWindow(2002)->GetRect().GetBottom(), book->GetClientSize().y);
  Capture(m_frame->Frame(), "ListBookScreenshot");
}

}  // namespace
}  // namespace serverviews_test
