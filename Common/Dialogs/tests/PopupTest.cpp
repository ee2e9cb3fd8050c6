/*
 * Checks the popup dialogs from the outside: which code each button or the close box ends them
 * with, how they are laid out, and what is drawn. MakePopup builds a popup from a short kind
 * string and Press plays the user; one table of cases runs twice, through a ModalAnswer callback
 * and in a real modal loop. Tests that measure or capture pixels show the popup without a modal
 * loop, pump events until it is on screen and only then read sizes. The window-manager fixture
 * sends a real Return key, so there the keyboard focus has to settle before the key is pressed.
 */
#include <array>
#include <functional>
#include <memory>

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/display.h>
#include <wx/stattext.h>
#include <wx/validate.h>

#include "CustomControl/FlatButton.h"
#include "DeliveredEnglish.h"
#include "Dialogs/BaseDialog.h"
#include "Dialogs/InfoPopup.h"
#include "Localization/TranslationDictionary.h"
#include "RealInput.h"
#include "UiTestSupport.h"
#include "WindowManager.h"
#include "custom_control/AutomationDispatcher.h"

namespace {

// A validator that can refuse, and counts the transfers the dialog asks of it.
class RecordingValidator : public wxValidator {
 public:
  // The counter is borrowed and must outlive the transfers. It is a pointer because SetValidator
  // keeps a clone: original and clone then add to the same int, which the test can read.
  RecordingValidator(bool valid, int* toWindow) : m_valid(valid), m_toWindow(toWindow) {}
  wxObject* Clone() const override { return new RecordingValidator(*this); }
  bool Validate(wxWindow*) override { return m_valid; }
  bool TransferToWindow() override {
    ++*m_toWindow;
    return true;
  }
  // Succeeds so that Validate alone decides whether the dialog may close.
  bool TransferFromWindow() override { return true; }

 private:
  bool m_valid;
  int* m_toWindow;
};

// The first element carries the buffer's capacity into the call and is overwritten by the answer,
// which has to end with a zero inside the 16 units. If the call writes nothing, the 16 stays in
// place and the result is a one-character string, so a comparison with a real name still fails.
std::u16string TypeNameOf(wxWindow* window) {
  std::array<char16_t, 16> buffer{};
  buffer[0] = 16;
  DispatchAutomationMessage(window, AUTL_MESSAGE, 100, reinterpret_cast<std::intptr_t>(buffer.data()));
  return buffer.data();
}

// A kind that matches none of the three strings falls through to the popup with all four buttons.
// The cases use "rejectAll" for it, but a misspelt kind would end up there too. The popups have no
// parent, so the unique_ptr is their owner.
std::unique_ptr<CInfoPopup> MakePopup(const std::string& kind) {
  if (kind == "info")
    return std::make_unique<CInfoPopup>(nullptr, wxID_ANY, "WARNING", "", "Delete the preset?", "No", "Yes");
  if (kind == "message")
    return std::make_unique<CMessagePopup>(nullptr, wxID_ANY, "INFORMATION", "", "Saved.", "OK");
  if (kind == "acceptAll")
    return std::make_unique<CAcceptAllMessagePopup>(nullptr, wxID_ANY, "WARNING", "", "Overwrite?", "No", "Yes",
                                                    "Yes to all");
  return std::make_unique<CAcceptAllRejectAllMessagePopup>(nullptr, wxID_ANY, "WARNING", "", "Overwrite?", "No",
                                                           "Yes", "Yes to all", "No to all");
}

// What the user does while the popup is shown.
void Press(wxDialog& dialog, int id) {
  if (id == 0) {
    dialog.Close();  // the close box
    return;
  }
  wxWindow* const button = dialog.FindWindow(id);
  // ASSERT_NE needs a function returning void, and on failure it leaves Press only: the caller's
  // lambda carries on with a dialog nobody has answered.
  ASSERT_NE(button, nullptr) << id;
  uitest::SendButtonClick(button);
}

// One user action and the code ShowModal must return for it. The name becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores.
struct PopupCase {
  const char* name;
  const char* kind;
  int press;  // 0: the close box
  int expected;
};

class PopupAnswers : public ::testing::TestWithParam<PopupCase> {};

TEST_P(PopupAnswers, ThroughTheSeam) {
  const PopupCase& c = GetParam();
  const std::unique_ptr<CInfoPopup> popup = MakePopup(c.kind);
  // The object has to be alive when ShowModal is called. Its callback presses the button first and
  // then hands back the return code that the button's handler left in the dialog; Count shows that
  // exactly one dialog was answered.
  const uitest::ModalAnswer answer([&c](wxDialog& dialog) {
    Press(dialog, c.press);
    return dialog.GetReturnCode();
  });
  EXPECT_EQ(popup->ShowModal(), c.expected);
  EXPECT_EQ(answer.Count(), 1);
}

TEST_P(PopupAnswers, InARealModalLoop) {
  const PopupCase& c = GetParam();
  const std::unique_ptr<CInfoPopup> popup = MakePopup(c.kind);
  // The same table without a prepared answer: the press itself has to end the loop, and the popup
  // must no longer be modal afterwards.
  EXPECT_EQ(uitest::ShowModalAndThen(*popup, [&c](wxDialog& dialog) { Press(dialog, c.press); }), c.expected);
  EXPECT_FALSE(popup->IsModal());
}

// A button's id is also the expected result, such as 5113 for 5113. The close box has no id and
// must count as cancel: press 0 takes the Close branch of Press and gives 5101, even for the
// message popup, which hides its cancel button.
INSTANTIATE_TEST_SUITE_P(Cases, PopupAnswers,
                         ::testing::Values(PopupCase{"ok", "info", 5100, 5100},
                                           PopupCase{"cancel", "info", 5101, 5101},
                                           PopupCase{"closeBox", "info", 0, 5101},
                                           PopupCase{"messageOk", "message", 5100, 5100},
                                           PopupCase{"messageCloseBox", "message", 0, 5101},
                                           PopupCase{"acceptAll", "acceptAll", 5113, 5113},
                                           PopupCase{"rejectAll", "rejectAll", 5114, 5114},
                                           PopupCase{"rejectAllCancel", "rejectAll", 5101, 5101}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Popups, ButtonRowOrderAndDefault) {
  const std::unique_ptr<CInfoPopup> popup = MakePopup("rejectAll");
  popup->Show();
  uitest::Pump();
  // Positions are read only after Show and Pump. From left to right the row must be 5114, 5101,
  // 5100, 5113.
  const auto x = [&popup](int id) { return popup->FindWindow(id)->GetPosition().x; };
  EXPECT_LT(x(5114), x(5101));
  EXPECT_LT(x(5101), x(5100));
  EXPECT_LT(x(5100), x(5113));
  // The distance between left edges includes the first button's own width. If 5114 is 80 wide and
  // starts at 10, 5101 may start at 110 at the earliest.
  EXPECT_GE(x(5101) - x(5114), popup->FindWindow(5114)->GetSize().x + 20) << "20-wide spacer";
  wxWindow* const defaultItem = popup->GetDefaultItem();
  ASSERT_NE(defaultItem, nullptr);
  EXPECT_EQ(defaultItem->GetId(), 5101);
  EXPECT_EQ(TypeNameOf(popup->GetOkButton()), u"Button");
  popup->Hide();
}

TEST(Popups, MessagePopupHidesItsCancelSideAndGrowsWithTheMessage) {
  CMessagePopup shortPopup(nullptr, wxID_ANY, "INFORMATION", "", "Saved.", "OK");
  // Neither popup in this test is ever shown, so the hidden button and the sizes must already be
  // settled by the constructor.
  EXPECT_FALSE(shortPopup.GetCancelButton()->IsShown());
  CMessagePopup longPopup(nullptr, wxID_ANY, "INFORMATION", "",
                          "The preset could not be saved because the server refused the change", "OK");
  EXPECT_GT(longPopup.GetSize().x, shortPopup.GetSize().x);
  // Equal heights mean that the longer text still takes one line; the popup grows in width
  // instead.
  EXPECT_EQ(longPopup.GetMessage()->GetSize().y, shortPopup.GetMessage()->GetSize().y) << "not wrapped";
}

// A long message, as a partly stored Save tells it, breaks onto lines of a readable width: the
// popup fits beside its parent, the toolkit shows every line of the text, and the text read back
// is the one given.
TEST(Popups, ALongMessageBreaksOntoLinesAndShowsAllItsText) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  const auto named = [](const char* kind, const char* name) {
    return wxString::Format(TranslateKey("kItemNamed"), TranslateKey(kind), name);
  };
  const wxString message = wxString::Format(TranslateKey("kChangesPartlySaved"),
                                            named("kItemWorkflow", "Night workflow"),
                                            named("kItemMediaPreset", "Photo matte 180")) +
                           "\n" + TranslateKey("kRestRefusedAccessDenied");
  // Pins the composed text before anything is measured. The checks on width and line count below
  // hold for this wording only, so a changed translation stops the test here.
  ASSERT_EQ(message,
            "The changes of the workflow \"Night workflow\" were saved; those of the media preset \"Photo matte 180\" "
            "were not.\nThe server refused them: access denied. They are kept: save them again.");
  CMessagePopup popup(nullptr, wxID_ANY, TranslateKey("kWarning").Upper(), wxEmptyString, message,
                      TranslateKey("kOk"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "CMessagePopup");
  popup.Show();
  popup.Raise();
  uitest::PumpUntil([&popup] { return popup.IsShownOnScreen(); });
  uitest::PumpPaints(&popup);
  EXPECT_FALSE(uitest::SaveCapture(&popup, "MessagePopupLongMessage").empty());
  EXPECT_LE(popup.GetSize().x, 640);
  EXPECT_EQ(popup.GetMessage()->GetLabel(), message);
  // What the toolkit lays out in the label, against the room the label has.
  PangoLayout* const layout = gtk_label_get_layout(GTK_LABEL(popup.GetMessage()->GetHandle()));
  // Pango reports the size the text needs; the label's own size is the room it was given. Text
  // larger than the room would be cut off.
  int width = 0;
  int height = 0;
  pango_layout_get_pixel_size(layout, &width, &height);
  const wxSize room = popup.GetMessage()->GetSize();
  EXPECT_LE(width, room.x);
  EXPECT_LE(height, room.y) << "every line shown";
  // The newline alone makes two lines, so a third one proves that a sentence was wrapped.
  EXPECT_GE(pango_layout_get_line_count(layout), 3) << "the first sentence goes on to a second line";
  EXPECT_FALSE(pango_layout_is_ellipsized(layout));
  EXPECT_EQ(wxString::FromUTF8(pango_layout_get_text(layout)), message);
  // The message and the button fit inside the popup.
  const wxRect inside(popup.GetClientSize());
  // The casts give the list one element type, as the two getters return different classes. Going
  // through screen coordinates makes the corners comparable whatever window the controls sit in.
  for (wxWindow* shown : {static_cast<wxWindow*>(popup.GetMessage()), static_cast<wxWindow*>(popup.GetOkButton())})
    EXPECT_TRUE(inside.Contains(popup.ScreenToClient(shown->GetScreenRect().GetBottomRight())));
  popup.Hide();
}

TEST(Popups, ValidationComesFirstAndInitTransfersNothing) {
  // With a refusing validator, 5100 leaves the dialog modal and the second press ends it with
  // 5101. With an accepting one, 5100 ends it at once, IsModal is false and the second press is
  // skipped.
  for (const bool valid : {false, true}) {
    CInfoPopup popup(nullptr, wxID_ANY, "WARNING", "", "Continue?", "No", "Yes");
    int toWindow = 0;
    auto* const field = new wxWindow(&popup, wxID_ANY);
    field->SetValidator(RecordingValidator(valid, &toWindow));
    // Starts at -1 so that a callback that never ran cannot pass for zero transfers.
    int transfersWhileShown = -1;
    const int result = uitest::ShowModalAndThen(popup, [&](wxDialog& dialog) {
      transfersWhileShown = toWindow;
      Press(dialog, 5100);
      if (dialog.IsModal()) Press(dialog, 5101);  // cancel needs no validation
    });
    EXPECT_EQ(result, valid ? 5100 : 5101);
    EXPECT_EQ(transfersWhileShown, 0) << "the init event does not transfer";
  }
}

TEST(Popups, MessagePopupScreenshot) {
  CMessagePopup popup(nullptr, wxID_ANY, "INFORMATION", "", "The job was sent to the server.", "OK");
  popup.Show();
  popup.Raise();
  uitest::PumpUntil([&popup] { return popup.IsShownOnScreen(); });
  uitest::PumpPaints(&popup);
  uitest::SaveCapture(&popup, "MessagePopupScreenshot");
  const wxImage image = uitest::Capture(&popup);
  const wxPoint clientOrigin = popup.GetClientAreaOrigin();
  const auto rectOf = [&](wxWindow* window) {
    // ScreenToClient gives positions relative to the client area, while the captured image is
    // addressed from the window's own origin. Adding the client origin turns one into the other.
    const wxPoint at = popup.ScreenToClient(window->GetScreenPosition()) + clientOrigin;
    return wxRect(at, window->GetSize());
  };
  const wxRect message = rectOf(popup.GetMessage());
  const wxRect ok = rectOf(popup.GetOkButton());
  // Both bounds matter: more than 30 pixels differing from white show that text was drawn, and
  // fewer than the whole area show that the background stayed white.
  const int messagePixels = uitest::CountPixelsUnlike(image, message, *wxWHITE);
  EXPECT_GT(messagePixels, 30) << "message text drawn";
  EXPECT_LT(messagePixels, message.width * message.height) << "on white";
  // Taking 4 pixels off each side keeps the button's edge out of the count, so only what is drawn
  // on its grey face can reach 20.
  EXPECT_GT(uitest::CountPixelsUnlike(image, wxRect(ok).Deflate(4), wxColour(242, 242, 242)), 20) << "OK button drawn";
  // The strip covers the pixels from 20 to 10 left of the message, over its full height.
  EXPECT_EQ(uitest::CountPixelsUnlike(image, wxRect(message.x - 20, message.y, 10, message.height), *wxWHITE), 0)
      << "white around the message";
  popup.Hide();
}

// The popups as a person meets them: under a window manager, Return pressed on the keyboard.
class PopupsUnderWindowManager : public vtwm::UnderWindowManager<::testing::Test> {
 protected:
  // A failed assertion here keeps the test body from running, so a missing window manager or
  // keyboard is reported as such and not as a wrong popup result.
  void SetUp() override {
    ASSERT_TRUE(s_windowManager->Running()) << "openbox did not start";
    ASSERT_TRUE(m_input.Available()) << "the display offers no XTest";
  }
  // Answers the next popup in its real loop: once it has the keyboard, Return is pressed.
  int PressReturnIn(const std::function<void()>& show, const std::string& capture) {
    // The callers' show functions drop what ShowModal returns, so the code is carried out through
    // this variable. It stays -1 when show opens no popup, which matches no expected code.
    int result = -1;
    const uitest::ModalAnswer answer([&](wxDialog& dialog) {
      result = uitest::RunModalLoop(dialog, [this, &capture](wxDialog& shown) {
        // A key goes to whichever window has the focus, so Return must wait until this one is
        // active. The capture is also taken before the press, because the popup closes on it.
        uitest::PumpUntil([&shown] { return gtk_window_is_active(GTK_WINDOW(shown.GetHandle())); });
        uitest::PumpPaints(&shown);
        uitest::SaveCapture(&shown, capture);
        m_input.Press(vtwm::Key::Return);
        // The limit keeps a popup that ignores Return from holding up this wait for good.
        uitest::PumpUntil([&shown] { return !shown.IsModal(); }, 1500);
      });
      return result;
    });
    show();
    return result;
  }

  vtwm::RealInput m_input;
};

// A message's one button is the default: Return closes a warning and the box of a lost
// connection (built as their callers build them) with OK. A question keeps Cancel as its
// default.
TEST_F(PopupsUnderWindowManager, ReturnPressesTheDefaultButton) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  // Each show function builds its popup, runs it and destroys it on return, so no popup is left to
  // take the next case's key press.
  struct Case {
    const char* what;
    std::function<void()> show;
    int expected;
  };
  const Case cases[] = {
      {"warning",
       [] {
         CMessagePopup popup(nullptr, wxID_ANY, TranslateKey("kWarning").Upper(), wxEmptyString,
                             TranslateKey("kChangesNotSaved"), TranslateKey("kOk"), wxDefaultPosition,
                             wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "CMessagePopup");
         popup.ShowModal();
       },
       kPopupOk},
      {"connection_lost",
       [] {
         CMessagePopup popup(nullptr, wxID_ANY, "Zantrel Tarvo Vururazir Driver", wxEmptyString,
                             TranslateKey("The connection to the Server has been interrupted. Exiting..."),
                             TranslateKey("kOk"));
         popup.ShowModal();
       },
       kPopupOk},
      {"question",
       [] {
         CInfoPopup popup(nullptr, wxID_ANY, "CONFIRM", wxEmptyString, TranslateKey("SaveChangesConfirm"),
                          TranslateKey("No"), TranslateKey("Yes"));
         popup.ShowModal();
       },
       kPopupCancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PressReturnIn(c.show, std::string("popup_return_") + c.what), c.expected);
  }
}

TEST(BaseWindows, WhiteCentredDialogAndLabelledView) {
  CBaseDialog dialog(nullptr, wxID_ANY, "Settings", wxDefaultPosition, wxSize(300, 200));
  EXPECT_EQ(dialog.GetBackgroundColour(), *wxWHITE);
  const wxRect display = wxGetClientDisplayRect();
  // 150 is half of the requested width of 300, so this compares centres. On a display area from 0
  // to 1920 the dialog's x must lie between 808 and 812.
  EXPECT_NEAR(dialog.GetRect().x + 150, display.x + display.width / 2, 2);
  uitest::TestFrame frame;
  auto* const view = new CBaseView(frame.Panel());
  EXPECT_EQ(view->GetLabel(), "CBaseView");
  std::array<char16_t, 8> buffer{};
  buffer[0] = 8;
  // A plain base view must leave the message unanswered, unlike the button whose type name
  // TypeNameOf reads.
  EXPECT_FALSE(
      DispatchAutomationMessage(view, AUTL_MESSAGE, 100, reinterpret_cast<std::intptr_t>(buffer.data())).answered);
}

}  // namespace
