/*
 * Google Test cases that drive small custom controls (image, flat, toggle, spin and multi-style
 * buttons, transparent bitmaps and labels) through synthetic input. Each windowed case builds a
 * test frame, creates controls on its panel, sends mouse, key or direct calls, and then compares
 * state, recorded events or pixels. Controls are created with plain new and not deleted here,
 * because a wxWidgets parent destroys its children. Paints and focus changes arrive through the
 * event loop, so cases that depend on them pump it before they check. The multi-style button cases
 * share a fixture whose single event list collects what all its buttons send.
 */
#include <array>
#include <functional>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/tooltip.h>

#include "CustomControl/Button.h"
#include "CustomControl/FlatButton.h"
#include "CustomControl/Labels.h"
#include "CustomControl/MultiButton.h"
#include "custom_control/SpinButton.h"
#include "CustomControl/TransparentBitmaps.h"
#include "PanelTestHelpers.h"
#include "UiTestSupport.h"
#include "custom_control/AutomationDispatcher.h"
#include "custom_control/ToggleButton.h"

namespace {

// Makes a plain 24-bit bitmap without an alpha channel, so a test can later look for exactly this
// colour in what a control has drawn.
wxBitmap Filled(const wxColour& colour, int width = 16, int height = 16) {
  wxBitmap bitmap(width, height, 24);
  wxMemoryDC dc(bitmap);
  // Clear paints with the background brush, not the current brush, so the colour has to be set
  // here first.
  dc.SetBackground(wxBrush(colour));
  dc.Clear();
  return bitmap;
}

// Asks a window for its automation type name by sending the message directly. An unanswered
// message gives the marker "(none)", which keeps "no answer" distinct from an empty name. The
// numeric result is copied out only when the caller passes a pointer for it.
std::u16string TypeName(wxWindow* window, std::intptr_t* result = nullptr) {
  std::array<char16_t, 32> buffer{};
  // The first element carries the array's length, 32, when the message goes out. The other
  // elements start at zero, so a shorter answer written over them still ends in a terminator.
  buffer[0] = 32;
  const AutomationReply reply =
      DispatchAutomationMessage(window, AUTL_MESSAGE, 100, reinterpret_cast<std::intptr_t>(buffer.data()));
  if (result) *result = reply.result;
  return reply.answered ? std::u16string(buffer.data()) : u"(none)";
}

// Draws the button's item into a memory bitmap of its size.
wxImage Drawn(wxWindow* window, const std::function<void(wxDC&)>& draw) {
  // The bitmap takes the client size, so coordinates in the resulting image are the button's own
  // client coordinates.
  wxBitmap bitmap(window->GetClientSize(), 24);
  {
    // The inner block ends the memory DC's life before the conversion below. While a bitmap is
    // still selected into a DC its contents may not be readable on every platform.
    wxMemoryDC dc(bitmap);
    // Pixels the draw callback leaves alone stay black, which makes them differ from the colours
    // the tests look for.
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    draw(dc);
  }
  return bitmap.ConvertToImage();
}

// Compares the three channels exactly, without tolerance, so it suits flat fills and lines but not
// smoothed text edges. The point must lie inside the image, since wxImage does not accept
// coordinates beyond it.
bool PixelIs(const wxImage& image, int x, int y, const wxColour& colour) {
  return image.GetRed(x, y) == colour.Red() && image.GetGreen(x, y) == colour.Green() &&
         image.GetBlue(x, y) == colour.Blue();
}

// Seven button classes must all give the same type name and a result of 1. The spin button serves
// as the counterexample: it leaves the message unanswered, so the helper returns its marker.
TEST(ButtonAutomation, EveryButtonClassAnswersButton) {
  uitest::TestFrame frame;
  wxPanel* const panel = frame.Panel();
  const wxBitmap bitmap = Filled(*wxRED);
  const std::vector<wxWindow*> buttons = {
      new CButton(panel, wxID_ANY, bitmap, bitmap, bitmap),
      new CButton_Toggle(panel, wxID_ANY, bitmap, bitmap, bitmap),
      new CImageButton(panel, wxID_ANY, bitmap, bitmap, bitmap),
      new wxFlatButton(panel, wxID_ANY, "Flat"),
      new wxColoredFlatButton(panel, wxID_ANY, "Coloured"),
      new CToggleButton(panel, wxID_ANY, "Toggle", bitmap, bitmap, bitmap, bitmap, *wxWHITE, false, 0),
      new CTransparentToggleButtonWhiteBackGround(panel, wxID_ANY, "White", bitmap, bitmap, bitmap, bitmap,
                                                  *wxWHITE, false, 0)};
  for (wxWindow* button : buttons) {
    std::intptr_t result = 0;
    // All classes share this line in the loop, so the class name is added to the failure text to
    // tell which one failed.
    EXPECT_EQ(TypeName(button, &result), u"Button") << button->GetClassInfo()->GetClassName();
    EXPECT_EQ(result, 1);
  }
  EXPECT_EQ(TypeName(new CSpinButton(panel)), u"(none)") << "the spin button is no automation button";
}

// Checks the size a button takes from its picture. An image of 20 by 12 gives 30 by 22, ten pixels
// more in each direction, and the minimum size follows it. Without a bitmap the button is 5 by 5,
// so that case is not simply the same sum with a zero image.
TEST(ImageButtons, ImageListAndBestSize) {
  uitest::TestFrame frame;
  auto* const plain = new CButton(frame.Panel(), wxID_ANY, wxNullBitmap, wxNullBitmap, wxNullBitmap);
  EXPECT_EQ(plain->GetImageList(), nullptr);
  EXPECT_EQ(plain->GetClientSize(), wxSize(5, 5));
  const wxBitmap normal = Filled(*wxRED, 20, 12);
  auto* const image = new CImageButton(frame.Panel(), wxID_ANY, normal, wxNullBitmap, wxNullBitmap);
  // An assertion that stops the test, because the next line dereferences the list.
  ASSERT_NE(image->GetImageList(), nullptr);
  EXPECT_EQ(image->GetImageList()->GetImageCount(), 3) << "the normal image stands in for missing ones";
  EXPECT_EQ(image->GetClientSize(), wxSize(30, 22));
  EXPECT_EQ(image->GetMinSize(), wxSize(30, 22));
}

// A repaint request only sets a pending flag, and the paint happens when the event loop runs. The
// test reads that flag before and after pumping, so the order of the steps matters.
TEST(ImageButtons, RepaintIsDeferredAndUnchangedEnableDoesNothing) {
  uitest::TestFrame frame;
  frame.Show();
  auto* const button = new CButton(frame.Panel(), wxID_ANY, Filled(*wxRED), wxNullBitmap, wxNullBitmap);
  // Works off whatever creating and showing the button requested, so the flag starts out clear and
  // later changes come from the calls under test.
  uitest::Pump();
  EXPECT_FALSE(button->IsRepaintPending());
  // Enabling an enabled button still returns true but requests no repaint. The return value
  // therefore does not tell whether anything changed, unlike wxWindow's own Enable.
  EXPECT_TRUE(button->Enable(true));
  EXPECT_FALSE(button->IsRepaintPending()) << "already enabled";
  button->SetHoverBackgroundColour(*wxBLUE);
  button->SetDisabledBorderColour(*wxGREEN);
  button->Refresh();
  EXPECT_TRUE(button->IsRepaintPending());
  EXPECT_EQ(button->GetHoverBackgroundColour(), *wxBLUE);
  EXPECT_EQ(button->GetDisabledBorderColour(), *wxGREEN);
  uitest::Pump();
  EXPECT_FALSE(button->IsRepaintPending());
  // A real change of state does request a repaint, in contrast to the call on an already enabled
  // button above.
  EXPECT_TRUE(button->Enable(false));
  EXPECT_TRUE(button->IsRepaintPending());
}

// Pins the colours a button has before any setter runs. The two classes differ in one of the
// values checked: the hover border is white for CButton and 192 grey for CImageButton.
TEST(ImageButtons, InitialColours) {
  uitest::TestFrame frame;
  auto* const button = new CButton(frame.Panel(), wxID_ANY, wxNullBitmap, wxNullBitmap, wxNullBitmap);
  EXPECT_EQ(button->GetNormalBackgroundColour(), *wxWHITE);
  EXPECT_EQ(button->GetNormalBorderColour(), *wxWHITE);
  EXPECT_EQ(button->GetHoverBackgroundColour(), wxColour(175, 175, 175));
  EXPECT_EQ(button->GetHoverBorderColour(), *wxWHITE);
  EXPECT_EQ(button->GetDisabledBackgroundColour(), wxColour(192, 192, 192));
  EXPECT_EQ(button->GetDisabledBorderColour(), wxColour(192, 192, 192));
  EXPECT_EQ(button->GetPressedColour(), wxColour(72, 72, 72));
  auto* const image = new CImageButton(frame.Panel(), wxID_ANY, wxNullBitmap, wxNullBitmap, wxNullBitmap);
  EXPECT_EQ(image->GetHoverBorderColour(), wxColour(192, 192, 192));
}

TEST(ImageButtons, HoverCallbackAndHighlightedBorderLines) {
  uitest::TestFrame frame;
  // Only the left and bottom flags are passed, so the pixel checks can tell a drawn border line
  // from an edge that just shows the hover background.
  auto* const button = new CButton(frame.Panel(), wxID_ANY, Filled(*wxRED), wxNullBitmap, wxNullBitmap,
                                   wxDefaultPosition, wxDefaultSize, "", kBorderLeft | kBorderBottom);
  std::vector<bool> hovers;
  button->HoverCallback = [&hovers](bool entered) { hovers.push_back(entered); };
  button->SetHoverBorderColour(*wxGREEN);
  // Entering must do two things: set the highlighted state that Draw reads below, and call the
  // callback with true.
  uitest::SendMouse(button, wxEVT_ENTER_WINDOW);
  EXPECT_TRUE(button->IsHighlighted());
  // Draw is called straight on a memory DC, so the frame need not be shown and no paint event is
  // needed.
  const wxImage image = Drawn(button, [button](wxDC& dc) { button->Draw(dc); });
  const int w = image.GetWidth();
  const int h = image.GetHeight();
  EXPECT_TRUE(PixelIs(image, 0, h / 2, *wxGREEN)) << "left line";
  EXPECT_TRUE(PixelIs(image, w / 2, h - 1, *wxGREEN)) << "bottom line";
  // The right edge carries the default hover background, 175 grey, which shows that no line was
  // painted over it.
  EXPECT_TRUE(PixelIs(image, w - 1, h / 2, wxColour(175, 175, 175))) << "no right line";
  EXPECT_TRUE(PixelIs(image, w / 2, h / 2, *wxRED)) << "highlight image centred";
  // The point lies outside the client area, as it would for a pointer that has really left the
  // button.
  uitest::SendMouse(button, wxEVT_LEAVE_WINDOW, wxPoint(-2, -2));
  EXPECT_EQ(hovers, (std::vector<bool>{true, false}));
}

// The first activation sends 5003 and leaves the button toggled, the second sends 5004 and clears
// it again. One comes from the mouse and the other from the space key, so both inputs must drive
// the same state. The key acts on release.
TEST(ImageButtons, ToggleButtonReportsOnThenOff) {
  uitest::TestFrame frame;
  auto* const button = new CButton_Toggle(frame.Panel(), 31, Filled(*wxRED), wxNullBitmap, wxNullBitmap);
  std::vector<int> codes;
  frame.Panel()->Bind(wxEVT_BUTTON, [&codes](wxCommandEvent& event) { codes.push_back(event.GetInt()); });
  uitest::Click(button, wxPoint(3, 3));
  EXPECT_TRUE(button->IsToggled());
  uitest::SendKey(button, wxEVT_KEY_UP, WXK_SPACE);
  EXPECT_EQ(codes, (std::vector<int>{5003, 5004}));
  EXPECT_FALSE(button->IsToggled());
}

// Flat buttons size themselves from their label. "Ok" is short enough for the minimum of 65 by 30
// to apply, and the 200 by 80 given to the constructor is dropped. A longer label set later widens
// the button at once, without a layout pass.
TEST(FlatButtons, BestSizes) {
  uitest::TestFrame frame;
  auto* const coloured = new wxColoredFlatButton(frame.Panel(), wxID_ANY, "Ok", wxDefaultPosition, wxSize(200, 80));
  EXPECT_EQ(coloured->GetClientSize(), wxSize(65, 30)) << "the label's size wins over the constructor's";
  EXPECT_EQ(coloured->GetMinSize(), wxSize(65, 30));
  auto* const flat = new wxFlatButton(frame.Panel(), wxID_ANY, "Ok");
  EXPECT_EQ(flat->GetClientSize().x, 88);
  EXPECT_EQ(flat->GetMinSize().x, 88);
  coloured->SetLabel("A label long enough to be wider than the minimum");
  EXPECT_GT(coloured->GetClientSize().x, 65);
  EXPECT_EQ(coloured->GetLabel(), "A label long enough to be wider than the minimum");
}

TEST(FlatButtons, PressedBeatsHighlightedAndDisabledKeepsTheTextColour) {
  uitest::TestFrame frame;
  auto* const button = new wxColoredFlatButton(frame.Panel(), wxID_ANY, "Ok");
  // Motion alone highlights the button, with no enter event before it. The press then comes on top
  // of the highlight, and the drawing has to pick the pressed colour.
  uitest::SendMouse(button, wxEVT_MOTION);
  EXPECT_TRUE(button->IsHighlighted());
  uitest::SendMouse(button, wxEVT_LEFT_DOWN);
  EXPECT_TRUE(button->IsPressed());
  const wxRect item(button->GetClientSize());
  const wxImage pressed = Drawn(button, [&](wxDC& dc) { button->DrawButton(dc, item); });
  // The point (3, 3) lies inside the fill, near a corner and clear of the label, while (5, 0) lies
  // on the top border line.
  EXPECT_TRUE(PixelIs(pressed, 3, 3, wxColour(90, 170, 235)));
  EXPECT_TRUE(PixelIs(pressed, 5, 0, wxColour(77, 166, 255))) << "border";
  // The button is disabled while it is still pressed, so the grey fill checked below also shows
  // that disabled wins over pressed.
  EXPECT_TRUE(button->Enable(false));
  EXPECT_TRUE(button->Enable(false)) << "unchanged answers true";
  const wxImage disabled = Drawn(button, [&](wxDC& dc) { button->DrawButton(dc, item); });
  EXPECT_TRUE(PixelIs(disabled, 3, 3, wxColour(192, 192, 192)));
  // The helper counts pixels that differ from white, so subtracting from the area leaves the white
  // ones. With 65 by 30, or 1950 pixels, the result is above zero only if some of the label was
  // drawn in white.
  EXPECT_GT(item.width * item.height - uitest::CountPixelsUnlike(disabled, item, *wxWHITE), 0)
      << "the label stays white";
}

TEST(FlatButtons, ClickSpaceAndEnterSendButtonEvents) {
  uitest::TestFrame frame;
  auto* const button = new wxColoredFlatButton(frame.Panel(), 41, "Ok");
  int clicks = 0;
  // The comparison yields 0 or 1, so the counter rises only for events that carry this button's
  // id.
  frame.Panel()->Bind(wxEVT_BUTTON, [&clicks](wxCommandEvent& event) { clicks += event.GetId() == 41; });
  uitest::Click(button, wxPoint(5, 5));
  uitest::SendKey(button, wxEVT_KEY_UP, WXK_SPACE);
  uitest::SendKey(button, wxEVT_KEY_UP, WXK_RETURN);
  // A letter key is no activation key, so the count stays at three: one from the mouse, one from
  // space and one from enter.
  uitest::SendKey(button, wxEVT_KEY_UP, 'A');
  EXPECT_EQ(clicks, 3);
  button->Enable(false);
  uitest::Click(button, wxPoint(5, 5));
  EXPECT_EQ(clicks, 3);
}

// One step of the spin button with its outcome. The event list is compared in order, so it states
// the sequence as well as the kinds.
struct SpinCase {
  // Becomes the suffix of the generated test name, so it must be unique and hold only letters,
  // digits or underscores.
  const char* name;
  long style;
  int start;
  int delta;
  int expected;
  std::vector<wxEventType> events;
};

class SpinSteps : public ::testing::TestWithParam<SpinCase> {};

// Runs a single step per case. The handlers are bound after the range and start value are set, so
// nothing from the preparation can enter the recorded list.
TEST_P(SpinSteps, StepsWrapsAndReports) {
  const SpinCase& c = GetParam();
  uitest::TestFrame frame;
  auto* const spin = new CSpinButton(frame.Panel(), wxID_ANY, wxDefaultPosition, wxDefaultSize, c.style);
  spin->SetRange(0, 5);
  spin->SetValue(c.start);
  std::vector<wxEventType> events;
  for (const wxEventType type : std::initializer_list<wxEventType>{wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN,
                                                                   wxEVT_SCROLL_THUMBTRACK}) {
    // The tag gives a bare event number its event class, which lets one handler serve all three
    // types in the loop.
    spin->Bind(wxEventTypeTag<wxSpinEvent>(type), [&events, spin](wxSpinEvent& event) {
      events.push_back(event.GetEventType());
      // The position must equal the value the control reports during the handler, so the new value
      // is already in place when the events go out.
      EXPECT_EQ(event.GetPosition(), spin->GetValue());
    });
  }
  spin->Step(c.delta);
  EXPECT_EQ(spin->GetValue(), c.expected);
  EXPECT_EQ(events, c.events);
}

// Steps that stay inside 0 to 5 send a line event and then a thumb-track event: from 2, a step of
// 1 gives 3. Steps across a limit send only the thumb-track event, whether the value wraps from 5
// to 0 or is held at 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpinSteps,
    ::testing::Values(SpinCase{"up", 0, 2, 1, 3, {wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_THUMBTRACK}},
                      SpinCase{"down", 0, 2, -1, 1, {wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_THUMBTRACK}},
                      SpinCase{"wrapAtMaximum", wxSP_WRAP, 5, 1, 0, {wxEVT_SCROLL_THUMBTRACK}},
                      SpinCase{"wrapAtMinimum", wxSP_WRAP, 0, -1, 5, {wxEVT_SCROLL_THUMBTRACK}},
                      SpinCase{"clampAtMaximum", 0, 5, 1, 5, {wxEVT_SCROLL_THUMBTRACK}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpinButton, VetoKeepsTheOldValueAndArrowsStep) {
  uitest::TestFrame frame;
  auto* const spin = new CSpinButton(frame.Panel());
  spin->SetRange(0, 10);
  spin->SetValue(4);
  EXPECT_EQ(spin->GetBestSize(), wxSize(16, 24));
  EXPECT_FALSE(spin->AcceptsFocus());
  std::vector<int> followUps;
  // Refuses upward steps only, so the downward steps later in the test can still change the value.
  spin->Bind(wxEventTypeTag<wxSpinEvent>(wxEVT_SCROLL_LINEUP), [](wxSpinEvent& event) { event.Veto(); });
  spin->Bind(wxEventTypeTag<wxSpinEvent>(wxEVT_SCROLL_THUMBTRACK), [&followUps](wxSpinEvent& event) { followUps.push_back(event.GetPosition()); });
  // The vetoed step returns the value to 4, yet the thumb-track event still follows and reports
  // that 4. It is the first entry in the list checked below.
  spin->ArrowStep(2001);
  EXPECT_EQ(spin->GetValue(), 4);
  spin->ArrowStep(2002);
  EXPECT_EQ(spin->GetValue(), 3);
  // An id that belongs to neither arrow changes nothing and sends no event, so the follow-up list
  // ends with two entries.
  spin->ArrowStep(7);
  EXPECT_EQ(spin->GetValue(), 3);
  EXPECT_EQ(followUps, (std::vector<int>{4, 3}));
  // The drawn arrows are the children with the arrow ids.
  wxWindow* const down = spin->FindWindow(2002);
  ASSERT_NE(down, nullptr);
  uitest::Click(down, wxPoint(2, 2));
  EXPECT_EQ(spin->GetValue(), 2);
}

TEST(TransparentBitmaps, DrawTheConstructorsBitmapAtTheirOrigin) {
  uitest::TestFrame frame(wxSize(200, 120));
  // A dark blue panel behind red bitmaps makes an uncovered or shifted pixel stand out in the
  // count at the end.
  frame.Panel()->SetBackgroundColour(wxColour(0, 0, 90));
  const wxBitmap red = Filled(*wxRED, 12, 12);
  auto* const picture = new CTransparentStaticBitmap(frame.Panel(), wxID_ANY, red, wxPoint(10, 5));
  auto* const button = new CTransparentBitmapButton(frame.Panel(), 51, red, wxPoint(60, 5));
  // The picture must go on showing the bitmap from its constructor, so the green one set here must
  // not appear in the capture below.
  picture->SetBitmap(Filled(*wxGREEN, 12, 12));
  frame.Show();
  // The focus a window gives its first control on opening draws no ring over the bitmap: the
  // keyboard has not been used.
  button->SetFocus();
  // Focus may arrive some time after it was requested, so the test waits for it; otherwise the
  // capture could miss the focused state.
  ASSERT_TRUE(uitest::PumpUntil([button] { return button->HasFocus(); }));
  int clicks = 0;
  frame.Panel()->Bind(wxEVT_BUTTON, [&clicks](wxCommandEvent&) { ++clicks; });
  uitest::Click(button, wxPoint(3, 3));
  EXPECT_EQ(clicks, 1);
  uitest::SaveCapture(frame.Panel(), "TransparentBitmaps");
  for (wxWindow* window : std::initializer_list<wxWindow*>{picture, button}) {
    const wxImage image = uitest::Capture(window);
    EXPECT_EQ(uitest::CountPixelsUnlike(image, wxRect(0, 0, 12, 12), *wxRED), 0)
        << window->GetClassInfo()->GetClassName();
  }
}

// The tooltip holds the whole text from the start, even when it fits, and has to follow each
// SetLabel call. The end-ellipsis flag must be present though the caller does not pass it.
TEST(Labels, EllipsisKeepsTheFullTextAsToolTip) {
  uitest::TestFrame frame;
  auto* const label = new CLabelWithEllipsis(frame.Panel(), wxID_ANY, "Short", wxDefaultPosition, wxSize(60, -1));
  ASSERT_NE(label->GetToolTip(), nullptr);
  EXPECT_EQ(label->GetToolTip()->GetTip(), "Short");
  const wxString longText = "A text that is far longer than sixty pixels of label";
  label->SetLabel(longText);
  EXPECT_EQ(label->GetToolTip()->GetTip(), longText);
  EXPECT_TRUE(label->HasFlag(wxST_ELLIPSIZE_END));
  auto* const transparent = new CTransparentStaticText(frame.Panel(), wxID_ANY, "Text");
  EXPECT_EQ(transparent->GetName(), "CTransparentStaticText");
  EXPECT_EQ(transparent->GetLabel(), "Text");
}

// A label placed by hand, without a sizer, keeps its width for a longer text and shortens it,
// as it does inside a sizer.
TEST(Labels, EllipsisLabelWithoutASizerKeepsItsWidth) {
  uitest::TestFrame frame(wxSize(400, 80), wxPoint(860, 420));
  frame.Panel()->SetBackgroundColour(*wxWHITE);
  auto* const label = new CLabelWithEllipsis(frame.Panel(), wxID_ANY, "Short", wxPoint(10, 10), wxSize(80, -1));
  frame.Show();
  const wxString longText = "A text that is far longer than eighty pixels of label";
  label->SetLabel(longText);
  // The new text reaches the screen only with the next paint, so paints are worked off before the
  // capture.
  uitest::PumpPaints(frame.Frame());
  uitest::SaveCapture(frame.Panel(), "label_ellipsis_placed");
  const wxImage image = uitest::Capture(frame.Panel());
  EXPECT_EQ(label->GetSize().x, 80);
  // The background is sampled at a point outside the label, which starts at (10, 10), so the ink
  // search does not rely on an assumed colour.
  const wxColour background(image.GetRed(2, 2), image.GetGreen(2, 2), image.GetBlue(2, 2));
  const wxRect ink = paneltest::InkBounds(image, wxRect(0, 0, image.GetWidth(), image.GetHeight()), background);
  ASSERT_FALSE(ink.IsEmpty()) << "the text shows";
  // The label starts at x 10 and is 80 wide, so ink may reach 90 at most. The lower bound of 70
  // would fail if the old short text were still there or the new one were cut far too early.
  EXPECT_LE(ink.GetRight(), 10 + 80) << "shortened to the label's width";
  EXPECT_GE(ink.GetRight(), 10 + 60) << "and fills it";
  EXPECT_EQ(label->GetToolTip()->GetTip(), longText);
}

// These events have fixed numbers counted from wxEVT_FIRST, not numbers handed out at run time, so
// changing one of the offsets fails here.
TEST(MultiButton, FixedEventNumbers) {
  EXPECT_EQ(EVT_MULTIBUTTON_TOGGLE, wxEVT_FIRST + 5401);
  EXPECT_EQ(EVT_MULTIBUTTON_DROPDOWN, wxEVT_FIRST + 5402);
  EXPECT_EQ(EVT_MULTIBUTTON_ARROW, wxEVT_FIRST + 5403);
  EXPECT_EQ(EVT_MULTIBUTTON_RESERVED, wxEVT_FIRST + 5404);
}

class MultiButtonFixture : public ::testing::Test {
 protected:
  // Buttons from repeated calls share one parent, place, id and event list, so a test that makes
  // two must clear the list in between.
  VarnockMultiButton* Make(int style) {
    auto* const button = new VarnockMultiButton(frame.Panel(), 61, "Multi", style, images, arrow, arrow,
                                                wxPoint(10, 10), wxSize(80, 30));
    for (const wxEventType type : std::initializer_list<wxEventType>{
             EVT_MULTIBUTTON_TOGGLE, EVT_MULTIBUTTON_DROPDOWN, EVT_MULTIBUTTON_ARROW, wxEVT_COMMAND_LEFT_CLICK,
             wxEVT_BUTTON})
      button->Bind(wxEventTypeTag<wxCommandEvent>(type), [this, type](wxCommandEvent& event) {
        events.push_back(type);
        // Skipping leaves the event unhandled, so recording it does not keep other handlers from
        // seeing it.
        event.Skip();
      });
    return button;
  }
  // Shows the frame before the test body runs, so each button is created on a panel that is
  // already visible.
  void SetUp() override { frame.Show(); }

  uitest::TestFrame frame;
  const wxBitmap normal = Filled(*wxRED);
  const wxBitmap arrow = Filled(*wxBLACK, 8, 8);
  // Built from five pointers to the same bitmap, so the picture looks alike in each state and the
  // tests rely on flags and events instead.
  const MultiButtonImages images{&normal, &normal, &normal, &normal, &normal};
  std::vector<wxEventType> events;
};

TEST_F(MultiButtonFixture, PlainClickSendsLeftClickThenButton) {
  VarnockMultiButton* const button = Make(0);
  uitest::SendMouse(button, wxEVT_LEFT_DOWN, wxPoint(5, 5));
  EXPECT_TRUE(button->IsPressed());
  uitest::SendMouse(button, wxEVT_LEFT_UP, wxPoint(5, 5));
  EXPECT_FALSE(button->IsPressed());
  // One press and release gives two left-click events and then a single button event. The list is
  // read only after the release, so it does not show which half of the click sent each.
  EXPECT_EQ(events, (std::vector<wxEventType>{wxEVT_COMMAND_LEFT_CLICK, wxEVT_COMMAND_LEFT_CLICK, wxEVT_BUTTON}));
}

TEST_F(MultiButtonFixture, ToggleAndDropDownStyles) {
  VarnockMultiButton* const toggle = Make(kMultiToggle);
  uitest::Click(toggle, wxPoint(5, 5));
  EXPECT_TRUE(toggle->IsToggled());
  // The toggle event stands alone: in this style a click sends neither the left-click nor the
  // button event.
  EXPECT_EQ(events, std::vector<wxEventType>{EVT_MULTIBUTTON_TOGGLE});
  events.clear();
  VarnockMultiButton* const dropDown = Make(kMultiDropDown);
  // The drop-down opens on the press, before any release, and the next press closes it.
  uitest::SendMouse(dropDown, wxEVT_LEFT_DOWN, wxPoint(5, 5));
  EXPECT_TRUE(dropDown->IsDropped());
  EXPECT_EQ(events, (std::vector<wxEventType>{EVT_MULTIBUTTON_DROPDOWN, wxEVT_COMMAND_LEFT_CLICK}));
  uitest::SendMouse(dropDown, wxEVT_LEFT_UP, wxPoint(5, 5));
  uitest::SendMouse(dropDown, wxEVT_LEFT_DOWN, wxPoint(5, 5));
  EXPECT_FALSE(dropDown->IsDropped());
  // The test ends on a press without a release. wxWidgets complains when a window is destroyed
  // while it holds the mouse capture, so it is given back here.
  if (dropDown->HasCapture()) dropDown->ReleaseMouse();
}

TEST_F(MultiButtonFixture, SplitArrowActsOnItsOwn) {
  VarnockMultiButton* const split = Make(kMultiSplit);
  // The button is 80 wide, so x 75 falls in the arrow part at its right end. Pressing there sends
  // only the arrow event.
  uitest::SendMouse(split, wxEVT_LEFT_DOWN, wxPoint(75, 15));
  EXPECT_TRUE(split->IsArrowPressed());
  EXPECT_EQ(events, std::vector<wxEventType>{EVT_MULTIBUTTON_ARROW});
  uitest::SendMouse(split, wxEVT_LEFT_UP, wxPoint(75, 15));
  EXPECT_EQ(events.size(), 1u) << "release over the pressed arrow does nothing more";
  if (split->HasCapture()) split->ReleaseMouse();
}

TEST_F(MultiButtonFixture, InertButtonIgnoresTheMouseAndClearsItsState) {
  VarnockMultiButton* const button = Make(kMultiInert | kMultiToggle);
  // Both flags are set by hand before the click, so the later checks show that they end up cleared
  // and were not just false from the start.
  button->SetDropped(true);
  button->SetArrowPressed(true);
  uitest::Click(button, wxPoint(5, 5));
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(button->IsDropped());
  EXPECT_FALSE(button->IsArrowPressed());
  EXPECT_FALSE(button->IsToggled());
}

TEST_F(MultiButtonFixture, HoverLastsUntilTheMouseLeaves) {
  VarnockMultiButton* const button = Make(kMultiHover);
  std::vector<wxEventType> hovers;
  for (const wxEventType type : std::initializer_list<wxEventType>{wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW})
    button->Bind(wxEventTypeTag<wxEvent>(type), [&hovers](wxEvent& event) {
      // The button's own hover notices use the same type numbers as the raw mouse events. Raw
      // mouse events are not command events, so this test keeps only the notices.
      if (event.IsCommandEvent()) hovers.push_back(event.GetEventType());
      // Handlers bound this way run before the class's own event table, so the raw event must be
      // passed on for the button to notice the hover.
      event.Skip();
    });
  uitest::SendMouse(button, wxEVT_ENTER_WINDOW, wxPoint(5, 5));
  uitest::SendMouse(button, wxEVT_MOTION, wxPoint(6, 6));
  EXPECT_TRUE(button->IsHovering());
  EXPECT_TRUE(button->HasFocus());
  uitest::SendMouse(button, wxEVT_LEAVE_WINDOW, wxPoint(-3, -3));
  EXPECT_FALSE(button->IsHovering());
  EXPECT_EQ(hovers, (std::vector<wxEventType>{wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW}));
}

TEST(ButtonScreenshot, ColouredFlatButtonAndImageButtonScreenshot) {
  uitest::TestFrame frame(wxSize(260, 100), wxPoint(700, 500));
  frame.Panel()->SetBackgroundColour(*wxWHITE);
  auto* const sizer = new wxBoxSizer(wxHORIZONTAL);
  auto* const flat = new wxColoredFlatButton(frame.Panel(), wxID_ANY, "Apply");
  wxBitmap icon = Filled(wxColour(0, 120, 0), 24, 24);
  {
    // The circle has radius 6 around the icon's centre, which gives the middle a different colour
    // from the edge. The DC must be gone before the icon is handed to the button.
    wxMemoryDC dc(icon);
    dc.SetBrush(*wxYELLOW_BRUSH);
    dc.DrawCircle(12, 12, 6);
  }
  auto* const image = new CButton(frame.Panel(), wxID_ANY, icon, wxNullBitmap, wxNullBitmap, wxDefaultPosition,
                                  wxDefaultSize, "Icon", kBorderAll);
  image->SetBackgroundColour(wxColour(230, 230, 230));
  sizer->Add(flat, 0, wxALL, 10);
  sizer->Add(image, 0, wxALL, 10);
  frame.Panel()->SetSizer(sizer);
  frame.Panel()->Layout();
  frame.Show();
  uitest::SaveCapture(frame.Panel(), "ButtonScreenshot");
  const wxImage flatImage = uitest::Capture(flat);
  const wxRect flatRect(flat->GetClientSize());
  // Pixels unlike the fill are the label. More than 20 shows that text was drawn, and less than
  // half the area shows that the fill still dominates.
  const int notBlue = uitest::CountPixelsUnlike(flatImage, flatRect, wxColour(77, 166, 255));
  EXPECT_GT(notBlue, 20) << "the label shows";
  EXPECT_LT(notBlue, flatRect.width * flatRect.height / 2) << "the button is blue";
  EXPECT_EQ(uitest::CountPixelsUnlike(flatImage, wxRect(1, 1, 8, 8), wxColour(77, 166, 255)), 0);
  const wxImage iconImage = uitest::Capture(image);
  // The 24-pixel icon starts 5 pixels in, so (6, 17) is its pixel (1, 12), green and outside the
  // circle, and (17, 17) is its centre, yellow.
  EXPECT_TRUE(PixelIs(iconImage, 6, 17, wxColour(0, 120, 0))) << "the image is centred";
  EXPECT_TRUE(PixelIs(iconImage, 17, 17, *wxYELLOW));
}

}  // namespace
