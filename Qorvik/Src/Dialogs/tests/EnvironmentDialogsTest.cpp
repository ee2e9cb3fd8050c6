// Saving a device as an environment file and restoring one, on the seeded simulated server:
// the proposed names and paths, the overwrite question, the progress window that the status key
// ends, the outcome messages and what reaches the server and the disk.
#include <filesystem>
#include <fstream>

#include <wx/checkbox.h>
#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/textctrl.h>

#include "AdminDialogFixture.h"
#include "CustomControl/FlatButton.h"
#include "DeliveredEnglish.h"
#include "HelperClass/DataFolders.h"
#include "Localization/ProgramFolder.h"
#include "RestoreEnvironmentDlg/RestoreEnvironmentDlg.h"
#include "RestoreEnvironmentDlg/RestoreEnvironmentView.h"
#include "SaveEnvironmentDlg/SaveAsEnvironmentDlg.h"
#include "SaveEnvironmentDlg/SaveAsEnvironmentView.h"
#include "ServerInfo/FileChoosers.h"

namespace mgmt_test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSaved = "Device Environment has been saved successfully.";
constexpr const char* kRestoreCommand = "remote.system.restore.environment";

// Today as month.day.year, the way the proposed names carry it.
wxString Today() {
  // wxDateTime counts months from zero, so January is 0 and the month needs the + 1, while day and
  // year are taken as they are: 5 March 2024 gives "03.05.2024".
  const wxDateTime now = wxDateTime::Now();
  return wxString::Format("%02d.%02d.%04d", now.GetMonth() + 1, now.GetDay(), now.GetYear());
}

class EnvironmentDialogs : public AdminDialogFixture {
 protected:
  void SetUp() override {
    AdminDialogFixture::SetUp();
    // The tests compare popups word for word, so the texts they expect are set here. The %s in the
    // duplicate message takes the device's name: EachOutcomeHasItsMessage expects "Roll printer
    // IP" in its place.
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"kSaveEnvironment", "Save environment"}, {"Import Environment", "Import environment"},
             {"kOverwriteEnvironment", "Overwrite existing files"}, {"Save to", "Save to:"},
             {"kENVIRONMENT_DUPLICATEDEVICE_ERRORMSG", "The device \"%s\" exists already."},
             {"kENVIRONMENT_PORT_UNAVAILABLE_ERRORMSG", "The device's port is not available."}})
      Translate(key, text);
    StartModelAsAdmin();
    m_folder = LocalFolder("environments");
  }
  void TearDown() override {
    // Both dialogs have the frame as parent and hold a raw pointer to the model. A wxWidgets
    // parent deletes the children it still has, so the dialogs must go before the base fixture
    // takes its parts down.
    m_save.reset();
    m_restore.reset();
    AdminDialogFixture::TearDown();
  }

  // The dialog as a device's command opens it, shown (which initialises it).
  CSaveAsEnvironmentView* OpenSave(int device, const wxString& name) {
    // The folder must be in the model before UseDefaultPath, which takes the picker's directory
    // from it.
    m_Model->SetEnvironmentFolder(m_folder);
    // The new dialog is built before the assignment destroys the previous one, so a test may call
    // this in a loop. The view of an earlier call dies with its dialog and must not be used
    // afterwards.
    m_save = std::make_unique<CSaveAsEnvironmentDlg>(m_frame->Frame(), m_Model.get(), wxID_ANY, "");
    m_save->UseDefaultPath();
    // Name and device are handed in before Show, because showing initialises the dialog from them.
    m_save->SetEnvironmentName(name);
    m_save->SetDeviceID(device);
    m_save->Show();
    uitest::Pump();
    return m_save->GetView();
  }
  CRestoreEnvironmentView* OpenRestore() {
    // Follows the order of OpenSave: the model's folder first, then the default path, then Show.
    // No file is handed in, so the restore button stays disabled until a test browses for one.
    m_Model->SetEnvironmentFolder(m_folder);
    m_restore = std::make_unique<CRestoreEnvironmentDlg>(m_frame->Frame(), m_Model.get(), wxID_ANY, "");
    m_restore->UseDefaultPath();
    m_restore->Show();
    uitest::Pump();
    return m_restore->GetView();
  }
  wxString InFolder(const wxString& file) const { return m_folder + "/" + file; }

  // Device 1 saved through the save dialog's path; returns the local file.
  wxString SaveDevice1() {
    CSaveAsEnvironmentView* const view = OpenSave(1, "Roll printer IP");
    Answers answers;
    {
      // Popups are answered only while this object lives. The inner block ends that before the
      // expectations run, and answers then holds what was shown.
      Answering answering(answers);
      uitest::SendButtonClick(view->GetSaveButton());
    }
    // Comparing the whole vector also proves that no second popup, such as the overwrite question,
    // came up.
    EXPECT_EQ(answers.messages, std::vector<wxString>{kSaved});
    // Read the path before m_save is reset below, since the view goes with the dialog.
    const wxString file = view->GetFilePath();
    // The outcome message may come before the file is complete, so events are pumped until the
    // file has content.
    EXPECT_TRUE(uitest::PumpUntil([&] {
      std::error_code ec;
      // On failure file_size returns the largest value of its type, which is greater than 0.
      // Without the !ec test, a missing file would count as written.
      return fs::file_size(file.utf8_string(), ec) > 0 && !ec;
    }, 10000));
    m_save.reset();
    return file;
  }
  // Chooses the file and presses Do Restore; returns the popup messages.
  std::vector<wxString> Restore(const wxString& file, bool overwrite = true) {
    // Replaces the dialog of an earlier call, so several restores can follow one another in a
    // test.
    CRestoreEnvironmentView* const view = OpenRestore();
    Answers answers;
    // Choosing the file is what enables the restore button, so this has to come before the click.
    Browse(view->GetFilePicker(), answers, file);
    Check(view->GetOverwriteBox(), overwrite);
    // A second Answers keeps the file dialog of the browse out of the titles and messages checked
    // below.
    Answers restoring;
    {
      Answering answering(restoring);
      uitest::SendButtonClick(view->GetRestoreButton());
    }
    // The dialog ends with wxID_YES whatever the outcome: EachOutcomeHasItsMessage runs its
    // failing restores through here too. Success shows only in the returned messages.
    EXPECT_EQ(m_restore->GetReturnCode(), wxID_YES);
    // The progress window opens before the outcome message, so its title is the first one
    // recorded.
    EXPECT_EQ(restoring.titles.front(), "ENVIRONMENT RESTORE STATUS");
    return restoring.messages;
  }

  wxString m_folder;
  std::unique_ptr<CSaveAsEnvironmentDlg> m_save;
  std::unique_ptr<CRestoreEnvironmentDlg> m_restore;
};

// ---- saving

TEST_F(EnvironmentDialogs, TheNameProposesTheFileInThePickersFolder) {
  // A slash in the name given to SetEnvironmentName is replaced in the field itself, unlike typed
  // text further down, where only the path changes.
  CSaveAsEnvironmentView* const view = OpenSave(1, "Plotter/A");
  EXPECT_EQ(m_save->GetTitle(), "SAVE ENVIRONMENT");
  EXPECT_EQ(view->GetNameField()->GetValue(), "Plotter_A") << "a handed-in \"/\" is replaced";
  EXPECT_EQ(view->GetFilePath(), InFolder("Plotter_A(" + Today() + ").zve"));
  EXPECT_TRUE(view->GetSaveButton()->IsEnabled());

  // Typed text stays as typed; only the path loses what a file name cannot hold, and the browse
  // dialog is offered the name as it stands.
  Type(view->GetNameField(), "a/b:c");
  EXPECT_EQ(view->GetNameField()->GetValue(), "a/b:c");
  EXPECT_EQ(view->GetFilePath(), InFolder("a_b_c(" + Today() + ").zve"));
  Type(view->GetNameField(), "x:y");
  Answers answers;
  // An empty answer stands for cancelling the file dialog.
  Browse(view->GetFilePicker(), answers, wxEmptyString);
  // The colon is still in the offered name, although the path beside it already has "x_y".
  EXPECT_EQ(answers.fileDialogNames, std::vector<wxString>{"x:y(" + Today() + ").zve"});
  EXPECT_EQ(answers.fileDialogFolders, std::vector<wxString>{m_folder});
  EXPECT_EQ(view->GetFilePath(), InFolder("x_y(" + Today() + ").zve")) << "a cancelled browse changes nothing";

  // An empty name disables Save and still leaves a path.
  Type(view->GetNameField(), "");
  EXPECT_FALSE(view->GetSaveButton()->IsEnabled());
  EXPECT_EQ(view->GetFilePath(), InFolder("(" + Today() + ").zve"));
  Type(view->GetNameField(), "b");
  EXPECT_TRUE(view->GetSaveButton()->IsEnabled());
}

// Nothing is typed here, so the disabled button has to come from the dialog's initialisation and
// not from a change of the field.
TEST_F(EnvironmentDialogs, AnEmptyNameHandedInDisablesSave) {
  CSaveAsEnvironmentView* const view = OpenSave(1, "");
  EXPECT_FALSE(view->GetSaveButton()->IsEnabled());
  EXPECT_EQ(view->GetFilePath(), InFolder("(" + Today() + ").zve"));
}

TEST_F(EnvironmentDialogs, AChosenFileNamesTheEnvironment) {
  const wxString other = LocalFolder("elsewhere");
  // The last group in parentheses is cut off whatever it holds: "a(b)(c)" gives "a(b)". It stays
  // when nothing would be left before it, so "(x)" remains "(x)", and a name without parentheses
  // is taken whole.
  const struct {
    const char* file;
    const char* name;
  } cases[] = {{"Plotter A(01.02.2023).zve", "Plotter A"}, {"a(b)(c).zve", "a(b)"}, {"(x).zve", "(x)"},
               {"plain.zve", "plain"}};
  for (const auto& c : cases) {
    // A new dialog for each case, so the name starts as "Roll printer IP" again and has to come
    // from the chosen file.
    CSaveAsEnvironmentView* const view = OpenSave(1, "Roll printer IP");
    const wxString file = other + "/" + c.file;
    Answers answers;
    Browse(view->GetFilePicker(), answers, file);
    EXPECT_EQ(view->GetNameField()->GetValue(), c.name) << c.file;
    // The path is not rebuilt from the name, which would put today's date in place of 01.02.2023.
    EXPECT_EQ(view->GetFilePath(), file) << "the chosen file, with the date it carries";
    EXPECT_EQ(view->GetDirectory(), other) << c.file;
    EXPECT_TRUE(view->GetSaveButton()->IsEnabled());
  }
}

TEST_F(EnvironmentDialogs, ThePickersFolderIsStoredAlsoAfterCancel) {
  const wxString other = LocalFolder("chosen");
  Answers answers;
  answers.file = other + "/Kept(01.01.2024).zve";
  // Receives the save dialog itself, which ShowSaveEnvironmentDialog creates and runs, so the test
  // can only reach it from inside this callback.
  answers.other = [&](wxDialog& shown) {
    auto& dialog = dynamic_cast<CSaveAsEnvironmentDlg&>(shown);
    // The caller passes just the device id 1; the name was looked up from the device.
    EXPECT_EQ(dialog.GetView()->GetNameField()->GetValue(), "Roll printer IP");
    EXPECT_EQ(dialog.GetView()->GetDirectory(), m_folder);
    // The browse takes answers.file and so moves the picker to the other folder. Cancel follows at
    // once, which makes the stored folder the only lasting effect.
    uitest::SendButtonClick(dialog.GetView()->GetFilePicker()->GetBrowseButton());
    uitest::SendButtonClick(dialog.GetView()->GetCancelButton());
    return dialog.GetReturnCode();
  };
  m_Model->SetEnvironmentFolder(m_folder);
  int result = 0;
  {
    Answering answering(answers);
    result = ShowSaveEnvironmentDialog(m_frame->Frame(), m_Model.get(), 1);
  }
  EXPECT_EQ(result, wxID_CANCEL);
  EXPECT_EQ(m_Model->GetEnvironmentFolder(), other);
  EXPECT_TRUE(Commands("remote.system.save.environment").empty());
}

// Escape and the close box end either dialog as its Cancel does; one that would stay open is
// ended with -1.
TEST_F(EnvironmentDialogs, EscapeAndTheCloseBoxCancelBothDialogs) {
  m_Model->SetEnvironmentFolder(m_folder);
  for (const WayOut& way : EscapeAndCloseBox()) {
    SCOPED_TRACE(way.how);
    const auto leave = [&way](wxDialog& dialog) {
      way.leave(dialog);
      // Without this, a dialog that ignores the way out would keep its modal loop running and the
      // test would never finish. The -1 then fails the comparison with wxID_CANCEL.
      if (dialog.IsModal()) dialog.EndModal(-1);
    };
    CSaveAsEnvironmentDlg save(m_frame->Frame(), m_Model.get(), wxID_ANY, "");
    save.UseDefaultPath();
    save.SetEnvironmentName("Roll printer IP");
    save.SetDeviceID(1);
    EXPECT_EQ(uitest::ShowModalAndThen(save, leave), wxID_CANCEL);
    CRestoreEnvironmentDlg restore(m_frame->Frame(), m_Model.get(), wxID_ANY, "");
    restore.UseDefaultPath();
    EXPECT_EQ(uitest::ShowModalAndThen(restore, leave), wxID_CANCEL);
  }
  EXPECT_TRUE(Commands("remote.system.save.environment").empty());
}

TEST_F(EnvironmentDialogs, AMissingFolderFallsBackToTheDataFolder) {
  // The subfolder "gone" is never created. UseDefaultPath alone has to notice that, as the dialog
  // is not shown in this test.
  m_Model->SetEnvironmentFolder(m_folder + "/gone");
  CSaveAsEnvironmentDlg dialog(m_frame->Frame(), m_Model.get(), wxID_ANY, "");
  dialog.UseDefaultPath();
  EXPECT_EQ(dialog.GetView()->GetDirectory(), GetQorvikDataFolder());
}

TEST_F(EnvironmentDialogs, DecliningToOverwriteKeepsTheDialogOpen) {
  CSaveAsEnvironmentView* const view = OpenSave(1, "Roll printer IP");
  // The temporary stream closes at the end of this statement, so the file is on disk under the
  // proposed name before Save is clicked.
  std::ofstream(view->GetFilePath().utf8_string()) << "older";
  Answers answers;
  // 5101 is the answer that declines the question.
  answers.popupAnswer = 5101;
  {
    Answering answering(answers);
    uitest::SendButtonClick(view->GetSaveButton());
  }
  EXPECT_EQ(answers.messages,
            std::vector<wxString>{"This environment already exists. Do you want to overwrite the existing one?"});
  // The return code is still 0 because nothing has ended the dialog.
  EXPECT_EQ(m_save->GetReturnCode(), 0);
  EXPECT_TRUE(m_save->IsShown());
  EXPECT_TRUE(Commands("remote.system.save.environment").empty());
}

TEST_F(EnvironmentDialogs, SavingTellsTheOutcome) {
  const struct {
    const char* label;
    int device;
    bool refused;
    const char* message;
    bool sent;
  } cases[] = {
      {"saved", 1, false, kSaved, true},
      {"server refused", 1, true, "Device environment could not be saved.", true},
      {"unknown device", 99, false, "Device does not exist.", false},
  };
  for (const auto& c : cases) {
    // Drops the commands of the previous case, so that the count below covers this one alone.
    m_Sim.Server().clearRecords();
    if (c.refused) Server().failCommand("remote.system.save.environment", 5);
    // The label serves as the environment name. Each case therefore gets a path of its own, and
    // the file written by "saved" cannot raise the overwrite question in a later case.
    CSaveAsEnvironmentView* const view = OpenSave(c.device, c.label);
    const wxString file = view->GetFilePath();
    Answers answers;
    {
      Answering answering(answers);
      uitest::SendButtonClick(view->GetSaveButton());
    }
    // Lifts the refusal right after the click, before the ASSERT below could leave the test.
    Server().failCommand("remote.system.save.environment", 0);
    EXPECT_EQ(answers.messages, std::vector<wxString>{c.message}) << c.label;
    // A failed save also closes the dialog with wxID_OK; only the message tells the outcomes
    // apart.
    EXPECT_EQ(m_save->GetReturnCode(), wxID_OK) << c.label;
    EXPECT_FALSE(m_save->IsShown()) << c.label;
    const auto sent = Commands("remote.system.save.environment");
    // Has to be an ASSERT, since sent[0] is read below. Device 99 is turned down before any
    // command goes out, so that case ends here and has no progress window to check.
    ASSERT_EQ(sent.size(), c.sent ? 1u : 0u) << c.label;
    if (!c.sent) continue;
    EXPECT_EQ(answers.titles.front(), "ENVIRONMENT SAVE STATUS") << c.label;
    EXPECT_EQ(WordAt(sent[0].request, 2), c.device) << c.label;
    // The server gets the bare file name; the local folder is not part of the request.
    EXPECT_EQ(TextAt(sent[0].request, 24), wxFileName(file).GetFullName().utf8_string()) << c.label;
    if (c.refused) continue;
    EXPECT_TRUE(uitest::PumpUntil([&] {
      std::error_code ec;
      return fs::file_size(file.utf8_string(), ec) > 0 && !ec;
    }, 10000)) << "the device's environment on disk";
  }
}

TEST_F(EnvironmentDialogs, SaveEnvironmentScreenshot) {
  // A named local lives until the end of the test, so it is still there when the picture is taken.
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  OpenSave(1, "Roll printer IP");
  Capture(m_save.get(), "SaveEnvironmentDialogScreenshot");
}

// ---- restoring

TEST_F(EnvironmentDialogs, DoRestoreWaitsForAChosenFile) {
  CRestoreEnvironmentView* const view = OpenRestore();
  EXPECT_EQ(m_restore->GetTitle(), "IMPORT ENVIRONMENT");
  EXPECT_EQ(view->GetFilePath(), "");
  EXPECT_FALSE(view->GetRestoreButton()->IsEnabled());
  EXPECT_TRUE(view->IsOverwriteChecked());
  const wxString file = InFolder("some.zve");
  // The content is no environment, yet the button becomes enabled: choosing a file does not look
  // into it.
  std::ofstream(file.utf8_string()) << "x";
  Answers answers;
  Browse(view->GetFilePicker(), answers, file);
  EXPECT_EQ(answers.fileDialogFolders, std::vector<wxString>{m_folder});
  EXPECT_TRUE(view->GetRestoreButton()->IsEnabled());
}

TEST_F(EnvironmentDialogs, TheOverwriteChoiceTravelsInWordTwo) {
  const wxString file = SaveDevice1();
  for (const bool overwrite : {true, false}) {
    // One saved file serves both passes, and the records are cleared so that each pass finds
    // exactly its own command.
    m_Sim.Server().clearRecords();
    // The returned messages are ignored, because only the request matters here.
    Restore(file, overwrite);
    const auto sent = Commands(kRestoreCommand);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(WordAt(sent[0].request, 2), overwrite ? 1 : 0);
    // The request names the file below the server's $(ENVIRONMENTS) folder and not by its local
    // path.
    EXPECT_EQ(TextAt(sent[0].request, 24), "$(ENVIRONMENTS)/" + wxFileName(file).GetFullName().utf8_string());
  }
}

TEST_F(EnvironmentDialogs, ADeletedDeviceComesBackWithItsPresetsAndWorkflows) {
  const wxString file = SaveDevice1();
  ASSERT_TRUE(Server().deleteTicket(TT_OUTPUTDEVICE, 1));
  // Counted after the deletion, so a successful restore must bring exactly one more.
  const size_t devices = Server().ticketIds(TT_OUTPUTDEVICE).size();
  EXPECT_EQ(Restore(file), std::vector<wxString>{"Environment restored successfully"});
  const auto ids = Server().ticketIds(TT_OUTPUTDEVICE);
  ASSERT_EQ(ids.size(), devices + 1);
  // The restored device is found through the model, as its id need not be the old 1.
  const int device = m_Model->GetRestoredDeviceID();
  // Text values come back from the server in single quotes, whereas the ids compared below are
  // bare numbers.
  EXPECT_EQ(ServerValue(TT_OUTPUTDEVICE, device, "Output/Prn/Info/Manufacturer/PrnName"), "'Roll printer IP'");
  int workflows = 0;
  for (int id : Server().ticketIds(TT_WORKFLOW)) {
    // Only workflows connected to the restored device count. For each of them the preset it names
    // must point back to the same device, so the link is checked in both directions.
    if (ServerValue(TT_WORKFLOW, id, "Workflow/ConnectedPrinter/ID") != std::to_string(device)) continue;
    ++workflows;
    const std::string preset = ServerValue(TT_WORKFLOW, id, "Workflow/MediaPresetId");
    EXPECT_EQ(ServerValue(TT_MEDIAPRESET, std::stoi(preset), "MediaPreset/ConnectedPrinter/ID"),
              std::to_string(device));
  }
  // Without this count the test would pass even if no workflow had come back, since the loop would
  // then check nothing.
  EXPECT_EQ(workflows, 1);
}

TEST_F(EnvironmentDialogs, EachOutcomeHasItsMessage) {
  const wxString saved = SaveDevice1();
  const wxString foreign = InFolder("foreign.zve");
  std::ofstream(foreign.utf8_string()) << "not an environment";
  // The version text is asked from the model, so the expected message follows the supported
  // version.
  const wxString version = m_Model->GetSupportedRestoreVersionText();
  const struct {
    const char* label;
    const wxString* file;
    int scripted;  // 1: the server's own answer
    wxString message;
  } cases[] = {
      {"not an environment", &foreign, 1, "Environment file for restoriation is not valid."},
      {"device present", &saved, 1, "The device \"Roll printer IP\" exists already."},
      {"version", &saved, -14,
       "This Environemt could not be restored.\nOnly Environments from version " + version +
           " or higher are supported. Also Environments from higher versions than the currently installed version "
           "are not supported."},
      {"port", &saved, -16, "The device's port is not available."},
      {"any other", &saved, 7, "Environment Restoration failed."},
  };
  for (const auto& c : cases) {
    // The first two cases rely on the server: the foreign file is rejected, and device 1 was never
    // deleted, so it exists already. The others put their code into the reply: -14 selects the
    // version message, -16 the port message, and 7 has none of its own and gets the general
    // failure.
    if (c.scripted != 1) {
      dravix::SimScript script;
      script.fixed = true;
      script.ints = {{20, c.scripted}};
      Server().scriptCommand(kRestoreCommand, script);
    }
    EXPECT_EQ(Restore(*c.file), std::vector<wxString>{c.message}) << c.label;
    Server().clearScript(kRestoreCommand);
  }
  EXPECT_EQ(Server().ticketIds(TT_OUTPUTDEVICE).size(), 6u) << "nothing was restored";
}

TEST_F(EnvironmentDialogs, WithoutItsAnimationTheProgressWindowStillShowsTheOutcome) {
  const wxString file = SaveDevice1();
  // With the device still present the outcome would be "exists already", so it is deleted to let
  // the restore succeed.
  ASSERT_TRUE(Server().deleteTicket(TT_OUTPUTDEVICE, 1));
  // The save above ran with the usual program folder; from here on the animation is looked for in
  // a folder that does not hold it.
  SetProgramFolder(LocalFolder("program") + "/");
  uitest::LogCapture log;
  EXPECT_EQ(Restore(file), std::vector<wxString>{"Environment restored successfully"});
  EXPECT_TRUE(log.Contains("CRestoreEnvironmentPresenter::OnRestoreEnvironment() Failed to load "));
  EXPECT_TRUE(log.Contains("progress_bar.gif"));
}

TEST_F(EnvironmentDialogs, RestoreEnvironmentScreenshot) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  CRestoreEnvironmentView* const view = OpenRestore();
  // The fixed date keeps the pictured file name the same on every day.
  const wxString file = InFolder("Roll printer IP(01.02.2024).zve");
  std::ofstream(file.utf8_string()) << "x";
  Answers answers;
  Browse(view->GetFilePicker(), answers, file);
  Capture(m_restore.get(), "RestoreEnvironmentDialogScreenshot");
}

}  // namespace
}  // namespace mgmt_test
