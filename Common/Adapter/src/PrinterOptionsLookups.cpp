// The printer's options: lookups by id and by name, supported values and capability verdicts.
#include <Quillet/Quillet.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "Adapter/PrinterOptionsKeys.h"
#include "Adapter/SupportedFeatureAdapter.h"
#include "Adapter/TicketTypes.h"

namespace K = PrinterOptionsKey;

namespace {
// A printer that lists this option has no printer mode, unless IsHP25500Model() has already
// decided otherwise.
constexpr int kPrintModeOffOption = 59;
constexpr int kPrintAndCutOption = 86;
// Works the other way round from option 86: listing it rules the contour cutting check box out.
constexpr int kNoContourCutOption = 140;
// Operations 0 to 3 count as print and cut.
constexpr int kMaxPrintTagOperation = 3;

// For these two models an option that claims zero supported values still takes up one place in the
// flat value arrays, which moves the start of the options after it.
bool TakesZeroAsOne(int modelId) { return modelId == 261 || modelId == 262; }

// The first name equal ignoring case, or -1.
int NamePosition(const std::vector<wxString>& names, const wxString& name) {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i].CmpNoCase(name) == 0) return static_cast<int>(i);
  return -1;
}

// Guards factors and steps: 0 and negative values become 1.0, so a division by the result is
// always defined.
double AtLeastOne(int value) { return value <= 0 ? 1.0 : static_cast<double>(value); }
}  // namespace

// Ints, Doubles and Texts read whole arrays of the printer's options from the special settings
// ticket, not from the media preset. Each call reads the ticket again, so callers that need an
// array more than once keep their own copy.
std::vector<int> QorvikMediaSpecialSettingsAdapter::Ints(const char* key) {
  std::vector<int> out;
  GetIntArray(TT_PRINTEROPTIONS, GetSpecialSettingsTicketID(), key, out);
  return out;
}
std::vector<double> QorvikMediaSpecialSettingsAdapter::Doubles(const char* key) {
  std::vector<double> out;
  GetDoubleArray(TT_PRINTEROPTIONS, GetSpecialSettingsTicketID(), key, out);
  return out;
}
std::vector<wxString> QorvikMediaSpecialSettingsAdapter::Texts(const char* key) {
  std::vector<wxString> out;
  GetStringArray(TT_PRINTEROPTIONS, GetSpecialSettingsTicketID(), key, out);
  return out;
}

// Gives the position of the id in the id array, which is also where the option's default is read,
// or -1. With duplicate ids the first one counts.
int QorvikMediaSpecialSettingsAdapter::FindOptionIndex(int optionId) {
  const std::vector<int> ids = Ints(K::kOptionId);
  const auto it = std::find(ids.begin(), ids.end(), optionId);
  return it == ids.end() ? -1 : static_cast<int>(it - ids.begin());
}

// Takes a position, not an option id, so ids have to go through FindOptionIndex first. The
// fallback of 0 can't be told apart from a stored 0.
int QorvikMediaSpecialSettingsAdapter::OptionInt(const char* key, int position) {
  return GetIntValue(TT_PRINTEROPTIONS, GetSpecialSettingsTicketID(), position, key, 0);
}

// The fallback serves two cases: an option that isn't listed and a listed option without a default
// value.
int QorvikMediaSpecialSettingsAdapter::GetOptionDefault(int optionId, int fallback) {
  const int id = GetSpecialSettingsTicketID();
  const int position = FindIntIndex(TT_PRINTEROPTIONS, id, K::kOptionId, optionId);
  if (position == -1) return fallback;
  return GetIntValue(TT_PRINTEROPTIONS, id, position, K::kOptionDefault, fallback);
}

void QorvikMediaSpecialSettingsAdapter::FindOptionByName(int& start, int& count, int& defaultValue,
                                                         const wxString& name) {
  // Seeded with the caller's value, so that a name that isn't found leaves defaultValue as it was.
  // The cast back drops any fraction.
  double value = defaultValue;
  FindOptionByName(start, count, value, name);
  defaultValue = static_cast<int>(value);
}

// The values of all options lie one after another in flat arrays. This finds the option by name,
// ignoring case, and gives the part of those arrays that belongs to it. If the name is unknown,
// start and count are 0 and defaultValue keeps the caller's value.
void QorvikMediaSpecialSettingsAdapter::FindOptionByName(int& start, int& count, double& defaultValue,
                                                         const wxString& name) {
  start = 0;
  count = 0;
  const bool zeroIsOne = TakesZeroAsOne(GetPrinterModelID());
  const std::vector<wxString> names = Texts(K::kOptionName);
  const std::vector<int> counts = Ints(K::kOptionCount);
  // A name without a count can't be given a range, so names beyond the end of the counts are not
  // searched.
  const std::size_t n = std::min(names.size(), counts.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (names[i].CmpNoCase(name) != 0) continue;
    // The start is the sum of the counts before the entry. Counts {2, 0, 3} give the third option
    // start 2 and count 3; on model 261 the zero counts as one and the start becomes 3.
    const FlatRange range = FlatRangeOf(counts, i, zeroIsOne);
    start = range.start;
    count = range.count;
    // Defaults are stored one per option, so they are read at the option's own position and not at
    // the start of its values.
    defaultValue = OptionInt(K::kOptionDefault, static_cast<int>(i));
    return;
  }
}

// Returns 0 for an unknown name, so the caller can't tell a missing option from a default of 0.
int QorvikMediaSpecialSettingsAdapter::GetOptionDefaultByName(const wxString& name) {
  const int at = NamePosition(Texts(K::kOptionName), name);
  return at == -1 ? 0 : OptionInt(K::kOptionDefault, at);
}

// Unlike GetOptionDefaultByName, a missing option gives -1 here and stays distinct from a default
// of 0.
int QorvikMediaSpecialSettingsAdapter::GetPrintDirectionOptionDefault() {
  const int at = NamePosition(Texts(K::kOptionName), "Print direction");
  return at == -1 ? -1 : OptionInt(K::kOptionDefault, at);
}

// An unknown name leaves the count at 0 and so gives false.
bool QorvikMediaSpecialSettingsAdapter::HasTwoPrintDirections() {
  int start = 0, count = 0, defaultValue = 0;
  FindOptionByName(start, count, defaultValue, "Print direction");
  return count == 2;
}

// The divisor that turns stored ints into real values. A missing or zero factor becomes 1.0 and
// leaves them unscaled.
double QorvikMediaSpecialSettingsAdapter::Factor(int position) {
  return AtLeastOne(OptionInt(K::kOptionFactor, position));
}
// The position here and in the functions below is one in the flat value arrays, such as start to
// start + count - 1 of a range. This one returns the stored number unscaled.
int QorvikMediaSpecialSettingsAdapter::GetOptionSupValue1(int position) { return OptionInt(K::kOptionValue1, position); }
// A stored 25 with factor 10 gives 2.5.
double QorvikMediaSpecialSettingsAdapter::GetOptionSupValue1Scaled(int position) {
  return OptionInt(K::kOptionValue1, position) / Factor(position);
}
double QorvikMediaSpecialSettingsAdapter::GetOptionSupValue2(int position) {
  return OptionInt(K::kOptionValue2, position) / Factor(position);
}
// A step of 0 becomes 1 before scaling, so the result is never zero: step 0 with factor 100 gives
// 0.01, step 5 gives 0.05.
double QorvikMediaSpecialSettingsAdapter::GetOptionSupStep(int position) {
  return AtLeastOne(OptionInt(K::kOptionStep, position)) / Factor(position);
}
wxString QorvikMediaSpecialSettingsAdapter::GetOptionSupName(int position) {
  return GetStringValue(TT_PRINTEROPTIONS, GetSpecialSettingsTicketID(), position, K::kOptionSupName, wxString());
}

// The incoming start is the base of the sum, so callers must set it, normally to 0. Ids {98, 102,
// 137} with counts {2, 3, 1} and base 0 give option 137 start 5 and count 1. For an id that isn't
// listed, start ends at 6, behind the last value, and count keeps the caller's value.
bool QorvikMediaSpecialSettingsAdapter::OptionRange(int optionId, int& start, int& count) {
  const std::vector<int> ids = Ints(K::kOptionId);
  const std::vector<int> counts = Ints(K::kOptionCount);
  // Counts missing at the end own nothing: the walk never reads past the count array. A
  // negative count owns nothing, and the sum is wide and clamped, so that start + count stays
  // an int.
  int64_t first = start;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const int64_t owned = i < counts.size() ? std::max(counts[i], 0) : 0;
    // Set before the id is compared, so a match sees the sum of the options in front of it and not
    // its own count.
    start = static_cast<int>(std::min<int64_t>(first, INT_MAX));
    if (ids[i] == optionId) {
      count = static_cast<int>(std::min<int64_t>(owned, INT_MAX - int64_t{start}));
      return true;
    }
    first = std::min<int64_t>(first + owned, INT_MAX);
  }
  start = static_cast<int>(first);
  return false;
}

// Passes the range and the verdict of OptionRange through unchanged and only adds a log line. What
// the callers have put in start matters here too.
bool QorvikMediaSpecialSettingsAdapter::LogRange(const char* name, const char* what, int optionId, int& start,
                                                 int& count) {
  const bool found = OptionRange(optionId, start, count);
  QLOG(6, "QorvikMediaSpecialSettingsAdapter::%s():  %s is %s", name, what, found ? "Supported" : "NOT Supported");
  return found;
}

bool QorvikMediaSpecialSettingsAdapter::IsMetallicInkMixingSupported(int& start, int& count) {
  return LogRange("IsMetallicInkMixingSupported", "Metallic Ink Mixing", 98, start, count);
}
bool QorvikMediaSpecialSettingsAdapter::IsMetallicInkModeSupported(int& start, int& count) {
  return LogRange("IsMetallicInkModeSupported", "Metallic Ink Mode", 102, start, count);
}
bool QorvikMediaSpecialSettingsAdapter::IsPrimerInkModeSupported(int& start, int& count) {
  return LogRange("IsPrimerInkModeSupported", "Primier Ink Mode", 137, start, count);
}
// The same search as in the functions above, without the log line.
bool QorvikMediaSpecialSettingsAdapter::FindOption61Range(int& start, int& count) {
  return OptionRange(61, start, count);
}
bool QorvikMediaSpecialSettingsAdapter::FindOption101Range(int& start, int& count) {
  return OptionRange(101, start, count);
}

bool QorvikMediaSpecialSettingsAdapter::IsOption15Supported() { return IsOptionListed(15); }
// The position is tested first because the read falls back to 0, which would make a missing option
// look like one with a zero default.
bool QorvikMediaSpecialSettingsAdapter::IsOption15DefaultZero() {
  const int position = FindOptionIndex(15);
  return position != -1 && OptionInt(K::kOptionDefault, position) == 0;
}
bool QorvikMediaSpecialSettingsAdapter::IsOption86Supported() { return IsOptionListed(kPrintAndCutOption); }
bool QorvikMediaSpecialSettingsAdapter::IsOption87Supported() { return IsOptionListed(87); }
bool QorvikMediaSpecialSettingsAdapter::IsOption90Supported() { return IsOptionListed(90); }
// On false the index is -1 and must not be used as a position.
bool QorvikMediaSpecialSettingsAdapter::FindOption91(int& index) {
  index = FindOptionIndex(91);
  return index != -1;
}
bool QorvikMediaSpecialSettingsAdapter::IsOption92Supported() { return IsOptionListed(92); }
bool QorvikMediaSpecialSettingsAdapter::IsOption93Supported() { return IsOptionListed(93); }
bool QorvikMediaSpecialSettingsAdapter::FindOption95(int& index) {
  index = FindOptionIndex(95);
  return index != -1;
}
bool QorvikMediaSpecialSettingsAdapter::IsOption96Supported() { return IsOptionListed(96); }
bool QorvikMediaSpecialSettingsAdapter::IsOption117Supported() { return IsOptionListed(117); }
bool QorvikMediaSpecialSettingsAdapter::IsOption138Supported() { return IsOptionListed(138); }
// The verdict is inverted: true means that the printer does not list the option.
bool QorvikMediaSpecialSettingsAdapter::IsOption143Missing() { return !IsOptionListed(143); }
bool QorvikMediaSpecialSettingsAdapter::IsOption144Supported() { return IsOptionListed(144); }
// Here and in the next two functions the models of IsHP25500Model() count as supported even if the
// option isn't listed.
bool QorvikMediaSpecialSettingsAdapter::IsOption692Supported() { return IsOptionListed(692) || IsHP25500Model(); }
bool QorvikMediaSpecialSettingsAdapter::IsPrinterMediaTypeSupported() {
  return IsOptionListed(693) || IsHP25500Model();
}
bool QorvikMediaSpecialSettingsAdapter::IsPrinterResolutionSupported() {
  return IsOptionListed(57) || IsHP25500Model();
}

int QorvikMediaSpecialSettingsAdapter::GetPrinterModelID() { return GetSpecialSettingsInt(K::kModelId, 0); }
int QorvikMediaSpecialSettingsAdapter::GetManufacturerID() { return GetSpecialSettingsInt(K::kManufacturerId, 0); }

// The bounds of the range are included: 3600, 3601, 3602 and 3603 all match, besides 282 and 283.
bool QorvikMediaSpecialSettingsAdapter::IsHP25500Model() {
  const int model = GetPrinterModelID();
  return model == 282 || model == 283 || (model >= 3600 && model <= 3603);
}

void QorvikMediaSpecialSettingsAdapter::GetFeatureRectanglePluginIDs(std::vector<wxString>& ids) {
  ids.clear();
  // This array is looked up by printer model id, whereas the reads through Ints, Doubles and Texts
  // use the special settings ticket id.
  GetStringArray(TT_PRINTEROPTIONS, GetPrinterModelID(), K::kFeatureRectanglePlugins, ids);
}

// The order of the checks decides: the model test comes first, so option 59 has no effect on those
// models. After that the printer needs mode values, mode names and a non-empty index table.
bool QorvikMediaSpecialSettingsAdapter::IsPrinterModeSupported() {
  if (IsHP25500Model()) {
    QLOG(6, "QorvikMediaSpecialSettingsAdapter::IsPrinterModeSupported(): IsHP25500Model() returned true. It means "
            "PrinterMode is Supported ");
    return true;
  }
  if (IsOptionListed(kPrintModeOffOption)) return false;
  std::vector<int> table;
  // The table may already be narrowed to the output colour mode of the EPL, so a table too short
  // to reach that colour's block counts as empty.
  GetQualityIndexTable(table);
  if (Ints(K::kQualityValue).empty() || Texts(K::kQualityName).empty() || table.empty()) return false;
  QLOG(6, "QorvikMediaSpecialSettingsAdapter::IsPrinterModeSupported():  PrinterMode is Supported ");
  return true;
}

bool QorvikMediaSpecialSettingsAdapter::IsPrinterConfiguredToPrintAndCut() {
  // The preset holds its own print-tag operation; compared unsigned, negative values fail.
  const auto operation = static_cast<unsigned>(GetIntValue(m_Type, m_MediaPresetId, "Output/PrintTagOperation", 0));
  // As unsigned, -1 becomes a huge number and fails the test against 3. A preset without the key
  // reads as 0 and passes, so for it the listing of option 86 alone decides.
  const bool configured = IsOption86Supported() && operation <= kMaxPrintTagOperation;
  QLOG(6, "QorvikMediaSpecialSettingsAdapter::IsPrinterConfiguredToPrintAndCut():  Printer is %s",
       configured ? "Configured To Print And Cut" : "NOT Configured To Print And Cut");
  return configured;
}

// Needs three things at once: feature 13, option 86 listed and option 140 not listed.
bool QorvikMediaSpecialSettingsAdapter::IsPrinterContourCuttingCheckBoxSupported() {
  if (!SupportedFeatureAdapter().IsFeature13Supported() || !IsOption86Supported()) return false;
  QLOG(6, "QorvikMediaSpecialSettingsAdapter::IsPrinterContourCuttingCheckBoxSupported(): Server Supports Printer "
          "And Cut");
  return FindIntIndex(TT_PRINTEROPTIONS, GetSpecialSettingsTicketID(), K::kOptionId, kNoContourCutOption) == -1;
}
