/*
 * Drives toggle buttons with hand-made mouse events and checks value, state, bitmap and the codes
 * sent to the parent. The fixture gives each of the four pictures its own bitmap and collects the
 * codes in order, so a missing, extra or swapped event shows in the list. Later tests paint the
 * button variants, capture them as images and judge the pixels, down to counting the lines of
 * text.
 */
#include <array>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "UiTestSupport.h"
#include "custom_control/AutomationDispatcher.h"
#include "custom_control/PaintStyles.h"
#include "custom_control/ToggleButton.h"

namespace {

wxBitmap Filled(const wxColour& colour) {
  wxBitmap bitmap(16, 16, 24);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(wxBrush(colour));
  dc.Clear();
  return bitmap;
}

class ToggleFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The panel owns the button and deletes it along with the frame, so the fixture never does.
    button = new CToggleButton(frame.Panel(), 77, "Toggle", normal, toggled, hover, disabled, *wxWHITE, false, 0);
    frame.Panel()->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
      // Bound on the parent, where the button sends its click. The id keeps out events from other
      // controls.
      if (event.GetId() == 77) codes.push_back(event.GetInt());
    });
  }

  uitest::TestFrame frame;
  const wxBitmap normal = Filled(*wxRED);
  const wxBitmap toggled = Filled(*wxGREEN);
  const wxBitmap hover = Filled(*wxBLUE);
  const wxBitmap disabled = Filled(*wxLIGHT_GREY);
  CToggleButton* button = nullptr;
  std::vector<int> codes;
};

TEST_F(ToggleFixture, ClicksToggleOnThenOff) {
  uitest::Click(button);
  EXPECT_EQ(codes, std::vector<int>{5003});
  EXPECT_EQ(button->GetState(), 3);
  EXPECT_TRUE(button->GetValue());
  // IsSameAs compares the shared bitmap data and not the pixels, so the button must hold this very
  // bitmap or a reference-counted copy of it.
  EXPECT_TRUE(button->GetCurrentBitmap().IsSameAs(toggled));
  uitest::Click(button);
  EXPECT_EQ(codes, (std::vector<int>{5003, 5004}));
  EXPECT_EQ(button->GetState(), 0);
  EXPECT_FALSE(button->GetValue());
}

TEST_F(ToggleFixture, ReleaseAfterLeavingSendsNothing) {
  uitest::SendMouse(button, wxEVT_LEFT_DOWN);
  EXPECT_EQ(button->GetState(), 1);
  // Leaving takes the state from 1 back to 0, and the release then finds no press to complete.
  uitest::SendMouse(button, wxEVT_LEAVE_WINDOW, wxPoint(-4, -4));
  EXPECT_EQ(button->GetState(), 0);
  uitest::SendMouse(button, wxEVT_LEFT_UP, wxPoint(-4, -4));
  EXPECT_TRUE(codes.empty());
  EXPECT_FALSE(button->GetValue());
}

TEST_F(ToggleFixture, HoverShowsTheHoverBitmap) {
  uitest::SendMouse(button, wxEVT_ENTER_WINDOW, wxPoint(2, 2));
  EXPECT_EQ(button->GetState(), 2);
  EXPECT_TRUE(button->GetCurrentBitmap().IsSameAs(hover));
  EXPECT_TRUE(button->IsRepaintPending());
}

TEST_F(ToggleFixture, SetValueOnlyWhileEnabledAndWithoutEvent) {
  button->Enable(false);
  button->SetValue(true);
  EXPECT_FALSE(button->GetValue());
  button->Enable(true);
  // Enabling marks a repaint as well. Pumping clears that mark, so the one checked below can come
  // only from SetValue.
  uitest::Pump();
  button->SetValue(true);
  EXPECT_TRUE(button->GetValue());
  EXPECT_EQ(button->GetState(), 3);
  EXPECT_TRUE(button->GetCurrentBitmap().IsSameAs(toggled));
  EXPECT_TRUE(button->IsRepaintPending());
  // Cleared again, so that a mark found after the repeated call would have to be its own.
  uitest::Pump();
  button->SetValue(true);
  EXPECT_FALSE(button->IsRepaintPending()) << "the same value changes nothing";
  EXPECT_TRUE(codes.empty());
}

TEST_F(ToggleFixture, DisabledBitmapWhileDisabledThenToggledAgain) {
  button->SetValue(true);
  button->Enable(false);
  // The state is 0 although the value stays true: a disabled button shows no toggled highlight.
  EXPECT_EQ(button->GetState(), 0);
  EXPECT_TRUE(button->GetCurrentBitmap().IsSameAs(disabled));
  // The events go straight to the button's handlers, past the toolkit's own blocking of disabled
  // windows, so the button itself has to ignore them.
  uitest::Click(button);
  EXPECT_TRUE(codes.empty()) << "a disabled button does not toggle";
  button->Enable(true);
  EXPECT_EQ(button->GetState(), 3);
  EXPECT_TRUE(button->GetCurrentBitmap().IsSameAs(toggled));
}

TEST(ToggleVariants, AnswerAsButtonsAndPaintTheirBackground) {
  uitest::TestFrame frame(wxSize(200, 120));
  // A dark panel, so that white pixels in the capture must come from the button's own fill.
  frame.Panel()->SetBackgroundColour(wxColour(40, 40, 40));
  auto* const sizer = new wxBoxSizer(wxHORIZONTAL);
  const wxBitmap bitmap = Filled(*wxRED);
  auto* const white = new CTransparentToggleButtonWhiteBackGround(frame.Panel(), wxID_ANY, "White", wxNullBitmap,
                                                                  wxNullBitmap, wxNullBitmap, wxNullBitmap,
                                                                  *wxWHITE, false, 0);
  auto* const plain = new CToggleButton(frame.Panel(), wxID_ANY, "Plain", bitmap, bitmap, bitmap, bitmap, *wxWHITE,
                                        false, 0);
  auto* const gradient = new CGradientButton(frame.Panel(), wxID_ANY, "Gradient", "One\nTwo", bitmap, *wxWHITE, true);
  for (wxWindow* window : std::initializer_list<wxWindow*>{white, plain, gradient}) {
    sizer->Add(window, 0, wxALL, 4);
    std::array<char16_t, 8> buffer{};
    // Element 0 tells the control the capacity: 8 holds the seven units of "Button" and its
    // terminator.
    buffer[0] = 8;
    EXPECT_EQ(DispatchAutomationMessage(window, AUTL_MESSAGE, 100, reinterpret_cast<std::intptr_t>(buffer.data()))
                  .result,
              1);
    EXPECT_EQ(std::u16string(buffer.data()), u"Button");
  }
  // With no bitmap to size it, the button gets a fixed 20 by 20. The area checked runs from 2 to
  // 17 each way and leaves out a two-pixel edge.
  white->SetMinSize(wxSize(20, 20));
  white->SetMaxSize(wxSize(20, 20));
  frame.Panel()->SetSizer(sizer);
  frame.Panel()->Layout();
  frame.Show();
  // A loaded display may need a few cycles before the first paint reaches the capture.
  const auto unlikeWhite = [&] { return uitest::CountPixelsUnlike(uitest::Capture(white), wxRect(2, 2, 16, 16), *wxWHITE); };
  uitest::PumpUntil([&] { return unlikeWhite() == 0; });
  uitest::SaveCapture(frame.Panel(), "ToggleVariants");
  // Checked again because PumpUntil's result is dropped: after a timeout this line fails the test
  // and reports the number of wrong pixels.
  EXPECT_EQ(unlikeWhite(), 0) << "white in state 0";
}

}  // namespace

namespace {

// Bands of rows with dark pixels inside the area, top to bottom: one per line of text.
int TextLines(const wxImage& image, const wxRect& area) {
  int lines = 0;
  bool inLine = false;
  for (int y = area.y; y <= area.GetBottom(); ++y) {
    bool dark = false;
    for (int x = area.x; x <= area.GetRight() && !dark; ++x)
      dark = image.GetRed(x, y) < 100 && image.GetGreen(x, y) < 100 && image.GetBlue(x, y) < 100;
    // Counts only the step from a light row to a dark one. Dark rows 5 to 12 and 18 to 25 give 2,
    // while rows that touch would merge into one.
    if (dark && !inLine) ++lines;
    inLine = dark;
  }
  return lines;
}

// Every line of a multi-line label that the button's height holds shows.
TEST(GradientButton, ShowsEachLineOfItsLabelThatFits) {
  uitest::TestFrame frame(wxSize(240, 120), wxPoint(860, 300));
  auto* const button = new CGradientButton(frame.Panel(), wxID_ANY, "Gradient", "One\nTwo", Filled(*wxRED), *wxWHITE,
                                           true);
  const int lineHeight = button->GetTextExtent("Ag").y;
  // Room for two lines plus 12 pixels: a line height of 17 gives 46. Minimum and maximum are both
  // set, so that neither limit keeps the button from this size.
  button->SetMinSize(wxSize(160, 2 * lineHeight + 12));
  button->SetMaxSize(wxSize(160, 2 * lineHeight + 12));
  button->SetSize(wxSize(160, 2 * lineHeight + 12));
  frame.Show();
  uitest::PumpPaints(frame.Frame());
  uitest::SaveCapture(button, "gradient_button_lines");
  const wxImage image = uitest::Capture(button);
  // The area starts at 26, to the right of the 16-pixel bitmap, and stops two pixels short of the
  // other edges, so a dark border is not taken for text. "One" has no descenders, which helps to
  // keep light rows between the lines.
  EXPECT_EQ(TextLines(image, wxRect(26, 2, image.GetWidth() - 28, image.GetHeight() - 4)), 2) << "both lines";
}

}  // namespace
