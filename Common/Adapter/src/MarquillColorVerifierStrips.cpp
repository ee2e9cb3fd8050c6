// Control-strip charts, their placement and the dynamic wedge of the colour verifier.
#include <algorithm>
#include <cstdint>

#include <wx/choice.h>

#include <HelperClass/TextHelpers.h>
#include <Localization/TranslationDictionary.h>

#include "Adapter/GetOEM_Id.h"
#include "Adapter/MarquillColorVerifierAdapter.h"
#include "Adapter/TicketTypes.h"
#include "VerifierKeys.h"

namespace {

constexpr const char* kPrefix = "$(CONTROLSTRIP)";
constexpr const char* kPrefixDir = "$(CONTROLSTRIP)/";
constexpr const char* kDeviceId = "Footer/Dynstrip/DeviceID";
constexpr const char* kPatches = "Footer/Dynstrip/MaxNoOfPatches";
constexpr const char* kUseDynstrip = "Footer/Dynstrip/UseDynstrip";
constexpr int kFallbackDevice = 28;
constexpr int kDefaultPatches = 16;
constexpr int kMaxPatches = 256;

// The keys of one strip in one placement.
struct PlacementKeys {
  const char* file;
  const char* cmm;
  const char* id;
  // Shared by both strips of a placement, as mode is, so a write for one strip replaces the
  // other's.
  const char* height;
  const char* mode;
};
// [nesting][strip 2]
const PlacementKeys kPlacement[2][2] = {
    {{"Footer/ControlstripFile", "Footer/ControlstripCMM", "Footer/ControlstripId1", "Footer/Ticket/Rect/HeightMM",
      "Footer/ControlstripMode"},
     {"Footer/ControlstripFile2", "Footer/ControlstripCMM2", "Footer/ControlstripId2", "Footer/Ticket/Rect/HeightMM",
      "Footer/ControlstripMode"}},
    {{"Footer/Nesting/ControlstripFile", "Footer/Nesting/ControlstripCMM", "Footer/Nesting/ControlstripId1",
      "Footer/Nesting/Rect/HeightMM", "Footer/Nesting/ControlstripMode"},
     {"Footer/Nesting/ControlstripFile2", "Footer/Nesting/ControlstripCMM2", "Footer/Nesting/ControlstripId2",
      "Footer/Nesting/Rect/HeightMM", "Footer/Nesting/ControlstripMode"}},
};

const PlacementKeys& Keys(bool footer, bool secondStrip) { return kPlacement[footer ? 0 : 1][secondStrip ? 1 : 0]; }
const PlacementKeys& ChartKeys(bool footer, int strip) { return Keys(footer, verifier::IsSecondChartStrip(strip)); }

struct ChartHeight {
  const char* name;
  double heightMm;
};
const ChartHeight kChartHeights[] = {
    {"Varnock Color Verifier Chart DTP70.tif", 75},   {"Varnock Color Verifier Chart US DTP20.tif", 45},
    {"Varnock Color Verifier Chart US DTP70.tif", 75}, {"Ugra Fogra-MediaWedge V2.0xp.tif", 35},
    {"Ugra Fogra-MediaWedge V2.0g.tif", 35},
};

// The name must match exactly, case included and without the prefix. 0 means no built-in height,
// and SetControlStripFile then removes the stored one.
double BuiltInHeight(const wxString& chart) {
  for (const ChartHeight& row : kChartHeights)
    if (chart == row.name) return row.heightMm;
  return 0;
}

// Charts of the printer's own measuring bar leave no room for the other strip (lower case).
bool TakesBothStrips(const wxString& stored) {
  const wxString lower = stored.Lower();
  for (const char* chart :
       {"ugra fogra-mediawedge v2.2 hp z", "varnock color verifier chart us hp z", "varnock color verifier chart hp z"})
    if (lower.Contains(chart)) return true;
  return false;
}

// Compared with case and as parts of a name, so "Epson SpectroProofer" and "EPSON SpectroProofer
// ILS30" each need an entry.
const char* const kInlineDevices[] = {
    "Epson SpectroProofer",      "EPSON SpectroProofer ILS30", "EPSON Px5x SpectroProofer ILS30",
    "EPSON Px5x ILS30EP 2rows",  "EPSON Px5x ILS30EP 3rows",   "EPSON_Px5x_ILS30EP_1line",
    "EPSON_Px5x_ILS30EP_2lines", "HP Zx100",                   "HP_Zx100",
    "Canon Spectrophotometer",   "EPSON ILS30EP 2rows",        "EPSON ILS30EP 3rows",
    "EPSON_ILS30EP_1line",       "EPSON_ILS30EP_2lines",
};

bool IsEmbeddedDevice(int id) { return id == 40 || id == 41 || id == 45 || id == 46 || id == 47; }

wxString ChartFileText(const wxString& stored, bool fileNameOnly) {
  // No chart is the translated word, not an empty string; SetControlStripFile and
  // UpdateControlStripModes compare with the same translation.
  if (stored.empty()) return TranslateKey("kNone");
  return fileNameOnly ? GetFileNameFromPath(stored) : stored;
}

}  // namespace

wxString MarquillColorVerifierAdapter::GetControlStripFile(bool fileNameOnly, bool footer, int strip) {
  return ChartFileText(GetStringValue(ChartKeys(footer, strip).file, wxString()), fileNameOnly);
}

wxString MarquillColorVerifierAdapter::GetStoredControlStripFile(bool fileNameOnly, bool footer, int strip) {
  wxString stored;
  // Asks m_Link for the entry under this ticket's type and id. Any result but 1 counts as no file,
  // whatever was left in the text.
  if (m_Link->GetStringValue(m_TicketType, m_TicketId, ChartKeys(footer, strip).file, stored, 0) != 1) stored.clear();
  return ChartFileText(stored, fileNameOnly);
}

// Stores the chart with its prefix and its height, then clears the strip that the chart leaves no
// room for. "a.tif" is stored as "$(CONTROLSTRIP)/a.tif", while text that already has the prefix
// goes in as it is. The translated none removes both the file and the height.
void MarquillColorVerifierAdapter::SetControlStripFile(const wxString& file, bool footer, int strip) {
  const PlacementKeys& keys = ChartKeys(footer, strip);
  const bool none = file == TranslateKey("kNone");
  const wxString stored = file.Contains(kPrefixDir) ? file : wxString::Format("%s/%s", kPrefix, file);
  if (none)
    RemoveWithChildren(keys.file);
  else
    SetStringWithChildren(keys.file, stored);

  const int prefixAt = file.Find(kPrefixDir);
  // The height table holds bare names, so everything up to the end of the prefix is cut off. A
  // chart in a subfolder keeps the folder and finds no height.
  const wxString chart = prefixAt == wxNOT_FOUND ? file : file.Mid(prefixAt + wxStrlen(kPrefixDir));
  const double height = BuiltInHeight(chart);
  if (height > 0)
    SetDoubleWithChildren(keys.height, height);
  else
    RemoveWithChildren(keys.height);

  // A chart that takes both strips clears the other one in the footer and in nesting, not only in
  // the placement written.
  if (!TakesBothStrips(stored)) return;
  if (strip == 1) {
    RemoveWithChildren(Keys(false, true).file);
    RemoveWithChildren(Keys(true, true).file);
  } else if (strip == 2) {
    RemoveWithChildren(Keys(false, false).file);
    RemoveWithChildren(Keys(true, false).file);
    // The dynamic wedge is set as strip 1 in the footer, so it has to go off along with strip 1.
    SetIntWithChildren(kUseDynstrip, 0);
  }
}

int MarquillColorVerifierAdapter::GetControlStripCMM(bool footer, int strip) {
  const char* key = ChartKeys(footer, strip).cmm;
  if (ReadsFromParent()) return GetIntValue(TT_JOB, GetParentID(), key, 1);
  return GetIntValue(key, 1);
}

void MarquillColorVerifierAdapter::SetControlStripCMM(int value, bool footer, int strip) {
  SetIntValue(ChartKeys(footer, strip).cmm, value);
}

// The given strip counts for the placement named by footer, wherever its file is stored; the other
// strip counts only where it has a file. With footer 1, strip 1 set in nesting only and strip 2
// empty, the footer mode becomes 1 and the nesting mode 0.
void MarquillColorVerifierAdapter::UpdateControlStripModes(int footer, int strip) {
  const wxString none = TranslateKey("kNone");
  const bool second = !verifier::IsFirstStrip(strip);
  auto set = [&](bool inFooter, bool secondStrip) {
    return GetControlStripFile(true, inFooter, secondStrip ? 2 : 1) != none;
  };
  const bool givenSet = set(true, second) || set(false, second);
  const bool inFooter = (footer == 1 && givenSet) || set(true, !second);
  const bool inNesting = (footer != 1 && givenSet) || set(false, !second);
  SetIntValue(Keys(true, false).mode, inFooter ? 1 : 0);
  SetIntValue(Keys(false, false).mode, inNesting ? 1 : 0);
}

void MarquillColorVerifierAdapter::RemoveControlStrip(int strip, bool nesting) {
  if (strip != 1 && strip != 2) return;
  const PlacementKeys& keys = Keys(!nesting, strip == 2);
  for (const char* key : {keys.id, keys.file, keys.height, keys.cmm}) RemoveValue(key);
  // Children lose only the file; id, height and CMM are removed from this ticket alone.
  RemoveWithChildren(keys.file);
}

void MarquillColorVerifierAdapter::GetRemoteControlStripFiles(bool fileNameOnly, wxArrayString& files) {
  constexpr const char* kKey = "Remote/ConstrolStrip/File";
  if (ReadsFromParent())
    GetStringValues(TT_JOB, GetParentID(), kKey, files);
  else
    GetStringValues(kKey, files);
  if (!fileNameOnly) return;
  for (wxString& file : files) file = GetFileNameFromPath(file);
}

bool MarquillColorVerifierAdapter::GetControlStripNames(wxArrayString& names) {
  names.Clear();
  wxArrayString stored;
  GetStringValues(TT_SYSTEM, 1, "System/ControlStrip", stored);
  // Sorted by full path before the folder is cut off, so names from different folders need not
  // come out in alphabetical order.
  stored.Sort();
  for (const wxString& path : stored) names.Add(GetFileNameFromPath(path));
  return !names.empty();
}

// Charts are jobs listed on the system ticket, matched by file name without regard to case or
// folder; the first match counts. A chart 200 mm wide with margins of 5 and 5 on this ticket gives
// 210. Without a match the width is 0.
double MarquillColorVerifierAdapter::GetControlStripWidth(const wxString& chartFile) {
  std::vector<int> jobs;
  GetIntArray(TT_SYSTEM, 1, "System/Controlstrip/TicketID", jobs);
  if (jobs.empty()) return 0;
  const wxString chart = GetFileNameFromPath(chartFile).Lower();
  for (const int job : jobs) {
    if (GetFileNameFromPath(GetStringValue(TT_JOB, job, "Input/Filename", wxString())).Lower() != chart) continue;
    return GetDoubleValue(TT_JOB, job, "Input/InputWidthMM", 0) +
           GetDoubleValue("Output/Prn/Media/Measure/Right", 0) + GetDoubleValue("Output/Prn/Media/Measure/Left", 0);
  }
  return 0;
}

// --- the dynamic wedge ----------------------------------------------------------------------

int MarquillColorVerifierAdapter::IsDynstripUsed() { return GetIntValue(kUseDynstrip, 0); }
void MarquillColorVerifierAdapter::SetDynstripUsed(int value) { SetIntWithChildren(kUseDynstrip, value); }
int MarquillColorVerifierAdapter::GetDynstripColorspace() { return GetIntValue("Footer/Dynstrip/DynstripColorspace", 1); }
void MarquillColorVerifierAdapter::SetDynstripColorspace(int value) {
  SetIntValue("Footer/Dynstrip/DynstripColorspace", value);
}
int MarquillColorVerifierAdapter::GetDynstripMethod() { return GetIntValue("Footer/Dynstrip/DynstripMethod", 0); }
void MarquillColorVerifierAdapter::SetDynstripMethod(int value) {
  SetIntValue("Footer/Dynstrip/DynstripMethod", value);
  SetIntValue("Footer/Dynstrip/RecentNoOfPatches", 0);
  SetIntValue(Keys(true, false).mode, 1);
}

// 45 counts as embedded in IsEmbeddedDevice, 21 does not, so the OEM id also decides that for a
// ticket without a stored device.
int MarquillColorVerifierAdapter::DefaultDynstripDevice() { return GetOEM_Id().GetOEMID() == 12 ? 45 : 21; }
int MarquillColorVerifierAdapter::GetDynstripDeviceId() { return GetIntValue(kDeviceId, DefaultDynstripDevice()); }

void MarquillColorVerifierAdapter::SetDynstripDeviceId(int id) {
  // -1 is stored as 0, and since the key then exists, the default device no longer applies.
  SetIntValue(kDeviceId, id == -1 ? 0 : id);
  if (id == 40 || id == 41) {
    // For these two ids strip 2 gives way in both placements, on this ticket only and not on its
    // children.
    RemoveValue(Keys(false, true).file);
    RemoveValue(Keys(true, true).file);
  }
  // The id must be stored before this, because -1 makes GetDynstripImageName read it back to find
  // the chart.
  SetControlStripFile(GetDynstripImageName(-1, wxString()), true, 1);
}

// A getter that writes: the id it settles on is stored, so a default becomes a fixed value and a
// device without a name is replaced by kFallbackDevice. The name can still be empty if that one
// has none either.
wxString MarquillColorVerifierAdapter::GetDynstripDeviceName() {
  int id = GetDynstripDeviceId();
  wxString name = FindMeasurementDeviceName(id);
  if (name.empty()) {
    id = kFallbackDevice;
    name = FindMeasurementDeviceName(id);
  }
  SetIntValue(kDeviceId, id);
  return name;
}

// -1 stands for the stored device and an empty patchCount for the stored count, 16 if there is
// none. Text that is not a number leaves 16 in place.
wxString MarquillColorVerifierAdapter::GetDynstripImageName(int deviceId, const wxString& patchCount) {
  const int device = deviceId == -1 ? GetDynstripDeviceId() : deviceId;
  const wxString text =
      patchCount.empty() ? wxString::Format("%d", GetIntValue(kPatches, kDefaultPatches)) : patchCount;
  long patches = kDefaultPatches;
  text.ToLong(&patches);
  return GetMeasurementDeviceImageName(device, static_cast<int32_t>(patches));
}

bool MarquillColorVerifierAdapter::IsEmbeddedDynstripDevice() { return IsEmbeddedDevice(GetDynstripDeviceId()); }

bool MarquillColorVerifierAdapter::IsSpectroProoferDevice(const wxString& name) {
  for (const char* device : kInlineDevices)
    if (name.Contains(device)) return true;
  return false;
}

wxString MarquillColorVerifierAdapter::GetMaxNoOfPatchesText(bool writeBack) {
  const int patches = GetIntValue(kPatches, kDefaultPatches);
  if (writeBack) SetIntValue(kPatches, patches);
  return wxString::Format("%d", patches);
}

void MarquillColorVerifierAdapter::SetMaxNoOfPatches(const wxString& text) {
  long patches = -1;
  text.ToLong(&patches);
  // Text that does not parse stays at -1 and is stored as 0, as negative numbers are; 300 becomes
  // 256. The count must be written before the next line, which reads it back for the image name.
  SetIntValue(kPatches, static_cast<int>(std::clamp<long>(patches, 0, kMaxPatches)));
  SetControlStripFile(GetDynstripImageName(-1, wxString()), true, 1);
}

void MarquillColorVerifierAdapter::GetPatchCountChoices(wxArrayString& choices) {
  choices.Clear();
  for (const char* count : {"16", "32", "64"}) choices.Add(count);
}

void MarquillColorVerifierAdapter::FillDynstripMethodChoice(wxChoice* choice) {
  if (!choice) return;
  choice->Clear();
  const char* const methods[] = {"kProcess colors and spot colors", "kSpot colors only", "kProcess colors only"};
  // An item's position and its data are both the method number, so the order of the texts must
  // match the stored values 0 to 2. The number is carried in the pointer itself, so there is
  // nothing to free.
  for (intptr_t data = 0; data < 3; ++data)
    choice->Append(TranslateKey(methods[data]), reinterpret_cast<void*>(data));
  const int method = GetDynstripMethod();
  // A stored method without an item selects none.
  choice->SetSelection(method >= 0 && method < static_cast<int>(choice->GetCount()) ? method : wxNOT_FOUND);
}
