// The handlers of the special settings page that do more than store one value: the print-mode
// group, the reset to the calibration's values, the calibration program, the printer warm-up,
// the L25500 defaults, the heaters and the change of the display unit.
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <Quillet/Quillet.h>

#include "Adapter/MediaPresetAdapter.h"
#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "Adapter/ServerFailure.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "CustomControl/Button.h"
#include "CustomControl/ChoiceEllipsis.h"
#include "CustomControl/Labels.h"
#include "DeviceSpecialShared.h"
#include "Dialogs/ServerFailurePopup.h"
#include "Event/ViewEvents.h"
#include "HelperClass/ApplicationLauncher.h"
#include "HelperClass/RemoteCommand.h"
#include "HelperClass/SpinCtrlUnits.h"
#include "HelperClass/UnitControls.h"
#include "HelperClass/UnitConverter.h"
#include "Localization/TranslationDictionary.h"
#include "Login/LoginApp.h"
#include "MediaPresetPrinter/DeviceSpecialProperties.h"
#include "MediaPresetPrinter/SpecialPageForm.h"
#include "PrinterSpecial/QorvikHPL25500Data.h"
#include "PrinterSpecial/SpecialTabOption.h"
#include "SpinControl/SpinCtrlDbl.h"
#include "custom_control/ModalSeam.h"

namespace {

constexpr int kWarmUpRequest = 3;

// The position of the text in the choice ignoring case; 0 when it is missing.
int FindOrFirst(const wxChoice* choice, const wxString& text) {
  const int found = choice->FindString(text, false);
  return found == wxNOT_FOUND ? 0 : found;
}

// Covers the cases a caller can meet without a check of its own: no selection (wxNOT_FOUND is -1,
// below the range), position 0 from FindOrFirst on an empty choice, entries without client
// objects, and a client object of another class. The tests run before GetClientObject, which needs
// a valid position and a choice that holds objects. The choice keeps ownership, so the pointer is
// good only until its entries are replaced.
const ChoiceItemData* ItemAt(const wxChoice* choice, int index) {
  if (index < 0 || index >= static_cast<int>(choice->GetCount()) || !choice->HasClientObjectData()) return nullptr;
  return dynamic_cast<const ChoiceItemData*>(choice->GetClientObject(index));
}

}  // namespace

// Last step of BindChangeHandlers. Command events travel up from the controls to the page, so
// binding an id here is enough and the controls need no handlers themselves. An id must equal the
// one its control was created with; a mismatch gives no error, the control just stores nothing.
void DeviceSpecialProperties::BindPageHandlers() {
  Bind(wxEVT_CHOICE, &DeviceSpecialProperties::OnMediaTypeChanged, this, 10102);
  Bind(wxEVT_CHOICE, &DeviceSpecialProperties::OnResolutionChanged, this, 10105);
  Bind(wxEVT_CHOICE, &DeviceSpecialProperties::OnPrintModeChanged, this, 10108);
  Bind(wxEVT_CHOICE, &DeviceSpecialProperties::OnSmoothingLevelChanged, this, 10111);
  Bind(wxEVT_BUTTON, &DeviceSpecialProperties::OnResetToEplButtonClicked, this, 10099);
  Bind(wxEVT_BUTTON, &DeviceSpecialProperties::OnLaunchNewCalibration, this, 10115);
  Bind(wxEVT_BUTTON, &DeviceSpecialProperties::OnPrinterWarmupButtonClicked, this, 10365);
  Bind(wxEVT_BUTTON, &DeviceSpecialProperties::OnL25500SetDefaultsButtonClicked, this, 10318);
  Bind(wxEVT_RADIOBUTTON, &DeviceSpecialProperties::OnHeaterControlSelected, this, 10017);
  Bind(wxEVT_RADIOBUTTON, &DeviceSpecialProperties::OnHeaterControlSelected, this, 10041);
  for (const int id : {10020, 10024, 10029, 10034, 10038})
    Bind(wxEVT_TEXT, &DeviceSpecialProperties::OnHeaterTemperatureChanged, this, id);
  // These ids have to stay the same as those in the row table of OnHeaterOffChanged. An id bound
  // here but absent there would still store the temperatures, but leave its row's controls as they
  // were.
  for (const int id : {10022, 10026, 10031, 10036, 10040})
    Bind(wxEVT_CHECKBOX, &DeviceSpecialProperties::OnHeaterOffChanged, this, id);
  Bind(wxEVT_BUTTON, &DeviceSpecialProperties::OnHeaterResetButtonClicked, this, 10042);
  Bind(VT_EVT_UPDATE_VIEW, &DeviceSpecialProperties::OnKeyChanged, this);
  // The handler is bound for the source ids 0 to 4, both ends included.
  Bind(EVT_MEASUREMENT_UNIT_CHANGED, &DeviceSpecialProperties::OnUnitChanged, this, 0, 4);
  // The kinds are plain event numbers, so each is wrapped in a tag that tells Bind which event
  // class the handler takes. No id is given, so notifications with any id arrive.
  for (const int kind : {kDeviceSpecialNotification4, kDeviceSpecialNotification5})
    Bind(wxEventTypeTag<wxCommandEvent>(kind), &DeviceSpecialProperties::OnServerNotification, this);
  // Mouse events do not travel up from child windows as command events do, so this hears right
  // clicks on the page's own surface and not those on a control.
  Bind(wxEVT_RIGHT_DOWN, &DeviceSpecialProperties::OnRightDown, this);
}

// Works down a chain: the media type is stored first, the resolution choice is refilled after it,
// and SelectResolution then deals with what hangs on the resolution. The marks, the summary and
// the L25500 rows come last because they have to see the settled choices.
void DeviceSpecialProperties::OnMediaTypeChanged(wxCommandEvent&) {
  CQorvik_SpecialPage_5_0* const f = m_form;
  wxChoice* const mediaType = f->m_printModeMediaTypeChoice;
  if (!m_controlsReady.load() || !mediaType->IsShown() || mediaType->GetSelection() == wxNOT_FOUND) return;
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  adapter.SetMediaTypeByIndex(mediaType->GetSelection());
  if (adapter.IsPrinterResolutionSupported()) FillResolutionChoice();
  if (adapter.IsPrinterModeSupported()) {
    double x = 0, y = 0;
    adapter.GetPrinterResolution(x, y, true);
    // The preset's resolution may be missing from the refilled list. FindOrFirst then gives
    // position 0, and SelectResolution continues with the first entry's values instead of the
    // preset's.
    const int position = FindOrFirst(f->m_printModeResolutionChoice, ResolutionText(x, y));
    if (const ChoiceItemData* data = ItemAt(f->m_printModeResolutionChoice, position))
      SelectResolution(data->resolutionX, data->resolutionY);
  }
  UpdateCalibrationMismatchMarks();
  f->m_printModeSectionSizer->Layout();
  UpdatePrintingLayerSummary(true);
  RefreshL25500Settings();
  FitInside();
}

void DeviceSpecialProperties::OnResolutionChanged(wxCommandEvent&) {
  wxChoice* const resolution = m_form->m_printModeResolutionChoice;
  if (!m_controlsReady.load() || !resolution->IsShown()) return;
  // The resolution comes from the numbers attached to the entry, not from parsing its text.
  // Without a selection or attached data the handler ends here and the preset keeps its
  // resolution.
  const ChoiceItemData* const data = ItemAt(resolution, resolution->GetSelection());
  if (!data) return;
  const double x = data->resolutionX;
  const double y = data->resolutionY;
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  adapter.SetPrinterResolution(x, y);
  if (adapter.IsPrinterModeSupported()) SelectResolution(x, y);
  UpdateCalibrationMismatchMarks();
  UpdatePrintingLayerSummary(true);
  RefreshL25500Settings();
  FitInside();
}

// Does two jobs, told apart by the event type. A real wxEVT_CHOICE stores the print quality and
// then refreshes what depends on it; a call with a plain wxCommandEvent, whose type is wxEVT_NULL,
// only refreshes. That lets other code reuse the refresh without recording a change in the preset.
void DeviceSpecialProperties::OnPrintModeChanged(wxCommandEvent& event) {
  CQorvik_SpecialPage_5_0* const f = m_form;
  wxChoice* const mode = f->m_printModePrintModeChoice;
  if (!m_controlsReady.load() || !mode->IsEnabled() || mode->GetSelection() == wxNOT_FOUND) return;
  const int selection = mode->GetSelection();
  if (const ChoiceItemData* data = ItemAt(mode, selection); data && event.GetEventType() == wxEVT_CHOICE) {
    QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
    // Value and name are written as a pair from the same entry, so the preset does not end up with
    // the number of one mode and the name of another.
    adapter.SetPrintQuality(data->value);
    adapter.SetPrintQualityName(mode->GetString(selection));
  }
  // The smoothing levels are listed anew for the current print mode, which drops the old
  // selection, so a level has to be selected again after the refill.
  if (f->m_printModeSmoothingLevelChoice->IsShown()) {
    FillSmoothingLevelChoice();
    SelectCalibrationSmoothingLevel();
  }
  UpdateCalibrationMismatchMarks();
  f->m_printModeSectionSizer->Layout();
  UpdatePrintingLayerSummary(true);
  RefreshL25500Settings();
  FitInside();
}

void DeviceSpecialProperties::OnSmoothingLevelChanged(wxCommandEvent& event) {
  wxChoice* const level = m_form->m_printModeSmoothingLevelChoice;
  const int selection = level->GetSelection();
  // As with the print mode, only a real choice event writes to the preset; the marks below are
  // refreshed either way.
  if (const ChoiceItemData* data = ItemAt(level, selection); data && event.GetEventType() == wxEVT_CHOICE) {
    QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
    adapter.SetSmoothingLevel(data->value);
    adapter.SetSmoothingLevelName(level->GetString(selection));
  }
  UpdateCalibrationMismatchMarks();
}

// Goes through the rows in their order of dependence: media type, resolution, print mode, then the
// marks and the summary, and finally the L25500 and additional values. A hidden row is skipped and
// its setting is not written here.
void DeviceSpecialProperties::OnResetToEplButtonClicked(wxCommandEvent&) {
  if (!m_controlsReady.load()) return;
  CQorvik_SpecialPage_5_0* const f = m_form;
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  if (f->m_printModeMediaTypeChoice->IsShown()) {
    wxString name;
    int id = -1;
    adapter.GetEPLMediaType(name, id);
    // A name of "--" is treated as no media type, and the default one is used. Otherwise the
    // printer's own name for the id wins, because the choice is searched by name next; the
    // calibration's name stays when the printer has none for that id.
    if (name != "--") {
      const wxString printerName = adapter.GetMediaTypeNameByID(id);
      if (!printerName.empty()) name = printerName;
    } else {
      adapter.GetDefaultMediaTypeName(name);
    }
    const int position = FindOrFirst(f->m_printModeMediaTypeChoice, name);
    f->m_printModeMediaTypeChoice->SetSelection(position);
    // SetSelection sends no wxEVT_CHOICE, so OnMediaTypeChanged does not run and the new media
    // type must be stored here.
    adapter.SetMediaTypeByIndex(position);
    f->m_printModeMediaTypeMarkButton->Hide();
  }
  const int epl = adapter.GetEPLID();
  // An id of -1 means there is no calibration to take the resolution from, so the defaults are
  // used for both axes.
  double x = epl != -1 ? adapter.GetEPLResolution(epl, true) : adapter.GetDefaultResolutionX();
  double y = epl != -1 ? adapter.GetEPLResolution(epl, false) : adapter.GetDefaultResolutionY();
  wxChoice* const resolution = f->m_printModeResolutionChoice;
  // From here on x and y are those of the entry really selected. If the calibration asks for 720 x
  // 1440 and the list lacks it, the first entry is selected, say 360 x 360, and 360 x 360 is what
  // gets stored and passed to SelectResolution.
  if (resolution->IsShown()) {
    resolution->SetSelection(FindOrFirst(resolution, ResolutionText(x, y)));
    const ChoiceItemData* const data = ItemAt(resolution, resolution->GetSelection());
    x = data ? data->resolutionX : 0;
    y = data ? data->resolutionY : 0;
    adapter.SetPrinterResolution(x, y);
  }
  if (f->m_printModePrintModeChoice->IsShown()) SelectResolution(x, y);
  UpdateCalibrationMismatchMarks();
  UpdatePrintingLayerSummary(true);
  if (adapter.IsHP25500Model()) {
    // The flag has to be set before the call, which refreshes the L25500 data and resets it to
    // defaults. The handler ignores its event, so an empty one will do.
    m_l25500Data->m_useLinearisationDefaults = true;
    wxCommandEvent none;
    OnL25500SetDefaultsButtonClicked(none);
  }
  // The copy is tried only when there is a calibration, and the rows are reloaded only when the
  // copy reports success.
  if (epl != -1 && CopyCalibrationAdditionalValues()) UpdateAllRows();
  FitInside();
}

// Commits the inspector's changes first (the calibration program reads the server's tickets),
// then starts the program; the outcome only reaches the log. A commit the server refused starts
// nothing: the program would calibrate on values the user did not choose.
void DeviceSpecialProperties::OnLaunchNewCalibration(wxCommandEvent&) {
  const int printerId = CMediaPresetAdapter(GetTicketId()).GetConnectedPrinterId();
  TakeServerFailure();  // the reason told is this commit's
  if (QorvikMediaSpecialSettingsAdapter(GetTicketId()).StorePrinterCalibrationDefaults(printerId,
                                                                                      GetInspectorTickets()) != 0) {
    QLOG(1, "DeviceSpecialProperties::OnLaunchNewCalibration(): the changes were not committed, nothing launched");
    ShowServerFailure(this, "kWarning", true);
    return;
  }
  const int rc = ApplicationLauncher::GetInstance()->LaunchBrisvaneForNewCalibration(printerId, 0, 0);
  if (rc == kBrisvaneStarted) {
    QLOG(4, "DeviceSpecialProperties::OnLaunchNewCalibration(),Brisvane launched for new caliberation");
  } else if (rc == kBrisvaneAlreadyRunning) {
    QLOG(1, "DeviceSpecialProperties::OnLaunchNewCalibration(),Brisvane Already Running on %s",
         CLoginApp::GetInstance()->GetServer().utf8_string().c_str());
  } else {
    QLOG(1, "DeviceSpecialProperties::OnLaunchNewCalibration(),Brisvane launch Failed!!");
  }
}

void DeviceSpecialProperties::OnPrinterWarmupButtonClicked(wxCommandEvent&) {
  // The flag and the label are set before the command goes out, so they are in place when an
  // answer comes. If the command is accepted, both stay set when this handler ends.
  m_warmUpRequestPending = true;
  m_form->m_warmUpStatusLabel->SetLabel(TranslateKey("S_RequestWarmup"));
  RemoteCommandBlock record{};
  InitRemoteCommandBlock(record);
  record.objectId = GetTicketId();
  // The request number travels in the block's result field, and the preset's ticket id in
  // objectId.
  record.result = kWarmUpRequest;
  const int rc = CLoginApp::GetInstance()->SendCommand("remote.prn.request", REMOTE_COMMAND_BLOCK_SIZE, &record);
  if (rc == 0) return;
  QLOG(1, "DeviceSpecialProperties::OnPrinterWarmupButtonClicked(),Warming up of the printer with ID -> %d failed",
       GetTicketId());
  // No answer follows a refused request: the wait ends here.
  m_warmUpRequestPending = false;
  m_form->m_warmUpStatusLabel->SetLabel(wxString());
  ShowMessage(ToUpperLocaleAware(TranslateKey("S_PrinterWarmup")), TranslateKey("kPrinterWarmupRequestFailed"));
}

void DeviceSpecialProperties::OnL25500SetDefaultsButtonClicked(wxCommandEvent&) {
  if (!QorvikMediaSpecialSettingsAdapter(GetTicketId()).IsHP25500Model()) return;
  wxButton* const button = m_form->m_l25500SetDefaultsButton;
  button->Disable();
  try {
    // Only a return of 1 lets the reset go ahead. On any other value the rows keep what they show
    // and the user gets the message.
    if (m_l25500Data->Refresh(true) == 1) {
      m_l25500Data->ResetToDefaults();
      LoadL25500Rows();
    } else {
      wxMessageDialog box(nullptr, "Error! Unable to set default values", wxMessageBoxCaptionStr, wxOK | wxCENTRE);
      ShowModalDialog(box);
    }
  } catch (const std::exception& e) {
    QLOG(1, "DeviceSpecialProperties::OnL25500SetDefaultsButtonClicked(): %s", e.what());
  }
  // Reached after success, after the message and after a caught exception alike, so the button
  // cannot stay disabled on those paths. Disabling it may have cost it the keyboard focus, which
  // is given back.
  button->Enable();
  button->SetFocus();
}

void DeviceSpecialProperties::OnHeaterControlSelected(wxCommandEvent&) {
  if (!m_controlsReady.load()) return;
  // Both radio buttons end up here, so the state is read from one of them and the event is not
  // consulted.
  const bool rip = m_form->m_heaterByRipRadio->GetValue();
  QorvikMediaSpecialSettingsAdapter(GetTicketId()).SetHeatersUseValue(rip ? 1 : 0);
  if (rip) UpdateHeaterControls(false);
  else ShowHeaterRows(false, false);
}

void DeviceSpecialProperties::OnHeaterOffChanged(wxCommandEvent& event) {
  if (!m_controlsReady.load()) return;
  CQorvik_SpecialPage_5_0* const f = m_form;
  const struct {
    int id;
    wxCheckBox* box;
    std::vector<wxWindow*> row;
  } rows[] = {
      {10022, f->m_heaterPreHeaterOffCheck,
       {f->m_heaterPreHeaterTempSpin, f->m_heaterPreHeaterTempLabel, f->m_heaterPreHeaterTempUnitLabel}},
      {10026, f->m_heaterInkHeaterOffCheck, {f->m_heaterInkTempSpin, f->m_heaterInkTempLabel, f->m_heaterInkTempUnitLabel}},
      {10031, f->m_heaterPrintHeaterOffCheck,
       {f->m_heaterPrintHeaterTempSpin, f->m_heaterPrintHeaterTempLabel, f->m_heaterPrintHeaterTempUnitLabel}},
      {10036, f->m_heaterDryingHeaterOffCheck,
       {f->m_heaterPlaneTempSpin, f->m_heaterPlaneTempLabel, f->m_heaterPlaneTempUnitLabel}},
      {10040, f->m_heaterBlowerOffCheck, {f->m_heaterBlowerTempSpin, f->m_heaterBlowerTempLabel, f->m_heaterBlowerTempUnitLabel}},
  };
  for (const auto& row : rows) {
    if (row.id != event.GetId()) continue;
    const bool off = row.box->GetValue();
    // Only the row of the box that sent the event is touched; ticking "off" greys out its spin,
    // label and unit.
    for (wxWindow* window : row.row) window->Enable(!off);
  }
  std::vector<double> temperatures;
  CollectHeaterTemperatures(temperatures);
  // The temperatures are stored as one list, so a change to a single heater collects and writes
  // all of them again.
  QorvikMediaSpecialSettingsAdapter(GetTicketId()).SetHeaterTemperatures(temperatures);
}

void DeviceSpecialProperties::OnHeaterTemperatureChanged(wxCommandEvent&) {
  if (!m_controlsReady.load()) return;
  std::vector<double> temperatures;
  CollectHeaterTemperatures(temperatures);
  QorvikMediaSpecialSettingsAdapter(GetTicketId()).SetHeaterTemperatures(temperatures);
}

void DeviceSpecialProperties::OnHeaterResetButtonClicked(wxCommandEvent&) {
  if (!m_controlsReady.load()) return;
  QorvikMediaSpecialSettingsAdapter(GetTicketId()).ResetHeaterTemperatures();
  // Set before UpdateHeaterControls so that the flag is already in force while the controls are
  // brought up to date with the reset temperatures.
  m_useHeaterDefaults = true;
  UpdateHeaterControls(true);
}

void DeviceSpecialProperties::OnUnitChanged(wxCommandEvent&) {
  // Only the display changes here, not the preset. While the flag is down, the guarded change
  // handlers return at once; otherwise 10 mm shown as 0.39 in would be read back as 9.906 mm and
  // stored, so that switching units would slowly alter the preset.
  m_controlsReady.exchange(false);
  CQorvik_SpecialPage_5_0* const f = m_form;
  const UnitControlEntry lengths[] = {
      {f->m_patchSize1UnitLabel, 0},        {f->m_patchSize2UnitLabel, 0},
      {f->m_patchDistanceUnitLabel, 0},     {f->m_duplexHorizontalAdjustUnitLabel, 0},
      {f->m_duplexVerticalAdjustUnitLabel, 0}, {f->m_patchSize1Spin, 0.01},
      {f->m_patchSize2Spin, 0.01},          {f->m_patchDistanceSpin, 0.01},
      {f->m_duplexHorizontalAdjustSpin, 0.01}, {f->m_duplexVerticalAdjustSpin, 0.01},
  };
  ConvertTextControlsToCurrentUnit(lengths, std::size(lengths));
  // Spread and choke is always given in millimetres.
  f->m_whiteSpreadChokeSpin->SetIncrement(0.1);
  SetSpinCtrlFormatForUnit(f->m_whiteSpreadChokeSpin, UNIT_MM);
  // Of the option tabs, only those placed in the two custom GUI sizers are converted.
  for (const auto& [tab, sizer] : m_optionTabs)
    if (sizer == f->m_customGuiHostSizer || sizer == f->m_portCustomGuiHostSizer) tab->ConvertToCurrentUnit();
  if (GetSizer()) GetSizer()->Layout();
  Refresh();
  m_controlsReady.exchange(true);
}
