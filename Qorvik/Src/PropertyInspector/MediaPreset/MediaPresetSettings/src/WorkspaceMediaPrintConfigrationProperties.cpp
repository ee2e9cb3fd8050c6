/*
 * Shows and edits how a media preset prints: its name, printing choices, calibration, print
 * direction and visual correction. UpdateProperties fills the controls from adapters bound to the
 * ticket id, handlers write user changes straight back through such adapters, and OnKeyChanged
 * refreshes the part a changed key concerns. When a printer's paper profiles change, a worker
 * thread opens their tickets and then queues a panel refresh on the UI thread. A registry shared
 * by the process keeps one reload per printer, and m_self tells a queued refresh whether its panel
 * still exists.
 */
#include "MediaPresetSettings/WorkspaceMediaPrintConfigrationProperties.h"

#include <chrono>
#include <future>
#include <iterator>
#include <map>
#include <mutex>
#include <string>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "Adapter/BlankName.h"
#include "Adapter/EPLPropsReader.h"
#include "Adapter/EPLs.h"
#include "Adapter/GetOEM_Id.h"
#include "Adapter/MediaPresetAdapter.h"
#include "Adapter/MediaSettingsAdapter.h"
#include "Adapter/OutputDeviceAdapter.h"
#include "Adapter/PrinterAdapter.h"
#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "Adapter/SaveAdapter.h"
#include "Adapter/SupportedFeatureAdapter.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "Dialogs/InfoPopup.h"
#include "Event/ViewEvents.h"
#include "ExternalMediaDisplayDlg/EMTDlg.h"
#include "HelperClass/ApplicationLauncher.h"
#include "HelperClass/DeviceTickets.h"
#include "HelperClass/WindowLabels.h"
#include "Localization/TranslationDictionary.h"
#include "Login/LoginApp.h"
#include "MediaMapperDisplayDlg/MediaMapDlg.h"
#include "MediaPresetSettings/MediaPrintConfigurationForm.h"
#include "Model/IModel.h"
#include "Quillet/Quillet.h"
#include "custom_control/ModalSeam.h"

namespace {

// For this OEM id the constructor hides the MIS, media management and mapping buttons, and
// UpdateProperties hides the one for recalibration.
constexpr int kOemWithoutMis = 11;
// Ticket type that OnKeyChanged expects with Paper/Profiles/Updated; the ticket id of such an
// event is used as a printer id.
constexpr int kPaperProfilesType = 38;

// The constructor registers this list through SetupControls and the destructor removes it. The
// nullptr ends it, and OnKeyChanged has a branch for each key.
const char* const kPrintConfigurationListenedKeys[] = {"System/Linearisation/Visual", "Paper/Profiles/Updated",
                                                       "External/Media/ProductID", "MediaPreset/Name",
                                                       "Output/Prn/Linearization/BPLPath", nullptr};

const WINDOW_LABEL_ENTRY kPrintConfigurationLabels[] = {
    {1000, "Media ID"},
    {1005, "Ink type"},
    {1007, "Media name"},
    {1009, "Resolution"},
    {1011, "Dot size"},
    {1013, "kQorvikMColorMode"},
    {1015, "Print mode"},
    {1017, "kHalftoning"},
    {1019, "Profile type"},
    {1022, "Calibration"},
    {1024, "ICC"},
    {1026, "Media type"},
    {1028, "Device link profile"},
    {1033, "kVisualCorrection"},
    {1021, "Resulting Calibration(s)"},
    {1002, "Load from MIS"},
    {1003, "Media Mapping"},
    {1037, "New Calibration and Profile..."},
    {1036, "sCalibrationInfo"},
    {1038, "Re-Calibration..."},
    {1004, "Manage Media"},
    {1030, "Print direction"},
};

// The last paper-profile reload started for each printer id, shared by every panel and kept
// for the rest of the process.
struct ReloadRegistry {
  // Guards the map, which OnPaperProfilesUpdated changes and WaitForPaperProfileReloads reads.
  std::recursive_mutex mutex;
  // Shared futures can be copied, so a waiter can take its own copies and wait on them without
  // holding the mutex.
  std::map<int, std::shared_future<void>> reloads;
};

ReloadRegistry& Registry() {
  // Never deleted. The last future of a std::async task blocks in its destructor until the task
  // ends, so destroying the map at process exit could stall there.
  static ReloadRegistry* const registry = new ReloadRegistry;
  return *registry;
}

}  // namespace

wxBEGIN_EVENT_TABLE(CWorkspaceMediaPrintConfigrationProperties, SubPropertiesPanelBase)
  EVT_COMMAND(wxID_ANY, VT_EVT_UPDATE_VIEW, CWorkspaceMediaPrintConfigrationProperties::OnKeyChanged)
  EVT_TEXT(1001, CWorkspaceMediaPrintConfigrationProperties::OnMediaNameText)
  EVT_BUTTON(1002, CWorkspaceMediaPrintConfigrationProperties::OnLoadFromMIS)
  EVT_BUTTON(1003, CWorkspaceMediaPrintConfigrationProperties::OnMediaMapping)
  EVT_BUTTON(1004, CWorkspaceMediaPrintConfigrationProperties::OnManageMedia)
  EVT_UPDATE_UI(1002, CWorkspaceMediaPrintConfigrationProperties::OnUpdateLoadFromMIS)
  EVT_BUTTON(1037, CWorkspaceMediaPrintConfigrationProperties::OnLoadNewCalibrationTools)
  EVT_BUTTON(1038, CWorkspaceMediaPrintConfigrationProperties::OnLoadReCalibrationTools)
  EVT_CHOICE(1006, CWorkspaceMediaPrintConfigrationProperties::OnInkTypeChanged)
  EVT_CHOICE(1008, CWorkspaceMediaPrintConfigrationProperties::OnMediaNameChanged)
  EVT_CHOICE(1010, CWorkspaceMediaPrintConfigrationProperties::OnResolutionChanged)
  EVT_CHOICE(1012, CWorkspaceMediaPrintConfigrationProperties::OnDotSizeChanged)
  EVT_CHOICE(1014, CWorkspaceMediaPrintConfigrationProperties::OnColorModeChanged)
  EVT_CHOICE(1016, CWorkspaceMediaPrintConfigrationProperties::OnPrintModeChanged)
  EVT_CHOICE(1018, CWorkspaceMediaPrintConfigrationProperties::OnHalftoneChanged)
  EVT_CHOICE(1020, CWorkspaceMediaPrintConfigrationProperties::OnProfileTypeChanged)
  EVT_CHOICE(1022, CWorkspaceMediaPrintConfigrationProperties::OnCalibrationChanged)
  EVT_CHOICE(1034, CWorkspaceMediaPrintConfigrationProperties::OnVisualCorrectionChanged)
  EVT_CHECKBOX(1032, CWorkspaceMediaPrintConfigrationProperties::OnPrintDirectionSwitch)
wxEND_EVENT_TABLE()

CWorkspaceMediaPrintConfigrationProperties::CWorkspaceMediaPrintConfigrationProperties(wxWindow* parent,
                                                                                       wxWindowID id,
                                                                                       const wxPoint& pos,
                                                                                       const wxSize& size)
    : SubPropertiesPanelBase(parent, id, pos, size),
      m_self(std::make_shared<CWorkspaceMediaPrintConfigrationProperties*>(this)) {
  SetLabel("CWorkspaceMediaPrintConfigrationProperties");
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  // Owned by the panel as its child window, which is why the destructor leaves it alone.
  m_form = new CQorvikMediaPrintConfigration(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
  m_form->SetBackgroundColour(GetBackgroundColour());
  sizer->Add(m_form, 1, wxEXPAND, 0);
  SetSizer(sizer);
  SetupControls();
  TranslateWindowLabels(this, kPrintConfigurationLabels, static_cast<int>(std::size(kPrintConfigurationLabels)));
  // Has to follow TranslateWindowLabels, whose table also holds a text for the new calibration
  // button and would replace the one set here.
  if (GetOEM_Id().GetOEMID() == kOemWithoutMis) {
    m_form->m_newCalibrationButton->SetLabel(TranslateKey("kNewCalibration..."));
    m_form->m_loadFromMisButton->Hide();
    m_form->m_manageMediaButton->Hide();
    m_form->m_mediaMappingButton->Hide();
  }
  m_form->FitButtons();
}

// Clears the pointer behind m_self before anything else is torn down. A queued refresh that runs
// later then finds either an expired weak pointer or a null panel, and does nothing.
CWorkspaceMediaPrintConfigrationProperties::~CWorkspaceMediaPrintConfigrationProperties() {
  *m_self = nullptr;
  UnregisterKeyListeners(kPrintConfigurationListenedKeys, this);
}

void CWorkspaceMediaPrintConfigrationProperties::SetupControls() {
  CQorvikMediaPrintConfigration& f = *m_form;
  // wxWidgets can be set to send update events only to windows that ask for them. This style asks,
  // so that OnUpdateLoadFromMIS is called in that mode as well.
  f.m_loadFromMisButton->SetExtraStyle(f.m_loadFromMisButton->GetExtraStyle() | wxWS_EX_PROCESS_UI_UPDATES);
  for (wxStaticText* value : {f.m_iccValue, f.m_mediaTypeValue, f.m_deviceLinkValue}) value->Wrap(200);
  // Keeps backslash, line breaks and tab from being typed into the media name. SetValidator stores
  // a clone, so a local validator is enough.
  wxTextValidator validator(wxFILTER_EXCLUDE_CHAR_LIST);
  validator.SetCharExcludes("\\\r\n\t");
  f.m_mediaNameText->SetValidator(validator);
  RegisterKeyListeners(kPrintConfigurationListenedKeys, this);
}

// Asks the printer named by the preset's group id for its type; the panel is not offered for types
// 5, 8 and 15.
bool CWorkspaceMediaPrintConfigrationProperties::IsApplicable() {
  CMediaSettingsAdapter media(GetTicketId());
  const int printerId = media.GetIntValue(TT_MEDIAPRESET, GetTicketId(), "MediaPreset/Model/GroupID", 0);
  const int printerType = CPrinterAdapter(printerId).GetPrinterType();
  return printerType != 5 && printerType != 8 && printerType != 15;
}

// Rebuilds the whole panel from the preset. It runs on the UI thread, also after a reload, since
// it touches controls throughout.
void CWorkspaceMediaPrintConfigrationProperties::UpdateProperties() {
  QTRACE_SCOPE();
  CQorvikMediaPrintConfigration& f = *m_form;
  // The visual correction list is not included, because FillVisualCorrections clears and refills
  // it on its own.
  const auto EmptyLists = [&f] {
    for (wxChoice* choice : {f.m_inkTypeChoice, f.m_mediaNameChoice, f.m_resolutionChoice, f.m_dotSizeChoice,
                             f.m_colorModeChoice, f.m_printModeChoice, f.m_halftoningChoice, f.m_profileTypeChoice,
                             f.m_calibrationChoice})
      choice->Clear();
    for (wxStaticText* value : {f.m_iccValue, f.m_mediaTypeValue, f.m_deviceLinkValue}) value->SetLabel(wxEmptyString);
  };
  EmptyLists();
  CMediaPresetAdapter preset(GetTicketId());
  UpdateMediaNameField();
  UpdateMediaMappingButton();

  const int linearisation = preset.GetLinearisationId();
  if (GetOEM_Id().GetOEMID() == kOemWithoutMis) f.m_reCalibrationButton->Hide();
  // -1 means that the preset has no linearisation. The test comes first, so that no properties
  // reader is created for that id.
  f.m_reCalibrationButton->Enable(linearisation != -1 &&
                                  CEPLPropsReader(linearisation).IsRelinearisationSupported() == 1);

  std::vector<int> inkIds;
  std::vector<wxString> inkTypes;
  CEPLs(preset.GetModelGroupId()).GetInkTypeList(inkIds, inkTypes);
  // The list opens with "Any": a single entry means the printer has no paper profile. The name
  // field then keeps its text, so that nothing is written into the preset.
  if (inkTypes.size() <= 1) {
    EmptyLists();
  } else {
    RefreshFromPreset(linearisation);
    RefreshPrintDirection();
  }
  // Outside the branch above, because visual corrections are offered even when the printer has no
  // paper profile. The list is filled before the preset's entry is looked up in it.
  FillVisualCorrections();
  SelectPresetVisualCorrection();
  f.Layout();
}

// An external product id takes precedence over the preset's name. While the preset is mapped to
// external media, the field is read-only to the user.
void CWorkspaceMediaPrintConfigrationProperties::UpdateMediaNameField() {
  CMediaPresetAdapter preset(GetTicketId());
  wxString text = preset.GetExternalMediaProductId();
  if (text.empty()) text = preset.GetName();
  // ChangeValue sends no text event, unlike SetValue. Otherwise OnMediaNameText would run and
  // store a displayed product id as the preset's name.
  m_form->m_mediaNameText->ChangeValue(text);
  m_form->m_mediaNameText->Enable(!preset.IsExternalMediaMapped());
}

// Runs on each edit of the field and stores the text as it stands, even when blank; ValidateInput
// is where a blank or duplicate name is turned down.
void CWorkspaceMediaPrintConfigrationProperties::OnMediaNameText(wxCommandEvent&) {
  CMediaPresetAdapter(GetTicketId()).SetName(m_form->m_mediaNameText->GetValue());
}

// Mapping can be opened only for a preset that already has external media assigned. Called on a
// full update and when the product id changes.
void CWorkspaceMediaPrintConfigrationProperties::UpdateMediaMappingButton() {
  m_form->m_mediaMappingButton->Enable(CMediaPresetAdapter(GetTicketId()).IsExternalMediaMapped());
}

// wxWidgets calls this repeatedly while idle, so the button follows pending changes without a
// notification of its own.
void CWorkspaceMediaPrintConfigrationProperties::OnUpdateLoadFromMIS(wxUpdateUIEvent&) {
  // A locked panel leaves the button as it is, so this handler cannot enable it again behind the
  // lock.
  if (IsPanelLocked()) return;
  wxButton* const button = m_form->m_loadFromMisButton;
  // Any pending change of the process: what the load works on must be on the server.
  if (CSaveAdapter(GetTicketType(), GetTicketId()).HasAnyChanges()) {
    button->SetToolTip(TranslateKey("Save/discard changes to perform media mapping"));
    button->Enable(false);
  } else {
    button->UnsetToolTip();
    button->Enable(true);
  }
}

// Hands the dialog the model and the preset id. Nothing is refreshed here after it closes; the
// panel relies on the key changes it listens to.
void CWorkspaceMediaPrintConfigrationProperties::OnLoadFromMIS(wxCommandEvent&) {
  CEMTDlg dialog(this, GetModel(), GetTicketId(), EMT_CONTEXT_MEDIA_PRESET, wxID_ANY,
                 ToUpperLocaleAware(TranslateKey("LOAD MEDIA FROM MIS")), wxDefaultPosition, wxDefaultSize,
                 wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, "CEMTDlg");
  ShowModalDialog(dialog);
}

void CWorkspaceMediaPrintConfigrationProperties::OnMediaMapping(wxCommandEvent&) {
  CMediaMapDlg dialog(this, GetModel(), GetTicketId(), wxID_ANY, ToUpperLocaleAware(TranslateKey("Media Mapping")),
                      wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, "CMediaMapDlg");
  ShowModalDialog(dialog);
}

// Starts the calibration tool for the preset's connected printer. The outcome is written to the
// log and not shown to the user.
void CWorkspaceMediaPrintConfigrationProperties::OnLoadNewCalibrationTools(wxCommandEvent&) {
  CMediaPresetAdapter preset(GetTicketId());
  const int result =
      ApplicationLauncher::GetInstance()->LaunchBrisvaneForNewCalibration(preset.GetConnectedPrinterId(),
                                                                          GetTicketId(), 0);
  // A tool that is already running counts as a normal outcome and is logged at the same level as a
  // start; other results are logged as failures with their code.
  if (result == kBrisvaneStarted) {
    QLOG(4, "CWorkspaceMediaPrintConfigrationProperties::OnLoadNewCalibrationTools(), Brisvane launched");
  } else if (result == kBrisvaneAlreadyRunning) {
    QLOG(4, "CWorkspaceMediaPrintConfigrationProperties::OnLoadNewCalibrationTools(), Brisvane Already Running on %s",
         CLoginApp::GetInstance()->GetServer().utf8_str().data());
  } else {
    QLOG(1,
         "CWorkspaceMediaPrintConfigrationProperties::OnLoadNewCalibrationTools(),Brisvane launch Failed!! with eror "
         "code %d",
         result);
  }
}

// Differs from a new calibration in passing the path of the preset's current calibration.
// UpdateProperties enables the button only with a linearisation that supports this.
void CWorkspaceMediaPrintConfigrationProperties::OnLoadReCalibrationTools(wxCommandEvent&) {
  CMediaPresetAdapter preset(GetTicketId());
  // Kept in a local string so that the pointer from c_str() stays valid during the launch call.
  const std::string file = CEPLPropsReader(preset.GetLinearisationId()).GetBPLPath().utf8_string();
  const int result = ApplicationLauncher::GetInstance()->LaunchBrisvaneForReCalibration(
      preset.GetConnectedPrinterId(), GetTicketId(), 2, file.c_str());
  if (result == kBrisvaneStarted) {
    QLOG(4, "CWorkspaceMediaPrintConfigrationProperties::OnLoadReCalibrationTools(),Brisvane launched");
  } else if (result == kBrisvaneAlreadyRunning) {
    QLOG(4, "CWorkspaceMediaPrintConfigrationProperties::OnLoadReCalibrationTools(),Brisvane Already Running on %s",
         CLoginApp::GetInstance()->GetServer().utf8_str().data());
  } else {
    QLOG(1,
         "CWorkspaceMediaPrintConfigrationProperties::OnLoadReCalibrationTools(), Brisvane launch Failed!! with error "
         "code %d",
         result);
  }
}

// ---- print direction

bool CWorkspaceMediaPrintConfigrationProperties::ShowPrintDirectionRow() {
  CQorvikMediaPrintConfigration& f = *m_form;
  // The label, text and switch are shown or hidden together. Callers stop when the result is
  // false, so they set no texts in a hidden row.
  const bool offered = SupportedFeatureAdapter().IsFeature6Supported();
  for (wxWindow* window : {static_cast<wxWindow*>(f.m_printDirectionLabel), static_cast<wxWindow*>(f.m_printDirectionText),
                           static_cast<wxWindow*>(f.m_printDirectionSwitch)})
    window->Show(offered);
  return offered;
}

// For a printer without a choice of direction: the switch stays visible but cannot be used.
void CWorkspaceMediaPrintConfigrationProperties::ShowFixedPrintDirection() {
  CQorvikMediaPrintConfigration& f = *m_form;
  f.m_printDirectionText->SetLabel(TranslateKey("Unidirectional"));
  f.m_printDirectionSwitch->SetLabel(TranslateKey("Switch to bidirectional"));
  f.m_printDirectionSwitch->Enable(false);
}

// 0 means bidirectional, and other values are shown as unidirectional. The switch names the
// opposite direction. Both texts also serve as state: RefreshPrintDirection and
// OnPrintDirectionSwitch compare them with the same translation keys, so a changed key has to be
// changed there too.
void CWorkspaceMediaPrintConfigrationProperties::ShowCalibratedDirection(int direction) {
  CQorvikMediaPrintConfigration& f = *m_form;
  const bool bidirectional = direction == 0;
  f.m_printDirectionText->SetLabel(TranslateKey(bidirectional ? "Bidirectional" : "Unidirectional"));
  f.m_printDirectionSwitch->SetLabel(TranslateKey(bidirectional ? "Switch to unidirectional" : "Switch to bidirectional"));
  f.m_printDirectionSwitch->Enable(true);
}

// Shows the direction of the calibration and then whether the preset overrides it. The switch is
// ticked just when the stored direction is the opposite one.
void CWorkspaceMediaPrintConfigrationProperties::RefreshPrintDirection() {
  if (!ShowPrintDirectionRow()) return;
  QorvikMediaSpecialSettingsAdapter special(GetTicketId());
  if (!special.HasTwoPrintDirections()) {
    ShowFixedPrintDirection();
    return;
  }
  CMediaPresetAdapter preset(GetTicketId());
  const int linearisation = preset.GetLinearisationId();
  // Without a linearisation there is no calibrated direction to read, so the printer option's
  // default takes its place.
  ShowCalibratedDirection(linearisation == -1 ? special.GetPrintDirectionOptionDefault()
                                              : CEPLPropsReader(linearisation).GetPrintDirection());
  CQorvikMediaPrintConfigration& f = *m_form;
  const int stored = preset.GetPrintDirection();
  f.m_printDirectionSwitch->SetValue(false);
  f.m_printDirectionText->Enable(true);
  const wxString shown = f.m_printDirectionText->GetLabel();
  // With a unidirectional calibration and a stored 0, the switch is ticked and the calibrated text
  // greyed out. A stored 1 would match the calibration and leave the switch clear.
  if ((stored == 0 && shown == TranslateKey("Unidirectional")) || (stored == 1 && shown == TranslateKey("Bidirectional"))) {
    f.m_printDirectionSwitch->SetValue(true);
    f.m_printDirectionText->Enable(false);
  }
}

// Called when the preset's calibration path changes. It shows the new calibration's direction like
// RefreshPrintDirection, but drops an override instead of restoring it.
void CWorkspaceMediaPrintConfigrationProperties::ResetPrintDirection() {
  if (!ShowPrintDirectionRow()) return;
  QorvikMediaSpecialSettingsAdapter special(GetTicketId());
  if (!special.HasTwoPrintDirections()) {
    ShowFixedPrintDirection();
    return;
  }
  CMediaPresetAdapter preset(GetTicketId());
  const int linearisation = preset.GetLinearisationId();
  ShowCalibratedDirection(linearisation == -1 ? special.GetPrintDirectionOptionDefault()
                                              : CEPLPropsReader(linearisation).GetPrintDirection());
  m_form->m_printDirectionSwitch->SetValue(false);
  m_form->m_printDirectionText->Enable(true);
  // Removes the stored choice, which was made against the previous calibration, instead of writing
  // a new direction in its place.
  preset.RemoveValue("Output/Prn/Specific/PrintDirection");
}

// The label tells which direction the calibration has, as it offers the opposite one. Clearing the
// tick stores the calibrated direction explicitly and does not remove the value.
void CWorkspaceMediaPrintConfigrationProperties::OnPrintDirectionSwitch(wxCommandEvent&) {
  CQorvikMediaPrintConfigration& f = *m_form;
  const bool ticked = f.m_printDirectionSwitch->GetValue();
  const bool calibratedUnidirectional = f.m_printDirectionSwitch->GetLabel() == TranslateKey("Switch to bidirectional");
  // Unidirectional calibration: ticked stores 0, clear stores 1. Bidirectional calibration: ticked
  // stores 1, clear stores 0.
  const int direction = calibratedUnidirectional ? (ticked ? 0 : 1) : (ticked ? 1 : 0);
  CMediaPresetAdapter(GetTicketId()).SetPrintDirection(direction);
  f.m_printDirectionText->Enable(!ticked);
}

// ---- visual correction

void CWorkspaceMediaPrintConfigrationProperties::FillVisualCorrections() {
  wxArrayString names;
  wxArrayString paths;
  CMediaPresetAdapter(GetTicketId()).GetVisualCorrections(names, paths);
  FillVisualCorrectionChoice(m_form->m_visualCorrectionChoice, names, paths, true);
}

// Names and paths are parallel arrays: the name is displayed and the path travels with the entry
// as client data. The control owns these objects and deletes them on Clear.
void CWorkspaceMediaPrintConfigrationProperties::FillVisualCorrectionChoice(wxChoice* choice,
                                                                            const wxArrayString& names,
                                                                            const wxArrayString& paths,
                                                                            bool withNone) {
  choice->Clear();
  if (withNone) choice->Append(TranslateKey("kNone"), new wxStringClientData(wxEmptyString));
  // With arrays of different length, names could be paired with wrong paths, so nothing is added
  // beyond the optional entry for none.
  if (names.size() != paths.size() || names.empty()) return;
  for (size_t i = 0; i < names.size(); ++i) choice->Append(names[i], new wxStringClientData(paths[i]));
}

// Searches the list by displayed text, ignoring case, and takes the first match.
// FillVisualCorrections has to run before it.
void CWorkspaceMediaPrintConfigrationProperties::SelectPresetVisualCorrection() {
  wxChoice* const choice = m_form->m_visualCorrectionChoice;
  wxString name = CMediaPresetAdapter(GetTicketId()).GetVisualCorrection();
  if (name.empty()) name = TranslateKey("kNone");
  // Cleared first, so that a correction missing from the list leaves the choice without a
  // selection instead of keeping an outdated one.
  choice->SetSelection(wxNOT_FOUND);
  for (unsigned i = 0; i < choice->GetCount(); ++i) {
    if (choice->GetString(i).IsSameAs(name, false)) {
      choice->SetSelection(static_cast<int>(i));
      return;
    }
  }
}

void CWorkspaceMediaPrintConfigrationProperties::OnVisualCorrectionChanged(wxCommandEvent&) {
  wxChoice* const choice = m_form->m_visualCorrectionChoice;
  const int selection = choice->GetSelection();
  if (selection == wxNOT_FOUND) return;
  const auto* const data = dynamic_cast<wxStringClientData*>(choice->GetClientObject(static_cast<unsigned>(selection)));
  // Stores the path attached to the entry, not its text. The entry for none was added with an
  // empty string, and that is what gets stored for it.
  CMediaPresetAdapter(GetTicketId()).SetVisualCorrection(data ? data->GetData() : wxString());
}

// ---- key changes and the paper-profile reload

void CWorkspaceMediaPrintConfigrationProperties::OnKeyChanged(wxCommandEvent& command) {
  const auto* const event = dynamic_cast<const UpdateViewEvent*>(&command);
  if (event == nullptr) return;
  const wxString key = event->GetKey();
  const int type = event->GetTicketType();
  // This key belongs to the system ticket and not to a preset, so the list is rebuilt whichever
  // preset the panel shows.
  if (type == TT_SYSTEM && key == "System/Linearisation/Visual") {
    FillVisualCorrections();
    SelectPresetVisualCorrection();
  } else if (type == kPaperProfilesType && key == "Paper/Profiles/Updated") {
    OnPaperProfilesUpdated(event->GetTicketId());
  } else if (type == TT_MEDIAPRESET && event->GetTicketId() == GetTicketId()) {
    // A name change refills the field only if it came from the server. A local one can stem from
    // typing in that very field, through OnMediaNameText.
    if (key == "External/Media/ProductID")
      UpdateMediaMappingButton();
    else if (key == "MediaPreset/Name" && event->IsFromServer())
      UpdateMediaNameField();
    else if (key == "Output/Prn/Linearization/BPLPath")
      ResetPrintDirection();
  }
}

// Starts a reload for the printer unless one is still running, in which case the notification is
// dropped and logged. Exceptions, including a failure to start the thread, end here and do not
// reach the event loop.
void CWorkspaceMediaPrintConfigrationProperties::OnPaperProfilesUpdated(int printerId) {
  ReloadRegistry& registry = Registry();
  try {
    const std::lock_guard<std::recursive_mutex> lock(registry.mutex);
    // For a printer seen for the first time this creates an empty future, which valid() below
    // reports as having no reload.
    std::shared_future<void>& reload = registry.reloads[printerId];
    // The tiny timeout turns the wait into a poll, so the UI thread is not held up by a running
    // reload.
    if (reload.valid() && reload.wait_for(std::chrono::microseconds(1)) != std::future_status::ready)
      throw std::string("Stray notification during refreshing epls list, skipping this one");
    // Model and ticket id are read here, on the UI thread, and passed by value. The weak pointer
    // lets the task refer to the panel without keeping m_self alive.
    reload = std::async(std::launch::async, &ReloadPaperProfilesTask, printerId, GetModel(), GetTicketId(),
                        std::weak_ptr<CWorkspaceMediaPrintConfigrationProperties*>(m_self))
                 .share();
  } catch (const std::string& text) {
    QLOG(1, "CWorkspaceMediaPrintConfigrationProperties::OnPaperProfilesUpdated(%d): exception thrown. %s", printerId,
         text.c_str());
  } catch (const char* text) {
    QLOG(1, "CWorkspaceMediaPrintConfigrationProperties::OnPaperProfilesUpdated(%d): exception thrown. %s", printerId,
         text);
  } catch (...) {
    QLOG(1, "CWorkspaceMediaPrintConfigrationProperties::OnPaperProfilesUpdated(%d): unknown exception thrown",
         printerId);
  }
}

// On a worker thread: the model and the adapters only. The panel is refreshed on the UI thread
// and only while it still exists.
void CWorkspaceMediaPrintConfigrationProperties::ReloadPaperProfilesTask(
    int printerId, IModel* model, int presetId, std::weak_ptr<CWorkspaceMediaPrintConfigrationProperties*> panel) {
  // Exceptions are logged inside the task; otherwise they would remain unnoticed in the shared
  // future, as wait() does not rethrow them.
  try {
    if (model != nullptr) {
      std::vector<int> devices;
      model->GetDeviceIDs(devices);
      for (int device : devices) {
        // The tickets are opened only if some device belongs to this printer, and once is enough,
        // hence the break after the first match.
        if (COutputDeviceAdapter(device).GetParentPrinterId() != printerId) continue;
        OpenPaperProfileTickets(printerId);
        break;
      }
    }
    // A panel whose preset belongs to another printer needs no refresh. Without an application
    // object there is no event loop to queue one on.
    if (CMediaPresetAdapter(presetId).GetModelGroupId() != printerId || wxTheApp == nullptr) return;
    // The panel may be destroyed between queuing and running, so the check is made inside the
    // callback. It runs on the UI thread, as the panel's destructor does, and cannot overlap with
    // it.
    wxTheApp->CallAfter([panel] {
      const auto handle = panel.lock();
      if (handle && *handle) (*handle)->UpdateProperties();
    });
  } catch (const std::exception& e) {
    QLOG(1, "CWorkspaceMediaPrintConfigrationProperties::ReloadPaperProfilesTask(%d): %s", printerId, e.what());
  } catch (...) {
    QLOG(1, "CWorkspaceMediaPrintConfigrationProperties::ReloadPaperProfilesTask(%d): unknown exception thrown",
         printerId);
  }
}

// Blocks until the reloads known at the time of the call have finished. Refreshes they queued on
// the UI thread may still be pending afterwards.
void CWorkspaceMediaPrintConfigrationProperties::WaitForPaperProfileReloads() {
  ReloadRegistry& registry = Registry();
  std::vector<std::shared_future<void>> running;
  {
    // The lock covers just the copying. Waiting under it would block OnPaperProfilesUpdated for as
    // long as the slowest reload takes.
    const std::lock_guard<std::recursive_mutex> lock(registry.mutex);
    for (const auto& [printer, reload] : registry.reloads)
      if (reload.valid()) running.push_back(reload);
  }
  for (const auto& reload : running) reload.wait();
}

// ---- validation

bool CWorkspaceMediaPrintConfigrationProperties::ValidateInput() {
  IModel* const model = GetModel();
  if (model == nullptr) return true;
  // Without a model or a valid ticket there is no name to check, so the input counts as valid and
  // does not hold the user back.
  if (!model->IsTicketValid(GetTicketType(), GetTicketId())) return true;
  // The name comes from the model and not from the text field, which may be showing an external
  // product id instead.
  const wxString name = model->GetMediaPresetName(GetTicketId());
  const char* message = nullptr;
  // Blank is tested before duplicate, so at most one message appears and the model is not asked
  // about an empty name.
  if (IsBlankName(name))
    message = "Media name is invalid";
  else if (!model->CheckIfMediaPresetNameValid(GetTicketId(), name))
    message = "Another media by the same name exists.";
  if (message == nullptr) return true;
  // The message doubles as translation key. False is returned once the user has closed the popup.
  CMessagePopup popup(this, wxID_ANY, ToUpperLocaleAware(TranslateKey("kInformation")), wxEmptyString,
                      TranslateKey(message), TranslateKey("kOk"), wxDefaultPosition, wxDefaultSize,
                      wxDEFAULT_DIALOG_STYLE, "CMessagePopup");
  popup.ShowModal();
  return false;
}
