/*
 * Turns a printer's medium list into records that can be looked up by medium key and then by print
 * mode. Parse reads the XML into plain text maps, and Build converts them medium by medium, with
 * MediumBuildContext fetching each value by name. The readers share one error-context string,
 * which ErrorContextGuard lengthens on entry and cuts back on exit; a failed read throws that path
 * as a std::string, and Build catches it and drops the medium. Separately, fixed tables map a
 * printer model and quality code to a row, which MakePrintModeSelector turns into a key for
 * FindSettings.
 */
#include "PrinterSpecial/MediumSettings.h"

#include <cmath>
#include <deque>
#include <locale>
#include <sstream>
#include <tuple>

#include "MediumFilter.h"

// The selectors map takes no part in the order, so two print modes that differ only there are the
// same key in MediumEntry::settings.
bool PrintModeSelector::operator<(const PrintModeSelector& o) const {
  return std::tie(InkLevel, HorizResolution, VertResolution, Passes, Bpp, Speed, Direction) <
         std::tie(o.InkLevel, o.HorizResolution, o.VertResolution, o.Passes, o.Bpp, o.Speed, o.Direction);
}

// The selector is both input and output: on a hit it is overwritten with the stored key, which
// brings back the selectors the comparison ignores. On a miss it stays unchanged.
MediaSettings* MediumEntry::FindSettings(PrintModeSelector& selector) {
  const auto found = settings.find(selector);
  if (found == settings.end()) return nullptr;
  selector = found->first;
  return &found->second;
}

// A null context is allowed and turns the guard into a no-op. Otherwise the old length is kept so
// that the destructor can undo exactly this addition.
ErrorContextGuard::ErrorContextGuard(std::string* context, const std::string& name) : m_context(context) {
  if (!m_context) return;
  m_length = m_context->size();
  *m_context += "::" + name;
}

// Guards must end in reverse order of creation, as nested scopes do. This also runs while an
// exception unwinds, so the shared string is back to its earlier length when a handler starts.
ErrorContextGuard::~ErrorContextGuard() {
  if (m_context && m_context->size() > m_length) m_context->resize(m_length);
}

// Always throws, which is why callers have no return after it. The path is copied first because
// unwinding shortens the shared string; handlers must catch std::string.
void ErrorContextGuard::Fail(const char* what) const {
  std::string error = m_context ? *m_context : std::string();
  if (what) error += std::string("::") + what;
  throw error;
}

// A missing key throws, while a key with an empty value returns the empty string and leaves the
// verdict to the caller.
std::string MediumBuildContext::FindString(const TextMap& map, const std::string& key) const {
  const ErrorContextGuard guard(m_context, "FindString::" + key);
  const auto found = map.find(key);
  if (found == map.end()) guard.Fail();
  return found->second;
}

namespace {
// Stream extraction in the classic locale: leading blanks skipped, the rest after the
// number ignored.
template <typename T>
bool ReadNumber(const std::string& text, T& value) {
  std::istringstream in(text);
  // A new stream takes the global locale, in which "2.25" might stop at the point; the classic
  // locale fixes the point as the decimal sign.
  in.imbue(std::locale::classic());
  in >> value;
  // Testing fail() rather than good() matters: reading "12" to its end sets the eof bit, yet the
  // number is valid.
  return !in.fail();
}
}  // namespace

// FindString runs inside this guard, so a missing key reports both steps, as in
// FindVal<double>::min::FindString::min.
double MediumBuildContext::FindDouble(const TextMap& map, const std::string& key) const {
  const ErrorContextGuard guard(m_context, "FindVal<double>::" + key);
  double value = 0;
  if (!ReadNumber(FindString(map, key), value)) guard.Fail();
  return value;
}

float MediumBuildContext::FindFloat(const TextMap& map, const std::string& key) const {
  const ErrorContextGuard guard(m_context, "FindVal<float>::" + key);
  float value = 0;
  if (!ReadNumber(FindString(map, key), value)) guard.Fail();
  return value;
}

int16_t MediumBuildContext::FindShort(const TextMap& map, const std::string& key) const {
  const ErrorContextGuard guard(m_context, "FindVal<short>::" + key);
  const double value = FindDouble(map, key);
  if (value > 32767) guard.Fail("too big");
  if (value < -32768) guard.Fail("too small");
  if (!(std::trunc(value) == value)) guard.Fail("decimal places lost");  // NaN too
  return static_cast<int16_t>(value);
}

// The match is exact and case-sensitive; any other text, the empty one included, throws.
eDirection MediumBuildContext::FindDirection(const TextMap& map, const std::string& key) const {
  const ErrorContextGuard guard(m_context, "FindVal<eDirection>::" + key);
  const std::string text = FindString(map, key);
  if (text == "unidir") return unidir;
  if (text == "bidir") return bidir;
  guard.Fail();
}

eInkLevel MediumBuildContext::FindInkLevel(const TextMap& map, const std::string& key) const {
  const ErrorContextGuard guard(m_context, "FindVal<eInkLevel>::" + key);
  const std::string text = FindString(map, key);
  if (text == "low") return low;
  if (text == "high") return high;
  guard.Fail();
}

// Digits and words are both accepted, but nothing else: "yes" throws and so costs the whole
// medium.
bool MediumBuildContext::FindBool(const TextMap& map, const std::string& key) const {
  const ErrorContextGuard guard(m_context, "FindVal<bool>::" + key);
  const std::string text = FindString(map, key);
  if (text == "0" || text == "false") return false;
  if (text == "1" || text == "true") return true;
  guard.Fail();
}

// The result refers into the settings argument, which must outlive it. The error text names no
// setting, because the caller's guard has already added the name.
const SettingAttributes& MediumBuildContext::FindSettingMap(const SettingMap& settings, const std::string& name) const {
  const ErrorContextGuard guard(m_context, "map<>");
  const auto found = settings.find(name);
  if (found == settings.end()) guard.Fail();
  return found->second;
}

// All four attributes are required, and min is read first, so it is the one reported when several
// are missing.
PropertySetting<int16_t> MediumBuildContext::GetShortSetting(const SettingMap& settings, const std::string& name) const {
  const ErrorContextGuard guard(m_context, "GetPropertySetting::" + name);
  const SettingAttributes& a = FindSettingMap(settings, name);
  PropertySetting<int16_t> s;
  s.min = FindShort(a, "min");
  s.max = FindShort(a, "max");
  s.numericList = FindShort(a, "numericList");
  s.cond = FindBool(a, "cond");
  return s;
}

// Only a wholly missing setting counts as absent. One that is present but lacks an attribute or
// holds a bad number still throws.
PropertySetting<int16_t> MediumBuildContext::GetOptionalShortSetting(const SettingMap& settings,
                                                                     const std::string& name) const {
  if (settings.find(name) == settings.end()) {
    PropertySetting<int16_t> absent;
    absent.absent = true;
    return absent;
  }
  return GetShortSetting(settings, name);
}

PropertySetting<float> MediumBuildContext::GetFloatSetting(const SettingMap& settings, const std::string& name) const {
  const ErrorContextGuard guard(m_context, "GetPropertySetting::" + name);
  const SettingAttributes& a = FindSettingMap(settings, name);
  PropertySetting<float> s;
  s.min = FindFloat(a, "min");
  s.max = FindFloat(a, "max");
  s.numericList = FindFloat(a, "numericList");
  s.cond = FindBool(a, "cond");
  return s;
}

// The limits are booleans here too, so a numeric range such as 1 to 9 is refused at "9".
PropertySetting<bool> MediumBuildContext::GetBoolSetting(const SettingMap& settings, const std::string& name) const {
  const ErrorContextGuard guard(m_context, "GetPropertySetting::" + name);
  const SettingAttributes& a = FindSettingMap(settings, name);
  PropertySetting<bool> s;
  s.min = FindBool(a, "min");
  s.max = FindBool(a, "max");
  s.numericList = FindBool(a, "numericList");
  s.cond = FindBool(a, "cond");
  return s;
}

// Seven attributes are required, and "Inklevel" is spelled with a small l in the input. The
// selectors are carried along unchecked, as they do not affect the key.
PrintModeSelector MediumBuildContext::GetPrintMode(const PrintModeData& printMode) const {
  const ErrorContextGuard guard(m_context, "GetPrintMode");
  const TextMap& a = printMode.attributes;
  PrintModeSelector selector;
  selector.HorizResolution = FindShort(a, "HorizResolution");
  selector.VertResolution = FindShort(a, "VertResolution");
  selector.Bpp = FindShort(a, "Bpp");
  selector.Passes = FindShort(a, "Passes");
  selector.Speed = FindShort(a, "Speed");
  selector.Direction = FindDirection(a, "Direction");
  selector.InkLevel = FindInkLevel(a, "Inklevel");
  selector.selectors = printMode.selectors;
  return selector;
}

// Three settings may be absent: OutputTension, BowCompensation and InterSwathDelayOffset. Any
// other missing one throws, and then no record is made for the medium.
MediaSettings MediumBuildContext::ReadMediaSettings(const SettingMap& settings) const {
  MediaSettings s;
  s.DryTemp = GetShortSetting(settings, "DryTemp");
  s.CureTemp = GetShortSetting(settings, "CureTemp");
  s.HeatAirFlow = GetShortSetting(settings, "HeatAirFlow");
  s.AdvanceFactor = GetShortSetting(settings, "AdvanceFactor");
  s.InputTension = GetShortSetting(settings, "InputTension");
  s.OutputTension = GetOptionalShortSetting(settings, "OutputTension");
  s.Vacuum = GetShortSetting(settings, "Vacuum");
  s.BowCompensation = GetOptionalShortSetting(settings, "BowCompensation");
  s.NavigableByOmas = GetBoolSetting(settings, "NavigableByOmas");
  s.Cutter = GetBoolSetting(settings, "Cutter");
  s.DryWarmUpOffsetTemp = GetShortSetting(settings, "DryWarmUpOffsetTemp");
  s.CureWarmUpOffsetTemp = GetShortSetting(settings, "CureWarmUpOffsetTemp");
  s.DryCoolDownOffsetTemp = GetShortSetting(settings, "DryCoolDownOffsetTemp");
  s.CureCoolDownOffsetTemp = GetShortSetting(settings, "CureCoolDownOffsetTemp");
  s.DryPowerMin = GetFloatSetting(settings, "DryPowerMin");
  s.InterSwathDelayOffset = GetOptionalShortSetting(settings, "InterSwathDelayOffset");
  return s;
}

// The first match in list order wins, so a condition without attributes, which fits every print
// mode, hides those behind it. Values are compared as text: "8" does not match "8.0". The result
// points into the vector.
const MediumCondition* FindMatchingCondition(const std::vector<MediumCondition>& conditions,
                                             const std::map<std::string, std::string>& printModeAttributes) {
  for (const MediumCondition& condition : conditions) {
    bool matches = true;
    for (const auto& [name, value] : condition.attributes) {
      const auto found = printModeAttributes.find(name);
      if (found == printModeAttributes.end() || found->second != value) {
        matches = false;
        break;
      }
    }
    if (matches) return &condition;
  }
  return nullptr;
}

// The list is parsed into a local object, so a text that fails to parse leaves the counter and the
// media of an earlier call unchanged.
bool MediumListReader::Parse(const char* xmlText, const std::string& mediumFilter) {
  GetXmlBuffer buffer(xmlText, 0);
  std::string errorContext = "Buffer";
  MediumListData data;
  if (!ParseMediumList(data, buffer.GetBuffer(), mediumFilter)) return false;
  return Build(&errorContext, data, mediumFilter);
}

// Returns whether at least one medium was stored, so a list of only unreadable media gives false
// although the counter has already been replaced. Media from earlier calls stay unless the same
// key is stored again.
bool MediumListReader::Build(std::string* errorContext, const MediumListData& data, const std::string& mediumFilter) {
  counter = data.counter;
  if (mediumFilter == kCounterOnly) return true;
  bool stored = false;
  for (const auto& [key, medium] : data.media) {
    try {
      // The guard lives inside the try block, so a throw cuts this medium's key off the context
      // before the next medium adds its own.
      const MediumBuildContext context(medium, errorContext);
      const ErrorContextGuard guard(errorContext, key);
      MediumEntry entry{medium.mediaKey, medium.longName, medium.shortName, medium.version, {}};
      for (const PrintModeData& printMode : context.medium.printModes) {
        // Each print mode starts from a fresh copy, or one mode's conditional values would leak
        // into the next. A conditional setting replaces the whole attribute map of that name;
        // nothing is merged, so it must bring its own min, max and numericList.
        SettingMap settings = context.medium.properties;
        if (const MediumCondition* condition = FindMatchingCondition(context.medium.conditions, printMode.attributes))
          for (const auto& [name, attributes] : condition->settings) settings[name] = attributes;
        const PrintModeSelector selector = context.GetPrintMode(printMode);
        entry.settings[selector] = context.ReadMediaSettings(settings);  // an equal selector keeps its key
      }
      // Stored only after every print mode was read: a medium is taken whole or not at all, and a
      // failure keeps an older record with this key.
      media[key] = std::move(entry);
      stored = true;
    } catch (const std::string&) {
      // The medium holds a value we cannot read: it is left out, the others go on.
    }
  }
  return stored;
}

MediumEntry* MediumListReader::FindMedium(const std::string& mediaKey) {
  const auto found = media.find(mediaKey);
  return found == media.end() ? nullptr : &found->second;
}

namespace {

// Rows point at characters owned by names, so a copy of this struct would still point into the
// original. A deque keeps its strings in place as it grows; a growing vector would move them.
struct PrintModeTables {
  std::vector<PrintModeTableEntry> general;
  std::vector<PrintModeTableEntry> extended;
  std::deque<std::string> names;  // stable storage for the rows' names

  // Plain and FixedDot share code digit 1, HighInk and FixedDotHighLight digit 2. Their codes stay
  // distinct because 18 passes is used for the fixed-dot kinds alone.
  enum Kind { Plain, HighInk, FixedDot, FixedDotHighLight };

  void Add(std::vector<PrintModeTableEntry>& table, bool speedVariant, int resolution, int passes, Kind kind) {
    const int variant = kind == HighInk || kind == FixedDotHighLight ? 2 : 1;
    const bool fixedDot = kind == FixedDot || kind == FixedDotHighLight;
    // For 600 dpi, 10 passes, HighInk and speed this gives 20000 + 6000 + 100 + 2 = 26102. Passes
    // must stay below 100 so as not to run into the resolution digits, and the sum must fit 16
    // bits.
    const int code = (speedVariant ? 20000 : 0) + resolution / 100 * 1000 + passes * 10 + variant;
    std::string name = std::to_string(passes) + " pass";
    if (kind == HighInk) name += " HiInk";
    if (kind == FixedDot) name += " FixDot";
    if (kind == FixedDotHighLight) name += " FixDot HiLight";
    if (speedVariant) name += " Speed";
    names.push_back(name);
    PrintModeTableEntry row{};
    row.code = static_cast<uint16_t>(code);
    row.horizontalResolution = row.verticalResolution = static_cast<uint16_t>(resolution);
    row.passes = static_cast<uint8_t>(passes);
    row.speed = speedVariant ? 60 : 40;
    row.Bpp = fixedDot ? 1 : 2;
    row.inkMode = fixedDot ? 1 : (kind == HighInk ? 6 : 3);
    // Points at the stored string, not at the local name, which dies on return.
    row.name = names.back().c_str();
    table.push_back(row);
  }

  void AddGeneralRows(std::vector<PrintModeTableEntry>& table) {
    for (int resolution : {300, 600}) {
      for (int passes : {4, 6, 8, 10, 12, 16, 20, 24, 28}) Add(table, false, resolution, passes, Plain);
      for (int passes : {10, 12, 16, 20, 24, 28}) Add(table, false, resolution, passes, HighInk);
      Add(table, false, resolution, 18, FixedDot);
    }
    Add(table, false, 1200, 18, FixedDot);
    Add(table, false, 1200, 18, FixedDotHighLight);
  }

  // The extended table repeats the general rows and then adds 2 passes at 300 and the speed
  // variants, so a model moved to it loses no code.
  PrintModeTables() {
    AddGeneralRows(general);
    AddGeneralRows(extended);
    Add(extended, false, 300, 2, Plain);
    for (int passes : {2, 4, 6, 8, 10, 12, 16}) Add(extended, true, 300, passes, Plain);
    for (int passes : {10, 12, 16}) Add(extended, true, 300, passes, HighInk);
    for (int passes : {4, 6, 8, 10, 12, 16}) Add(extended, true, 600, passes, Plain);
    for (int passes : {10, 12, 16}) Add(extended, true, 600, passes, HighInk);
  }
};

// Built on the first call and kept until the program ends, so row pointers handed out by
// FindPrintModeEntry stay valid.
const PrintModeTables& Tables() {
  static const PrintModeTables tables;
  return tables;
}

}  // namespace

// Models 3610 to 3613 and 3622 to 3628 have no entry for any code; a model not named here uses the
// general table. Code 3021 is thus found for 3601 but not for 3602.
const PrintModeTableEntry* FindPrintModeEntry(int printerModelId, int printQualityCode) {
  const std::vector<PrintModeTableEntry>* table = &Tables().general;
  if (printerModelId == 3601 || printerModelId == 3603) table = &Tables().extended;
  if ((printerModelId >= 3610 && printerModelId <= 3613) || (printerModelId >= 3622 && printerModelId <= 3628))
    return nullptr;
  for (const PrintModeTableEntry& row : *table)
    if (row.code == printQualityCode) return &row;
  return nullptr;
}

// The direction is cast without a check, so the caller must pass the number of an eDirection
// value. The selectors stay empty, which does not hinder a lookup.
PrintModeSelector MakePrintModeSelector(const PrintModeTableEntry& row, int direction) {
  PrintModeSelector selector;
  selector.HorizResolution = static_cast<int16_t>(row.horizontalResolution);
  selector.VertResolution = static_cast<int16_t>(row.verticalResolution);
  selector.Passes = row.passes;
  selector.Speed = row.speed;
  selector.Bpp = row.Bpp;
  selector.Direction = static_cast<eDirection>(direction);
  // Only HighInk rows carry ink mode 6; the fixed-dot kinds, HiLight included, come out as low.
  selector.InkLevel = row.inkMode == 6 ? high : low;
  return selector;
}
