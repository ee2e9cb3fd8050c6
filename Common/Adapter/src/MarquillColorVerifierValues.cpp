// The verification page's tables: a strip's comparison values, one row per criterion, masked
// where the result ignores the criterion, and the criteria's result flags.
#include <algorithm>

#include <HelperClass/CutMarks.h>
#include <HelperClass/TextHelpers.h>
#include <Localization/TranslationDictionary.h>

#include "Adapter/MarquillColorVerifierAdapter.h"
#include "Adapter/TicketTypes.h"
#include "VerifierKeys.h"

using verifier::MeasurementKey;

namespace {

constexpr int kRows = 27;
// Ten criteria with three levels each, so a slot divided by 3 is the criterion and the remainder
// its level.
constexpr int kPsdSlots = 30;
constexpr const char* kNoValue = "--";

// The PSD criterion names in slot order, three levels (A, B, C) per criterion.
const char* const kPsdNames[kPsdSlots] = {
    "PSD Black point delta L A",        "PSD Black point delta L B",        "PSD Black point delta L C",
    "PSD White point delta E A",        "PSD White point delta E B",        "PSD White point delta E C",
    "PSD Average all patches A",        "PSD Average all patches B",        "PSD Average all patches C",
    "PSD Maximum all patches A",        "PSD Maximum all patches B",        "PSD Maximum all patches C",
    "PSD Maximum Paper White A",        "PSD Maximum Paper White B",        "PSD Maximum Paper White C",
    "PSD Maximum for 95% of patches A", "PSD Maximum for 95% of patches B", "PSD Maximum for 95% of patches C",
    "PSD Maximum Hue CMYRGB A",         "PSD Maximum Hue CMYRGB B",         "PSD Maximum Hue CMYRGB C",
    "PSD Average CMYK Delta Ch A",      "PSD Average CMYK Delta Ch B",      "PSD Average CMYK Delta Ch C",
    "PSD Spot Color delta E A",         "PSD Spot Color delta E B",         "PSD Spot Color delta E C",
    "PSD Maximum CMYK Delta Ch A",      "PSD Maximum CMYK Delta Ch B",      "PSD Maximum CMYK Delta Ch C",
};

// A slot the map does not hold is absent, as one it marks -1.
int IndexOf(const PsdIndexMap& map, int slot) {
  const auto it = map.find(slot);
  return it == map.end() ? -1 : it->second;
}

void FillNoValues(VerifierResultTable& table) {
  table.clear();
  for (int row = 0; row < kRows; ++row) table[row] = kNoValue;
}

}  // namespace

// -1 is the mark for no value, so a real -1 cannot be shown. 1.5 becomes "1.5" with 1 decimal,
// "1.500" with 3, and "1.50" with 2 or a count that has no case of its own.
wxString MarquillColorVerifierAdapter::FormatValue(double value, int decimals) {
  if (value == -1) return kNoValue;
  if (decimals == 1) return wxString::Format("%0.1f", value);
  if (decimals == 3) return wxString::Format("%0.3f", value);
  if (decimals != 0) return wxString::Format("%0.2f", value);
  // The separator "%f" wrote, which need not be the user's.
  wxString text = wxString::Format("%f", value);
  TrimTrailingZeros(text);
  return text;
}

// Picks the decimals in this order: the stored count, at most 2; 1 for an editable preset; else
// what the value itself needs after rounding to two places. 2.5 is written "2.500000" and gives 1,
// 1.25 gives 2, and 3 gives 0.
int MarquillColorVerifierAdapter::GetDisplayDecimals(double value, int editable, int storedDecimals) {
  if (storedDecimals >= 0) return std::min(storedDecimals, 2);
  if (editable == 1) return 1;
  // Written with ! so that NaN ends here too, besides -1 and anything below it.
  if (!(value > -1)) return 0;
  const wxString text = wxString::Format("%f", RoundHalfAwayFromZero(value * 100) / 100);
  const size_t separator = text.find_first_of(".,");
  if (separator == wxString::npos) return 0;
  int digits = 0;
  // Counting stops at the first 0, so 1.05 gives 0 decimals. FormatValue then takes its "%f"
  // route, which does not round to a whole number.
  for (size_t i = separator + 1; i < text.length() && text[i] != '0'; ++i) ++digits;
  return std::min(digits, 2);
}

void MarquillColorVerifierAdapter::FormatValueCell(VerifierResultTable& table, double value, int presetId, int strip,
                                                   int row) {
  // The strip's own decimals go first; the preset is asked only when the strip has none.
  int decimals = GetDecimalPlacesOfValue(row, strip);
  if (decimals == -1)
    decimals = GetDisplayDecimals(value, GetIntValue(TT_VERIFIERPRESET, presetId, "Editable", -1),
                                  GetIntValue(TT_VERIFIERPRESET, presetId, row, "Values/DecimalPlaces", -1));
  table[row] = FormatValue(value, decimals);
}

void MarquillColorVerifierAdapter::FillValuesTable(VerifierResultTable& table, int presetId, int strip) {
  FillNoValues(table);
  const std::string key = MeasurementKey("Values/Preset", strip);
  // Rows outside kNonPsdRows keep the no-value text, and a missing value reads as -1, which is
  // shown the same way.
  for (const int row : verifier::kNonPsdRows)
    FormatValueCell(table, GetDoubleValue(row, key.c_str(), -1), presetId, strip, row);
}

void MarquillColorVerifierAdapter::GetComparisonPresetValues(VerifierResultTable& table, int strip,
                                                             bool informativeShown) {
  FillValuesTable(table, GetComparisonMethod(strip), strip);
  MaskIgnoredValues(table, strip, informativeShown);
}

// The preset's flags, or the ticket's own when the strip has no preset.
MarquillColorVerifierAdapter::FlagSource MarquillColorVerifierAdapter::ResultFlagSource(int presetId, int strip,
                                                                                       bool psd) {
  // 0 is a preset id here. Only a negative one leads to the flags on the ticket itself, which
  // CopyUsedForResultToWorkflow writes for a workflow.
  if (presetId >= 0) return {TT_VERIFIERPRESET, presetId, psd ? "Values/UsedForPSDResult" : "Values/UsedForResult"};
  const bool psdFlags = GetIntValue(MeasurementKey("PSDPreset", strip).c_str(), -1) == 1;
  const char* key = psdFlags ? "NoPresetSelected/Values/UsedForPSDResult" : "NoPresetSelected/Values/UsedForResult";
  return {m_TicketType, m_TicketId, verifier::StripKey(key, strip)};
}

// Goes from the slot to its index in the strip's name list, then to the flag at that index in the
// source, so the source's flags must be in the order of the strip's names. -1 means that either is
// missing.
int MarquillColorVerifierAdapter::FlagAt(const FlagSource& source, const PsdIndexMap& map, int slot) {
  const int index = IndexOf(map, slot);
  if (index < 0) return -1;
  return GetIntValue(source.type, source.id, index, source.key.c_str(), -1);
}

void MarquillColorVerifierAdapter::MaskIgnoredValues(VerifierResultTable& table, int strip, bool informativeShown) {
  if (table.empty()) return;
  const FlagSource source = ResultFlagSource(GetComparisonMethod(strip), strip, false);
  if (source.id < 0) return;
  for (auto& [row, text] : table) {
    const int flag = GetIntValue(source.type, source.id, row, source.key.c_str(), -1);
    // A flag of 1 keeps the value, 2 keeps it only with informativeShown, and 0 or a missing flag
    // hides it.
    if (flag < 1 || (!informativeShown && flag == 2)) text = TranslateKey(kNoValue);
  }
}

void MarquillColorVerifierAdapter::BuildPSDIndexMap(int strip, PsdIndexMap& map) {
  wxArrayString names;
  GetStringValues(MeasurementKey(IsPsdStrip(strip) ? "Values/PSDName" : "Values/Name", strip).c_str(), names);
  const int entries = static_cast<int>(map.size());
  // Resets slots 0 to size - 1, so a reused map keeps old entries unless its keys run from 0
  // without gaps. An empty map gets only the slots found below.
  for (int k = 0; k < entries; ++k) map[k] = -1;
  // If the fifth stored name is "PSD Average all patches A", slot 6 gets index 4. Unknown names
  // are skipped, and of equal names the last one wins.
  for (size_t i = 0; i < names.size(); ++i)
    for (int slot = 0; slot < kPsdSlots; ++slot)
      if (names[i] == kPsdNames[slot]) map[slot] = static_cast<int>(i);
}

// Only the first level is looked up in the map. B and C are read from the two entries after it, so
// the three levels must be stored next to each other in the order A, B, C.
wxString MarquillColorVerifierAdapter::FormatValueTriple(int firstSlot, const char* key, const PsdIndexMap& map,
                                                         double defaultValue, int strip) {
  const int first = IndexOf(map, firstSlot);
  if (first == -1) return kNoValue;
  // Decimals are kept per criterion, not per level: slot 6 asks for index 2.
  const int decimals = GetDecimalPlacesOfValue(firstSlot / 3, strip);
  wxString out;
  bool allMissing = true;
  for (int level = 0; level < 3; ++level) {
    const double value = GetDoubleValue(first + level, key, defaultValue);
    allMissing = allMissing && value == -1;
    const wxString text = FormatValue(value, decimals);
    const int width = level == 0 ? 5 : 6;
    // Two blanks for each missing character: "1.5" gets four in the first column, of width 5, and
    // six in the others, of width 6.
    for (int n = static_cast<int>(text.length()); n < width; ++n) out += "  ";
    out += text;
  }
  return allMissing ? wxString(kNoValue) : out;
}

void MarquillColorVerifierAdapter::GetPSDValuesTable(VerifierResultTable& table, int strip, const PsdIndexMap& map) {
  FillNoValues(table);
  const std::string key = MeasurementKey("Values/PSDPreset", strip);
  for (const auto& [slot, row] : m_psdRowMap) table[row] = FormatValueTriple(slot, key.c_str(), map, -1, strip);
}

// The map must have been built by BuildPSDIndexMap for the same strip, as values and flags are
// both looked up through it.
void MarquillColorVerifierAdapter::GetComparisonPSDValues(VerifierResultTable& table, int strip, PsdIndexMap map,
                                                          bool informativeShown) {
  GetPSDValuesTable(table, strip, map);
  MaskIgnoredPSDValues(table, strip, informativeShown, map);
}

void MarquillColorVerifierAdapter::MaskIgnoredPSDValues(VerifierResultTable& table, int strip, bool informativeShown,
                                                        const PsdIndexMap& map) {
  if (table.empty()) return;
  const FlagSource source = ResultFlagSource(GetComparisonMethod(strip), strip, true);
  if (source.id < 0) return;
  for (const auto& [slot, row] : m_psdRowMap) {
    bool kept = false;
    for (int level = 0; level < 3; ++level) {
      const int flag = FlagAt(source, map, slot + level);
      // One level that counts keeps the whole row, since the three share a cell. Flags 0, 1, 0
      // keep it; 0, 2, 0 keep it only with informativeShown.
      kept = kept || (flag > 0 && (informativeShown || flag != 2));
    }
    if (!kept) table[row] = kNoValue;
  }
}

void MarquillColorVerifierAdapter::GetUsedForResultFlags(VerifierResultTable& table, int presetId, int strip,
                                                         PsdIndexMap map) {
  const bool psd = IsPsdStrip(strip);
  const FlagSource source = ResultFlagSource(presetId, strip, psd);
  if (!psd) {
    for (const int row : verifier::kNonPsdRows)
      table[row] = wxString::Format("%d", GetIntValue(source.type, source.id, row, source.key.c_str(), -1));
    return;
  }
  for (int row = 0; row < 26; ++row) table[row] = "-1";
  for (const auto& [slot, row] : m_psdRowMap) {
    const int a = FlagAt(source, map, slot);
    const int b = FlagAt(source, map, slot + 1);
    const int c = FlagAt(source, map, slot + 2);
    // Stricter than MaskIgnoredPSDValues: a row gets 1 or 2 only when its three levels agree, and
    // flags 1, 1, 2 write nothing.
    if (a == 1 && b == 1 && c == 1)
      table[row] = "1";
    else if (a == 2 && b == 2 && c == 2)
      table[row] = "2";
  }
}
