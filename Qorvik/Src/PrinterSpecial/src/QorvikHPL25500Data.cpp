/*
 * Holds the current value, default, range and step of the L25500 printer options for one media
 * preset ticket. Refresh rebuilds them from three sources: the medium list of the port ticket
 * gives range and default, the linearisation ticket may override the default, and the preset
 * itself gives the current value. The setters change the cached value and the ticket together, and
 * ResetToDefaults goes through them. SetTicket has to come first, and Refresh before any use of
 * the settings or a reset.
 */
#include "PrinterSpecial/QorvikHPL25500Data.h"

#include <algorithm>
#include <memory>
#include <string>

#include <settara/SticketTypes.h>

#include "Adapter/FindPrinterOptionsAdapter.h"
#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "Adapter/TicketTypes.h"

namespace {

// The same key is read from the linearisation ticket and the preset ticket and is written by the
// setter, so one constant serves all three uses.
constexpr const char* kCutter = "Output/Prn/Specific/L25500/Cutter";
constexpr const char* kAutoTracking = "Output/Prn/Specific/L25500/AutoTracking";
constexpr const char* kAdvanceFactor = "Output/Prn/Specific/L25500/AdvanceFactor";
constexpr const char* kInputTension = "Output/Prn/Specific/L25500/InputTension";
constexpr const char* kVacuum = "Output/Prn/Specific/L25500/Vacuum";
constexpr const char* kDryWarmup = "Output/Prn/Specific/L25500/DryWarmup";
constexpr const char* kDryPrinting = "Output/Prn/Specific/L25500/DryPrinting";
constexpr const char* kDryCooldown = "Output/Prn/Specific/L25500/DryCooldown";
constexpr const char* kCurWarmup = "Output/Prn/Specific/L25500/CurWarmup";
constexpr const char* kCurPrinting = "Output/Prn/Specific/L25500/CurPrinting";
constexpr const char* kCurCooldown = "Output/Prn/Specific/L25500/CurCooldown";
constexpr const char* kMinPower = "Output/Prn/Specific/L25500/MinPower";
constexpr const char* kHeatAirflow = "Output/Prn/Specific/L25500/HeatAirflow";
constexpr const char* kMediumList = "Port/Info/Media/Spec/MediumList/Data";

// A Factor of 0 or less counts as 1.
int Divisor(int factor) { return factor <= 0 ? 1 : factor; }

}  // namespace

// The ids are kept in the base class and in this class's own members; both must name the same
// ticket.
void QorvikHPL25500Data::SetTicket(int ticketType, int ticketId) {
  BasePropertyAdapter::SetTicket(ticketType, ticketId);
  m_TicketType = ticketType;
  m_TicketId = ticketId;
}

// Returns 1 when the settings are up to date, otherwise the failure code of LoadMediumDefaults.
// Parsing the medium list is skipped if media type, resolution and print quality are the same as
// last time and the caller does not force it; the values from the tickets are read again either
// way.
int QorvikHPL25500Data::Refresh(bool force) {
  QorvikMediaSpecialSettingsAdapter preset(GetTicketId());
  wxString name;
  int id = -1;
  preset.GetCurrentMediaType(name, id);
  // A change raises the caller's force flag, so media type and resolution end in the same test as
  // an explicit request.
  if (name != m_mediaTypeName || id != m_mediaTypeId) force = true;
  m_mediaTypeName = name;
  m_mediaTypeId = id;
  double x = 0;
  double y = 0;
  preset.GetPrintResolution(x, y);
  // The doubles are compared exactly, so even a tiny difference in resolution leads to a reload.
  if (x != m_resolutionX || y != m_resolutionY) force = true;
  m_resolutionX = x;
  m_resolutionY = y;
  const int quality = preset.GetResolvedPrintQuality();
  const bool qualityChanged = quality != m_printQuality;
  m_printQuality = quality;
  if (qualityChanged || force) {
    const int loaded = LoadMediumDefaults(id);
    if (loaded != 1) {
      // The request for linearisation defaults holds for one Refresh and is dropped on this path
      // as well, so it cannot leak into a later call.
      m_useLinearisationDefaults = false;
      return loaded;
    }
  }
  const MediaSettings& m = m_mediumDefaults;
  RefreshYesNo(m_cutter, m.Cutter, kCutter);
  RefreshYesNo(m_autoTracking, m.NavigableByOmas, kAutoTracking);
  // The last argument is the option's id in the printer's option lists. It selects the step size
  // and must match the id in the related Is...Supported method, here 105 for the advance factor.
  RefreshSetting(m_advanceFactor, m.AdvanceFactor, kAdvanceFactor, 105);
  RefreshSetting(m_inputTension, m.InputTension, kInputTension, 106);
  RefreshSetting(m_vacuum, m.Vacuum, kVacuum, 107);
  RefreshSetting(m_dryPrinting, m.DryTemp, kDryPrinting, 109);
  RefreshSetting(m_dryWarmup, m.DryWarmUpOffsetTemp, kDryWarmup, 108);
  RefreshSetting(m_dryCooldown, m.DryCoolDownOffsetTemp, kDryCooldown, 110);
  RefreshSetting(m_curPrinting, m.CureTemp, kCurPrinting, 112);
  RefreshSetting(m_curWarmup, m.CureWarmUpOffsetTemp, kCurWarmup, 111);
  RefreshSetting(m_curCooldown, m.CureCoolDownOffsetTemp, kCurCooldown, 113);
  RefreshSetting(m_heatAirflow, m.HeatAirFlow, kHeatAirflow, 115);
  RefreshMinPower();
  m_useLinearisationDefaults = false;
  return 1;
}

// Finds the settings for a medium in the print mode given by printer model and resolved quality.
// Each lookup that fails returns 0 before the assignment near the end, so m_mediumDefaults is
// either replaced as a whole or left as it was.
int QorvikHPL25500Data::LoadMediumDefaults(int mediaTypeId) {
  QorvikMediaSpecialSettingsAdapter preset(GetTicketId());
  const STICKET_BINSTR none{nullptr, 0};
  const STICKET_BINSTR data = GetBinaryValue(TT_PORT, preset.GetPortStatusTicketID(), kMediumList, none);
  // The value need not end in a zero.
  const std::string text = data.data && data.length > 0
                               ? std::string(static_cast<const char*>(data.data), static_cast<size_t>(data.length))
                               : std::string();
  // The medium id is looked up as text, so the number 12 becomes "12".
  const std::string medium = std::to_string(mediaTypeId);
  const auto reader = std::make_unique<MediumListReader>();
  if (!reader->Parse(text.c_str(), medium)) return 0;
  MediumEntry* const entry = reader->FindMedium(medium);
  if (!entry) return 0;
  const PrintModeTableEntry* const row = FindPrintModeEntry(preset.GetPrinterModelID(), preset.GetResolvedPrintQuality());
  if (!row) return 0;
  PrintModeSelector selector = MakePrintModeSelector(*row, 1);
  const MediaSettings* const settings = entry->FindSettings(selector);
  if (!settings) return 0;
  // Copies the settings by value, because the reader they were found through is destroyed when the
  // method returns.
  m_mediumDefaults = *settings;
  return 1;
}

// Fills one whole-number setting. Each source is the fallback of the next: with a medium default
// of 40 and a linearisation value of 45, the default becomes 45, and so does the current value if
// the preset holds none. If the preset holds 50, the current value is 50 and the default stays 45.
void QorvikHPL25500Data::RefreshSetting(L25500Setting& setting, const PropertySetting<int16_t>& medium,
                                        const char* key, int optionId) {
  setting.minValue = medium.min;
  setting.maxValue = medium.max;
  setting.defaultValue = medium.numericList;
  QorvikMediaSpecialSettingsAdapter preset(GetTicketId());
  if (m_useLinearisationDefaults) {
    const int epl = preset.GetEPLID();
    // An id of -1 means there is no linearisation ticket to ask, so the medium's default stands.
    if (epl != -1) setting.defaultValue = GetIntValue(TT_LINEARIZATION, epl, key, setting.defaultValue);
  }
  setting.currentValue = GetIntValue(TT_MEDIAPRESET, GetTicketId(), key, setting.defaultValue);
  // The present step is passed in as the value to keep when the printer's lists are too short.
  setting.stepSize = GetOptionStep(optionId, setting.stepSize);
}

// Uses the same order of sources as RefreshSetting, with true and false held as 1 and 0. The step
// is fixed at -1 instead of being looked up.
void QorvikHPL25500Data::RefreshYesNo(L25500Setting& setting, const PropertySetting<bool>& medium, const char* key) {
  setting.minValue = medium.min ? 1 : 0;
  setting.maxValue = medium.max ? 1 : 0;
  setting.defaultValue = medium.numericList ? 1 : 0;
  QorvikMediaSpecialSettingsAdapter preset(GetTicketId());
  if (m_useLinearisationDefaults) {
    const int epl = preset.GetEPLID();
    if (epl != -1) setting.defaultValue = GetIntValue(TT_LINEARIZATION, epl, key, setting.defaultValue);
  }
  setting.currentValue = GetIntValue(TT_MEDIAPRESET, GetTicketId(), key, setting.defaultValue);
  setting.stepSize = -1;
}

// The one setting held as a floating-point number. It follows RefreshSetting, but reads doubles
// and uses GetOptionRealStep, so fractions survive.
void QorvikHPL25500Data::RefreshMinPower() {
  const PropertySetting<float>& medium = m_mediumDefaults.DryPowerMin;
  m_minPower.minValue = medium.min;
  m_minPower.maxValue = medium.max;
  m_minPower.defaultValue = medium.numericList;
  QorvikMediaSpecialSettingsAdapter preset(GetTicketId());
  if (m_useLinearisationDefaults) {
    const int epl = preset.GetEPLID();
    if (epl != -1) m_minPower.defaultValue = GetDoubleValue(TT_LINEARIZATION, epl, kMinPower, m_minPower.defaultValue);
  }
  m_minPower.currentValue = GetDoubleValue(TT_MEDIAPRESET, GetTicketId(), kMinPower, m_minPower.defaultValue);
  m_minPower.stepSize = GetOptionRealStep(114, m_minPower.stepSize);
}

namespace {

// The three lists run in parallel: entry n of each describes the same option. The position is the
// wanted option's entry, or -1 if it is not listed.
struct StepLists {
  wxVector<int> index;
  wxVector<int> step;
  wxVector<int> factor;
  int position = -1;
};

StepLists ReadStepLists(BasePropertyAdapter& adapter, int ticketType, int ticketId, int optionId) {
  StepLists lists;
  // The lists are stored in the printer options ticket, not in the preset, so its id has to be
  // found first.
  const int options = CFindSpecialSettingsAdapter(ticketType, ticketId).GetSpecialSettingsId();
  adapter.GetIntVector(TT_PRINTEROPTIONS, options, "Output/Prn/Info/Option/Sup/Index", lists.index);
  adapter.GetIntVector(TT_PRINTEROPTIONS, options, "Output/Prn/Info/Option/Sup/Step", lists.step);
  adapter.GetIntVector(TT_PRINTEROPTIONS, options, "Output/Prn/Info/Option/Sup/Factor", lists.factor);
  // If an id occurs twice, the first entry counts.
  const auto at = std::find(lists.index.begin(), lists.index.end(), optionId);
  if (at != lists.index.end()) lists.position = static_cast<int>(at - lists.index.begin());
  return lists;
}

// Both lists reach the position: short lists keep the previous step, as empty ones do.
bool HasStep(const StepLists& lists) {
  // A position of -1 would turn into a huge number here and give false. The callers test for it
  // beforehand, since an unlisted option gets a step of 1 and not the previous one.
  const size_t n = static_cast<size_t>(lists.position);
  return lists.step.size() > n && lists.factor.size() > n;
}

}  // namespace

// Divides step by factor in whole numbers, dropping the remainder: 50 with factor 10 gives 5, and
// 25 with factor 10 gives 2.
int QorvikHPL25500Data::GetOptionStep(int optionId, int previous) {
  const StepLists lists = ReadStepLists(*this, GetTicketType(), GetTicketId(), optionId);
  if (lists.position < 0) return 1;
  if (!HasStep(lists)) return previous;
  return lists.step[lists.position] / Divisor(lists.factor[lists.position]);
}

double QorvikHPL25500Data::GetOptionRealStep(int optionId, double previous) {
  const StepLists lists = ReadStepLists(*this, GetTicketType(), GetTicketId(), optionId);
  if (lists.position < 0) return 1.0;
  if (!HasStep(lists)) return previous;
  // The cast comes before the division, so 25 with factor 10 gives 2.5 here, where GetOptionStep
  // gives 2.
  return static_cast<double>(lists.step[lists.position]) / Divisor(lists.factor[lists.position]);
}

// The methods below differ only in the id, which must be the one Refresh uses for the same option
// where it passes one.
bool QorvikHPL25500Data::IsOptionListed(int optionId) {
  return QorvikMediaSpecialSettingsAdapter(GetTicketId()).FindOptionIndex(optionId) != -1;
}

bool QorvikHPL25500Data::IsCutterSupported() { return IsOptionListed(103); }
bool QorvikHPL25500Data::IsAutoTrackingSupported() { return IsOptionListed(104); }
bool QorvikHPL25500Data::IsAdvanceFactorSupported() { return IsOptionListed(105); }
bool QorvikHPL25500Data::IsInputTensionSupported() { return IsOptionListed(106); }
bool QorvikHPL25500Data::IsVacuumSupported() { return IsOptionListed(107); }
bool QorvikHPL25500Data::IsDryWarmupSupported() { return IsOptionListed(108); }
bool QorvikHPL25500Data::IsDryPrintingSupported() { return IsOptionListed(109); }
bool QorvikHPL25500Data::IsDryCooldownSupported() { return IsOptionListed(110); }
bool QorvikHPL25500Data::IsCurWarmupSupported() { return IsOptionListed(111); }
bool QorvikHPL25500Data::IsCurPrintingSupported() { return IsOptionListed(112); }
bool QorvikHPL25500Data::IsCurCooldownSupported() { return IsOptionListed(113); }
bool QorvikHPL25500Data::IsMinPowerSupported() { return IsOptionListed(114); }
bool QorvikHPL25500Data::IsHeatAirflowSupported() { return IsOptionListed(115); }

// Updates the cached value along with the ticket, so a getter is right without another Refresh.
// The value is not compared with the setting's minimum and maximum; it is stored as passed.
void QorvikHPL25500Data::WriteInt(L25500Setting& setting, const char* key, int value) {
  setting.currentValue = value;
  SetIntValue(key, value, -1, true);
}

void QorvikHPL25500Data::SetCutter(int value) { WriteInt(m_cutter, kCutter, value); }
void QorvikHPL25500Data::SetAutoTracking(int value) { WriteInt(m_autoTracking, kAutoTracking, value); }
void QorvikHPL25500Data::SetAdvanceFactor(int value) { WriteInt(m_advanceFactor, kAdvanceFactor, value); }
void QorvikHPL25500Data::SetInputTension(int value) { WriteInt(m_inputTension, kInputTension, value); }
void QorvikHPL25500Data::SetVacuum(int value) { WriteInt(m_vacuum, kVacuum, value); }
void QorvikHPL25500Data::SetDryWarmup(int value) { WriteInt(m_dryWarmup, kDryWarmup, value); }
void QorvikHPL25500Data::SetDryPrinting(int value) { WriteInt(m_dryPrinting, kDryPrinting, value); }
void QorvikHPL25500Data::SetDryCooldown(int value) { WriteInt(m_dryCooldown, kDryCooldown, value); }
void QorvikHPL25500Data::SetCurWarmup(int value) { WriteInt(m_curWarmup, kCurWarmup, value); }
void QorvikHPL25500Data::SetCurPrinting(int value) { WriteInt(m_curPrinting, kCurPrinting, value); }
void QorvikHPL25500Data::SetCurCooldown(int value) { WriteInt(m_curCooldown, kCurCooldown, value); }
void QorvikHPL25500Data::SetHeatAirflow(int value) { WriteInt(m_heatAirflow, kHeatAirflow, value); }

// Counterpart of WriteInt for the one floating-point setting.
void QorvikHPL25500Data::SetMinPower(double value) {
  m_minPower.currentValue = value;
  SetDoubleValue(kMinPower, value, -1);
}

// Uses the defaults left by the last Refresh, which include linearisation values if that call was
// asked for them. Going through the setters writes every default into the ticket as an explicit
// value, so later changes to the medium's defaults no longer show in the current values.
void QorvikHPL25500Data::ResetToDefaults() {
  SetCutter(m_cutter.defaultValue);
  SetAutoTracking(m_autoTracking.defaultValue);
  SetAdvanceFactor(m_advanceFactor.defaultValue);
  SetInputTension(m_inputTension.defaultValue);
  SetVacuum(m_vacuum.defaultValue);
  SetDryPrinting(m_dryPrinting.defaultValue);
  SetDryWarmup(m_dryWarmup.defaultValue);
  SetDryCooldown(m_dryCooldown.defaultValue);
  SetCurPrinting(m_curPrinting.defaultValue);
  SetCurWarmup(m_curWarmup.defaultValue);
  SetCurCooldown(m_curCooldown.defaultValue);
  SetMinPower(m_minPower.defaultValue);
  SetHeatAirflow(m_heatAirflow.defaultValue);
}
