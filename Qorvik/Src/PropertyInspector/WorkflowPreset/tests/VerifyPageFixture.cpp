/*
 * Puts a Verify page in a frame over a model on the seeded server and gives tests the helpers to
 * drive and read it. SetUp fills the server and the dictionary; Open then starts the model, builds
 * the page and loads a workflow. The page asks one maker per section for its panel and keeps panel
 * and fold under the same index for later lookup. The value helpers go through property adapters
 * rather than the widgets, so a test can compare what the page shows with what is pending.
 * TearDown takes the window down before the process-wide settings and the model.
 */
#include "VerifyPageFixture.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/stattext.h>
#include <wx/stdpaths.h>

#include "Adapter/TicketUpdateList.h"
#include "CustomControl/CaptionBar.h"
#include "HelperClass/ApplicationLauncher.h"
#include "Localization/ProgramFolder.h"
#include "Login/LoginApp.h"
#include "Localization/TranslationDictionary.h"
#include "PageControls.h"
#include "PropertiesBase/SubPropertiesPanelBase.h"
#include "Verify/QorvikQualityControlStripProperties.h"
#include "Verify/QorvikQualityVerifierProperties.h"

namespace verify_page_test {

const char* const kDtp70 = "Varnock Color Verifier Chart DTP70.tif";
const char* const kFogra = "Ugra Fogra-MediaWedge V2.0g.tif";
const char* const kHpZ = "Varnock Color Verifier Chart HP Z.tif";
const char* const kEpsonInline = "IDEAlliance ISO 12647-7 2009 Epson SpectroProofer.tif";

SubPropertiesPanelBase* MakeStrips(wxWindow* parent) { return new QorvikQualityControlStripProperties(parent, -1); }
SubPropertiesPanelBase* MakeStrip1(wxWindow* parent) {
  return new QorvikQualityVerifierProperties(parent, -1, wxDefaultPosition, wxDefaultSize, 1);
}
SubPropertiesPanelBase* MakeStrip2(wxWindow* parent) {
  return new QorvikQualityVerifierProperties(parent, -1, wxDefaultPosition, wxDefaultSize, 2);
}

namespace {

// Indexed by section, so a maker's place in the list picks the caption, whatever panel it builds.
// A page therefore takes at most three makers.
const char* const kSectionKeys[] = {"k_Client_ControlStrips", "k_Client_QorvikVerifyControlStrip1",
                                    "k_Client_QorvikVerifyControlStrip2"};

}  // namespace

void VerifyPage::CreateCtrls() {
  for (size_t section = 0; section < m_makers.size(); ++section) {
    const CFoldPanel fold = AddFoldPanel(TranslateKey(kSectionKeys[section]).Upper(), static_cast<int>(section),
                                         section != 0);
    SubPropertiesPanelBase* const panel = m_makers[section](fold.GetParent());
    // The id equals the section's index here, so the number a test passes to Panel or CaptionBox
    // is also the panel's id.
    panel->SetFoldPanelId(static_cast<int>(section));
    AddPropertiesPanel(fold, panel);
    // Both lists grow in the same step and must stay parallel. They are read with at(), which
    // throws for a section that was not made.
    m_panels.push_back(panel);
    m_sections.push_back(fold);
  }
}

void VerifyPageFixture::SetUp() {
  ModelFixture::SetUp();
  SetProgramFolder(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(wxPATH_GET_SEPARATOR));
  SetTexts(TT_SYSTEM, 1, "System/ControlStrip",
           {std::string("$(CONTROLSTRIP)/") + kFogra, std::string("$(CONTROLSTRIP)/") + kDtp70,
            std::string("$(CONTROLSTRIP)/") + kHpZ, std::string("$(CONTROLSTRIP)/") + kEpsonInline});
  // Two jobs for four charts: 901 holds the DTP70 chart and 902 the Fogra one, while the HP Z and
  // Epson charts have no job. The chart list above starts with Fogra, so a position in one list is
  // not the position in the other.
  SetNumbers<int>(TT_SYSTEM, 1, "System/Controlstrip/TicketID", {901, 902});
  SetText(TT_JOB, 901, "Input/Filename", std::string("$(CONTROLSTRIP)/") + kDtp70);
  SetDouble(TT_JOB, 901, "Input/InputWidthMM", 254.0);
  SetText(TT_JOB, 902, "Input/Filename", std::string("$(CONTROLSTRIP)/") + kFogra);
  SetDouble(TT_JOB, 902, "Input/InputWidthMM", 300.0);
  SetDouble(TT_WORKFLOW, kWorkflow, "Output/Prn/Media/Measure/Right", 5.0);
  SetDouble(TT_WORKFLOW, kWorkflow, "Output/Prn/Media/Measure/Left", 5.0);
  SetInt(TT_SYSTEM, 0, "System/UseColorVerifier", 0);
  SetNumbers<int>(TT_PRINTEROPTIONS, kPrinterOptions, "Output/Prn/Info/Option/ID", {1, 64});
  for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
           {"kNone", "(none)"},
           {"DynamicWedge", "Dynamic wedge"},
           {"k_Client_ControlStrips", "Control strips"},
           {"k_Client_ControlStripSettings1", "First control strip"},
           {"k_Client_ControlStripSettings2", "Second control strip"},
           {"kPrintWithColorManagement", "Print with colour management"},
           {"kClientUseNestingSheet", "Place on the nesting sheet"},
           {"Varnock Dynamic Wedge Options", "Dynamic wedge options"},
           {"kMeasuringDevice", "Measuring device"},
           {"kMaximum", "At most"},
           {"kPatches", "patches"},
           {"Device mode", "Measurement mode:"},
           {"In-gamut colors only", "Only colours inside the gamut"},
           {"M1 - D50 UV included", "M1 - D50 with UV"},
           {"kProcess colors and spot colors", "Process and spot colours"},
           {"kSpot colors only", "Spot colours only"},
           {"kProcess colors only", "Process colours only"},
           {"kClient_ControlStripWarning", "Step and repeat prints the strip once per sheet."},
           {"kInformation", "Information"},
           {"kOk", "OK"}})
    Translate(key, text);
  SetCalibrationVersion("5.4.0.100");
}

void VerifyPageFixture::TearDown() {
  // The frame owns the page, so both go here; pumping then handles the events still queued before
  // the model is torn down. The base class comes last, in the reverse order of SetUp.
  m_frame.reset();
  uitest::Pump();
  SetCalibrationVersion("");
  SetProgramFolder("");
  ModelFixture::TearDown();
}

void VerifyPageFixture::SetCalibrationVersion(const char* version) {
  // The launcher is a singleton, so a version outlives the test until TearDown passes an empty
  // one, which clears the path as well. The pointer is read at once and must not be null.
  ApplicationLauncher::GetInstance()->SetApplication(*version ? "/opt/brisvane/Brisvane" : "", version);
}

void VerifyPageFixture::Open(std::vector<VerifyPage::PanelMaker> makers, int workflow, wxSize frameSize) {
  // A second Open in the same test keeps the model and its subscription and replaces just the
  // frame and the page.
  if (!m_Model) {
    StartModel();
    // As the client does after its login: the server's notifications reach the views.
    CLoginApp::GetInstance()->SubscribeNotifications();
  }
  m_frame = std::make_unique<uitest::TestFrame>(frameSize);
  m_page = new VerifyPage(m_frame->Panel(), std::move(makers));
  page_test::ShowPage(*m_frame, *m_page);
  m_page->SetModel(m_Model.get());
  Load(workflow);
}

void VerifyPageFixture::Load(int workflow) {
  // Can be called again on an open page to switch it to another workflow; pumping lets queued
  // events run before the test looks at the controls.
  m_page->InitializePanels(TT_WORKFLOW, workflow);
  uitest::Pump();
}

void VerifyPageFixture::Click(wxCheckBox* box) { page_test::Click(box); }

bool VerifyPageFixture::Pick(wxChoice* choice, const wxString& text) { return page_test::Pick(choice, text); }

std::vector<std::string> VerifyPageFixture::Entries(const wxChoice* choice) { return page_test::Entries(choice); }

int VerifyPageFixture::DataOf(const wxChoice* choice, int index) {
  // The entry's client data is the number itself stored in the pointer, not the address of an
  // object, so it is converted and not dereferenced.
  return static_cast<int>(reinterpret_cast<wxIntPtr>(choice->GetClientData(static_cast<unsigned>(index))));
}

int VerifyPageFixture::ValueOf(const char* key, int workflow) {
  return BasePropertyAdapter().GetIntValue(TT_WORKFLOW, workflow, key, -12345);
}
double VerifyPageFixture::NumberOf(const char* key, int workflow) {
  return BasePropertyAdapter().GetDoubleValue(TT_WORKFLOW, workflow, key, -12345);
}
std::string VerifyPageFixture::TextOf(const char* key, int workflow) {
  return BasePropertyAdapter().GetStringValue(TT_WORKFLOW, workflow, key, "<none>").utf8_string();
}
bool VerifyPageFixture::IsPending(const char* key, int workflow) {
  return GetTicketUpdateList()->IsKeyPending(TT_WORKFLOW, workflow, key);
}
void VerifyPageFixture::Change(const char* key, int value, int workflow) {
  BasePropertyAdapter adapter;
  adapter.SetTicket(TT_WORKFLOW, workflow);
  adapter.SetIntValue(key, value);
  uitest::Pump();
}

wxCheckBox* VerifyPage::CaptionBox(size_t section) const {
  wxWindow* const caption = m_sections.at(section).GetParent()->GetCaptionBar();
  // Null both for a section without a caption bar and for a bar without the box. A hidden box is
  // still returned.
  return caption ? wxDynamicCast(caption->FindWindow(kCaptionCheckBoxId), wxCheckBox) : nullptr;
}

std::string VerifyPageFixture::TextsOf(wxDialog& dialog) {
  std::string texts;
  // A std::function, because the lambda has to call itself. A child's label comes before those of
  // its own children, so nested texts keep the order of the window tree: "A" in a panel followed
  // by "B" gives "A|B".
  std::function<void(wxWindow*)> walk = [&](wxWindow* window) {
    for (wxWindow* child : window->GetChildren()) {
      if (auto* const text = dynamic_cast<wxStaticText*>(child)) {
        if (!texts.empty()) texts += "|";
        texts += text->GetLabel().utf8_string();
      }
      walk(child);
    }
  };
  walk(&dialog);
  return texts;
}

}  // namespace verify_page_test
