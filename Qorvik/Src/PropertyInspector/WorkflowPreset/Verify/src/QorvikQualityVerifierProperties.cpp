/*
 * Shows and edits how one control strip, chosen by m_strip, is verified after printing: the
 * reference data, the tolerance preset, its criteria and the label options. UpdateProperties binds
 * the adapter and calls LoadFromTicket, which fills the presets before LoadControlStrip selects
 * from them and RefreshCriteriaValues fills the tree. Choosing a preset copies its values into the
 * workflow ticket, and the tree is then read back from there. OnTicketKeyChanged repeats this
 * sequence when the strip itself changes. m_ready holds back the edit handlers during loading, and
 * m_chartListLoaded additionally guards the reference list.
 */
#include "Verify/QorvikQualityVerifierProperties.h"

#include <iterator>
#include <map>

#include <custom_control/ModalSeam.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/imaglist.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/treebase.h>

#include "Adapter/ColorAdapter.h"
#include "Adapter/SupportedFeatureAdapter.h"
#include "Adapter/TicketTypes.h"
#include "CustomControl/Button.h"
#include "DeleteCustomPresetDlg/DeleteCustomPreset.h"
#include "Event/ServerNotification.h"
#include "Event/ViewEvents.h"
#include "HelperClass/TextHelpers.h"
#include "HelperClass/UnitConverter.h"
#include "HelperClass/WindowLabels.h"
#include "Localization/TranslationDictionary.h"
#include "PresetEditor/QorvikVerifierPresetEditorDlg.h"
#include "TreeListView/ADVCTRLS/CVerifierTreelistctrl.h"
#include "Verify/QorvikVerifier4_0.h"
#include "Verify/VerifierCatalogue.h"
#include "VerifierChoices.h"

namespace {

// The created and deleted notifications share one event type, so the event table tells them apart
// by these ids.
constexpr int kPresetDeletedId = 1000400;
constexpr int kPresetCreatedId = 1000402;
constexpr long kDialogStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER;
// Preferred reference when the ticket's own is not in the list. It is searched with exact case, so
// it must match the list's spelling.
constexpr const char* kGracol = "GRACoLCoated1_ISO12647-7_ControlStrip2009_Ref.it8";

// Constructor and destructor both pick between this list and the next by m_strip, so each panel
// listens to its own strip's files. The nullptr ends each list.
const char* const kStrip1Keys[] = {"Workflow/ConnectedPrinter/ID",    "Footer/ControlstripFile",
                                   "Footer/Nesting/ControlstripFile", "Workflow/StepRepeat/Active",
                                   "CMM/Active",                      "Footer/Dynstrip/DynstripMethod",
                                   nullptr};
const char* const kStrip2Keys[] = {"Workflow/ConnectedPrinter/ID", "Footer/ControlstripFile2",
                                   "Footer/Nesting/ControlstripFile2", "Workflow/StepRepeat/Active", "CMM/Active",
                                   nullptr};
// ShowInClient is sent for preset tickets, not for the workflow, and is therefore handled before
// the workflow check in OnTicketKeyChanged.
const char* const kCommonKeys[] = {"ShowInClient", "Footer/Dynstrip/DynstripMethod", nullptr};

const WINDOW_LABEL_ENTRY kVerifierLabels[] = {
    {1005, "Characterization data"},        {1007, "k_Client_TargetTolerancePreset"},
    {1010, "Delta E Format:"},              {1002, "kPrintLabelAfterVerification"},
    {1003, "kPrintIfVerificationPassed"},   {1001, "S_StopPrintingOnFailedVerification"},
};

// Rebuilt on each call because the event type is assigned at load; -1 ends the list.
std::vector<int> VerifierEventIds() { return {VT_EVT_SERVER_NOTIFICATION, -1}; }

// Text of the list entry in the user's language. The ticket stores the untranslated key instead,
// see OnChartChoice.
wxString Generate() { return TranslateKey("Generate from reference profile"); }
// The adapter can report a missing strip either way, so both count as no strip.
bool IsNoneOrEmpty(const wxString& file) { return file.empty() || file == None(); }

}  // namespace

wxBEGIN_EVENT_TABLE(QorvikQualityVerifierProperties, SubPropertiesPanelBase)
  EVT_CHOICE(16183, QorvikQualityVerifierProperties::OnChartChoice)
  EVT_CHOICE(16184, QorvikQualityVerifierProperties::OnPresetChoice)
  EVT_TREE_SEL_CHANGED(1012, QorvikQualityVerifierProperties::OnCriteriaSelChanged)
  EVT_CHECKBOX(1002, QorvikQualityVerifierProperties::OnPrintLabelClicked)
  EVT_CHECKBOX(1001, QorvikQualityVerifierProperties::OnStopPrintingClicked)
  EVT_CHECKBOX(1003, QorvikQualityVerifierProperties::OnPrintIfPassedClicked)
  EVT_COMMAND(wxID_ANY, VT_EVT_UPDATE_VIEW, QorvikQualityVerifierProperties::OnTicketKeyChanged)
  EVT_COMMAND(kPresetDeletedId, VT_EVT_SERVER_NOTIFICATION, QorvikQualityVerifierProperties::OnVerifierPresetDeleted)
  EVT_COMMAND(kPresetCreatedId, VT_EVT_SERVER_NOTIFICATION, QorvikQualityVerifierProperties::OnVerifierPresetCreated)
  EVT_KEY_DOWN(QorvikQualityVerifierProperties::OnKeyDown)
  EVT_RIGHT_DOWN(QorvikQualityVerifierProperties::OnRightDown)
  EVT_BUTTON(1008, QorvikQualityVerifierProperties::OnAddPresetClicked)
  EVT_BUTTON(1009, QorvikQualityVerifierProperties::OnDeletePresetClicked)
wxEND_EVENT_TABLE()

QorvikQualityVerifierProperties::QorvikQualityVerifierProperties(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                                 const wxSize& size, int strip)
    : SubPropertiesPanelBase(parent, id, pos, size), m_strip(strip) {
  for (int i = 0; i < kCriteriaRowCount; ++i) m_valueTexts.Add(wxString());
  // Presets without PSD never fill this map, so its 26 entries, 0 to 25, must start out as unused.
  for (int index = 0; index <= 25; ++index) m_psdIndexMap[index] = -1;
  // FillPresetChoice searches this list to decide whether a chart may use the media wedge presets.
  verifier_catalogue::FillMediaWedgeImageList(m_mediaWedgeImages);

  m_form = new CQorvikVerifier4_0(this, 1000, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
  m_form->SetBackgroundColour(GetBackgroundColour());
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_form, 1, wxEXPAND, 0);
  SetSizer(sizer);

  m_form->m_delete->SetToolTip(TranslateKey("Delete"));
  m_form->m_add->SetToolTip(TranslateKey("Add"));
  m_form->m_stopPrinting->Hide();
  m_form->m_tree->SetMinSize(wxSize(500, 350));
  // m_rows maps row numbers to tree items and must be filled before RefreshCriteriaValues writes
  // into the tree.
  m_swatches = FillCriteriaTree(m_form->m_tree, m_rows);
  TranslateWindowLabels(m_form, kVerifierLabels, static_cast<int>(std::size(kVerifierLabels)));
  Layout();
  Refresh();

  // Must come before FillChartChoiceByType, which takes its entries from these lists.
  verifier_catalogue::FillReferenceLists(m_referenceLists);
  // -1 is not a known type, so the panel starts with the fixed list and a locked preset choice
  // until a ticket is loaded.
  FillChartChoiceByType(-1);
  FillChartChoiceByType(-1);

  // Events and keys are registered last, when the form and the lists exist.
  const std::vector<int> events = VerifierEventIds();
  RegisterForEvents(events.data(), this);
  SetLabel(TranslateKey(m_strip == 1 ? "k_Client_QorvikVerifyControlStrip1" : "k_Client_QorvikVerifyControlStrip2"));
  RegisterKeyListeners(m_strip == 1 ? kStrip1Keys : kStrip2Keys, this);
  RegisterKeyListeners(kCommonKeys, this);
}

// Mirrors the registrations of the constructor; m_strip must not change in between, or the wrong
// key list would be removed.
QorvikQualityVerifierProperties::~QorvikQualityVerifierProperties() {
  UnregisterKeyListeners(m_strip == 1 ? kStrip1Keys : kStrip2Keys, this);
  UnregisterKeyListeners(kCommonKeys, this);
  const std::vector<int> events = VerifierEventIds();
  UnregisterFromEvents(events.data(), this);
}

// Numbers outside 2 to 4 all read as CIE76, which includes an unset value.
wxString QorvikQualityVerifierProperties::GetDeltaEMethodText(int method) {
  switch (method) {
    case 2:
      return TranslateKey("dE CMC");
    case 3:
      return TranslateKey("dE 94");
    case 4:
      return TranslateKey("dE 2000");
    default:
      return TranslateKey("dE CIE76");
  }
}

// Picks one of four reference lists by type and unlocks the presets only for a known one. Type 3,
// for example, loads the kMkCheck11 list, while an unknown type loads kFixed and locks the
// presets.
void QorvikQualityVerifierProperties::FillChartChoiceByType(int type) {
  using namespace verifier_catalogue;
  wxChoice* const charts = m_form->m_chartChoice;
  wxChoice* const presets = m_form->m_presetChoice;
  charts->Clear();
  const std::map<int, ReferenceList> lists = {{1, kFixed}, {2, kMkCheck10}, {3, kMkCheck11}, {4, kIso2009}};
  const auto found = lists.find(type);
  charts->Append(m_referenceLists[found == lists.end() ? kFixed : found->second]);
  if (!charts->IsEnabled()) {
    charts->Enable();
    m_form->m_chartLabel->Enable();
  }
  const bool known = found != lists.end();
  if (known && !presets->IsEnabled()) {
    presets->Enable();
    m_form->m_presetLabel->Enable();
  } else if (!known) {
    presets->Disable();
    m_form->m_presetLabel->Disable();
  }
  if (presets->GetCount() > 0) {
    presets->SetSelection(0);
    presets->SetToolTip(presets->GetString(0));
  }
  // OnChartChoice ignores changes while this is false, so a list for an unknown type cannot write
  // to the ticket.
  m_chartListLoaded = known;
  // With several entries the second one is selected, since the first is not a reference file of
  // its own; a single entry is selected as it is.
  charts->SetSelection(charts->GetCount() > 1 ? 1 : 0);
}

// Entry point for a new ticket. The adapter is bound first, and the colour management flag is read
// before loading because ShowGenerateEntry depends on it.
void QorvikQualityVerifierProperties::UpdateProperties() {
  m_ready = false;
  m_adapter.SetTicket(GetTicketType(), GetTicketId());
  ColorAdapter color;
  color.Attach(GetTicketType(), GetTicketId());
  m_colorManagementActive = color.IsColorManagementActive();
  Enable(true);
  LoadFromTicket();
  FitInside();
  m_ready = true;
}

// The job sheet's strip wins; the nesting sheet is asked only if the job sheet has none. The
// result can still be None or empty when neither holds a strip.
wxString QorvikQualityVerifierProperties::GetCurrentControlStripFile() {
  const wxString jobSheet = m_adapter.GetControlStripFile(true, true, m_strip);
  return IsNoneOrEmpty(jobSheet) ? m_adapter.GetControlStripFile(true, false, m_strip) : jobSheet;
}

// The presets come first because LoadControlStrip looks up the stored one among them. Passing
// false keeps FillPresetChoice from writing to the ticket.
void QorvikQualityVerifierProperties::LoadFromTicket() {
  m_ready = false;
  const wxString file = GetCurrentControlStripFile();
  FillPresetChoice(false);
  LoadControlStrip(file);
  m_ready = true;
}

// Keeps the Generate entry in the list exactly while colour management is active, as it needs a
// profile to work from. It checks before inserting or deleting, so it can be called repeatedly.
void QorvikQualityVerifierProperties::ShowGenerateEntry() {
  wxChoice* const charts = m_form->m_chartChoice;
  // A dynamic wedge has no reference data to offer: its list stays "Not applicable" alone.
  if (charts->GetCount() == 1 && charts->GetString(0) == TranslateKey("Not applicable")) return;
  const int at = charts->FindString(Generate(), true);
  if (m_colorManagementActive && at == wxNOT_FOUND)
    charts->Insert(Generate(), std::min(1u, charts->GetCount()));
  else if (!m_colorManagementActive && at != wxNOT_FOUND)
    charts->Delete(static_cast<unsigned>(at));
}

// Shows the verification settings for the given strip. The reference list depends on the strip, so
// it is rebuilt first; then the stored reference and preset are selected and the enabled states
// worked out.
void QorvikQualityVerifierProperties::LoadControlStrip(const wxString& file) {
  m_ready = false;
  m_chartListLoaded = false;
  wxChoice* const charts = m_form->m_chartChoice;
  charts->Clear();
  charts->Append(verifier_catalogue::ReferenceListFor(file, m_referenceLists));
  m_chartListLoaded = true;
  // The entry must be in the list before the search below, or a stored Generate setting would not
  // be found.
  ShowGenerateEntry();

  const wxString reference = TranslateKey(m_adapter.GetCharacterizationData(m_strip));
  const int found = charts->FindString(reference, false);
  const int gracol = charts->FindString(kGracol, true);
  // Tries the stored reference, then the GRACoL file, then the second entry. A list with one
  // unmatched entry is left without a selection, which shows that nothing stored fits.
  if (found != wxNOT_FOUND)
    charts->SetSelection(found);
  else if (gracol != wxNOT_FOUND)
    charts->SetSelection(gracol);
  else if (charts->GetCount() > 1)
    charts->SetSelection(1);
  else
    charts->SetSelection(wxNOT_FOUND);
  charts->SetToolTip(charts->GetStringSelection());

  wxChoice* const presets = m_form->m_presetChoice;
  // A stored preset that is not offered shows the first entry. This changes the display only, not
  // the ticket.
  const int preset = FindPresetChoiceIndex(m_adapter.GetComparisonMethod(m_strip));
  if (preset < 0) {
    if (presets->GetCount() > 0) presets->SetSelection(0);
  } else {
    presets->SetSelection(preset);
    m_form->m_add->Enable(!m_adapter.HasPSDPreset(m_strip));
  }
  presets->SetToolTip(presets->GetStringSelection());
  m_form->m_deltaEValue->SetLabel(GetDeltaEMethodText(m_adapter.GetDeltaEMode(m_strip == 2)));
  RefreshCriteriaValues();

  const bool none = file.Lower().IsSameAs(None(), false);
  // Without a strip there is nothing to verify, so the section header is locked as well as
  // unticked.
  NotifyFoldPanelEnabled(!none);
  const bool on = !none && m_adapter.IsVerifyActive(m_strip);
  NotifyFoldPanelChecked(on);
  for (wxWindow* label : {static_cast<wxWindow*>(m_form->m_chartLabel), static_cast<wxWindow*>(m_form->m_deltaELabel),
                          static_cast<wxWindow*>(m_form->m_presetLabel)})
    label->Enable(on);
  // A wedge without colour management keeps its header open only while verification is already on.
  if (!m_colorManagementActive && m_adapter.IsDynstripUsed() != 0) NotifyFoldPanelEnabled(on);
  EnableVerificationControls(on);

  const bool printLabel = m_adapter.IsPrintLabel(m_strip);
  m_form->m_printLabel->SetValue(printLabel);
  // Runs after EnableVerificationControls, which decides whether the label box is enabled; the
  // second box depends on it.
  m_form->m_printIfPassed->Enable(printLabel && m_form->m_printLabel->IsEnabled());
  if (m_adapter.IsPrintLabelPassed(m_strip)) m_form->m_printIfPassed->SetValue(true);
  m_form->m_stopPrinting->SetValue(m_adapter.IsStopPrintingOnVerifyFail(m_strip) && m_adapter.IsVerifyActive(m_strip));
  m_ready = true;
}

bool QorvikQualityVerifierProperties::IsPSDCapableControlStrip() {
  return verifier_catalogue::IsPsdCapableChart(GetCurrentControlStripFile());
}

// Side-by-side PSD presets need a chart that can carry them; all other presets pass.
bool QorvikQualityVerifierProperties::IsPresetOfferedForStrip(const wxString& name) {
  return !(verifier_catalogue::IsPsdSideBySidePreset(name) && !IsPSDCapableControlStrip());
}

// Rebuilds the preset list from the adapter, leaving out those that do not suit the strip, the
// wedge or the device. With selectFirst it also stores a comparison method in the ticket, which a
// plain reload must not do.
void QorvikQualityVerifierProperties::FillPresetChoice(bool selectFirst) {
  using namespace verifier_catalogue;
  ItemListArray list;
  m_adapter.GetVerifierPresetList(list);
  wxChoice* const presets = m_form->m_presetChoice;
  presets->Clear();
  // Strip 1 is the one that can hold the wedge, so this flag and the method matter for it alone.
  const bool dyn = m_adapter.IsDynstripUsed() != 0;
  const int method = m_adapter.GetDynstripMethod();
  const int first = list.empty() ? -1 : list[0]->id;
  // The preset id goes along as client data; FindPresetChoiceIndex and OnPresetChoice rely on it,
  // since names are translated.
  const auto add = [&](const ItemListEntry* preset) {
    presets->Append(TranslateKey(preset->name), reinterpret_cast<void*>(static_cast<intptr_t>(preset->id)));
  };
  const wxString chart = GetCurrentControlStripFile();
  // Looks for the strip's file name among the media wedge charts once, before the loop needs it
  // for single presets.
  const bool mediaWedgeChart =
      std::find(m_mediaWedgeImages.begin(), m_mediaWedgeImages.end(), chart) != m_mediaWedgeImages.end();
  for (const ItemListEntry* preset : list) {
    const int usedForWedge = m_adapter.IsUsedForDynamicWedge(preset->id);
    if (m_strip == 1 && dyn) {
      // With the wedge in use, presets not marked for it are skipped.
      if (usedForWedge != 1) continue;
      const int device = m_adapter.GetDynstripDeviceId();
      // These are the printer-embedded instruments: 40 and 41 from HP, 45 and 47 from EPSON, 46
      // from Canon. Presets for PSD spot colours are not offered for them.
      const bool embedded = device == 40 || device == 41 || device == 45 || device == 46 || device == 47;
      if (embedded && IsPsdSpotColorPreset(preset->name)) continue;
      // Method 2 leaves out both kinds of spot colour presets, whatever the device.
      if (method == 2 && (IsPsdSpotColorPreset(preset->name) || IsContractProofSpotColorPreset(preset->name)))
        continue;
      add(preset);
      if (selectFirst) m_adapter.SetComparisonMethod(first, 1);
      continue;
    }
    // These presets need the supported feature and a media wedge chart. The continue applies in
    // both cases, so the general rules below do not add them a second time.
    if (IsMediaWedgeValidationPreset(preset->name)) {
      if (SupportedFeatureAdapter().IsFeature21Supported() && mediaWedgeChart) add(preset);
      continue;
    }
    if (!IsPresetOfferedForStrip(preset->name)) continue;
    // A preset marked for the wedge does not appear for an ordinary strip.
    if (usedForWedge != 1) add(preset);
    if (selectFirst) m_adapter.SetComparisonMethod(first, m_strip);
  }
  // The entries are owned here and freed in a loop of their own, so the continue statements above
  // cannot leak one.
  for (ItemListEntry* preset : list) delete preset;
}

// Runs the handler as if the user had chosen an entry. The handler reads the list itself and not
// the text passed here, so the selection must be set beforehand. Nothing is written while m_ready
// or m_chartListLoaded is false.
void QorvikQualityVerifierProperties::RunChartChoice(const wxString& text) {
  wxCommandEvent event(wxEVT_CHOICE, 16183);
  event.SetString(text);
  OnChartChoice(event);
}

// Applies the preset currently selected in the list, for changes made from code, which send no
// event.
void QorvikQualityVerifierProperties::RunPresetChoice() {
  wxCommandEvent event(wxEVT_CHOICE, 16184);
  OnPresetChoice(event);
}

// Writes the reference and a matching workflow number: 0 for None, 1 for Generate, 3 for a
// measurement file and 2 for any other entry, which is stored under its own name.
void QorvikQualityVerifierProperties::OnChartChoice(wxCommandEvent&) {
  if (!m_ready || !m_chartListLoaded) return;
  wxChoice* const charts = m_form->m_chartChoice;
  const wxString selected = charts->GetStringSelection();
  charts->SetToolTip(selected);
  wxString data = selected;
  int workflow = 2;
  if (selected == None()) {
    // The special entries are stored as untranslated keys, so the ticket does not depend on the
    // user's language.
    data = "None";
    workflow = 0;
  } else if (selected == Generate()) {
    data = "Generate from reference profile";
    workflow = 1;
  } else if (selected == TranslateKey("Open Measurement File")) {
    data = "Open Measurement File";
    workflow = 3;
  }
  m_adapter.SetCharacterizationData(data, m_strip);
  m_adapter.SetMeasurementWorkflow(workflow, m_strip);
}

// The preset's id is stored first and its values are copied next. RefreshCriteriaValues then reads
// both back from the ticket.
void QorvikQualityVerifierProperties::OnPresetChoice(wxCommandEvent& event) {
  if (!m_ready) return;
  wxChoice* const presets = m_form->m_presetChoice;
  const int selected = presets->GetSelection();
  if (selected != wxNOT_FOUND) {
    presets->SetToolTip(presets->GetStringSelection());
    const int id = event.GetString() == TranslateKey("kNoPresetSelected") ? -1 : ItemData(presets, selected);
    m_adapter.SetComparisonMethod(id, m_strip);
    ApplyPresetToTicket(id);
    RefreshCriteriaValues();
  }
  // Checked at the end because ApplyPresetToTicket may have switched the strip to or from PSD. A
  // PSD preset cannot serve as the start for a new one.
  m_form->m_add->Enable(!m_adapter.HasPSDPreset(m_strip));
}

// Copies the preset's tolerances, decimals, criteria names and result flags into the workflow, so
// the ticket carries its own set of them. Where a preset delivers no values or names, the ticket
// keeps what it had.
void QorvikQualityVerifierProperties::ApplyPresetToTicket(int presetId) {
  m_adapter.SetPSDPreset(m_adapter.GetFograPSDPreset(presetId), m_strip);
  // Read after SetPSDPreset, so it describes the preset being applied and not the one before.
  const bool psd = m_adapter.HasPSDPreset(m_strip);
  wxVector<double> values;
  m_adapter.GetPresetValuesForStrip(presetId, values, m_strip);
  if (!values.empty()) m_adapter.SetPresetValuesForStrip(values, m_strip);
  wxVector<int> decimals;
  m_adapter.GetDecimalPlaces(presetId, decimals);
  // A preset without stored decimals gets them derived from its values. For PSD every third value
  // counts: nine values give three entries, from indexes 0, 3 and 6, while other presets give
  // nine.
  if (decimals.empty()) {
    const int editable = m_adapter.IsEditable(presetId);
    for (size_t i = 0; i < values.size(); i += psd ? 3 : 1)
      decimals.push_back(MarquillColorVerifierAdapter::GetDisplayDecimals(values[i], editable, -1));
  }
  m_adapter.SetDecimalPlacesForStrip(decimals, m_strip);
  wxArrayString names;
  m_adapter.GetCriteriaNamesForStrip(presetId, names, m_strip);
  if (!names.empty()) m_adapter.SetComparisonCriteriaNames(names, m_strip);
  m_adapter.CopyUsedForResultToWorkflow(presetId, GetTicketId(), m_strip);
  const int method = m_adapter.GetDeltaEMethod(presetId);
  m_adapter.SetDeltaEMode(method, m_strip == 2);
  m_form->m_deltaEValue->SetLabel(GetDeltaEMethodText(method));
}

// Fills the tree from the ticket. Values and result flags pass through the same row layout, so row
// numbers agree in both columns. Visibility is worked out in steps, from a general rule to
// exceptions, and the later steps rely on the earlier ones.
void QorvikQualityVerifierProperties::RefreshCriteriaValues() {
  ADVCTRLS::CVerifierTreelistctrl* const tree = m_form->m_tree;
  m_valueTexts.Clear();
  const bool psd = m_adapter.HasPSDPreset(m_strip);
  // The index map must be current before the flags and the PSD values are fetched, as both calls
  // use it.
  if (psd) m_adapter.BuildPSDIndexMap(m_strip, m_psdIndexMap);
  VerifierResultTable codes;
  m_adapter.GetUsedForResultFlags(codes, m_adapter.GetComparisonMethod(m_strip), m_strip, m_psdIndexMap);
  VerifierResultTable values;
  if (psd)
    m_adapter.GetComparisonPSDValues(values, m_strip, m_psdIndexMap);
  else
    m_adapter.GetComparisonPresetValues(values, m_strip);
  LayOutCriteriaRowValues(values, m_valueTexts);

  const wxString separator = GetDecimalSeparator();
  // The values arrive with a point; with a comma as separator, 2.5 becomes 2,5. The status texts
  // are left alone.
  if (!separator.Contains("."))
    for (wxString& text : m_valueTexts) text.Replace(".", separator);
  for (size_t row = 0; row < m_valueTexts.size(); ++row) {
    const wxTreeItemId item = m_rows[static_cast<int>(row)];
    tree->SetItemText(item, 1, m_valueTexts[row]);
    // Two dashes mark a row the preset does not use. The call also shows rows again that an
    // earlier preset had hidden.
    tree->SetHidden(item, m_valueTexts[row] == "--");
  }
  wxArrayString codeTexts;
  LayOutCriteriaRowValues(codes, codeTexts);
  wxArrayString statusTexts;
  MakeCriteriaStatusTexts(statusTexts, codeTexts);
  for (size_t row = 0; row < statusTexts.size(); ++row)
    tree->SetItemText(m_rows[static_cast<int>(row)], 2, statusTexts[row]);
  // Rows 1 to 6 are hidden for other presets even if they hold a value, so this must follow the
  // loop above.
  if (!psd)
    for (int row = 1; row <= 6; ++row) tree->SetHidden(m_rows[row], true);
  if (m_valueTexts.size() > 42 && !m_valueTexts[42].IsSameAs("--", false)) tree->SetHidden(m_rows[42], false);
  // Row 2 lies in the range just hidden, so this exception has to come after it.
  if (m_valueTexts.size() > 2 && m_valueTexts[2] != "--") tree->SetHidden(m_rows[2], false);
  // Groups can be judged only once each row's visibility is final.
  HideEmptyCriteriaGroups(tree);
  if (psd) {
    const wxTreeItemId first = tree->GetFirstVisible(true);
    if (first.IsOk() && tree->GetItemText(first, 1).empty()) tree->SetItemText(first, 1, "ABC");
    // PSD presets show this formula whatever the ticket stores, so it replaces the label set
    // earlier by the caller.
    m_form->m_deltaEValue->SetLabel(TranslateKey("dE 2000"));
  }
  FitCriteriaColumn(tree, m_rows, kCriteriaColumnWidth);  // the page's font may have come since
  tree->ScrollTo(tree->GetRootItem());
}

// Most controls need both the request and a loaded reference list. The preset caption also stays
// active for a wedge without a list, and the tree follows the request alone.
void QorvikQualityVerifierProperties::EnableVerificationControls(bool enable) {
  const bool withList = enable && m_chartListLoaded;
  m_form->m_chartChoice->Enable(withList);
  m_form->m_presetChoice->Enable(withList);
  m_form->m_deltaEValue->Enable(withList);
  m_form->m_delete->Enable(withList);
  m_form->m_add->Enable(!m_adapter.HasPSDPreset(m_strip) && withList);
  m_form->m_chartLabel->Enable(withList);
  m_form->m_deltaELabel->Enable(withList);
  m_form->m_presetLabel->Enable(enable && (m_chartListLoaded || m_adapter.IsDynstripUsed() != 0));
  m_form->m_tree->Enable(enable);
  // The items have their own disabled state, apart from that of the tree control.
  for (const auto& [row, item] : m_rows) m_form->m_tree->SetDisabled(item, !enable);
  UpdatePrintLabelControls(enable);
  UpdateStopPrintingControl(enable);
}

// An ordinary strip needs a built-in chart for the label, a wedge needs an embedded device; in
// both cases the printer must have the second measurement option.
void QorvikQualityVerifierProperties::UpdatePrintLabelControls(bool enable) {
  const wxString current = GetCurrentControlStripFile();
  const bool option = m_adapter.HasSecondMeasurementOption() && enable;
  const bool labelled = m_adapter.IsDynstripUsed() <= 0 ? option && IsBuiltInChartFile(current)
                                                        : option && m_adapter.IsEmbeddedDynstripDevice();
  m_form->m_printLabel->Enable(labelled);
  // Comes second because it asks whether the label box is enabled, which the line above has just
  // decided.
  m_form->m_printIfPassed->Enable(m_adapter.IsPrintLabel(m_strip) && labelled && m_form->m_printLabel->IsEnabled());
}

// The box appears ticked only while verification is active and allowed here. The stored setting is
// not changed, so it shows again when verification returns.
void QorvikQualityVerifierProperties::UpdateStopPrintingControl(bool enable) {
  m_form->m_stopPrinting->Enable(m_adapter.HasFirstMeasurementOption() && enable);
  m_form->m_stopPrinting->SetValue(m_adapter.IsVerifyActive(m_strip) && enable &&
                                   m_adapter.IsStopPrintingOnVerifyFail(m_strip));
}

// Unticking the label also clears the condition that depends on it, in the ticket and on the form,
// so no condition is left behind without a label.
void QorvikQualityVerifierProperties::OnPrintLabelClicked(wxCommandEvent& event) {
  if (!m_ready) return;
  const bool ticked = event.IsChecked();
  m_adapter.SetPrintLabel(ticked ? 1 : 0, m_strip);
  if (ticked && m_form->m_printLabel->IsEnabled()) {
    m_form->m_printIfPassed->Enable();
    return;
  }
  m_form->m_printIfPassed->Disable();
  if (!ticked) {
    m_adapter.SetPrintLabelPassed(0, m_strip);
    m_form->m_printIfPassed->SetValue(false);
  }
}

void QorvikQualityVerifierProperties::OnPrintIfPassedClicked(wxCommandEvent& event) {
  if (!m_ready) return;
  m_adapter.SetPrintLabelPassed(event.IsChecked() ? 1 : 0, m_strip);
}

void QorvikQualityVerifierProperties::OnStopPrintingClicked(wxCommandEvent& event) {
  if (!m_ready) return;
  m_adapter.SetStopPrintingOnVerifyFail(event.IsChecked(), m_strip);
}

void QorvikQualityVerifierProperties::OnCriteriaSelChanged(wxTreeEvent&) {}

// Needs both a strip and a real ticket; -1 means that no ticket is set.
bool QorvikQualityVerifierProperties::IsControlStripConfigured() {
  return GetCurrentControlStripFile() != None() && GetTicketId() != -1;
}

void QorvikQualityVerifierProperties::SetActive(bool active) { SetVerificationActive(active); }

void QorvikQualityVerifierProperties::SetVerificationActive(bool active) {
  EnableVerificationControls(active);
  m_adapter.SetVerifyActive(active, m_strip);
  // Writes the shown reference and its workflow number to the ticket again, so they match the list
  // at the moment of switching.
  RunChartChoice();
}

// Sets only the section header, without loading the panel. It binds the adapter itself, so it does
// not rely on an earlier UpdateProperties.
void QorvikQualityVerifierProperties::RefreshFoldPanelState() {
  m_adapter.SetTicket(GetTicketType(), GetTicketId());
  const bool configured = IsControlStripConfigured();
  // A wedge cannot be verified without colour management, so the header is locked and unticked
  // even though a strip is configured.
  if (configured && !m_colorManagementActive && m_adapter.IsDynstripUsed() != 0) {
    NotifyFoldPanelEnabled(false);
    NotifyFoldPanelChecked(false);
    return;
  }
  NotifyFoldPanelEnabled(configured);
  NotifyFoldPanelChecked(configured && m_adapter.IsVerifyActive(m_strip));
}

// Compares the file now in effect with the stored one, ignoring case. It looks first at the sheet
// the file came from and then at the other. A file taken from the nesting sheet, for example, is
// compared with the stored nesting file, and with the job sheet's only if that is missing.
bool QorvikQualityVerifierProperties::HasControlStripFileChanged(const wxString& file, bool fromJobSheet) {
  const wxString storedJob = m_adapter.GetStoredControlStripFile(true, true, m_strip);
  const wxString storedNesting = m_adapter.GetStoredControlStripFile(true, false, m_strip);
  wxString stored;
  if (fromJobSheet)
    stored = IsNoneOrEmpty(storedJob) ? storedNesting : storedJob;
  else if (!IsNoneOrEmpty(file))
    stored = IsNoneOrEmpty(storedNesting) ? storedJob : storedNesting;
  return !file.IsSameAs(stored, false);
}

// Preset tickets are handled first, since they concern this list whichever workflow is open. After
// that only changes to the panel's own workflow count.
void QorvikQualityVerifierProperties::OnTicketKeyChanged(wxCommandEvent& event) {
  const auto* const update = dynamic_cast<const UpdateViewEvent*>(&event);
  if (!update) return;
  const wxString& key = update->GetKey();
  if (update->GetTicketType() == TT_VERIFIERPRESET) {
    if (key == "ShowInClient") AddPresetToChoice(update->GetTicketId());
    return;
  }
  if (update->GetTicketType() != TT_WORKFLOW || update->GetTicketId() != GetTicketId()) return;
  if (key == "Workflow/ConnectedPrinter/ID") {
    // Another printer may have other measurement options, on which the label and stop boxes
    // depend.
    UpdatePrintLabelControls(true);
    UpdateStopPrintingControl(true);
    return;
  }
  if (key == "CMM/Active") {
    OnColorManagementChanged();
    return;
  }
  // For strip 1 a new wedge method counts like a new strip, because it changes which presets are
  // offered.
  const bool stripKey = m_strip == 1 ? (key == "Footer/Nesting/ControlstripFile" || key == "Footer/ControlstripFile" ||
                                        key == "Footer/Dynstrip/DynstripMethod")
                                     : (key == "Footer/Nesting/ControlstripFile2" || key == "Footer/ControlstripFile2");
  // Strip changes reported by the server are ignored here, while a step-and-repeat change is
  // handled from either source.
  if (!((stripKey && !update->IsFromServer()) || key == "Workflow/StepRepeat/Active")) return;

  // Same preference as GetCurrentControlStripFile, but the source sheet is remembered for the
  // comparison that follows.
  wxString file = m_adapter.GetControlStripFile(true, true, m_strip);
  bool fromJobSheet = true;
  if (IsNoneOrEmpty(file)) {
    file = m_adapter.GetControlStripFile(true, false, m_strip);
    fromJobSheet = false;
  }
  // Without a real change the method stops here, so the user's preset and reference are not reset.
  if (!HasControlStripFileChanged(file, fromJobSheet)) return;
  // The order matters: the presets are refilled for the new strip, LoadControlStrip selects a
  // reference and a preset, and RunPresetChoice copies that preset into the ticket. Verification
  // is switched last, when the lists are complete.
  FillPresetChoice(true);
  RunChartChoice();
  LoadControlStrip(file);
  RunPresetChoice();
  SetVerificationActive(!IsNoneOrEmpty(file));
}

void QorvikQualityVerifierProperties::OnColorManagementChanged() {
  ColorAdapter color;
  color.Attach(GetTicketType(), GetTicketId());
  m_colorManagementActive = color.IsColorManagementActive();
  wxChoice* const charts = m_form->m_chartChoice;
  // Generate needs colour management. The selection moves away and is written before
  // ShowGenerateEntry deletes the entry, so the ticket does not keep it.
  if (!m_colorManagementActive && charts->GetStringSelection() == Generate()) {
    charts->SetSelection(charts->FindString(None(), true));
    RunChartChoice(None());
  }
  ShowGenerateEntry();
  // Only the wedge ties verification to colour management; for ordinary strips the user's setting
  // stays.
  if (m_adapter.IsDynstripUsed() == 0) return;
  if (m_colorManagementActive) {
    NotifyFoldPanelEnabled(true);
    SetVerificationActive(true);
  } else {
    NotifyFoldPanelChecked(false);
    NotifyFoldPanelEnabled(false);
    SetVerificationActive(false);
  }
}

// Adds a preset to the open list without rebuilding it. Presets without a name, not marked for
// display or already listed by name are passed over, so repeated notifications do no harm.
void QorvikQualityVerifierProperties::AddPresetToChoice(int presetId) {
  const wxString name = m_adapter.GetPresetName(presetId);
  wxChoice* const presets = m_form ? m_form->m_presetChoice : nullptr;
  if (name.empty() || !presets || m_adapter.GetShowInClient(presetId) != 1) return;
  for (unsigned i = 0; i < presets->GetCount(); ++i)
    if (presets->GetString(i).IsSameAs(name, false)) return;
  presets->Append(TranslateKey(name), reinterpret_cast<void*>(static_cast<intptr_t>(presetId)));
}

// Searches by id because names are translated; returns -1 when the preset is not offered.
int QorvikQualityVerifierProperties::FindPresetChoiceIndex(int presetId) {
  wxChoice* const presets = m_form->m_presetChoice;
  for (unsigned i = 0; i < presets->GetCount(); ++i)
    if (ItemData(presets, static_cast<int>(i)) == presetId) return static_cast<int>(i);
  return -1;
}

// Takes over a preset made in the editor opened from this panel. Presets made elsewhere are
// ignored, because m_pendingEditorStrip is negative unless this panel is waiting for one.
void QorvikQualityVerifierProperties::OnVerifierPresetCreated(wxCommandEvent& event) {
  if (m_pendingEditorStrip < 0) return;
  const auto* const notification = dynamic_cast<const ServerNotificationEvent*>(&event);
  if (!notification) return;
  const int presetId = notification->GetTicketId();
  // The entry must exist before the loop below can select it.
  AddPresetToChoice(presetId);
  wxChoice* const presets = m_form->m_presetChoice;
  const wxString name = m_adapter.GetPresetName(presetId);
  for (unsigned i = 0; i < presets->GetCount(); ++i)
    if (presets->GetString(i).IsSameAs(name, false)) presets->SetSelection(static_cast<int>(i));
  m_adapter.SetComparisonMethod(presetId, m_pendingEditorStrip);
  ApplyPresetToTicket(presetId);
  RefreshCriteriaValues();
  // Each opened editor accounts for one preset, so the wait ends here.
  m_pendingEditorStrip = -1;
}

// Opens the editor with the selected preset's id and name as its start; with nothing selected it
// receives -1 and an empty name.
void QorvikQualityVerifierProperties::OnAddPresetClicked(wxCommandEvent&) {
  wxChoice* const presets = m_form->m_presetChoice;
  const int selected = presets->GetSelection();
  const int source = selected == wxNOT_FOUND ? -1 : ItemData(presets, selected);
  const wxString name = selected == wxNOT_FOUND ? wxString() : presets->GetString(static_cast<unsigned>(selected));
  QorvikVerifierPresetEditorDlg editor(GetTicketType(), GetTicketId(), this, -1, TranslateKey("Tolerance Set Editor"),
                                       wxDefaultPosition, wxDefaultSize, kDialogStyle, m_strip, source, name);
  // Set before the dialog opens, because a modal dialog goes on processing events and the
  // notification can arrive while it is still open.
  m_pendingEditorStrip = m_strip;
  // A cancelled editor awaits no preset: the next one made anywhere is not this strip's.
  if (ShowModalDialog(editor) == 5101) m_pendingEditorStrip = -1;
}

// The list is not touched here; OnVerifierPresetDeleted removes the entry once the server reports
// the deletion.
void QorvikQualityVerifierProperties::OnDeletePresetClicked(wxCommandEvent&) {
  CDeleteCustomPreset dialog(this, -1, TranslateKey("Delete Preset"), wxDefaultPosition, wxDefaultSize, kDialogStyle,
                             "CDeleteCustomMediaView");
  ShowModalDialog(dialog);
}

// Removes the entry by id. Deleting one that is not selected leaves the ticket alone; deleting the
// selected one moves on to the first remaining preset and applies it.
void QorvikQualityVerifierProperties::OnVerifierPresetDeleted(wxCommandEvent& event) {
  const auto* const notification = dynamic_cast<const ServerNotificationEvent*>(&event);
  if (!notification) return;
  const int index = FindPresetChoiceIndex(notification->GetTicketId());
  if (index == -1) return;
  wxChoice* const presets = m_form->m_presetChoice;
  // Remembered before Delete, which can clear the selection or shift its index.
  const int selected = presets->GetSelection();
  presets->Delete(static_cast<unsigned>(index));
  if (index != selected) return;
  if (presets->GetCount() > 0) {
    presets->SetSelection(0);
    presets->SetToolTip(presets->GetString(0));
  }
  OnPresetChoice(event);
  m_adapter.SetComparisonMethod(0, m_strip);
}
