/*
 * Lists, copies and duplicates media presets, finds free names for them and tells which are used
 * by workflows. Copying and duplicating take the same path: the source's values are gathered
 * through a filter that leaves out certain keys, fresh values are added, and a new ticket is
 * created from the list. The filters and AddIdentity belong together, since a key added there
 * should be filtered out first.
 */
#include "Adapter/MediaPresetHelper.h"

#include <cstdint>
#include <ctime>
#include <set>
#include <string>

#include <HelperClass/DataFolders.h>
#include <HelperClass/DriverHelpers.h>
#include <Quillet/Quillet.h>

#include "Adapter/ServerInfoAdapter.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/WorkflowPresetAdapter.h"
#include "AdapterKeys.h"

namespace {

const char kUniqueId[] = "MediaPreset/UniqueID";
const char kModified[] = "MediaPreset/Ticket/LastModifiedTime";
const char kCreated[] = "MediaPreset/Ticket/CreatedTime";

// What a copy for another device does not take over: its identity, name, device and default flag.
const char* const kCopyFilter[] = {kUniqueId,          kModified,           kCreated,
                                   kMediaPresetName,   "MediaPreset/PreviousConnectedPrinter/ID",
                                   kMediaPresetDevice, kMediaPresetDefault, nullptr};
// A duplicate stays on its device but leaves the external-media mapping to its source.
const char* const kDuplicateFilter[] = {kUniqueId, kModified, "MediaPreset/PreviousConnectedPrinter/ID",
                                        kCreated,  kMediaPresetName, kMediaPresetDefault,
                                        "External/Media/ProductID", nullptr};

// Name, default flag 0, a new unique id and both times.
void AddIdentity(SETMULTIPAR_LIST& list, const wxString& name) {
  const std::string utf8 = name.utf8_string();
  const int notDefault = 0;
  const std::string uuid = GenerateUuidString().utf8_string();
  // Taken once, so that a new preset has equal creation and modification times.
  const uint32_t now = static_cast<uint32_t>(std::time(nullptr));
  list.Add(kMediaPresetName, STICKET_TYPE_STRING, utf8.c_str(), -1);
  list.Add(kMediaPresetDefault, STICKET_TYPE_INT, &notDefault, -1);
  list.Add(kUniqueId, STICKET_TYPE_STRING, uuid.c_str(), -1);
  list.Add(kModified, STICKET_TYPE_UINT32, &now, -1);
  list.Add(kCreated, STICKET_TYPE_UINT32, &now, -1);
}

}  // namespace

void CMediaPresetHelper::GetMediaPresetIDs(std::vector<int>& ids) { GetTicketIDs(TT_MEDIAPRESET, ids); }

void CMediaPresetHelper::GetMediaPresetIDsOfPrinter(int deviceId, std::vector<int>& ids) {
  GetTicketIDsWithValue(TT_MEDIAPRESET, kMediaPresetDevice, deviceId, ids);
}

// Compares only with presets of the given device, so the same name may still exist on another one.
wxString CMediaPresetHelper::MakeUniqueMediaPresetName(int deviceId, const wxString& base) {
  std::vector<int> ids;
  GetMediaPresetIDsOfPrinter(deviceId, ids);
  std::vector<std::string> names;
  for (const int id : ids)
    names.push_back(GetStringValue(TT_MEDIAPRESET, id, kMediaPresetName, wxString()).utf8_string());
  return wxString::FromUTF8(MakeUniqueName(base.utf8_string(), names));
}

// The name is used as given, with no check for duplicates; a caller that needs a free one asks
// MakeUniqueMediaPresetName first.
int CMediaPresetHelper::CopyMediaPreset(const wxString& name, int mediaPresetId, int deviceId) {
  QTRACE_SCOPE();
  SETMULTIPAR_LIST list(true);
  FilteredMerge(list, TT_MEDIAPRESET, mediaPresetId, kCopyFilter);
  list.Add(kMediaPresetDevice, STICKET_TYPE_INT, &deviceId, -1);
  AddIdentity(list, name);
  return CreateNextTicketAndMerge(TT_MEDIAPRESET, list);
}

void CMediaPresetHelper::DuplicateMediaPresets(const std::vector<int>& mediaPresetIds, std::vector<int>& newIds) {
  QTRACE_SCOPE();
  newIds.reserve(newIds.size() + mediaPresetIds.size());
  for (const int preset : mediaPresetIds) {
    wxString name = GetStringValue(TT_MEDIAPRESET, preset, kMediaPresetName, wxString());
    const int device = GetIntValue(TT_MEDIAPRESET, preset, kMediaPresetDevice, 0);
    // Read again for each preset, so that copies made earlier in this loop are compared as well.
    std::vector<int> siblings;
    GetMediaPresetIDsOfPrinter(device, siblings);
    // The source is itself one of the siblings, so its own name matches and the copy receives
    // another. Case is ignored, so "Matte" equals "matte", and the remaining siblings are checked
    // against the new name.
    for (const int sibling : siblings)
      if (GetStringValue(TT_MEDIAPRESET, sibling, kMediaPresetName, wxString()).IsSameAs(name, false))
        name = MakeUniqueMediaPresetName(device, name);
    SETMULTIPAR_LIST list(true);
    FilteredMerge(list, TT_MEDIAPRESET, preset, kDuplicateFilter);
    AddIdentity(list, name);
    // Stored whatever the result, so the added entries follow the order of mediaPresetIds, one for
    // each.
    newIds.push_back(CreateNextTicketAndMerge(TT_MEDIAPRESET, list));
  }
}

// Appends to inUse in the order of mediaPresetIds. If the workflows use presets 4, 4 and 9, the
// candidates 9, 2, 4 yield 9, 4.
void CMediaPresetHelper::GetPresetsInUse(int deviceId, const std::vector<int>& mediaPresetIds,
                                         std::vector<int>& inUse) {
  std::vector<int> workflows;
  CServerInfoAdapter().GetWorkflowIDsOfPrinter(deviceId, workflows);
  std::set<int> used;
  for (const int workflow : workflows) used.insert(CWorkflowPresetAdapter(workflow).GetMediaPresetID());
  for (const int preset : mediaPresetIds)
    if (used.count(preset)) inUse.push_back(preset);
}
