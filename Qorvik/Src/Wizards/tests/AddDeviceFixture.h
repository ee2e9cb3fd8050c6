#pragma once
// The add-device wizard's parts over a logged-in model on the seeded simulated server, with
// port plug-ins for local ports and system printers, the events a user's input sends and
// window captures.
#include <memory>
#include <string>

#include <wx/string.h>

#include "ModelFixture.h"
#include "UiTestSupport.h"

class wxChoice;
class wxTextCtrl;
class wxWindow;

namespace adddevice_test {

constexpr int kPrinter = 1;  // "Roll printer 44" of the seed

class AddDeviceFixture : public ModelFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Server keys a test sets before logging in.
  void AddPortPlugins();
  void SetPrinterInt(const char* key, int value) { SetInt(5, kPrinter, key, value); }
  void SetPrinterMask(int mask, int fallback) { SetNumbers(5, kPrinter, "Output/Prn/Info/Port/Type", std::vector<int>{mask, fallback}); }
  void SetFeatures(const std::vector<int>& ids) { SetNumbers(13, 2, "Feature/ID", ids); }

  // Ends the window, the model and the session, so that a case can log in again.
  void EndSession();

  static void Type(wxTextCtrl* text, const wxString& value);
  static bool Pick(wxChoice* choice, const wxString& text);
  static bool PickIndex(wxChoice* choice, int index);
  static void SendEvent(wxWindow* window, int type);
  static void Capture(wxWindow* window, const std::string& name);

  std::unique_ptr<uitest::TestFrame> m_frame;
};

}  // namespace adddevice_test
