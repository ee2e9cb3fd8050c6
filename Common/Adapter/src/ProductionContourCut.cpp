// The production adapter's contour-cutting settings, the cutter catalogue and the server's list
// of cut methods.
#include <algorithm>
#include <cmath>

#include <Quillet/Quillet.h>

#include "Adapter/AnyTicketAdapter.h"
#include "Adapter/ProductionAdapter.h"
#include "Adapter/TicketTypes.h"
#include "Login/LoginApp.h"

namespace {

// The two lists are parallel: entry i of the type list belongs to name i. Every write or deletion
// has to touch both at the same index, or later names get the wrong type.
constexpr const char* kMethodList = "System/ContourCutMethodList";
// Type 0 marks entries that AddContourCutMethod leaves alone; SetContourCutMethod writes 1.
constexpr const char* kMethodTypeList = "System/ContourCutMethodTypeList";

// The method lists are written straight into the server's container: a commit of the pending
// list would take every other pending change of the process along (the workflow the
// contour-cutting dialog is editing, say).
ClientContainer* ServerContainer() {
  // A container_exception becomes a null pointer, which WriteMethodLists reports as a failed
  // write. Other exceptions pass through to the caller.
  try {
    return CLoginApp::GetInstance()->GetContainer();
  } catch (const container_exception&) {
    return nullptr;
  }
}

// One write request to the system ticket; true when the server took every record of it.
bool WriteMethodLists(SETMULTIPAR_LIST& records) {
  ClientContainer* const server = ServerContainer();
  STICKET_MULTIPAR* const array = records.GetArray();
  // The pointers are tested before the call that uses them. A request that succeeds as a whole
  // still says nothing about its single records, so those are checked next.
  if (!server || !array || !server->SetMultiParameter(server->handle, TT_SYSTEM, 1, array)) return false;
  // The array ends at a record with a null or empty key. One refused record makes the result false
  // although others may have been taken, so false does not mean that the lists are unchanged.
  for (const STICKET_MULTIPAR* r = array; r->key && *r->key; ++r)
    if (!r->result) return false;
  return true;
}

}  // namespace

wxString ProductionAdapter::GetCutterManufacturer() {
  return GetCuttingSettingText(*this, "ContourCutting/CutterManufacturer");
}
bool ProductionAdapter::SetCutterManufacturer(const wxString& name) {
  return SetStringValue("ContourCutting/CutterManufacturer", name);
}
wxString ProductionAdapter::GetCutterModel() { return GetCuttingSettingText(*this, "ContourCutting/CutterModel"); }
bool ProductionAdapter::SetCutterModel(const wxString& name) { return SetStringValue("ContourCutting/CutterModel", name); }
int ProductionAdapter::GetCutterModelId() { return GetCuttingSettingInt(*this, "ContourCutting/CutterModelID", 0); }
bool ProductionAdapter::SetCutterModelID(int id) { return SetIntValue("ContourCutting/CutterModelID", id); }

// The read goes to the ticket that CuttingSettingsTicket selects, while the setter writes through
// this adapter's own ticket.
int ProductionAdapter::GetContourCutMarkID() {
  const JobTicketAddress from = CuttingSettingsTicket(*this);
  return GetTruncatedState(from.type, from.id, "ContourCutting/CutMarkID", 0);
}
// The two kinds of mark exclude each other, so choosing one sets the other ID to -1.
bool ProductionAdapter::SetContourCutMarkID(int id) {
  const bool written = SetIntValue("ContourCutting/CutMarkID", id);
  // The call stands before the written flag so that the other ID is reset even when the first
  // write failed.
  return SetIntValue("ContourCutting/TarvoCutMarkID", -1) && written;
}
int ProductionAdapter::GetTarvoCutMarkID() { return GetIntValue("ContourCutting/TarvoCutMarkID", -1); }
// The counterpart of SetContourCutMarkID: here the ordinary mark ID is the one reset to -1.
bool ProductionAdapter::SetTarvoCutMarkID(int id) {
  const bool written = SetIntValue("ContourCutting/TarvoCutMarkID", id);
  return SetIntValue("ContourCutting/CutMarkID", -1) && written;
}

int ProductionAdapter::GetContourCutPrintState() {
  const JobTicketAddress from = CuttingSettingsTicket(*this);
  return GetTruncatedState(from.type, from.id, "ContourCutting/PrintState", 0);
}
bool ProductionAdapter::SetContourCutPrintState(int state) {
  // An unchanged state is not written again, so a false result can also mean that the state was
  // already set.
  if (state == GetContourCutPrintState()) return false;
  return SetIntValue("ContourCutting/PrintState", state);
}

double ProductionAdapter::GetCutMarkDistanceToJob(double defaultMm) {
  return GetDoubleValue("ContourCutting/CutMarkDistanceToJob", defaultMm);
}
bool ProductionAdapter::SetCutMarkDistanceToJob(double mm) {
  return SetDoubleValue("ContourCutting/CutMarkDistanceToJob", mm);
}

int ProductionAdapter::GetCutMarkBackgroundColor() { return GetIntValue("ContourCutting/CutMarkBackgroundColor", 0); }
// Without immediate, the colour takes the adapter's usual write path. With it, the value goes to
// the server in its own request, addressed as a workflow, so this adapter's ticket ID must then be
// a workflow's.
bool ProductionAdapter::SetCutMarkBackgroundColor(int color, bool immediate) {
  if (!immediate) return SetIntValue("ContourCutting/CutMarkBackgroundColor", color);
  SpecialAdapter workflow;
  workflow.SetTicket(TT_WORKFLOW, GetTicketId());
  SETMULTIPAR_LIST list;
  // The list is handed an address together with an integer type, so the colour is first put into a
  // variable of fixed 32-bit width.
  const int32_t value = color;
  list.Add("ContourCutting/CutMarkBackgroundColor", STICKET_TYPE_INT, &value, -1);
  workflow.SetMultiParameterOnServer(TT_WORKFLOW, GetTicketId(), list);
  return true;
}

int ProductionAdapter::GetPrintCutMarkInLayout() { return GetIntValue("ContourCutting/PrintCutMarkInLayout", 0); }
bool ProductionAdapter::SetPrintCutMarkInLayout(bool print) {
  return SetBoolValue("ContourCutting/PrintCutMarkInLayout", print);
}

// The sign of the stored bleed only repeats the bleeding type, so callers get the absolute value.
double ProductionAdapter::GetContourCutBleed() { return std::fabs(GetDoubleValue("ContourCutting/Bleed", 0)); }
// Bleeding type 1 is stored as a negative bleed. With type 1, setting 2.5 stores -2.5, and
// GetContourCutBleed gives 2.5 again.
bool ProductionAdapter::SetContourCutBleed(double mm) {
  return SetDoubleValue("ContourCutting/Bleed", GetContourCutBleedingType() == 1 ? -mm : mm);
}
// An unset type reads as 1, so a bleed set before any type is stored with a negative sign.
int ProductionAdapter::GetContourCutBleedingType() { return GetIntValue("ContourCutting/BleedingType", 1); }
// The type has to be written before the bleed, because the stored sign must follow the new type.
// Going from type 1 to 0 with -2 stored, the bleed is read as 2 and written back as 2.
bool ProductionAdapter::SetContourCutBleedingType(int type) {
  const bool written = SetIntValue("ContourCutting/BleedingType", type);
  const double bleed = GetContourCutBleed();
  // The type is read again instead of taken from the argument, so the sign matches what is really
  // stored if the first write failed.
  return SetDoubleValue("ContourCutting/Bleed", GetContourCutBleedingType() == 1 ? -bleed : bleed) && written;
}

// The spelling IPAdress is part of the stored key. Reader and writer must both keep it, or saved
// addresses are no longer found.
wxString ProductionAdapter::GetZCCIPAddress() { return GetStringValue("ContourCutting/ZCC/IPAdress", wxString()); }
bool ProductionAdapter::SetZCCIPAddress(const wxString& address) {
  return SetStringValue("ContourCutting/ZCC/IPAdress", address);
}
int ProductionAdapter::GetZCCIPPort() { return GetIntValue("ContourCutting/ZCC/IPPort", 0); }
bool ProductionAdapter::SetZCCIPPort(int port) { return SetIntValue("ContourCutting/ZCC/IPPort", port); }
int ProductionAdapter::GetZCCOutputType() { return GetIntValue("ContourCutting/ZCC/OutputType", 0); }
bool ProductionAdapter::SetZCCOutputType(int type) { return SetIntValue("ContourCutting/ZCC/OutputType", type); }

wxString ProductionAdapter::GetOutputCutFilePath() { return GetStringValue("Input/OutputCutFilePath", wxString()); }
bool ProductionAdapter::SetOutputCutFilePath(const wxString& path) {
  // A workflow drops the entry when the path is empty, whereas other tickets store the empty text.
  if (GetTicketType() == TT_WORKFLOW && path.empty()) return RemoveValue("Input/OutputCutFilePath");
  return SetStringValue("Input/OutputCutFilePath", path);
}

// The default of -1 keeps a setting that was never made apart from a stored 0.
int ProductionAdapter::GetSendToCutServer() { return GetIntValue("Workflow/ContourCut/SendToCutServer", -1); }
bool ProductionAdapter::SetSendToCutServer(int send) {
  return SetIntValue("Workflow/ContourCut/SendToCutServer", send);
}
int ProductionAdapter::GetContourCutMaterialTicketID() {
  return GetIntValue(0, "Workflow/ContourCut/MaterialTicketID", -1);
}
int ProductionAdapter::GetCutterStatusTicketID() { return GetIntValue("Port/Cutter/StatusTicketID", -1); }
// Both outputs are overwritten in any case; without a preset the ID is -1.
void ProductionAdapter::GetCutterPreset(wxString& name, int& id) {
  name = GetStringValue("Cutter/Preset/Name", wxString());
  id = GetIntValue("Cutter/Preset/ID", -1);
}

// Removes the entries altogether, unlike the mark setters, which leave a -1 behind.
void ProductionAdapter::ClearCutterSelection() {
  for (const char* key : {"ContourCutting/CutterManufacturer", "ContourCutting/CutterModel",
                          "ContourCutting/CutMarkID", "ContourCutting/TarvoCutMarkID"})
    RemoveValue(key);
}

// The name and ID lists are read separately and belong together by index. Mind the argument order:
// the cutter type comes last here but first in GetCutterModelList.
void ProductionAdapter::GetCutterManufacturerList(wxArrayString& names, wxVector<int>& ids, int cutterTypeId) {
  GetStringValues(TT_CUTTERTYPE, cutterTypeId, "Cutter/Info/Manufacturer/Name", names);
  GetIntVector(TT_CUTTERTYPE, cutterTypeId, "Cutter/Info/Manufacturer/ID", ids);
}
void ProductionAdapter::GetCutterModelList(int cutterTypeId, wxArrayString& names, wxVector<int>& ids) {
  GetStringValues(TT_CUTTERTYPE, cutterTypeId, "Cutter/Info/Model/Name", names);
  GetIntVector(TT_CUTTERTYPE, cutterTypeId, "Cutter/Info/Model/ID", ids);
}
void ProductionAdapter::GetCutterCutMethods(int cutterTypeId, wxArrayString& names, wxVector<int>& counts) {
  GetStringValues(TT_CUTTERTYPE, cutterTypeId, "Cutter/Info/CutMethodNames", names);
  GetIntVector(TT_CUTTERTYPE, cutterTypeId, "Cutter/Info/NoOfCutMethods", counts);
}
// The result speaks for the cut marks only; the defaults can be empty although it is true.
bool ProductionAdapter::GetCutterDefaultMarks(int cutterTypeId, wxVector<double>& cutMarks, wxVector<int>& defaults) {
  const bool found = GetDoubleVector(TT_CUTTERTYPE, cutterTypeId, "Cutter/Info/CutMarkID", cutMarks);
  GetIntVector(TT_CUTTERTYPE, cutterTypeId, "Cutter/Info/DefaultMark", defaults);
  return found;
}
void ProductionAdapter::GetCutterModelCutMarks(int cutterTypeId, NameValueMap& marks) {
  constexpr const char* kNames = "Cutter/Info/Model/Name";
  constexpr const char* kMarks = "Cutter/Info/CutMarkID";
  // The pending list is asked first, so changes not yet committed win. The link is used only when
  // the pending list returns 0.
  if (m_PendingList->GetNameValueMap(TT_CUTTERTYPE, cutterTypeId, kNames, kMarks, marks) != 0) return;
  m_Link->GetNameValueMap(TT_CUTTERTYPE, cutterTypeId, kNames, kMarks, marks);
}

bool ProductionAdapter::GetContourCutMethodList(wxArrayString& names) {
  return GetStringValues(TT_SYSTEM, 1, kMethodList, names);
}
bool ProductionAdapter::GetContourCutMethodTypeList(wxVector<int>& types) {
  return GetIntVector(TT_SYSTEM, 1, kMethodTypeList, types);
}
int ProductionAdapter::FindContourCutMethod(const wxString& name) {
  return FindStringIndex(TT_SYSTEM, 1, kMethodList, name, true);
}

// False comes back only when an entry with this name has a type other than 0. An unknown name, an
// empty list or a type of 0 gives true. With names Cut and Crease and types 0 and 1, Crease gives
// false and Cut gives true.
bool ProductionAdapter::IsContourCutMethodInList(const wxString& name) {
  if (FindContourCutMethod(name) == -1) return true;
  wxArrayString names;
  wxVector<int> types;
  GetContourCutMethodList(names);
  GetContourCutMethodTypeList(types);
  if (names.empty() || types.empty()) return true;
  // The loop stops at the shorter list, since a name without a type cannot be judged.
  for (size_t i = 0; i < names.size() && i < types.size(); ++i)
    if (names[i].IsSameAs(name, false) && types[i] != 0) return false;
  return true;
}

// Writes no new entry itself: it deletes the entries of this name whose type is not 0. Having
// nothing to delete counts as success.
bool ProductionAdapter::AddContourCutMethod(const wxString& name) {
  if (FindContourCutMethod(name) == -1) return true;
  // The indexes are those of the server's own lists, whatever the driver's copy holds.
  std::vector<wxString> names;
  std::vector<int> types;
  m_Link->GetStringArray(TT_SYSTEM, 1, kMethodList, names);
  m_Link->GetIntArray(TT_SYSTEM, 1, kMethodTypeList, types);
  SETMULTIPAR_LIST removals(true);
  // From the last index down, so that a deletion never moves an entry still to be deleted.
  for (size_t i = std::min(names.size(), types.size()); i-- > 0;) {
    if (!names[i].IsSameAs(name, false) || types[i] == 0) continue;
    // A record without type and data stands for a deletion. Name and type are removed at the same
    // index to keep the lists parallel.
    removals.Add(kMethodList, STICKET_TYPE_NONE, nullptr, static_cast<int>(i));
    removals.Add(kMethodTypeList, STICKET_TYPE_NONE, nullptr, static_cast<int>(i));
  }
  return removals.Count() == 0 || WriteMethodLists(removals);
}

// An index of -1 appends a new method; any other index addresses that entry. Both records use the
// same position, so the name and its type stay paired.
bool ProductionAdapter::SetContourCutMethod(const wxString& name, int index) {
  const int at = index == -1 ? STICKET_INDEX_APPEND : index;
  // The UTF-8 text is kept in a named buffer because the record is given a pointer into it, which
  // must remain valid until the write is done.
  const wxScopedCharBuffer text = name.utf8_str();
  // A type other than 0 is what lets AddContourCutMethod delete this entry later.
  const int32_t custom = 1;
  SETMULTIPAR_LIST writes(true);
  writes.Add(kMethodList, STICKET_TYPE_STRING, text.data(), at);
  writes.Add(kMethodTypeList, STICKET_TYPE_INT, &custom, at);
  return WriteMethodLists(writes);
}

// Resets the values but keeps the number of entries: each array is read, overwritten in full and
// written back at its old length. With three cut methods, all three become methodName. The result
// is 0 in every case.
int ProductionAdapter::RevertAdvancedSettingsToDefaults(const wxString& methodName) {
  QTRACE_SCOPE();
  wxArrayString methods;
  wxArrayString cutModes;
  wxVector<int> advanced;
  GetStringValues("Workflow/ContourCutMethod", methods);
  GetStringValues("Workflow/ZCC/CutMode", cutModes);
  GetIntVector("Workflow/ZCC/HasAdvancedSetting", advanced);
  constexpr const char* kDoubleKeys[] = {"Workflow/ZCC/GroovingAngle", "Workflow/ZCC/BitDiameter",
                                         "Workflow/ZCC/LineLength", "Workflow/ZCC/ZDepth"};
  wxVector<double> doubles[4];
  // Each array keeps its own length, so the four need not be equally long.
  for (size_t k = 0; k < 4; ++k) GetDoubleVector(kDoubleKeys[k], doubles[k]);

  for (wxString& method : methods) method = methodName;
  for (wxString& mode : cutModes) mode = "Standard";
  std::fill(advanced.begin(), advanced.end(), 0);
  // Empty arrays are not written, so the reset creates no settings that the ticket did not have.
  if (!methods.empty()) SetStringArray("Workflow/ContourCutMethod", methods);
  if (!cutModes.empty()) SetStringArray("Workflow/ZCC/CutMode", cutModes);
  if (!advanced.empty()) SetIntVector("Workflow/ZCC/HasAdvancedSetting", advanced);
  for (size_t k = 0; k < 4; ++k) {
    if (doubles[k].empty()) continue;
    std::fill(doubles[k].begin(), doubles[k].end(), 0.0);
    SetDoubleVector(kDoubleKeys[k], doubles[k]);
  }
  return 0;
}

// Finds the position of the current cutter model in the model IDs and reads the white-ink flag at
// that position. Missing lists or an unknown model give false.
bool ProductionAdapter::IsWhiteInkCutMarkSupported(int cutterTypeId) {
  // For -1 the cutter type is looked up by the current manufacturer's name, first in the pending
  // list and then, if that returns 0, over the link. An unknown manufacturer leads to type 0.
  if (cutterTypeId == -1) {
    constexpr const char* kNames = "Cutter/Info/Manufacturer/Name";
    constexpr const char* kIds = "Cutter/Info/Manufacturer/ID";
    NameIdMap manufacturers;
    if (m_PendingList->GetPendingNameIdMap(TT_CUTTERTYPE, 0, kNames, kIds, manufacturers) == 0)
      m_Link->GetContainerNameIdMap(TT_CUTTERTYPE, 0, kNames, kIds, manufacturers);
    const auto found = manufacturers.find(GetCutterManufacturer());
    cutterTypeId = found == manufacturers.end() ? 0 : found->second;
  }
  std::vector<int> models;
  std::vector<int> whiteInk;
  GetIntArray(TT_CUTTERTYPE, cutterTypeId, "Cutter/Info/Model/ID", models);
  GetIntArray(TT_CUTTERTYPE, cutterTypeId, "Cutter/Info/WhiteInkCutMark", whiteInk);
  if (models.empty() || whiteInk.empty()) return false;
  const auto model = std::find(models.begin(), models.end(), GetCutterModelId());
  if (model == models.end()) return false;
  const auto k = static_cast<size_t>(model - models.begin());
  // The flag list can be shorter than the model list. With models 10, 20, 30 and flags 0, 1, model
  // 20 gives true, while model 30 has index 2 and gives false.
  return k < whiteInk.size() && whiteInk[k] > 0;
}

namespace {

// The two places of one measure. The getters below fill it by position, so the input key must stay
// first.
struct ZccKeys {
  const char* input;
  const char* workflow;
};

// The values found in the job's input, or the workflow's (also those of a workflow or a
// contour-cutting preset).
void ReadZcc(ProductionAdapter& adapter, const ZccKeys& keys, std::vector<double>& values, bool workflow) {
  // Emptied first, so that no values from an earlier call remain if the read finds nothing.
  values.clear();
  const int type = adapter.GetTicketType();
  // The input key is used only for tickets that are neither a workflow nor a cutting ticket, and
  // only if the caller did not ask for the workflow's values.
  const bool fromInput = !workflow && type != TT_WORKFLOW && type != TT_CUTTING;
  adapter.GetDoubleArray(fromInput ? keys.input : keys.workflow, values);
}

}  // namespace

// With workflowValues set, a job reads the workflow key as well, but still through this same
// adapter; only the key changes, not the ticket. The three getters below work alike.
void ProductionAdapter::GetZCCBitDiameters(std::vector<double>& values, bool workflowValues) {
  ReadZcc(*this, {"Input/ZCC/BitDiameter", "Workflow/ZCC/BitDiameter"}, values, workflowValues);
}
void ProductionAdapter::GetZCCGroovingAngles(std::vector<double>& values, bool workflowValues) {
  ReadZcc(*this, {"Input/ZCC/GroovingAngle", "Workflow/ZCC/GroovingAngle"}, values, workflowValues);
}
void ProductionAdapter::GetZCCLineLengths(std::vector<double>& values, bool workflowValues) {
  ReadZcc(*this, {"Input/ZCC/LineLength", "Workflow/ZCC/LineLength"}, values, workflowValues);
}
void ProductionAdapter::GetZCCZDepths(std::vector<double>& values, bool workflowValues) {
  ReadZcc(*this, {"Input/ZCC/ZDepth", "Workflow/ZCC/ZDepth"}, values, workflowValues);
}

// The name plays no part in the answer, so no method is reported as unsupported here.
bool ProductionAdapter::IsContourCutUnsupportedFor(const wxString&) { return false; }
