/*
 * Answers questions about a printer's trays, media and size limits from the parallel arrays stored
 * on its ticket. Media lookups read the arrays afresh, check that their lengths agree and then
 * search for a medium that fits the tray and the borderless wish. Inconsistent arrays count as
 * "nothing found", which leaves output arguments untouched or gives an empty name. The derived
 * classes only choose between a printer and a printer-info ticket.
 */
#include "Adapter/PrinterAdapter.h"

#include <algorithm>
#include <limits>

#include "Adapter/TicketTypes.h"

namespace {

const char kTrayValue[] = "Output/Prn/Info/Tray/Value";
const char kTrayName[] = "Output/Prn/Info/Tray/Name";
const char kMediaId[] = "Output/Prn/Info/Media/ID";
const char kMediaName[] = "Output/Prn/Info/Media/Name";
const char kMediaBorderless[] = "Output/Prn/Info/Media/Borderless";
const char kMediaUseTray[] = "Output/Prn/Info/Media/UseTray";
const char kWidth[] = "Output/Prn/Info/Media/Size/Width";
const char kHeight[] = "Output/Prn/Info/Media/Size/Height";

// Models whose size limits are fixed.
bool HasFixedLimits(int model) { return model == 9020 || model == 9022 || model == 9032; }

// The media arrays every lookup needs, and k, the trays per medium; k is 0 when inconsistent.
struct MediaTable {
  // useTray is flat, with k entries per medium in the order of ids: with 3 media and 6 entries k
  // is 2, and the trays of medium 1 are entries 2 and 3.
  std::vector<int> useTray, ids, borderless;
  std::vector<wxString> names;
  size_t k = 0;

  // Call it only when k is not 0, because only then is borderless known to be as long as ids. The
  // borderless flag must match exactly: a borderless medium does not fit a request for a bordered
  // one.
  bool Fits(size_t i, int tray, bool wantBorderless) const {
    if ((borderless[i] != 0) != wantBorderless) return false;
    for (size_t j = 0; j < k; ++j)
      if (useTray[i * k + j] == tray) return true;
    return false;
  }
};

MediaTable ReadMedia(ParentBasePropertyAdapter& a, int type, int id) {
  MediaTable t;
  a.GetIntArray(type, id, kMediaUseTray, t.useTray);
  a.GetIntArray(type, id, kMediaId, t.ids);
  a.GetStringArray(type, id, kMediaName, t.names);
  a.GetIntArray(type, id, kMediaBorderless, t.borderless);
  const size_t n = t.ids.size();
  // Testing n first avoids a division by zero in the modulo. An empty useTray passes the modulo
  // test but still gives k = 0, so it is treated like inconsistent data.
  if (n && t.useTray.size() % n == 0 && t.names.size() == n && t.borderless.size() == n) t.k = t.useTray.size() / n;
  return t;
}

}  // namespace

void CPrinterBaseAdapter::GetTrays(std::vector<int>& values, std::vector<wxString>& names, bool borderlessOnly) {
  if (borderlessOnly) {
    GetBorderlessTrays(values, names);
    return;
  }
  GetIntArray(m_Type, m_Id, kTrayValue, values);
  GetStringArray(m_Type, m_Id, kTrayName, names);
}

void CPrinterBaseAdapter::GetBorderlessTrays(std::vector<int>& values, std::vector<wxString>& names) {
  std::vector<int> trays, borderless;
  std::vector<wxString> trayNames;
  GetIntArray(m_Type, m_Id, kTrayValue, trays);
  GetStringArray(m_Type, m_Id, kTrayName, trayNames);
  GetIntArray(m_Type, m_Id, "Output/Prn/Info/Tray/Borderless", borderless);
  // The three arrays are indexed together below, so with differing lengths nothing is appended.
  if (trays.size() != trayNames.size() || trays.size() != borderless.size()) return;
  for (size_t i = 0; i < trays.size(); ++i)
    if (borderless[i]) {
      // Matches are appended; entries the caller already had in the vectors stay in front.
      values.push_back(trays[i]);
      names.push_back(trayNames[i]);
    }
}

namespace {

// Gives an empty string for an unknown tray as well as for arrays that do not pair up; the first
// of duplicate tray values wins.
wxString NameOf(int tray, const std::vector<int>& values, const std::vector<wxString>& names) {
  if (values.empty() || values.size() != names.size()) return wxString();
  const auto it = std::find(values.begin(), values.end(), tray);
  return it == values.end() ? wxString() : names[it - values.begin()];
}

}  // namespace

// The borderless trays are searched first and the full list only if they give no name.
wxString CPrinterBaseAdapter::GetTrayName(int tray) {
  std::vector<int> values;
  std::vector<wxString> names;
  GetBorderlessTrays(values, names);
  wxString name = NameOf(tray, values, names);
  if (!name.empty()) return name;
  // The vectors still hold the borderless trays, which must not mix with the full list read next.
  values.clear();
  names.clear();
  GetTrays(values, names, false);
  return NameOf(tray, values, names);
}

// Takes the first tray whose roll entry equals roll, and falls back to the first tray when none
// does or when the match has the value -1. With values {4, -1} and rolls {0, 1}, roll 1 therefore
// gives 4. Without trays the result is -1.
int CPrinterBaseAdapter::GetDefaultTray(int roll) {
  std::vector<int> values, rolls;
  GetIntArray(m_Type, m_Id, kTrayValue, values);
  GetIntArray(m_Type, m_Id, "Output/Prn/Info/Tray/Roll", rolls);
  if (values.empty()) return -1;
  for (size_t i = 0; i < values.size() && i < rolls.size(); ++i)
    if (rolls[i] == roll) return values[i] != -1 ? values[i] : values.front();
  return values.front();
}

void CPrinterBaseAdapter::GetMediaList(int tray, bool borderless, std::vector<int>& ids,
                                       std::vector<wxString>& names) {
  const MediaTable t = ReadMedia(*this, m_Type, m_Id);
  if (!t.k) return;
  for (size_t i = 0; i < t.ids.size(); ++i)
    if (t.Fits(i, tray, borderless)) {
      ids.push_back(t.ids[i]);
      names.push_back(t.names[i]);
    }
}

// Searches the filtered list of GetMediaList, so a medium that exists but does not fit the tray or
// the borderless wish has no name here.
wxString CPrinterBaseAdapter::GetMediaName(int tray, int mediumId, bool borderless) {
  std::vector<int> ids;
  std::vector<wxString> names;
  GetMediaList(tray, borderless, ids, names);
  const auto it = std::find(ids.begin(), ids.end(), mediumId);
  return it == ids.end() || ids.size() != names.size() ? wxString() : names[it - ids.begin()];
}

// Fills each vector in values from the key at the same position in keys, so keys must be at least
// as long and the pointers valid. The index returned can be used in all of these vectors; -1 means
// no match or arrays of unequal length. An id may occur several times, and the first occurrence
// that fits counts.
int CPrinterBaseAdapter::FindMedium(int tray, int mediumId, bool borderless,
                                    const std::vector<std::vector<double>*>& values,
                                    const std::vector<const char*>& keys) {
  const MediaTable t = ReadMedia(*this, m_Type, m_Id);
  if (!t.k) return -1;
  for (size_t v = 0; v < values.size(); ++v) {
    GetDoubleArray(m_Type, m_Id, keys[v], *values[v]);
    if (values[v]->size() != t.ids.size()) return -1;
  }
  for (size_t i = 0; i < t.ids.size(); ++i)
    if (t.ids[i] == mediumId && t.Fits(i, tray, borderless)) return static_cast<int>(i);
  return -1;
}

void CPrinterBaseAdapter::GetMediaSize(int tray, int mediumId, bool borderless, double& width, double& height) {
  std::vector<double> widths, heights;
  const int i = FindMedium(tray, mediumId, borderless, {&widths, &heights}, {kWidth, kHeight});
  // The caller's width and height keep their values, so they should be set beforehand.
  if (i < 0) return;
  // For a model with fixed limits a listed width of 6000 comes back as 5308.6. Other models take
  // the limit from the same widths, where the largest entry caps nothing.
  width = std::min(widths[i], GetMaxMediaWidth());
  height = std::min(heights[i], GetMaxMediaHeight());
}

void CPrinterBaseAdapter::GetMediaMargins(int tray, int mediumId, bool borderless, double& left, double& right,
                                          double& top, double& bottom) {
  std::vector<double> l, t, r, b;
  // The vectors and the keys both run left, top, right, bottom, unlike the parameters; changing
  // one list without the other would swap margins.
  const int i = FindMedium(tray, mediumId, borderless, {&l, &t, &r, &b},
                           {"Output/Prn/Info/Media/Margin/Left", "Output/Prn/Info/Media/Margin/Top",
                            "Output/Prn/Info/Media/Margin/Right", "Output/Prn/Info/Media/Margin/Bottom"});
  if (i < 0) return;
  left = l[i];
  right = r[i];
  top = t[i];
  bottom = b[i];
}

void CPrinterBaseAdapter::GetMediaRange(int tray, int mediumId, bool borderless, double& left, double& right) {
  std::vector<double> l, r;
  const int i = FindMedium(tray, mediumId, borderless, {&l, &r},
                           {"Output/Prn/Info/Media/Measure/Left", "Output/Prn/Info/Media/Measure/Right"});
  if (i < 0) return;
  left = l[i];
  right = r[i];
}

// Three sources in order: the fixed limit for certain models, the largest size listed under key,
// and the fallback when no listed size is positive.
double CPrinterBaseAdapter::SizeLimit(const char* key, double modelLimit, double fallback) {
  if (HasFixedLimits(GetIntValue(m_Type, m_Id, "Output/Prn/Info/Manufacturer/PrnID", 0))) return modelLimit;
  std::vector<double> sizes;
  GetDoubleArray(m_Type, m_Id, key, sizes);
  const double largest = sizes.empty() ? 0 : *std::max_element(sizes.begin(), sizes.end());
  // Without a positive size the model's usual limits hold: a 0 limit would clamp every medium
  // to nothing.
  return largest > 0 ? largest : fallback;
}

double CPrinterBaseAdapter::GetMaxMediaWidth() { return SizeLimit(kWidth, 5308.6, 5308.6); }

// Fixed-limit models stop at 50000, whereas the fallback for other models is 100000.
double CPrinterBaseAdapter::GetMaxMediaHeight() { return SizeLimit(kHeight, 50000, 100000); }

bool CPrinterBaseAdapter::HasOption(int optionId) {
  std::vector<int> options;
  GetIntArray(m_Type, m_Id, "Output/Prn/Info/Option/ID", options);
  return std::find(options.begin(), options.end(), optionId) != options.end();
}

bool CPrinterBaseAdapter::HasFormType(int formType) {
  std::vector<int> forms;
  GetIntArray(m_Type, m_Id, "Output/Prn/Info/Media/FormType", forms);
  return std::find(forms.begin(), forms.end(), formType) != forms.end();
}

// Stores the four defaults first and then calls AcceptChanges once for them together.
void CPrinterBaseAdapter::SetDefaults(double resolutionX, double resolutionY, int printMode, int mediaType) {
  SetDoubleValue(m_Type, m_Id, "Output/Prn/Info/Resolution/Default_X", resolutionX, -1);
  SetDoubleValue(m_Type, m_Id, "Output/Prn/Info/Resolution/Default_Y", resolutionY, -1);
  SetIntValue(m_Type, m_Id, "Output/Prn/Info/PrintMode/Default", printMode, -1);
  SetIntValue(m_Type, m_Id, "Output/Prn/Info/MediaType/Default", mediaType, -1);
  // Local copies are passed on, so m_Type and m_Id are not what AcceptChanges receives.
  int type = m_Type;
  int id = m_Id;
  AcceptChanges(type, id);
}

CPrinterAdapter::CPrinterAdapter(int printerId) : CPrinterBaseAdapter(TT_PRINTER, printerId) {}

int CPrinterAdapter::GetPrinterType() {
  return GetIntValue(TT_PRINTER, m_Id, "Output/Prn/Info/Manufacturer/PrnType", 0);
}

CPrinterInfoAdapter::CPrinterInfoAdapter(int printerInfoId) : CPrinterBaseAdapter(TT_PRINTERINFO, printerInfoId) {}
