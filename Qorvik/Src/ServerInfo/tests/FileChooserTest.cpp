// The file and folder choosers: what the dialogs' answers make of the field and the events.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "CustomControl/FlatButton.h"
#include "ServerInfo/FileChoosers.h"
#include "ServerViewFixture.h"

namespace serverviews_test {
namespace {

namespace fs = std::filesystem;

// Places single choosers on a bare host panel and notes the events that reach the panel, so a test
// can tell a choice that was announced from a path that was set silently.
class FileChoosers : public ServerViewFixture {
 protected:
  void SetUp() override {
    ServerViewFixture::SetUp();
    m_host = Host(wxSize(520, 160));
    // The process id keeps test runs that go on at the same time out of each other's folder.
    m_folder = fs::temp_directory_path() / ("serverviews-" + std::to_string(::getpid()));
    fs::create_directories(m_folder / "backups");
    // Bound on the host and not on the choosers, so a chooser made later in a test is covered too.
    // The prefix tells the two kinds of event apart in one list.
    m_host->Bind(EVT_SELECT_FILE, [this](CSelectFileEvent& e) { m_events.push_back("file " + e.GetPath()); });
    m_host->Bind(EVT_FILE_PATH_CHANGED, [this](CFilePathEvent& e) { m_events.push_back("folder " + e.GetPath()); });
  }
  void TearDown() override {
    std::error_code ec;
    // With an error code the removal does not throw, so the fixture's own TearDown runs even if
    // the folder can't be deleted.
    fs::remove_all(m_folder, ec);
    ServerViewFixture::TearDown();
  }
  wxString Folder(const char* below = nullptr) const {
    return wxString::FromUTF8((below ? m_folder / below : m_folder).string());
  }

  CSelectFileCtrl* NewFileCtrl() {
    // Before any choice the control's path is its start folder, which is why the tests expect
    // Folder() from GetPath.
    auto* const ctrl = new CSelectFileCtrl(m_host, 1009, "Choose a backup", Folder(), "", "Backups (*.bak)|*.bak",
                                           wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    ctrl->SetLabelText("Restore file");
    ctrl->SetButtonLabel("Browse");
    m_host->GetSizer()->Add(ctrl, 0, wxALL, 10);
    m_host->Layout();
    return ctrl;
  }
  CFilePathCtrl* NewPathCtrl(bool rejectRoots) {
    auto* const ctrl = new CFilePathCtrl(m_host, 1007, Folder(), rejectRoots);
    ctrl->SetButtonLabel("Browse");
    m_host->GetSizer()->Add(ctrl, 0, wxALL, 10);
    m_host->Layout();
    return ctrl;
  }

  wxWindow* m_host = nullptr;
  fs::path m_folder;
  std::vector<wxString> m_events;
};

// A cancelled dialog must leave path and events untouched. A choice must change the path and send
// exactly one event with it; the dialog must also open in the start folder with the given filter.
TEST_F(FileChoosers, FileChooserStartsInItsFolderAndReportsAChoice) {
  CSelectFileCtrl* const ctrl = NewFileCtrl();
  EXPECT_EQ(ctrl->GetPath(), Folder());
  // Cancelled: nothing changes, nothing is sent.
  {
    uitest::ModalAnswer cancel(wxID_CANCEL);
    uitest::SendButtonClick(ctrl->GetBrowseButton());
    EXPECT_EQ(cancel.Count(), 1);
  }
  EXPECT_EQ(ctrl->GetPath(), Folder());
  EXPECT_TRUE(m_events.empty());

  const wxString chosen = Folder("backups/monday.bak");
  std::ofstream(m_folder / "backups/monday.bak") << "backup";
  wxString openedIn, wildcard;
  {
    uitest::ModalAnswer answer([&](wxDialog& shown) {
      auto& files = dynamic_cast<wxFileDialog&>(shown);
      openedIn = files.GetDirectory();
      wildcard = files.GetWildcard();
      files.SetPath(chosen);
      // The native chooser may report the file only after its events have run, so OK waits for
      // that.
      uitest::PumpUntil([&] { return files.GetPath() == chosen; });
      return static_cast<int>(wxID_OK);
    });
    uitest::SendButtonClick(ctrl->GetBrowseButton());
  }
  EXPECT_EQ(openedIn, Folder());
  EXPECT_EQ(wildcard, "Backups (*.bak)|*.bak");
  EXPECT_EQ(ctrl->GetPath(), chosen);
  EXPECT_EQ(m_events, (std::vector<wxString>{"file " + chosen}));
}

// Paths set by code are taken even if no such file exists, an empty one is dropped, and none of
// these calls sends an event.
TEST_F(FileChoosers, FileChooserSetPathIgnoresAnEmptyPath) {
  CSelectFileCtrl* const ctrl = NewFileCtrl();
  ctrl->SetPath("");
  EXPECT_EQ(ctrl->GetPath(), Folder());
  ctrl->SetPath("/srv/other.bak");
  EXPECT_EQ(ctrl->GetPath(), "/srv/other.bak");
  ctrl->SetDefaultDir("/srv");
  EXPECT_EQ(ctrl->GetDefaultDir(), "/srv");
  EXPECT_TRUE(m_events.empty());
}

TEST_F(FileChoosers, FolderChooserRefusesTheRootWhenAsked) {
  struct Case {
    bool rejectRoots;
    const char* chosen;  // below the test folder, or "/" for the root
    bool taken;
  };
  // The root is refused when asked, an ordinary folder passes under the same setting, and the root
  // passes when roots are allowed.
  const Case cases[] = {{true, "/", false}, {true, "backups", true}, {false, "/", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.chosen) + (c.rejectRoots ? " refusing roots" : " taking roots"));
    m_events.clear();
    CFilePathCtrl* const ctrl = NewPathCtrl(c.rejectRoots);
    const wxString chosen = std::string(c.chosen) == "/" ? wxString("/") : Folder(c.chosen);
    wxString title;
    std::vector<wxString> messages;
    {
      uitest::ModalAnswer answer([&](wxDialog& shown) {
        // A refusal opens a second window from within the same click. The message box is therefore
        // tested for first; anything else must be the folder dialog, or the cast throws.
        if (auto* const message = dynamic_cast<wxMessageDialog*>(&shown)) {
          messages.push_back(message->GetMessage());
          return static_cast<int>(wxID_OK);
        }
        auto& folders = dynamic_cast<wxDirDialog&>(shown);
        title = folders.GetMessage();
        folders.wxDirDialogBase::SetPath(chosen);
        return static_cast<int>(wxID_OK);
      });
      uitest::SendButtonClick(ctrl->GetBrowseButton());
    }
    EXPECT_EQ(title, "Select a folder");
    if (c.taken) {
      EXPECT_TRUE(messages.empty());
      // The folder chooser keeps its path as the window name.
      EXPECT_EQ(ctrl->GetName(), chosen);
      EXPECT_EQ(m_events, (std::vector<wxString>{"folder " + chosen}));
    } else {
      // Exactly one message also shows that the folder dialog is not opened again after a refusal:
      // it would get the root again and bring up a second message.
      EXPECT_EQ(messages, (std::vector<wxString>{"Root directories are not supported. Please choose a folder."}));
      EXPECT_EQ(ctrl->GetName(), Folder());
      EXPECT_TRUE(m_events.empty());
    }
    // The host serves all three cases, so each control goes before the next one is added with the
    // same id.
    ctrl->Destroy();
  }
}

// SetPathIfExists keeps the old path when the folder is missing and sends no event either way.
TEST_F(FileChoosers, FolderChooserTakesOnlyAFolderThatExists) {
  CFilePathCtrl* const ctrl = NewPathCtrl(true);
  {
    uitest::ModalAnswer cancel(wxID_CANCEL);
    uitest::SendButtonClick(ctrl->GetBrowseButton());
  }
  EXPECT_EQ(ctrl->GetName(), Folder());
  ctrl->SetPathIfExists(Folder("missing"));
  EXPECT_EQ(ctrl->GetName(), Folder());
  ctrl->SetPathIfExists(Folder("backups"));
  EXPECT_EQ(ctrl->GetName(), Folder("backups"));
  EXPECT_TRUE(m_events.empty());
}

TEST_F(FileChoosers, ChoosersScreenshot) {
  CSelectFileCtrl* const file = NewFileCtrl();
  CFilePathCtrl* const folder = NewPathCtrl(true);
  uitest::Pump();
  // Field and button side by side, each inside the window.
  for (const auto& [text, button] : {std::pair<wxWindow*, wxWindow*>{file->GetTextField(), file->GetBrowseButton()},
                                     {folder->GetTextField(), folder->GetBrowseButton()}}) {
    EXPECT_LE(text->GetRect().GetRight(), button->GetRect().GetLeft());
    EXPECT_LE(button->GetScreenRect().GetRight(), m_host->GetScreenRect().GetRight());
  }
  EXPECT_LE(file->GetScreenRect().GetBottom(), folder->GetScreenRect().GetTop());
  Capture(m_frame->Frame(), "FileChoosersScreenshot");
}

}  // namespace
}  // namespace serverviews_test
