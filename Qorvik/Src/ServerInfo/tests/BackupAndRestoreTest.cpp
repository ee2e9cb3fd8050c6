// The backup and restore view on the simulated server: the backup of the ticked categories
// fetched into the chosen folder, restores of a stored set and of a local file, and the undo.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/radiobut.h>
#include <wx/treebase.h>

#include "CustomControl/FlatButton.h"
#include "CustomControl/WaitDialog.h"
#include "DeliveredEnglish.h"
#include "Dialogs/InfoPopup.h"
#include "Localization/TranslationDictionary.h"
#include "ServerInfo/BackupAndRestore.h"
#include "ServerInfo/BackupAndRestorePresenter.h"
#include "ServerInfo/FileChoosers.h"
#include "ServerViewFixture.h"
#include "TreeListView/CTreelistctrl.h"

namespace serverviews_test {
namespace {

namespace fs = std::filesystem;
// Position handed to TextAt to read a command's text argument: the category list of a backup, or
// the path of the set in a restore.
constexpr int kPartsText = 24;

// Drives the real view through its buttons. The helpers below answer the modal windows that a
// click opens, and the tests then compare the view, the model, the recorded commands and the
// simulated server's values.
class BackupAndRestore : public ServerViewFixture {
 protected:
  void SetUp() override {
    ServerViewFixture::SetUp();
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"kBackupAndRestore", "Backup & Restore"},
             {"kBackupBannerNote", "Save the server's settings and data, or bring back a saved state."},
             {"kBackupNote", "Choose what the backup holds:"}, {"kBackupLocation", "Backup location"},
             {"kRestoreNote", "Restore a backup stored on the server or a backup file on this computer."},
             {"kSelectaBackUpFile", "Select a backup file"}, {"kNoBackupAvailable", "No backup available"},
             {"kRestore", "Restore"}, {"kBrowse", "Browse..."}, {"Reset", "Undo restore"},
             {"Reference profiles", "Reference profiles"}, {"Spot Color Tables", "Spot colour tables"},
             {"3cc files", "3cc files"}, {"All tickets", "All tickets"}, {"kWarning", "Warning"},
             {"Backup Status", "Backup status"}, {"Restore Status", "Restore status"}, {"Yes", "Yes"}, {"No", "No"}})
      Translate(key, text);
    StartModel();
    m_folder = fs::path(m_Local.Path()) / "backups";
    fs::create_directories(m_folder);
    wxWindow* const host = Host(wxSize(560, 600));
    // The view is created by class name through wxWidgets' runtime class table and gets its parent
    // and model in Build. A class that is not registered there gives null, which the next
    // assertion stops.
    m_view = wxDynamicCast(wxCreateDynamicObject("CBackup_and_Restore"), CBackup_and_Restore);
    ASSERT_NE(m_view, nullptr);
    ASSERT_TRUE(m_view->Build(host, m_Model.get()));
    Fill(m_view);
  }
  wxString Folder() const { return wxString::FromUTF8(m_folder.string()); }

  // The folder dialog of the backup location answers with the folder.
  void ChooseLocation(const wxString& folder) {
    uitest::ModalAnswer answer([&](wxDialog& shown) {
      // The qualified call stores the path through the base class and bypasses the platform
      // dialog's own SetPath, so the answer does not depend on the native chooser.
      dynamic_cast<wxDirDialog&>(shown).wxDirDialogBase::SetPath(folder);
      return static_cast<int>(wxID_OK);
    });
    uitest::SendButtonClick(m_view->GetBackupLocationCtrl()->GetBrowseButton());
  }
  // The file dialog of the restore file answers with the file; returns the folder it opened in.
  wxString ChooseRestoreFile(const wxString& file) {
    wxString openedIn;
    uitest::ModalAnswer answer([&](wxDialog& shown) {
      auto& files = dynamic_cast<wxFileDialog&>(shown);
      // Read before SetPath, which can move the dialog to another folder.
      openedIn = files.GetDirectory();
      files.SetPath(file);
      // The native chooser may take up a new path only after its events have run. Answering OK
      // before GetPath returns the file could hand the view an older path.
      uitest::PumpUntil([&] { return files.GetPath() == file; });
      return static_cast<int>(wxID_OK);
    });
    uitest::SendButtonClick(m_view->GetRestoreFileCtrl()->GetBrowseButton());
    return openedIn;
  }
  // Looks for the name in column 0 of the top-level rows, selects that row and then delivers the
  // selection event by hand, so the view's handler has run when this returns. Of several rows with
  // the same name the last one is taken.
  void SelectSet(const wxString& name) {
    ADVCTRLSNEW::CTreelistctrl* const list = m_view->GetBackupSetList();
    wxTreeItemIdValue cookie;
    wxTreeItemId found;
    for (wxTreeItemId row = list->GetFirstChild(list->GetRootItem(), cookie); row.IsOk();
         row = list->GetNextChild(list->GetRootItem(), cookie))
      if (list->GetItemText(row, 0) == name) found = row;
    // A failed ASSERT leaves just this helper, not the calling test. A caller that must notice
    // wraps the call, as the first test does with EXPECT_NO_FATAL_FAILURE.
    ASSERT_TRUE(found.IsOk()) << name;
    list->SelectItem(found);
    wxTreeEvent event(wxEVT_TREE_SEL_CHANGED, list->GetId());
    event.SetEventObject(list);
    event.SetItem(found);
    list->GetEventHandler()->ProcessEvent(event);
    uitest::Pump();
  }
  // Clicks the button and answers each window it opens: the progress window until the task
  // ends it, any other window with 5100. Returns the titles in order.
  std::vector<wxString> RunTask(wxWindow* button) {
    std::vector<wxString> titles;
    uitest::ModalAnswer answer([&](wxDialog& dialog) {
      titles.push_back(dialog.GetTitle());
      // The progress window has to stay open until the task itself closes it; answering it like a
      // popup would end the wait early.
      if (dynamic_cast<CIndefiniteMessageDlg*>(&dialog)) return WaitForTheEnd(dialog);
      return kPopupOk;
    });
    uitest::SendButtonClick(button);
    return titles;
  }
  // Clicks the button and answers each window as RunTask does until `windows` were shown;
  // returns the popups' messages.
  std::vector<wxString> PopupMessages(wxWindow* button, size_t windows) {
    std::vector<wxString> messages;
    size_t shown = 0;
    uitest::ModalAnswer answer([&](wxDialog& dialog) {
      // Progress windows count here but add no message. A failing backup therefore needs `windows`
      // = 2, progress and failure popup, and returns one message; a failing undo also needs 2,
      // question and failure popup, and returns both.
      ++shown;
      if (dynamic_cast<CIndefiniteMessageDlg*>(&dialog)) return WaitForTheEnd(dialog);
      if (auto* const popup = dynamic_cast<CInfoPopup*>(&dialog)) messages.push_back(popup->GetMessage()->GetLabel());
      return kPopupOk;
    });
    uitest::SendButtonClick(button);
    // The last popup can open after the click has returned. The answer object must still exist
    // then, so the wait stands inside its scope.
    uitest::PumpUntil([&] { return shown >= windows; });
    return messages;
  }
  // Makes a scripted reply whose result the model takes as the task's status: with Answer(7) for a
  // backup, GetBackUpStatus() gives 7.
  static dravix::SimScript Answer(int result) {
    dravix::SimScript script;
    script.fixed = true;
    script.ints = {{20, result}};
    return script;
  }
  // Values come back in the form the server stores them: a number as plain 1, a text within single
  // quotes, which the expected file names below include.
  std::string ServerText(const char* key) { return ServerValue(0, 0, key); }

  // A backup of reference profiles and 3cc files into the backup folder; returns the local file.
  fs::path BackUp() {
    ChooseLocation(Folder());
    Check(m_view->GetReferenceProfilesBox(), true);
    Check(m_view->Get3ccFilesBox(), true);
    // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns a path.
    EXPECT_EQ(RunTask(m_view->GetBackupButton()), (std::vector<wxString>{"BACKUP STATUS"}));
    // The local file is named by the translation of kBackup, so its name follows the dictionary in
    // force when this runs.
    return m_folder / TranslateKey("kBackup").utf8_string();
  }

  fs::path m_folder;
  CBackup_and_Restore* m_view = nullptr;
};

// Follows one backup from the ticks to the file: the command must name the two ticked categories,
// and the fetched file must hold the same list, which shows that it came from this very command.
TEST_F(BackupAndRestore, BackupOfTheTickedCategoriesArrivesInTheLocation) {
  EXPECT_TRUE(m_view->GetBackupButton()->IsShownOnScreen());
  EXPECT_FALSE(m_view->GetRestoreButton()->IsShownOnScreen());
  const fs::path file = BackUp();
  EXPECT_EQ(m_Model->GetBackUpStatus(), 0);
  const auto sent = Commands("remote.system.backup");
  // ASSERT, since the next line reads sent[0] and an empty list would have no such element.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(TextAt(sent[0].request, kPartsText), "REF,CCC");
  ASSERT_TRUE(fs::is_regular_file(file));
  std::ifstream in(file);
  std::stringstream body;
  body << in.rdbuf();
  EXPECT_NE(body.str().find("parts REF,CCC"), std::string::npos) << body.str();
  // The new set is listed for a restore.
  Choose(m_view->GetRestoreModeButton());
  EXPECT_FALSE(m_view->GetBackupButton()->IsShownOnScreen());
  EXPECT_TRUE(m_view->GetRestoreButton()->IsShownOnScreen());
  EXPECT_NO_FATAL_FAILURE(SelectSet(kBackupName));
}

// One choice of the backup location serves both halves of the view: the restore chooser takes the
// folder as its default and opens there.
TEST_F(BackupAndRestore, LocationIsKeptAndMovesTheRestoreChooser) {
  ChooseLocation(Folder());
  EXPECT_EQ(m_view->GetBackupLocation(), Folder());
  EXPECT_EQ(m_view->GetRestoreFileCtrl()->GetDefaultDir(), Folder());
  Choose(m_view->GetRestoreModeButton());
  // The temporary stream closes at the end of the statement, so the file is complete on disk
  // before the chooser is asked for it.
  std::ofstream(m_folder / "old.bak") << "x";
  EXPECT_EQ(ChooseRestoreFile(Folder() + "/old.bak"), Folder());
}

// The set and the local file exclude each other, and the later choice counts. The recorded traffic
// tells which was used: a set on the server needs the restore command alone, a local file needs an
// upload before it.
TEST_F(BackupAndRestore, RestoreTakesTheSelectedSetOrTheLocalFile) {
  const fs::path file = BackUp();
  Choose(m_view->GetRestoreModeButton());
  EXPECT_FALSE(m_view->GetRestoreButton()->IsEnabled()) << "nothing chosen yet";

  // A file chosen, then a set selected: the set wins.
  const fs::path local = fs::path(m_Local.Path()) / "copy.bak";
  // A true backup under another name: the restore accepts its content, and copy.bak in a request
  // can only mean the local file.
  fs::copy_file(file, local);
  ChooseRestoreFile(wxString::FromUTF8(local.string()));
  EXPECT_TRUE(m_view->GetRestoreButton()->IsEnabled());
  SelectSet(kBackupName);
  EXPECT_TRUE(m_view->GetRestoreButton()->IsEnabled());
  // Drops the records of the backup made above, so the counts below belong to this restore alone.
  m_Sim.Server().clearRecords();
  // The progress window still bears the title it had for the backup.
  EXPECT_EQ(RunTask(m_view->GetRestoreButton()), (std::vector<wxString>{"BACKUP STATUS"}));
  EXPECT_EQ(m_Model->GetRestoreStatus(), 0);
  EXPECT_TRUE(m_Sim.Records(dravix::SimRecord::Kind::PutFile).empty()) << "the server's own set";
  auto sent = Commands("remote.system.restore");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(TextAt(sent[0].request, kPartsText), std::string("$(BACKUP)/") + kBackupName);
  // A restore that succeeds is only noted for the next server start; this flag and the file name
  // checked further down are what an undo takes back.
  EXPECT_EQ(ServerText("System/RestoreAtStartup"), "1");

  // Choosing the file again unselects the set: the file goes up first.
  ChooseRestoreFile(wxString::FromUTF8(local.string()));
  EXPECT_TRUE(m_view->GetSelectedBackupSet().empty());
  m_Sim.Server().clearRecords();
  RunTask(m_view->GetRestoreButton());
  const auto puts = m_Sim.Records(dravix::SimRecord::Kind::PutFile);
  ASSERT_EQ(puts.size(), 1u);
  // The upload goes into the server's backup folder under the file's own name, and the restore
  // command then names that same path.
  EXPECT_EQ(puts[0].name, "$(BACKUP)/copy.bak");
  sent = Commands("remote.system.restore");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(TextAt(sent[0].request, kPartsText), "$(BACKUP)/copy.bak");
  EXPECT_EQ(m_Model->GetRestoreStatus(), 0);
  EXPECT_EQ(ServerText("System/RestoreFilename"), "'$(BACKUP)/copy.bak'");
}

// The chosen file exists but holds no backup. The server's code -13 must reach the model, one
// popup must tell the reason, and no restore may be left pending.
TEST_F(BackupAndRestore, AFailedRestoreIsReported) {
  Choose(m_view->GetRestoreModeButton());
  const fs::path local = fs::path(m_Local.Path()) / "notabackup.bak";
  std::ofstream(local) << "something else";
  ChooseRestoreFile(wxString::FromUTF8(local.string()));
  // Declared outside the block because the lambda fills it while the answer object lives and the
  // checks read it after that object is gone.
  std::vector<wxString> messages;
  {
    uitest::ModalAnswer answer([&](wxDialog& dialog) {
      if (dynamic_cast<CIndefiniteMessageDlg*>(&dialog)) return WaitForTheEnd(dialog);
      if (auto* const popup = dynamic_cast<CInfoPopup*>(&dialog)) messages.push_back(popup->GetMessage()->GetLabel());
      return kPopupOk;
    });
    uitest::SendButtonClick(m_view->GetRestoreButton());
    uitest::PumpUntil([&] { return !messages.empty(); });
  }
  EXPECT_EQ(m_Model->GetRestoreStatus(), -13);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Invalid file"), wxString::npos) << messages[0];
  EXPECT_EQ(ServerText("System/RestoreAtStartup"), "0");
}

// Asks the same question twice. Declined, it must leave the server's values and the selection
// alone; confirmed, it must send one command and clear both.
TEST_F(BackupAndRestore, UndoTakesThePendingRestoreBackOnlyWhenConfirmed) {
  BackUp();
  Choose(m_view->GetRestoreModeButton());
  SelectSet(kBackupName);
  RunTask(m_view->GetRestoreButton());
  // Without a pending restore the checks after the declined question would prove nothing.
  ASSERT_EQ(ServerText("System/RestoreAtStartup"), "1");
  m_Sim.Server().clearRecords();
  {
    uitest::ModalAnswer no(kPopupCancel);
    uitest::SendButtonClick(m_view->GetUndoRestoreButton());
    EXPECT_EQ(no.Count(), 1);
  }
  // An absent command can't be waited for, so the test gives a wrongly sent one 200 ms to arrive
  // before it looks at the records.
  uitest::PumpFor(200);
  EXPECT_TRUE(Commands("remote.system.restorereset").empty());
  EXPECT_EQ(ServerText("System/RestoreAtStartup"), "1");
  EXPECT_FALSE(m_view->GetSelectedBackupSet().empty());

  wxString message;
  {
    uitest::ModalAnswer yes([&](wxDialog& dialog) {
      // The cast to a reference throws if another kind of window opens, so the answer can't go to
      // the wrong dialog unnoticed.
      message = dynamic_cast<CInfoPopup&>(dialog).GetMessage()->GetLabel();
      return kPopupOk;
    });
    uitest::SendButtonClick(m_view->GetUndoRestoreButton());
  }
  EXPECT_EQ(message, "You are about to undo the restored backup. Do you want to continue?");
  ASSERT_TRUE(WaitUntil([&] { return !Commands("remote.system.restorereset").empty(); }));
  EXPECT_EQ(WordAt(Commands("remote.system.restorereset")[0].request, 2), 0);
  // A second wait, because the command is on record before its effect on the stored value needs to
  // be visible.
  ASSERT_TRUE(WaitUntil([&] { return ServerText("System/RestoreAtStartup") == "0"; }));
  EXPECT_EQ(ServerText("System/RestoreFilename"), "''");
  EXPECT_TRUE(m_view->GetSelectedBackupSet().empty());
  EXPECT_FALSE(m_view->GetRestoreButton()->IsEnabled());
}

// Only 0 is a backup made: any other answer, however positive, is a failure to tell.
TEST_F(BackupAndRestore, ABackupTheServerAnswersWithAnErrorCodeIsReported) {
  // The failure texts checked below are not among those SetUp translates; they come from the
  // delivered dictionary.
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  ChooseLocation(Folder());
  Check(m_view->GetReferenceProfilesBox(), true);
  for (const int code : {1, 7}) {
    SCOPED_TRACE(code);
    Server().scriptCommand("remote.system.backup", Answer(code));
    // Two windows are shown, but the progress window leaves no message, so a single text is
    // expected. It has no second line because the failure came without a detail.
    EXPECT_EQ(PopupMessages(m_view->GetBackupButton(), 2), (std::vector<wxString>{"The server task failed."}));
    EXPECT_EQ(m_Model->GetBackUpStatus(), code);
    EXPECT_TRUE(fs::is_empty(m_folder)) << "nothing fetched";
  }
}

// A refused undo is told; the restore stays pending on the server.
TEST_F(BackupAndRestore, AnUndoTheServerRefusesIsReported) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  // The set takes the delivered dictionary's name for a backup.
  const std::string set = BackUp().filename().string();
  Choose(m_view->GetRestoreModeButton());
  SelectSet(wxString::FromUTF8(set));
  RunTask(m_view->GetRestoreButton());
  ASSERT_EQ(ServerText("System/RestoreAtStartup"), "1");
  dravix::SimScript refused;
  // Two ways to fail: here the reply itself carries an error code, while Answer(-1) is a reply
  // that arrives in order and bears a negative result. Both must give the same messages.
  refused.code = 5;
  const struct {
    const char* label;
    dravix::SimScript script;
  } cases[] = {{"refused", refused}, {"answered not done", Answer(-1)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Server().scriptCommand("remote.system.restorereset", c.script);
    const std::vector<wxString> messages = PopupMessages(m_view->GetUndoRestoreButton(), 2);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "You are about to undo the restored backup. Do you want to continue?");
    // The general sentence, a line break and the detail, as OnStatusChanged joins them.
    EXPECT_EQ(messages[1], "The server task failed.\nThe restore could not be undone.");
    EXPECT_EQ(ServerText("System/RestoreAtStartup"), "1");
    EXPECT_EQ(ServerText("System/RestoreFilename"), "'$(BACKUP)/" + set + "'");
  }
  // A later restore refused without a message of its own does not repeat the undo's.
  Server().scriptCommand("remote.system.restore", Answer(5));
  SelectSet(wxString::FromUTF8(set));
  // One line alone: the detail left by the failed undo must not appear under this later failure.
  EXPECT_EQ(PopupMessages(m_view->GetRestoreButton(), 2), (std::vector<wxString>{"The server task failed."}));
}

// Takes a picture of each mode and checks that its lowest button ends inside the view, so a layout
// that grows too tall fails here and not just in the picture.
TEST_F(BackupAndRestore, BackupAndRestoreScreenshot) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  // The labels as a user sees them; the backup then takes that name.
  Translate("kBackup", "Backup");
  // The view made in SetUp already shows the test's own labels, so it is replaced by one built
  // after the delivered dictionary is loaded.
  m_view->Destroy();
  m_view = wxDynamicCast(wxCreateDynamicObject("CBackup_and_Restore"), CBackup_and_Restore);
  ASSERT_TRUE(m_view->Build(m_frame->Panel(), m_Model.get()));
  Fill(m_view);
  ChooseLocation(Folder());
  Check(m_view->GetAllTicketsBox(), true);
  uitest::Pump();
  EXPECT_LE(m_view->GetBackupButton()->GetRect().GetBottom(), m_view->GetClientSize().y);
  Capture(m_frame->Frame(), "BackupScreenshot");
  // Puts a set on the server; without it the restore list would have no row for the SelectSet
  // below.
  BackUp();
  Choose(m_view->GetRestoreModeButton());
  SelectSet("Backup");
  uitest::Pump();
  EXPECT_LE(m_view->GetUndoRestoreButton()->GetRect().GetBottom(), m_view->GetClientSize().y);
  Capture(m_frame->Frame(), "RestoreScreenshot");
}

}  // namespace
}  // namespace serverviews_test
