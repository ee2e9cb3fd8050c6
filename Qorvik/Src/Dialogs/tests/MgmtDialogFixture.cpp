/*
 * Lets tests work dialogs as a user would, but with events made in code. Each input helper first
 * sets the control's value, then passes the matching event to the control's own handler chain,
 * because setting the value alone sends none, and finally pumps so that queued work is done before
 * the caller checks. What a dialog wrote is then read back through the pending readers or counted
 * by a subscriber. Setup names the program folder and loads the labels after the base fixture is
 * up; teardown destroys the frame and pumps before the base fixture ends.
 */
#include "MgmtDialogFixture.h"

#include <cstring>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/stdpaths.h>
#include <wx/textctrl.h>

#include "Adapter/PropertyAdapter.h"
#include "Adapter/TicketUpdateList.h"
#include "Event/ViewEvents.h"
#include "Localization/ProgramFolder.h"

namespace mgmt_test {

// Only the pointers are stored, so the key strings must outlive the counter; string literals do.
WriteCounter::WriteCounter(std::vector<const char*> keys, int type, int id)
    : m_keys(std::move(keys)), m_type(type), m_id(id) {
  std::vector<const char*> list = m_keys;
  // The subscription takes a bare array without a count, so a null pointer marks its end. It goes
  // on a copy, which keeps m_keys free of it.
  list.push_back(nullptr);
  SubscribeToKeys(list.data());
}

// Rebuilds the same null-ended list from m_keys, so that just the keys subscribed in the
// constructor are given up.
WriteCounter::~WriteCounter() {
  std::vector<const char*> list = m_keys;
  list.push_back(nullptr);
  UnsubscribeFromKeys(list.data());
}

// The subscription is by key alone, so announcements of the same key for other tickets arrive here
// too and are dropped by this test.
void WriteCounter::OnUpdateEvt(const UpdateViewEvent* event) {
  if (IsNotificationForTicket(event, m_type, m_id)) ++m_count;
}

void MgmtDialogFixture::SetUp() {
  ModelFixture::SetUp();
  // The flag keeps the trailing separator, so a file name can be appended directly:
  // /build/bin/tests gives /build/bin/.
  SetProgramFolder(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(wxPATH_GET_SEPARATOR));
  // Controls show the second text of each pair, and tests look entries up by it: "JPEG normal" in
  // a choice comes from kJPEG_NORMAL.
  for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
           {"Cancel", "Cancel"}, {"kOk", "OK"}, {"Advanced Settings", "Advanced settings"},
           {"kGreySeparation", "Grey separation"}, {"kMergeSeparation", "Merged separation"},
           {"kColoredSeparation", "Coloured separation"}, {"kSeparations", "Separations"},
           {"Simulate final run characteristics", "Simulate final run characteristics"},
           {"Show missing dots up to:", "Show missing dots up to:"},
           {"Define first printable dot:", "Define first printable dot:"}, {"Noise smoothing", "Noise smoothing"},
           {"Dynamic smoothing", "Dynamic smoothing"}, {"Remote file output", "Remote file output"},
           {"Off", "Off"}, {"kAutomatically", "Automatically"}, {"kManually", "Manually"}, {"kChoose", "Choose"},
           {"ExportPath", "Export path"}, {"kCompression", "Compression"}, {"kNone", "None"}, {"kZIP", "ZIP"},
           {"kJPEG_LOW", "JPEG low"}, {"kJPEG_NORMAL", "JPEG normal"}, {"kJPEG_HIGH", "JPEG high"},
           {"S_ImmediatelyAfterSpooling", "Immediately after spooling"}, {"Include 3cc profile", "Include 3cc profile"},
           {"Media name", "Media name"}, {"Delete", "Delete"}, {"No", "No"}, {"Yes", "Yes"},
           {"kInformation", "Information"}, {"Error", "Error"}})
    Translate(key, text);
}

// A derived fixture must destroy its dialog before calling this, since the frame is the dialog's
// parent. The pump runs what the frame's end has queued while the model still exists.
void MgmtDialogFixture::TearDown() {
  m_frame.reset();
  uitest::Pump();
  SetProgramFolder("");
  ModelFixture::TearDown();
}

void MgmtDialogFixture::Type(wxTextCtrl* text, const wxString& value) {
  // ChangeValue sends no event, where SetValue would, so the handlers run once, for the event
  // below.
  text->ChangeValue(value);
  wxCommandEvent event(wxEVT_TEXT, text->GetId());
  event.SetEventObject(text);
  event.SetString(value);
  text->GetEventHandler()->ProcessEvent(event);
  uitest::Pump();
}

void MgmtDialogFixture::Scroll(wxSlider* slider, int value) {
  slider->SetValue(value);
  // Stands for one step of a drag; a handler bound only to the release of the thumb does not run.
  wxScrollEvent event(wxEVT_SCROLL_THUMBTRACK, slider->GetId(), value, wxHORIZONTAL);
  event.SetEventObject(slider);
  slider->GetEventHandler()->ProcessEvent(event);
  uitest::Pump();
}

// Returns false without touching the selection or sending an event if no entry has the text.
// FindString ignores case by default and gives the first match.
bool MgmtDialogFixture::Pick(wxChoice* choice, const wxString& text) {
  const int index = choice->FindString(text);
  if (index == wxNOT_FOUND) return false;
  choice->SetSelection(index);
  wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
  event.SetEventObject(choice);
  event.SetInt(index);
  event.SetString(text);
  choice->GetEventHandler()->ProcessEvent(event);
  uitest::Pump();
  return true;
}

// The event goes out even if the box already had this state.
void MgmtDialogFixture::Check(wxCheckBox* box, bool on) {
  box->SetValue(on);
  wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
  event.SetEventObject(box);
  event.SetInt(on);
  box->GetEventHandler()->ProcessEvent(event);
  uitest::Pump();
}

void MgmtDialogFixture::Choose(wxRadioButton* radio) {
  // Setting a radio button clears the others of its group, but only the chosen one sends an event.
  radio->SetValue(true);
  wxCommandEvent event(wxEVT_RADIOBUTTON, radio->GetId());
  event.SetEventObject(radio);
  event.SetInt(1);
  radio->GetEventHandler()->ProcessEvent(event);
  uitest::Pump();
}

int MgmtDialogFixture::PendingInt(int type, int id, const char* key) {
  return BasePropertyAdapter().GetIntValue(type, id, key, -12345);
}
std::string MgmtDialogFixture::PendingText(int type, int id, const char* key) {
  return BasePropertyAdapter().GetStringValue(type, id, key, "<none>").utf8_string();
}
// Tells whether a change is waiting at all, which the two readers above cannot, as they fall back
// to the server's value.
bool MgmtDialogFixture::IsPending(int type, int id, const char* key) {
  return GetTicketUpdateList()->IsKeyPending(type, id, key);
}

const std::vector<WayOut>& EscapeAndCloseBox() {
  // Built once and kept for the whole run, so the returned reference stays valid. The lambdas
  // capture nothing, which lets them convert to plain function pointers.
  static const std::vector<WayOut> ways{
      {"Escape", [](wxDialog& dialog) { uitest::SendKey(&dialog, wxEVT_CHAR_HOOK, WXK_ESCAPE); }},
      {"close box", [](wxDialog& dialog) { dialog.Close(); }},
  };
  return ways;
}

void MgmtDialogFixture::Capture(wxWindow* window, const std::string& name) {
  // The paints must be through first, or the picture could show a window not yet drawn.
  uitest::PumpPaints(window, 2);
  const std::string path = uitest::SaveCapture(window, name);
  std::printf("capture: %s\n", path.c_str());
}

}  // namespace mgmt_test
