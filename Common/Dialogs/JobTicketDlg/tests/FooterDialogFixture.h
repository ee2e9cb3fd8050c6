#pragma once
// The footer dialog over a logged-in model on the simulated server. Before the login the server
// gets two job-ticket presets and three logo jobs with their files and previews: a 200 x 100
// JPEG, a 100 x 200 TIFF and a 50 x 50 PNG that the logo list leaves out.
#include <memory>
#include <string>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include "Adapter/TicketTypes.h"
#include "JobTicketDlg/FooterJobTicket.h"
#include "ModelFixture.h"
#include "UiTestSupport.h"

namespace footer_test {

constexpr int kJob = 1;
constexpr int kWorkflow = 1;
constexpr int kSmallPreset = 1;
constexpr int kLargePreset = 2;
constexpr int kBrandJob = 40;  // Brand.jpg
constexpr int kSealJob = 41;   // Seal.tif
constexpr int kStampJob = 42;  // Stamp.png

class FooterDialogFixture : public ModelFixture {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Logs in (first time) and shows a dialog over the ticket.
  FooterJobTicket* Open(int type, int id, bool normal = true);
  void Close();

  wxCheckBox* Box(int id) const { return dynamic_cast<wxCheckBox*>(m_dialog->FindWindow(id)); }
  wxChoice* Choice(int id) const { return dynamic_cast<wxChoice*>(m_dialog->FindWindow(id)); }
  wxButton* Button(int id) const { return dynamic_cast<wxButton*>(m_dialog->FindWindow(id)); }
  wxTextCtrl* Text(int id) const { return dynamic_cast<wxTextCtrl*>(m_dialog->FindWindow(id)); }
  // The user's part.
  void Check(int id, bool value);
  void Choose(int choiceId, const wxString& text);
  void Press(int id);
  // Ends the dialog with OK; the return code.
  int PressOk();

  // The edited ticket's pending changes after OK.
  static bool IsPending(int type, int id, const std::string& key);
  static int PendingInt(int type, int id, const std::string& key);
  static std::string PendingText(int type, int id, const std::string& key);

  // An image file of that size; its type follows the extension.
  static void WriteImage(const std::string& path, int width, int height);
  std::string ServerFile(const std::string& remote) { return *Server().localPath(remote); }
  // Pumps until the condition holds (server notifications arrive as queued events).
  static bool Until(const std::function<bool()>& done) { return uitest::PumpUntil(done, 5000); }

  std::unique_ptr<uitest::TestFrame> m_frame;
  FooterJobTicket* m_dialog = nullptr;
  uitest::LogCapture m_trace;
  // Open logs in as the administrator: logos are everyone's, an administrator's to delete.
  bool m_asAdministrator = false;

 private:
  void SeedPresets();
  void SeedLogos();
  bool m_loggedIn = false;
};

}  // namespace footer_test
