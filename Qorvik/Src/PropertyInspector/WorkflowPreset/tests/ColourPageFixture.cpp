/*
 * Builds a property page with the requested colour sections over a model on the simulated server,
 * and gives tests the means to drive it and read it back. SetUp seeds the features, spot colour
 * tables, presets and texts; Open then starts the model once, creates the frame and page, attaches
 * the model and loads a ticket. Seeding and translations have to come before Open, because the
 * captions are translated while the controls are built. The page keeps each panel and fold under
 * its section number, which is how the helpers find them. Values are read and changed through
 * property adapters and not through the controls, so tests can compare the two sides.
 */
#include "ColourPageFixture.h"

#include <algorithm>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/stdpaths.h>

#include "Adapter/ToUpperLocaleAware.h"
#include "Adapter/TicketUpdateList.h"
#include "Color/QorvikColorAdjustmentProperties.h"
#include "Color/QorvikColorManagementProperties.h"
#include "Color/QorvikSpotColorProperties.h"
#include "CustomControl/CaptionBar.h"
#include "Localization/ProgramFolder.h"
#include "Localization/TranslationDictionary.h"
#include "Login/LoginApp.h"

namespace colour_page_test {

const char* const kTablePantone = "Pantone Plus Solid.bct";
const char* const kTableHks = "HKS K.bct";
// Unlike the two names above, this one is not in the table list that SetUp gives the server.
const char* const kTableOwn = "SpotColorTable_1_00.bct";

namespace {

// The caption is a dictionary key and not the text shown; CreateCtrls translates it and puts it in
// capitals.
struct SectionInfo {
  int id;
  const char* caption;
  bool withCheckBox;
};
// The order here is the order on the page, whatever order a test lists its sections in.
constexpr SectionInfo kSections[] = {
    {kAdjustmentSection, "kColorAdjustment", true},
    {kManagementSection, "kColorManagement", true},
    {kSpotSection, "kSpotColors", false},
};

// Any number other than the first two yields the spot colour panel, so callers must pass only
// numbers from kSections. The parent window owns the panel, and nobody here deletes it.
SubPropertiesPanelBase* MakePanel(int section, wxWindow* parent) {
  if (section == kAdjustmentSection)
    return new QorvikColorAdjustmentProperties(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
  if (section == kManagementSection)
    return new QorvikColorManagementProperties(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
  return new QorvikSpotColorProperties(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
}

}  // namespace

void ColourPage::CreateCtrls() {
  for (const SectionInfo& info : kSections) {
    if (std::find(m_sections.begin(), m_sections.end(), info.id) == m_sections.end()) continue;
    const CFoldPanel fold = AddFoldPanel(ToUpperLocaleAware(TranslateKey(info.caption)), info.id, info.withCheckBox);
    SubPropertiesPanelBase* const panel = MakePanel(info.id, fold.GetParent());
    panel->SetFoldPanelId(info.id);
    AddPropertiesPanel(fold, panel);
    // Kept because the caption bar with its check box is reached through the fold, not through the
    // panel.
    m_folds.emplace_back(info.id, fold);
    m_panels.emplace_back(info.id, panel);
  }
}

// Null when the test did not ask for that section.
SubPropertiesPanelBase* ColourPage::Panel(int section) const {
  for (const auto& [id, panel] : m_panels)
    if (id == section) return panel;
  return nullptr;
}

// Null when the section is not on the page, has no caption bar or has no check box in it.
wxCheckBox* ColourPage::CaptionBox(int section) const {
  for (const auto& [id, fold] : m_folds) {
    if (id != section) continue;
    wxWindow* const caption = fold.GetParent()->GetCaptionBar();
    return caption ? wxDynamicCast(caption->FindWindow(kCaptionCheckBoxId), wxCheckBox) : nullptr;
  }
  return nullptr;
}

void ColourPageFixture::SetUp() {
  ModelFixture::SetUp();
  // The folder of the test program, with a closing separator; TearDown sets it back to empty so
  // that it does not carry over into other tests.
  SetProgramFolder(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(wxPATH_GET_SEPARATOR));
  SetNumbers<int>(TT_SUPPORTEDFEATURE, 2, "Feature/ID", {1, 2, 5, 9, 12, 14});
  SetTexts(TT_SYSTEM, 1, "System/SpotcolorTable",
           {std::string("$(SPOTCOLORTABLE)/") + kTablePantone, std::string("$(SPOTCOLORTABLE)/") + kTableHks});
  SetText(TT_COLORADJUSTMENT, kWarmPreset, "ColorAdjustment/PresetName", "Warm");
  // A preset carries its own number as PresetID. A ticket that picks the preset ends up with the
  // same number, and -1 means none.
  SetInt(TT_COLORADJUSTMENT, kWarmPreset, "ColorAdjustment/PresetID", kWarmPreset);
  SetInt(TT_COLORADJUSTMENT, kWarmPreset, "ColorAdjustment/Brightness", 30);
  SetInt(TT_COLORADJUSTMENT, kWarmPreset, "ColorAdjustment/ControlStrip", 1);
  SetInt(TT_COLORADJUSTMENT, kWarmPreset, "ColorAdjustment/Correction/Cyan", 10);
  SetInt(TT_COLORADJUSTMENT, kWarmPreset, "ColorAdjustment/Correction/Red", -20);
  SetText(TT_COLORADJUSTMENT, kCoolPreset, "ColorAdjustment/PresetName", "Cool");
  SetInt(TT_COLORADJUSTMENT, kCoolPreset, "ColorAdjustment/PresetID", kCoolPreset);
  SetInt(TT_COLORADJUSTMENT, kCoolPreset, "ColorAdjustment/Contrast", -15);
  SetInt(TT_COLORADJUSTMENT, kCoolPreset, "ColorAdjustment/Correction/Blue", 25);
  // Tests look up choices by these texts, for example "No preset chosen", so changing one here
  // means changing the tests that name it.
  for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
           {"kColorAdjustment", "Colour adjustment"},
           {"kColorManagement", "Colour management"},
           {"kSpotColors", "Spot colours"},
           {"kPresets", "Presets"},
           {"kNoPresetSelected", "No preset chosen"},
           {"Apply color corrections to control strip", "Adjust the control strip too"},
           {"kColorCorrection", "Colour correction"},
           {"kBrightContrastSaturation", "Brightness, contrast and saturation"},
           {"kSharpness", "Blur and sharpen"},
           {"Blur", "Blurred"},
           {"Sharpen", "Sharper"},
           {"CMYK", "CMYK"},
           {"kRGB", "RGB"},
           {"Input handling", "Spot colours in input files"},
           {"Rendering intent", "Rendering intent"},
           {"Spot Color Library:", "Spot colour library:"},
           {"Spot color priority", "Search order"},
           {"Spot color handling", "Spot colour handling"},
           {"kUnknownSpotColors", "Unknown spot colours"},
           {"kReplaceUnknownDefault", "Print them in the replacement colour"},
           {"k_Client_CYANCOLON", "C:"},
           {"k_Client_MAGENTACOLON", "M:"},
           {"YellowC", "Y:"},
           {"k_Client_KEYCOLON", "K:"},
           {"kReset", "Reset"},
           {"Automatic (default)", "Automatic"},
           {"Force CMYK", "Always CMYK"},
           {"Force Multicolor", "Always multicolour"},
           {"Proof", "Proof"},
           {"Production", "Production"},
           {"kRI_ABSOLUTE", "Absolute colorimetric"},
           {"kRI_RELATIVE", "Relative colorimetric"},
           {"kNone", "(none)"},
           {"kINTERNAL", "Internal"},
           {"kLAB", "Lab"},
           {"kSOURCE_FILE", "Source file"},
           {"kEmbededProIfAvailable", "Use the embedded profile where there is one"},
           {"k_Client_UseDynamicRendering", "Dynamic rendering intent"},
           {"Manage Source Profiles", "Source profiles"},
           {"Advanced Settings", "Advanced"}})
    Translate(key, text);
}

void ColourPageFixture::TearDown() {
  // The windows go first, while the model they were given still exists, and the pump handles
  // events still waiting. The page is a child of the frame, so m_page must not be used after this.
  m_frame.reset();
  uitest::Pump();
  SetProgramFolder("");
  ModelFixture::TearDown();
}

void ColourPageFixture::Open(std::vector<int> sections, int type, int id, wxSize frameSize) {
  // A test may open a second page; the model and the subscription from the first time are then
  // kept.
  if (!m_Model) {
    StartModel();
    // As the client does after its login: the server's notifications reach the views.
    CLoginApp::GetInstance()->SubscribeNotifications();
  }
  // Replacing the frame destroys the previous one together with its page, so pointers to the old
  // controls are no longer valid.
  m_frame = std::make_unique<uitest::TestFrame>(frameSize);
  m_page = new ColourPage(m_frame->Panel(), std::move(sections));
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_page, 1, wxEXPAND);
  m_frame->Panel()->SetSizer(sizer);
  // The panels must exist before the model is attached and the ticket is loaded, since both act on
  // what the page holds by then.
  m_page->CreateCtrls();
  m_frame->Show();
  m_frame->Panel()->Layout();
  m_page->SetModel(m_Model.get());
  Load(type, id);
}

// Can be called again to show another ticket on the same page. The pump lets events raised by the
// loading finish before a test looks at the controls.
void ColourPageFixture::Load(int type, int id) {
  m_page->InitializePanels(type, id);
  uitest::Pump();
}

QorvikColorAdjustmentProperties* ColourPageFixture::Adjustment() const {
  return dynamic_cast<QorvikColorAdjustmentProperties*>(m_page->Panel(kAdjustmentSection));
}
QorvikSpotColorProperties* ColourPageFixture::Spot() const {
  return dynamic_cast<QorvikSpotColorProperties*>(m_page->Panel(kSpotSection));
}

// A missing check box also gives false, so a false result alone does not prove that the section
// has one.
bool ColourPageFixture::CaptionChecked(int section) const {
  wxCheckBox* const box = m_page->CaptionBox(section);
  return box && box->GetValue();
}

// The box is first put in the opposite state, which raises no event in wxWidgets, so that the
// toggle ends at the wanted state and does raise one. For checked = true it is set to false and
// toggled to true, even if it was ticked already. The assertion leaves only this helper; the
// calling test goes on.
void ColourPageFixture::ClickCaption(int section, bool checked) {
  wxCheckBox* const box = m_page->CaptionBox(section);
  ASSERT_NE(box, nullptr);
  box->SetValue(!checked);
  uitest::ToggleCheckBox(box);
  uitest::Pump();
}

std::vector<std::string> ColourPageFixture::Entries(const wxChoice* choice) {
  std::vector<std::string> entries;
  for (unsigned i = 0; i < choice->GetCount(); ++i) entries.push_back(choice->GetString(i).utf8_string());
  return entries;
}

int ColourPageFixture::IntOf(const char* key, int type, int id) {
  // The fallback is the same number as kMissing, so a test can tell an absent key from a stored 0.
  return BasePropertyAdapter().GetIntValue(type, id, key, -12345);
}
std::string ColourPageFixture::TextOf(const char* key, int type, int id) {
  return BasePropertyAdapter().GetStringValue(type, id, key, "<none>").utf8_string();
}
// Copied into a standard vector so that tests can compare it directly with a list of expected
// numbers.
std::vector<int> ColourPageFixture::IntsOf(const char* key, int type, int id) {
  wxVector<int> values;
  BasePropertyAdapter().GetIntVector(type, id, key, values);
  return std::vector<int>(values.begin(), values.end());
}
bool ColourPageFixture::IsPending(const char* key, int type, int id) {
  return GetTicketUpdateList()->IsKeyPending(type, id, key);
}
void ColourPageFixture::Change(const char* key, int value, int type, int id, bool notify) {
  BasePropertyAdapter adapter;
  // The ticket has to be chosen first, as the write below names only the key. With notify off the
  // value changes but the open page is not told, which lets a test make shown and stored values
  // differ.
  adapter.SetTicket(type, id);
  adapter.SetIntValue(key, value, -1, notify);
}

}  // namespace colour_page_test
