/*
 * Builds a settings panel around one large form of printer-specific controls and takes it apart
 * again. Construction runs in a fixed order: the form and its option tabs come first, then ranges,
 * lists, labels and icons, then the change handlers, and the broadcast registration closes it.
 * Control setup and list filling share the m_controlsReady flag, which is lowered while lists are
 * filled. The duplex adjustment limits come from the current ticket where it offers the option and
 * from a built-in limit otherwise. Two small queries work apart from that sequence: one decides
 * from the printer type whether the panel applies, the other reads the value behind a list's
 * selected entry.
 */
#include "MediaPresetPrinter/DeviceSpecialProperties.h"

#include <iterator>

#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

#include <Quillet/Quillet.h>

#include "Adapter/MediaSettingsAdapter.h"
#include "Adapter/PrinterAdapter.h"
#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "Adapter/TicketTypes.h"
#include "CustomControl/Button.h"
#include "CustomControl/ChoiceEllipsis.h"
#include "CustomControl/Labels.h"
#include "DeviceSpecialShared.h"
#include "Event/ViewEvents.h"
#include "HelperClass/SpinCtrlUnits.h"
#include "HelperClass/UiResources.h"
#include "HelperClass/UnitConverter.h"
#include "HelperClass/WindowLabels.h"
#include "Localization/TranslationDictionary.h"
#include "MediaPresetPrinter/SpecialPageForm.h"
#include "PrinterSpecial/QorvikHPL25500Data.h"
#include "PrinterSpecial/SpecialTabOption.h"
#include "PrinterSpecial/DeviceSpecialCustomGui.h"
#include "PrinterSpecial/DevicePortSpecialCustomGui.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

// The keys whose changes the page reacts to.
const char* const kListenedKeys[] = {
    "Output/Prn/Printer/Model",
    "Output/Prn/Linearization/BPLPath",
    "Output/Prn/Specific/MediaSource",
    "Output/Quality/Name",
    "Output/Prn/Specific/White/Mode",
    "Output/WhiteInkPreset/Name",
    "Output/Prn/Media/Spec/TypeName",
    "Output/Prn/Media/Spec/TypeID",
    "Output/Prn/Printer/ResolutionX",
    "Output/Prn/Printer/ResolutionY",
    "Output/Prn/Specific/PrintQuality",
    "Output/Prn/Specific/PrintQualityName",
    "Port/Status/RequestResult",
    "Output/Prn/Config/Constrain/ErrorDescription",
    "Port/Type",
    "Output/Prn/Info/CustomGui/Sup/Label",
    "Port/Status/Reload/PrintModeSettings",
    nullptr,
};

// Ends with -1, as the broadcaster expects.
const int* BroadcastEvents() {
  // Static storage keeps the array alive after the return, since callers get only a pointer. The
  // pointer carries no length, so a new event id has to go before the -1. The constructor and
  // destructor both take the list from here, which keeps registration and removal matched.
  static const int events[] = {kDeviceSpecialNotification4, kDeviceSpecialNotification5,
                               EVT_MEASUREMENT_UNIT_CHANGED, -1};
  return events;
}

// The form's labels in the user-interface language; where an id comes twice, the second wins.
const WINDOW_LABEL_ENTRY kLabels[] = {
    {10000, "kPrintHeadBar"},
    {10002, "kPatchDefnition"},
    {10009, "kDistanceToJob"},
    {10012, "kPlacement"},
    {10014, "kQorvikNoSpecialOptions"},
    {10015, "kHeater"},
    {10017, "Control Heater Temperature by Rip"},
    {10018, "Pre-Heater"},
    {10019, "Media Temperature"},
    {10021, "kDeg"},
    {10022, "Heater Off"},
    {10023, "Ink Temperature"},
    {10025, "kDeg"},
    {10026, "Heater Off"},
    {10027, "Print Heater"},
    {10028, "Heater Temperature"},
    {10030, "kDeg"},
    {10031, "Heater Off"},
    {10032, "Drying Heater"},
    {10033, "Plane Temperature"},
    {10035, "kDeg"},
    {10036, "Heater Off"},
    {10037, "Blower Temperature"},
    {10039, "kDeg"},
    {10040, "Heater Off"},
    {10041, "Control Heater Temperature by Printer Panel"},
    {10042, "kResetToDefault"},
    {10043, "Automatic calibration interval"},
    {10045, "Calibration interval:"},
    {10047, "Day:"},
    {10048, "Time:"},
    {10051, "kHours"},
    {10053, "kMinutes"},
    {10054, "kQorvikPSpecialCutting"},
    {10056, "kMode"},
    {10058, "kQorvikSplCutMethod"},
    {10060, "Print vertical line"},
    {10061, "Media"},
    {10065, "Use Roland optimized passmask"},
    {10066, "Output Tray"},
    {10069, "kQorvikPrinterDuplex"},
    {10071, "kMode"},
    {10073, "kHorizontalAdjustment"},
    {10074, "kVerticalAdjustment"},
    {10076, "kmm"},
    {10078, "kmm"},
    {10079, "kQorvikPrinterAutoCorrection"},
    {10081, "kMode"},
    {10083, "kQorvikDryEndofPlot"},
    {10085, "kMode"},
    {10087, "kQorvikPrinterDryer"},
    {10089, "kMode"},
    {10091, "Printer Dryer/Dry Time"},
    {10093, "kMinutes"},
    {10094, "k_Client_RTL_preview_creation"},
    {10096, "k_Client_Create_GIF_preview_of_RTL_files"},
    {10097, "Reset to EPL values"},
    {10099, "Reset to EPL values"},
    {10100, "Print mode"},
    {10101, "Media Type"},
    {10104, "Resolution"},
    {10107, "Print mode"},
    {10110, "Smoothing level"},
    {10113, "Launch calibration using selected settings"},
    {10115, "Calibrate"},
    {10116, "kQorvikPrinterSpeed"},
    {10118, "kSpeed"},
    {10120, "kQorvikPrintBorderless"},
    {10122, "Borderless printing"},
    {10123, "Output Method"},
    {10125, "kMode"},
    {10127, "Save data before printing"},
    {10128, "Gloss enhancer"},
    {10131, "kExtraPasses"},
    {10133, "kExtraPasses"},
    {10134, "Ink usage"},
    {10136, "Ink order"},
    {10138, "CMYK ink printing"},
    {10140, "Print passes"},
    {10142, "CMYK ink printing"},
    {10144, "Print mode"},
    {10146, "Print passes"},
    {10148, "Ink coverage"},
    {10151, "CMYK print direction"},
    {10153, "Print inks in same layer as CMYK when possible"},
    {10154, "Post cure with empty print layer"},
    {10155, "White Ink Printing"},
    {10157, "Print mode"},
    {10159, "Print passes"},
    {10161, "Ink coverage"},
    {10165, "White printing order"},
    {10167, "Additional white"},
    {10169, "Print passes"},
    {10171, "Ink coverage"},
    {10174, "White print direction"},
    {10176, "White ink linearization (.vcc with spot color)"},
    {10178, "White ink coverage"},
    {10180, "Spread and Choke"},
    {10183, "Edge shape"},
    {10185, "Print control strip 1 with white"},
    {10186, "Print control strip 2 with white"},
    {10188, "White tinting with CMYK(%):"},
    {10194, "Opacity simulation with White(%):"},
    {10196, "Printing Order"},
    {10199, "Color on White"},
    {10200, "White on color"},
    {10203, "Print White Ink in separate layer"},
    {10204, "Clear Ink Printing"},
    {10206, "Print mode"},
    {10208, "Surface:"},
    {10209, "Glossy"},
    {10210, "Matte"},
    {10211, "Embossed"},
    {10212, "Coverage"},
    {10214, "Matte clear ink mode"},
    {10216, "Print passes"},
    {10219, "Ink coverage"},
    {10222, "Gloss clear ink mode"},
    {10224, "Print passes"},
    {10226, "Ink coverage"},
    {10229, "Emboss with clear ink mode"},
    {10231, "Color on emboss"},
    {10232, "Emboss on color"},
    {10233, "White on emboss"},
    {10234, "Emboss on White"},
    {10235, "Matte passes"},
    {10238, "Gloss passes"},
    {10240, "Matte coverage"},
    {10243, "Gloss coverage"},
    {10246, "An emboss effect is built out of several layers of matte ink, sealed with a layer of gloss ink"},
    {10248, "Clear print direction"},
    {10250, "Clear ink linearization (.vcc with spot color)"},
    {10252, "Print Clear Ink in separate layer"},
    {10253, "Metallic ink printing"},
    {10255, "Print mode"},
    {10257, "Print passes"},
    {10259, "Ink coverage"},
    {10262, "Mixing"},
    {10263, "Separate layer"},
    {10264, "Mix with CMYK"},
    {10265, "Coverage"},
    {10267, "Metallic printing order"},
    {10269, "Metallic print direction"},
    {10271, "Metallic ink linearization (.vcc with spot color)"},
    {10273, "Print Metallic Ink in separate layer"},
    {10274, "Primer ink printing"},
    {10276, "Print mode"},
    {10278, "Print passes"},
    {10280, "Ink coverage"},
    {10283, "Mixing"},
    {10284, "Separate layer"},
    {10285, "Mix with CMYK"},
    {10288, "Primer printing order"},
    {10290, "Primer print direction"},
    {10292, "Primer ink linearization (.vcc with spot color)"},
    {10294, "Print Primer Ink in separate layer"},
    {10295, "Printing layers"},
    {10298, "Calibration Value"},
    {10300, "Calibration Value"},
    {10300, "Calibration set:"},
    {10302, "kPrinterContourCutting"},
    {10303, "kPrinterContourCutting"},
    {10305, "kMode"},
    {10307, "kEnablePrinterCutMarks"},
    {10308, "Output optimization"},
    {10311, "Print position control"},
    {10313, "Return to origin after print"},
    {10314, "Return to origin after cut"},
    {10315, "kEnablePrinterCutMarks"},
    {10316, "S_L25500Settings"},
    {10318, "Reset to print mode defaults"},
    {10319, "S_Cutter"},
    {10320, "S_AutoTracking"},
    {10321, "S_AdvFactor"},
    {10324, "Input tension"},
    {10327, "Vacuum"},
    {10330, "S_DryingTemp"},
    {10332, "kDeg"},
    {10333, "Warm-up offset"},
    {10335, "kDeg"},
    {10336, "Cool-down offset"},
    {10338, "kDeg"},
    {10339, "S_CuringTemp"},
    {10341, "kDeg"},
    {10342, "Warm-up offset"},
    {10344, "kDeg"},
    {10345, "Cool-down offset"},
    {10347, "kDeg"},
    {10348, "Min. drying power"},
    {10351, "Heat airflow"},
    {10354, "Roll && Tape"},
    {10356, "Roll && Tape"},
    {10357, "Text"},
    {10359, "Copies"},
    {10361, "MediaType"},
    {10363, "S_PrinterWarmup"},
    {10365, "S_Warmup"},
};

// Fallback limit for both duplex adjustment fields, applied in both directions and converted to
// the current unit before use. With inches as the current unit, 12.5 mm gives a range of about
// -0.49 to 0.49.
constexpr double kDuplexAdjustLimitMm = 12.5;

}  // namespace

// The order of the calls matters: SetupControls works through m_form, which CreateSpecialTabs
// makes, and the broadcast registration comes last, so a broadcast can't reach a panel whose
// controls are still being built.
DeviceSpecialProperties::DeviceSpecialProperties(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                 const wxSize& size)
    : SubPropertiesPanelBase(parent, id, pos, size) {
  QTRACE_SCOPE();
  SetLabel("DeviceSpecialProperties");
  // Lowered before any control exists. It stays down through the range and tooltip setup, until
  // SetupControls has filled its first list. The old value returned by exchange is not used.
  m_controlsReady.exchange(false);
  CreateSpecialTabs();
  // Created before the controls are set up and bound, so the pointer is already filled while those
  // two steps run.
  m_l25500Data = std::make_unique<QorvikHPL25500Data>();
  SetupControls();
  BindChangeHandlers();
  RegisterForEvents(BroadcastEvents(), this);
}

// The body runs before the base class destroys the child windows, so m_form, its controls and the
// option tabs are all still valid here. Work that needs them has to stay in this body.
DeviceSpecialProperties::~DeviceSpecialProperties() {
  // Nothing may reach the panel while it comes apart.
  UnregisterFromEvents(BroadcastEvents(), this);
  // Takes the same null-terminated key list that SetupControls registered, so a key added to the
  // list is covered at both ends.
  UnregisterKeyListeners(kListenedKeys, this);
  // Entries with item data own it: clearing frees each once.
  for (wxWindow* child : m_form->GetChildren()) {
    // GetChildren returns direct children only, so a list nested inside another child window is
    // not visited. The cast gives null for a child that is not a wxChoice.
    auto* const choice = wxDynamicCast(child, wxChoice);
    // Clear deletes the client objects attached to the entries. Lists without such objects are
    // left for their own destructors.
    if (choice && choice->HasClientObjectData()) choice->Clear();
  }
  m_whiteOrderIndexByValue.clear();
  // The form destroys the tabs; a placed one only leaves its sizer.
  for (const auto& [tab, sizer] : m_optionTabs)
    if (sizer->GetItemCount() > 0) sizer->Detach(tab);
  // The container holds plain pointers, so clearing it deletes neither tabs nor sizers. It must
  // follow the loop above, which still needs the pairs.
  m_optionTabs.clear();
  m_calibrationPrintModeName.clear();
  // Released explicitly while the form still exists; the form itself goes later, with the base
  // class.
  m_l25500Data.reset();
}

// Creates the form that fills the panel and the five option tabs. Each tab is a child window of
// the form and is recorded with the sizer meant to host it, but it is not put into that sizer
// here. That is why the destructor checks a sizer's item count before detaching.
void DeviceSpecialProperties::CreateSpecialTabs() {
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  m_form = new CQorvik_SpecialPage_5_0(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
  m_form->SetBackgroundColour(GetBackgroundColour());
  // Proportion 1 together with wxEXPAND makes the form take the panel's whole area in both
  // directions.
  sizer->Add(m_form, 1, wxEXPAND, 0);
  // The panel owns the sizer from here on, so it is not deleted by hand.
  SetSizer(sizer);
  const auto add = [this](IQorvikSpecialTabOption* tab, wxSizer* host) { m_optionTabs.emplace(tab, host); };
  // The second argument is a distinct number per tab, 1 to 5, and does not follow the order of
  // creation. Each number has to stay with its class when these lines are moved.
  add(new CQorvikDeviceSpecialCustomGui(m_form, 4), m_form->m_customGuiHostSizer);
  add(new CQorvikDevicePortSpecialCustomGui(m_form, 5), m_form->m_portCustomGuiHostSizer);
  add(new CQorvikPrinterHeadSpeed(m_form, 1), m_form->m_headSpeedHostSizer);
  add(new CQorvikPageSpacing(m_form, 2), m_form->m_pageSpacingHostSizer);
  add(new CQorvikCutterSettings(m_form, 3), m_form->m_cutterSettingsHostSizer);
}

// Brings the new form into its starting state. Fallback ranges precede the ticket's ranges,
// translation precedes the width check, and key listeners are registered at the very end. It
// expects m_form to exist and is written to run once per form, because the calibration lists it
// fills are appended to without being cleared.
void DeviceSpecialProperties::SetupControls() {
  CQorvik_SpecialPage_5_0* const f = m_form;
  m_calibrationPrintModeName.clear();

  struct SpinRange {
    wxSpinCtrlDbl* spin;
    double minimum;
    double maximum;
    double increment;
  };
  // Fixed limits that depend on neither the ticket nor the measurement unit. The emboss rows start
  // at 0, so zero passes or coverage can be entered there, while the other pass and coverage rows
  // start at 1. Tinting and opacity move in steps of 0.1, the rest in whole steps.
  const SpinRange ranges[] = {
      {f->m_printSpeedSpin, 1, 10, 1},
      {f->m_cmykPassesPassesSpin, 1, 5, 1},
      {f->m_cmykPassesSpin, 1, 5, 1},
      {f->m_cmykCoverageSpin, 1, 100, 1},
      {f->m_whitePassesSpin, 1, 5, 1},
      {f->m_whiteAdditionalPassesSpin, 1, 5, 1},
      {f->m_whiteCoverageSpin, 1, 100, 1},
      {f->m_whiteAdditionalCoverageSpin, 1, 100, 1},
      {f->m_clearMattePassesSpin, 1, 5, 1},
      {f->m_clearGlossPassesSpin, 1, 5, 1},
      {f->m_clearMatteCoverageSpin, 1, 100, 1},
      {f->m_clearGlossCoverageSpin, 1, 100, 1},
      {f->m_clearEmbossMattePassesSpin, 0, 15, 1},
      {f->m_clearEmbossMatteCoverageSpin, 0, 100, 1},
      {f->m_clearEmbossGlossCoverageSpin, 0, 100, 1},
      {f->m_clearEmbossGlossPassesSpin, 0, 5, 1},
      {f->m_metallicPassesSpin, 1, 5, 1},
      {f->m_primerPassesSpin, 1, 5, 1},
      {f->m_metallicCoverageSpin, 1, 100, 1},
      {f->m_primerCoverageSpin, 1, 100, 1},
      {f->m_whiteTintingCSpin, 0, 100, 0.1},
      {f->m_whiteTintingMSpin, 0, 100, 0.1},
      {f->m_whiteTintingYSpin, 0, 100, 0.1},
      {f->m_whiteTintingKSpin, 0, 100, 0.1},
      {f->m_whiteOpacitySpin, 0, 100, 0.1},
      {f->m_dryerTimeSpin, 0, 100, 1},
  };
  for (const SpinRange& range : ranges) {
    range.spin->SetRange(range.minimum, range.maximum);
    range.spin->SetIncrement(range.increment);
  }
  // This field stays in millimetres whatever unit the user has chosen: limits, step, format and
  // the unit label set further down all say mm. Changing one of them means changing all four.
  f->m_whiteSpreadChokeSpin->SetRange(-3, 3);
  SetSpinCtrlIncrementForUnit(f->m_whiteSpreadChokeSpin, 0.1, UNIT_MM);
  f->m_whiteSpreadChokeSpin->SetNumericValidator(true);
  SetSpinCtrlFormatForUnit(f->m_whiteSpreadChokeSpin, UNIT_MM);
  for (wxSpinCtrlDbl* spin : {f->m_whiteTintingCSpin, f->m_whiteTintingMSpin, f->m_whiteTintingYSpin,
                              f->m_whiteTintingKSpin, f->m_whiteOpacitySpin})
    spin->SetNumericValidator(true);
  // The speed is stored whole; the whole-number rows of the change handlers' table, the dryer
  // time among them, get the same filter where they are bound.
  f->m_printSpeedSpin->SetIntegerValidator(false);
  const UnitConverter& units = GetUnitConverter();
  // Sets the symmetric fallback first. UpdateDuplexAdjustmentRanges leaves a field alone when the
  // ticket lacks its option, so running it before this loop would let the fallback overwrite the
  // ticket's limits.
  for (wxSpinCtrlDbl* spin : {f->m_duplexHorizontalAdjustSpin, f->m_duplexVerticalAdjustSpin})
    spin->SetRange(units.ConvertToCurrent(-kDuplexAdjustLimitMm, UNIT_MM),
                   units.ConvertToCurrent(kDuplexAdjustLimitMm, UNIT_MM));
  UpdateDuplexAdjustmentRanges();
  // Unlike the spread and choke field, these two are formatted for the user's current unit,
  // matching their converted ranges.
  for (wxSpinCtrlDbl* spin : {f->m_duplexHorizontalAdjustSpin, f->m_duplexVerticalAdjustSpin}) {
    spin->SetNumericValidator(true);
    SetSpinCtrlFormatForUnit(spin, units.GetUnit());
  }

  f->m_heaterByRipRadio->SetToolTip(TranslateKey("Control Heater Temperature by Rip"));
  f->m_heaterByPrinterPanelRadio->SetToolTip(TranslateKey("Control Heater Temperature by Printer Panel"));
  f->m_printModeResolutionMarkButton->SetToolTip(TranslateKey("k_Client_DefaultResWarning"));
  f->m_printModePrintModeMarkButton->SetToolTip(TranslateKey("k_Client_DefaultPrintModeWarning"));
  f->m_printModeMediaTypeMarkButton->SetToolTip(TranslateKey("k_Client_DefaultMediaTypeWarning"));
  f->m_printModeSmoothingLevelMarkButton->SetToolTip(TranslateKey("k_Client_DefaultSmoothingLevelWarning"));

  m_controlsReady.exchange(false);
  // Emptied first so that the three placements can't appear twice. Their order here fixes their
  // positions in the list, so a new placement belongs at the end.
  f->m_patchPlacementChoice->Clear();
  for (const char* placement : {"Left", "Right", "Both"}) f->m_patchPlacementChoice->Append(TranslateKey(placement));
  m_controlsReady.exchange(true);

  InitCalibrationIntervalChoices();
  // Has to come before the radio button loop below, which measures the translated texts; measuring
  // earlier would use the widths of the old ones.
  TranslateWindowLabels(this, kLabels, static_cast<int>(std::size(kLabels)));
  f->m_whiteSpreadChokeUnitLabel->SetLabel(TranslateKey("kmm"));
  // A translated radio text may be wider than the width the form gives the radio: the text's
  // own width wins, so that it is never cut.
  for (wxWindow* child : f->GetChildren())
    if (auto* const radio = dynamic_cast<wxRadioButton*>(child)) {
      // A width of wxDefaultCoord means no minimum was set, and such a radio is left alone. With a
      // minimum width of 80 and a best width of 120 the minimum becomes 120; with 150 and 120
      // nothing changes. The minimum height is kept either way.
      const wxSize minimum = radio->GetMinSize();
      const int best = radio->GetBestSize().x;
      if (minimum.x != wxDefaultCoord && minimum.x < best) radio->SetMinSize(wxSize(best, minimum.y));
    }

  f->m_patchSize1Bitmap->SetBitmap(LoadClientToolIcon("PrintModeBitmapsFunc_0.png", wxBITMAP_TYPE_PNG));
  f->m_patchSize2Bitmap->SetBitmap(LoadClientToolIcon("PrintModeBitmapsFunc_1.png", wxBITMAP_TYPE_PNG));
  f->m_clearMattePassesBitmap->SetBitmap(LoadClientToolIcon("PrintModeBitmapsFunc_3.png", wxBITMAP_TYPE_PNG));
  f->m_clearEmbossMattePassesBitmap->SetBitmap(LoadClientToolIcon("PrintModeBitmapsFunc_3.png", wxBITMAP_TYPE_PNG));

  m_controlsReady.exchange(true);
  // Registered once the lists, labels and icons are in place, so a key change can't arrive at
  // half-filled controls. The constructor binds the change handlers only after this.
  RegisterKeyListeners(kListenedKeys, this);
}

// Fills the interval, day, hour and minute lists and preselects a weekly interval on Sunday; hour
// and minute get no selection here. The lists must be empty on entry, since a second call would
// append everything again. The flag ends up raised whatever it was before the call.
void DeviceSpecialProperties::InitCalibrationIntervalChoices() {
  m_controlsReady.exchange(false);
  wxChoice* const interval = m_form->m_calibIntervalIntervalChoice;
  for (const char* key : {"kNone", "Once a day", "Once per week", "Once every two weeks", "Once per month"})
    interval->Append(TranslateKey(key));
  // Selection goes by position in the key list above: none is 0, daily 1, weekly 2. Reordering or
  // inserting keys shifts this default.
  interval->SetSelection(2);  // once per week
  wxChoice* const day = m_form->m_calibIntervalDayChoice;
  for (const char* key : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"})
    day->Append(TranslateKey(key));
  // The week starts on Monday here, so Sunday is 6, not 0 as in the C library's and wxWidgets'
  // weekday numbering. Convert before comparing with either.
  day->SetSelection(6);  // Sunday
  // Entries are padded to two digits, 7 as "07" and 23 as "23". They are added in rising order
  // from 0, so an entry's position equals its hour.
  for (int hour = 0; hour < 24; ++hour)
    m_form->m_calibIntervalHourChoice->Append(wxString::Format(hour < 10 ? "0%d" : "%d", hour));
  // Same scheme for minutes: position 5 shows "05" and position 59 shows "59".
  for (int minute = 0; minute < 60; ++minute)
    m_form->m_calibIntervalMinuteChoice->Append(wxString::Format(minute < 10 ? "0%d" : "%d", minute));
  m_controlsReady.exchange(true);
}

// Looks up both duplex options for the current ticket and, where one is found, replaces the range
// of its field with limits converted from millimetres to the current unit. It touches only step
// and range, never the field's value directly.
void DeviceSpecialProperties::UpdateDuplexAdjustmentRanges() {
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  const UnitConverter& units = GetUnitConverter();
  // The strings are lookup names for the adapter, not display texts, so they must not be
  // translated or reworded.
  const struct {
    const char* option;
    wxSpinCtrlDbl* spin;
  } rows[] = {{"Horizontal Duplex Adjustment", m_form->m_duplexHorizontalAdjustSpin},
              {"Vertical Duplex Adjustment", m_form->m_duplexVerticalAdjustSpin}};
  for (const auto& row : rows) {
    // Applied before the option is looked up, so the step is 0.01 even for a field that keeps its
    // old range. The number is not converted: it means 0.01 of whatever unit is shown.
    row.spin->SetIncrement(0.01);
    // Starting from zero makes a lookup that fills in nothing count as a missing option in the
    // check below.
    int start = 0;
    int count = 0;
    double defaultValue = 0;
    adapter.FindOptionByName(start, count, defaultValue, row.option);
    // Without the option the field keeps the range it has.
    if (count <= 0) continue;
    row.spin->SetRange(units.ConvertToCurrent(adapter.GetOptionSupValue1Scaled(start), UNIT_MM),
                       units.ConvertToCurrent(adapter.GetOptionSupValue2(start), UNIT_MM));
  }
}

// Decides from the ticket alone, without touching the form. The preset's model group, with 0 as
// the default, leads to a printer type, and types 5, 8 and 15 are turned down. The test is a list
// of exclusions: type 6 gives true, and so will a newly added type until it is listed here.
bool DeviceSpecialProperties::IsApplicable() {
  CMediaSettingsAdapter media(GetTicketId());
  const int modelGroup = media.GetIntValue(TT_MEDIAPRESET, GetTicketId(), "MediaPreset/Model/GroupID", 0);
  const int printerType = CPrinterAdapter(modelGroup).GetPrinterType();
  return printerType != 5 && printerType != 8 && printerType != 15;
}

// Returns the value stored with the selected entry, not its position: with entries holding 10 and
// 20 and the second selected, the result is 20. The result is -1 when there is no list, no
// selection or no usable item data, so -1 can't be told apart from an entry that stores -1.
int DeviceSpecialProperties::GetOptionValue(const wxChoice* choice) {
  // The order of the tests matters: the null check guards the calls after it, and both the
  // selection and the data kind must be known before GetClientObject is called.
  if (!choice || choice->GetSelection() == wxNOT_FOUND || !choice->HasClientObjectData()) return -1;
  // The cast gives null if the entry has no object or one of another class; the next line turns
  // that into -1.
  const auto* const data = dynamic_cast<const ChoiceItemData*>(choice->GetClientObject(choice->GetSelection()));
  return data ? data->value : -1;
}
