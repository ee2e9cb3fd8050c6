// The login dialog path of the job road: stored credentials that the server refuses are asked
// for in the dialog of libDoorlin.so, on the driver's GUI thread; the request then goes on with
// what the user entered. Runs under Xvfb.
#include <atomic>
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

}  // namespace
}  // namespace jobroad_test
