/*
 * Starts one wxWidgets application for the whole test program and lets tests act on its windows.
 * The global environment is registered before main runs, is set up before the first test and torn
 * down after the last. click and pressEnter process their event at once, while whenModal queues
 * its steps for later.
 */
#include "WxTestEnvironment.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/textctrl.h>
#include <wx/window.h>

namespace testing_wx {

namespace {

// Turns a wxWidgets assertion into a failure of the running test, so no assertion dialog waits for
// an answer.
void assertToFailure(const wxString& file, int line, const wxString& func, const wxString& cond,
                     const wxString& msg) {
  ADD_FAILURE_AT(file.utf8_str().data(), line)
      << "wxWidgets assertion in " << func.utf8_str().data() << ": " << cond.utf8_str().data()
      << " " << msg.utf8_str().data();
}

class WxEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    static char name[] = "doorlin_tests";
    static char* argv[] = {name, nullptr};
    int argc = 1;
    wxApp::SetInstance(new wxApp());
    ASSERT_TRUE(wxEntryStart(argc, argv)) << "no display (run under xvfb-run)";
    ASSERT_TRUE(wxTheApp->CallOnInit());
    wxSetAssertHandler(&assertToFailure);
  }
  void TearDown() override {
    pumpEvents();
    wxEntryCleanup();
  }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new WxEnvironment);

void sendCommand(wxWindow& parent, int id, wxEventType type) {
  wxWindow* control = wxWindow::FindWindowById(id, &parent);
  ASSERT_NE(control, nullptr) << "no control " << id;
  wxCommandEvent event(type, id);
  event.SetEventObject(control);
  control->GetEventHandler()->ProcessEvent(event);
}

}  // namespace

// Handling one event may queue more work, hence several rounds; both loops are bounded, so endless
// idle requests cannot hang a test.
void pumpEvents() {
  for (int round = 0; round < 5; ++round) {
    wxTheApp->ProcessPendingEvents();
    wxTheApp->Yield(true);
    for (int idle = 0; idle < 20 && wxTheApp->ProcessIdle(); ++idle) {
    }
  }
}

void click(wxWindow& parent, int buttonId) { sendCommand(parent, buttonId, wxEVT_BUTTON); }

void pressEnter(wxWindow& parent, int controlId) {
  sendCommand(parent, controlId, wxEVT_TEXT_ENTER);
}

// `dialog` is captured by reference and has to outlive the queued call; `steps` is copied.
void whenModal(wxDialog& dialog, std::function<void(wxDialog&)> steps) {
  dialog.CallAfter([&dialog, steps] {
    EXPECT_TRUE(dialog.IsModal());
    steps(dialog);
    if (dialog.IsModal()) {
      ADD_FAILURE() << "the dialog was left open";
      dialog.EndModal(wxID_CANCEL);
    }
  });
}

}  // namespace testing_wx
