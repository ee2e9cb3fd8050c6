/*
 * Runs management dialog tests against a temporary cache folder and answers modal windows without
 * a user. SetUp points XDG_CACHE_HOME at that folder before the settings are initialised there,
 * and TearDown puts the variable back. While an Answering object lives, its handler passes modal
 * windows to Answer, which records what was shown and takes the return code from the test's
 * Answers.
 */
#include "AdminDialogFixture.h"

#include <cstdlib>
#include <filesystem>

#include <wx/filedlg.h>

#include "CustomControl/FlatButton.h"
#include "CustomControl/WaitDialog.h"
#include "Dialogs/InfoPopup.h"
#include <settara/ISettara.h>
#include "ServerInfo/FileChoosers.h"
#include "custom_control/ModalSeam.h"

namespace mgmt_test {

namespace {

int Answer(Answers& answers, wxDialog& shown);

}  // namespace

void AdminDialogFixture::SetUp() {
  MgmtDialogFixture::SetUp();
  // Stays empty when the variable was unset, so TearDown can tell "unset" from "set to nothing".
  if (const char* home = std::getenv("XDG_CACHE_HOME")) m_cacheHome = home;
  setenv("XDG_CACHE_HOME", m_Local.Path().c_str(), 1);
  ASSERT_TRUE(GetSettara()->Initialize(m_Local.Path() + "/Veltrope_Config.xml"));
  m_frame = std::make_unique<uitest::TestFrame>();
  m_frame->Show();
}

void AdminDialogFixture::TearDown() {
  MgmtDialogFixture::TearDown();
  if (m_cacheHome)
    setenv("XDG_CACHE_HOME", m_cacheHome->c_str(), 1);
  else
    unsetenv("XDG_CACHE_HOME");
}

void AdminDialogFixture::StartModelAsAdmin() {
  m_App = CLoginApp::GetInstance();
  ASSERT_EQ(m_App->DoLogin(nullptr, gatekin::test::kAdmin, gatekin::test::kAdminPassword, "127.0.0.1"),
            LOGIN_SUCCESS);
  m_Model = std::make_unique<COrvanAppModel>();
}

// The handler keeps a reference, so the Answers must outlive this object.
Answering::Answering(Answers& answers)
    : m_replaced(SetModalHandler([&answers](wxDialog& shown) { return Answer(answers, shown); })) {}

Answering::~Answering() { SetModalHandler(m_replaced); }

void Browse(CSelectFileCtrl* picker, Answers& answers, const wxString& file) {
  // Set before the click, because Answer reads it when the file dialog opens.
  answers.file = file;
  Answering answering(answers);
  uitest::SendButtonClick(picker->GetBrowseButton());
  uitest::Pump();
}

wxString AdminDialogFixture::LocalFolder(const std::string& name) const {
  const std::filesystem::path folder = std::filesystem::path(m_Local.Path()) / name;
  std::filesystem::create_directories(folder);
  return wxString::FromUTF8(folder.string());
}

namespace {

int Answer(Answers& answers, wxDialog& shown) {
  shown.InitDialog();
  answers.titles.push_back(shown.GetTitle());
  if (dynamic_cast<CIndefiniteMessageDlg*>(&shown)) {
    // Counted first, so that only a popup answered during this wait ends it; that popup comes
    // through this same function, which adds its message.
    const size_t before = answers.messages.size();
    EXPECT_TRUE(uitest::PumpUntil([&] { return answers.messages.size() > before; }, 10000))
        << "the progress window was never ended";
    return 0;
  }
  if (auto* const popup = dynamic_cast<CInfoPopup*>(&shown)) {
    answers.messages.push_back(popup->GetMessage()->GetLabel());
    return answers.popupAnswer;
  }
  if (auto* const files = dynamic_cast<wxFileDialog*>(&shown)) {
    // The qualified calls skip platform overrides and read what the base class holds.
    answers.fileDialogFolders.push_back(files->wxFileDialogBase::GetDirectory());
    answers.fileDialogNames.push_back(files->wxFileDialogBase::GetFilename());
    if (answers.file.empty()) return wxID_CANCEL;
    files->SetPath(answers.file);
    uitest::PumpUntil([&] { return files->GetPath() == answers.file; });
    return wxID_OK;
  }
  return answers.other ? answers.other(shown) : static_cast<int>(wxID_CANCEL);
}

}  // namespace

}  // namespace mgmt_test
