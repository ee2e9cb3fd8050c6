/*
 * Checks several text fields: one that tells its parent of a change when the focus leaves, a
 * search field with a hint, a number field that commits by key or timer, a percent field that
 * filters keys, and a field with a toggle beside it. Events are handed directly to the handlers,
 * so a key inserts no character and the text is set apart with ChangeValue, which sends no text
 * event. Posted events and focus changes need a Pump before they can be checked. The layout is
 * tested by rectangles and then by captured pixels.
 */
#include <algorithm>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>
#include <wx/timer.h>

#include "CustomControl/NToggleButton.h"
#include "CustomControl/PercentTextCtrl.h"
#include "CustomControl/TextCtrl2.h"
#include "CustomControl/TextCtrlWithNavigation.h"
#include "CustomControl/VarnockTextCtrl.h"
#include "UiTestSupport.h"

namespace {

// True when a handler kept the key, false when it was passed on.
bool CharConsumed(wxWindow* window, int keyCode) {
  wxKeyEvent event(wxEVT_CHAR);
  event.SetEventObject(window);
  event.m_keyCode = keyCode;
  return window->ProcessWindowEvent(event);
}

TEST(VarnockText, PostsToTheParentOnlyWhenFocusLeavesWithAChange) {
  uitest::TestFrame frame;
  auto* const field = new VarnockTextCtrl(frame.Panel(), 321, "start");
  std::vector<int> ids;
  frame.Panel()->Bind(wxEVT_VARNOCKTEXT_CHANGED, [&ids](wxCommandEvent& event) { ids.push_back(event.GetId()); });
  // One visit to the field; an empty argument means leaving without touching the text. The pump is
  // needed because the notice is posted, not sent at once.
  const auto focusRound = [field](const wxString& typed) {
    uitest::SendFocus(field, true);
    if (!typed.empty()) field->ChangeValue(typed);
    uitest::SendFocus(field, false);
    uitest::Pump();
  };
  focusRound("");
  EXPECT_TRUE(ids.empty()) << "no change";
  uitest::SendFocus(field, true);
  // The text on leaving is compared with the text on entering, so an edit that ends where it began
  // counts as no change.
  field->ChangeValue("other");
  field->ChangeValue("start");
  uitest::SendFocus(field, false);
  uitest::Pump();
  EXPECT_TRUE(ids.empty()) << "retyped the same text";
  focusRound("changed");
  ASSERT_EQ(ids.size(), 1u) << "posted, and delivered later";
  EXPECT_EQ(ids[0], 321);
}

TEST(VarnockSearchText, HintWhileEmptyAndUnfocused) {
  uitest::TestFrame frame;
  auto* const search = new VarnockSearchTextCtrl(frame.Panel(), wxID_ANY);
  EXPECT_EQ(search->GetSearchHint(), "Search..");
  EXPECT_EQ(search->GetHint(), "Search..");
  EXPECT_TRUE(search->ShowsHint());
  uitest::SendFocus(search, true);
  EXPECT_FALSE(search->ShowsHint()) << "focused";
  uitest::SendFocus(search, false);
  search->ChangeValue("media");
  EXPECT_FALSE(search->ShowsHint()) << "with text";
  // No text event announces this, so the hint has to follow the content itself.
  search->ChangeValue("");
  EXPECT_TRUE(search->ShowsHint());
}

// A navigation field and its two notifications.
class NavigationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    field = new wxTextCtrlWithNavigation(frame.Panel(), 77);
    // One recorder serves both events, so the vector also keeps the order in which they arrive.
    // The event string is the fixed word "fromToolbar" and not the number; the value is read from
    // the field.
    const auto record = [this](wxCommandEvent& event) {
      EXPECT_EQ(event.GetString(), "fromToolbar");
      EXPECT_EQ(event.GetEventObject(), field);
      notices.push_back(event.GetEventType());
    };
    field->Bind(wxEVT_TEXTNAV_VALUE_CHANGED, record);
    field->Bind(wxEVT_TEXTNAV_EDIT_DONE, record);
  }

  uitest::TestFrame frame;
  wxTextCtrlWithNavigation* field = nullptr;
  std::vector<wxEventType> notices;
};

TEST_F(NavigationTest, EnterCommitsAPendingEditThenReportsDone) {
  field->ChangeValue("3.14159");
  // Setting the text does not open an edit; this key does, and it is what makes Enter report a
  // value change.
  EXPECT_FALSE(CharConsumed(field, '9')) << "edit keys go on to the field";
  EXPECT_TRUE(field->IsCommitPending());
  EXPECT_TRUE(CharConsumed(field, WXK_RETURN));
  EXPECT_EQ(field->GetValue(), "3.142") << "reprinted for the display unit";
  EXPECT_EQ(notices, (std::vector<wxEventType>{wxEVT_TEXTNAV_VALUE_CHANGED, wxEVT_TEXTNAV_EDIT_DONE}));

  notices.clear();
  EXPECT_TRUE(CharConsumed(field, WXK_RETURN));
  EXPECT_EQ(notices, (std::vector<wxEventType>{wxEVT_TEXTNAV_EDIT_DONE})) << "nothing was pending";
}

TEST_F(NavigationTest, TabMovesOnAndTheTimerEmptiesTextThatIsNoNumber) {
  auto* const next = new wxTextCtrl(frame.Panel(), wxID_ANY, "", wxPoint(0, 40));
  // The keyboard focus can only move between windows that are shown.
  frame.Show();
  field->SetFocus();
  uitest::Pump();
  ASSERT_EQ(wxWindow::FindFocus(), field);
  field->ChangeValue("12abc");
  // Backspace opens an edit, so Tab has something to commit: the text that is no number is emptied
  // and reported, then the end of editing, which makes two notices.
  CharConsumed(field, WXK_BACK);
  EXPECT_TRUE(CharConsumed(field, WXK_TAB));
  uitest::Pump();
  EXPECT_EQ(wxWindow::FindFocus(), next) << "the focus moves on";
  EXPECT_EQ(field->GetValue(), "");
  EXPECT_EQ(notices.size(), 2u);

  field->ChangeValue("7");
  wxTimer timer;
  wxTimerEvent tick(timer);
  // No key came before this, so a timer event commits the text even without an edit pending.
  field->ProcessWindowEvent(tick);
  EXPECT_EQ(field->GetValue(), "7.000");
  EXPECT_EQ(notices.back(), wxEVT_TEXTNAV_VALUE_CHANGED);
}

TEST(PercentText, KeyFilter) {
  uitest::TestFrame frame;
  auto* const field = new CPercentTextCtrl(frame.Panel(), wxID_ANY);
  struct Case {
    const char* text;
    long insertion;  // -1: at the end
    int key;
    bool accepted;
  };
  // A percent sign is taken once, and digits only in front of it: 5 is refused after "50%" but
  // accepted at position 0. Left, Delete and Escape pass, while Up is refused.
  const Case cases[] = {
      {"50", -1, '%', true},       {"50%", -1, '%', false},      {"50%", -1, '5', false},
      {"50%", 0, '5', true},       {"50", -1, '7', true},        {"5", -1, 'a', false},
      {"5", -1, '.', false},       {"5", -1, '-', false},        {"5", -1, WXK_UP, false},
      {"5", -1, WXK_LEFT, true},   {"5", -1, WXK_BACK, true},    {"5", -1, WXK_DELETE, true},
      {"5", -1, WXK_SELECT, true}, {"5", -1, WXK_ESCAPE, true},
  };
  for (const Case& c : cases) {
    field->ChangeValue(c.text);
    if (c.insertion < 0)
      field->SetInsertionPointEnd();
    else
      field->SetInsertionPoint(c.insertion);
    EXPECT_EQ(field->AcceptsKey(c.key), c.accepted) << c.text << " key " << c.key;
    // The query and the real key handler must agree, so each case goes through both.
    EXPECT_EQ(CharConsumed(field, c.key), !c.accepted) << c.text << " key " << c.key;
  }
}

TEST(TextCtrl2, FieldAndToggleSideBySide) {
  uitest::TestFrame frame;
  auto* const cell = new CTextCtrl2();
  ASSERT_TRUE(cell->Create(frame.Panel(), wxID_ANY, wxDefaultPosition, wxSize(150, 24)));
  cell->SetSize(150, 24);
  frame.Show();
  EXPECT_EQ(cell->GetMaxSize().y, 24);
  const wxRect field = cell->GetTextCtrl()->GetRect();
  const wxRect toggle = cell->GetToggleButton()->GetRect();
  EXPECT_EQ(field.x, 1);
  EXPECT_LT(field.GetRight(), toggle.x);
  // GetRight is the last column inside the rectangle. In a cell 150 wide the columns run from 0 to
  // 149, so 148 leaves one pixel free, matching the field's start at 1.
  EXPECT_EQ(toggle.GetRight(), 150 - 2);
  EXPECT_EQ(cell->GetBackgroundColour(), *wxLIGHT_GREY);
}

}  // namespace

namespace {

// The filter cell as the filter row shows it: the funnel drawn whole beside the field.
TEST(TextCtrl2, FunnelShowsWholeBesideTheField) {
  uitest::TestFrame frame(wxSize(200, 80), wxPoint(860, 300));
  auto* const cell = new CTextCtrl2();
  ASSERT_TRUE(cell->Create(frame.Panel(), wxID_ANY, wxDefaultPosition, wxSize(150, 24)));
  cell->SetSize(150, 24);
  frame.Show();
  // The paint events have to be handled before the capture, or the picture would lack the funnel.
  uitest::PumpPaints(frame.Frame());
  uitest::SaveCapture(cell, "text_ctrl2_funnel");
  const wxImage image = uitest::Capture(cell);

  const wxRect toggle = cell->GetToggleButton()->GetRect();
  EXPECT_GE(toggle.width, 16) << "the toggle takes its bitmap's width";
  // The funnel's dark outline, 12 pixels across in its 16-pixel bitmap.
  int left = image.GetWidth();
  // Starting at -1 marks that no outline pixel was found; the assertion after the loop then stops
  // the test before the width is worked out.
  int right = -1;
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x) {
      // Each channel may differ from 0x4A, which is 74, by up to 11, so values from 63 to 85 count
      // as outline.
      const bool outline = std::abs(image.GetRed(x, y) - 0x4A) < 12 && std::abs(image.GetGreen(x, y) - 0x4A) < 12 &&
                           std::abs(image.GetBlue(x, y) - 0x4A) < 12;
      // Dark pixels left of the toggle belong to the field and would widen the measured span.
      if (!outline || x < toggle.x) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  ASSERT_GE(right, 0) << "the funnel shows";
  // Both ends are counted, so columns 134 to 145 would give 12.
  EXPECT_GE(right - left + 1, 12) << "the funnel drawn whole";
  EXPECT_LE(right, 150 - 2);
  EXPECT_LT(cell->GetTextCtrl()->GetRect().GetRight(), left) << "beside the field, not over it";
}

}  // namespace
