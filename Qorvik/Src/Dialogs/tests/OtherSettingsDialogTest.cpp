// The remote file output settings of a seeded workflow: what an inactive workflow shows, what
// the three modes write, the export path on this computer and on a remote server, and that
// Cancel puts the workflow's pending changes back as they were at opening.
#include <functional>

#include <wx/checkbox.h>
#include <wx/dirdlg.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "Adapter/PropertyAdapter.h"
#include "Adapter/SaveAdapter.h"
#include "DeliveredEnglish.h"
#include "MediaConfigOtherSettingsDlg/OutputMediaConfigOtherSettingsDlg.h"
#include "MediaConfigOtherSettingsDlg/OutputMediaConfigOtherSettingsView.h"
#include "MgmtDialogFixture.h"
#include "RealInput.h"
#include "WindowManager.h"
#include "custom_control/ModalSeam.h"

namespace mgmt_test {
namespace {

// Long enough to be shortened in the path field: the drive and the last two folders stay, and
// Export and Remote become "...".
const char kFolder[] = "D:\\Export\\Remote\\Proofs\\Today";

// Works the dialog in two ways: Init fills it without a modal loop for tests that only look or
// choose, while Build leaves it unfilled for tests that call InitDialog inside ShowModalAndThen.
class OtherSettingsDialog : public MgmtDialogFixture {
 protected:
  void SetUp() override {
    MgmtDialogFixture::SetUp();
    SetText(TT_WORKFLOW, kWorkflow, "Workflow/RemoteOutFolder", kFolder);
  }
  void TearDown() override {
    m_dialog.reset();
    MgmtDialogFixture::TearDown();
  }
  // Two flags make three modes: active 0 is off whatever the other flag says, 1 and 1 is automatic
  // (radio 1002), 1 and 0 is manual (radio 1003). Call it before the model is started.
  void SetRemote(int active, int automatic) {
    SetInt(TT_WORKFLOW, kWorkflow, "Workflow/Remote/Active", active);
    SetInt(TT_WORKFLOW, kWorkflow, "Workflow/Remote/AutoUpload", automatic);
  }
  void Build(bool remoteServer = false) {
    // The kind of server is settled when the model starts, so it has to be chosen before the
    // dialog is built on it.
    if (remoteServer) StartModelOnRemoteServer("192.0.2.77");
    else StartModel();
    m_frame = std::make_unique<uitest::TestFrame>();
    m_dialog = std::make_unique<CQorvikOutputMediaConfigOtherSettingsDlg>(m_frame->Frame(), m_Model.get(), wxID_ANY,
                                                                          kWorkflow, TT_WORKFLOW, "OTHER SETTINGS");
  }
  void Init(bool remoteServer = false) {
    Build(remoteServer);
    m_dialog->InitDialog();
    uitest::Pump();
  }
  template <class T>
  T* Control(int id) const {
    // Gives null for an unknown id as well as for a control of another class. Callers use the
    // result at once, so the id and the type must fit.
    return dynamic_cast<T*>(m_dialog->FindWindow(id));
  }
  // IsEnabled is also false when a parent is disabled, so this tells whether the user can reach
  // the control, not just its own flag.
  bool Enabled(int id) const { return m_dialog->FindWindow(id)->IsEnabled(); }
  // The darkest grey level inside a control's frame as it is on the screen: its text's.
  static int DarkestIn(wxWindow* control) {
    uitest::PumpPaints(control, 2);
    const wxImage image = uitest::Capture(control);
    // The outer 5 pixels on each side are skipped so that a dark border is not taken for text.
    constexpr int kFrame = 5;
    // Starts at white, so a control no more than 10 pixels wide or high, which leaves nothing to
    // scan, gives 255. A pixel of 30, 60, 90 counts as 60.
    int darkest = 255;
    for (int y = kFrame; y < image.GetHeight() - kFrame; ++y)
      for (int x = kFrame; x < image.GetWidth() - kFrame; ++x)
        darkest = std::min(darkest, (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y)) / 3);
    return darkest;
  }

  std::unique_ptr<CQorvikOutputMediaConfigOtherSettingsDlg> m_dialog;
};

TEST_F(OtherSettingsDialog, InactiveShowsOffWithOnlyTheRadiosEnabled) {
  // Automatic upload is stored as on, yet the inactive flag decides and the dialog shows off.
  SetRemote(0, 1);
  Init();
  EXPECT_TRUE(Control<wxRadioButton>(1001)->GetValue());
  for (int id : {1001, 1002, 1003}) EXPECT_TRUE(Enabled(id)) << id;
  for (int id : {1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012}) EXPECT_FALSE(Enabled(id)) << id;
}

TEST_F(OtherSettingsDialog, CancelTakesBackTheAutomaticUploadOfAnInactiveWorkflow) {
  SetRemote(0, 1);
  Build();
  const int result = uitest::ShowModalAndThen(*m_dialog, [&](wxDialog& d) {
    d.InitDialog();
    // Manual mode turns the stored 1 into a pending 0, which gives Cancel something to take back.
    Choose(Control<wxRadioButton>(1003));
    EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, "Workflow/Remote/AutoUpload"), 0);
    uitest::SendButtonClick(d.FindWindow(16138));
  });
  EXPECT_EQ(result, 5101);
  EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, "Workflow/Remote/Active"), 0);
  EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, "Workflow/Remote/AutoUpload"), 1);
  EXPECT_EQ(PendingText(TT_WORKFLOW, kWorkflow, "Workflow/RemoteOutFolder"), kFolder);
}

TEST_F(OtherSettingsDialog, EscapeAndTheCloseBoxTakeBackAsCancelDoes) {
  SetRemote(0, 1);
  Build();
  // One dialog serves both rounds. The second starts from what the first left, so it also depends
  // on the first having put automatic upload back to 1.
  for (const WayOut& way : EscapeAndCloseBox()) {
    SCOPED_TRACE(way.how);
    const int result = uitest::ShowModalAndThen(*m_dialog, [&](wxDialog& d) {
      d.InitDialog();
      Choose(Control<wxRadioButton>(1003));
      EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, "Workflow/Remote/AutoUpload"), 0);
      way.leave(d);
    });
    EXPECT_EQ(result, 5101);
    EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, "Workflow/Remote/Active"), 0);
    EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, "Workflow/Remote/AutoUpload"), 1);
  }
}

TEST_F(OtherSettingsDialog, CancelWithoutChangesWritesNothing) {
  SetRemote(1, 1);
  Build();
  const int result = uitest::ShowModalAndThen(*m_dialog, [&](wxDialog& d) {
    d.InitDialog();
    uitest::SendButtonClick(d.FindWindow(16138));
  });
  EXPECT_EQ(result, 5101);
  // Asks about the whole workflow and not one key, so a stray write of any setting would show.
  EXPECT_FALSE(Pending(TT_WORKFLOW, kWorkflow));
}

TEST_F(OtherSettingsDialog, TheRadiosWriteActiveAndAutomaticUpload) {
  struct Case {
    int radio;
    int active;
    int automatic;
    bool enabled;
  };
  SetRemote(1, 0);
  // Starts at 1 so that the reset to 0 checked at the end is a visible change.
  SetInt(TT_WORKFLOW, kWorkflow, "Job/Identification/Ripped", 1);
  Init();
  EXPECT_TRUE(Control<wxRadioButton>(1003)->GetValue());
  // The dialog opens in manual mode, so this order makes every choice a real change of mode and
  // comes back to manual last. Compression (1009) and the folder chooser (1007) follow the active
  // flag.
  for (const Case c : {Case{1002, 1, 1, true}, Case{1001, 0, 0, false}, Case{1003, 1, 0, true}}) {
    Choose(Control<wxRadioButton>(c.radio));
    EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, "Workflow/Remote/Active"), c.active) << c.radio;
    EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, "Workflow/Remote/AutoUpload"), c.automatic) << c.radio;
    EXPECT_EQ(Enabled(1009), c.enabled) << c.radio;
    EXPECT_EQ(Enabled(1007), c.enabled) << c.radio;
  }
  // Manual output files cannot be made for this workflow (the server gives no remote files):
  // "Manually" reset the ripped flag.
  EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, "Job/Identification/Ripped"), 0);
}

TEST_F(OtherSettingsDialog, OnlyManualModeResetsTheRippedFlag) {
  SetRemote(1, 0);
  SetInt(TT_WORKFLOW, kWorkflow, "Job/Identification/Ripped", 1);
  // Opens in manual mode with the flag set: showing that mode does not reset it, only choosing it
  // does.
  Init();
  Choose(Control<wxRadioButton>(1002));
  Choose(Control<wxRadioButton>(1001));
  EXPECT_FALSE(IsPending(TT_WORKFLOW, kWorkflow, "Job/Identification/Ripped"));
}

TEST_F(OtherSettingsDialog, ExportPathOnThisComputerAndOnARemoteServer) {
  SetRemote(1, 1);
  Init();
  EXPECT_EQ(Control<wxTextCtrl>(1006)->GetValue(), "D:\\...\\Proofs\\Today");
  // The tooltip carries the same shortened path as the field, not the full folder.
  EXPECT_EQ(Control<wxTextCtrl>(1006)->GetToolTipText(), "D:\\...\\Proofs\\Today");
  EXPECT_TRUE(Enabled(1007));
  // The dialog was given the model's raw pointer, so it has to go before the model.
  m_dialog.reset();
  m_Model.reset();
}

TEST_F(OtherSettingsDialog, ARemoteServerPrefixesItsNameAndDisablesTheChooser) {
  SetRemote(1, 1);
  // The server's name, led by two backslashes, goes before the path after shortening, so it is
  // never cut itself.
  Init(true);
  EXPECT_EQ(Control<wxTextCtrl>(1006)->GetValue(), "\\\\192.0.2.77\\D:\\...\\Proofs\\Today");
  EXPECT_FALSE(Enabled(1007));
  // Compression stays enabled in the same mode, so it is the remote server and not the mode that
  // disables the chooser.
  EXPECT_TRUE(Enabled(1009));
}

TEST_F(OtherSettingsDialog, CancellingTheFolderChooserWritesNothing) {
  SetRemote(1, 1);
  // Set before Init so that the text is known by the time the chooser asks for it.
  Translate("kSelectExportFolder", "Select the export folder");
  Init();
  wxString message;
  {
    // Answers modal dialogs only while it is in scope; the inner block ends that before the checks
    // below.
    uitest::ModalAnswer answer([&](wxDialog& dialog) {
      // If some other dialog came up, the message would stay empty and the comparison further down
      // would fail.
      if (auto* const chooser = dynamic_cast<wxDirDialog*>(&dialog)) message = chooser->GetMessage();
      return wxID_CANCEL;
    });
    uitest::SendButtonClick(Control<wxWindow>(1007));
    // Exactly one dialog appeared, so Cancel did not bring up a second question.
    EXPECT_EQ(answer.Count(), 1);
  }
  EXPECT_EQ(message, "Select the export folder");
  EXPECT_FALSE(IsPending(TT_WORKFLOW, kWorkflow, "Workflow/RemoteOutFolder"));
  EXPECT_EQ(Control<wxTextCtrl>(1006)->GetValue(), "D:\\...\\Proofs\\Today");
}

// Adds a stored value as parameter to the dialog fixture, so each value runs as a test of its own
// with a fresh model.
class StoredChecks : public OtherSettingsDialog, public ::testing::WithParamInterface<int> {};

TEST_P(StoredChecks, ShowOnlyTheValueOneAsOn) {
  const int stored = GetParam();
  // Only 1 counts as on. A stored 2 shows an empty box, and ticking it writes 1, just as for a
  // stored 0; a stored 1 shows a tick, and clearing it writes 0.
  const bool on = stored == 1;
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/Remote/SendLabCorrectionProfile", stored);
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/Remote/CreateBeforeProcessing", stored);
  SetRemote(1, 1);
  Init();
  EXPECT_EQ(Control<wxCheckBox>(1012)->GetValue(), on);
  EXPECT_EQ(Control<wxCheckBox>(1011)->GetValue(), on);
  // Each click is the opposite of what is shown, so it always changes the box.
  Check(Control<wxCheckBox>(1012), !on);
  Check(Control<wxCheckBox>(1011), !on);
  EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, "Workflow/Remote/SendLabCorrectionProfile"), on ? 0 : 1);
  EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, "Workflow/Remote/CreateBeforeProcessing"), on ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Values, StoredChecks, ::testing::Values(0, 1, 2));

TEST_F(OtherSettingsDialog, CompressionIsWrittenAndTakenBackAsItsCode) {
  SetRemote(1, 1);
  // Code 3 is the one shown as "JPEG normal", so both the way from code to text and the way back
  // are covered.
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/Remote/CompressionType", 3);
  Build();
  const int result = uitest::ShowModalAndThen(*m_dialog, [&](wxDialog& d) {
    d.InitDialog();
    wxChoice* const choice = Control<wxChoice>(1009);
    // The pick below takes the second entry, which must exist.
    ASSERT_GE(choice->GetCount(), 2u);
    const int before = PendingInt(TT_WORKFLOW, kWorkflow, "Workflow/Remote/CompressionType");
    EXPECT_EQ(choice->GetStringSelection(), "JPEG normal");
    ASSERT_TRUE(Pick(choice, choice->GetString(1)));
    // Compared with the earlier code rather than a fixed one, so the test does not depend on which
    // compression stands second.
    EXPECT_NE(PendingInt(TT_WORKFLOW, kWorkflow, "Workflow/Remote/CompressionType"), before);
    uitest::SendButtonClick(d.FindWindow(16138));
  });
  EXPECT_EQ(result, 5101);
  EXPECT_EQ(PendingInt(TT_WORKFLOW, kWorkflow, "Workflow/Remote/CompressionType"), 3);
}

// A disabled chooser reads as disabled: its text is drawn lighter than an enabled one's.
TEST_F(OtherSettingsDialog, TheDisabledChooserDrawsItsTextGreyed) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  // No remote mode is set here, so the chooser comes up disabled; the assertion below makes sure
  // of it.
  Init();
  m_dialog->Show();
  wxWindow* const choose = Control<wxWindow>(1007);
  ASSERT_FALSE(choose->IsEnabled());
  Capture(m_dialog.get(), "OtherSettingsDialogDisabledChooser");
  const int disabled = DarkestIn(choose);
  // Enabled directly, past the dialog's own logic, so that both measurements are of the same
  // control with the same text and size and differ only in its state.
  choose->Enable();
  const int enabled = DarkestIn(choose);
  m_dialog->Hide();
  // Lighter means a higher grey level. The margin of 40 keeps small drawing differences from
  // passing: with 20 for the enabled text, the disabled one needs at least 61.
  EXPECT_GT(disabled, enabled + 40) << "disabled " << disabled << ", enabled " << enabled;
}

TEST_F(OtherSettingsDialog, Screenshot) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  SetRemote(1, 0);
  Init();
  m_dialog->Show();
  // Lower bounds only, so the dialog may grow with its fonts and labels but not collapse.
  EXPECT_GE(m_dialog->GetSize().x, 400);
  EXPECT_GE(m_dialog->GetSize().y, 430);
  Capture(m_dialog.get(), "OtherSettingsDialogScreenshot");
  m_dialog->Hide();
}

// A person at the dialog, through the X server under a window manager.
class OtherSettingsTyping : public vtwm::UnderWindowManager<OtherSettingsDialog> {
 protected:
  vtwm::RealInput m_input;
};

// Cancel, or Escape, after a mode was chosen puts back what was pending at opening: the
// inspector's description typed before stays, and the next Save stores it and no remote key the
// server did not hold.
TEST_F(OtherSettingsTyping, LeavingAfterAChoiceKeepsTheInspectorsEditAndStoresNoRemoteKey) {
  ASSERT_TRUE(s_windowManager->Running());
  ASSERT_TRUE(m_input.Available());
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  // Clicks the middle of the control in screen coordinates: one 100 wide at x 300 is hit at x 350.
  // The input travels through the X server, so time has to pass before its events arrive.
  const auto clickOn = [this](wxWindow* window) {
    const wxRect shown = window->GetScreenRect();
    m_input.Click(shown.x + shown.width / 2, shown.y + shown.height / 2);
    uitest::PumpFor(150);
  };
  const struct {
    const char* how;
    // A std::function is needed because these lambdas capture the input and the click helper,
    // which a plain function pointer such as WayOut's cannot hold.
    std::function<void(wxDialog&)> leave;
  } ways[] = {
      {"Cancel clicked", [&](wxDialog& dialog) { clickOn(dialog.FindWindow(16138)); }},
      {"Escape", [&](wxDialog&) { m_input.Press(vtwm::Key::Escape); }},
  };
  // Started once for both ways out, so the second round works on the server state that the first
  // one saved.
  StartModel();
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    // Pending before the dialog opens, as an inspector's edit would be. The text differs in each
    // round, so the value saved in the first cannot satisfy the check in the second.
    BasePropertyAdapter().SetStringValue(TT_WORKFLOW, kWorkflow, "Workflow/Description", way.how, -1);
    m_frame = std::make_unique<uitest::TestFrame>();
    m_dialog = std::make_unique<CQorvikOutputMediaConfigOtherSettingsDlg>(m_frame->Frame(), m_Model.get(), wxID_ANY,
                                                                          kWorkflow, TT_WORKFLOW, "OTHER SETTINGS");
    const int result = uitest::ShowModalAndThen(*m_dialog, [&](wxDialog& dialog) {
      // A failed ASSERT returns only from the function it stands in. Within this inner lambda it
      // still leads on to the check that ends the modal loop.
      [&] {
        dialog.Raise();
        uitest::PumpPaints(&dialog, 2);
        auto* const manual = Control<wxRadioButton>(1003);
        clickOn(manual);
        // A real click takes effect with a delay, so the test waits for the radio button to change
        // before it looks at the pending values.
        ASSERT_TRUE(uitest::PumpUntil([&] { return manual->GetValue(); }));
        ASSERT_TRUE(IsPending(TT_WORKFLOW, kWorkflow, "Workflow/Remote/AutoUpload"));
        uitest::PumpPaints(&dialog, 2);
        Capture(&dialog, "other_settings_manual_before_cancel");
        way.leave(dialog);
        // Gives the dialog time to close; if it does not, the check after this lambda ends it with
        // another result and the comparison with 5101 fails.
        uitest::PumpUntil([&] { return !dialog.IsModal(); });
      }();
      if (dialog.IsModal()) dialog.EndModal(wxID_ABORT);  // a failed step must not leave the loop running
    });
    EXPECT_EQ(result, 5101);
    // Commits whatever is still pending for the workflow, so a remote setting left behind by the
    // dialog would reach the server here.
    ASSERT_EQ(CSaveAdapter(TT_WORKFLOW, kWorkflow).AcceptChanges(), 0);  // the inspector's Save
    EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, "Workflow/Description"), std::string("'") + way.how + "'");
    // None of these keys was seeded. Taking back must therefore remove the pending entries, as
    // writing default values would store keys the server never held.
    for (const char* key : {"Workflow/Remote/Active", "Workflow/Remote/AutoUpload",
                            "Workflow/Remote/SendLabCorrectionProfile", "Workflow/Remote/CreateBeforeProcessing",
                            "Workflow/Remote/CompressionType", "Job/Identification/Ripped"})
      EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, key), "<none>") << key;
    // The folder was seeded, so it must come through both rounds unchanged; the expected text
    // carries the quotes ServerValue puts around strings.
    EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, "Workflow/RemoteOutFolder"), std::string("'") + kFolder + "'");
    // Must happen before the next round replaces m_frame, the dialog's parent.
    m_dialog.reset();
  }
}

}  // namespace
}  // namespace mgmt_test
