// Print modes, resolutions, media types and smoothing of a media preset, with their fall-backs
// to the linearisation, the custom-GUI meta entries and the printer's defaults.
#include <Quillet/Quillet.h>

#include <algorithm>
#include <cstdlib>

#include <HelperClass/CutMarks.h>

#include "Adapter/EPLPropsReader.h"
#include "Adapter/PrinterAdapter.h"
#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "Adapter/PrinterOptionsKeys.h"
#include "Adapter/TicketTypes.h"

namespace K = PrinterOptionsKey;

namespace {
// These keys belong to the media preset. Some have a namesake in K, such as K::kResolutionX and
// K::kMediaTypeId, which addresses the printer's options; mixing them up still compiles but reads
// another ticket.
constexpr const char* kPrintQuality = "Output/Prn/Specific/PrintQuality";
constexpr const char* kPrintQualityName = "Output/Prn/Specific/PrintQualityName";
constexpr const char* kResolutionX = "Output/Prn/Printer/ResolutionX";
constexpr const char* kResolutionY = "Output/Prn/Printer/ResolutionY";
constexpr const char* kSmoothingLevel = "Output/Prn/Specific/SmoothingLevel";
constexpr const char* kSmoothingLevelName = "Output/Prn/Specific/SmoothingLevelName";
constexpr const char* kMediaTypeId = "Output/Prn/Media/Spec/TypeID";
constexpr const char* kMediaTypeName = "Output/Prn/Media/Spec/TypeName";

// Reads the leading number and ignores what follows: "12 dpi" gives 12, and text without a number
// gives 0.
int Decimal(const wxString& text) { return static_cast<int>(std::strtol(text.utf8_str().data(), nullptr, 10)); }
// The decimal separator strtod accepts depends on the C locale in force.
double DecimalNumber(const wxString& text) { return std::strtod(text.utf8_str().data(), nullptr); }

// Gives the first of equal values, or -1. Callers use the position in parallel arrays, so they
// have to check for -1 and for the length of the other array.
template <class T>
int PositionOf(const std::vector<T>& values, const T& value) {
  const auto it = std::find(values.begin(), values.end(), value);
  return it == values.end() ? -1 : static_cast<int>(it - values.begin());
}
}  // namespace

void QorvikMediaSpecialSettingsAdapter::GetQualityValues(std::vector<int>& out) { out = Ints(K::kQualityValue); }
void QorvikMediaSpecialSettingsAdapter::GetQualityNames(std::vector<wxString>& out) { out = Texts(K::kQualityName); }
void QorvikMediaSpecialSettingsAdapter::GetSmoothingLevelNames(std::vector<wxString>& out) {
  out = Texts(K::kQualitySmoothingNames);
}
void QorvikMediaSpecialSettingsAdapter::GetColorNames(std::vector<wxString>& out) { out = Texts(K::kColorName); }
void QorvikMediaSpecialSettingsAdapter::GetSupportedResolutionsX(std::vector<double>& out) {
  out = Doubles(K::kResolutionX);
}
void QorvikMediaSpecialSettingsAdapter::GetSupportedResolutionsY(std::vector<double>& out) {
  out = Doubles(K::kResolutionY);
}
// -1.0 stands for "no default" on either axis.
double QorvikMediaSpecialSettingsAdapter::GetDefaultResolutionX() {
  return GetDoubleValue(TT_PRINTEROPTIONS, GetSpecialSettingsTicketID(), K::kDefaultResolutionX, -1.0);
}
double QorvikMediaSpecialSettingsAdapter::GetDefaultResolutionY() {
  return GetDoubleValue(TT_PRINTEROPTIONS, GetSpecialSettingsTicketID(), K::kDefaultResolutionY, -1.0);
}
void QorvikMediaSpecialSettingsAdapter::GetSupportedMediaTypeIDs(std::vector<int>& out) {
  out = Ints(K::kMediaTypeId);
}
void QorvikMediaSpecialSettingsAdapter::GetSupportedMediaTypeNames(std::vector<wxString>& out) {
  out = Texts(K::kMediaTypeName);
}
int QorvikMediaSpecialSettingsAdapter::GetSupportedMediaTypeIDAt(int index) {
  return GetIntValue(TT_PRINTEROPTIONS, GetSpecialSettingsTicketID(), index, K::kMediaTypeId, -1);
}

// -1 means that the preset has no quality of its own; ResolvedQuality relies on this to go on to
// the EPL.
int QorvikMediaSpecialSettingsAdapter::GetPrintQuality() { return GetIntValue(m_Type, m_MediaPresetId, kPrintQuality, -1); }
void QorvikMediaSpecialSettingsAdapter::SetPrintQuality(int quality) {
  SetIntValue(m_Type, m_MediaPresetId, kPrintQuality, quality, -1);
}
wxString QorvikMediaSpecialSettingsAdapter::GetPrintQualityName() {
  // The default name is worked out on each call, even when the preset has a name.
  return GetStringValue(m_Type, m_MediaPresetId, kPrintQualityName, GetDefaultPrintQualityName());
}
void QorvikMediaSpecialSettingsAdapter::SetPrintQualityName(const wxString& name) {
  SetStringValue(m_Type, m_MediaPresetId, kPrintQualityName, name, -1);
}

// Goes from the preset to the EPL and then to the custom-GUI entries, and returns -1 if none of
// them gives a quality. With -1 in the preset, 0 in the EPL and entries {"4", "6"}, the result is
// 4.
int QorvikMediaSpecialSettingsAdapter::ResolvedQuality() {
  int quality = GetPrintQuality();
  // Only -1 leads to the EPL. A stored 0 skips it and goes straight to the custom-GUI entries.
  if (quality == -1) {
    const int epl = GetEPLID();
    if (epl != -1) quality = CEPLPropsReader(epl).GetPrintQuality();
  }
  if (quality >= 1) return quality;
  const std::vector<wxString> meta = GetCustomGuiSupportedValues(K::kMetaQualityId);
  // Only the first entry is used; if it isn't a number, the result is 0 and not -1.
  return meta.empty() ? -1 : Decimal(meta.front());
}

int QorvikMediaSpecialSettingsAdapter::GetResolvedPrintQuality() {
  const int quality = ResolvedQuality();
  // Only -1 is replaced by the printer's default, so a 0 from the custom-GUI entries is passed on.
  return quality == -1 ? GetDefaultPrintMode() : quality;
}

// Prefers the printer's stated default, then its first listed mode; -1 means that it lists none.
int QorvikMediaSpecialSettingsAdapter::GetDefaultPrintMode() {
  const int mode = GetSpecialSettingsInt(K::kDefaultPrintMode, -1);
  if (mode != -1) return mode;
  const std::vector<int> values = Ints(K::kQualityValue);
  return values.empty() ? -1 : values.front();
}

wxString QorvikMediaSpecialSettingsAdapter::GetDefaultPrintQualityName() {
  const wxString name = GetSpecialSettingsString(K::kDefaultPrintModeName, wxString());
  if (!name.empty()) return name;
  const int mode = GetDefaultPrintMode();
  const std::vector<wxString> names = Texts(K::kQualityName);
  const std::vector<int> values = Ints(K::kQualityValue);
  // Names and values are parallel arrays. If their lengths differ, a position in one says nothing
  // about the other, so no name is given.
  if (names.size() != values.size()) return wxString();
  const int at = PositionOf(values, mode);
  return at == -1 ? wxString() : names[at];
}

// Returns the whole table, or only the block of the current colour mode if the printer keeps one
// block per colour. With 2 resolutions and 3 quality names a block has 6 elements, and the second
// colour owns elements 6 to 11. The result then has the same layout as a table without colours, so
// callers needn't know the difference.
void QorvikMediaSpecialSettingsAdapter::GetQualityIndexTable(std::vector<int>& out) {
  out = Ints(K::kQualityIndex);
  if (!GetBoolValue(TT_PRINTEROPTIONS, GetSpecialSettingsTicketID(), K::kQualityUseColor, false)) return;
  const std::size_t block = Doubles(K::kResolutionX).size() * Texts(K::kQualityName).size();
  const int colour = CEPLPropsReader(GetEPLID()).GetOutputColorMode();
  // A colour mode the printer doesn't list falls back to the first block. IsColorModeSupported
  // tells the two cases apart.
  const int at = std::max(PositionOf(Ints(K::kColorValue), colour), 0);
  // A short table gives the elements of the block that are present.
  const std::size_t first = std::min(out.size(), at * block);
  // Both ends are limited to the table, so a block that lies wholly behind its end gives an empty
  // vector and not an invalid range.
  const std::size_t last = std::min(out.size(), first + block);
  out = std::vector<int>(out.begin() + first, out.begin() + last);
}

// Turns one resolution's chunk of the index table into quality values, keeping the table's order.
// The result is empty if the resolution is out of range or the two axis lists don't match.
void QorvikMediaSpecialSettingsAdapter::QualitiesOfChunk(std::vector<int>& out, int resolution,
                                                         const std::vector<int>* candidates) {
  out.clear();
  const std::size_t count = Doubles(K::kResolutionX).size();
  // The test for zero must come before the division that gives the chunk size.
  if (count != Doubles(K::kResolutionY).size() || count == 0) return;
  if (resolution < 0 || static_cast<std::size_t>(resolution) >= count) return;
  std::vector<int> table;
  GetQualityIndexTable(table);
  // The division rounds down: 7 elements for 2 resolutions give chunks of 3, and the last element
  // is never read.
  const std::size_t chunk = table.size() / count;
  const std::vector<int> values = Ints(K::kQualityValue);
  for (std::size_t k = resolution * chunk; k < (resolution + 1) * chunk && k < table.size(); ++k) {
    const int index = table[k];
    // Elements that don't point into the value list, such as -1, offer no quality and are skipped.
    if (index < 0 || static_cast<std::size_t>(index) >= values.size()) continue;
    const int value = values[index];
    // A null pointer means no filter, whereas an empty candidate list lets nothing through.
    if (!candidates || PositionOf(*candidates, value) != -1) out.push_back(value);
  }
}

void QorvikMediaSpecialSettingsAdapter::GetQualitiesForResolution(std::vector<int>& out, int resolution) {
  QualitiesOfChunk(out, resolution, nullptr);
}

// The candidates only filter: the result follows the order of the index table, not that of the
// candidates.
void QorvikMediaSpecialSettingsAdapter::FilterQualitiesForResolution(std::vector<int>& out,
                                                                     const std::vector<int>& candidates,
                                                                     int resolution) {
  QualitiesOfChunk(out, resolution, &candidates);
}

// Tries two spellings of the key. For media type 12 and resolution 1 the endings are "12/1" and
// then "12/Mediatype1". An empty result means that neither gave a list.
std::vector<int> QorvikMediaSpecialSettingsAdapter::MediaQualityList(int mediaTypeId, int resolution) {
  // The formatted string is a temporary that lives until the end of the whole expression, so the
  // pointer stays valid during the call. It must not be kept in a variable.
  std::vector<int> list = Ints(wxString::Format("%s%d/%d", K::kMediaTypeId, mediaTypeId, resolution).utf8_str());
  if (list.empty())
    list = Ints(wxString::Format("%s%d/Mediatype%d", K::kMediaTypeId, mediaTypeId, resolution).utf8_str());
  return list;
}

// One non-empty list for any media type and resolution is enough. In the worst case this reads two
// keys for each pair of them, so avoid calling it inside a loop.
bool QorvikMediaSpecialSettingsAdapter::HasMediaTypeQualityLists() {
  const int resolutions = static_cast<int>(Doubles(K::kResolutionX).size());
  for (const int media : Ints(K::kMediaTypeId))
    for (int r = resolutions - 1; r >= 0; --r)
      if (!MediaQualityList(media, r).empty()) return true;
  return false;
}

void QorvikMediaSpecialSettingsAdapter::GetMediaQualitiesForResolution(std::vector<int>& out, int mediaTypeId,
                                                                       int resolution) {
  // Once the printer has such lists, a media type without one for this resolution gets no
  // qualities at all. The unfiltered result is used only if the printer has no lists or the media
  // type is unknown.
  if (mediaTypeId != -1 && HasMediaTypeQualityLists())
    FilterQualitiesForResolution(out, MediaQualityList(mediaTypeId, resolution), resolution);
  else
    GetQualitiesForResolution(out, resolution);
}

// Clears the output for an unknown resolution, so no values of an earlier call are left in it.
void QorvikMediaSpecialSettingsAdapter::GetQualitiesForResolutionXY(std::vector<int>& out, double x, double y) {
  const int resolution = FindResolutionIndex(x, y);
  if (resolution == -1)
    out.clear();
  else
    GetQualitiesForResolution(out, resolution);
}

// The values are replaced, but the names are appended, so the caller has to pass an empty name
// list if the two are to run in parallel.
void QorvikMediaSpecialSettingsAdapter::GetSupportedPrintModes(int resolution, std::vector<int>& values,
                                                               std::vector<wxString>& names) {
  GetMediaQualitiesForResolution(values, GetCurrentMediaTypeID(), resolution);
  const std::vector<wxString> allNames = Texts(K::kQualityName);
  const std::vector<int> allValues = Ints(K::kQualityValue);
  // With unequal lists the values are still filled in, while no names are added.
  if (allNames.size() != allValues.size()) return;
  for (const int value : values)
    if (const int at = PositionOf(allValues, value); at != -1) names.push_back(allNames[at]);
}

// A printer whose quality table doesn't depend on colour accepts every colour mode, and without an
// EPL there is no mode to object to. Otherwise the EPL's mode must be among the printer's colour
// values.
bool QorvikMediaSpecialSettingsAdapter::IsColorModeSupported() {
  if (!GetBoolValue(TT_PRINTEROPTIONS, GetSpecialSettingsTicketID(), K::kQualityUseColor, false)) return true;
  const int epl = GetEPLID();
  if (epl == -1) return true;
  return PositionOf(Ints(K::kColorValue), CEPLPropsReader(epl).GetOutputColorMode()) != -1;
}

// Finds the level count through the name of the print quality, not its id. Both an unknown name
// and lists of unequal length give 0, which callers take as no smoothing levels.
int QorvikMediaSpecialSettingsAdapter::GetSmoothingLevelCount() {
  const std::vector<wxString> names = Texts(K::kQualityName);
  const std::vector<int> levels = Ints(K::kQualitySmoothingLevels);
  if (names.size() != levels.size()) {
    QLOG(1, "Number of Printer quality names and Smoothing level count is not matching");
    return 0;
  }
  const int at = PositionOf(names, GetPrintQualityName());
  return at == -1 ? 0 : levels[at];
}

int QorvikMediaSpecialSettingsAdapter::GetEPLSmoothingLevel() {
  const int epl = GetEPLID();
  const int level = CEPLPropsReader(epl).GetSmoothingLevel(-1);
  QLOG(6, "Smoothing level integer value from the EPL %d is %d", epl, level);
  // A negative level means that the EPL has none. It becomes 0 if the current print quality has
  // levels and stays negative otherwise.
  return level < 0 && GetSmoothingLevelCount() != 0 ? 0 : level;
}

wxString QorvikMediaSpecialSettingsAdapter::GetEPLSmoothingLevelName() {
  const int epl = GetEPLID();
  const wxString name = CEPLPropsReader(epl).GetSmoothingLevelName(wxString());
  QLOG(6, "Smoothing level string value from the EPL %d is %s", epl, name.utf8_str().data());
  // Mirrors GetEPLSmoothingLevel for the name: "0" stands in for a missing name when the print
  // quality has levels.
  return name.empty() && GetSmoothingLevelCount() != 0 ? wxString("0") : name;
}

void QorvikMediaSpecialSettingsAdapter::SetSmoothingLevel(int level) {
  SetIntValue(m_Type, m_MediaPresetId, kSmoothingLevel, level, -1);
}
wxString QorvikMediaSpecialSettingsAdapter::GetSmoothingLevelName() {
  // The EPL is read and logged on each call, since the fallback is worked out before the preset is
  // asked.
  return GetStringValue(m_Type, m_MediaPresetId, kSmoothingLevelName, GetEPLSmoothingLevelName());
}
void QorvikMediaSpecialSettingsAdapter::SetSmoothingLevelName(const wxString& name) {
  SetStringValue(m_Type, m_MediaPresetId, kSmoothingLevelName, name, -1);
}

// Takes the first complete pair from the preset, the EPL, the custom-GUI entries and the printer's
// defaults, in this order. The axes of two sources are not mixed: with 600 and no y in the preset
// and 720 by 720 in the EPL, the result is 720 by 720.
void QorvikMediaSpecialSettingsAdapter::GetPrintResolution(double& x, double& y) {
  const std::vector<wxString> meta = GetCustomGuiSupportedValues(K::kMetaResolution);
  // Anything but exactly two entries is ignored; 0.0 then marks the pair as absent.
  const bool metaPair = meta.size() == 2;
  const double cx = metaPair ? DecimalNumber(meta[0]) : 0.0;
  const double cy = metaPair ? DecimalNumber(meta[1]) : 0.0;
  // Asked without defaults, so that -1.0 shows an unset axis. With defaults the EPL and the
  // custom-GUI entries would be passed over.
  GetPrinterResolution(x, y, false);
  if (x != -1.0 && y != -1.0) return;
  double epl[2];
  GetEPLResolutionValues(epl);
  if (epl[0] != 0.0 && epl[1] != 0.0) {
    x = epl[0];
    y = epl[1];
  } else if (cx != 0.0 && cy != 0.0) {
    x = cx;
    y = cy;
  } else {
    // The last resort may itself be -1.0, so callers can still get a resolution that isn't set.
    x = GetDefaultResolutionX();
    y = GetDefaultResolutionY();
  }
}

// Each axis falls back on its own, so with defaults a stored x can be paired with a default y.
void QorvikMediaSpecialSettingsAdapter::GetPrinterResolution(double& x, double& y, bool useDefaults) {
  x = GetDoubleValue(m_Type, m_MediaPresetId, kResolutionX, useDefaults ? GetDefaultResolutionX() : -1.0);
  y = GetDoubleValue(m_Type, m_MediaPresetId, kResolutionY, useDefaults ? GetDefaultResolutionY() : -1.0);
}

void QorvikMediaSpecialSettingsAdapter::SetPrinterResolution(double x, double y) {
  SetDoubleValue(m_Type, m_MediaPresetId, kResolutionX, x, -1);
  SetDoubleValue(m_Type, m_MediaPresetId, kResolutionY, y, -1);
}

void QorvikMediaSpecialSettingsAdapter::GetRipResolution(double& x, double& y) {
  x = GetDoubleValue(m_Type, m_MediaPresetId, "Output/Input/RipResolutionX", 0.0);
  y = GetDoubleValue(m_Type, m_MediaPresetId, "Output/Input/RipResolutionY", 0.0);
}

// Compares the doubles exactly, so the values should come from the printer's own lists. A rounded
// value may not be found.
int QorvikMediaSpecialSettingsAdapter::FindResolutionIndex(double x, double y) {
  const std::vector<double> xs = Doubles(K::kResolutionX);
  const std::vector<double> ys = Doubles(K::kResolutionY);
  if (xs.size() != ys.size()) return -1;
  for (std::size_t r = 0; r < xs.size(); ++r)
    if (xs[r] == x && ys[r] == y) return static_cast<int>(r);
  return -1;
}

int QorvikMediaSpecialSettingsAdapter::GetAvailableResolutions(std::vector<std::pair<double, double>>& list) {
  const std::vector<double> xs = Doubles(K::kResolutionX);
  const std::vector<double> ys = Doubles(K::kResolutionY);
  // On lists of unequal length the result is -1 and the caller's list is left as it was; in the
  // other cases it is cleared first.
  if (xs.size() != ys.size()) return -1;
  list.clear();
  // Leaves before the division below, which needs at least one resolution.
  if (xs.empty()) return 0;
  std::vector<int> table;
  GetQualityIndexTable(table);
  const std::size_t chunk = table.size() / xs.size();
  double cx = 0, cy = 0;
  // Asked with defaults, so a preset without a resolution is compared through the printer's
  // default one.
  GetPrinterResolution(cx, cy, true);
  int match = -1, firstOffered = -1;
  for (std::size_t r = 0; r < xs.size(); ++r) {
    // Compared after rounding, unlike in FindResolutionIndex, so small differences in the stored
    // doubles don't prevent a match.
    if (RoundToInt(xs[r]) == RoundToInt(cx) && RoundToInt(ys[r]) == RoundToInt(cy)) match = static_cast<int>(r);
    // A -1 at the start of a chunk marks a resolution without qualities and drops it from the
    // list. A resolution the table doesn't reach is kept.
    if (r * chunk >= table.size() || table[r * chunk] != -1) {
      list.emplace_back(xs[r], ys[r]);
      if (firstOffered == -1) firstOffered = static_cast<int>(r);
    }
  }
  const int media = GetCurrentMediaTypeID();
  // The loop runs from the back because erasing an element moves only those behind it, which have
  // already been handled.
  if (media != -1 && HasMediaTypeQualityLists())
    for (int p = static_cast<int>(list.size()) - 1; p >= 0; --p)
      if (MediaQualityList(media, p).empty()) list.erase(list.begin() + p);
  if (match != -1) return match;
  return firstOffered == -1 ? 0 : firstOffered;
}

// Falls back to the media type the printer assumes; GetMediaTypeIDOrEPL falls back to the EPL
// instead. In both, -1 in the preset means not set.
int QorvikMediaSpecialSettingsAdapter::GetMediaTypeID() {
  const int id = GetIntValue(m_Type, m_MediaPresetId, kMediaTypeId, -1);
  return id != -1 ? id : GetSpecialSettingsInt(K::kAssumedMediaType, -1);
}

int QorvikMediaSpecialSettingsAdapter::GetMediaTypeIDOrEPL() {
  const int id = GetIntValue(m_Type, m_MediaPresetId, kMediaTypeId, -1);
  return id != -1 ? id : CEPLPropsReader(GetEPLID()).GetMediaTypeId();
}

// Uses the preset or the assumed type, then the EPL's type and last the printer's default.
int QorvikMediaSpecialSettingsAdapter::GetCurrentMediaTypeID() {
  int id = GetMediaTypeID();
  if (id != -1) return id;
  wxString name;
  GetEPLMediaType(name, id);
  // "--" is treated as no media type in the EPL. A real one counts only if the printer lists its
  // id.
  if (name != "--" && PositionOf(Ints(K::kMediaTypeId), id) != -1) return id;
  GetDefaultMediaType(id);
  return id;
}

// The parameter is also the last fallback: if the printer has neither a default nor a list of
// media types, it comes back unchanged. Set it to -1 beforehand to recognise that case.
void QorvikMediaSpecialSettingsAdapter::GetDefaultMediaType(int& io) {
  const std::vector<int> ids = Ints(K::kMediaTypeId);
  io = GetSpecialSettingsInt(K::kDefaultMediaType, ids.empty() ? io : ids.front());
}

void QorvikMediaSpecialSettingsAdapter::GetDefaultMediaTypeName(wxString& io) {
  int id = -1;
  GetDefaultMediaType(id);
  if (id == -1) return;
  // An empty name is not passed on, so the caller's text stays as its own default.
  if (const wxString name = GetMediaTypeNameByID(id); !name.empty()) io = name;
}

// The id is always written, the name only if the printer's lists give one, so the caller should
// set the name beforehand.
void QorvikMediaSpecialSettingsAdapter::GetCurrentMediaType(wxString& name, int& id) {
  id = GetCurrentMediaTypeID();
  if (id == -1) return;
  const std::vector<int> ids = Ints(K::kMediaTypeId);
  const std::vector<wxString> names = Texts(K::kMediaTypeName);
  if (ids.empty() || ids.size() != names.size()) return;
  if (const int at = PositionOf(ids, id); at != -1) name = names[at];
}

wxString QorvikMediaSpecialSettingsAdapter::GetMediaTypeNameByID(int id) {
  const int at = PositionOf(Ints(K::kMediaTypeId), id);
  const std::vector<wxString> names = Texts(K::kMediaTypeName);
  // The name list can be shorter than the id list, so the position is checked against it as well.
  return at == -1 || static_cast<std::size_t>(at) >= names.size() ? wxString() : names[at];
}

wxString QorvikMediaSpecialSettingsAdapter::GetMediaTypeUniqueIDByID(int id) {
  CEPLPropsReader epl(GetEPLID());
  // The EPL comes first: its unique id is returned for its own media type even if the printer's
  // list has another one for the same id.
  if (id == epl.GetMediaTypeId()) return epl.GetMediaTypeUniqueId();
  const int at = PositionOf(Ints(K::kMediaTypeId), id);
  const std::vector<wxString> unique = Texts(K::kMediaTypeUniqueId);
  return at == -1 || static_cast<std::size_t>(at) >= unique.size() ? wxString() : unique[at];
}

void QorvikMediaSpecialSettingsAdapter::SetMediaTypeByIndex(int index) {
  const int special = GetSpecialSettingsTicketID();
  const int id = GetIntValue(TT_PRINTEROPTIONS, special, index, K::kMediaTypeId, 0);
  const wxString name = GetStringValue(TT_PRINTEROPTIONS, special, index, K::kMediaTypeName, wxString());
  // An entry without a name, such as one beyond the end of the list, changes nothing. Id and name
  // are written together or not at all, so they keep describing the same type.
  if (name.empty()) return;
  SetIntValue(m_Type, m_MediaPresetId, kMediaTypeId, id, -1);
  SetStringValue(m_Type, m_MediaPresetId, kMediaTypeName, name, -1);
}

void QorvikMediaSpecialSettingsAdapter::GetEPLMediaType(wxString& name, int& id) {
  CEPLPropsReader epl(GetEPLID());
  name = epl.GetMediaTypeName();
  id = epl.GetMediaTypeId();
}

// The result is true in every case and doesn't show whether an EPL is present. The unnamed double
// is ignored.
bool QorvikMediaSpecialSettingsAdapter::GetEPLValues(double& resX, double& resY, double /*unused*/,
                                                     int& printQuality, int& mediaTypeId, int& dotSize) {
  CEPLPropsReader epl(GetEPLID());
  resX = epl.GetResolutionX();
  resY = epl.GetResolutionY();
  printQuality = epl.GetPrintQuality();
  mediaTypeId = epl.GetMediaTypeId();
  dotSize = epl.GetDotSize();
  return true;
}

void QorvikMediaSpecialSettingsAdapter::GetEPLResolutionValues(double (&values)[2]) {
  // Set first, so that a missing EPL gives 0.0 on both axes, which GetPrintResolution takes as no
  // resolution.
  values[0] = values[1] = 0.0;
  const int id = GetEPLID();
  if (id == -1) return;
  CEPLPropsReader epl(id);
  values[0] = epl.GetResolutionXValue();
  values[1] = epl.GetResolutionYValue();
}

double QorvikMediaSpecialSettingsAdapter::GetEPLResolutionAxis(int eplId, int axis) {
  CEPLPropsReader epl(eplId);
  // Axis 1 is x; any other number gives y.
  return axis == 1 ? epl.GetResolutionX() : epl.GetResolutionY();
}

// The ticket list is taken by value, so the printer info ticket is added to this function's own
// list. The defaults are copied before the changes are accepted, so that the accepted ticket
// contains them.
int QorvikMediaSpecialSettingsAdapter::StorePrinterCalibrationDefaults(int printerId,
                                                                       TICKET_UPDATE_LIST::Tickets tickets) {
  CopyDefaultsToPrinterInfo(printerId);
  tickets.emplace_back(TT_PRINTERINFO, printerId);
  return AcceptChanges(tickets);
}

void QorvikMediaSpecialSettingsAdapter::GetEPLResolutionXY(double& x, double& y) {
  double values[2];
  GetEPLResolutionValues(values);
  x = values[0];
  y = values[1];
}

// Reads the same two values as GetEPLResolutionValues, but for an EPL the caller names, and
// without a check for -1.
double QorvikMediaSpecialSettingsAdapter::GetEPLResolution(int eplId, bool x) {
  CEPLPropsReader epl(eplId);
  return x ? epl.GetResolutionXValue() : epl.GetResolutionYValue();
}

void QorvikMediaSpecialSettingsAdapter::GetPrinterIntArray(const wxString& key, std::vector<int>& out) {
  // Cleared first, so that no values from an earlier call can remain if the key gives nothing.
  out.clear();
  GetSpecialSettingsIntArray(key, out);
}

void QorvikMediaSpecialSettingsAdapter::GetPrinterStringArray(const wxString& key, std::vector<wxString>& out) {
  out.clear();
  GetSpecialSettingsStringArray(key, out);
}

// Gathers the effective settings, with the fall-backs already applied, and writes them to the
// printer info, not to the preset. A value that no source provides is handed on as it came back,
// for example -1 for the media type.
void QorvikMediaSpecialSettingsAdapter::CopyDefaultsToPrinterInfo(int printerInfoId) {
  double x = 0, y = 0;
  GetPrintResolution(x, y);
  const int quality = GetResolvedPrintQuality();
  const int media = GetCurrentMediaTypeID();
  CPrinterInfoAdapter(printerInfoId).SetDefaults(x, y, quality, media);
}
