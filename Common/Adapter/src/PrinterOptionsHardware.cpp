// The printer hardware and output settings of a media preset and the printer's limits for them.
#include <algorithm>
#include <cmath>

#include "Adapter/EPLPropsReader.h"
#include "Adapter/MediaSettingsAdapter.h"
#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "Adapter/TicketTypes.h"

using Adapter = QorvikMediaSpecialSettingsAdapter;

// Defines a getter and setter pair on one preset key, so both sides cannot drift apart. The
// default belongs to the getter alone and is never written by it.
#define VT_HW_INT(Name, key, defaultValue)                          \
  int Adapter::Get##Name() { return PresetInt(key, defaultValue); } \
  void Adapter::Set##Name(int value) { SetPresetInt(key, value); }
// The same pair for values that keep their fraction; the setter stores the double unrounded.
#define VT_HW_DOUBLE(Name, key, defaultValue)                             \
  double Adapter::Get##Name() { return PresetDouble(key, defaultValue); } \
  void Adapter::Set##Name(double value) { SetPresetDouble(key, value); }
// A whole number the fields hand over as a double: it is written as the int it is read as.
#define VT_HW_WHOLE_FROM_FIELD(Name, key)                 \
  int Adapter::Get##Name() { return PresetInt(key, -1); } \
  void Adapter::Set##Name(double value) { SetPresetInt(key, static_cast<int>(std::lround(value))); }
// Whether the preset leaves a value to the printer: anything but a stored 0.
#define VT_HW_USES_PRINTER_DEFAULTS(Is, Set, key)              \
  bool Adapter::Is() { return PresetInt(key, -1) != 0; }       \
  void Adapter::Set(bool value) { SetPresetInt(key, value ? 1 : 0); }
// Limits describe the printer and come from its options ticket, not from the preset, which is why
// there is no setter. -1 is the default passed for a limit that is not stored.
#define VT_HW_LIMIT_INT(Name, key) \
  int Adapter::Get##Name() { return OptionsInt(key, -1); }

// Has to be a macro: the keys are joined from adjacent string literals at compile time, which a
// constant could not do.
#define VT_SPECIFIC "Output/Prn/Specific/"
// Each line expands to member functions of the adapter class, so a name added here also needs its
// declarations there. The defaults differ on purpose per key, for example 2 for the end of plot,
// 5.0 for the bar size and -1 for the cutting mode. The whole-number fields round to the nearest
// int: a cutter force of 12.6 is stored as 13.
VT_HW_INT(DryerEndOfPlot, VT_SPECIFIC "Dryer/EndOfPlot", 2)
VT_HW_INT(DryerControl, VT_SPECIFIC "Dryer/Control", 0)
VT_HW_WHOLE_FROM_FIELD(CutterForce, VT_SPECIFIC "CutterParameters/Force")
VT_HW_DOUBLE(CutterOffset, VT_SPECIFIC "CutterParameters/Offset", -1.0)
VT_HW_WHOLE_FROM_FIELD(CutterRepetitions, VT_SPECIFIC "CutterParameters/Repetitions")
VT_HW_WHOLE_FROM_FIELD(CutterVelocity, VT_SPECIFIC "CutterParameters/Velocity")
VT_HW_USES_PRINTER_DEFAULTS(IsCutterUsingPrinterDefaults, SetCutterUsePrinterDefaults,
                            VT_SPECIFIC "CutterParameters/UsePrinterDefaults")
VT_HW_WHOLE_FROM_FIELD(PrintheadSpeed, VT_SPECIFIC "Printheadspeed/Printheadspeed")
VT_HW_USES_PRINTER_DEFAULTS(IsPrintheadSpeedUsingPrinterDefaults, SetPrintheadSpeedUsePrinterDefaults,
                            VT_SPECIFIC "Printheadspeed/UsePrinterDefaults")
VT_HW_WHOLE_FROM_FIELD(PageSpace, VT_SPECIFIC "Pagespacing/Pagespace")
VT_HW_USES_PRINTER_DEFAULTS(IsPageSpaceUsingPrinterDefaults, SetPageSpaceUsePrinterDefaults,
                            VT_SPECIFIC "Pagespacing/UsePrinterDefaults")
VT_HW_DOUBLE(PrintHeadCtrlBarJobDistance, VT_SPECIFIC "PrintHeadCtrlBar/JobDistance", 5.0)
VT_HW_DOUBLE(PrintHeadCtrlBarGap, VT_SPECIFIC "PrintHeadCtrlBar/Gap", 0.0)
VT_HW_INT(PrintHeadCtrlBarPlacement, VT_SPECIFIC "PrintHeadCtrlBar/Placement", 2)
VT_HW_DOUBLE(PrintHeadCtrlBarSize, VT_SPECIFIC "PrintHeadCtrlBar/BarSize", 5.0)
VT_HW_INT(DuplexMode, "Output/Prn/Duplex/Mode", 0)
VT_HW_INT(CuttingMethod, "Output/Prn/Cutting/Method", 0)
VT_HW_INT(CuttingMode, "Output/Prn/Cutting/Mode", -1)
VT_HW_INT(PrintAndCutDeviceHandlesCutMarks, "ContourCutting/PrintAndCutDeviceHandlesCutMarks", 0)
VT_HW_INT(PrintTagOperation, "Output/PrintTagOperation", 0)
VT_HW_INT(ReturnToOriginAfterCut, VT_SPECIFIC "ReturnToOriginAfterCut", 0)
VT_HW_INT(ReturnToOriginAfterPrint, VT_SPECIFIC "ReturnToOriginAfterPrint", 0)
VT_HW_INT(RollAndTapeMediaType, VT_SPECIFIC "RollAndTape/MediaType", -1)
VT_HW_INT(OutputMethodMode, VT_SPECIFIC "OutputMethod/Mode", -1)
VT_HW_INT(Antialiasing, VT_SPECIFIC "Antialiasing", 0)
VT_HW_INT(AutoCorrection, VT_SPECIFIC "AutoCorrection", 0)
VT_HW_INT(OutputUnit, VT_SPECIFIC "OutputUnit", 0)
VT_HW_INT(CalibrationValue, VT_SPECIFIC "Calibration/Value", -1)
VT_HW_INT(VacuumPower, "Output/Prn/Media/Spec/VacuumPower", 0)

#define VT_LIMITS "Output/Prn/Info/"
VT_HW_LIMIT_INT(CutterForceDefault, VT_LIMITS "CutterParameters/ForceDefault")
VT_HW_LIMIT_INT(CutterForceMax, VT_LIMITS "CutterParameters/ForceMax")
VT_HW_LIMIT_INT(CutterForceMin, VT_LIMITS "CutterParameters/ForceMin")
VT_HW_LIMIT_INT(CutterRepetitionsDefault, VT_LIMITS "CutterParameters/RepetitionsDefault")
VT_HW_LIMIT_INT(CutterRepetitionsMax, VT_LIMITS "CutterParameters/RepetitionsMax")
VT_HW_LIMIT_INT(CutterRepetitionsMin, VT_LIMITS "CutterParameters/RepetitionsMin")
VT_HW_LIMIT_INT(CutterVelocityDefault, VT_LIMITS "CutterParameters/VelocityDefault")
VT_HW_LIMIT_INT(CutterVelocityMax, VT_LIMITS "CutterParameters/VelocityMax")
VT_HW_LIMIT_INT(CutterVelocityMin, VT_LIMITS "CutterParameters/VelocityMin")
VT_HW_LIMIT_INT(PrintheadSpeedDefault, VT_LIMITS "Printheadspeed/PrintheadspeedDefault")
VT_HW_LIMIT_INT(PrintheadSpeedMax, VT_LIMITS "Printheadspeed/PrintheadspeedMax")
VT_HW_LIMIT_INT(PrintheadSpeedMin, VT_LIMITS "Printheadspeed/PrintheadspeedMin")
VT_HW_LIMIT_INT(PageSpaceDefault, VT_LIMITS "Pagespacing/Pagespace")
VT_HW_LIMIT_INT(PageSpaceMin, VT_LIMITS "Pagespacing/PagespaceMin")
VT_HW_LIMIT_INT(PageSpaceMax, VT_LIMITS "Pagespacing/PagespaceMax")

namespace {
// The temperatures and the use flags are lists on the preset, while the heater types further down
// describe the printer's heaters.
constexpr const char* kCelsius = VT_SPECIFIC "Heaters/Celsius";
constexpr const char* kUseValue = VT_SPECIFIC "Heaters/UseValue";
constexpr const char* kDryerTime = VT_SPECIFIC "Dryer/Time";
constexpr const char* kPrintSpeed = VT_SPECIFIC "PrintSpeed";
constexpr const char* kHeaterType = "Output/Prn/Info/Heater/Type";
constexpr const char* kLatestCalibration = "Output/Prn/Calibration/Latest";
// Serves twice: as the upper limit in SetPrintSpeed and as the speed GetPrintSpeed reports for a
// stored 0.
constexpr int kFastestPrintSpeed = 10;
// Tested with a bitwise and, so type 3 has the bit and type 5 does not.
constexpr int kHeaterOnByDefault = 2;  // bit of a heater type
}  // namespace

// Reads from the printer options ticket; the preset's own values go through the PresetInt family.
// Mixing the two would compare a setting with itself where a printer limit is meant.
int Adapter::OptionsInt(const char* key, int defaultValue) {
  return GetIntValue(TT_PRINTEROPTIONS, GetSpecialSettingsTicketID(), key, defaultValue);
}
double Adapter::OptionsDouble(const char* key, double defaultValue) {
  return GetDoubleValue(TT_PRINTEROPTIONS, GetSpecialSettingsTicketID(), key, defaultValue);
}

// The offset limits are written out by hand since they are doubles and the limit macro covers only
// ints.
double Adapter::GetCutterOffsetDefault() { return OptionsDouble(VT_LIMITS "CutterParameters/OffsetDefault", -1.0); }
double Adapter::GetCutterOffsetMax() { return OptionsDouble(VT_LIMITS "CutterParameters/OffsetMax", -1.0); }
double Adapter::GetCutterOffsetMin() { return OptionsDouble(VT_LIMITS "CutterParameters/OffsetMin", -1.0); }

// The heater getters replace the whole content of out, so nothing from an earlier call remains.
void Adapter::GetHeaterTypes(std::vector<int>& out) { out = Ints(kHeaterType); }
void Adapter::GetHeaterNames(std::vector<wxString>& out) { out = Texts("Output/Prn/Info/Heater/Name"); }
void Adapter::GetHeaterCelsiusDefaults(std::vector<double>& out) { out = Doubles("Output/Prn/Info/Heater/CelsiusDefault"); }
void Adapter::GetHeaterCelsiusSteps(std::vector<double>& out) { out = Doubles("Output/Prn/Info/Heater/CelsiusStep"); }
void Adapter::GetHeaterCelsiusMax(std::vector<double>& out) { out = Doubles("Output/Prn/Info/Heater/CelsiusMax"); }
void Adapter::GetHeaterCelsiusMin(std::vector<double>& out) { out = Doubles("Output/Prn/Info/Heater/CelsiusMin"); }
// A printer counts as heated when it lists at least one heater type, whatever that type is.
bool Adapter::HasHeaters() { return !Ints(kHeaterType).empty(); }

// Overwrites the preset's temperature list; its length is not compared with the number of heaters,
// so the caller must supply one value per heater.
void Adapter::SetHeaterTemperatures(const std::vector<double>& temperatures) {
  SetDoubleVector(m_Type, m_MediaPresetId, kCelsius, temperatures);
}

// Condenses the flags per heater into one answer: -1 when the preset stores none, 1 when at least
// one flag is 1, otherwise 0. {0, 1, 0} gives 1.
int Adapter::GetHeatersUseValue() {
  std::vector<int> values;
  GetIntArray(m_Type, m_MediaPresetId, kUseValue, values);
  if (values.empty()) return -1;
  return std::find(values.begin(), values.end(), 1) != values.end() ? 1 : 0;
}

// Writes the same value for every heater, so three heaters and value 1 store {1, 1, 1}. The length
// comes from the printer's heater types and not from the flags stored before.
void Adapter::SetHeatersUseValue(int value) {
  const std::vector<int> values(Ints(kHeaterType).size(), value);
  CMediaSettingsAdapter(m_MediaPresetId).SetIntArray(m_Type, m_MediaPresetId, kUseValue, values);
}

// Resets the preset's heaters to their defaults: first the use flags, then the temperatures. A
// printer without heaters leaves the preset unchanged.
void Adapter::ApplyHeaterDefaults() {
  const std::vector<int> types = Ints(kHeaterType);
  if (types.empty()) return;
  // One heater with the bit is enough to switch on all of them, because SetHeatersUseValue knows
  // only a common value.
  const bool on = std::any_of(types.begin(), types.end(), [](int t) { return (t & kHeaterOnByDefault) != 0; });
  SetHeatersUseValue(on ? 1 : 0);
  std::vector<double> celsius;
  // Temperatures belonging to the EPL id take precedence; the printer's own defaults are asked for
  // only if that gives none.
  CEPLPropsReader(GetEPLID()).GetHeaters(celsius);
  if (celsius.empty()) GetHeaterCelsiusDefaults(celsius);
  // With neither source the stored temperatures stay as they are and are not replaced by an empty
  // list.
  if (!celsius.empty()) SetHeaterTemperatures(celsius);
}

// Read as a double, stored as whole seconds.
double Adapter::GetDryerTime() { return PresetDouble(kDryerTime, 0.0); }
// The cast drops the fraction, so 12.9 is stored as 12; the rounded fields above would give 13.
void Adapter::SetDryerTime(double seconds) { SetPresetInt(kDryerTime, static_cast<int>(seconds)); }

// Axis 1 selects AlignX and any other number AlignY. SetDuplexAlign makes the same choice, and the
// two must stay alike.
double Adapter::GetDuplexAlign(int axis) {
  return PresetDouble(axis == 1 ? "Output/Prn/Duplex/AlignX" : "Output/Prn/Duplex/AlignY", 0.0);
}
void Adapter::SetDuplexAlign(double value, int axis) {
  SetPresetDouble(axis == 1 ? "Output/Prn/Duplex/AlignX" : "Output/Prn/Duplex/AlignY", value);
}

// Only a stored 1 counts as used, although the setter accepts any int.
bool Adapter::IsPrintHeadCtrlBarUsed() { return PresetInt(VT_SPECIFIC "PrintHeadCtrlBar/UseValue", 0) == 1; }
void Adapter::SetPrintHeadCtrlBarUseValue(int value) { SetPresetInt(VT_SPECIFIC "PrintHeadCtrlBar/UseValue", value); }

// The default is 1, so a preset that never stored the key prints the contour cutting; any stored
// value other than 1 turns it off.
bool Adapter::IsPrintContourCutting() { return PresetInt("ContourCutting/PrintContourCutting", 1) == 1; }
void Adapter::SetPrintContourCutting(int value) { SetPresetInt("ContourCutting/PrintContourCutting", value); }

// The switch, the text and the number of copies are separate keys, so turning roll and tape off
// keeps the text and copies.
bool Adapter::IsRollAndTapeActive() { return GetBoolValue(m_Type, m_MediaPresetId, VT_SPECIFIC "RollAndTape/Active", false); }
void Adapter::SetRollAndTapeActive(bool value) {
  SetBoolValue(m_Type, m_MediaPresetId, VT_SPECIFIC "RollAndTape/Active", value, -1);
}
wxString Adapter::GetRollAndTapeText() {
  return GetStringValue(m_Type, m_MediaPresetId, VT_SPECIFIC "RollAndTape/Text", wxString());
}
void Adapter::SetRollAndTapeText(const wxString& value) {
  SetStringValue(m_Type, m_MediaPresetId, VT_SPECIFIC "RollAndTape/Text", value, -1);
}
void Adapter::SetRollAndTapeCopies(int value) { SetPresetInt(VT_SPECIFIC "RollAndTape/Copies", value); }

bool Adapter::IsOutputMethodSaveData() {
  return GetBoolValue(m_Type, m_MediaPresetId, VT_SPECIFIC "OutputMethod/SaveData", false);
}
void Adapter::SetOutputMethodSaveData(bool value) {
  SetBoolValue(m_Type, m_MediaPresetId, VT_SPECIFIC "OutputMethod/SaveData", value, -1);
}

// Needs both the preset flag and the printer's support. The support is asked for only when the
// flag is set, and SetNoMargin stores the flag without that check, so a set flag can still read as
// inactive.
bool Adapter::IsNoMarginActive() { return PresetInt(VT_SPECIFIC "NoMargin", 0) != 0 && IsOption15Supported(); }
void Adapter::SetNoMargin(bool value) { SetPresetInt(VT_SPECIFIC "NoMargin", value ? 1 : 0); }

bool Adapter::IsVerticalLine() { return PresetInt(VT_SPECIFIC "VerticalLine", 0) == 1; }
void Adapter::SetVerticalLine(bool value) { SetPresetInt(VT_SPECIFIC "VerticalLine", value ? 1 : 0); }

// Just like the vertical line, this is on only for a stored 1, but its setter takes the int
// unchanged.
bool Adapter::IsRTLPreviewCreation() { return PresetInt(VT_SPECIFIC "RTLPreviewCreation", 0) == 1; }
void Adapter::SetRTLPreviewCreation(int value) { SetPresetInt(VT_SPECIFIC "RTLPreviewCreation", value); }

bool Adapter::GetExtraPasses() { return GetBoolValue(m_Type, m_MediaPresetId, VT_SPECIFIC "ExtraPasses", false); }
void Adapter::SetExtraPasses(bool value) {
  SetBoolValue(m_Type, m_MediaPresetId, VT_SPECIFIC "ExtraPasses", value, -1);
}

// When the preset has no value, the default of option 674 applies, and 0 if that has none. The
// option is looked up on each call, as the argument is evaluated before the preset is read.
int Adapter::GetPrintOptimizedPassmask() {
  return PresetInt(VT_SPECIFIC "PrintOptimizedPassmask", GetOptionDefault(674, 0));
}
void Adapter::SetPrintOptimizedPassmask(int value) { SetPresetInt(VT_SPECIFIC "PrintOptimizedPassmask", value); }

// 0 means no speed was chosen, for an unset key as well as a stored 0, and is reported as 10.
int Adapter::GetPrintSpeed() {
  const int speed = PresetInt(kPrintSpeed, 0);
  return speed == 0 ? kFastestPrintSpeed : speed;
}
// Caps at 10 and drops fractions: 7.8 is stored as 7 and 12 as 10. Comparing before the cast also
// keeps very large doubles out of the int conversion, where they would be undefined.
void Adapter::SetPrintSpeed(double speed) {
  SetPresetInt(kPrintSpeed, speed <= kFastestPrintSpeed ? static_cast<int>(speed) : kFastestPrintSpeed);
}

// The -1 passed as default lets callers tell an unset enhancer or source from a stored 0.
int Adapter::GetGlossyEnhancer() { return PresetInt(VT_SPECIFIC "GlossyEnhancer", -1); }
int Adapter::GetMediaSource() { return PresetInt(VT_SPECIFIC "MediaSource", -1); }
int Adapter::GetPresetManufacturerID() { return PresetInt("Output/Prn/Printer/ManufacturerID", 0); }
wxString Adapter::GetConstraintErrorDescription() {
  return GetStringValue(m_Type, m_MediaPresetId, "Output/Prn/Config/Constrain/ErrorDescription", wxString());
}

// A new calibration makes the last one's record stale.
void Adapter::SetCalibrationDay(int value) {
  // The day, type and time setters each drop the latest record themselves, so they can be called
  // alone or in any order.
  SetPresetInt("Output/Prn/Calibration/Day", value);
  // Without this the preset would still carry the record of a calibration made under the previous
  // day.
  RemoveValue(m_Type, m_MediaPresetId, kLatestCalibration, -1, true);
}
void Adapter::SetCalibrationType(int value) {
  SetPresetInt("Output/Prn/Calibration/Type", value);
  // Changing the type invalidates the record just as a new day does, even if day and time stay the
  // same.
  RemoveValue(m_Type, m_MediaPresetId, kLatestCalibration, -1, true);
}
void Adapter::SetCalibrationTime(int value) {
  SetPresetInt("Output/Prn/Calibration/Time", value);
  // The same three lines close each calibration setter; a further setter for calibration data
  // needs them too.
  RemoveValue(m_Type, m_MediaPresetId, kLatestCalibration, -1, true);
}
