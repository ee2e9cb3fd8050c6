/*
 * Edits one footer label of a job, either the page's or the collection's, depending on m_kind.
 * Values travel from the ticket through m_adapter into the form in RefreshFromTicket, and back
 * through the text and choice handlers, with millimetres in the ticket and the current unit on
 * screen. Picking a preset or switching the label on or off copies the preset's contents into the
 * job ticket. The flag m_ready separates user edits from values the code itself puts into the
 * controls, so it must be false while the form is being filled. After the preset editor closes,
 * sibling tabs are told by a queued event to reload their lists.
 */
#include "Layout/QorvikLayoutFooterTab.h"

#include <cstdint>
#include <iterator>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/valtext.h>

#include "Adapter/TicketTypes.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "HelperClass/DataFolders.h"
#include "HelperClass/SpinCtrlUnits.h"
#include "HelperClass/UnitConverter.h"
#include "HelperClass/WindowLabels.h"
#include "JobTicketDlg/FooterJobTicket.h"
#include "Layout/FooterTabForm.h"
#include "Localization/TranslationDictionary.h"
#include "Quillet/Quillet.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "custom_control/ModalSeam.h"

// Carries the sending tab's m_kind as its event id, which lets the sender recognise its own
// message.
wxDEFINE_EVENT(wxEVT_JOB_TICKET_PRESETS_CHANGED, wxCommandEvent);

namespace {

// Ends with a null entry; constructor and destructor pass the same array.
const char* const kListenedKeys[] = {"Footer/Alignment", "Workflow/StepRepeat/Active", nullptr};

// Pairs a control id with its dictionary key. The number of entries is passed along with the
// table, so it needs no end marker.
const WINDOW_LABEL_ENTRY kLabels[] = {
    {1003, "k_Client_MustNotExceedPageSize"}, {1000, "kJobTicketPreset"}, {1004, "kTicketWidth"},
    {1007, "kTicketHeight"},                  {1013, "kFontSize"},        {1015, "kPoint"},
    {1010, "k_Client_VerticalDistance"},      {1002, "kEditWithDot"},
};

// These limits are in millimetres and go through Shown before they reach a control.
constexpr double kMinimumSizeMm = 5;
constexpr double kMaximumWidthMm = 1000;
constexpr double kMaximumHeightMm = 297;
constexpr double kMaximumDistanceMm = 1000;
constexpr const char* kDefaultLogo = "Zantrel_Logo.tif";

const UnitConverter& Units() { return GetUnitConverter(); }
// Shown and Millimetres are opposites: with inches as the current unit, 25.4 mm is shown as 1, and
// 1 is stored as 25.4. Each value must pass through exactly one of them on its way in or out.
double Shown(double mm) { return Units().ConvertToCurrent(mm, UNIT_MM); }
double Millimetres(double shown) { return ConvertToMillimetres(shown, Units().GetUnit()); }

// The number itself is kept in the pointer, so nothing is allocated and the result must never be
// dereferenced. Going through intptr_t keeps negative ids intact, and ClientId reverses the cast.
void* AsClientData(int id) { return reinterpret_cast<void*>(static_cast<intptr_t>(id)); }
int ClientId(const wxChoice* choice, int index) {
  return static_cast<int>(reinterpret_cast<intptr_t>(choice->GetClientData(static_cast<unsigned>(index))));
}

// The item switches of a label, read with the single job's keys and written with the tab's.
struct FooterItem {
  // The bool picks the key set: true for the single job's keys, false for the collection's.
  int (ProductionAdapter::*get)(bool);
  bool (ProductionAdapter::*set)(int, bool);
};
// Each row must pair the getter and setter of the same item, because MergePresetTicketToJobTicket
// copies row by row. An item absent from this table is not copied by that loop.
const FooterItem kItems[] = {
    {&ProductionAdapter::GetFooterShowDateAndTime, &ProductionAdapter::SetFooterShowDateAndTime},
    {&ProductionAdapter::GetFooterShowFilename, &ProductionAdapter::SetFooterShowFilename},
    {&ProductionAdapter::GetFooterShowJobID, &ProductionAdapter::SetFooterShowJobID},
    {&ProductionAdapter::GetFooterShowFiletype, &ProductionAdapter::SetFooterShowFiletype},
    {&ProductionAdapter::GetFooterShowProfiles, &ProductionAdapter::SetFooterShowProfiles},
    {&ProductionAdapter::GetFooterShowVisualCorrection, &ProductionAdapter::SetFooterShowVisualCorrection},
    {&ProductionAdapter::GetFooterShowRenderintent, &ProductionAdapter::SetFooterShowRenderintent},
    {&ProductionAdapter::GetFooterShowCleanColor, &ProductionAdapter::SetFooterShowCleanColor},
    {&ProductionAdapter::GetFooterShowLinearization, &ProductionAdapter::SetFooterShowLinearization},
    {&ProductionAdapter::GetFooterShowColorAdjustment, &ProductionAdapter::SetFooterShowColorAdjustment},
    {&ProductionAdapter::GetFooterShowWorkflow, &ProductionAdapter::SetFooterShowWorkflow},
    {&ProductionAdapter::GetFooterShowPrintResolution, &ProductionAdapter::SetFooterShowPrintResolution},
    {&ProductionAdapter::GetFooterShowPrinterName, &ProductionAdapter::SetFooterShowPrinterName},
    {&ProductionAdapter::GetFooterShowRIPResolution, &ProductionAdapter::SetFooterShowRIPResolution},
    {&ProductionAdapter::GetFooterShowScaling, &ProductionAdapter::SetFooterShowScaling},
    {&ProductionAdapter::GetFooterShowFinalRun, &ProductionAdapter::SetFooterShowFinalRun},
    {&ProductionAdapter::GetFooterShowColorant, &ProductionAdapter::SetFooterShowColorant},
    {&ProductionAdapter::GetFooterShowCC3, &ProductionAdapter::SetFooterShowCC3},
    {&ProductionAdapter::GetFooterShowSpotColorCC3, &ProductionAdapter::SetFooterShowSpotColorCC3},
    {&ProductionAdapter::GetFooterShowSubstrate, &ProductionAdapter::SetFooterShowSubstrate},
    {&ProductionAdapter::GetFooterShowVPC, &ProductionAdapter::SetFooterShowVPC},
    {&ProductionAdapter::GetFooterShowPrintingLayers, &ProductionAdapter::SetFooterShowPrintingLayers},
    {&ProductionAdapter::GetFooterShowSystem, &ProductionAdapter::SetFooterShowSystem},
    {&ProductionAdapter::GetFooterShowSPT, &ProductionAdapter::SetFooterShowSPT},
    {&ProductionAdapter::GetFooterShowBCT, &ProductionAdapter::SetFooterShowBCT},
    {&ProductionAdapter::GetFooterShowSpotColorNames, &ProductionAdapter::SetFooterShowSpotColorNames},
    {&ProductionAdapter::GetFooterShowPrintCounter, &ProductionAdapter::SetFooterShowPrintCounter},
    {&ProductionAdapter::GetFooterShowUserDefComment, &ProductionAdapter::SetFooterShowUserDefComment},
    {&ProductionAdapter::GetFooterShowPSDAssessment, &ProductionAdapter::SetFooterShowPSDAssessment},
};
// Stops the build when a row is added or lost without this count being changed too.
static_assert(std::size(kItems) == 29);

}  // namespace

// Events from the controls inside m_form are command events, so they climb to this panel. The font
// size box has two entries because typing and picking from its list raise different events.
wxBEGIN_EVENT_TABLE(QorvikLayoutFooterTab, SubPropertiesPanelBase)
  EVT_BUTTON(1002, QorvikLayoutFooterTab::OnEditClicked)
  EVT_CHOICE(1001, QorvikLayoutFooterTab::OnPresetSelected)
  EVT_TEXT(1005, QorvikLayoutFooterTab::OnWidthChanged)
  EVT_TEXT(1008, QorvikLayoutFooterTab::OnHeightChanged)
  EVT_TEXT(1014, QorvikLayoutFooterTab::OnFontSizeChanged)
  EVT_COMBOBOX(1014, QorvikLayoutFooterTab::OnFontSizeChanged)
  EVT_TEXT(1011, QorvikLayoutFooterTab::OnVerticalDistanceChanged)
  EVT_COMMAND(wxID_ANY, wxEVT_JOB_TICKET_PRESETS_CHANGED, QorvikLayoutFooterTab::OnPresetsChanged)
  EVT_CHECKBOX(1003, QorvikLayoutFooterTab::OnPageSizeClicked)
  EVT_RIGHT_DOWN(QorvikLayoutFooterTab::OnRightDown)
  EVT_MOUSEWHEEL(QorvikLayoutFooterTab::OnMouseWheel)
wxEND_EVENT_TABLE()

QorvikLayoutFooterTab::QorvikLayoutFooterTab(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                             const wxSize& size, int kind)
    : SubPropertiesPanelBase(parent, id, pos, size), m_kind(kind) {
  SetLabel("QorvikLayoutFooterTab");
  RegisterKeyListeners(kListenedKeys, this);
  m_form = new CQorvikFooterTab(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
  m_form->SetBackgroundColour(GetBackgroundColour());
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_form, 1, wxEXPAND, 0);
  SetSizer(sizer);
  // Needs m_form, which Init fills without a null check.
  Init();
  SetFocus();
}

QorvikLayoutFooterTab::~QorvikLayoutFooterTab() { UnregisterKeyListeners(kListenedKeys, this); }

// Finds the ticket to work on: the panel's own id, or for job kind 2 the first id of the list. An
// empty list gives -1.
void QorvikLayoutFooterTab::GetEffectiveTicket(int& type, int& id) const {
  type = GetTicketType();
  if (GetJobKind() != 2) {
    id = GetTicketId();
    return;
  }
  std::vector<int> ids;
  GetTicketIdList(ids);
  id = ids.empty() ? -1 : ids.front();
}

void QorvikLayoutFooterTab::AttachAdapter() {
  int type = 0, id = 0;
  GetEffectiveTicket(type, id);
  m_adapter.SetTicket(type, id);
}

// Attaches the adapter before reading, so the owning panel can ask at any time and gets the answer
// for the current ticket.
int QorvikLayoutFooterTab::IsFooterUsed() {
  AttachAdapter();
  return m_adapter.GetUseFooter(IsPage());
}

void QorvikLayoutFooterTab::Init() {
  QTRACE_SCOPE();
  FillPresetChoice();
  CQorvikFooterTab& f = *m_form;
  const int32_t unit = Units().GetUnit();
  // All three fields hold lengths, so they share the number format of the unit.
  for (wxSpinCtrlDbl* spin : {f.m_width, f.m_height, f.m_distance}) SetSpinCtrlFormatForUnit(spin, unit);
  f.m_width->SetRange(Shown(kMinimumSizeMm), Shown(kMaximumWidthMm));
  f.m_height->SetRange(Shown(kMinimumSizeMm), Shown(kMaximumHeightMm));
  // The form's unit texts name the current unit from the start, not only after a change.
  ShowUnitName();
  // Keeps signs, points and letters out of the font size. The control takes a clone of the
  // validator, so the local object may go out of scope.
  wxTextValidator digits(wxFILTER_INCLUDE_CHAR_LIST);
  digits.SetCharIncludes("0123456789");
  f.m_fontSize->SetValidator(digits);
  TranslateWindowLabels(this, kLabels, static_cast<int>(std::size(kLabels)));
  FetchDefaultLogoPreview();
  Layout();
}

void QorvikLayoutFooterTab::FetchDefaultLogoPreview() {
  wxString folder = GetLogosFolder();
  // Without a folder there is no place for the preview, and the step is skipped.
  if (folder.empty()) return;
  if (!folder.EndsWith("/")) folder += "/";
  // The download needs the folder; it holds only this user's previews.
  if (!wxFileName::DirExists(folder)) wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL);
  m_adapter.LoadLogoPreview(folder + kDefaultLogo);
}

// Rebuilds the list from the stored presets. Clearing it also drops the selection, so code that
// needs one must call SelectPreset afterwards.
void QorvikLayoutFooterTab::FillPresetChoice() {
  wxChoice* const choice = m_form->m_preset;
  choice->Clear();
  ItemListArray presets;
  m_adapter.GetJobTicketPresetList(&presets);
  for (const ItemListEntry* preset : presets) choice->Append(preset->name, AsClientData(preset->id));
  // The list hands over ownership of its entries. Only their names and ids were put into the
  // control, and the emptiness test below looks at the number of entries, not at the entries.
  for (ItemListEntry* preset : presets) delete preset;
  const wxString placeholder =
      presets.empty() ? TranslateKey("kTilingNoPresetsAvailable") : TranslateKey("kNoPresetSelected");
  // Inserted last but at position 0, which moves each preset down by one: the first preset ends up
  // at index 1.
  choice->Insert(placeholder, 0, AsClientData(kNoPresetEntry));
}

// The search ignores case. A name that is no longer in the list falls back to index 0, the
// placeholder.
void QorvikLayoutFooterTab::SelectPreset(const wxString& name) {
  const int index = m_form->m_preset->FindString(name, false);
  m_form->m_preset->SetSelection(index == wxNOT_FOUND ? 0 : index);
}

// Reads through m_adapter as it stands, so the adapter must already point to the right ticket.
void QorvikLayoutFooterTab::RefreshFromTicket() {
  // Setting the fields below can raise the same text events as typing, and the handlers would then
  // write rounded values back to the ticket.
  m_ready = false;
  const bool page = IsPage();
  const int used = m_adapter.GetUseFooter(page);
  FillPresetChoice();
  wxString name;
  int id = -1;
  m_adapter.GetJobTicketPreset(name, id, page);
  SelectPreset(name);
  CQorvikFooterTab& f = *m_form;
  f.m_width->SetValue(Shown(m_adapter.GetFooterTicketWidth(page)));
  f.m_height->SetValue(Shown(m_adapter.GetFooterTicketHeight(page)));
  f.m_distance->SetValue(Shown(m_adapter.GetFooterJobDistance(page)));
  f.m_fontSize->SetValue(wxString::Format("%d", m_adapter.GetFooterFontSize(page)));
  // Placement is looked up by m_kind, not by the page flag that the other calls take.
  f.m_pageSize->SetValue(m_adapter.GetFooterPlacement(m_kind) == 1);
  EnableControls(used > 0);
  // Must follow EnableControls, which enables the page size box together with the rest; this call
  // then narrows it.
  UpdatePageSizeCheckBox(used > 0);
  m_ready = true;
}

// Switches the label on or off. The preset list is reloaded and the ticket's preset selected
// first, because the merge takes its source from the current selection. The merge runs in both
// directions, and the use flag is written after it.
void QorvikLayoutFooterTab::Activate(bool on) {
  if (!m_ready) return;
  AttachAdapter();
  const bool page = IsPage();
  FillPresetChoice();
  wxString name;
  int id = -1;
  m_adapter.GetJobTicketPreset(name, id, page);
  SelectPreset(name);
  // A second adapter on the same ticket receives the merged values.
  ProductionAdapter target;
  target.SetTicket(m_adapter.GetTicketType(), m_adapter.GetTicketId());
  MergePresetTicketToJobTicket(page ? 1 : 0, target);
  m_adapter.SetUseFooter(on ? 1 : 0, page);
  EnableControls(on);
  UpdatePageSizeCheckBox(on);
}

// Copies the label's contents into the target, from the selected preset or, with the placeholder
// selected, from the target ticket itself. In that second case the page tab gets its own values
// back, while the collection tab takes over the logo and item switches of the single job.
void QorvikLayoutFooterTab::MergePresetTicketToJobTicket(int page, ProductionAdapter& target) {
  QTRACE_SCOPE();
  const bool single = page != 0;
  wxChoice* const choice = m_form->m_preset;
  const int selection = choice->GetSelection();
  if (selection == wxNOT_FOUND) return;
  const int presetId = ClientId(choice, selection);
  // Presets have ids from 0 up; a negative id means that no preset is chosen.
  const bool fromPreset = presetId >= 0;
  ProductionAdapter source;
  if (fromPreset)
    source.SetTicket(TT_JOBTICKETPRESET, presetId);
  else
    source.SetTicket(target.GetTicketType(), target.GetTicketId());
  target.SetJobTicketPreset(choice->GetString(static_cast<unsigned>(selection)),
                            fromPreset ? presetId : kNoPresetEntry, single);
  // Reading with true takes the single job's key, which is where a preset keeps its values;
  // writing with single goes to the key of this tab.
  target.SetLogoFile(source.GetLogoFile(true), single);
  for (const FooterItem& item : kItems) (target.*item.set)((source.*item.get)(true), single);
  // A preset keeps its comment under the single job's key.
  target.SetFooterUserDefComment(source.GetFooterUserDefComment(fromPreset || single), single);
  target.SetFooterPSDAssessment(source.GetFooterPSDAssessment(true), single);
  for (int line = 0; line <= 6; ++line) target.SetFooterLine(line, target.GetFooterLine(), single);
}

// Runs through the label texts as well as the fields, so a switched-off tab is greyed as a whole.
void QorvikLayoutFooterTab::EnableControls(bool on) {
  if (!m_form) return;
  const CQorvikFooterTab& f = *m_form;
  wxWindow* const controls[] = {f.m_presetText, f.m_preset,     f.m_edit,        f.m_widthText,
                                f.m_heightText, f.m_width,      f.m_height,      f.m_widthUnit,
                                f.m_heightUnit, f.m_fontSizeText, f.m_fontSize,  f.m_fontSizeUnit,
                                f.m_distanceText, f.m_distanceUnit, f.m_distance, f.m_pageSize};
  for (wxWindow* control : controls) control->Enable(on);
}

// Decides whether the page size box may be changed. With the label off nothing is left to do,
// since EnableControls has already disabled it.
void QorvikLayoutFooterTab::UpdatePageSizeCheckBox(bool on) {
  if (!on) return;
  wxCheckBox* const box = m_form->m_pageSize;
  if (IsPage() && GetJobKind() == 4) {
    // A nesting sheet's jobs always stay within the page.
    box->SetValue(true);
    // SetValue on a check box raises no event, so the forced tick is only shown and the stored
    // placement stays as it was.
    box->Disable();
    return;
  }
  // The negated flag asks about the other tab's label: the box is open to the user only while that
  // one is in use too.
  box->Enable(m_adapter.IsFooterUsed(!IsPage()) > 0);
}

void QorvikLayoutFooterTab::OnPresetSelected(wxCommandEvent&) {
  if (!m_ready) return;
  MergePresetTicketToJobTicket(IsPage() ? 1 : 0, m_adapter);
}

// Needs no m_ready test, because a check box raises this event for a click but not for SetValue.
void QorvikLayoutFooterTab::OnPageSizeClicked(wxCommandEvent&) {
  m_adapter.SetFooterPlacement(m_form->m_pageSize->GetValue() ? 1 : 0, m_kind);
}

// The width, height and distance handlers follow one pattern: ignore events raised while the form
// is being filled, then store the field in millimetres.
void QorvikLayoutFooterTab::OnWidthChanged(wxCommandEvent&) {
  if (m_ready) m_adapter.SetFooterTicketWidth(Millimetres(m_form->m_width->GetValue()), IsPage());
}

void QorvikLayoutFooterTab::OnHeightChanged(wxCommandEvent&) {
  if (m_ready) m_adapter.SetFooterTicketHeight(Millimetres(m_form->m_height->GetValue()), IsPage());
}

void QorvikLayoutFooterTab::OnVerticalDistanceChanged(wxCommandEvent&) {
  if (m_ready) m_adapter.SetFooterJobDistance(Millimetres(m_form->m_distance->GetValue()), IsPage());
}

void QorvikLayoutFooterTab::OnFontSizeChanged(wxCommandEvent&) {
  if (!m_ready) return;
  long points = 0;
  // An empty field cannot be parsed and is stored as 0.
  if (!m_form->m_fontSize->GetValue().ToLong(&points, 10)) points = 0;
  m_adapter.SetFooterFontSize(static_cast<int>(points), IsPage());
}

void QorvikLayoutFooterTab::OnEditClicked(wxCommandEvent&) {
  if (!m_ready) return;
  AttachAdapter();
  const bool page = IsPage();
  {
    // The inner block destroys the dialog before the preset is read again below.
    FooterJobTicket editor(m_adapter.GetTicketType(), m_adapter.GetTicketId(), page, this, wxID_ANY,
                           ToUpperLocaleAware(TranslateKey("k_Client_JobTicketEditor")), wxDefaultPosition,
                           wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER);
    ShowModalDialog(editor);
  }
  wxString name;
  int id = -1;
  // Read after the dialog has closed, since the job's preset may have changed in it.
  m_adapter.GetJobTicketPreset(name, id, page);
  FillPresetChoice();
  // Every tab of the strip hears of it: the other one refills its list, this one ignores it.
  if (wxWindow* const strip = GetParent()) {
    for (wxWindow* child : strip->GetChildren()) {
      // Each tab needs an event object of its own, because QueueEvent takes ownership and deletes
      // it. Delivery happens later from the event loop, after this handler has finished.
      if (auto* const tab = dynamic_cast<QorvikLayoutFooterTab*>(child))
        tab->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_JOB_TICKET_PRESETS_CHANGED, m_kind));
    }
  }
  SelectPreset(name);
}

void QorvikLayoutFooterTab::OnPresetsChanged(wxCommandEvent& event) {
  if (event.GetId() == m_kind) return;
  // The choice is remembered by its text, because positions can shift when presets are added or
  // removed. A preset that is gone gives way to the placeholder.
  const wxString selected = m_form->m_preset->GetStringSelection();
  FillPresetChoice();
  SelectPreset(selected);
}

// Converts the shown numbers in place, without reading the ticket again. The flag is down
// meanwhile, so a change of unit is not stored as an edit.
void QorvikLayoutFooterTab::OnUnitChanged() {
  m_ready = false;
  CQorvikFooterTab& f = *m_form;
  const int32_t unit = Units().GetUnit();
  for (wxSpinCtrlDbl* spin : {f.m_width, f.m_height, f.m_distance}) SetSpinCtrlFormatForUnit(spin, unit);
  const std::pair<wxSpinCtrlDbl*, double> sizes[] = {{f.m_width, kMaximumWidthMm}, {f.m_height, kMaximumHeightMm}};
  for (const auto& [spin, maximum] : sizes) {
    // The old number is converted before the range changes. A height of 200 mm becomes about 7.87
    // inches; with the new limit of about 11.69 set first, the old 200 would lie outside the
    // range.
    const double value = Units().ConvertFromPrevious(spin->GetValue());
    spin->SetRange(Shown(kMinimumSizeMm), Shown(maximum));
    spin->SetValue(value);
  }
  ShowUnitName();
  const double distance = Units().ConvertFromPrevious(f.m_distance->GetValue());
  // Distance is handled apart from the sizes, as it may go down to 0.
  f.m_distance->SetRange(0, Shown(kMaximumDistanceMm));
  f.m_distance->SetValue(distance);
  m_ready = true;
}

void QorvikLayoutFooterTab::ShowUnitName() {
  const wxString unitName = TranslateKey(Units().GetUnitName());
  for (wxStaticText* text : {m_form->m_widthUnit, m_form->m_heightUnit, m_form->m_distanceUnit})
    text->SetLabel(unitName);
}

void QorvikLayoutFooterTab::OnMouseWheel(wxMouseEvent& event) {
  // The footer panel scrolls the page; a tab used elsewhere lets the wheel go.
  wxWindow* const strip = GetParent();
  // The panel is two levels up, with the notebook in between. The cast gives null for any other
  // kind of grandparent, and also when there is no parent at all.
  auto* const panel = dynamic_cast<SubPropertiesPanelBase*>(strip ? strip->GetParent() : nullptr);
  if (!panel) {
    event.Skip();
    return;
  }
  panel->GetEventHandler()->ProcessEvent(event);
}
