#pragma once
// The custom-GUI tabs against the simulated server with the custom-GUI seed on top of the model
// seed. Preset 14 reaches printer options 14, whose description holds controls, groups and
// action entries of the key and command handlers, and device 14, whose port-status ticket is
// 114. Preset 15 reaches printer options 15 (a data-view list, popup layouts, direct writes) and
// device 15, a JDF output on port type 512 whose port-state ticket 115 holds the port's own
// description, its address and a list of finishes per media type (the preset's is 3).
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/stdpaths.h>

#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "Adapter/TicketTypes.h"
#include "CustomGuiEvents.h"
#include "Localization/ProgramFolder.h"
#include "ModelFixture.h"
#include "PrinterSpecial/ChosenPathsFileDialog.h"
#include "PrinterSpecial/DeviceSpecialCustomGui.h"
#include "UiTestSupport.h"

constexpr int kPreset = 14;
constexpr int kOptions = 14;
constexpr int kDevice = 14;
constexpr int kPortStatus = 114;
constexpr int kViewsPreset = 15;
constexpr int kViewsOptions = 15;
constexpr int kViewsDevice = 15;
constexpr int kViewsPortState = 115;
constexpr const char* kKey = "Output/Prn/Specific/CG/";
constexpr const char* kOpt = "Output/Prn/Specific/Options/";

using Manager = CustomGUIActionManager<CQorvikSpecialCustomGui>;

// A setting of the environment for one test.
class ScopedSetting {
 public:
  ScopedSetting(const char* name, const char* value) : m_name(name) { setenv(name, value, 1); }
  ~ScopedSetting() { unsetenv(m_name); }
  ScopedSetting(const ScopedSetting&) = delete;
  ScopedSetting& operator=(const ScopedSetting&) = delete;

 private:
  const char* m_name;
};

class CustomGuiActions : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    // Icons lie beside the test program, as they do beside the driver library, whatever the
    // working folder.
    SetProgramFolder(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(wxPATH_GET_SEPARATOR));
    LoadSeedCopy(CUSTOMGUI_SEED, m_customSeed.Path());
  }
  void TearDown() override {
    m_frame.reset();
    uitest::Pump();
    SetProgramFolder("");
    ModelFixture::TearDown();
  }

  // The tab made, loaded and built as the page does it; its notifications started.
  template <class Tab = CQorvikDeviceSpecialCustomGui>
  Tab* Open(bool waitForNotifications = true, int preset = kPreset, int options = kOptions) {
    m_frame = std::make_unique<uitest::TestFrame>(wxSize(560, 1000), wxPoint(20, 5));
    auto* const tab = new Tab(m_frame->Panel(), 4);
    EXPECT_TRUE(tab->Load(TT_MEDIAPRESET, preset));
    tab->CreateControls();
    tab->InitializeDataMembers();
    m_frame->ShowAlone(tab, wxEXPAND | wxALL, 5);
    if (waitForNotifications) {
      EXPECT_TRUE(uitest::PumpUntil([&] { return tab->GetActionManager().isSubscribed(TT_PRINTEROPTIONS, options); }));
    }
    return tab;
  }
  // A rebuild makes new controls, which may take the old ones' addresses: the old control of
  // the GUID is marked, and a control of that GUID without the mark is a new one.
  static void MarkBuilt(CQorvikSpecialCustomGui* tab, const char* guid) {
    tab->FindWindow(tab->GetControlId(guid))->SetName("built before");
  }
  static bool Rebuilt(CQorvikSpecialCustomGui* tab, const char* guid) {
    wxWindow* const control = tab->FindWindow(tab->GetControlId(guid));
    return control && control->GetName() != "built before";
  }

  // The server's text of a key of the printer options; "<none>" when absent.
  std::string OptionText(const std::string& key, int options = kOptions) {
    const auto texts = ServerTexts(TT_PRINTEROPTIONS, options, key);
    return texts.empty() ? "<none>" : texts.front();
  }
  bool OptionAbsent(const std::string& key, int options = kOptions) {
    const auto kv = Server().key(TT_PRINTEROPTIONS, options, key);
    return !kv || !kv->present;
  }
  // A message of the server: a key of the printer options written while the tab listens.
  void Message(const std::string& key, const std::string& text, int options = kOptions) {
    SetText(TT_PRINTEROPTIONS, options, key, text);
  }
  static std::string PendingOption(const std::string& key, int preset = kPreset) {
    return QorvikMediaSpecialSettingsAdapter(preset).GetSpecialSettingsString(key, "<none>").utf8_string();
  }
  static std::string Pending(const std::string& key, int preset = kPreset) {
    return QorvikMediaSpecialSettingsAdapter(preset).GetStringByKey(key, "<none>").utf8_string();
  }
  std::vector<int32_t> RequestCodes() {
    std::vector<int32_t> codes;
    for (const auto& record : Commands("remote.prn.request")) codes.push_back(WordAt(record.request, 5));
    return codes;
  }
  static std::string Text(const wxDialog& dialog) {
    if (dynamic_cast<const ChosenPathsFileDialog*>(&dialog)) return "<chooser>";
    const auto* box = dynamic_cast<const wxMessageDialog*>(&dialog);
    return box ? box->GetMessage().utf8_string() : "<not a message box>";
  }
  // Answers every dialog with OK, the chooser with these paths, and keeps what each showed.
  static std::function<int(wxDialog&)> Record(std::vector<std::string>& shown,
                                              std::vector<std::string> paths = {}) {
    return [&shown, paths](wxDialog& dialog) {
      shown.push_back(Text(dialog));
      if (auto* files = dynamic_cast<ChosenPathsFileDialog*>(&dialog)) {
        wxArrayString chosen;
        for (const auto& p : paths) chosen.Add(wxString::FromUTF8(p));
        files->SetChosenPaths(chosen);
      }
      return static_cast<int>(wxID_OK);
    };
  }
  // Logs off, so that the next LogIn starts a new session on the same server.
  void LogOff() {
    m_frame.reset();
    uitest::Pump();
    BasePropertyAdapter().DiscardAllChanges();
    m_App->DoLogoff();
    m_App->Release();
    m_App = nullptr;
  }

  gatekin::test::TempFolder m_customSeed;
  std::unique_ptr<uitest::TestFrame> m_frame;
};
