/*
 * Gives access to the contour cutting data of the ticket that Attach selects. A cut setting has no
 * object of its own: it is one index across the eight lists in kEntryKeys, and a name leads to the
 * index through GetContourCutNameIndex. Values of the device's medium come from another ticket,
 * found by the connected printer's id in the attached one. The indexed setters change one entry of
 * one list, while RenameContourCutName merges straight into the stored ticket as well, and
 * AcceptChanges hands the attached ticket to the base class.
 */
#include "Adapter/CutMarkAdapter.h"

#include <algorithm>
#include <iterator>

#include "Adapter/JobKind.h"
#include "Adapter/TicketTypes.h"
#include "ParameterListHelpers.h"

namespace {

constexpr const char* kNames = "Workflow/ContourCutName";
constexpr const char* kMethods = "Workflow/ContourCutMethod";
constexpr const char* kCutModes = "Workflow/ZCC/CutMode";
constexpr const char* kAdvanced = "Workflow/ZCC/HasAdvancedSetting";
constexpr const char* kGroovingAngles = "Workflow/ZCC/GroovingAngle";
constexpr const char* kBitDiameters = "Workflow/ZCC/BitDiameter";
constexpr const char* kLineLengths = "Workflow/ZCC/LineLength";
constexpr const char* kZDepths = "Workflow/ZCC/ZDepth";
// The keys of one cut setting, in the order their entries are removed.
constexpr const char* kEntryKeys[] = {kNames,          kMethods,      kCutModes,    kAdvanced,
                                      kGroovingAngles, kBitDiameters, kLineLengths, kZDepths};

constexpr const char* kDefaultMethod = "Register";
constexpr const char* kDefaultCutMode = "Standard";

bool IsAllowedGroovingAngle(double angle) {
  constexpr double kAllowed[] = {0, 15, 22.5, 30, 45};
  // Exact comparison works because all five values have an exact binary form; an angle that
  // carries a rounding error, such as 22.4999, does not match.
  return std::find(std::begin(kAllowed), std::end(kAllowed), angle) != std::end(kAllowed);
}

}  // namespace

// Later calls work on the ticket set here last, so switching tickets comes before the calls meant
// for the new one.
void CutMarkAdapter::Attach(int ticketType, int ticketId) { SetTicket(ticketType, ticketId); }

// ---- single values

int CutMarkAdapter::GetContourCutActive() { return GetIntValue("Workflow/ContourCut/Active", 0); }
void CutMarkAdapter::SetContourCutActive(const int& value) { SetIntValue("Workflow/ContourCut/Active", value); }
int CutMarkAdapter::GetContourCutLevel1BoxToCut() { return GetIntValue("Workflow/ContourCut/Level1BoxToCut", 0); }
void CutMarkAdapter::SetContourCutLevel1BoxToCut(const int& value) {
  SetIntValue("Workflow/ContourCut/Level1BoxToCut", value);
}
int CutMarkAdapter::GetContourCutValueChange() { return GetIntValue("Process/ContourCut/ValueChange", 0); }
void CutMarkAdapter::SetContourCutValueChange(int value) { SetIntValue("Process/ContourCut/ValueChange", value); }
int CutMarkAdapter::GetInputFileType() { return GetIntValue("Input/FileType", -1); }
wxString CutMarkAdapter::GetMediaName() { return GetStringValue("Output/Prn/Media/Name", wxString()); }
double CutMarkAdapter::GetMediaWidth() { return GetDoubleValue("Output/Prn/Media/Size/Width", 0); }
double CutMarkAdapter::GetMediaHeight() { return GetDoubleValue("Output/Prn/Media/Size/Height", 0); }
double CutMarkAdapter::GetMediaThickness() { return GetDoubleValue("Output/Prn/Media/MediaThickness", 0); }

// ---- lists

bool CutMarkAdapter::GetContourCutSeparationNames(wxArrayString& names) {
  return GetStringValues("Process/ContourCut/SeparationName", names);
}
void CutMarkAdapter::SetContourCutSeparationNames(const wxArrayString& names) {
  SetStringArray("Process/ContourCut/SeparationName", names);
}
// Empties the vector itself, as do GetInputZccCutModes and GetZccHasAdvancedSettings;
// GetContourCutNames, GetContourCutMethods and GetZccCutModes pass the caller's vector on as it
// is.
bool CutMarkAdapter::GetInputContourCutMethods(std::vector<wxString>& methods) {
  methods.clear();
  return GetStringArray("Input/ContourCutMethod", methods);
}
bool CutMarkAdapter::GetInputZccCutModes(std::vector<wxString>& modes) {
  modes.clear();
  return GetStringArray("Input/ZCC/CutMode", modes);
}
bool CutMarkAdapter::GetInputSpotColors(wxArrayString& names) { return GetStringValues("Input/SpotColors", names); }
bool CutMarkAdapter::GetInputSpotColorDefined(wxVector<int>& flags) {
  return GetIntVector("Input/SpotColorDefined", flags);
}
bool CutMarkAdapter::GetInputSpotColorsAsRGB(wxVector<int>& colours) {
  return GetIntVector("Input/SpotColorsAsRGB", colours);
}

bool CutMarkAdapter::GetContourCutNames(std::vector<wxString>& names) { return GetStringArray(kNames, names); }
// Writes one entry of one list. To store a whole setting, call the matching setters with the same
// index, or the lists no longer line up.
void CutMarkAdapter::SetContourCutName(const wxString& name, int index) { SetStringValue(kNames, name, index); }
bool CutMarkAdapter::GetContourCutMethods(std::vector<wxString>& methods) { return GetStringArray(kMethods, methods); }
void CutMarkAdapter::SetContourCutMethod(const wxString& method, int index) { SetStringValue(kMethods, method, index); }
bool CutMarkAdapter::GetZccCutModes(std::vector<wxString>& modes) { return GetStringArray(kCutModes, modes); }
void CutMarkAdapter::SetZccCutMode(const wxString& mode, int index) { SetStringValue(kCutModes, mode, index); }
bool CutMarkAdapter::GetZccHasAdvancedSettings(std::vector<int>& flags) {
  flags.clear();
  return GetIntArray(kAdvanced, flags);
}
void CutMarkAdapter::SetZccHasAdvancedSetting(const int& value, int index) { SetIntValue(kAdvanced, value, index); }
bool CutMarkAdapter::GetZccGroovingAngles(wxVector<double>& angles) { return GetDoubleVector(kGroovingAngles, angles); }
void CutMarkAdapter::SetZccGroovingAngle(const double& angle, int index) {
  // An angle outside the allowed set is stored as 0 instead of being refused: 22.5 stays 22.5, but
  // 20 becomes 0. The caller gets no sign of it.
  SetDoubleValue(kGroovingAngles, IsAllowedGroovingAngle(angle) ? angle : 0.0, index);
}
bool CutMarkAdapter::GetZccBitDiameters(wxVector<double>& values) { return GetDoubleVector(kBitDiameters, values); }
void CutMarkAdapter::SetZccBitDiameter(const double& value, int index) { SetDoubleValue(kBitDiameters, value, index); }
bool CutMarkAdapter::GetZccLineLengths(wxVector<double>& values) { return GetDoubleVector(kLineLengths, values); }
void CutMarkAdapter::SetZccLineLength(const double& value, int index) { SetDoubleValue(kLineLengths, value, index); }
bool CutMarkAdapter::GetZccZDepths(wxVector<double>& values) { return GetDoubleVector(kZDepths, values); }
void CutMarkAdapter::SetZccZDepth(const double& value, int index) { SetDoubleValue(kZDepths, value, index); }

// ---- the cutter and the device's medium

wxString CutMarkAdapter::GetCutterManufacturer() {
  return GetCuttingSettingText(*this, "ContourCutting/CutterManufacturer");
}
wxString CutMarkAdapter::GetCutterModel() { return GetCuttingSettingText(*this, "ContourCutting/CutterModel"); }
int CutMarkAdapter::GetCutterModelId() { return GetCuttingSettingInt(*this, "ContourCutting/CutterModelID", 0); }

wxString CutMarkAdapter::GetDeviceMediaName() {
  // Two steps: the attached ticket names the connected printer, and that id selects the device's
  // ticket. A missing entry gives device 0.
  const int device = GetIntValue("Workflow/ConnectedPrinter/ID", 0);
  return GetStringValue(TT_OUTPUTDEVICE, device, "Output/Prn/Media/Name", wxString());
}
double CutMarkAdapter::DeviceMedia(const char* key) {
  return GetDoubleValue(TT_OUTPUTDEVICE, GetIntValue("Workflow/ConnectedPrinter/ID", 0), key, 0);
}
double CutMarkAdapter::GetDeviceMediaWidth() { return DeviceMedia("Output/Prn/Media/Size/Width"); }
double CutMarkAdapter::GetDeviceMediaHeight() { return DeviceMedia("Output/Prn/Media/Size/Height"); }
double CutMarkAdapter::GetDeviceMediaThickness() { return DeviceMedia("Output/Prn/Media/MediaThickness"); }

// ---- cut settings

int CutMarkAdapter::GetContourCutNameIndex(const wxString& name) {
  return FindStringIndex(m_TicketType, m_TicketId, kNames, name, true);
}

// The method starts as the default and is read from the ticket only when the name is found, so the
// return value is what tells a stored Register from the default one.
bool CutMarkAdapter::GetContourCutSettings(const wxString& name, wxString& method, wxString& cutMode) {
  method = kDefaultMethod;
  cutMode = kDefaultCutMode;
  const int index = GetContourCutNameIndex(name);
  const bool found = index != -1;
  if (found) method = GetStringValue(index, kMethods, kDefaultMethod);
  cutMode = GetStringValue(index, kCutModes, kDefaultCutMode);
  return found;
}

// A name can stand in two places, the stored ticket and the pending edits, and both are changed so
// that the old name doesn't remain in one of them. False comes only from a failed merge; an old
// name found in neither place still gives true.
bool CutMarkAdapter::RenameContourCutName(const wxString& oldName, const wxString& newName) {
  std::vector<wxString> stored;
  // Reads through m_Link and not through this class's GetStringArray, since the merge needs the
  // index within the stored list.
  m_Link->GetStringArray(m_TicketType, m_TicketId, kNames, stored);
  const auto at = std::find(stored.begin(), stored.end(), oldName);
  if (at != stored.end()) {
    SETMULTIPAR_LIST rename;
    AddText(rename, kNames, newName, static_cast<int>(at - stored.begin()));
    if (!Merge(m_TicketType, m_TicketId, rename)) return false;
  }
  // The index is looked up anew because pending edits may have moved the name: stored at 1, it can
  // be at 0 once an entry before it has been removed.
  if (m_PendingList->IsKeyChanged(m_TicketType, m_TicketId, kNames))
    if (const int index = GetContourCutNameIndex(oldName); index >= 0) SetContourCutName(newName, index);
  return true;
}

void CutMarkAdapter::RemoveContourCutSettings(int index) {
  // The index means the same setting in each list, so all eight lose the entry together; leaving
  // one key out would shift its values against the names.
  for (const char* key : kEntryKeys) RemoveValue(key, index);
}

uint64_t CutMarkAdapter::AcceptChanges() {
  // Copies are passed so that the adapter's own ticket type and id stay as they are, whatever the
  // base class does with its arguments.
  int type = m_TicketType;
  int id = m_TicketId;
  return static_cast<uint64_t>(ParentBasePropertyAdapter::AcceptChanges(type, id));
}
