/*
 * Builds a finishing page with a marks and a grommet section over the simulated server, operates
 * it as a user would and reads back what the workflow holds. SetUp prepares the seed, the display
 * unit and the dictionary; Open then starts the model once, builds a new frame and page and loads
 * the workflow. Tests change the server through the setters, and AwaitServer makes sure those
 * changes have arrived before a page reads them. The readers go through the adapter and so see
 * pending changes, except ServerInt, which asks the server itself.
 */
#include "FinishingPageFixture.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/textctrl.h>

#include "CustomControl/CaptionBar.h"
#include "Event/Broadcaster.h"
#include "Finishing/FinishingMarksProperties.h"
#include "Finishing/GrommetMarksProperties.h"
#include "HelperClass/ContourCuttingHelper.h"
#include "Login/LoginApp.h"
#include "HelperClass/UnitConverter.h"
#include "Localization/ProgramFolder.h"
#include "Localization/TranslationDictionary.h"
#include "PageControls.h"
#include "PropertiesBase/PropertyEvents.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace finishing_page_test {

// Each panel is created as a child of its fold section, told the section's id and then attached to
// it. Caption finds a section by these ids later.
void FinishingPage::CreateCtrls() {
  const CFoldPanel marks = AddFoldPanel(TranslateKey("kMarksTabTitle").Upper(), kMarksSection, true);
  m_marks = new CQorvikFinishingMarksProperties(marks.GetParent(), wxID_ANY, wxDefaultPosition, wxDefaultSize);
  m_marks->SetFoldPanelId(kMarksSection);
  AddPropertiesPanel(marks, m_marks);
  const CFoldPanel grommet = AddFoldPanel(TranslateKey("Grommet").Upper(), kGrommetSection, true);
  m_grommet = new QorvikFinishingGrommetMarksProperties(grommet.GetParent(), wxID_ANY, wxDefaultPosition,
                                                        wxDefaultSize, 0);
  m_grommet->SetFoldPanelId(kGrommetSection);
  AddPropertiesPanel(grommet, m_grommet);
}

void FinishingPageFixture::SetUp() {
  ModelFixture::SetUp();
  LoadSeedCopy(DRAVIX_FINISHING_SEED, m_finishingSeed.Path());
  // The folder of the test executable, with its trailing separator; TearDown sets it back to
  // empty.
  SetProgramFolder(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(wxPATH_GET_SEPARATOR));
  // Twice, so that the previous unit is millimetres as well.
  GetUnitConverter().SetUnit(UNIT_MM);
  GetUnitConverter().SetUnit(UNIT_MM);
  // The texts the page's labels and lists show in the tests. Pick chooses entries by their visible
  // text, so changing a text here also means changing the tests that pick it.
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
           {"kNoPresetSelected", "No preset chosen"},
           {"kMarksTabTitle", "Marks"},
           {"Crop Marks", "Crop marks"},
           {"Cut Marks", "Cut marks"},
           {"Enabling Cut Marks would disable Grommet Marks", "Cut marks switch grommet marks off."},
           {"Standard", "Standard"},
           {"kEDGE_CORNER", "Edge and corner"},
           {"kFRAME", "Frame"},
           {"kTOMBO", "Tombo"},
           {"kNone", "None"},
           {"kLineLength", "Length"},
           {"kDistanceToJob", "Distance to job"},
           {"iCutBleeding", "Bleed"},
           {"kCutImage", "Cut image"},
           {"kAddFrame", "Add frame"},
           {"kLine_Color", "Line colour"},
           {"WHITE_INK", "White ink"},
           {"kHorizontalLineThickness", "Horizontal line thickness"},
           {"kVerticalLineThickness", "Vertical line thickness"},
           {"Fotoba single line", "Single line thickness"},
           {"kPrintSingleVerticalLine", "Print a single vertical line"},
           {"Offset", "Job offset"},
           {"Default", "Defaults"},
           {"kInvalid settings for cropmarks detected.", "The marks are wider than they are long."},
           {"Manufacturer", "Maker"},
           {"ExportPath", "Export folder:"},
           {"IpAddress", "Network cutter:"},
           {"kBlack_without_background", "Black"},
           {"kBlack_with_yellow_background", "Black on yellow"},
           {"kWhite_without_background", "White"},
           {"kPrinterCutMarksWarning", "The device cannot print these cut marks."},
           {"kSelectExportFolder", "Choose the cut-file folder"},
           {"Model", "Model"},
           {"kCutMarksType", "Cut mark type"},
           {"kSendToCutServer", "Send to the cut server after printing"},
           {"ICutNoOfMarks", "Number of marks (relative placement):"},
           {"ICutMinimalDistance", "Minimal distance (absolute placement):"},
           {"kCutMarkColor", "Cut mark colour"},
           {"PrintBetweenLayoutElements", "Print between layout elements"},
           {"IpPort", "Port:"},
           {"kChoose", "Choose..."},
           {"Test", "Test"},
           {"kContourCutting", "Contour cutting"},
           {"Cut marks distance to job", "Distance of the marks to the job"}})
    Translate(key, text);
}

void FinishingPageFixture::TearDown() {
  // The windows go first, while the model, the units and the dictionary they use still exist;
  // pumping then handles what their destruction has queued. m_page belongs to the frame and is
  // invalid from here on.
  m_frame.reset();
  uitest::Pump();
  // Twice for the same reason as in SetUp: the current and the previous unit both return to inches
  // for the tests that follow.
  GetUnitConverter().SetUnit(UNIT_INCH);
  GetUnitConverter().SetUnit(UNIT_INCH);
  SetProgramFolder("");
  ModelFixture::TearDown();
}

void FinishingPageFixture::Open(int workflow, wxSize frameSize) {
  // A second Open in the same test keeps the login and builds only a new frame and page.
  if (!m_Model) {
    StartModel();
    CLoginApp::GetInstance()->SubscribeNotifications();  // as the driver does after its login
    // The process-wide maker table is read once; this server's makers are the ones to know.
    CContourCuttingHelper::GetCutterManufacturers().Refresh();
  }
  // Lets changes made before Open arrive first, so the page is not built on older values.
  AwaitServer();
  // Assigning the new frame destroys an earlier one together with its page, so pointers to the old
  // controls must not be used after a second Open.
  m_frame = std::make_unique<uitest::TestFrame>(frameSize);
  m_page = new FinishingPage(m_frame->Panel());
  page_test::ShowPage(*m_frame, *m_page);
  m_page->SetModel(m_Model.get());
  Load(workflow);
}

void FinishingPageFixture::AwaitServer() {
  // A new number for each call: an old mark would already be in the client's copy and end the wait
  // at once.
  const int mark = ++m_syncMark;
  SetInt(TT_SYSTEM, 1, "Test/SyncMark", mark);
  // Marks start at 1, so the default of -1 for a missing key can never match. The ASSERT leaves
  // only this function; the caller continues after a timeout.
  ASSERT_TRUE(WaitUntil([mark] { return BasePropertyAdapter().GetIntValue(TT_SYSTEM, 1, "Test/SyncMark", -1) == mark; }));
}

// Waits on its own, so a test can change the server and call Load directly to see the new values.
void FinishingPageFixture::Load(int workflow) {
  AwaitServer();
  m_page->InitializePanels(TT_WORKFLOW, workflow);
  uitest::Pump();
}

wxCheckBox* FinishingPageFixture::Caption(int sectionId) const {
  CFoldPanelBar* const bar = m_page->GetFoldPanelBar();
  for (size_t i = 0; i < bar->GetCount(); ++i) {
    const CFoldPanel section = bar->GetFoldPanel(i);
    // The section's id sits in the user data of the fold item that is the panel's parent. The cast
    // gives null for items without such data, and they are skipped.
    const auto* data = dynamic_cast<const CFoldPanelItemData*>(section.GetParent()->GetUserData());
    if (data && data->GetId() == sectionId)
      return wxDynamicCast(section.GetParent()->GetCaptionBar()->FindWindow(kCaptionCheckBoxId), wxCheckBox);
  }
  // No section has this id. A section without a caption check box gives null as well.
  return nullptr;
}

// False also when there is no check box; use Caption where the difference matters.
bool FinishingPageFixture::CaptionChecked(int sectionId) const {
  wxCheckBox* const box = Caption(sectionId);
  return box && box->GetValue();
}

void FinishingPageFixture::ClickCaption(int sectionId, bool checked) {
  wxCheckBox* const box = Caption(sectionId);
  ASSERT_NE(box, nullptr);
  // SetValue sends no event in wxWidgets, so the click is built by hand below, with the box
  // already in its new state as after a real click.
  box->SetValue(checked);
  wxCommandEvent click(wxEVT_CHECKBOX, kCaptionCheckBoxId);
  // Handlers that ask the event whether the box is checked read this number.
  click.SetInt(checked ? 1 : 0);
  click.SetEventObject(box);
  box->GetEventHandler()->ProcessEvent(click);
  uitest::Pump();
}

void FinishingPageFixture::Click(wxCheckBox* box) { page_test::Click(box); }

void FinishingPageFixture::Select(wxRadioButton* radio) { page_test::Select(radio); }

bool FinishingPageFixture::Pick(wxChoice* choice, const wxString& text) { return page_test::Pick(choice, text); }

void FinishingPageFixture::Type(wxWindow* window, const wxString& text) {
  // Accepts only the spin control with decimals; another window fails the assertion and nothing is
  // typed.
  auto* const spin = dynamic_cast<wxSpinCtrlDbl*>(window);
  ASSERT_NE(spin, nullptr);
  // SetValue on a text control sends a text event, unlike ChangeValue, so the control reacts as it
  // does to typing.
  spin->GetTextCtrl()->SetValue(text);
  uitest::Pump();
}

void FinishingPageFixture::ChangeUnit(int32_t unit) {
  // The converter is switched before the views are told, since they convert with it when the event
  // arrives; the event's id carries the unit.
  GetUnitConverter().SetUnit(unit);
  wxCommandEvent changed(wxEVT_UNIT_CHANGED, unit);
  Broadcaster::GetInstance()->BroadcastEventToViews(changed);
  uitest::Pump();
}

// Features 1 and 2 are always listed; SetFeatures(true, false) gives 1, 2, 7. Like SetDevice, this
// writes to the server, so follow it with AwaitServer, Load or Open before relying on it.
void FinishingPageFixture::SetFeatures(bool feature7, bool feature20) {
  std::vector<int> ids{1, 2};
  if (feature7) ids.push_back(7);
  if (feature20) ids.push_back(20);
  SetNumbers<int>(TT_SUPPORTEDFEATURE, 2, "Feature/ID", ids);
}

// Workflow 1 prints on device 1 through media preset 1, whose printer information is ticket 1.
void FinishingPageFixture::SetDevice(int printerMaker, const std::vector<std::string>& spotColours) {
  SetInt(TT_OUTPUTDEVICE, 1, "Output/Prn/Printer/ManufacturerID", printerMaker);
  SetTexts(TT_PRINTERINFO, 1, "Output/Prn/Info/Color/SpotColors", spotColours);
}

void FinishingPageFixture::Screenshot(const std::string& name, int foldedSection) {
  // Folds the other section away to make room, and leaves it folded after the capture.
  m_page->CollapseFoldPanel(foldedSection, true);
  m_frame->Panel()->Layout();
  uitest::PumpPaints(m_frame->Frame(), 2);
  uitest::SaveCapture(m_frame->Frame(), name);
}

// Returns the given fallback when the workflow has no such value, so a test can tell a missing key
// from a stored 0.
double FinishingPageFixture::DoubleOf(const char* key, int workflow, double missing) {
  return BasePropertyAdapter().GetDoubleValue(TT_WORKFLOW, workflow, key, missing);
}
int FinishingPageFixture::IntOf(const char* key, int workflow, int missing) {
  return BasePropertyAdapter().GetIntValue(TT_WORKFLOW, workflow, key, missing);
}
bool FinishingPageFixture::AnyPending(int workflow) { return BasePropertyAdapter().HasChanges(TT_WORKFLOW, workflow); }
wxString FinishingPageFixture::TextOf(const char* key, int workflow) {
  return BasePropertyAdapter().GetStringValue(TT_WORKFLOW, workflow, key, "<none>");
}
// Takes the first element and cuts off decimals, so 2.7 reads as 2. A key that is missing, not
// present or without elements gives -12345, the same number IntOf uses by default.
int FinishingPageFixture::ServerInt(const char* key, int workflow) {
  const auto kv = Server().key(TT_WORKFLOW, workflow, key);
  return kv && kv->present && !kv->elements.empty() ? static_cast<int>(kv->elements.front().asDouble()) : -12345;
}

}  // namespace finishing_page_test
