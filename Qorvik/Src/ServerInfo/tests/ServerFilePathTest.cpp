// The server file paths view on the simulated server: moves recorded for the next restart,
// locations inside the current folder refused, Apply and Reset, and the note for a server on
// another computer.
#include <filesystem>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dirdlg.h>
#include <wx/statbmp.h>

#include "CustomControl/FlatButton.h"
#include "DeliveredEnglish.h"
#include "Dialogs/InfoPopup.h"
#include "ServerInfo/FileChoosers.h"
#include "ServerInfo/ServerFilePath.h"
#include "ServerInfo/ServerFilePathPresenter.h"
#include "ServerControl.h"
#include "ServerViewFixture.h"

namespace serverviews_test {
namespace {

namespace fs = std::filesystem;
using Row = CServerFilePath::Row;

// Keys in the server's own ticket that hold the recorded locations of the Output and Temporary
// rows. ServerKey gives their value as the word string, a space and the path.
constexpr const char* kPrintMove = "System/Folders/PrintLoc";
constexpr const char* kTempMove = "System/Folders/TempMoveLoc";

// Unlike a fixture that builds its view in SetUp, this one leaves that to Open, so a test can
// first prepare folders or texts and choose between a local and a remote server.
class ServerFilePaths : public ServerViewFixture {
 protected:
  void SetUp() override {
    ServerViewFixture::SetUp();
    // The texts are registered here, before Open builds the view.
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"kServerFilePaths", "Server File Paths"},
             {"kServerFilePathsNote", "New locations take effect when the server restarts."},
             {"kRemoteServerFilePathsNote", "The server's folders can only be changed on the server computer."},
             {"kBrowse", "Browse..."}, {"Reset", "Reset"}, {"Apply", "Apply"},
             {"Requires restart of server", "Requires restart of server"}})
      Translate(key, text);
  }
  // The model must be started first, because Build receives it. With remote set, the server counts
  // as one on another computer.
  void Open(bool remote = false) {
    if (remote)
      StartModelOnRemoteServer();
    else
      StartModel();
    wxWindow* const host = Host(wxSize(520, 640));
    m_view = wxDynamicCast(wxCreateDynamicObject("CServerFilePath"), CServerFilePath);
    ASSERT_NE(m_view, nullptr);
    ASSERT_TRUE(m_view->Build(host, m_Model.get()));
    Fill(m_view);
  }
  // A folder of this computer below the test's own folder.
  wxString NewFolder(const std::string& below) {
    // Missing parents are created too and an existing folder is no error, so jobs/inner can be
    // made after jobs.
    const fs::path folder = fs::path(m_Local.Path()) / below;
    fs::create_directories(folder);
    return wxString::FromUTF8(folder.string());
  }
  // The row's folder dialog answers with the folder; returns the messages shown.
  std::vector<wxString> Choose(Row row, const wxString& folder) {
    std::vector<wxString> messages;
    // One answer serves both windows a choice can bring: the folder dialog, and the popup that
    // follows when the folder is refused. An empty result means the choice was accepted without a
    // message.
    uitest::ModalAnswer answer([&](wxDialog& shown) {
      if (auto* const popup = dynamic_cast<CInfoPopup*>(&shown)) {
        messages.push_back(popup->GetMessage()->GetLabel());
        return kPopupOk;
      }
      // The base class's SetPath stores the folder without running the platform dialog's own
      // version. Any window other than a folder dialog makes the reference cast throw.
      dynamic_cast<wxDirDialog&>(shown).wxDirDialogBase::SetPath(folder);
      // The cast gives both returns the type int, which the lambda needs to have a single return
      // type.
      return static_cast<int>(wxID_OK);
    });
    uitest::SendButtonClick(m_view->GetRowCtrl(row)->GetBrowseButton());
    return messages;
  }

  CServerFilePath* m_view = nullptr;
};

TEST_F(ServerFilePaths, NewPathInsideTheOldOneIsRefused) {
  Open();
  // Inside means below the old folder, with either kind of slash. C:\Data\Jobs2 only shares the
  // first letters and is a neighbour, so it passes. The comparison respects case, so the
  // lower-case path passes too, and so does the old folder itself.
  const struct {
    const char* newPath;
    bool refused;
  } cases[] = {
      {"C:\\Data\\Jobs\\New", true}, {"C:/Data/Jobs/New", true},  {"C:\\Data\\Jobs2", false},
      {"c:\\data\\jobs\\new", false}, {"C:\\Data\\Jobs", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.newPath);
    std::vector<wxString> messages;
    wxString title;
    bool inside = false;
    {
      uitest::ModalAnswer answer([&](wxDialog& shown) {
        title = shown.GetTitle();
        messages.push_back(dynamic_cast<CInfoPopup&>(shown).GetMessage()->GetLabel());
        return kPopupOk;
      });
      // The presenter shows the message itself and also returns the verdict, so a caller has no
      // message of its own to show. Both are checked.
      inside = m_view->GetPresenter()->IsNewPathInsideOldPath("C:\\Data\\Jobs", c.newPath);
    }
    EXPECT_EQ(inside, c.refused);
    if (c.refused) {
      EXPECT_EQ(messages, (std::vector<wxString>{"New path should not be inside old path."}));
      EXPECT_EQ(title, "SERVER FILE PATHS");
    } else {
      EXPECT_TRUE(messages.empty());
    }
  }
}

TEST_F(ServerFilePaths, ChosenFolderIsRecordedAsAMoveWithItsStatus) {
  const wxString jobs = NewFolder("jobs");
  Open();
  // The rows show the server's folders where they exist on this computer.
  EXPECT_EQ(m_view->GetRowPath(CServerFilePath::kJobs), m_Model->GetJobTargetFolder().StartsWith("$(")
                                                             ? wxString()
                                                             : m_Model->GetJobTargetFolder());
  EXPECT_FALSE(m_view->GetRowWarning(CServerFilePath::kJobs)->IsShown());
  EXPECT_TRUE(Choose(CServerFilePath::kJobs, jobs).empty());
  // The choice changes the target in the model at once; Apply is not needed for that.
  EXPECT_EQ(m_Model->GetJobTargetFolder(), jobs);
  EXPECT_TRUE(m_Model->IsJobFolderMovePending());
  EXPECT_EQ(m_Model->GetJobFolderMoveError(), "Requires restart of server");
  EXPECT_TRUE(m_view->GetRowWarning(CServerFilePath::kJobs)->IsShown());
  EXPECT_EQ(m_view->GetRowWarning(CServerFilePath::kJobs)->GetToolTipText(), "Requires restart of server");
  EXPECT_TRUE(m_Log.Has("CServerFilePathPresenter::JobsFolderPathChanged():: Job Folder Path changed from", 4));

  // Inside the location just chosen: refused, the row shows the chosen one again.
  const wxString inner = NewFolder("jobs/inner");
  // The check runs against the target just recorded, not against the folder the server still uses:
  // jobs/inner is refused because it lies inside jobs.
  EXPECT_EQ(Choose(CServerFilePath::kJobs, inner),
            (std::vector<wxString>{"New path should not be inside old path."}));
  EXPECT_EQ(m_view->GetRowPath(CServerFilePath::kJobs), jobs);
  EXPECT_EQ(m_Model->GetJobTargetFolder(), jobs);
  EXPECT_TRUE(m_Log.Has(
      "CServerFilePathPresenter::JobsFolderPathChanged():: Job Folder Path could not be changed to " + inner.utf8_string(),
      4));

  // The same folder again: accepted and written again.
  m_Model->SetJobFolderMoveError("something else");
  // A different text was put in as a marker, so finding the restart notice again proves that
  // choosing the same folder writes the entry again.
  EXPECT_TRUE(Choose(CServerFilePath::kJobs, jobs).empty());
  EXPECT_EQ(m_Model->GetJobFolderMoveError(), "Requires restart of server");
}

TEST_F(ServerFilePaths, TheJDFFolderWritesOnlyTheListenerPath) {
  Open();
  // The old values are kept because this row behaves unlike the jobs row: the path changes and a
  // move is pending, but the move's error text has to stay as it was.
  const wxString before = m_Model->GetJDFFolderMoveError();
  const wxString oldPath = m_Model->GetJDFListenerPath();
  const bool shownBefore = m_view->GetRowWarning(CServerFilePath::kJDFExport)->IsShown();
  const wxString jdf = NewFolder("jdf");
  EXPECT_TRUE(Choose(CServerFilePath::kJDFExport, jdf).empty());
  EXPECT_EQ(m_Model->GetJDFListenerPath(), jdf);
  EXPECT_TRUE(m_Model->IsJDFFolderMovePending());
  EXPECT_EQ(m_Model->GetJDFFolderMoveError(), before);
  EXPECT_FALSE(m_Model->IsJobFolderMovePending());
  EXPECT_EQ(m_view->GetRowWarning(CServerFilePath::kJDFExport)->IsShown(), shownBefore) << "until the next update";
  EXPECT_TRUE(
      m_Log.Has("CServerFilePathPresenter::ExportJDFFolderPath():: JDF Folder Path changed from " +
                    oldPath.utf8_string() + " to " + jdf.utf8_string(),
                4));
  // The choice alone leaves the warning icon as it was; it follows the pending move only when the
  // view is updated.
  m_view->GetPresenter()->UpdateView();
  EXPECT_TRUE(m_view->GetRowWarning(CServerFilePath::kJDFExport)->IsShown());
}

// Apply sends the recorded moves to the server, Reset sends the folders taken back; both read
// from the server's own ticket.
TEST_F(ServerFilePaths, ApplyKeepsTheMovesAndResetTakesThemBack) {
  Open();
  const wxString output = NewFolder("output");
  const wxString temp = NewFolder("temp");
  Choose(CServerFilePath::kOutput, output);
  Choose(CServerFilePath::kTemporary, temp);
  // Until Apply, a chosen folder exists only in the model, and the server's ticket still holds its
  // earlier value.
  EXPECT_NE(ServerKey(Server(), 0, 0, kPrintMove), "string " + output.utf8_string()) << "not before Apply";
  uitest::SendButtonClick(m_view->GetApplyButton());
  EXPECT_FALSE(m_Model->IsValueChanged()) << "the moves went out of the pending changes";
  EXPECT_EQ(ServerKey(Server(), 0, 0, kPrintMove), "string " + output.utf8_string());
  EXPECT_EQ(ServerKey(Server(), 0, 0, kTempMove), "string " + temp.utf8_string());
  // Apply empties the pending changes but not the moves: these stay pending, with the new folder
  // as their target, after the server has received them.
  EXPECT_TRUE(m_Model->IsPrintFolderMovePending());
  EXPECT_TRUE(m_Model->IsTempFolderMovePending());
  EXPECT_EQ(m_Model->GetPrintTargetFolder(), output);

  uitest::SendButtonClick(m_view->GetResetButton());
  EXPECT_FALSE(m_Model->IsValueChanged());
  // Reset does not delete the entry. It writes the current folder as the new location, and a
  // target equal to the current folder counts as no move.
  EXPECT_EQ(ServerKey(Server(), 0, 0, kPrintMove), "string " + m_Model->GetPrintFolder().utf8_string());
  EXPECT_EQ(ServerKey(Server(), 0, 0, kTempMove), "string " + m_Model->GetTempFolder().utf8_string());
  EXPECT_FALSE(m_Model->IsPrintFolderMovePending());
  EXPECT_FALSE(m_Model->IsTempFolderMovePending());
  EXPECT_EQ(m_Model->GetPrintTargetFolder(), m_Model->GetPrintFolder());
  EXPECT_FALSE(m_view->GetRowWarning(CServerFilePath::kOutput)->IsShown());
  EXPECT_FALSE(m_view->GetRowWarning(CServerFilePath::kTemporary)->IsShown());
}

// A row shows the server's folder as the server names it, also where this computer has no such
// folder: after Reset it never goes on showing the folder just thrown away.
TEST_F(ServerFilePaths, ResetShowsTheServersFolderWhereThisComputerLacksIt) {
  Open();
  const wxString serverFolder = m_Model->GetPrintFolder();
  // The server's folder is removed from this computer, so the row can't depend on finding it on
  // the disk.
  fs::remove_all(serverFolder.utf8_string());
  ASSERT_FALSE(fs::exists(serverFolder.utf8_string()));
  const wxString output = NewFolder("output");
  Choose(CServerFilePath::kOutput, output);
  // Makes sure the row really shows the new folder first; otherwise the check after Reset would
  // prove nothing.
  ASSERT_EQ(m_view->GetRowPath(CServerFilePath::kOutput), output);
  uitest::SendButtonClick(m_view->GetResetButton());
  EXPECT_EQ(ServerKey(Server(), 0, 0, kPrintMove), "string " + serverFolder.utf8_string());
  EXPECT_EQ(m_view->GetRowPath(CServerFilePath::kOutput), serverFolder);
}

// Apply or Reset while the server does not answer: the moves stay pending and the user is
// told; once the server answers again the same button sends them.
TEST_F(ServerFilePaths, ApplyAndResetWithTheServerStoppedKeepTheMovesAndSaySo) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Open();
  const wxString output = NewFolder("output");
  Choose(CServerFilePath::kOutput, output);
  const std::string before = ServerKey(Server(), 0, 0, kPrintMove);
  std::vector<wxString> messages;
  // Lives until the end of the test, so it answers the popups of both rounds. Any window other
  // than the popup makes the reference cast throw.
  const uitest::ModalAnswer answer([&](wxDialog& shown) {
    messages.push_back(dynamic_cast<CInfoPopup&>(shown).GetMessage()->GetLabel());
    return kPopupOk;
  });
  const struct {
    const char* button;
    std::string sent;
  } cases[] = {{"Apply", "string " + output.utf8_string()},
               {"Reset", "string " + m_Model->GetPrintFolder().utf8_string()}};
  // Tracks what the server should hold. It starts with the value from before the choice, and after
  // the Apply round it is the output folder, which the failed Reset must then leave in place.
  std::string onServer = before;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    wxWindow* const button = std::string(c.button) == "Apply" ? m_view->GetApplyButton() : m_view->GetResetButton();
    // Cleared for each round, so that the size of 1 further down counts this round's message
    // alone.
    messages.clear();
    // Stopped before the click, so the button meets a server that can't answer.
    Server().stop();
    uitest::SendButtonClick(button);
    EXPECT_EQ(messages, std::vector<wxString>{"The changes could not be saved on the server. They are kept: save "
                                              "them again when the server answers."});
    EXPECT_TRUE(m_Model->IsValueChanged()) << "kept";

    // The ticket can be read only with the server running again, and it must still hold the value
    // from before the failed click.
    StartServerAgain();
    EXPECT_EQ(ServerKey(Server(), 0, 0, kPrintMove), onServer) << "nothing sent";
    // The same button is pressed again without a new choice, which works only because the failed
    // attempt kept the changes.
    uitest::SendButtonClick(button);
    EXPECT_EQ(messages.size(), 1u) << "no second message";
    EXPECT_EQ(ServerKey(Server(), 0, 0, kPrintMove), c.sent);
    EXPECT_FALSE(m_Model->IsValueChanged());
    onServer = c.sent;
  }
}

TEST_F(ServerFilePaths, AnotherComputersServerShowsTheNoteOnly) {
  // The server's folders exist on this computer, yet the rows stay empty.
  const std::string jobs = m_Local.Path();
  Open(true);
  EXPECT_FALSE(m_Model->IsLocalServer());
  EXPECT_TRUE(m_view->IsRemoteServerNoteShown());
  for (int row = 0; row < CServerFilePath::kRowCount; ++row) {
    EXPECT_TRUE(m_view->GetRowPath(static_cast<Row>(row)).empty()) << row;
    // IsShownOnScreen also looks at the parents, so the check holds whether a row is hidden itself
    // or together with the window around it.
    EXPECT_FALSE(m_view->GetRowCtrl(static_cast<Row>(row))->IsShownOnScreen()) << row;
  }
  Capture(m_frame->Frame(), "ServerFilePathsRemoteScreenshot");
}

TEST_F(ServerFilePaths, ServerFilePathsScreenshot) {
  const DeliveredEnglish english;
  ASSERT_TRUE(english.Loaded());
  Open();
  // Two moves are recorded so that the picture shows rows with their restart warning beside rows
  // without one.
  Choose(CServerFilePath::kJobs, NewFolder("jobs"));
  Choose(CServerFilePath::kReferenceProfiles, NewFolder("profiles"));
  EXPECT_FALSE(m_view->IsRemoteServerNoteShown());
  uitest::Pump();
  // With the delivered texts the Apply button must still end inside the view, and the warning icon
  // must not run past its right edge.
  EXPECT_LE(m_view->GetApplyButton()->GetRect().GetBottom(), m_view->GetClientSize().y);
  EXPECT_LE(m_view->GetRowWarning(CServerFilePath::kJobs)->GetRect().GetRight(), m_view->GetClientSize().x);
  Capture(m_frame->Frame(), "ServerFilePathsScreenshot");
}

}  // namespace
}  // namespace serverviews_test
