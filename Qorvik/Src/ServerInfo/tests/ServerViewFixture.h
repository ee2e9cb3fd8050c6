#pragma once
// The server views over a logged-in model on the seeded simulated server, in a shown frame;
// the events a user's input sends and the window captures.
#include <memory>
#include <string>

#include "ModelFixture.h"
#include "UiTestSupport.h"

class wxCheckBox;
class wxDialog;
class wxRadioButton;
class wxWindow;

namespace serverviews_test {

class ServerViewFixture : public ModelFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A shown frame of the size, its panel laid out with one window filling it.
  wxWindow* Host(wxSize size = wxSize(640, 480));
  void Fill(wxWindow* window);
  static void Check(wxCheckBox* box, bool on);
  static void Choose(wxRadioButton* button);
  // Answers a progress window with a real modal loop until the task ends it; a stop after ten
  // seconds returns wxID_ABORT so that a wait that never ends fails the test instead of hanging it.
  static int WaitForTheEnd(wxDialog& dialog);
  // Saves the window's capture under the name and shows the path in the log.
  static void Capture(wxWindow* window, const std::string& name);

  std::unique_ptr<uitest::TestFrame> m_frame;
};

}  // namespace serverviews_test
