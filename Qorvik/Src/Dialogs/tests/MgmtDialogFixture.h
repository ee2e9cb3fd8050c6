#pragma once
// The management dialogs over a logged-in model on the seeded simulated server: the events a
// user's input sends, a counter of the model's writes of a key and the window captures.
#include <memory>
#include <string>
#include <vector>

#include <wx/string.h>

#include "Adapter/TicketTypes.h"
#include "Event/Subscriber.h"
#include "ModelFixture.h"
#include "UiTestSupport.h"

class wxCheckBox;
class wxChoice;
class wxDialog;
class wxRadioButton;
class wxSlider;
class wxTextCtrl;
class wxWindow;

namespace mgmt_test {

constexpr int kWorkflow = 1;
constexpr int kDevice = 1;
constexpr int kPrinter = 1;  // device 1's printer
constexpr int kPreset = 1;   // a media preset on device 1

// Counts the model's announcements of the keys for one ticket; the Broadcaster queues them.
class WriteCounter : public CSubscriber {
 public:
  WriteCounter(std::vector<const char*> keys, int type, int id);
  ~WriteCounter() override;
  void OnUpdateEvt(const UpdateViewEvent* event) override;
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}
  int Count() const { return m_count; }
  void Reset() { m_count = 0; }

 private:
  std::vector<const char*> m_keys;
  int m_type;
  int m_id;
  int m_count = 0;
};

// A way out of a dialog that is no button of it; each must do what the dialog's Cancel does.
struct WayOut {
  const char* how;
  void (*leave)(wxDialog&);
};
// Escape and the close box.
const std::vector<WayOut>& EscapeAndCloseBox();

class MgmtDialogFixture : public ModelFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Each sends the event the control sends for the user's input and pumps.
  static void Type(wxTextCtrl* text, const wxString& value);
  static void Scroll(wxSlider* slider, int value);
  static bool Pick(wxChoice* choice, const wxString& text);
  static void Check(wxCheckBox* box, bool on);
  static void Choose(wxRadioButton* radio);

  // The workflow's value as its pending changes (else the server) hold it.
  static int PendingInt(int type, int id, const char* key);
  static std::string PendingText(int type, int id, const char* key);
  static bool IsPending(int type, int id, const char* key);
  // Saves the window's capture under the name and shows the path in the log.
  static void Capture(wxWindow* window, const std::string& name);

  std::unique_ptr<uitest::TestFrame> m_frame;
};

}  // namespace mgmt_test
