// The login dialog path of the job road: stored credentials that the server refuses are asked
// for in the dialog of libDoorlin.so, on the driver's GUI thread; the request then goes on with
// what the user entered. Runs under Xvfb.
#include <atomic>
#include <functional>
#include <future>
#include <thread>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "JobRoadFixture.h"

namespace jobroad_test {
namespace {

constexpr int kPasswordField = 1006;
constexpr int kOkButton = 5100;

// Plays the user: types the password into the modal login dialog and presses OK.
class DialogAnswerer {
 public:
  explicit DialogAnswerer(std::string password)
      : m_password(std::move(password)), m_thread([this] { Run(); }) {}
  ~DialogAnswerer() {
    m_stop = true;
    m_thread.join();
  }
  int answered() const { return m_answered; }

 private:
  void Run() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!m_stop && m_answered == 0 && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      if (wxApp* app = dynamic_cast<wxApp*>(wxTheApp)) app->CallAfter([this] { AnswerOnGuiThread(); });
    }
  }

  void AnswerOnGuiThread() {
    for (wxWindow* window : wxTopLevelWindows) {
      auto* dialog = dynamic_cast<wxDialog*>(window);
      if (dialog == nullptr || !dialog->IsModal() || m_answered != 0) continue;
      auto* field = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowById(kPasswordField, dialog));
      auto* ok = dynamic_cast<wxButton*>(wxWindow::FindWindowById(kOkButton, dialog));
      if (field == nullptr || ok == nullptr) continue;
      field->SetValue(wxString::FromUTF8(m_password));
      ++m_answered;
      wxCommandEvent click(wxEVT_BUTTON, kOkButton);
      click.SetEventObject(ok);
      ok->GetEventHandler()->ProcessEvent(click);
    }
  }

  std::string m_password;
  std::atomic<bool> m_stop{false};
  std::atomic<int> m_answered{0};
  std::thread m_thread;
};

TEST_F(JobRoadTest, ARefusedStoredPasswordIsAskedForInTheDialog) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
  StartServer();
  PrinterSetup setup;
  setup.password = "an old password";
  WritePrinter(setup);
  const std::string job = WriteJob();

  int result = -1;
  {
    DialogAnswerer user(kPassword);
    result = SendJob();
    EXPECT_EQ(user.answered(), 1);
  }
  EXPECT_EQ(result, VR_SUCCESS);
  EXPECT_EQ(RecordsOf(dravix::SimRecord::Kind::Login).size(), 2u);
  EXPECT_EQ(RecordsOf(dravix::SimRecord::Kind::SendJob).size(), 1u);

  // The password that worked is stored, encrypted.
  ISettara* config = GetSettara();
  ASSERT_TRUE(config->Initialize(m_printerFolder + "Veltrope_Config.xml"));
  std::string clear;
  MakePasswordProtector(m_keys)->Decrypt(clear, config->GetLoginPassword());
  config->Release();
  EXPECT_EQ(clear, kPassword);
}

// Runs `work` on the GUI thread and waits for it; false when there is no GUI thread.
bool OnGuiThread(const std::function<void()>& work) {
  auto* app = dynamic_cast<wxApp*>(wxTheApp);
  if (app == nullptr) return false;
  std::promise<void> done;
  app->CallAfter([&] {
    work();
    done.set_value();
  });
  return done.get_future().wait_for(std::chrono::seconds(5)) == std::future_status::ready;
}

wxDialog* ModalDialog() {
  for (wxWindow* window : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<wxDialog*>(window);
    if (dialog != nullptr && dialog->IsModal()) return dialog;
  }
  return nullptr;
}

TEST_F(JobRoadTest, AJobIsSentWhileASettingsRequestWaitsInTheLoginDialog) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs under xvfb-run";
  // The dialog's busy wait after the cancel is the platform's fixed wait, scaled down here.
  ::setenv("VELTROPE_PLATFORM_SLEEP_SCALE", "0.05", 1);
  StartServer();
  WritePrinter(PrinterSetup{});
  WriteJob();
  LoadLibrary();
  auto initialize = Symbol<PFN_Veltrope_Initialize>("Veltrope_Initialize");
  auto displayUI = Symbol<PFN_Veltrope_DisplayUI>("Veltrope_DisplayUI");
  auto cleanup = Symbol<PFN_Veltrope_Cleanup>("Veltrope_Cleanup");
  ASSERT_TRUE(initialize && displayUI && cleanup);

  // A printer without stored credentials: its settings request asks for the login.
  std::atomic<bool> settingsEnded{false};
  std::thread settings([&] {
    initialize(nullptr);
    const std::wstring uid = L"PRN-OTHER-0001", queue = L"Other plotter";
    displayUI(nullptr, uid.c_str(), queue.c_str());
    cleanup(nullptr);
    settingsEnded = true;
  });
  bool shown = false;
  for (int i = 0; i < 100 && !shown; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    OnGuiThread([&] { shown = ModalDialog() != nullptr; });
  }
  ASSERT_TRUE(shown) << "the settings request did not ask for the login";

  EXPECT_EQ(SendJob(), VR_SUCCESS);
  EXPECT_EQ(RecordsOf(dravix::SimRecord::Kind::SendJob).size(), 1u);
  bool stillShown = false;
  OnGuiThread([&] { stillShown = ModalDialog() != nullptr; });
  EXPECT_TRUE(stillShown) << "the job waited for the dialog";
  EXPECT_FALSE(settingsEnded);

  OnGuiThread([] {
    if (wxDialog* dialog = ModalDialog()) dialog->EndModal(wxID_CANCEL);
  });
  settings.join();
  EXPECT_TRUE(settingsEnded);
}

}  // namespace
}  // namespace jobroad_test
