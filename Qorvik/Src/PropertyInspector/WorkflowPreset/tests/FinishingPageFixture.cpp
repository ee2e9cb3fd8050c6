#include "FinishingPageFixture.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/textctrl.h>

#include "CustomControl/CaptionBar.h"
#include "Event/Broadcaster.h"
#include "Finishing/GrommetMarksProperties.h"
#include "HelperClass/UnitConverter.h"
#include "Localization/ProgramFolder.h"
#include "Localization/TranslationDictionary.h"
#include "PageControls.h"
#include "PropertiesBase/PropertyEvents.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace finishing_page_test {

void FinishingPage::CreateCtrls() {
  const CFoldPanel grommet = AddFoldPanel(TranslateKey("Grommet").Upper(), kGrommetSection, true);
  m_grommet = new QorvikFinishingGrommetMarksProperties(grommet.GetParent(), wxID_ANY, wxDefaultPosition,
                                                        wxDefaultSize, 0);
  m_grommet->SetFoldPanelId(kGrommetSection);
  AddPropertiesPanel(grommet, m_grommet);
}

void FinishingPageFixture::SetUp() {
  ModelFixture::SetUp();
  SetProgramFolder(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(wxPATH_GET_SEPARATOR));
  // Twice, so that the previous unit is millimetres as well.
  GetUnitConverter().SetUnit(UNIT_MM);
  GetUnitConverter().SetUnit(UNIT_MM);
  for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
           {"Grommet", "Grommet marks"},
           {"CIRCLE", "Circle"},
           {"RING", "Ring"},
           {"CROSSHAIR", "Crosshair"},
           {"Type", "Mark type"},
           {"Color", "Colour"},
           {"GrommetDiameter", "Diameter"},
           {"kLineThickness", "Line thickness"},
           {"Margin", "Margin"},
           {"Adjust Grommets", "Adjust grommets"},
           {"Limit to collection", "Only on the collection"},
           {"kWarning", "Warning"},
           {"Enabling Grommet Marks would disable Cut Marks", "Grommet marks switch cut marks off."},
           {"Cancel", "Cancel"},
           {"kOk", "OK"},
           {"kmm", "mm"},
           {"kInch", "inch"},
           {"kPresets", "Presets"},
           {"kNoPresetSelected", "No preset chosen"}})
    Translate(key, text);
}

void FinishingPageFixture::TearDown() {
  m_frame.reset();
  uitest::Pump();
  GetUnitConverter().SetUnit(UNIT_INCH);
  GetUnitConverter().SetUnit(UNIT_INCH);
  SetProgramFolder("");
  ModelFixture::TearDown();
}

void FinishingPageFixture::Open(int workflow, wxSize frameSize) {
  if (!m_Model) StartModel();
  m_frame = std::make_unique<uitest::TestFrame>(frameSize);
  m_page = new FinishingPage(m_frame->Panel());
  page_test::ShowPage(*m_frame, *m_page);
  m_page->SetModel(m_Model.get());
  Load(workflow);
}

void FinishingPageFixture::Load(int workflow) {
  m_page->InitializePanels(TT_WORKFLOW, workflow);
  uitest::Pump();
}

wxCheckBox* FinishingPageFixture::Caption(int sectionId) const {
  CFoldPanelBar* const bar = m_page->GetFoldPanelBar();
  for (size_t i = 0; i < bar->GetCount(); ++i) {
    const CFoldPanel section = bar->GetFoldPanel(i);
    const auto* data = dynamic_cast<const CFoldPanelItemData*>(section.GetParent()->GetUserData());
    if (data && data->GetId() == sectionId)
      return wxDynamicCast(section.GetParent()->GetCaptionBar()->FindWindow(kCaptionCheckBoxId), wxCheckBox);
  }
  return nullptr;
}

bool FinishingPageFixture::CaptionChecked(int sectionId) const {
  wxCheckBox* const box = Caption(sectionId);
  return box && box->GetValue();
}

void FinishingPageFixture::ClickCaption(int sectionId, bool checked) {
  wxCheckBox* const box = Caption(sectionId);
  ASSERT_NE(box, nullptr);
  box->SetValue(checked);
  wxCommandEvent click(wxEVT_CHECKBOX, kCaptionCheckBoxId);
  click.SetInt(checked ? 1 : 0);
  click.SetEventObject(box);
  box->GetEventHandler()->ProcessEvent(click);
  uitest::Pump();
}

void FinishingPageFixture::Click(wxCheckBox* box) { page_test::Click(box); }

bool FinishingPageFixture::Pick(wxChoice* choice, const wxString& text) { return page_test::Pick(choice, text); }

void FinishingPageFixture::Type(wxWindow* window, const wxString& text) {
  auto* const spin = dynamic_cast<wxSpinCtrlDbl*>(window);
  ASSERT_NE(spin, nullptr);
  spin->GetTextCtrl()->SetValue(text);
  uitest::Pump();
}

void FinishingPageFixture::ChangeUnit(int32_t unit) {
  GetUnitConverter().SetUnit(unit);
  wxCommandEvent changed(wxEVT_UNIT_CHANGED, unit);
  Broadcaster::GetInstance()->BroadcastEventToViews(changed);
  uitest::Pump();
}

double FinishingPageFixture::DoubleOf(const char* key, int workflow, double missing) {
  return BasePropertyAdapter().GetDoubleValue(TT_WORKFLOW, workflow, key, missing);
}
int FinishingPageFixture::IntOf(const char* key, int workflow, int missing) {
  return BasePropertyAdapter().GetIntValue(TT_WORKFLOW, workflow, key, missing);
}
bool FinishingPageFixture::AnyPending(int workflow) { return BasePropertyAdapter().HasChanges(TT_WORKFLOW, workflow); }

}  // namespace finishing_page_test
