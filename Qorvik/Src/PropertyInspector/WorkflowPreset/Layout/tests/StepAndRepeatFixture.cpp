/*
 * Builds a property page with one step-and-repeat section and drives it as a user would, so that
 * the form and panel tests share one setup. SetUp stores the texts, media and jobs, a test adds
 * its own values, and Open then starts the model, builds the page and loads the ticket. After that
 * the helpers change a control and send its event, and IntOf and DoubleOf read back what the panel
 * wrote. Each helper that triggers a reaction pumps the event loop before it returns, so a test
 * can check the result at once. TearDown removes the window before the model.
 */
#include "StepAndRepeatFixture.h"

#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stdpaths.h>

#include "Adapter/PropertyAdapter.h"
#include "Event/Broadcaster.h"
#include "HelperClass/UnitConverter.h"
#include "Localization/ProgramFolder.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace step_repeat_test {

// The panel is a child of the fold panel item, and it gets the same kSection id that ClickCaption
// later passes to SetPanelActive.
void StepRepeatPage::CreateCtrls() {
  m_section = AddFoldPanel("kStepAndRepeatTabTitle", kSection, true);
  m_panel = new QorvikStepAndRepeatProperties(m_section.GetParent(), wxID_ANY);
  m_panel->SetFoldPanelId(kSection);
  AddPropertiesPanel(m_section, m_panel);
}

void StepRepeatFixture::SetUp() {
  ModelFixture::SetUp();
  // wxPATH_GET_SEPARATOR keeps the trailing separator on the folder of the running executable.
  // TearDown sets the folder back to empty.
  SetProgramFolder(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(wxPATH_GET_SEPARATOR));
  GetUnitConverter().SetUnit(UNIT_MM);
  GetUnitConverter().SetUnit(UNIT_MM);
  for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
           {"kStepAndRepeatTabTitle", "STEP AND REPEAT"},
           {"k_Client_Copies", "Copies"},
           {"k_Client_FullMediaWidth", "Full media width"},
           {"k_Client_CustomWidth", "Custom width"},
           {"k_Client_FullMediaHeight", "Full media height"},
           {"k_Client_CustomHeight", "Custom height"},
           {"k_Client_OffsetPercentage", "Percentage"},
           {"k_Client_DropSize", "Drop size"},
           {"Custom", "Custom"},
           {"k_Client_Flip", "Flip"},
           {"kRotate", "Rotate"},
           {"Space between jobs", "Space between jobs"},
           {"k_Client_FlipRotate", "Flip or rotate every 2nd"},
           {"kRow", "Row"},
           {"kColumn", "Column"},
           {"k_Client_OffsetDrop", "Step offset"},
           {"Fill Media", "Fill media"},
           {"k_Client_Pattern", "Pattern"},
           {"Fill Last Row", "Fill last row"},
           {"(H)", "(H)"},
           {"(V)", "(V)"},
           {"k_Client_SpaceAroundJobs", "Space around the jobs"},
           {"kStepAndRepeatRestrictionInfo", "Step and repeat works on single jobs only."},
           {"kWarning", "Warning"},
           {"Enabling Step and Repeat would disable Tiling and Nesting",
            "Enabling Step and Repeat would disable Tiling and Nesting"},
           {"kOk", "OK"},
           {"Cancel", "Cancel"},
           {"kPresets", "Presets"},
           {"kmm", "mm"},
           {"kInch", "inch"},
           {"kNoPresetSelected", "No preset selected"}})
    Translate(key, text);

  // The sheet medium and the roll medium behind the two workflows.
  SetInt(TT_WORKFLOW, kSheetWorkflow, "Workflow/MediaPresetId", kSheetPreset);
  SetInt(TT_WORKFLOW, kRollWorkflow, "Workflow/MediaPresetId", kRollPreset);
  // With the 10 mm margins below, the printable width is 1000 - 10 - 10 = 980 mm, which is
  // kSheetPrintableWidth. Changing a number here means changing the constants in the header too.
  SetDouble(TT_MEDIAPRESET, kSheetPreset, "Output/Prn/Media/Size/Width", 1000);
  SetDouble(TT_MEDIAPRESET, kSheetPreset, "Output/Prn/Media/Size/Height", 700);
  for (const char* side : {"Left", "Right", "Top", "Bottom"})
    SetDouble(TT_MEDIAPRESET, kSheetPreset, std::string("Output/Prn/Media/Margin/") + side, 10);
  // The full width becomes 1000 / 0.8 = 1250 mm, which is kSheetFullWidth. No correction is stored
  // for Y, so the height tests expect the plain 700 mm.
  SetDouble(TT_MEDIAPRESET, kSheetPreset, "Output/Prn/Media/Spec/ShrinkageCorrectionX", 0.8);
  SetDouble(TT_MEDIAPRESET, kRollPreset, "Output/Prn/Media/Size/Width", 1600);
  SetDouble(TT_MEDIAPRESET, kRollPreset, "Output/Prn/Media/Size/Height", 50000);

  // The jobs: a plain one, a child of kParentJob and a step-and-repeat job.
  SetInt(TT_JOB, kJob, "General/ParentID", -1);
  SetInt(TT_JOB, kChildJob, "General/ParentID", kParentJob);
  SetInt(TT_JOB, kRepeatJob, "General/ParentID", -1);
  // kJob and kRepeatJob both have -1 as parent, so of the values stored here this flag is what
  // tells them apart. It is a different key from Workflow/StepRepeat/Active, which the section's
  // caption follows.
  SetInt(TT_JOB, kRepeatJob, "StepRepeat/Active", 1);
}

void StepRepeatFixture::TearDown() {
  // The page is a child window of the frame and goes with it, so m_page must not be used after
  // this. The pump lets pending window events run while the model still exists.
  m_frame.reset();
  uitest::Pump();
  GetUnitConverter().SetUnit(UNIT_INCH);
  GetUnitConverter().SetUnit(UNIT_INCH);
  SetProgramFolder("");
  ModelFixture::TearDown();
}

// Tests store their starting values before this call, because the page loads the ticket here. A
// value changed later shows up only when something makes the panel reload.
void StepRepeatFixture::Open(int type, int id, const std::vector<int>& idList) {
  StartModel();
  m_frame = std::make_unique<uitest::TestFrame>(wxSize(720, 1000));
  m_page = new StepRepeatPage(m_frame->Panel());
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_page, 1, wxEXPAND);
  m_frame->Panel()->SetSizer(sizer);
  m_page->CreateCtrls();
  m_frame->Show();
  m_frame->Panel()->Layout();
  m_page->SetModel(m_Model.get());
  m_page->InitializePanels(type, id);
  // The list can be handed over only once the panel has its ticket, so the panels are refreshed to
  // load again with the list in place.
  if (!idList.empty()) {
    Panel()->SetTicketIdList(idList);
    m_page->RefreshPanels();
  }
  uitest::Pump();
}

// Sets the box first and then tells the page, as after a click. The panel may take the tick back,
// for example when its warning is cancelled, so tests read CaptionChecked afterwards instead of
// assuming the new state.
void StepRepeatFixture::ClickCaption(bool checked) {
  m_page->Caption()->SetCheckBoxChecked(checked);
  m_page->SetPanelActive(kSection, checked);
  uitest::Pump();
}

void StepRepeatFixture::Choose(wxWindow* window, int selection) {
  // A window of another class fails here. ASSERT_NE leaves this helper only, so the calling test
  // runs on and its later checks fail as well.
  auto* const choice = dynamic_cast<wxChoice*>(window);
  ASSERT_NE(choice, nullptr);
  choice->SetSelection(selection);
  // wxChoice::SetSelection sends no event, so the one that a user's choice would cause is built by
  // hand.
  wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
  event.SetInt(selection);
  event.SetString(choice->GetStringSelection());
  event.SetEventObject(choice);
  choice->GetEventHandler()->ProcessEvent(event);
  uitest::Pump();
}

void StepRepeatFixture::ClickRadio(wxWindow* window) {
  auto* const radio = dynamic_cast<wxRadioButton*>(window);
  ASSERT_NE(radio, nullptr);
  radio->SetValue(true);
  wxCommandEvent event(wxEVT_RADIOBUTTON, radio->GetId());
  event.SetInt(1);
  event.SetEventObject(radio);
  radio->GetEventHandler()->ProcessEvent(event);
  uitest::Pump();
}

void StepRepeatFixture::Type(wxWindow* window, const wxString& text) {
  auto* const spin = dynamic_cast<wxSpinCtrlDbl*>(window);
  ASSERT_NE(spin, nullptr);
  // Setting the text sends the text event by itself, so no event is built here. It does not commit
  // the field: a control that writes on its own change event needs DoSendEvent or CommitText as
  // well.
  spin->GetTextCtrl()->SetValue(text);
  uitest::Pump();
}

// The default for a missing key is -12345, which lets a test tell "never written" from a stored 0.
int StepRepeatFixture::IntOf(int type, int id, const char* key, int missing) {
  return BasePropertyAdapter().GetIntValue(type, id, key, missing);
}

double StepRepeatFixture::DoubleOf(int type, int id, const char* key, double missing) {
  return BasePropertyAdapter().GetDoubleValue(type, id, key, missing);
}

void StepRepeatFixture::NotifyKey(int type, int id, const char* key, int value) {
  // The broadcast takes a pointer to the value, so the copy has to stay alive through the call.
  // Nothing is written to the ticket here: listeners merely hear that the key changed.
  const int32_t v = value;
  Broadcaster::GetInstance()->NotifyKeyChanged(key, type, id, 2, &v, 1);
  uitest::Pump();
}

}  // namespace step_repeat_test
