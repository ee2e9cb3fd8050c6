#pragma once
// The print configuration section alone in a frame, on a logged-in model over the media pages'
// seed: printer 1 lists the calibrations 1, 2 (ink "Eco-Solvent") and 4, 5, 6 (ink "UV");
// preset 1 has no calibration, preset 4 prints with "Gloss.bpl" and stores bidirectional
// printing, preset 5 is mapped to the external medium "MIS-2040".
#include <memory>
#include <string>
#include <vector>

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "Adapter/PropertyAdapter.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/TicketUpdateList.h"
#include "Event/ViewEvents.h"
#include "MediaPresetSettings/MediaPrintConfigurationForm.h"
#include "MediaPresetSettings/WorkspaceMediaPrintConfigrationProperties.h"
#include "ModelFixture.h"
#include "UiTestSupport.h"

namespace printconfig_test {

constexpr int kUncalibrated = 1;
constexpr int kCalibrated = 4;
constexpr int kMapped = 5;
constexpr int kPrinter = 1;
constexpr const char* kBplPath = "Output/Prn/Linearization/BPLPath";
constexpr const char* kDirection = "Output/Prn/Specific/PrintDirection";
constexpr const char* kGloss = "$(PAPERPROFILES)/Roll44/Gloss.bpl";
constexpr const char* kMatte = "$(PAPERPROFILES)/Roll44/Matte.bpl";
constexpr const char* kBanner = "$(PAPERPROFILES)/Roll44/Banner.bpl";

inline std::vector<std::string> Entries(const wxChoice* choice) {
  std::vector<std::string> out;
  for (unsigned i = 0; i < choice->GetCount(); ++i) out.push_back(choice->GetString(i).utf8_string());
  return out;
}

inline std::string Selected(const wxChoice* choice) { return choice->GetStringSelection().utf8_string(); }

class PrintConfigurationTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    Translate("Any", "Alle");
  }
  void TearDown() override {
    BasePropertyAdapter().DiscardAllChanges();
    m_frame.reset();
    CWorkspaceMediaPrintConfigrationProperties::WaitForPaperProfileReloads();
    uitest::Pump();
    ModelFixture::TearDown();
  }
  // Logs in with the notifications the driver subscribes to after its login.
  void StartSession() {
    StartModel();
    m_App->SubscribeNotifications();
  }
  // Logs in (server keys a test sets before stay) and shows the section on the preset.
  void Open(int preset, bool login = true) {
    if (login) StartSession();
    m_frame = std::make_unique<uitest::TestFrame>(wxSize(760, 720));
    m_panel = Make(m_frame->Panel());
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_panel, 1, wxEXPAND);
    m_frame->Panel()->SetSizer(sizer);
    m_panel->SetModel(m_Model.get());
    m_panel->SetTicket(TT_MEDIAPRESET, preset);
    m_panel->UpdateProperties();
    m_frame->Show();
    m_frame->Frame()->Layout();
    uitest::Pump();
  }
  virtual CWorkspaceMediaPrintConfigrationProperties* Make(wxWindow* parent) {
    return new CWorkspaceMediaPrintConfigrationProperties(parent, wxID_ANY);
  }
  CQorvikMediaPrintConfigration& Form() { return *m_panel->GetForm(); }
  int Preset() const { return m_panel->GetTicketId(); }

  // A choice event as a pick in the list sends it.
  void Choose(wxChoice* choice, const std::string& text) {
    const int at = choice->FindString(wxString::FromUTF8(text), true);
    ASSERT_NE(at, wxNOT_FOUND) << text;
    choice->SetSelection(at);
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetEventObject(choice);
    event.SetInt(at);
    event.SetString(choice->GetString(static_cast<unsigned>(at)));
    choice->ProcessWindowEvent(event);
  }
  // A key change as the Broadcaster delivers it.
  void SendKeyChange(int type, int id, const char* key, bool fromServer = true) {
    UpdateViewEvent event;
    event.SetTicket(type, id);
    event.SetKey(key);
    event.SetFromServer(fromServer);
    m_panel->ProcessWindowEvent(event);
  }
  std::string PendingText(const char* key) {
    return BasePropertyAdapter().GetStringValue(TT_MEDIAPRESET, Preset(), key, "<none>").utf8_string();
  }
  double PendingNumber(const char* key) {
    return BasePropertyAdapter().GetDoubleValue(TT_MEDIAPRESET, Preset(), key, -12345.0);
  }
  // A key written with the empty text (reads give the default for it).
  bool PendingEmpty(const char* key) {
    return GetTicketUpdateList()->IsKeyPending(TT_MEDIAPRESET, Preset(), key) && PendingText(key) == "<none>";
  }
  int PendingInt(const char* key) { return BasePropertyAdapter().GetIntValue(TT_MEDIAPRESET, Preset(), key, -12345); }
  bool WarningShown() { return Form().m_warningText->IsShown(); }

  std::unique_ptr<uitest::TestFrame> m_frame;
  CWorkspaceMediaPrintConfigrationProperties* m_panel = nullptr;
};

}  // namespace printconfig_test
