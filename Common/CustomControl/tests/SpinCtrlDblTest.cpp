/*
 * Drives the spin fields with hand-made key, timer, focus and wheel events and compares the value,
 * the shown text and the events that come out. The SpinTest fixture builds one field and records
 * its change and commit events; the later tests build their own controls for a comma locale, a
 * unit-following field, a field that skips values and a captured image. Text set through the
 * toolkit changes the value at once, even out of range. Clamping waits for a timer event or the
 * loss of focus, so a test sends one of these before it expects a corrected value.
 */
#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include "CustomControl/EditMenu.h"
#include "custom_control/SpinButton.h"
#include "Event/Broadcaster.h"
#include "Event/ViewEvents.h"
#include "HelperClass/UnitConverter.h"
#include "SpinControl/SkipValuesSpinCtrl.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "SpinControl/SpinCtrlDblFocus.h"
#include "UiTestSupport.h"

namespace {

constexpr int kSpinId = 4100;

// Whether the field's handlers kept the key from the toolkit.
bool KeyConsumed(wxWindow* window, int keyCode) {
  // The event goes straight to the handlers, not through the toolkit's input queue, so a key that
  // is let through still inserts no character. Tests that need the character as well set the text
  // separately. The result is true when a handler ran and did not skip the event.
  wxKeyEvent event(wxEVT_CHAR);
  event.SetEventObject(window);
  event.SetId(window->GetId());
  event.m_keyCode = keyCode;
  return window->ProcessWindowEvent(event);
}

void SendTimer(wxWindow* window) {
  // This timer is never started; it only gives the event something to refer to. The field's
  // handler therefore runs at once and no test has to wait for the real delay.
  wxTimer timer;
  wxTimerEvent event(timer);
  event.SetEventObject(window);
  window->ProcessWindowEvent(event);
}

// A shown spin control (range 0 to 100, increment 0.1) and what it sent.
class SpinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    spin = new wxSpinCtrlDbl();
    // A fatal failure here makes GoogleTest skip the test body, so no test runs with a null text
    // pointer.
    ASSERT_TRUE(spin->Create(frame.Panel(), kSpinId, "", wxPoint(10, 10), wxSize(90, -1), 0, 0, 100, 0, 0.1, -1));
    text = spin->GetTextCtrl();
    spin->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent& event) {
      // Both vectors grow in the same handler, so sent[i] and ints[i] describe the same event.
      sent.push_back(event.GetString());
      ints.push_back(event.GetInt());
    });
    spin->Bind(wxEVT_SPINCTRLDBL_COMMIT, [this](wxCommandEvent& event) { commits.push_back(event.GetString()); });
  }

  // Steps through the button's own handler, a different path from the arrow keys in the text
  // field. The cast is unchecked and relies on GetSpinButton returning a CSpinButton.
  void StepButton(bool up) { static_cast<CSpinButton*>(spin->GetSpinButton())->ArrowStep(up ? 2001 : 2002); }

  uitest::TestFrame frame;
  // The panel owns the control as its parent window, so tests must not delete it.
  wxSpinCtrlDbl* spin = nullptr;
  wxTextCtrl* text = nullptr;
  std::vector<wxString> sent;
  std::vector<int> ints;
  std::vector<wxString> commits;
};

TEST_F(SpinTest, UpKeyStopsShortOfTheMaximumWhileTheButtonReachesIt) {
  spin->SetValue(99.95);
  KeyConsumed(text, WXK_UP);
  EXPECT_DOUBLE_EQ(spin->GetValue(), 99.95) << "100.05 lies outside the range";
  // The key step is reported although 99.95 + 0.1 was refused and the value did not move.
  ASSERT_EQ(sent.size(), 1u);
  StepButton(true);
  // The button clamps where the key refuses: 99.95 + 0.1 = 100.05 becomes 100.
  EXPECT_DOUBLE_EQ(spin->GetValue(), 100);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1], "100");
  EXPECT_EQ(ints[1], 100);
  EXPECT_EQ(commits.size(), 2u);
  StepButton(true);
  EXPECT_DOUBLE_EQ(spin->GetValue(), 100) << "stays at the maximum";
}

TEST_F(SpinTest, SteppingDownToZeroShowsZeroExactly) {
  spin->SetValue(0.3);
  for (int i = 0; i < 3; ++i) StepButton(false);
  // Compared exactly on purpose. Plain double arithmetic, 0.3 - 0.1 - 0.1 - 0.1, leaves about
  // -2.8e-17, so the control has to turn the remainder into a true zero or the text would not read
  // "0".
  EXPECT_EQ(spin->GetValue(), 0.0);
  EXPECT_EQ(text->GetValue(), "0");
  StepButton(false);
  EXPECT_EQ(spin->GetValue(), 0.0) << "the minimum holds";
  // Three steps reach zero and the fourth is held at the minimum, yet it is reported too.
  EXPECT_EQ(sent.size(), 4u);
}

TEST_F(SpinTest, DecimalsBeyondTheFormatAreRefusedUnlessSelected) {
  spin->SetFormat("%.2f");
  spin->ChangeValue(1.25);
  ASSERT_EQ(text->GetValue(), "1.25");
  // The caret position decides: at the end a 7 would give 1.257, one decimal too many, while at
  // position 0 it gives 71.25 and is let through.
  text->SetInsertionPointEnd();
  EXPECT_TRUE(KeyConsumed(text, '7')) << "a third decimal";
  EXPECT_TRUE(KeyConsumed(text, '.')) << "a second separator";
  text->SetInsertionPoint(0);
  EXPECT_FALSE(KeyConsumed(text, '7')) << "before the separator";
  // Positions 2 to 4 cover the "25", so a typed digit replaces decimals instead of adding one.
  text->SetSelection(2, 4);
  EXPECT_FALSE(KeyConsumed(text, '7')) << "over selected decimals";
  spin->SetFormat("%.3f");
  // ChangeValue sends no text event, so this resets the field without reporting an edit.
  text->ChangeValue("1.25");
  text->SetInsertionPointEnd();
  EXPECT_FALSE(KeyConsumed(text, '7')) << "three decimals allowed";
}

TEST_F(SpinTest, FormatsAndDigits) {
  spin->SetFormat("%.1f");
  spin->SetFormat("");
  EXPECT_EQ(spin->GetFormat(), "%.1f") << "a format that prints nothing is refused";

  struct Case {
    double increment;
    int digits;
    int kind;
    const char* format;
  };
  // Digits of -1 are worked out from the increment for the fixed kind: 0.25 needs two decimals, 1
  // needs none. The general kind then prints without a precision. Kind 7 ends as a fixed format
  // with no decimals, although the increment is 0.1.
  const Case cases[] = {
      {0.1, 4, wxSpinCtrlDbl::kGeneral, "%.4lg"},  {0.25, -1, wxSpinCtrlDbl::kFixed, "%.2lf"},
      {1, -1, wxSpinCtrlDbl::kFixed, "%.0lf"},      {0.1, -1, wxSpinCtrlDbl::kGeneral, "%lg"},
      {0.5, 3, wxSpinCtrlDbl::kExponential, "%.3le"}, {0.1, -1, 7, "%.0lf"},
  };
  for (const Case& c : cases) {
    // Set before SetDigits, which reads the increment when the digits are -1.
    spin->SetIncrement(c.increment);
    spin->SetDigits(c.digits, c.kind);
    EXPECT_EQ(spin->GetFormat(), c.format) << c.increment << " " << c.digits << " " << c.kind;
  }
  spin->SetIncrement(0.25);
  spin->SetDigits(-1, wxSpinCtrlDbl::kFixed);
  spin->SetValue(12.5);
  EXPECT_EQ(text->GetValue(), "12.50");
}

TEST_F(SpinTest, ReversedRangeRemovesTheRange) {
  spin->SetValue(500);
  EXPECT_DOUBLE_EQ(spin->GetValue(), 0) << "outside the range the setter ignores it";
  // A minimum above the maximum is the way to switch the limits off; 500 and -1e9 are then both
  // accepted.
  spin->SetRange(10, 5);
  EXPECT_FALSE(spin->HasRange());
  spin->SetValue(500);
  EXPECT_DOUBLE_EQ(spin->GetValue(), 500);
  EXPECT_TRUE(spin->InRange(-1e9));
  // Unlike SetValue, which ignores a value out of range, SetRange moves the current 500 to the
  // nearest limit.
  spin->SetRange(0, 100);
  EXPECT_DOUBLE_EQ(spin->GetValue(), 100) << "a new range pulls the value in";
}

TEST_F(SpinTest, TimerAndFocusLossClampTypedValues) {
  // SetValue on the text control sends a text event as typing does, and the spin control takes its
  // value from that event.
  text->SetValue("150");
  EXPECT_DOUBLE_EQ(spin->GetValue(), 150) << "the value follows the text unchecked";
  SendTimer(text);
  EXPECT_DOUBLE_EQ(spin->GetValue(), 100);
  EXPECT_EQ(text->GetValue(), "100");
  EXPECT_EQ(sent.size(), 1u);
  EXPECT_EQ(commits.size(), 1u);

  text->SetValue("-5");
  uitest::SendFocus(text, false);
  EXPECT_DOUBLE_EQ(spin->GetValue(), 0);
  EXPECT_EQ(text->GetValue(), "0");
  EXPECT_EQ(sent.size(), 2u);
  EXPECT_EQ(commits.size(), 2u);

  // A correction such as 150 to 100 both sends and commits. Here nothing needs correcting, so only
  // the sent count rises, from 2 to 3.
  text->SetValue("42.5");
  uitest::SendFocus(text, false);
  EXPECT_DOUBLE_EQ(spin->GetValue(), 42.5);
  EXPECT_EQ(sent.size(), 3u) << "in range: sent, not committed";
  EXPECT_EQ(commits.size(), 2u);
}

// The parent writes what reaches it: typed text out of the range or no number at all does not,
// and the clamped value does once the field takes it.
TEST_F(SpinTest, OnlyNumbersInTheRangeReachTheParent) {
  std::vector<wxString> reached;
  // Command events climb from the field to its parents, so the panel sees just what the spin
  // control lets pass.
  frame.Panel()->Bind(wxEVT_TEXT, [&](wxCommandEvent& event) { reached.push_back(event.GetString()); });
  for (const char* typed : {"150", "-5", "abc", "", "1e9"}) text->SetValue(typed);
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty vector.
  EXPECT_TRUE(reached.empty()) << reached.front();
  text->SetValue("42.5");
  ASSERT_EQ(reached.size(), 1u);
  EXPECT_EQ(reached[0], "42.5");
  text->SetValue("150");
  // The 150 itself was held back; the timer clamps it, and the resulting "100" is the second text
  // to arrive.
  SendTimer(text);
  ASSERT_EQ(reached.size(), 2u);
  EXPECT_EQ(reached[1], "100");
}

TEST_F(SpinTest, CommitEmptiesTextThatIsNoNumber) {
  spin->SetValue(12);
  // Without a text event the value stays at 12 while the field shows "12abc", so the commit is
  // what finds the bad text.
  text->ChangeValue("12abc");
  SendTimer(text);
  EXPECT_EQ(text->GetValue(), "");
  EXPECT_DOUBLE_EQ(spin->GetValue(), 12) << "the value stays";
  ASSERT_EQ(commits.size(), 1u);
  EXPECT_EQ(commits[0], "");
}

TEST_F(SpinTest, EditKeysStartTheTimerAndOtherKeysCommitAtOnce) {
  auto* const field = static_cast<wxSpinCtrlDblTextCtrl*>(text);
  KeyConsumed(text, '5');
  EXPECT_TRUE(field->IsCommitPending());
  // Home is no edit key, so it ends the pending edit at once instead of leaving it to the timer.
  KeyConsumed(text, WXK_HOME);
  EXPECT_FALSE(field->IsCommitPending());
  EXPECT_EQ(commits.size(), 1u);
  KeyConsumed(text, WXK_ESCAPE);
  EXPECT_EQ(commits.size(), 1u) << "no timer was running";
  EXPECT_TRUE(sent.empty()) << "nothing was edited, so the page hears nothing";
}

// Escape puts back what the field showed before the edit began, uncommitted; the page hears of
// it, as text, only when it heard of a typed value meanwhile.
TEST_F(SpinTest, EscapeTakesBackTheEditInProgress) {
  auto* const field = static_cast<wxSpinCtrlDblTextCtrl*>(text);
  std::vector<wxString> texts;
  frame.Panel()->Bind(wxEVT_TEXT, [&texts](wxCommandEvent& event) { texts.push_back(event.GetString()); });
  spin->SetValue(42.5);
  // Drops whatever the SetValue above sent, so that the list holds just the edit that follows.
  texts.clear();
  KeyConsumed(text, WXK_ESCAPE);
  EXPECT_DOUBLE_EQ(spin->GetValue(), 42.5) << "not the value the control was created with";
  EXPECT_TRUE(texts.empty());

  // Two steps stand for one keystroke: the key event opens the edit and starts the timer, then
  // TypeText delivers the character that the key event alone does not insert.
  KeyConsumed(text, '7');
  uitest::TypeText(text, "7");
  ASSERT_DOUBLE_EQ(spin->GetValue(), 7);
  ASSERT_TRUE(field->IsCommitPending());
  KeyConsumed(text, WXK_ESCAPE);
  EXPECT_DOUBLE_EQ(spin->GetValue(), 42.5);
  EXPECT_EQ(text->GetValue(), "42.5");
  EXPECT_FALSE(field->IsCommitPending());
  EXPECT_TRUE(commits.empty()) << "the typed text is not committed";
  EXPECT_EQ(texts, (std::vector<wxString>{"7", "42.5"}));
  EXPECT_TRUE(sent.empty()) << "no value change is reported";

  uitest::TypeText(text, "8");
  // The timer closes the edit, so Escape finds nothing to take back and 8 remains.
  SendTimer(text);
  texts.clear();
  KeyConsumed(text, WXK_ESCAPE);
  EXPECT_DOUBLE_EQ(spin->GetValue(), 8) << "a committed edit stays";
  EXPECT_TRUE(texts.empty());
}

TEST_F(SpinTest, ADecimalCommaTypesTheSeparator) {
  text->ChangeValue("12");
  text->SetInsertionPointEnd();
  // The key is consumed because the field writes the separator itself in place of the comma.
  EXPECT_TRUE(KeyConsumed(text, ','));
  EXPECT_EQ(text->GetValue(), "12.");
  text->AppendText("5");
  SendTimer(text);
  EXPECT_DOUBLE_EQ(spin->GetValue(), 12.5) << "not 125, held at the maximum";
  EXPECT_TRUE(KeyConsumed(text, ',')) << "a second separator";
  EXPECT_EQ(text->GetValue(), "12.5");
}

TEST_F(SpinTest, WheelStepsThroughTheButtonHandlers) {
  spin->SetValue(5);
  wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
  wheel.m_wheelRotation = -120;
  text->ProcessWindowEvent(wheel);
  EXPECT_DOUBLE_EQ(spin->GetValue(), 4.9);
  wheel.m_wheelRotation = 120;
  text->ProcessWindowEvent(wheel);
  EXPECT_DOUBLE_EQ(spin->GetValue(), 5);
  // Events sent directly are still delivered to a disabled window, so the handler itself has to
  // refuse the step.
  spin->Enable(false);
  text->ProcessWindowEvent(wheel);
  EXPECT_DOUBLE_EQ(spin->GetValue(), 5) << "disabled";
  EXPECT_FALSE(text->IsEnabled());
}

TEST_F(SpinTest, PasteCheckTakesThePointOnly) {
  spin->ChangeValue(1.5);
  struct Case {
    const char* pasted;
    long from;
    long to;
    bool valid;
  };
  // The check weighs the text that would result. Replacing all of "1.5" with "2.5" works, but ".5"
  // put in at position 0 would give ".51.5" with two points. The range plays no part: -7 passes
  // although the minimum is 0.
  const Case cases[] = {{"2.5", 0, -1, true},  {"2,5", 0, -1, false}, {"-7", 0, -1, true},
                        {"abc", 0, -1, false}, {"3", 0, 0, true},     {".5", 0, 0, false}};
  for (const Case& c : cases) {
    text->SetSelection(c.from, c.to);
    EXPECT_EQ(IsNumberPaste(*text, c.pasted), c.valid) << c.pasted;
  }
}

TEST_F(SpinTest, AWholeNumberFieldRefusesAPastedDecimal) {
  spin->SetFormat("%.0f");
  spin->SetIntegerValidator(false);
  spin->ChangeValue(3);
  struct Case {
    const char* pasted;
    bool valid;
  };
  // With no decimals and no sign allowed, 125 still passes although the maximum is 100, since the
  // limits are applied at commit and not at paste.
  const Case cases[] = {{"12.5", false}, {".5", false}, {"-7", false}, {"125", true}};
  for (const Case& c : cases) {
    text->SelectAll();
    {
      // The locker holds the clipboard open until its block ends. It has to be closed before the
      // paste check opens it to read.
      wxClipboardLocker clipboard;
      ASSERT_FALSE(!clipboard);
      // The clipboard takes ownership of the data object.
      wxTheClipboard->SetData(new wxTextDataObject(c.pasted));
    }
    EXPECT_EQ(wxSpinCtrlDblTextCtrl::IsPasteValid(*text), c.valid) << c.pasted;
    EXPECT_EQ(KeyConsumed(text, WXK_CONTROL_V), !c.valid) << c.pasted;
  }
  wxTheClipboard->Clear();
  // Even the accepted 125 does not show, because the hand-made key never triggers the toolkit's
  // own paste.
  EXPECT_EQ(text->GetValue(), "3") << "nothing refused reached the field";
}

// Switches the C library and the toolkit to a German locale for one test, and back.
class CommaLocale {
 public:
  CommaLocale() {
    // Must come before setlocale, which looks for the locale's files under this path.
    setenv("LOCPATH", VT_LOCALE_DIR, 1);
    active = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  }
  ~CommaLocale() {
    // Back to the C locale, so that later tests print and read a decimal point.
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
  }
  bool active = false;
};

TEST(SpinCommaLocale, ShowsTheCommaAndRefusesACommaPaste) {
  uitest::TestFrame frame;
  const CommaLocale locale;
  ASSERT_TRUE(locale.active) << "the de_DE.UTF-8 locale built in " << VT_LOCALE_DIR;
  ASSERT_EQ(GetDecimalSeparator(), ",");
  auto* const spin = new wxSpinCtrlDbl();
  ASSERT_TRUE(spin->Create(frame.Panel(), kSpinId, "", wxDefaultPosition, wxSize(90, -1), 0, 0, 100, 0, 0.1, -1));
  spin->SetFormat("%.2f");
  spin->SetValue(1.5);
  wxTextCtrl* const text = spin->GetTextCtrl();
  EXPECT_EQ(text->GetValue(), "1,50");
  text->SetValue("2,25");
  EXPECT_DOUBLE_EQ(spin->GetValue(), 2.25) << "typed text reads in the locale";
  text->ChangeValue("3");
  text->SetInsertionPointEnd();
  EXPECT_TRUE(KeyConsumed(text, '.'));
  EXPECT_EQ(text->GetValue(), "3,") << "a point types the locale's comma";

  text->SelectAll();
  {
    wxClipboardLocker clipboard;
    ASSERT_FALSE(!clipboard);
    wxTheClipboard->SetData(new wxTextDataObject("3,5"));
  }
  // Pasting is stricter than typing: "2,25" was read as a number above, but a pasted comma is
  // refused even where the locale uses one.
  EXPECT_FALSE(wxSpinCtrlDblTextCtrl::IsPasteValid(*text));
  EXPECT_TRUE(KeyConsumed(text, WXK_CONTROL_V));
  {
    wxClipboardLocker clipboard;
    wxTheClipboard->SetData(new wxTextDataObject("3.5"));
  }
  EXPECT_TRUE(wxSpinCtrlDblTextCtrl::IsPasteValid(*text));
  EXPECT_FALSE(KeyConsumed(text, WXK_CONTROL_V));
  // An accepted paste counts as an edit and starts the commit timer like a typed digit.
  EXPECT_TRUE(static_cast<wxSpinCtrlDblTextCtrl*>(text)->IsCommitPending());
  wxTheClipboard->Clear();
}

TEST(SpinFocusVariant, FollowsTheDisplayUnit) {
  uitest::TestFrame frame;
  auto* const spin = new wxSpinCtrlDblFocus();
  ASSERT_TRUE(spin->Create(frame.Panel(), kSpinId, "", wxDefaultPosition, wxSize(90, -1), 0, 0, 1000, 0, 0.1, -1));
  // Minimum, maximum and value are in millimetres. In inches they become 0, 254 / 25.4 = 10 and
  // 25.4 / 25.4 = 1, shown with three decimals.
  spin->SetMillimetres(0, 254, 25.4);
  int texts = 0;
  frame.Panel()->Bind(wxEVT_TEXT, [&texts](wxCommandEvent&) { ++texts; });
  const int previous = GetUnitConverter().GetUnit();
  GetUnitConverter().SetUnit(UNIT_INCH);
  wxCommandEvent changed(EVT_MEASUREMENT_UNIT_CHANGED, UNIT_INCH);
  Broadcaster::GetInstance()->BroadcastEventToViews(changed);
  uitest::Pump();
  // The unit is shared by the whole program, so it goes back once Pump has let the broadcast be
  // handled.
  GetUnitConverter().SetUnit(previous);
  EXPECT_EQ(spin->GetFormat(), "%.3f");
  EXPECT_DOUBLE_EQ(spin->GetMax(), 10);
  EXPECT_DOUBLE_EQ(spin->GetValue(), 1);
  EXPECT_EQ(spin->GetTextCtrl()->GetValue(), "1.000");
  EXPECT_EQ(texts, 0) << "its own value change is not passed on";
  spin->GetTextCtrl()->SetValue("2");
  EXPECT_EQ(texts, 1) << "typing is";
}

TEST(SkipValuesSpin, FocusLossStepsOverExcludedValues) {
  uitest::TestFrame frame;
  struct Case {
    int value;
    int expected;
  };
  // The value climbs past excluded neighbours: 3 goes over 4 to 5. The excluded 10 stays, as no
  // higher value is left in the range.
  const Case cases[] = {{2, 2}, {3, 5}, {4, 5}, {9, 9}, {10, 10}};
  for (const Case& c : cases) {
    auto* const spin = new CSkipValuesSpinCtrl(frame.Panel(), wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                                               wxSP_ARROW_KEYS, 0, 10, c.value);
    spin->SetExcludedValues({3, 4, 10});
    uitest::SendFocus(spin, false);
    EXPECT_EQ(spin->GetValue(), c.expected) << c.value;
    spin->Destroy();
  }
}

TEST(SpinScreenshot, SpinScreenshot) {
  uitest::TestFrame frame(wxSize(200, 80));
  auto* const spin = new wxSpinCtrlDbl();
  ASSERT_TRUE(spin->Create(frame.Panel(), kSpinId, "", wxPoint(10, 10), wxSize(60, 20), 0, 0, 100, 0, 0.1, -1));
  spin->SetFormat("%.2f");
  spin->SetValue(42.5);
  frame.Show();
  // A selection would draw the digits in highlight colours and upset the count of dark pixels.
  spin->GetTextCtrl()->SelectNone();
  EXPECT_EQ(spin->GetSize(), wxSize(60, 20));
  EXPECT_EQ(spin->GetSpinButton()->GetSize().x, 15);
  const std::string path = uitest::SaveCapture(spin, "spin");
  wxImage image;
  ASSERT_TRUE(image.LoadFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG));
  int darkish = 0;
  // The scan stops at column 45, the 60-pixel width less the 15 of the button, so the arrows do
  // not count as text.
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 45; ++x)
      if (image.GetRed(x, y) < 110 && image.GetGreen(x, y) < 110 && image.GetBlue(x, y) < 110) ++darkish;
  EXPECT_GT(darkish, 15) << "the value text is drawn";
}

}  // namespace
