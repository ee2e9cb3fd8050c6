/*
 * Hosts one view in a shown frame and plays the user's part: it sets controls and sends the events
 * a click would send. Host has to run before Fill, which adds the view to the sizer of the panel
 * that Host made. Fill, Check and Choose pump the event loop before they return, so that a test
 * sees the settled result. SetUp and TearDown wrap this in the model fixture's own set-up and
 * tear-down.
 */
#include "ServerViewFixture.h"

#include <cstdio>

#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stdpaths.h>
#include <wx/timer.h>

#include "Localization/ProgramFolder.h"

namespace serverviews_test {

void ServerViewFixture::SetUp() {
  ModelFixture::SetUp();
  SetProgramFolder(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(wxPATH_GET_SEPARATOR));
  for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
           {"kMaintainance", "Maintenance"}, {"kCleanUP", "Delete these files from the server:"},
           {"kCleanNow", "Delete Now"}, {"kCleanupAll", "Delete All"}, {"Output Files", "Output files"},
           {"Preview Files", "Preview files"}, {"Temporary Files", "Temporary files"},
           {"Spot Color Definitions", "Spot colour definitions"}, {"Job List", "Job tickets"},
           {"Log Files", "Log files"}, {"Maintainance Status", "Maintenance status"}, {"kOk", "OK"},
           {"Error", "Error"}, {"Select Directory", "Select a folder"}})
    Translate(key, text);
}

void ServerViewFixture::TearDown() {
  // The frame goes while the model still exists, and the pump lets queued events run before
  // ModelFixture::TearDown.
  m_frame.reset();
  uitest::Pump();
  SetProgramFolder("");
  ModelFixture::TearDown();
}

wxWindow* ServerViewFixture::Host(wxSize size) {
  m_frame = std::make_unique<uitest::TestFrame>(size);
  m_frame->Panel()->SetSizer(new wxBoxSizer(wxVERTICAL));
  m_frame->Show();
  return m_frame->Panel();
}

void ServerViewFixture::Fill(wxWindow* window) {
  m_frame->Panel()->GetSizer()->Add(window, 1, wxEXPAND | wxALL, 0);
  m_frame->Panel()->Layout();
  uitest::Pump();
}

void ServerViewFixture::Check(wxCheckBox* box, bool on) {
  // SetValue sends no event by itself, so the event is built by hand; Choose does the same for
  // radio buttons.
  box->SetValue(on);
  wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
  event.SetEventObject(box);
  event.SetInt(on);
  box->GetEventHandler()->ProcessEvent(event);
  uitest::Pump();
}

void ServerViewFixture::Choose(wxRadioButton* button) {
  button->SetValue(true);
  wxCommandEvent event(wxEVT_RADIOBUTTON, button->GetId());
  event.SetEventObject(button);
  event.SetInt(1);
  button->GetEventHandler()->ProcessEvent(event);
  uitest::Pump();
}

int ServerViewFixture::WaitForTheEnd(wxDialog& dialog) {
  wxTimer guard;
  guard.Bind(wxEVT_TIMER, [&dialog](wxTimerEvent&) {
    if (dialog.IsModal()) dialog.EndModal(wxID_ABORT);
  });
  guard.StartOnce(10000);
  // The qualified call runs wxDialog's own modal loop even when the dialog's class overrides
  // ShowModal.
  return dialog.wxDialog::ShowModal();
}

void ServerViewFixture::Capture(wxWindow* window, const std::string& name) {
  uitest::PumpPaints(window, 2);
  const std::string path = uitest::SaveCapture(window, name);
  std::printf("capture: %s\n", path.c_str());
}

}  // namespace serverviews_test
