/*
 * Builds a small inspector window with one layout page and drives it as a user would, so that
 * tests can compare what the controls show with what the ticket holds. SetUp stores the user's
 * workspace, the device margins and the translations; Open must follow, because it starts the
 * model, creates the window and loads the workflow ticket. Input helpers then change controls and
 * pump events, while the Pending helpers read the outcome back through the ticket adapters. The
 * measuring unit and the program folder are shared beyond the fixture, so TearDown resets them.
 */
#include "PageLayoutColourFixture.h"

#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stdpaths.h>

#include "Adapter/SaveAdapter.h"
#include "Adapter/TicketUpdateList.h"
#include "CustomControl/Button.h"
#include "HelperClass/UnitConverter.h"
#include "Localization/ProgramFolder.h"
#include "Localization/TranslationDictionary.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace layout_test {

namespace {
// This is the value of User/ID inside ticket 2, not a ticket number; the two must not be swapped.
constexpr int kOperator = 7;
constexpr int kOwnTicket = 2;  // the logged-in user's ticket
// The fold panel and the properties panel inside it are both given this id, so they have to change
// together.
constexpr int kLayoutSection = 1;
constexpr int kLayoutPanelId = 2101;
}  // namespace

wxString LayoutPage::GetTitle() { return TranslateKey("kLayout"); }

// A tab image of our own: a rounded square.
wxBitmap LayoutPage::TabBitmap(const wxColour& colour) {
  // Black serves as the transparent colour: the mask hides the 2-pixel border and the corners
  // outside the square. Passing black as the colour would therefore make the whole image
  // transparent.
  wxBitmap bitmap(32, 32);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(*wxBLACK_BRUSH);
  dc.Clear();
  dc.SetBrush(wxBrush(colour));
  dc.SetPen(wxPen(colour));
  dc.DrawRoundedRectangle(2, 2, 28, 28, 5);
  // The bitmap must leave the drawing context before it is masked or handed on. SetMask then takes
  // ownership of the new mask.
  dc.SelectObject(wxNullBitmap);
  bitmap.SetMask(new wxMask(bitmap, *wxBLACK));
  return bitmap;
}

// The panel is created as a child of the section's parent window, which deletes it; m_panel is
// only a borrowed pointer.
void LayoutPage::CreateCtrls() {
  const CFoldPanel section = AddFoldPanel(TranslateKey("kLayoutOptions").Upper(), kLayoutSection, false);
  m_panel = new CQorvikLayoutPropertiesPanel(section.GetParent(), wxID_ANY);
  m_panel->SetFoldPanelId(kLayoutSection);
  AddPropertiesPanel(section, m_panel);
}

void Inspector::CreateCtrls() {
  m_page = new LayoutPage(GetBook());
  m_page->CreateCtrls();
  AddPage(m_page);
  SelectPage(0);
}

// Each of these three calls makes a new adapter for the current ticket type and id, so they follow
// whichever ticket is loaded and keep no state between calls.
bool Inspector::IsModified() { return CSaveAdapter(GetTicketType(), GetTicketId()).HasChanges(); }
void Inspector::Save() { CSaveAdapter(GetTicketType(), GetTicketId()).AcceptChanges(); }
void Inspector::Revert() { CSaveAdapter(GetTicketType(), GetTicketId()).DiscardChanges(); }

void PageLayoutColourFixture::SetUp() {
  ModelFixture::SetUp();
  // The icons lie beside the test program, as they do beside the driver library.
  SetProgramFolder(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(wxPATH_GET_SEPARATOR));
  SetInt(TT_USER, kOwnTicket, "User/ID", kOperator);
  // The workspace has one group and one subgroup, so each list holds a single element. Both are
  // marked visible for admin and user, and the subgroup is also marked expanded.
  SetNumbers<int>(TT_USER, kOwnTicket, "workspace/group/id", {kWorkSpacePresetLayoutPageId});
  SetNumbers<int>(TT_USER, kOwnTicket, "workspace/group/visible/admin", {1});
  SetNumbers<int>(TT_USER, kOwnTicket, "workspace/group/visible/user", {1});
  SetNumbers<int>(TT_USER, kOwnTicket, "workspace/subgroup/id", {kLayoutPanelId});
  SetNumbers<int>(TT_USER, kOwnTicket, "workspace/subgroup/visible/admin", {1});
  SetNumbers<int>(TT_USER, kOwnTicket, "workspace/subgroup/visible/user", {1});
  SetNumbers<int>(TT_USER, kOwnTicket, "workspace/subgroup/expanded", {1});
  SetDouble(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Media/Margin/Left", kMediaLeftMm);
  SetDouble(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Media/Margin/Top", kMediaTopMm);
  for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
           {"kLayout", "Layout"}, {"kLayoutOptions", "Layout options"}, {"kmm", "mm"}, {"kInch", "inch"},
           {"Save", "Save"}, {"Cancel", "Cancel"}, {"kPageX", "X:"},
           {"kPageY", "Y:"}, {"kMenuAlign", "Alignment"}, {"kROTATE_0", "0 degrees"},
           {"kClientSpotcoloroptimization", "Spot colour optimization"}, {"kPlateCompensation", "Plate compensation"},
           {"k_Client_LightAdaptation", "Light adaptation"}})
    Translate(key, text);
}

// The window goes first and its events are pumped while the model data still exists. m_inspector
// belongs to that window and must not be used afterwards.
void PageLayoutColourFixture::TearDown() {
  m_frame.reset();
  uitest::Pump();
  GetUnitConverter().SetUnit(UNIT_INCH);
  GetUnitConverter().SetUnit(UNIT_INCH);
  SetProgramFolder("");
  ModelFixture::TearDown();
}

// The unit is set before any control exists, so the fields are built with it. The controls must be
// created before the model and the workspace layout are applied to them, and the ticket is loaded
// last, into a page that is already laid out.
void PageLayoutColourFixture::Open(int unit) {
  GetUnitConverter().SetUnit(unit);
  StartModel();
  m_frame = std::make_unique<uitest::TestFrame>(wxSize(460, 620));
  m_inspector = new Inspector(m_frame->Panel());
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_inspector, 1, wxEXPAND);
  m_frame->Panel()->SetSizer(sizer);
  m_inspector->CreateCtrls();
  m_frame->Show();
  m_frame->Panel()->Layout();
  m_inspector->SetModel(m_Model.get());
  m_inspector->ApplyWorkspaceLayout();
  m_inspector->RefreshPanelLayouts();
  uitest::Pump();
  m_inspector->LoadTicket(TT_WORKFLOW, kWorkflow);
  uitest::Pump();
}

wxString PageLayoutColourFixture::Shown(CQorvikLayoutPropertiesView::Field field) const {
  return Field(field)->GetTextCtrl()->GetValue();
}

// SetValue sends a text event, which ChangeValue would not. No Enter key or loss of focus is
// simulated.
void PageLayoutColourFixture::Type(CQorvikLayoutPropertiesView::Field field, const wxString& text) {
  Field(field)->GetTextCtrl()->SetValue(text);
  uitest::Pump();
}

void PageLayoutColourFixture::Click(CQorvikLayoutPropertiesView::Toggle toggle) {
  uitest::Click(View()->Button(toggle));
  uitest::Pump();
}

bool PageLayoutColourFixture::Enabled(CQorvikLayoutPropertiesView::Toggle toggle) const {
  return View()->Button(toggle)->IsEnabled();
}

// SetSelection changes the choice without sending an event, so the event is built and sent by
// hand. FindString ignores case by default, and a text that is not found returns false with the
// choice untouched.
bool PageLayoutColourFixture::Pick(wxChoice* choice, const wxString& text) {
  const int index = choice->FindString(text);
  if (index == wxNOT_FOUND) return false;
  choice->SetSelection(index);
  wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
  event.SetEventObject(choice);
  event.SetInt(index);
  event.SetString(choice->GetString(index));
  choice->GetEventHandler()->ProcessEvent(event);
  uitest::Pump();
  return true;
}

// This asks the update list whether a change is waiting. The three readers below do not check
// that, so a test that needs proof of a change has to call this as well.
bool PageLayoutColourFixture::IsPending(const char* key, int id) {
  return GetTicketUpdateList()->IsKeyPending(TT_WORKFLOW, id, key);
}
// The default of -12345 is far from any plausible setting, so a missing value stands out in a
// failed comparison.
double PageLayoutColourFixture::PendingNumber(const char* key, int id) {
  return BasePropertyAdapter().GetDoubleValue(TT_WORKFLOW, id, key, -12345);
}
int PageLayoutColourFixture::PendingInt(const char* key, int id) {
  return BasePropertyAdapter().GetIntValue(TT_WORKFLOW, id, key, -12345);
}
std::string PageLayoutColourFixture::PendingText(const char* key, int id) {
  return BasePropertyAdapter().GetStringValue(TT_WORKFLOW, id, key, "<none>").utf8_string();
}

}  // namespace layout_test
