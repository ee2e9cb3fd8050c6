// The print configuration section on the Media tab: the name field and the mapping button,
// the external-media button's state, the print direction row, visual corrections, the
// calibration application's launches, the key reactions with the paper-profile reload, and
// the validation before a save.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/statline.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "Adapter/EPLPropsReader.h"
#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "Adapter/SupportedFeatureAdapter.h"
#include "DeliveredEnglish.h"
#include "Dialogs/InfoPopup.h"
#include "HelperClass/ApplicationLauncher.h"
#include "PrintConfigurationFixture.h"

namespace printconfig_test {
namespace {

// Covers both ways the name field gets its text: an unmapped preset shows its own name and can be
// edited, a mapped one shows the product id and is locked. The second half moves a shown preset
// from the first state to the second through server changes.
TEST_F(PrintConfigurationTest, TheNameFieldAndTheMappingButtonFollowTheMapping) {
  struct Row {
    int preset;
    const char* field;
    bool fieldEnabled;
    bool mappingEnabled;
  };
  const Row rows[] = {{kUncalibrated, "Proof gloss 250", true, false}, {kMapped, "MIS-2040", false, true}};
  // One login serves the whole test; the calls of Open() below pass false, so they build a new
  // panel without starting the model again.
  StartSession();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.preset);
    Open(row.preset, false);
    EXPECT_EQ(Form().m_mediaNameText->GetValue(), row.field);
    EXPECT_EQ(Form().m_mediaNameText->IsEnabled(), row.fieldEnabled);
    EXPECT_EQ(Form().m_mediaMappingButton->IsEnabled(), row.mappingEnabled);
    EXPECT_FALSE(Pending(TT_MEDIAPRESET, row.preset)) << "showing the name writes nothing";
  }

  // The server maps the shown preset: the button follows; a name from the server refills the
  // field, a local echo does not.
  Open(kUncalibrated, false);
  SetText(TT_MEDIAPRESET, kUncalibrated, "External/Media/ProductID", "MIS-77");
  // The change comes from the server, so it has to travel through the event loop before the button
  // can follow.
  ASSERT_TRUE(uitest::PumpUntil([&] { return Form().m_mediaMappingButton->IsEnabled(); }));
  SendKeyChange(TT_MEDIAPRESET, kUncalibrated, "MediaPreset/Name", false);
  // The preset is mapped by now, so a refill would already show "MIS-77". The old text proves that
  // the local echo was ignored; without that, the user's own typing would refill the field.
  EXPECT_EQ(Form().m_mediaNameText->GetValue(), "Proof gloss 250");
  SetText(TT_MEDIAPRESET, kUncalibrated, "MediaPreset/Name", "Renamed on the server");
  // The server's rename triggers the refill, but a mapped preset shows its product id, so the
  // field reads "MIS-77" and not the new name.
  ASSERT_TRUE(uitest::PumpUntil([&] { return Form().m_mediaNameText->GetValue() == "MIS-77"; }));
  EXPECT_FALSE(Form().m_mediaNameText->IsEnabled());
}

// The name is stored with each text event, not when the field loses the focus, so every
// intermediate text has to show up as a pending value.
TEST_F(PrintConfigurationTest, TypingWritesEveryTextAndRefusesBackslashLineBreaksAndTabs) {
  Open(kUncalibrated);
  wxTextCtrl* const field = Form().m_mediaNameText;
  for (const char* typed : {"P", "Pr", "Proof matte"}) {
    field->SetValue(typed);  // raises the text event as typing does
    EXPECT_EQ(PendingText("MediaPreset/Name"), typed);
  }
  auto* const validator = dynamic_cast<wxTextValidator*>(field->GetValidator());
  ASSERT_NE(validator, nullptr);
  EXPECT_TRUE(validator->HasFlag(wxFILTER_EXCLUDE_CHAR_LIST));
  // IsValid() returns an error message, so an empty result means accepted. Each of these texts
  // holds exactly one refused character; the text after the loop shows that blanks, digits and
  // parentheses pass.
  for (const char* refused : {"a\\b", "a\rb", "a\nb", "a\tb"}) EXPECT_FALSE(validator->IsValid(refused).empty()) << refused;
  EXPECT_TRUE(validator->IsValid("Proof matte 250 (2)").empty());
}

TEST_F(PrintConfigurationTest, LoadFromMisWaitsForSavedChangesUnlessThePanelIsLocked) {
  Translate("Save/discard changes to perform media mapping", "Erst speichern");
  Open(kUncalibrated);
  wxButton* const button = Form().m_loadFromMisButton;
  // Sends the update events to the panel and its children at once. The button's state depends on
  // them, and otherwise the test would have to wait for idle time.
  const auto update = [&] { m_panel->UpdateWindowUI(wxUPDATE_UI_RECURSE); };
  update();
  EXPECT_TRUE(button->IsEnabled());
  EXPECT_EQ(button->GetToolTipText(), "");

  // A pending change of any ticket counts.
  BasePropertyAdapter().SetStringValue(TT_WORKFLOW, 1, "Workflow/Description", "edited", -1);
  update();
  // The edited ticket is a workflow and not this preset, so the button looks at the pending
  // changes as a whole.
  EXPECT_FALSE(button->IsEnabled());
  EXPECT_EQ(button->GetToolTipText(), "Erst speichern");

  // Locked, the button keeps its state whatever changes.
  m_panel->LockPanel();
  BasePropertyAdapter().DiscardAllChanges();
  update();
  // Nothing is pending any more, yet the button stays disabled: a locked panel skips the update.
  // Only the update after unlocking enables it again.
  EXPECT_FALSE(button->IsEnabled());
  m_panel->UnlockPanel();
  update();
  EXPECT_TRUE(button->IsEnabled());
  EXPECT_EQ(button->GetToolTipText(), "");
}

// Walks one panel through the three states in turn: switchable, fixed and hidden. Each later state
// is reached by a server change, a wait until the adapters see it, and an explicit refresh.
TEST_F(PrintConfigurationTest, ThePrintDirectionRowHasItsThreeStates) {
  Translate("Switch to bidirectional", "Auf bidirektional");
  Translate("Unidirectional", "Unidirektional");
  // Gloss.bpl was made unidirectional; preset 4 stores bidirectional printing.
  Open(kCalibrated);
  CQorvikMediaPrintConfigration& f = Form();
  EXPECT_TRUE(f.m_printDirectionSwitch->IsShown());
  EXPECT_EQ(f.m_printDirectionText->GetLabel(), "Unidirektional");
  // The text names the direction of the calibration and the switch offers the opposite one.
  EXPECT_EQ(f.m_printDirectionSwitch->GetLabel(), "Auf bidirektional");
  EXPECT_TRUE(f.m_printDirectionSwitch->IsEnabled());
  // The calibration is unidirectional (1) and the preset stores bidirectional (0). The two differ,
  // so the switch is ticked and the text beside it is greyed.
  EXPECT_TRUE(f.m_printDirectionSwitch->GetValue());
  EXPECT_FALSE(f.m_printDirectionText->IsEnabled());

  // Unticking stores the calibrated direction, ticking the other one.
  struct Tick {
    bool ticked;
    int stored;
  };
  // Unticked stores 1, the direction of Gloss.bpl, and ticked stores 0, the opposite. The switch
  // starts ticked, so unticking comes first and both steps are real changes.
  for (const Tick tick : {Tick{false, 1}, Tick{true, 0}}) {
    // SetValue() on a check box raises no event, so the event is sent by hand.
    f.m_printDirectionSwitch->SetValue(tick.ticked);
    wxCommandEvent event(wxEVT_CHECKBOX, 1032);
    event.SetEventObject(f.m_printDirectionSwitch);
    event.SetInt(tick.ticked);
    f.m_printDirectionSwitch->ProcessWindowEvent(event);
    EXPECT_EQ(PendingInt(kDirection), tick.stored);
    EXPECT_EQ(f.m_printDirectionText->IsEnabled(), !tick.ticked);
  }

  // A printer whose print direction offers three values: fixed.
  SetNumbers<int>(TT_PRINTEROPTIONS, 1, "Output/Prn/Info/Option/NumOfSup", {1, 1, 3});
  // Waits until the client side has the new option list; a refresh before that would still find
  // two directions.
  ASSERT_TRUE(uitest::PumpUntil([&] { return !QorvikMediaSpecialSettingsAdapter(kCalibrated).HasTwoPrintDirections(); }));
  m_panel->UpdateProperties();
  EXPECT_EQ(f.m_printDirectionText->GetLabel(), "Unidirektional");
  EXPECT_EQ(f.m_printDirectionSwitch->GetLabel(), "Auf bidirektional");
  // Both texts stay as they were and only the switch is disabled, so the user still sees the
  // calibrated direction.
  EXPECT_FALSE(f.m_printDirectionSwitch->IsEnabled());

  // A server without feature 6: hidden.
  SetNumbers<int>(TT_SUPPORTEDFEATURE, 2, "Feature/ID", {1, 2, 5, 9, 11, 12});
  ASSERT_TRUE(uitest::PumpUntil([] { return !SupportedFeatureAdapter().IsFeature6Supported(); }));
  m_panel->UpdateProperties();
  // The label, the text and the switch hide together, so no part of the row is left over.
  EXPECT_FALSE(f.m_printDirectionLabel->IsShown());
  EXPECT_FALSE(f.m_printDirectionText->IsShown());
  EXPECT_FALSE(f.m_printDirectionSwitch->IsShown());
}

TEST_F(PrintConfigurationTest, WithoutCalibrationThePrinterDefaultDirectionIsShown) {
  Translate("Bidirectional", "Bidirektional");
  Translate("Switch to unidirectional", "Auf unidirektional");
  // The printer's print direction defaults to bidirectional (0).
  Open(kUncalibrated);
  EXPECT_EQ(Form().m_printDirectionText->GetLabel(), "Bidirektional");
  EXPECT_EQ(Form().m_printDirectionSwitch->GetLabel(), "Auf unidirektional");
  // Preset 1 stores no direction of its own, so the switch starts unticked and the printer's
  // default 0 applies.
  EXPECT_FALSE(Form().m_printDirectionSwitch->GetValue());
  Form().m_printDirectionSwitch->SetValue(true);
  wxCommandEvent event(wxEVT_CHECKBOX, 1032);
  event.SetEventObject(Form().m_printDirectionSwitch);
  // No SetInt() was called, so the event itself says "unticked". The 1 expected next comes only
  // from reading the switch, and it is the opposite of the default 0.
  Form().m_printDirectionSwitch->ProcessWindowEvent(event);
  EXPECT_EQ(PendingInt(kDirection), 1);
}

TEST_F(PrintConfigurationTest, AnotherCalibrationDropsTheStoredDirection) {
  Translate("Bidirectional", "Bidirektional");
  Open(kCalibrated);
  ASSERT_TRUE(Form().m_printDirectionSwitch->GetValue());
  // The first calibration of the medium is written.
  Choose(Form().m_mediaNameChoice, "Photo matte");
  // Picking a medium writes the path of a calibration: here calibration 2, read through the same
  // reader that the expected value uses.
  EXPECT_EQ(PendingText(kBplPath), CEPLPropsReader(2).GetBPLPath());
  // The new path's key change resets the row and removes the stored direction.
  ASSERT_TRUE(uitest::PumpUntil([&] { return PendingInt(kDirection) == -12345; }));
  // With the stored direction gone, the row starts from the new calibration's direction, so the
  // switch is unticked and the text is enabled again.
  EXPECT_FALSE(Form().m_printDirectionSwitch->GetValue());
  EXPECT_TRUE(Form().m_printDirectionText->IsEnabled());
  EXPECT_EQ(Form().m_printDirectionText->GetLabel(), "Bidirektional") << "Matte.bpl was made bidirectional";
}

// Two keys describe the correction, a flag and the curve's path, and the choice has to keep them
// in step. The test also checks that a new server list refills the choice without losing the
// selection.
TEST_F(PrintConfigurationTest, VisualCorrectionsListNoneAndTheSystemCurves) {
  Translate("kNone", "Keine");
  Open(kCalibrated);
  wxChoice* const choice = Form().m_visualCorrectionChoice;
  // The "none" entry leads the list, and the curves are shown by file name although a path is
  // stored.
  EXPECT_EQ(Entries(choice), (std::vector<std::string>{"Keine", "Gloss.vcc", "Matte.vpc"}));
  EXPECT_EQ(Selected(choice), "Matte.vpc");

  Choose(choice, "Gloss.vcc");
  EXPECT_EQ(PendingInt("CMM/UseVisualCorrection"), 1);
  // Only the part behind the last slash is compared; the stored text is a path.
  EXPECT_EQ(wxString::FromUTF8(PendingText("CMM/VisualCorrection")).AfterLast('/'), "Gloss.vcc");
  Choose(choice, "Keine");
  EXPECT_EQ(PendingInt("CMM/UseVisualCorrection"), 0);
  EXPECT_EQ(PendingText("CMM/VisualCorrection"), "<none>");

  // A new curve list from the server refills the choice; the preset without a curve shows none.
  BasePropertyAdapter().DiscardAllChanges();
  Open(kUncalibrated, false);
  EXPECT_EQ(Selected(Form().m_visualCorrectionChoice), "Keine");
  SetTexts(TT_SYSTEM, 1, "System/Linearisation/Visual", {"$(LIN_VISUAL)/Gloss.vcc"});
  // Two entries are expected: "Keine" and the one curve left in the server's list.
  ASSERT_TRUE(uitest::PumpUntil([&] { return Form().m_visualCorrectionChoice->GetCount() == 2; }));
  EXPECT_EQ(Selected(Form().m_visualCorrectionChoice), "Keine");
}

// Launches go to the process-launcher seam, which records them.
class RecordingLauncher : public IBrisvaneProcessLauncher {
 public:
  // The result is fixed for the launcher's lifetime, so each case below installs a new one.
  explicit RecordingLauncher(int result) : m_result(result) {}
  // Starts no process: it keeps the parameters and returns the preset result, which decides what
  // the caller logs.
  int Launch(const std::string&, int, const std::string&, const IBrisvaneParameterSet& parameters) override {
    launches.push_back(parameters.Values());
    return m_result;
  }
  // One map per launch in the order of the clicks, so index 0 is the new calibration and index 1
  // the recalibration.
  std::vector<std::map<std::string, std::string>> launches;

 private:
  int m_result;
};

// Both calibration buttons are pressed for each possible launcher result, and the log line with
// its level and the handed-over parameters are checked. The launcher is a single shared object, so
// the test sets it up before the loop and empties it afterwards.
TEST_F(PrintConfigurationTest, CalibrationLaunchesAreLoggedByTheirResult) {
  Open(kCalibrated);
  struct Row {
    int result;
    const char* newLine;
    const char* reLine;
    int level;
  };
  // The log texts are matched character by character. Started and already running are logged at
  // level 4, a failed start at level 1.
  const Row rows[] = {
      {kBrisvaneStarted, "OnLoadNewCalibrationTools(), Brisvane launched", "OnLoadReCalibrationTools(),Brisvane launched", 4},
      {kBrisvaneAlreadyRunning, "OnLoadNewCalibrationTools(), Brisvane Already Running on 127.0.0.1",
       "OnLoadReCalibrationTools(),Brisvane Already Running on 127.0.0.1", 4},
      {kBrisvaneStartFailed, "OnLoadNewCalibrationTools(),Brisvane launch Failed!! with eror code -202",
       "OnLoadReCalibrationTools(), Brisvane launch Failed!! with error code -202", 1},
  };
  ApplicationLauncher* const launcher = ApplicationLauncher::GetInstance();
  launcher->SetParameterSet(std::make_unique<BrisvaneParameterSet>());
  launcher->SetApplication("/opt/brisvane/Brisvane", "5.4.0.2");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.result);
    auto recording = std::make_unique<RecordingLauncher>(row.result);
    // The ownership moves to the application launcher with the call below. This plain pointer
    // stays usable until another process launcher is set, which happens in the next round or after
    // the loop.
    RecordingLauncher* const seen = recording.get();
    launcher->SetProcessLauncher(std::move(recording));
    // Cleared for each row, so that a line found below cannot come from an earlier row.
    m_Log.Clear();
    uitest::SendButtonClick(Form().m_newCalibrationButton);
    uitest::SendButtonClick(Form().m_reCalibrationButton);
    EXPECT_TRUE(m_Log.Has(std::string("CWorkspaceMediaPrintConfigrationProperties::") + row.newLine, row.level));
    EXPECT_TRUE(m_Log.Has(std::string("CWorkspaceMediaPrintConfigrationProperties::") + row.reLine, row.level));
    // Checked with ASSERT because the lines below index both launches.
    ASSERT_EQ(seen->launches.size(), 2u);
    EXPECT_EQ(seen->launches[0]["KEY_TARVO_PRINTERID"], "1");
    EXPECT_EQ(seen->launches[0]["KEY_TARVO_MEDIASETID"], "4");
    EXPECT_EQ(seen->launches[0]["KEY_TARVO_BRISVANE_ACTION"], "0");
    // The action tells the two launches apart: 0 for a new calibration, 2 for a recalibration,
    // which also passes the path of the calibration that the preset prints with.
    EXPECT_EQ(seen->launches[1]["KEY_TARVO_BRISVANE_ACTION"], "2");
    EXPECT_EQ(seen->launches[1]["KEY_TARVO_FILENAME_EPL"], CEPLPropsReader(1).GetBPLPath().utf8_string());
  }
  // Takes the recorder, the parameters and the path out of the shared launcher, so that later
  // tests do not run with them.
  launcher->SetProcessLauncher(nullptr);
  launcher->SetParameterSet(nullptr);
  launcher->SetApplication("", "");
  EXPECT_FALSE(Pending(TT_MEDIAPRESET, kCalibrated)) << "a launch changes nothing";
}

TEST_F(PrintConfigurationTest, Oem11HidesTheMisButtonsAndRenamesTheCalibrationButton) {
  Translate("kNewCalibration...", "Neue Kalibrierung...");
  // Set before the login, so the panel is built and filled with this OEM id already in place.
  SetInt(TT_SYSTEM, 0, "System/OEMID", 11);
  Open(kCalibrated);
  CQorvikMediaPrintConfigration& f = Form();
  EXPECT_EQ(f.m_newCalibrationButton->GetLabel(), "Neue Kalibrierung...");
  EXPECT_TRUE(f.m_newCalibrationButton->IsShown());
  // The casts give the differently typed buttons one common type, which the braced list needs for
  // the loop.
  for (wxWindow* hidden : {static_cast<wxWindow*>(f.m_loadFromMisButton), static_cast<wxWindow*>(f.m_manageMediaButton),
                           static_cast<wxWindow*>(f.m_mediaMappingButton), static_cast<wxWindow*>(f.m_reCalibrationButton)})
    EXPECT_FALSE(hidden->IsShown()) << hidden->GetId();
}

TEST_F(PrintConfigurationTest, ManageMediaDoesNothing) {
  Open(kUncalibrated);
  // Would cancel a dialog if one opened; the count of 0 below proves that none did.
  uitest::ModalAnswer answer(wxID_CANCEL);
  wxCommandEvent click(wxEVT_BUTTON, 1004);
  click.SetEventObject(Form().m_manageMediaButton);
  // The event is sent by hand to get this return value: true means that a handler took the click
  // and did not pass it on.
  EXPECT_TRUE(Form().m_manageMediaButton->ProcessWindowEvent(click)) << "the click is consumed";
  EXPECT_EQ(answer.Count(), 0);
  EXPECT_FALSE(Pending(TT_MEDIAPRESET, kUncalibrated));
}

TEST_F(PrintConfigurationTest, TheMisAndMappingButtonsOpenTheirDialogsOnThePreset) {
  Translate("LOAD MEDIA FROM MIS", "Medien aus MIS laden");
  Translate("Media Mapping", "Medienzuordnung");
  // The mapped preset is needed because the mapping button is disabled on an unmapped one.
  Open(kMapped);
  std::vector<std::pair<std::string, std::string>> shown;
  uitest::ModalAnswer answer([&](wxDialog& dialog) {
    // The name tells which dialog opened, the title that its text was translated and then put in
    // capitals. Both dialogs are cancelled at once, so the second click finds the panel free.
    shown.emplace_back(dialog.GetName().utf8_string(), dialog.GetTitle().utf8_string());
    return wxID_CANCEL;
  });
  uitest::SendButtonClick(Form().m_loadFromMisButton);
  uitest::SendButtonClick(Form().m_mediaMappingButton);
  EXPECT_EQ(shown, (std::vector<std::pair<std::string, std::string>>{{"CEMTDlg", "MEDIEN AUS MIS LADEN"},
                                                                      {"CMediaMapDlg", "MEDIENZUORDNUNG"}}));
}

TEST_F(PrintConfigurationTest, ValidationRefusesAnEmptyOrTakenName) {
  Translate("kInformation", "Hinweis");
  Translate("Media name is invalid", "Der Medienname ist ungueltig");
  Translate("Another media by the same name exists.", "Der Name ist vergeben.");
  Open(kCalibrated);
  struct Row {
    const char* name;
    bool valid;
    const char* message;
  };
  // A blank name counts as empty, whether it consists of spaces or of a tab. "Proof gloss 250" is
  // taken because preset 1 carries it; the first row is a free name and passes silently.
  const Row rows[] = {{"Gloss calibrated 2", true, nullptr},
                      {"", false, "Der Medienname ist ungueltig"},
                      {"   ", false, "Der Medienname ist ungueltig"},
                      {"\t", false, "Der Medienname ist ungueltig"},
                      {"Proof gloss 250", false, "Der Name ist vergeben."}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Form().m_mediaNameText->SetValue(row.name);
    std::vector<std::string> messages;
    uitest::ModalAnswer answer([&](wxDialog& dialog) {
      EXPECT_EQ(dialog.GetName(), "CMessagePopup");
      EXPECT_EQ(dialog.GetTitle(), "HINWEIS");
      if (auto* popup = dynamic_cast<CInfoPopup*>(&dialog)) messages.push_back(popup->GetMessage()->GetLabel().utf8_string());
      return kPopupOk;
    });
    // ValidateInput() shows its message itself, in a modal popup, so the answering has to be in
    // place before the call.
    EXPECT_EQ(m_panel->ValidateInput(), row.valid);
    // A refused name gives exactly one message and a valid one gives none.
    EXPECT_EQ(messages, row.message ? std::vector<std::string>{row.message} : std::vector<std::string>{});
  }
  // Without a model nothing is checked.
  m_panel->SetModel(nullptr);
  Form().m_mediaNameText->SetValue("");
  // The empty name was refused above; it passes here because there is no model to check it
  // against.
  EXPECT_TRUE(m_panel->ValidateInput());
}

TEST_F(PrintConfigurationTest, PrintConfigurationScreenshot) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  StartSession();
  // Both layouts are captured, without and with a calibration, since the section shows different
  // content for them.
  for (const int preset : {kUncalibrated, kCalibrated}) {
    Open(preset, false);
    m_frame->Frame()->SetClientSize(m_panel->GetBestSize());
    m_frame->Frame()->Layout();
    uitest::PumpPaints(m_frame->Frame(), 2);
    EXPECT_FALSE(uitest::SaveCapture(m_frame->Frame(), "print_configuration_" + std::to_string(preset)).empty());
    // Every shown control lies inside the form.
    const wxSize form = Form().GetClientSize();
    for (wxWindow* child : Form().GetChildren()) {
      // Hidden controls are left out because their position does not matter for what the user
      // sees.
      if (!child->IsShown()) continue;
      const wxRect rect = child->GetRect();
      // GetRight() is the last column inside the rectangle: a control at x 100 with a width of 50
      // ends at 149. GetBottom() works the same way for rows.
      EXPECT_LE(rect.GetRight(), form.GetWidth()) << child->GetId();
      EXPECT_LE(rect.GetBottom(), form.GetHeight()) << child->GetId();
    }
  }
}

// ---- the paper-profile reload

class PaperProfileReloadTest : public PrintConfigurationTest {
 protected:
  static constexpr int kForeignPrinter = 101;  // the parent printer of the devices
  // A long list keeps a reload of the foreign printer, which opens every listed calibration,
  // busy for a while.
  void LongForeignList() {
    std::vector<int> ids;
    for (int id = 5000; id < 6500; ++id) ids.push_back(id);
    // Puts 1500 ids, 5000 to 6499, on the foreign printer. Call it before Open(), so that the list
    // is there when the first notification starts a reload.
    SetNumbers<int>(38, kForeignPrinter, "Paper/Profiles/Id", ids);
  }
  // Counts the level 1 lines for printer 101 alone, because the text searched for contains that
  // number.
  size_t StrayLines() { return m_Log.Find(kStray, 1).size(); }
  static constexpr const char* kStray =
      "CWorkspaceMediaPrintConfigrationProperties::OnPaperProfilesUpdated(101): exception thrown. Stray notification "
      "during refreshing epls list, skipping this one";
};

// A refresh is recognised by the ink type: the test selects another entry without an event, so
// nothing is stored, and a refresh would bring back "Eco-Solvent".
TEST_F(PaperProfileReloadTest, TheOwnPrintersNotificationRefreshesTheForeignOneDoesNot) {
  Open(kCalibrated);
  wxChoice* const ink = Form().m_inkTypeChoice;
  // A refresh puts the preset's ink type back.
  ink->SetSelection(2);

  SetInt(38, kForeignPrinter, "Paper/Profiles/Updated", 1);
  // Something that must not happen needs time to happen: first for the notification to arrive,
  // then for the reload to end, then for a refresh it may have handed over to the event loop.
  uitest::PumpFor(300);
  CWorkspaceMediaPrintConfigrationProperties::WaitForPaperProfileReloads();
  uitest::PumpFor(100);
  EXPECT_EQ(ink->GetSelection(), 2) << "no refresh for another printer";

  SetInt(38, kPrinter, "Paper/Profiles/Updated", 1);
  ASSERT_TRUE(uitest::PumpUntil([&] { return Selected(ink) == "Eco-Solvent"; }));
  EXPECT_FALSE(m_Log.Has("Stray notification"));
}

TEST_F(PaperProfileReloadTest, ANotificationDuringAReloadIsDroppedALaterOneReloads) {
  LongForeignList();
  Open(kCalibrated);
  SendKeyChange(38, kForeignPrinter, "Paper/Profiles/Updated");
  // Sent straight after the first one, without pumping in between, while the long reload is still
  // busy. It is dropped and leaves one log line.
  SendKeyChange(38, kForeignPrinter, "Paper/Profiles/Updated");
  EXPECT_EQ(StrayLines(), 1u);
  // Another printer's reload runs beside it.
  SendKeyChange(38, kPrinter, "Paper/Profiles/Updated");
  // The count is unchanged, so the check for a running reload is made per printer and not for the
  // panel as a whole.
  EXPECT_EQ(StrayLines(), 1u);
  CWorkspaceMediaPrintConfigrationProperties::WaitForPaperProfileReloads();

  // Once the reload ended, the next notification starts a new one, which again drops a stray.
  SendKeyChange(38, kForeignPrinter, "Paper/Profiles/Updated");
  // Still one line: the wait ended the first reload, so this notification was accepted and started
  // a new one.
  EXPECT_EQ(StrayLines(), 1u);
  SendKeyChange(38, kForeignPrinter, "Paper/Profiles/Updated");
  EXPECT_EQ(StrayLines(), 2u);
  // Lets the last reload end inside the test, before the fixture takes the model down.
  CWorkspaceMediaPrintConfigrationProperties::WaitForPaperProfileReloads();
}

// The reload runs beside the user interface and hands its refresh over through the event loop, so
// it can outlast the panel that started it.
TEST_F(PaperProfileReloadTest, APanelDestroyedDuringItsReloadIsNotTouched) {
  Open(kCalibrated);
  SendKeyChange(38, kPrinter, "Paper/Profiles/Updated");
  m_frame.reset();  // the panel goes while its reload may still run
  // The frame deleted the panel, so the pointer is cleared and cannot be used by mistake before
  // the next Open().
  m_panel = nullptr;
  // Waits for the reload itself; the pump after it then delivers the refresh it may have queued
  // for the deleted panel.
  CWorkspaceMediaPrintConfigrationProperties::WaitForPaperProfileReloads();
  uitest::PumpFor(100);  // the handed-over refresh finds no panel

  // A new panel on the same preset reloads as before.
  Open(kCalibrated, false);
  // Moves the ink type away from the preset's, so that its return proves a refresh of the new
  // panel.
  Form().m_inkTypeChoice->SetSelection(2);
  SendKeyChange(38, kPrinter, "Paper/Profiles/Updated");
  ASSERT_TRUE(uitest::PumpUntil([&] { return Selected(Form().m_inkTypeChoice) == "Eco-Solvent"; }));
}

}  // namespace
}  // namespace printconfig_test
