// The change handlers of the special settings page's own rows: each stores one control's value
// in the media preset as a pending change and updates the rows that depend on it.
#include <algorithm>
#include <cmath>
#include <vector>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "CustomControl/Button.h"
#include "CustomControl/ChoiceEllipsis.h"
#include "CustomControl/Labels.h"
#include "HelperClass/UnitConverter.h"
#include "MediaPresetPrinter/DeviceSpecialProperties.h"
#include "MediaPresetPrinter/SpecialPageForm.h"
#include "PrinterSpecial/QorvikHPL25500Data.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

// How a handler reads its control.
enum class Read {
  Option,       // the option value of the selected entry
  Index,        // the selection index
  Integer,      // the spin value truncated toward zero
  Millimetres,  // the spin value converted from the display unit to millimetres
  Check,        // 1 when ticked
  EntryInteger, // the selected entry's untyped client integer; nothing without a selection
  Double,       // the spin value itself
  Constant,     // the row's constant (radio buttons that each stand for one value)
  Nothing,      // no key: only the rules that follow
};

// One row of the table below: the control, the event it sends, the key to write and the way to
// read the value. The last two members have defaults, so a row that needs neither the summary nor
// a constant can end after guarded.
struct SimpleHandler {
  int id;
  wxEventType type;
  // May be null only together with Read::Nothing, the one kind that does not use it.
  const char* key;
  Read read;
  // True makes the handler ignore the event while m_controlsReady is down, that is, while the page
  // itself is changing its controls. False lets the event through at any time.
  bool guarded;
  bool summary = false;  // the printing-layer summary follows the write
  // Read only for Read::Constant; in other rows it has no effect.
  int constant = 0;
};

// OnSimpleControlChanged takes the first row with the id, so an id may occur only once. A key may
// occur several times, when different controls stand for the same setting: 10141 and 10147 both
// write the CMYK passes, and the three surface radio buttons write 0, 1 or 2 to one key. When
// adding a row, choose the Read kind that fits the control's class, because the handler casts the
// control accordingly.
const SimpleHandler kSimpleHandlers[] = {
    {10004, wxEVT_TEXT, "Output/Prn/Specific/PrintHeadCtrlBar/BarSize", Read::Millimetres, true},
    {10007, wxEVT_TEXT, "Output/Prn/Specific/PrintHeadCtrlBar/Gap", Read::Millimetres, true},
    {10010, wxEVT_TEXT, "Output/Prn/Specific/PrintHeadCtrlBar/JobDistance", Read::Millimetres, true},
    {10013, wxEVT_CHOICE, "Output/Prn/Specific/PrintHeadCtrlBar/Placement", Read::Index, true},
    {10057, wxEVT_CHOICE, "Output/Prn/Cutting/Mode", Read::Option, true},
    {10059, wxEVT_CHOICE, "Output/Prn/Cutting/Method", Read::Option, true},
    {10060, wxEVT_CHECKBOX, "Output/Prn/Specific/VerticalLine", Read::Check, true},
    {10064, wxEVT_CHOICE, "Output/Prn/Media/Spec/VacuumPower", Read::Option, true},
    {10065, wxEVT_CHECKBOX, "Output/Prn/Specific/PrintOptimizedPassmask", Read::Check, true},
    {10068, wxEVT_CHOICE, "Output/Prn/Specific/OutputUnit", Read::Option, true},
    {10072, wxEVT_CHOICE, "Output/Prn/Duplex/Mode", Read::Option, true},
    {10082, wxEVT_CHOICE, "Output/Prn/Specific/AutoCorrection", Read::Option, true},
    {10086, wxEVT_CHOICE, "Output/Prn/Specific/Dryer/EndOfPlot", Read::Option, true},
    {10090, wxEVT_CHOICE, "Output/Prn/Specific/Dryer/Control", Read::Option, true},
    {10092, wxEVT_TEXT, "Output/Prn/Specific/Dryer/Time", Read::Integer, true},
    {10096, wxEVT_CHECKBOX, "Output/Prn/Specific/RTLPreviewCreation", Read::Check, true},
    {10122, wxEVT_CHECKBOX, "Output/Prn/Specific/NoMargin", Read::Check, false},
    {10126, wxEVT_CHOICE, "Output/Prn/Specific/OutputMethod/Mode", Read::Option, true},
    {10127, wxEVT_CHECKBOX, "Output/Prn/Specific/OutputMethod/SaveData", Read::Check, true},
    {10133, wxEVT_CHECKBOX, "Output/Prn/Specific/ExtraPasses", Read::Check, false},
    {10301, wxEVT_CHOICE, "Output/Prn/Specific/Calibration/Value", Read::Option, true},
    {10306, wxEVT_CHOICE, "Output/PrintTagOperation", Read::EntryInteger, false},
    {10307, wxEVT_CHECKBOX, "ContourCutting/PrintAndCutDeviceHandlesCutMarks", Read::Check, false},
    {10310, wxEVT_CHOICE, "Output/Prn/Specific/Antialiasing", Read::EntryInteger, false},
    {10313, wxEVT_CHECKBOX, "Output/Prn/Specific/ReturnToOriginAfterPrint", Read::Check, false},
    {10314, wxEVT_CHECKBOX, "Output/Prn/Specific/ReturnToOriginAfterCut", Read::Check, false},
    {10315, wxEVT_CHECKBOX, "ContourCutting/PrintAndCutDeviceHandlesCutMarks", Read::Check, false},
    {10360, wxEVT_CHOICE, "Output/Prn/Specific/RollAndTape/Copies", Read::Option, true},
    {10362, wxEVT_CHOICE, "Output/Prn/Specific/RollAndTape/MediaType", Read::Option, true},
    // CMYK
    {10141, wxEVT_TEXT, "Output/Prn/Specific/CMYK/Passes", Read::Integer, true},
    {10145, wxEVT_CHOICE, "Output/Prn/Specific/CMYK/Mode", Read::Option, true, true},
    {10147, wxEVT_TEXT, "Output/Prn/Specific/CMYK/Passes", Read::Integer, true, true},
    {10149, wxEVT_TEXT, "Output/Prn/Specific/CMYK/Coverage", Read::Integer, true},
    {10152, wxEVT_CHOICE, "Output/Prn/Specific/CMYK/PrintDirection", Read::Option, true, true},
    {10153, wxEVT_CHECKBOX, "Output/Prn/Specific/CMYK/InksInSameLayer", Read::Check, true, true},
    {10154, wxEVT_CHECKBOX, "Output/Prn/Specific/CMYK/PostCureLayer", Read::Check, true, true},
    // White
    {10160, wxEVT_TEXT, "Output/Prn/Specific/White/Passes", Read::Integer, true, true},
    {10162, wxEVT_TEXT, "Output/Prn/Specific/White/Coverage", Read::Integer, true},
    {10164, wxEVT_CHOICE, "Output/Prn/Specific/White/DoubleHeads", Read::Option, true, true},
    {10166, wxEVT_CHOICE, "Output/Prn/Specific/White/Order", Read::Option, true, true},
    {10168, wxEVT_CHOICE, "Output/Prn/Specific/White/OpacityMode", Read::Option, true, true},
    {10170, wxEVT_TEXT, "Output/Prn/Specific/White/OpacityPasses", Read::Integer, true},
    {10172, wxEVT_TEXT, "Output/Prn/Specific/White/OpacityCoverage", Read::Integer, true},
    {10175, wxEVT_CHOICE, "Output/Prn/Specific/White/PrintDirection", Read::Option, true, true},
    {10177, wxEVT_CHOICE, nullptr, Read::Nothing, true, true},
    {10179, wxEVT_CHOICE, "Output/Prn/Specific/White/Level", Read::Option, true},
    {10181, wxEVT_TEXT, "Output/Prn/Specific/White/SpreadAndChokeRadiusMM", Read::Double, true},
    {10184, wxEVT_CHOICE, "Output/Prn/Specific/White/SpreadAndChokeBrushShape", Read::Option, true},
    {10189, wxEVT_TEXT, "Output/WhiteColor/C", Read::Double, true},
    {10190, wxEVT_TEXT, "Output/WhiteColor/M", Read::Double, true},
    {10191, wxEVT_TEXT, "Output/WhiteColor/Y", Read::Double, true},
    {10192, wxEVT_TEXT, "Output/WhiteColor/K", Read::Double, true},
    {10195, wxEVT_TEXT, "Output/WhiteOpacitySim", Read::Double, true},
    {10203, wxEVT_CHECKBOX, "Output/Prn/Specific/White/SeparateLayer", Read::Check, true, true},
    // Clear
    {10207, wxEVT_CHOICE, "Output/Prn/Specific/Clear/Mode", Read::Option, true},
    {10209, wxEVT_RADIOBUTTON, "Output/Prn/Specific/Clear/Surface", Read::Constant, true, false, 0},
    {10210, wxEVT_RADIOBUTTON, "Output/Prn/Specific/Clear/Surface", Read::Constant, true, false, 1},
    {10211, wxEVT_RADIOBUTTON, "Output/Prn/Specific/Clear/Surface", Read::Constant, true, false, 2},
    {10213, wxEVT_CHOICE, "Output/Prn/Specific/Clear/Level", Read::Option, true},
    {10215, wxEVT_CHOICE, "Output/Prn/Specific/Clear/Matte/Mode", Read::Option, true, true},
    {10217, wxEVT_TEXT, "Output/Prn/Specific/Clear/Matte/Passes", Read::Integer, true, true},
    {10220, wxEVT_TEXT, "Output/Prn/Specific/Clear/Matte/Coverage", Read::Integer, true},
    {10223, wxEVT_CHOICE, "Output/Prn/Specific/Clear/Gloss/Mode", Read::Option, true, true},
    {10225, wxEVT_TEXT, "Output/Prn/Specific/Clear/Gloss/Passes", Read::Integer, true, true},
    {10227, wxEVT_TEXT, "Output/Prn/Specific/Clear/Gloss/Coverage", Read::Integer, true},
    {10230, wxEVT_CHOICE, "Output/Prn/Specific/Clear/Emboss/Mode", Read::Option, true, true},
    {10231, wxEVT_RADIOBUTTON, "Output/Prn/Specific/Clear/Emboss/OnColor", Read::Constant, true, true, 0},
    {10232, wxEVT_RADIOBUTTON, "Output/Prn/Specific/Clear/Emboss/OnColor", Read::Constant, true, true, 1},
    {10233, wxEVT_RADIOBUTTON, "Output/Prn/Specific/Clear/Emboss/OnWhite", Read::Constant, true, true, 0},
    {10234, wxEVT_RADIOBUTTON, "Output/Prn/Specific/Clear/Emboss/OnWhite", Read::Constant, true, true, 1},
    {10236, wxEVT_TEXT, "Output/Prn/Specific/Clear/Emboss/MattePasses", Read::Integer, true, true},
    {10239, wxEVT_TEXT, "Output/Prn/Specific/Clear/Emboss/GlossPasses", Read::Integer, true, true},
    {10241, wxEVT_TEXT, "Output/Prn/Specific/Clear/Emboss/MatteCoverage", Read::Integer, true, true},
    {10244, wxEVT_TEXT, "Output/Prn/Specific/Clear/Emboss/GlossCoverage", Read::Integer, true, true},
    {10247, wxEVT_CHOICE, "Output/Prn/Specific/Clear/DoubleHeads", Read::Option, true, true},
    {10249, wxEVT_CHOICE, "Output/Prn/Specific/Clear/PrintDirection", Read::Option, true, true},
    {10251, wxEVT_CHOICE, nullptr, Read::Nothing, true, true},
    {10252, wxEVT_CHECKBOX, "Output/Prn/Specific/Clear/SeparateLayer", Read::Check, true, true},
    // Metallic
    {10256, wxEVT_CHOICE, "Output/Prn/Specific/Metallic/Mode", Read::Option, true, true},
    {10258, wxEVT_TEXT, "Output/Prn/Specific/Metallic/Passes", Read::Integer, true, true},
    {10260, wxEVT_TEXT, "Output/Prn/Specific/Metallic/Coverage", Read::Integer, true},
    {10266, wxEVT_CHOICE, "Output/Prn/Specific/Metallic/Level", Read::Option, true},
    {10268, wxEVT_CHOICE, "Output/Prn/Specific/Metallic/Order", Read::Option, true, true},
    {10270, wxEVT_CHOICE, "Output/Prn/Specific/Metallic/PrintDirection", Read::Option, true, true},
    {10272, wxEVT_CHOICE, nullptr, Read::Nothing, true, true},
    {10273, wxEVT_CHECKBOX, "Output/Prn/Specific/Metallic/SeparateLayer", Read::Check, true, true},
    // Primer: its coverage spin and its level choice write the same key; its mixing is not stored.
    {10277, wxEVT_CHOICE, "Output/Prn/Specific/Primer/Mode", Read::Option, true, true},
    {10279, wxEVT_TEXT, "Output/Prn/Specific/Primer/Passes", Read::Integer, true, true},
    {10281, wxEVT_TEXT, "Output/Prn/Specific/Primer/Level", Read::Integer, true},
    {10284, wxEVT_RADIOBUTTON, nullptr, Read::Nothing, true},
    {10285, wxEVT_RADIOBUTTON, nullptr, Read::Nothing, true},
    {10287, wxEVT_CHOICE, "Output/Prn/Specific/Primer/Level", Read::Option, true},
    {10289, wxEVT_CHOICE, "Output/Prn/Specific/Primer/Order", Read::Option, true, true},
    {10291, wxEVT_CHOICE, "Output/Prn/Specific/Primer/PrintDirection", Read::Option, true, true},
    {10293, wxEVT_CHOICE, nullptr, Read::Nothing, true, true},
    {10294, wxEVT_CHECKBOX, "Output/Prn/Specific/Primer/SeparateLayer", Read::Check, true, true},
};

// The L25500 rows write through the page's L25500 settings, which keep the current values.
struct L25500Handler {
  int id;
  // A pointer to the setter, called on the page's own m_l25500Data object.
  void (QorvikHPL25500Data::*set)(int);
  // Decides two things that must agree: which event is bound (checkbox or text) and whether the
  // control is read as a tick or as a spin value.
  bool isCheck;
};

// All setters here take an int, which lets one loop serve them. The minimum drying power is left
// out, since its spin value is passed on without being cut to a whole number.
const L25500Handler kL25500Handlers[] = {
    {10319, &QorvikHPL25500Data::SetCutter, true},
    {10320, &QorvikHPL25500Data::SetAutoTracking, true},
    {10322, &QorvikHPL25500Data::SetAdvanceFactor, false},
    {10325, &QorvikHPL25500Data::SetInputTension, false},
    {10328, &QorvikHPL25500Data::SetVacuum, false},
    {10331, &QorvikHPL25500Data::SetDryPrinting, false},
    {10334, &QorvikHPL25500Data::SetDryWarmup, false},
    {10337, &QorvikHPL25500Data::SetDryCooldown, false},
    {10340, &QorvikHPL25500Data::SetCurPrinting, false},
    {10343, &QorvikHPL25500Data::SetCurWarmup, false},
    {10346, &QorvikHPL25500Data::SetCurCooldown, false},
    {10352, &QorvikHPL25500Data::SetHeatAirflow, false},
};
constexpr int kL25500MinDryingPowerId = 10349;

// The spins show lengths in the unit the user picked, while the preset keeps millimetres, so
// lengths go through here before they are stored. With inches as the unit, a spin showing 2 gives
// 50.8.
double Millimetres(const wxSpinCtrlDbl* spin) {
  return ConvertToMillimetres(spin->GetValue(), GetUnitConverter().GetUnit());
}

}  // namespace

// Connects the controls to the page in four groups: the table rows, the rows with a handler of
// their own, the L25500 rows and, through BindPageHandlers, the handlers that do more than store a
// value. The form must exist before this runs, since the spins are looked up in it. It is meant to
// run once: a second call would bind the lambdas again, and each event would then be handled
// twice.
void DeviceSpecialProperties::BindChangeHandlers() {
  for (const SimpleHandler& handler : kSimpleHandlers) {
    // The lambda keeps only the id, copied at binding time, and OnSimpleControlChanged finds the
    // row again from it. The type in the table is a bare event number, so the tag is needed to
    // tell Bind that the handler takes a wxCommandEvent.
    Bind(
        wxEventTypeTag<wxCommandEvent>(handler.type),
        [this, id = handler.id](wxCommandEvent&) { OnSimpleControlChanged(id); }, handler.id);
    // A row whose key holds an int takes no decimal separator: it shows what is stored.
    if (handler.read == Read::Integer)
      if (auto* const spin = dynamic_cast<wxSpinCtrlDbl*>(m_form->FindWindow(handler.id)))
        spin->SetIntegerValidator(false);
  }
  // The controls from here on do not fit the table: they write several keys, enable other
  // controls, limit or combine values, or use a setter other than the ones by key.
  Bind(wxEVT_CHECKBOX, &DeviceSpecialProperties::OnPrintHeadControlBarChanged, this, 10000);
  Bind(wxEVT_TEXT, &DeviceSpecialProperties::OnDuplexAdjustChanged, this, 10075);
  Bind(wxEVT_TEXT, &DeviceSpecialProperties::OnDuplexAdjustChanged, this, 10077);
  Bind(wxEVT_TEXT, &DeviceSpecialProperties::OnPrintSpeedChanged, this, 10119);
  Bind(wxEVT_CHOICE, &DeviceSpecialProperties::OnInkOrderChanged, this, 10137);
  Bind(wxEVT_CHECKBOX, &DeviceSpecialProperties::OnPrinterContourCuttingChanged, this, 10303);
  Bind(wxEVT_CHECKBOX, &DeviceSpecialProperties::OnRollAndTapeChanged, this, 10356);
  Bind(wxEVT_TEXT, &DeviceSpecialProperties::OnRollAndTapeTextChanged, this, 10358);
  Bind(wxEVT_CHOICE, &DeviceSpecialProperties::OnCalibrationIntervalChanged, this, 10046);
  Bind(wxEVT_CHOICE, &DeviceSpecialProperties::OnCalibrationDayChanged, this, 10049);
  Bind(wxEVT_CHOICE, &DeviceSpecialProperties::OnCalibrationTimeChanged, this, 10050);
  Bind(wxEVT_CHOICE, &DeviceSpecialProperties::OnCalibrationTimeChanged, this, 10052);
  Bind(wxEVT_CHOICE, &DeviceSpecialProperties::OnWhitePrintModeChanged, this, 10158);
  Bind(wxEVT_CHECKBOX, &DeviceSpecialProperties::OnControlStripWhiteChanged, this, 10185);
  Bind(wxEVT_CHECKBOX, &DeviceSpecialProperties::OnControlStripWhiteChanged, this, 10186);
  // This form of Bind takes a range, so the radio buttons with ids 10197 to 10202 share the
  // handler, both ends included.
  Bind(wxEVT_RADIOBUTTON, &DeviceSpecialProperties::OnWhiteLayerOrderSelected, this, 10197, 10202);
  Bind(wxEVT_RADIOBUTTON, &DeviceSpecialProperties::OnMetallicMixingSelected, this, 10263);
  Bind(wxEVT_RADIOBUTTON, &DeviceSpecialProperties::OnMetallicMixingSelected, this, 10264);
  // Text rows listen to wxEVT_TEXT, so a value is passed on with each edit and not only when the
  // user leaves the field.
  for (const L25500Handler& handler : kL25500Handlers)
    Bind(handler.isCheck ? wxEVT_CHECKBOX : wxEVT_TEXT, [this, id = handler.id](wxCommandEvent&) { OnL25500Changed(id); },
         handler.id);
  // Bound separately because this id has no row in kL25500Handlers; OnL25500Changed treats it as a
  // special case.
  Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnL25500Changed(kL25500MinDryingPowerId); }, kL25500MinDryingPowerId);
  BindPageHandlers();
}

// Carries out one table row: find it, read the control as the row says, write the key, then update
// the dependent rows and, if asked, the summary. Selecting the radio button 10210, for example,
// finds Read::Constant with 1, writes 1 to the clear surface key, applies the rules for 10210 and
// leaves the summary alone. Ticking 10153 writes 1 to the same-layer key, applies its rules and
// rebuilds the summary.
void DeviceSpecialProperties::OnSimpleControlChanged(int id) {
  const auto it = std::find_if(std::begin(kSimpleHandlers), std::end(kSimpleHandlers),
                               [id](const SimpleHandler& h) { return h.id == id; });
  // An id without a row ends here too, before its row could be read.
  if (it == std::end(kSimpleHandlers) || (it->guarded && !m_controlsReady.load())) return;
  // Looked up by id instead of taken from the event, because the bound lambda passes on nothing
  // but the id. The casts below rely on the row's Read kind matching the class of this control.
  wxWindow* const window = m_form->FindWindow(id);
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  switch (it->read) {
    case Read::Option:
      adapter.SetIntByKey(it->key, GetOptionValue(dynamic_cast<wxChoice*>(window)));
      break;
    case Read::Index:
      adapter.SetIntByKey(it->key, dynamic_cast<wxChoice*>(window)->GetSelection());
      break;
    case Read::Integer:
      adapter.SetIntByKey(it->key, static_cast<int>(std::trunc(dynamic_cast<wxSpinCtrlDbl*>(window)->GetValue())));
      break;
    case Read::Millimetres:
      adapter.SetDoubleByKey(it->key, Millimetres(dynamic_cast<wxSpinCtrlDbl*>(window)));
      break;
    case Read::Check:
      adapter.SetIntByKey(it->key, dynamic_cast<wxCheckBox*>(window)->GetValue() ? 1 : 0);
      break;
    case Read::EntryInteger: {
      auto* const choice = dynamic_cast<wxChoice*>(window);
      const int selection = choice->GetSelection();
      // A wxChoice holds either client objects or untyped client data, never both, and
      // GetClientData is valid only for the second kind. This return leaves the whole method, so
      // the row rules and the summary are skipped as well, in keeping with nothing having been
      // stored.
      if (selection == wxNOT_FOUND || choice->HasClientObjectData()) return;
      // The number is stored in the pointer itself and points to nothing. It goes through
      // wxIntPtr, which is as wide as a pointer, before being narrowed to int; a direct cast to
      // int would not compile where pointers are wider.
      adapter.SetIntByKey(it->key,
                          static_cast<int>(reinterpret_cast<wxIntPtr>(choice->GetClientData(selection))));
      break;
    }
    case Read::Double:
      adapter.SetDoubleByKey(it->key, dynamic_cast<wxSpinCtrlDbl*>(window)->GetValue());
      break;
    // The control is not read at all: a radio button sends its event when it becomes selected, so
    // the event alone says which value applies.
    case Read::Constant:
      adapter.SetIntByKey(it->key, it->constant);
      break;
    case Read::Nothing:
      break;
  }
  // Runs after the write, so rules that look at the preset find the new value. Rows with
  // Read::Nothing come straight here, since the rules are the whole effect of their controls.
  ApplyRowRules(id);
  // Comes after the rules, which may change the rows that the summary describes.
  if (it->summary) UpdatePrintingLayerSummary(true);
}

// Sends the changed value to m_l25500Data instead of the adapter, so that object stays in step
// with the controls. An id that is neither the minimum drying power nor in the table does nothing.
void DeviceSpecialProperties::OnL25500Changed(int id) {
  if (!m_controlsReady.load()) return;
  CQorvik_SpecialPage_5_0* const f = m_form;
  if (id == kL25500MinDryingPowerId) {
    // The spin's value is handed over as it is; the rows in the loop below cut theirs to a whole
    // number first.
    m_l25500Data->SetMinPower(f->m_l25500MinDryingPowerSpin->GetValue());
    return;
  }
  for (const L25500Handler& handler : kL25500Handlers) {
    if (handler.id != id) continue;
    wxWindow* const window = f->FindWindow(id);
    // A box gives 1 or 0. A spin loses its fraction toward zero, so 12.7 is passed on as 12.
    const int value = handler.isCheck ? (dynamic_cast<wxCheckBox*>(window)->GetValue() ? 1 : 0)
                                      : static_cast<int>(std::trunc(dynamic_cast<wxSpinCtrlDbl*>(window)->GetValue()));
    (m_l25500Data.get()->*handler.set)(value);
  }
}

// The position in the interval choice is itself the calibration type, so reordering the entries
// would change the meaning of stored presets. The same position decides which of the interval's
// other rows are in use.
void DeviceSpecialProperties::OnCalibrationIntervalChanged(wxCommandEvent&) {
  if (!m_controlsReady.load()) return;
  const int index = m_form->m_calibIntervalIntervalChoice->GetSelection();
  UpdateCalibrationIntervalRows(index);
  QorvikMediaSpecialSettingsAdapter(GetTicketId()).SetCalibrationType(index);
}

void DeviceSpecialProperties::OnCalibrationDayChanged(wxCommandEvent&) {
  if (!m_controlsReady.load()) return;
  // Days are stored from 1 while the choice counts from 0, so the first entry gives 1.
  QorvikMediaSpecialSettingsAdapter(GetTicketId()).SetCalibrationDay(m_form->m_calibIntervalDayChoice->GetSelection() + 1);
}

void DeviceSpecialProperties::OnCalibrationTimeChanged(wxCommandEvent&) {
  if (!m_controlsReady.load()) return;
  // The time is stored as one number, the minutes since midnight. Both positions are used as the
  // hour and the minute directly: position 14 and position 30 give 14 * 60 + 30 = 870. This holds
  // only as long as the choices list every hour and every minute from 0 upward without gaps. Both
  // choices share this handler, as either one changes the sum.
  const int minutes =
      m_form->m_calibIntervalHourChoice->GetSelection() * 60 + m_form->m_calibIntervalMinuteChoice->GetSelection();
  QorvikMediaSpecialSettingsAdapter(GetTicketId()).SetCalibrationTime(minutes);
}

// The box switches the whole control bar group. Its state is always stored, but the sizes, the
// placement and the distance are written only when it is ticked.
void DeviceSpecialProperties::OnPrintHeadControlBarChanged(wxCommandEvent&) {
  if (!m_controlsReady.load()) return;
  CQorvik_SpecialPage_5_0* const f = m_form;
  const bool use = f->m_patchHeadControlBarCheck->GetValue();
  for (wxWindow* window : std::vector<wxWindow*>{f->m_patchSize1Spin, f->m_patchSize2Spin, f->m_patchDistanceSpin,
                                                 f->m_patchPlacementChoice, f->m_patchSize1UnitLabel,
                                                 f->m_patchSize2UnitLabel, f->m_patchDistanceUnitLabel})
    window->Enable(use);
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  adapter.SetIntByKey("Output/Prn/Specific/PrintHeadCtrlBar/UseValue", use ? 1 : 0);
  // Unticking leaves the other values in the preset untouched; only UseValue says that they no
  // longer apply.
  if (!use) return;
  // Ticking writes all four values as shown, so the preset matches the page even if the user never
  // edits them. The keys are the ones the table rows 10004, 10007, 10010 and 10013 write on later
  // edits, and both places must keep the same keys and units.
  adapter.SetDoubleByKey("Output/Prn/Specific/PrintHeadCtrlBar/BarSize", Millimetres(f->m_patchSize1Spin));
  adapter.SetDoubleByKey("Output/Prn/Specific/PrintHeadCtrlBar/Gap", Millimetres(f->m_patchSize2Spin));
  adapter.SetIntByKey("Output/Prn/Specific/PrintHeadCtrlBar/Placement", f->m_patchPlacementChoice->GetSelection());
  adapter.SetDoubleByKey("Output/Prn/Specific/PrintHeadCtrlBar/JobDistance", Millimetres(f->m_patchDistanceSpin));
}

void DeviceSpecialProperties::OnDuplexAdjustChanged(wxCommandEvent& event) {
  if (!m_controlsReady.load()) return;
  // Only the two duplex spins are bound to this handler, so an id other than 10075 means the
  // vertical one. The flag picks the spin and also tells the adapter which direction the length
  // belongs to.
  const bool horizontal = event.GetId() == 10075;
  const wxSpinCtrlDbl* const spin = horizontal ? m_form->m_duplexHorizontalAdjustSpin : m_form->m_duplexVerticalAdjustSpin;
  QorvikMediaSpecialSettingsAdapter(GetTicketId()).SetDuplexAlignment(Millimetres(spin), horizontal);
}

void DeviceSpecialProperties::OnPrintSpeedChanged(wxCommandEvent&) {
  if (!m_controlsReady.load()) return;
  // The fraction is dropped before the limit is applied: 7.9 is stored as 7, and 12.6 becomes 12
  // and then 10. The limit concerns only the stored value; the spin goes on showing what was
  // typed.
  const int speed = std::min(10, static_cast<int>(std::trunc(m_form->m_printSpeedSpin->GetValue())));
  QorvikMediaSpecialSettingsAdapter(GetTicketId()).SetIntByKey("Output/Prn/Specific/PrintSpeed", speed);
}

void DeviceSpecialProperties::OnInkOrderChanged(wxCommandEvent&) {
  if (!m_controlsReady.load()) return;
  QorvikMediaSpecialSettingsAdapter(GetTicketId())
      .SetIntByKey("Output/Prn/Specific/InkUsage/Order", GetOptionValue(m_form->m_inkUsageInkOrderChoice));
  // Called after the order has been stored, so the dependent rows are worked out from the new
  // order.
  UpdateInkOrderDependencies();
}

// Does not test m_controlsReady, as with the unguarded table rows, so an event from the box is
// followed whenever it comes. The mode and cut marks controls are usable only while the box is
// ticked; their own keys are not changed here.
void DeviceSpecialProperties::OnPrinterContourCuttingChanged(wxCommandEvent&) {
  CQorvik_SpecialPage_5_0* const f = m_form;
  const bool on = f->m_contourCutPrinterCheck->GetValue();
  for (wxWindow* window : std::vector<wxWindow*>{f->m_contourCutModeLabel, f->m_contourCutModeChoice,
                                                 f->m_contourCutCutMarksCheck})
    window->Enable(on);
  QorvikMediaSpecialSettingsAdapter(GetTicketId()).SetIntByKey("ContourCutting/PrintContourCutting", on ? 1 : 0);
}

// Only the Active key is written. The text, the copies and the media type keep their stored values
// when the box is cleared, so ticking it again brings them back into use.
void DeviceSpecialProperties::OnRollAndTapeChanged(wxCommandEvent&) {
  if (!m_controlsReady.load()) return;
  CQorvik_SpecialPage_5_0* const f = m_form;
  const bool on = f->m_rollTapeEnableCheck->GetValue();
  for (wxWindow* window : std::vector<wxWindow*>{f->m_rollTapeText, f->m_rollTapeCopiesChoice,
                                                 f->m_rollTapeMediaTypeChoice})
    window->Enable(on);
  QorvikMediaSpecialSettingsAdapter(GetTicketId()).SetIntByKey("Output/Prn/Specific/RollAndTape/Active", on ? 1 : 0);
}

// Stores the text with every edit exactly as typed, and an emptied field is stored as an empty
// string.
void DeviceSpecialProperties::OnRollAndTapeTextChanged(wxCommandEvent&) {
  if (!m_controlsReady.load()) return;
  QorvikMediaSpecialSettingsAdapter(GetTicketId())
      .SetStringByKey("Output/Prn/Specific/RollAndTape/Text", m_form->m_rollTapeText->GetValue());
}
