/*
 * Builds the nesting and tiling panels on a small page and manager, and drives them the way a user
 * would. SetUp seeds ticket values and translations. Open then starts the model, builds the
 * window, applies the workspace layout and loads the workflow, so a test's own seeds belong
 * between the two. Afterwards tests act through ClickCaption or Reload, which pump events before
 * returning, and read the outcome through Pending, HasPendingChanges and the recorder. The
 * recorder is created last in Open, so it does not see writes made while opening.
 */
#include "TilingNestingFixture.h"

#include <ostream>

#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/stdpaths.h>

#include "Adapter/SaveAdapter.h"
#include "CustomControl/CaptionBar.h"
#include "Event/TarvoClientView.h"
#include "Event/ViewEvents.h"
#include "Layout/QorvikNestingProperties.h"
#include "Layout/QorvikTilingProperties.h"
#include "Localization/ProgramFolder.h"
#include "PropertiesBase/PropertyEvents.h"

namespace tiling_nesting_test {

// Each section id goes both to AddFoldPanel and to the panel placed in it, and Caption later finds
// the section by that same id. These ids differ from the subgroup ids that SetUp seeds for the
// workspace layout.
void LayoutPage::CreateCtrls() {
  const CFoldPanel section = AddFoldPanel("NESTING", kNestingSection, true);
  nesting = new QorvikNestingProperties(section.GetParent(), wxID_ANY);
  nesting->SetFoldPanelId(kNestingSection);
  AddPropertiesPanel(section, nesting);
  const CFoldPanel tilingSection = AddFoldPanel("TILING", kTilingSection, true);
  tiling = new QorvikTilingProperties(tilingSection.GetParent(), wxID_ANY);
  tiling->SetFoldPanelId(kTilingSection);
  AddPropertiesPanel(tilingSection, tiling);
}

// A plain square as the tab's image.
wxBitmap LayoutPage::TabBitmap(const wxColour& colour) {
  wxBitmap bitmap(32, 32);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(wxBrush(colour));
  dc.Clear();
  // The bitmap has to leave the memory DC before it is returned, because wxWidgets does not allow
  // a bitmap to be used elsewhere while a DC holds it.
  dc.SelectObject(wxNullBitmap);
  return bitmap;
}

// Has to run before the page is used, since page is null until then and Caption dereferences it
// unchecked.
void LayoutManager::CreateCtrls() {
  page = new LayoutPage(GetBook());
  page->CreateCtrls();
  AddPage(page);
  SelectPage(0);
}

bool LayoutManager::IsModified() { return CSaveAdapter(GetTicketType(), GetTicketId()).HasChanges(); }
void LayoutManager::Save() { CSaveAdapter(GetTicketType(), GetTicketId()).AcceptChanges(); }
void LayoutManager::Revert() { CSaveAdapter(GetTicketType(), GetTicketId()).DiscardChanges(); }

WriteRecorder::WriteRecorder() {
  // The handler is bound before the object registers as a listener, so no announcement can arrive
  // without one.
  Bind(VT_EVT_UPDATE_VIEW, &WriteRecorder::OnUpdate, this);
  TarvoClientView().AddAllKeysListener(this);
}

WriteRecorder::~WriteRecorder() { TarvoClientView().RemoveAllKeysListener(this); }

void WriteRecorder::OnUpdate(UpdateViewEvent& event) {
  // Keeps local writes to workflow 1 only: a write to workflow 2 or an update from the server is
  // dropped. A key written twice is listed twice.
  if (event.GetTicketType() != TT_WORKFLOW || event.GetTicketId() != kWorkflow || event.IsFromServer()) return;
  m_writes.push_back(event.GetKey().ToStdString());
}

// Pumps first so that updates still queued are included, then swaps the list out and leaves it
// empty. Calling it and ignoring the result therefore clears earlier writes before the step under
// test.
std::vector<std::string> WriteRecorder::Take() {
  uitest::Pump();
  std::vector<std::string> out;
  out.swap(m_writes);
  return out;
}

void LayoutFixture::SetUp() {
  ModelFixture::SetUp();
  // The path ends with a separator. TearDown sets the folder back to an empty string.
  SetProgramFolder(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(wxPATH_GET_SEPARATOR));
  constexpr int kOwnTicket = 2;
  SetInt(TT_USER, kOwnTicket, "User/ID", 7);
  SetNumbers<int>(TT_USER, kOwnTicket, "workspace/group/id", {kLayoutPage});
  SetNumbers<int>(TT_USER, kOwnTicket, "workspace/group/visible/admin", {1});
  SetNumbers<int>(TT_USER, kOwnTicket, "workspace/group/visible/user", {1});
  // The four subgroup lists hold one entry per panel, so a further panel needs an entry in each.
  SetNumbers<int>(TT_USER, kOwnTicket, "workspace/subgroup/id", {kNestingPanel, kTilingPanel});
  SetNumbers<int>(TT_USER, kOwnTicket, "workspace/subgroup/visible/admin", {1, 1});
  SetNumbers<int>(TT_USER, kOwnTicket, "workspace/subgroup/visible/user", {1, 1});
  SetNumbers<int>(TT_USER, kOwnTicket, "workspace/subgroup/expanded", {1, 1});
  // The workflow's device has a printable area of 1000 by 2000 mm.
  SetInt(TT_OUTPUTDEVICE, 1, "Output/Prn/Printer/Class", 1);
  SetDouble(TT_OUTPUTDEVICE, 1, "Output/Prn/Media/Size/Width", 1000);
  SetDouble(TT_OUTPUTDEVICE, 1, "Output/Prn/Media/Size/Height", 2000);
  for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
           {"kmm", "mm"},
           {"kStandardTiling", "Standard tiling"},
           {"kPresets", "Presets"},
           {"kNoPresetSelected", "No preset selected"},
           {"Custom tiling", "Custom tiling"},
           {"kTileFooter", "Print on each tile"},
           {"kPrintTileNumber", "Tile number"},
           {"kPrinterName", "Printer name"},
           {"kPrintFileName", "File name"},
           {"k_Client_PrintPrinteresolution", "Printer resolution"},
           {"k_Client_Custom_text", "Custom text"},
           {"kInch", "inch"},
           {"kWarning", "Warning"},
           {"kOk", "OK"},
           {"Cancel", "Cancel"},
           {"kStepAndRepeatRestrictionInfo", "Nesting cannot be combined with tiling or step and repeat."},
           {"Create nesting, after a minimum of", "Create nesting after a minimum of"},
           {"kNestingPercentSheetFilled", "% of the sheet is filled"},
           {"kNestingPercentLineFilled", "% of the line is filled"},
           {"kNestingPeriod", "Always nest after"},
           {"minutes unit", "minutes"},
           {"kOptimizeLayoutFor", "Optimize layout for"},
           {"kPaperConsumption", "Paper consumption"},
           {"kCutEdgesH", "Cut edges horizontal"},
           {"kCutEdgesV", "Cut edges vertical"},
           {"kMaintainoriginalorientation", "Maintain original orientation"},
           {"kUniformPageScaling", "Uniform page scaling:"},
           {"kSpacingTextC", "Spacing"},
           {"k_Client_SpaceAroundJobs", "Around nesting (passepartout):"}})
    Translate(key, text);
}

// The recorder goes first, so it stops listening before the window is destroyed. The manager is a
// child of the frame's panel and is deleted with it, so m_manager must not be used after this.
void LayoutFixture::TearDown() {
  m_writes.reset();
  m_frame.reset();
  uitest::Pump();
  GetUnitConverter().SetUnit(UNIT_INCH);
  GetUnitConverter().SetUnit(UNIT_INCH);
  SetProgramFolder("");
  ModelFixture::TearDown();
}

void LayoutFixture::Open(int32_t unit) {
  GetUnitConverter().SetUnit(unit);
  GetUnitConverter().SetUnit(unit);
  StartModel();
  m_frame = std::make_unique<uitest::TestFrame>(wxSize(680, 1000));
  m_manager = new LayoutManager(m_frame->Panel());
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_manager, 1, wxEXPAND);
  m_frame->Panel()->SetSizer(sizer);
  m_manager->CreateCtrls();
  m_frame->Show();
  m_frame->Panel()->Layout();
  m_manager->SetModel(m_Model.get());
  m_manager->ApplyWorkspaceLayout();
  m_manager->RefreshPanelLayouts();
  uitest::Pump();
  Reload();
  m_writes = std::make_unique<WriteRecorder>();
}

// Refills the controls from the ticket without dropping pending changes, which still take
// precedence over the server's values.
void LayoutFixture::Reload() {
  m_manager->LoadTicket(TT_WORKFLOW, kWorkflow);
  uitest::Pump();
}

// Returns null when no section has the id, and also when the section's caption has no checkbox, as
// wxDynamicCast passes null through.
wxCheckBox* LayoutFixture::Caption(int sectionId) const {
  CFoldPanelBar* const bar = m_manager->page->GetFoldPanelBar();
  for (size_t i = 0; i < bar->GetCount(); ++i) {
    const CFoldPanel section = bar->GetFoldPanel(i);
    const auto* data = dynamic_cast<const CFoldPanelItemData*>(section.GetParent()->GetUserData());
    if (data && data->GetId() == sectionId)
      return wxDynamicCast(section.GetParent()->GetCaptionBar()->FindWindow(kCaptionCheckBoxId), wxCheckBox);
  }
  return nullptr;
}

// False means either unchecked or not found.
bool LayoutFixture::CaptionChecked(int sectionId) const {
  wxCheckBox* const box = Caption(sectionId);
  return box && box->GetValue();
}

void LayoutFixture::ClickCaption(int sectionId, bool checked) {
  wxCheckBox* const box = Caption(sectionId);
  ASSERT_NE(box, nullptr);
  // SetValue sends no event in wxWidgets, so the click is built and processed by hand. The handler
  // may open a dialog inside ProcessEvent, so a test expecting one must have its ModalAnswer in
  // place before calling this.
  box->SetValue(checked);
  wxCommandEvent click(wxEVT_CHECKBOX, kCaptionCheckBoxId);
  click.SetInt(checked ? 1 : 0);
  click.SetEventObject(box);
  box->GetEventHandler()->ProcessEvent(click);
  uitest::Pump();
}

// The odd fallback keeps a missing value from passing as a real 0.
double LayoutFixture::Pending(const char* key) const {
  return BasePropertyAdapter().GetDoubleValue(TT_WORKFLOW, kWorkflow, key, -12345);
}

bool LayoutFixture::HasPendingChanges() const { return BasePropertyAdapter().HasChanges(TT_WORKFLOW, kWorkflow); }

}  // namespace tiling_nesting_test
