/*
 * Lets the user choose two control strips for a print workflow, with the dynamic wedge as an extra
 * entry for strip 1, and keeps the form and the ticket in step. UpdateProperties binds m_adapter
 * to the current ticket and LoadFromTicket then fills the form, while the control handlers write
 * changes back through the same adapter. Changes made elsewhere arrive in OnKeyChanged, which
 * reloads or adjusts the affected controls. IsJobSheet decides from the nesting box and the
 * step-and-repeat flag which stored sheet is read or written, so both must be settled before a
 * write. m_handlersReady holds back the strip and colour management handlers during a reload.
 */
#include "Verify/QorvikQualityControlStripProperties.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <vector>

#include <custom_control/ModalSeam.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "Adapter/TicketTypes.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "Dialogs/InfoPopup.h"
#include "Event/ViewEvents.h"
#include "HelperClass/ApplicationLauncher.h"
#include "HelperClass/UiResources.h"
#include "HelperClass/UnitConverter.h"
#include "HelperClass/WindowLabels.h"
#include "Localization/TranslationDictionary.h"
#include "Model/IModel.h"
#include "PropertiesBase/PropertyEvents.h"
#include "Verify/MinimumWidthMessage.h"
#include "Verify/QorvikControlStrips_5_0.h"
#include "VerifierChoices.h"

namespace {

// The event table pairs this id with wxEVT_REFRESH_LISTS, so refresh events with other ids do not
// refill the strip lists.
constexpr int kStripListChangedId = 1000330;
// Client data of the wedge entry; the ordinary strip entries carry null. The code here finds the
// entry by its translated text, not by this number.
constexpr intptr_t kWedgeItemData = -3;
// One bit inside the dynstrip colour space value. The other bits belong to other settings and must
// survive when this one is switched.
constexpr int kInGamutBit = 0x100;
// Looked up by its translated name, so it must match a kDevices row that is offered for any
// printer; otherwise the lookup finds nothing to select.
constexpr const char* kFallbackDevice = "Varnock KX-4400";

// The closing nullptr ends the list, since no count is passed along. A key added here also needs a
// branch in OnKeyChanged to have an effect.
const char* const kListenedKeys[] = {"System/UseColorVerifier",    "Footer/Dynstrip/UseDynstrip",
                                     "System/Controlstrip/TicketID", "Workflow/Tiling/Active",
                                     "Workflow/StepRepeat/Active", "Workflow/ConnectedPrinter/ID",
                                     nullptr};

// Pairs control ids with translation keys. Several ids share one key because the two strips repeat
// the same captions.
const WINDOW_LABEL_ENTRY kLabels[] = {
    {1001, "k_Client_ControlStripSettings1"}, {1019, "k_Client_ControlStripSettings2"},
    {1002, "kPrintWithColorManagement"},      {1020, "kPrintWithColorManagement"},
    {1003, "kClientUseNestingSheet"},         {1021, "kClientUseNestingSheet"},
    {1010, "Varnock Dynamic Wedge Options"},  {1011, "kMeasuringDevice"},
    {1012, "kMaximum"},                       {1013, "kPatches"},
    {1005, "kMeasuringDevice"},               {1007, "Device mode"},
    {1016, "Device mode"},                    {1023, "kMeasuringDevice"},
    {1024, "Device mode"},
};

// One row per known instrument. A row with offered set to false stays out of the list, yet its id
// is still recognised when it is found in a ticket.
struct MeasuringDevice {
  int id;
  const char* name;
  int manufacturer;  // 0: any printer; else offered only with that manufacturer's inline option
  bool offered;
};
// The id is what the ticket stores, so it must stay fixed for a given instrument. Row order is
// free, because the list is sorted by translated name before it is shown.
const MeasuringDevice kDevices[] = {
    {28, "Barbieri Spectro LFP", 0, true},
    {31, "Barbieri Spectro Swing", 0, true},
    {34, "Barbieri SpectroPad", 0, true},
    {43, "Barbieri Spectro LFP qb", 0, true},
    {15, "Varnock KX-2200", 0, true},
    {21, "Varnock KX-4400", 0, true},
    {48, "Varnock KX-6600", 0, true},
    {11, "X-Rite i1Pro", 0, true},
    {22, "X-Rite i1Pro2", 0, true},
    {49, "X-Rite i1Pro3", 0, true},
    {50, "X-Rite i1Pro3+", 0, true},
    {25, "X-Rite i1iO_i1iO2", 0, true},
    {51, "X-Rite i1iO3", 0, true},
    {52, "X-Rite i1iO3+", 0, true},
    {26, "X-Rite i1iSis / Varnock KX-8800 (USB)", 0, true},
    {37, "Varnock KX-8800 (Ethernet)", 0, true},
    {5, "X-Rite SpectroScan", 0, false},
    {35, "Konica Minolta FD-5BT", 0, true},
    {38, "Konica Minolta FD-9", 0, true},
    {42, "Konica Minolta FD-9 (Terminal)", 0, true},
    {56, "Konica Minolta MYIRO-9", 0, true},
    {44, "Konica Minolta MYIRO-9 (Terminal)", 0, true},
    {55, "Konica Minolta MYIRO-1", 0, true},
    {36, "Spyder Print", 0, false},
    {39, "SpectroDens", 0, false},
    {45, "EPSON SpectroProofer", 6, true},
    {47, "EPSON SpectroProofer (ILS30)", 6, true},
    {40, "HP Designjet Z embedded UVcut", 7, true},
    {41, "HP Designjet Z embedded", 7, true},
    {46, "Canon Spectrophotometer", 3, true},
};

// The index is the stored mode number, so the order is fixed: the entry for mode 2 must stay
// third.
const char* const kModes[] = {"M0 - UV included", "M1 - D50 UV included", "M2 - UV cut"};

// The event types are taken at load, so the list is built at run time.
std::vector<int> EventIds() { return {wxEVT_REFRESH_LISTS, VT_EVT_SERVER_NOTIFICATION, -1}; }

// Selects the first entry whose client data equals the number. With no match the selection stays
// as it was, so callers that need a fallback must check afterwards.
void SelectByItemData(wxChoice* choice, int data) {
  for (unsigned i = 0; i < choice->GetCount(); ++i)
    if (ItemData(choice, static_cast<int>(i)) == data) {
      // wxWidgets sends no choice event for SetSelection, so selecting from code does not start
      // the change handlers.
      choice->SetSelection(static_cast<int>(i));
      return;
    }
}

// Stores the mode number itself as client data, which lets SelectByItemData and
// OnMeasurementModeChanged work without knowing the texts. The third entry, for example, carries
// 2.
void FillModeChoice(wxChoice* choice) {
  choice->Clear();
  // The bound must equal the number of kModes entries.
  for (intptr_t mode = 0; mode < 3; ++mode)
    choice->Append(TranslateKey(kModes[mode]), reinterpret_cast<void*>(mode));
}

// The wedge is recognised by comparing this text with list entries, so entry and comparison must
// both come from here.
wxString Wedge() { return TranslateKey("DynamicWedge"); }

}  // namespace

// The numbers are ids of controls on the child form, whose command events travel up to this panel.
// Where both strips share a handler, the handler tells them apart by id: 1020 and 1021 belong to
// strip 2, 1002 and 1003 to strip 1.
wxBEGIN_EVENT_TABLE(QorvikQualityControlStripProperties, SubPropertiesPanelBase)
  EVT_CHOICE(16177, QorvikQualityControlStripProperties::OnControlStrip1Changed)
  EVT_CHOICE(16179, QorvikQualityControlStripProperties::OnControlStrip2Changed)
  EVT_CHOICE(1008, QorvikQualityControlStripProperties::OnMeasurementModeChanged)
  EVT_CHOICE(1017, QorvikQualityControlStripProperties::OnMeasurementModeChanged)
  EVT_CHOICE(1025, QorvikQualityControlStripProperties::OnMeasurementModeChanged)
  EVT_CHECKBOX(1002, QorvikQualityControlStripProperties::OnColorManagementChanged)
  EVT_CHECKBOX(1020, QorvikQualityControlStripProperties::OnColorManagementChanged)
  EVT_CHOICE(16182, QorvikQualityControlStripProperties::OnDynstripMethodChanged)
  EVT_CHECKBOX(1003, QorvikQualityControlStripProperties::OnNestingSheetChanged)
  EVT_CHECKBOX(1021, QorvikQualityControlStripProperties::OnNestingSheetChanged)
  EVT_CHOICE(16180, QorvikQualityControlStripProperties::OnMeasuringDeviceChanged)
  EVT_CHOICE(16178, QorvikQualityControlStripProperties::OnPatchCountChanged)
  EVT_CHECKBOX(1014, QorvikQualityControlStripProperties::OnInGamutChanged)
  EVT_COMMAND(wxID_ANY, VT_EVT_UPDATE_VIEW, QorvikQualityControlStripProperties::OnKeyChanged)
  EVT_COMMAND(kStripListChangedId, wxEVT_REFRESH_LISTS, QorvikQualityControlStripProperties::OnStripListChanged)
  EVT_RIGHT_DOWN(QorvikQualityControlStripProperties::OnRightDown)
wxEND_EVENT_TABLE()

QorvikQualityControlStripProperties::QorvikQualityControlStripProperties(wxWindow* parent, wxWindowID id,
                                                                         const wxPoint& pos, const wxSize& size)
    : SubPropertiesPanelBase(parent, id, pos, size) {
  SetLabel(TranslateKey("k_Client_ControlStrips"));
  m_stepRepeatActive = false;
  m_tilingActive = false;
  m_handlersReady = true;
  m_form = new CQorvikControlStrips_5_0(this, 1000, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
  m_form->SetBackgroundColour(GetBackgroundColour());
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_form, 1, wxEXPAND, 0);
  SetSizer(sizer);
  // Needs m_form, because it fills that form's controls.
  InitializeDataMembers();
  const std::vector<int> events = EventIds();
  // Registration comes last, so a notification finds the form built and its lists filled.
  RegisterForEvents(events.data(), this);
  RegisterKeyListeners(kListenedKeys, this);
}

// Unregisters with the same two lists the constructor used, so no notification is sent to a
// destroyed panel. EventIds can be built again because event type numbers do not change once the
// program has loaded.
QorvikQualityControlStripProperties::~QorvikQualityControlStripProperties() {
  const std::vector<int> events = EventIds();
  UnregisterFromEvents(events.data(), this);
  UnregisterKeyListeners(kListenedKeys, this);
}

// Recognises the charts that cannot be combined with a second strip; while one strip holds such a
// chart, the other strip's choice is disabled. The name is lower-cased first and searched for a
// fragment, so new fragments must be written in lower case.
bool QorvikQualityControlStripProperties::IsHpZStrip(const wxString& text) {
  const wxString lower = text.Lower();
  for (const char* chart : {"ugra fogra-mediawedge v2.2 hp z", "varnock color verifier chart us hp z",
                            "idealliance iso 12647-7 2009 hp_z", "idealliance iso 12647-7 control wedge 2013 (hp z",
                            "varnock color verifier chart hp z"})
    if (lower.Contains(chart)) return true;
  return false;
}

// Does the one-time setup of icons, captions and lists. Values that belong to a ticket come later,
// through UpdateProperties.
void QorvikQualityControlStripProperties::InitializeDataMembers() {
  const wxBitmap warning = LoadVerifyIcon("VerifierBitmapsFunc_9.png", wxBITMAP_TYPE_PNG);
  m_form->m_strip1Warning->SetBitmap(warning);
  m_form->m_strip2Warning->SetBitmap(warning);
  const wxBitmap info = LoadIcon("qorvik_info.png", wxBITMAP_TYPE_PNG);
  // The info marks start hidden; UpdateMeasurementModeRow shows them when the chosen strip calls
  // for it.
  for (wxStaticBitmap* mark : {m_form->m_strip1Info, m_form->m_strip2Info}) {
    mark->SetBitmap(info);
    mark->Hide();
    mark->SetToolTip(TranslateKey("kMeasurement mode can be changed in Media/ Special Settings tab"));
  }
  m_form->m_inGamutLabel->SetLabel(TranslateKey("In-gamut colors only"));
  // Wrap breaks the text the label holds at that moment, so the translated text must be set first.
  m_form->m_inGamutLabel->Wrap(125);
  TranslateWindowLabels(m_form, kLabels, static_cast<int>(std::size(kLabels)));

  FillControlStripChoice(m_form->m_strip1Choice, true);
  FillControlStripChoice(m_form->m_strip2Choice, false);
  FillMeasuringDeviceChoice();
  wxArrayString patches;
  MarquillColorVerifierAdapter::GetPatchCountChoices(patches);
  // The list shows translated counts, and OnPatchCountChanged hands that same translated text to
  // the adapter.
  for (wxString& count : patches) count = TranslateKey(count);
  FillChoiceWithMapper(m_form->m_patchChoice, patches, wxString(), nullptr);
  m_adapter.FillDynstripMethodChoice(m_form->m_methodChoice);
  // The mode lists must be filled before LoadMeasurementModes, which selects entries by their
  // client data.
  for (wxChoice* choice : {m_form->m_strip1Mode, m_form->m_wedgeMode, m_form->m_strip2Mode}) FillModeChoice(choice);
  LoadMeasurementModes();
  Refresh();
}

// Builds the list in a fixed order: None at index 0, then the wedge at index 1 if asked for, then
// the adapter's strips. Other code selects index 0 to mean no strip. Clearing also drops the
// selection, which the caller has to restore.
void QorvikQualityControlStripProperties::FillControlStripChoice(wxChoice* choice, bool withWedge) {
  choice->Clear();
  choice->Append(None(), static_cast<void*>(nullptr));
  if (withWedge) choice->Append(Wedge(), reinterpret_cast<void*>(kWedgeItemData));
  wxArrayString names;
  m_adapter.GetControlStripNames(names);
  for (const wxString& name : names) choice->Append(TranslateKey(name), static_cast<void*>(nullptr));
}

// Rebuilds the list for the connected printer and selects the stored device again. Rows with
// manufacturer 0 suit any printer; the others need a printer of that manufacturer with the inline
// option. For manufacturer 7, for example, ids 40 and 41 join the general rows.
void QorvikQualityControlStripProperties::FillMeasuringDeviceChoice() {
  wxChoice* const choice = m_form->m_deviceChoice;
  choice->Clear();
  IModel* const model = GetModel();
  // The container is tested first, so the adapter is not asked about options before it has a
  // ticket.
  const bool inlineOption = m_adapter.GetContainer() && m_adapter.SupportsFirstMeasurementOption();
  // Without a model or the inline option the value is -1, which matches no row, so only the rows
  // with manufacturer 0 remain.
  const int manufacturer = model && inlineOption ? model->GetWorkflowPrinterManufacturerId(GetTicketId()) : -1;
  // Sorting the names alone would lose their ids, so the map gives them back afterwards.
  // Translated names must stay distinct, since two equal names would both receive the later id.
  std::map<wxString, int> byName;
  std::vector<wxString> names;
  for (const MeasuringDevice& device : kDevices) {
    if (!device.offered) continue;
    if (device.manufacturer != 0 && device.manufacturer != manufacturer) continue;
    names.push_back(TranslateKey(device.name));
    byName[names.back()] = device.id;
  }
  std::sort(names.begin(), names.end());
  // The id travels as client data and is read back by OnMeasuringDeviceChanged.
  for (const wxString& name : names) choice->Append(name, reinterpret_cast<void*>(intptr_t{byName[name]}));

  const int stored = m_adapter.GetDynstripDeviceId();
  // Stays null when the stored id has no row, which leads to the fallback device below.
  const MeasuringDevice* row = nullptr;
  for (const MeasuringDevice& device : kDevices)
    if (device.id == stored) row = &device;
  if (row && row->manufacturer == 0) {
    choice->SetSelection(choice->FindString(TranslateKey(row->name), true));
  } else if (row && row->manufacturer == manufacturer) {
    choice->SetSelection(choice->FindString(TranslateKey(row->name), true));
  } else {
    // Changes the display only; the ticket keeps its device. A stored 46, which needs manufacturer
    // 3, ends here when the inline option is missing.
    choice->SetSelection(choice->FindString(TranslateKey(kFallbackDevice), true));
  }
}

// Entry point for a new or changed ticket. The adapter must be bound first, because the tiling and
// step-and-repeat flags are read through it, and LoadFromTicket depends on both flags.
void QorvikQualityControlStripProperties::UpdateProperties() {
  m_adapter.SetTicket(GetTicketType(), GetTicketId());
  m_tilingActive = m_adapter.IsTilingActive() == 1;
  // Handlers that check this flag return early while the controls are being set from the ticket.
  m_handlersReady = false;
  Enable(true);
  m_stepRepeatActive = m_adapter.IsStepRepeatActive() == 1;
  wxChoice* const strip1 = m_form->m_strip1Choice;
  // Step and repeat excludes the wedge, so its entry goes before LoadFromTicket looks up the
  // stored strip by text.
  if (m_stepRepeatActive) {
    const int wedge = strip1->FindString(Wedge(), true);
    if (wedge != wxNOT_FOUND) strip1->Delete(static_cast<unsigned>(wedge));
  } else {
    InsertWedgeEntry();
  }
  LoadFromTicket();
  FitInside();
  m_handlersReady = true;
}

bool QorvikQualityControlStripProperties::HasWedgeEntry() const {
  return m_form->m_strip1Choice->FindString(Wedge(), true) != wxNOT_FOUND;
}

// Puts the wedge back right after None and does nothing if it is already listed, so repeated calls
// cannot duplicate it.
void QorvikQualityControlStripProperties::InsertWedgeEntry() {
  wxChoice* const strip1 = m_form->m_strip1Choice;
  if (HasWedgeEntry()) return;
  // Insert accepts no position beyond the count: an empty list gives 0, a list of 12 gives 1.
  strip1->Insert(Wedge(), std::min(1u, strip1->GetCount()), reinterpret_cast<void*>(kWedgeItemData));
}

// True selects the job sheet's settings, false the nesting sheet's. Step and repeat forces the job
// sheet whatever the box says. The answer comes from the checkbox, not the ticket, so the box must
// hold its final value before this is called.
bool QorvikQualityControlStripProperties::IsJobSheet(int strip) const {
  const wxCheckBox* const nesting = strip == 1 ? m_form->m_strip1Nesting : m_form->m_strip2Nesting;
  return !nesting->GetValue() || m_stepRepeatActive;
}

// A missing model counts as the colour verifier not being used, so the sections then depend on the
// version test alone.
bool QorvikQualityControlStripProperties::MeasurementSectionsAllowed() const {
  IModel* const model = GetModel();
  return !ApplicationLauncher::GetInstance()->IsOldBrisvaneVersion() && !(model && model->IsColorVerifierUsed());
}

// The mark needs both step and repeat and a chosen strip. Otherwise it is hidden and its tooltip
// cleared, so no outdated warning remains.
void QorvikQualityControlStripProperties::ShowWarningMark(int strip, const wxString& text) {
  wxStaticBitmap* const mark = strip == 1 ? m_form->m_strip1Warning : m_form->m_strip2Warning;
  const bool show = m_stepRepeatActive && text != None();
  mark->Show(show);
  mark->SetToolTip(show ? TranslateKey("kClient_ControlStripWarning") : wxString());
}

// Brings the whole form in line with the ticket. The order matters: remote files join the lists
// before the stored names are searched, and the nesting boxes are set before IsJobSheet reads
// them. The resulting strip texts then decide which controls are enabled or shown.
void QorvikQualityControlStripProperties::LoadFromTicket() {
  wxChoice* const choices[2] = {m_form->m_strip1Choice, m_form->m_strip2Choice};
  wxCheckBox* const nesting[2] = {m_form->m_strip1Nesting, m_form->m_strip2Nesting};
  wxCheckBox* const cmm[2] = {m_form->m_strip1Cmm, m_form->m_strip2Cmm};
  const wxString none = None();

  wxArrayString remote;
  m_adapter.GetRemoteControlStripFiles(true, remote);
  for (const wxString& file : remote) {
    if (file.empty()) continue;
    // A ticket may name a remote file that the adapter's own list lacks, so it is added to both
    // lists. The search ignores case, which keeps repeated loads from adding it twice.
    for (wxChoice* choice : choices)
      if (choice->FindString(file, false) == wxNOT_FOUND) choice->Append(file, static_cast<void*>(nullptr));
  }
  for (int n = 1; n <= 2; ++n) {
    // The ticket's nesting choice is worked out from the files: the box is ticked only when the
    // job sheet has none and the nesting sheet has one. If both hold a file, the job sheet wins.
    const bool onNesting = m_adapter.GetControlStripFile(true, true, n) == none &&
                           m_adapter.GetControlStripFile(true, false, n) != none;
    nesting[n - 1]->SetValue(onNesting);
  }
  const bool jobSheet1 = IsJobSheet(1);
  const bool jobSheet2 = IsJobSheet(2);
  const bool wedgeUsed = m_adapter.IsDynstripUsed() > 0;
  // The wedge is stored as a flag rather than as a strip file, so its text stands in for the file
  // name, and only for the job sheet.
  m_stripText[0] = wedgeUsed && jobSheet1 ? Wedge() : m_adapter.GetControlStripFile(true, jobSheet1, 1);
  m_stripText[1] = m_adapter.GetControlStripFile(true, jobSheet2, 2);
  for (int i = 0; i < 2; ++i) {
    const int found = choices[i]->FindString(m_stripText[i], false);
    if (found != wxNOT_FOUND) {
      choices[i]->SetSelection(found);
      choices[i]->SetToolTip(m_stripText[i]);
    } else {
      // A stored name missing from the list is shown as the first entry, and m_stripText follows
      // so that the code below decides from what the user sees.
      choices[i]->SetSelection(0);
      m_stripText[i] = choices[i]->GetString(0);
    }
  }
  cmm[0]->SetValue(m_adapter.GetControlStripCMM(jobSheet1, 1) > 0);
  cmm[1]->SetValue(m_adapter.GetControlStripCMM(jobSheet2, 2) > 0);
  // The wedge takes no colour management setting of its own, so strip 1's box is locked while it
  // is in use.
  cmm[0]->Enable(m_stripText[0] != none && !wedgeUsed);
  cmm[1]->Enable(m_stripText[1] != none);
  // Step and repeat knows only the job sheet, so the boxes must not show a nesting choice.
  if (m_stepRepeatActive)
    for (wxCheckBox* box : nesting) box->SetValue(false);
  nesting[0]->Enable(!wedgeUsed && !m_stepRepeatActive && m_stripText[0] != none);
  nesting[1]->Enable(!m_stepRepeatActive && m_stripText[1] != none);
  ShowWarningMark(1, m_stripText[0]);
  ShowWarningMark(2, m_stripText[1]);

  m_form->m_deviceChoice->Enable(wedgeUsed);
  m_form->m_patchChoice->Enable(wedgeUsed);
  // Refilled on each load because the offered devices depend on the printer of the ticket just
  // bound.
  FillMeasuringDeviceChoice();
  m_deviceId = m_adapter.GetDynstripDeviceId();
  wxChoice* const devices = m_form->m_deviceChoice;
  if (m_deviceId >= 0) SelectByItemData(devices, m_deviceId);
  // Covers both a negative id and an id the list does not offer, so the list ends on the fallback
  // device instead of a wrong one.
  if (m_deviceId < 0 || ItemData(devices, devices->GetSelection()) != m_deviceId)
    devices->SetSelection(devices->FindString(TranslateKey(kFallbackDevice), true));
  m_deviceName = devices->GetStringSelection();

  const int patch = m_form->m_patchChoice->FindString(m_adapter.GetMaxNoOfPatchesText(false), true);
  // A patch count that is not in the list shows the first entry.
  m_form->m_patchChoice->SetSelection(patch == wxNOT_FOUND ? 0 : patch);
  m_patchCount = m_form->m_patchChoice->GetStringSelection();
  // Tests the single bit: 0x103 ticks the box, 0x003 leaves it clear.
  m_form->m_inGamut->SetValue((m_adapter.GetDynstripColorspace() & kInGamutBit) != 0);
  m_form->m_methodChoice->Enable(m_adapter.IsDynstripUsed() != 0);
  const int method = m_adapter.GetDynstripMethod();
  // -1 means that no method is stored and shows the first entry; any other number is used directly
  // as the list index.
  m_form->m_methodChoice->SetSelection(method == -1 ? 0 : method);

  m_form->ShowGroup(m_form->m_wedgeOptions, wedgeUsed && !nesting[0]->GetValue());
  UpdateMeasuringSections(wedgeUsed);
  UpdateMeasurementModeRow(1, m_stripText[0] != none);
  UpdateMeasurementModeRow(2, m_stripText[1] != none);
  LoadMeasurementModes();
  Layout();

  // Tiling locks both strips. Without it, each strip is open unless the other one holds a chart
  // that allows no partner.
  if (m_tilingActive) {
    choices[0]->Disable();
    choices[1]->Disable();
  } else {
    choices[0]->Enable(!IsHpZStrip(m_stripText[1]));
    choices[1]->Enable(!IsHpZStrip(m_stripText[0]));
  }
  // Opens the handlers again, since UpdateProperties closed them before calling.
  m_handlersReady = true;
}

// Writes one strip's name and colour management setting to the sheet that IsJobSheet picks, then
// has the adapter update the rest for that sheet. The sheet is worked out once, so all four calls
// address the same one.
void QorvikQualityControlStripProperties::WriteControlStrip(int strip) {
  const bool jobSheet = IsJobSheet(strip);
  wxChoice* const choice = strip == 1 ? m_form->m_strip1Choice : m_form->m_strip2Choice;
  wxCheckBox* const cmm = strip == 1 ? m_form->m_strip1Cmm : m_form->m_strip2Cmm;
  // With nothing selected, the last known text is written instead of an empty one.
  if (choice->GetSelection() != wxNOT_FOUND) m_stripText[strip - 1] = choice->GetStringSelection();
  m_adapter.SetControlStripFile(m_stripText[strip - 1], jobSheet, strip);
  m_adapter.SetControlStripCMM(cmm->GetValue() ? 1 : 0, jobSheet, strip);
  m_adapter.RemoveControlStrip(strip, jobSheet);
  m_adapter.UpdateControlStripModes(jobSheet ? 1 : 0, strip);
}

// The wedge gets a fixed sentence because it has no single strip width to quote. For other strips
// the width is converted from millimetres to the user's unit before it goes into the message.
void QorvikQualityControlStripProperties::ShowMinimumWidthPopup(const wxString& text) {
  wxString message;
  if (text == Wedge()) {
    message = TranslateKey("The Dynamic Wedge chosen must have the width less than the tile width");
  } else {
    const UnitConverter& units = GetUnitConverter();
    const double width = units.ConvertToCurrent(m_adapter.GetControlStripWidth(text), UNIT_MM);
    message = FormatMinimumWidthMessage(
        TranslateKey("The footer chosen requires minimum %.2f mm tile width to print without getting cropped"), width,
        GetDecimalSeparator(), units.GetUnitName());
  }
  CMessagePopup popup(this, wxID_ANY, ToUpperLocaleAware(TranslateKey("kInformation")), wxString(), message,
                      TranslateKey("kOk"), wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX,
                      "CMessagePopup");
  ShowModalDialog(popup);
}

// Selecting from code sends no event, so this calls the other strip's handler directly to get the
// change written. The two handlers can call each other, but this stops after one step: the inner
// call carries None, which never matches IsHpZStrip.
void QorvikQualityControlStripProperties::RunStripHandler(wxChoice* choice) {
  wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
  event.SetEventObject(choice);
  event.SetInt(choice->GetSelection());
  event.SetString(choice->GetStringSelection());
  if (choice == m_form->m_strip1Choice)
    OnControlStrip1Changed(event);
  else
    OnControlStrip2Changed(event);
}

// Updates the wedge flag, adjusts strip 2 if needed, writes strip 1 and then refreshes the
// dependent sections. Old values are read before the calls that overwrite them, because the later
// steps compare old with new.
void QorvikQualityControlStripProperties::OnControlStrip1Changed(wxCommandEvent&) {
  wxChoice* const choice = m_form->m_strip1Choice;
  if (!m_handlersReady || choice->GetSelection() == wxNOT_FOUND) return;
  const wxString none = None();
  const wxString text = choice->GetStringSelection();
  choice->SetToolTip(text);
  const bool wedge = text == Wedge();
  // Read before SetDynstripUsed, since leaving or entering the wedge is detected by comparing the
  // two states.
  const bool wasUsed = m_adapter.IsDynstripUsed() > 0;
  m_adapter.SetDynstripUsed(wedge ? 1 : 0);
  if (wedge) {
    m_deviceId = ItemData(m_form->m_deviceChoice, m_form->m_deviceChoice->GetSelection());
    // The wedge entry's text does not tell which chart will be printed. The picture name for the
    // device and patch count does, and the check for exclusive charts uses it.
    m_wedgePicture = m_adapter.GetDynstripImageName(m_deviceId, m_form->m_patchChoice->GetStringSelection());
    // The wedge belongs to the job sheet, so the box is cleared before IsJobSheet is asked.
    m_form->m_strip1Nesting->SetValue(false);
  } else if (wasUsed) {
    // The comparison method chosen for the wedge does not carry over to an ordinary strip, so
    // strip 1 goes back to 0.
    m_adapter.SetComparisonMethod(0, 1);
  }
  if (m_tilingActive && text != none) ShowMinimumWidthPopup(text);

  const bool jobSheet = IsJobSheet(1);
  m_form->m_strip1Cmm->Enable(text != none && !wedge);
  // Must be read before WriteControlStrip replaces it.
  const wxString previous = m_adapter.GetControlStripFile(true, jobSheet, 1);
  m_form->m_strip1Nesting->Enable(text != none && !m_stepRepeatActive && !wedge);
  ShowWarningMark(1, text);
  FitInside();

  const wxString tested = wedge ? m_wedgePicture : text;
  // Acts only on a transition. Going from an ordinary strip to an exclusive chart clears, locks
  // and rewrites strip 2; going back unlocks it. Switching between two exclusive charts changes
  // nothing for strip 2.
  if (IsHpZStrip(tested) && !IsHpZStrip(previous)) {
    m_form->m_strip2Choice->SetSelection(0);
    m_form->m_strip2Choice->Disable();
    RunStripHandler(m_form->m_strip2Choice);
  } else if (IsHpZStrip(previous) && !IsHpZStrip(tested)) {
    m_form->m_strip2Choice->Enable();
  }
  WriteControlStrip(1);
  FillMeasuringDeviceChoice();

  m_form->ShowGroup(m_form->m_wedgeOptions, wedge && !m_form->m_strip1Nesting->GetValue());
  const bool sections = MeasurementSectionsAllowed();
  // The strip section and the wedge row exclude each other, so at most one of them is visible.
  m_form->ShowGroup(m_form->m_strip1DeviceSection, !wedge && sections);
  m_form->ShowGroup(m_form->m_wedgeModeRow, wedge && sections);
  UpdateMeasurementModeRow(1, text != none);
  LoadMeasurementModes();
  FitInside();
  Layout();
  // The wider layout needs refreshing only when the wedge came or went, not for a change between
  // ordinary strips.
  if (wedge != wasUsed) PostRelayout();
}

// Mirrors the strip 1 handler without the wedge. An exclusive chart here clears and locks strip 1,
// and writing strip 2 comes last.
void QorvikQualityControlStripProperties::OnControlStrip2Changed(wxCommandEvent&) {
  wxChoice* const choice = m_form->m_strip2Choice;
  if (!m_handlersReady || choice->GetSelection() == wxNOT_FOUND) return;
  const wxString none = None();
  const wxString text = choice->GetStringSelection();
  choice->SetToolTip(text);
  if (m_tilingActive && text != none) ShowMinimumWidthPopup(text);
  const bool jobSheet = IsJobSheet(2);
  m_form->m_strip2Cmm->Enable(text != none);
  // Read before the write at the end, so the old and new charts can be compared.
  const wxString previous = m_adapter.GetControlStripFile(true, jobSheet, 2);
  UpdateMeasurementModeRow(2, text != none);
  if (IsHpZStrip(text) && !IsHpZStrip(previous)) {
    m_form->m_strip1Choice->SetSelection(0);
    m_form->m_strip1Choice->Disable();
    RunStripHandler(m_form->m_strip1Choice);
  } else if (IsHpZStrip(previous) && !IsHpZStrip(text)) {
    m_form->m_strip1Choice->Enable();
  }
  // When strip 1's handler runs this, the choice is already locked, so the nesting box stays
  // locked as well.
  m_form->m_strip2Nesting->Enable(choice->IsEnabled() && !m_stepRepeatActive && text != none);
  ShowWarningMark(2, text);
  WriteControlStrip(2);
}

// Id 1025 addresses the second strip's mode; the other two bound ids both write the first one.
// LoadMeasurementModes reads the two values back with the same flag.
void QorvikQualityControlStripProperties::OnMeasurementModeChanged(wxCommandEvent& event) {
  auto* const choice = dynamic_cast<wxChoice*>(event.GetEventObject());
  if (!choice) return;
  m_adapter.SetIlluminationMode(ItemData(choice, choice->GetSelection()), event.GetId() != 1025);
}

void QorvikQualityControlStripProperties::OnColorManagementChanged(wxCommandEvent& event) {
  if (!m_handlersReady) return;
  const int strip = event.GetId() == 1020 ? 2 : 1;
  m_adapter.SetControlStripCMM(event.IsChecked() ? 1 : 0, IsJobSheet(strip), strip);
}

void QorvikQualityControlStripProperties::OnDynstripMethodChanged(wxCommandEvent&) {
  m_adapter.SetDynstripMethod(ItemData(m_form->m_methodChoice, m_form->m_methodChoice->GetSelection()));
}

// The box has already changed when the event arrives, so WriteControlStrip stores the strip on the
// newly chosen sheet.
void QorvikQualityControlStripProperties::OnNestingSheetChanged(wxCommandEvent& event) {
  if (event.GetId() == 1003) {
    m_form->ShowGroup(m_form->m_wedgeOptions, false);
    FitInside();
    WriteControlStrip(1);
  } else {
    WriteControlStrip(2);
  }
  // Skip lets the event travel on to further handlers.
  event.Skip();
}

void QorvikQualityControlStripProperties::OnMeasuringDeviceChanged(wxCommandEvent&) {
  wxChoice* const devices = m_form->m_deviceChoice;
  const int selected = devices->GetSelection();
  // With nothing selected, the first listed device is stored.
  m_adapter.SetDynstripDeviceId(ItemData(devices, selected == wxNOT_FOUND ? 0 : selected));
}

void QorvikQualityControlStripProperties::OnPatchCountChanged(wxCommandEvent&) {
  m_patchCount = m_form->m_patchChoice->GetStringSelection();
  m_adapter.SetMaxNoOfPatches(m_patchCount);
}

// Changes just the one bit: ticking turns 0x003 into 0x103, and clearing turns it back. The stored
// value is read first so that the remaining bits are kept.
void QorvikQualityControlStripProperties::OnInGamutChanged(wxCommandEvent& event) {
  const int value = m_adapter.GetDynstripColorspace();
  m_adapter.SetDynstripColorspace(event.IsChecked() ? (value | kInGamutBit) : (value & ~kInGamutBit));
}

// Sorts changes made elsewhere by ticket. System keys are handled first and return, because the
// check for the panel's own ticket would reject them.
void QorvikQualityControlStripProperties::OnKeyChanged(wxCommandEvent& event) {
  const auto* const update = dynamic_cast<const UpdateViewEvent*>(&event);
  if (!update) return;
  const wxString& key = update->GetKey();
  if (update->GetTicketType() == TT_SYSTEM) {
    if (key == "System/Controlstrip/TicketID") RefillControlStripChoices();
    if (key == "System/UseColorVerifier") {
      UpdateMeasuringSections(m_adapter.IsDynstripUsed() > 0);
      Layout();
    }
    return;
  }
  // Only this panel's own ticket: another workflow's keys change nothing here.
  if (update->GetTicketType() != GetTicketType() || update->GetTicketId() != GetTicketId()) return;
  if (key == "Footer/Dynstrip/UseDynstrip") OnDynstripUsedChanged(update->GetIntValue());
  if (key == "Workflow/StepRepeat/Active") OnStepRepeatChanged();
  if (key == "Workflow/Tiling/Active") OnTilingChanged(update->GetTicketId());
  // Another printer can change the offered devices and options, so the whole panel is loaded
  // again.
  if (key == "Workflow/ConnectedPrinter/ID") UpdateProperties();
}

// Turning tiling on clears both strips and the wedge in the ticket and locks the lists. Turning it
// off only unlocks them; earlier strips are not brought back.
void QorvikQualityControlStripProperties::OnTilingChanged(int ticketId) {
  m_adapter.SetTicket(TT_WORKFLOW, ticketId);
  m_tilingActive = m_adapter.IsTilingActive() == 1;
  wxChoice* const choices[2] = {m_form->m_strip1Choice, m_form->m_strip2Choice};
  if (!m_tilingActive) {
    for (wxChoice* choice : choices) choice->Enable();
    return;
  }
  for (wxChoice* choice : choices)
    if (choice->GetSelection() != 0) choice->SetSelection(0);
  // The cleared strips must reach the ticket before LoadFromTicket below, or it would show the old
  // ones again.
  WriteControlStrip(1);
  WriteControlStrip(2);
  if (m_adapter.IsDynstripUsed() > 0) m_adapter.SetDynstripUsed(0);
  for (wxChoice* choice : choices) choice->Disable();
  LoadFromTicket();
}

// Step and repeat takes away the nesting sheet and the wedge. The controls are settled first and
// both strips written afterwards, so the write goes to the right sheet.
void QorvikQualityControlStripProperties::OnStepRepeatChanged() {
  m_stepRepeatActive = m_adapter.IsStepRepeatActive() == 1;
  wxChoice* const strip1 = m_form->m_strip1Choice;
  // Deleting or inserting the wedge shifts the indexes, so the selection is remembered by text.
  const wxString previous = strip1->GetStringSelection();
  if (m_stepRepeatActive) {
    m_form->m_strip1Nesting->SetValue(false);
    m_form->m_strip2Nesting->SetValue(false);
    const int wedge = strip1->FindString(Wedge(), true);
    if (wedge != wxNOT_FOUND) {
      const bool wasSelected = strip1->GetSelection() == wedge;
      strip1->Delete(static_cast<unsigned>(wedge));
      // A selected wedge has just been removed, so None takes its place; another strip is selected
      // again by name.
      if (wasSelected || !SelectChoiceByString(strip1, previous)) strip1->SetSelection(0);
      m_form->ShowGroup(m_form->m_wedgeOptions, false);
      PostRelayout();
    }
  } else if (!HasWedgeEntry()) {
    InsertWedgeEntry();
    SelectChoiceByString(strip1, previous);
  }
  const wxString none = None();
  const wxString texts[2] = {strip1->GetStringSelection(), m_form->m_strip2Choice->GetStringSelection()};
  m_form->m_strip1Nesting->Enable(!m_stepRepeatActive && texts[0] != none);
  m_form->m_strip2Nesting->Enable(!m_stepRepeatActive && texts[1] != none);
  ShowWarningMark(1, texts[0]);
  ShowWarningMark(2, texts[1]);
  Layout();
  WriteControlStrip(1);
  WriteControlStrip(2);
  // Depends on WriteControlStrip(1) above, which has just refreshed m_stripText. No strip also
  // means no wedge.
  if (m_stripText[0] == none) m_adapter.SetDynstripUsed(0);
}

// Refreshes the wedge controls after the flag changed. A value of 1 unlocks the device and patch
// lists and locks strip 1's colour management box; the remaining values are read back from the
// ticket.
void QorvikQualityControlStripProperties::OnDynstripUsedChanged(int value) {
  const bool jobSheet = IsJobSheet(1);
  const wxString file = m_adapter.GetControlStripFile(true, jobSheet, 1);
  m_form->m_strip1Cmm->Enable(file != None() && value != 1);
  m_form->m_strip1Cmm->SetValue(m_adapter.GetControlStripCMM(jobSheet, 1) == 1);
  m_form->m_deviceChoice->Enable(value == 1);
  SelectChoiceByString(m_form->m_deviceChoice, m_adapter.GetDynstripDeviceName());
  m_form->m_patchChoice->Enable(value == 1);
  const int patch = m_form->m_patchChoice->FindString(m_adapter.GetMaxNoOfPatchesText(true), true);
  m_form->m_patchChoice->SetSelection(patch == wxNOT_FOUND ? 0 : patch);
  m_form->m_inGamut->SetValue((m_adapter.GetDynstripColorspace() & kInGamutBit) != 0);
  m_form->m_methodChoice->Enable(value != 0);
  const int method = m_adapter.GetDynstripMethod();
  m_form->m_methodChoice->SetSelection(method == -1 ? 0 : method);
}

void QorvikQualityControlStripProperties::UpdateMeasuringSections(bool wedgeUsed) {
  const bool allowed = MeasurementSectionsAllowed();
  m_form->ShowGroup(m_form->m_strip1DeviceSection, allowed && !wedgeUsed);
  m_form->ShowGroup(m_form->m_wedgeModeRow, allowed && wedgeUsed);
  m_form->ShowGroup(m_form->m_strip2DeviceSection, allowed);
}

// Strips for a SpectroProofer take their mode from the media settings, so the mode controls are
// locked for them and the info mark can point the user there.
void QorvikQualityControlStripProperties::UpdateMeasurementModeRow(int strip, bool chosen) {
  wxChoice* const choice = strip == 1 ? m_form->m_strip1Choice : m_form->m_strip2Choice;
  const bool inlineDevice = MarquillColorVerifierAdapter::IsSpectroProoferDevice(choice->GetStringSelection());
  const bool enable = chosen && !inlineDevice;
  if (strip == 1) {
    m_form->m_strip1DeviceHeading->Enable(enable);
    m_form->m_strip1ModeLabel->Enable(enable);
    m_form->m_strip1Mode->Enable(enable);
    // While the wedge is in use, the info mark of strip 1 is left as it is.
    if (m_adapter.IsDynstripUsed() > 0) return;
  } else {
    m_form->m_strip2DeviceHeading->Enable(enable);
    m_form->m_strip2ModeLabel->Enable(enable);
    m_form->m_strip2Mode->Enable(enable);
  }
  wxStaticBitmap* const info = strip == 1 ? m_form->m_strip1Info : m_form->m_strip2Info;
  info->Show(MeasurementSectionsAllowed() && chosen && inlineDevice && m_adapter.HasVerifyMode());
}

// Without a container both modes default to 1, the second entry. The strip 1 list and the wedge
// list show the same stored value, since only one of them is visible at a time.
void QorvikQualityControlStripProperties::LoadMeasurementModes() {
  const int first = m_adapter.GetContainer() ? m_adapter.GetIlluminationMode(true) : 1;
  const int second = m_adapter.GetContainer() ? m_adapter.GetIlluminationMode(false) : 1;
  SelectByItemData(m_form->m_strip1Mode, first);
  SelectByItemData(m_form->m_wedgeMode, first);
  SelectByItemData(m_form->m_strip2Mode, second);
}

// Rebuilds both lists and looks up the old selection by text, because its index may have moved. A
// name that is gone falls back to None. The ticket is not written here.
void QorvikQualityControlStripProperties::RefillControlStripChoices() {
  wxChoice* const choices[2] = {m_form->m_strip1Choice, m_form->m_strip2Choice};
  for (int i = 0; i < 2; ++i) {
    const wxString selected = choices[i]->GetStringSelection();
    FillControlStripChoice(choices[i], i == 0);
    const int found = choices[i]->FindString(selected, false);
    choices[i]->SetSelection(found == wxNOT_FOUND ? 0 : found);
  }
}

void QorvikQualityControlStripProperties::OnStripListChanged(wxCommandEvent&) { RefillControlStripChoices(); }
