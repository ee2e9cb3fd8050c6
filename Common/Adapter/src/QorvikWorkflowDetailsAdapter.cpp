/*
 * Creates, copies, moves, renames and looks up workflows, each held as a ticket of keys and
 * values. Copying and duplicating share one path: a parameter list is filled from the source
 * without the filtered keys, the new values are added, and CreateStamped gives it a fresh identity
 * and creates the ticket. Moving keeps the ticket and merges only the changed keys into it. New
 * names for duplicates are checked against the workflows connected to the same device.
 */
#include "Adapter/QorvikWorkflowDetailsAdapter.h"

#include <algorithm>
#include <ctime>
#include <string>

#include <HelperClass/DataFolders.h>
#include <HelperClass/DriverHelpers.h>
#include <Quillet/Quillet.h>

#include "Adapter/TicketTypes.h"
#include "ParameterListHelpers.h"
#include "AdapterKeys.h"

namespace {

const char kName[] = "Workflow/Name";
const char kConnectedPrinter[] = "Workflow/ConnectedPrinter/ID";
const char kPreviousPrinter[] = "Workflow/PreviousConnectedPrinter/ID";
const char kDefault[] = "Workflow/Default";

// Keys a new workflow never takes from its source.
const char* const kWorkflowCopyFilter[] = {"Workflow/UniqueID", "Workflow/Ticket/LastModifiedTime",
                                           "Workflow/Ticket/CreatedTime", kName, kMediaPresetId, kPreviousPrinter,
                                           kConnectedPrinter, kDefault, nullptr};
// A duplicate stays on its device with its media preset and name.
const char* const kWorkflowDuplicateFilter[] = {"Workflow/UniqueID", "Workflow/Ticket/LastModifiedTime",
                                                "Workflow/Ticket/CreatedTime", kPreviousPrinter, kDefault, nullptr};

}  // namespace

QorvikWorkflowDetailsAdapter::~QorvikWorkflowDetailsAdapter() = default;

// The filters do not name the user key, so the source's users come along with the merge. The
// current user is added only if the source lacks them, which avoids a double entry.
void QorvikWorkflowDetailsAdapter::AddLoggedInUser(SETMULTIPAR_LIST& list, int sourceId) {
  std::vector<int> users;
  GetIntArray(TT_WORKFLOW, sourceId, kWorkflowConnectedUser, users);
  const int user = GetUserId();
  if (std::find(users.begin(), users.end(), user) == users.end()) AddInt(list, kWorkflowConnectedUser, user, -2);
}

int QorvikWorkflowDetailsAdapter::CreateStamped(SETMULTIPAR_LIST& list) {
  AddCreationStamp(*this, list);
  AddInt(list, kDefault, 0);
  AddText(list, "Workflow/UniqueID", GenerateUuidString());
  // Input off; the hot folder and the virtual printer name hold the int 1, not a text.
  AddInt(list, "Workflow/InputState", 0);
  AddInt(list, "Workflow/HotFolder", 1);
  AddInt(list, "Workflow/VirtualPrinterActive", 0);
  AddInt(list, "Workflow/VirtualPrinterName", 1);
  // The time is taken once, so a new workflow starts with equal modified and created times.
  const uint32_t now = static_cast<uint32_t>(std::time(nullptr));
  list.Add("Workflow/Ticket/LastModifiedTime", STICKET_TYPE_UINT32, &now, -1);
  list.Add("Workflow/Ticket/CreatedTime", STICKET_TYPE_UINT32, &now, -1);
  // The id is known only once the ticket is being created, so it joins the list inside the
  // callback. The list then belongs to that one ticket, and each new workflow needs a list of its
  // own.
  return CreateWholeTicket(TT_WORKFLOW, [&](int newId) {
    AddInt(list, "General/ID", newId);
    return Merge(TT_WORKFLOW, newId, list);
  });
}

int QorvikWorkflowDetailsAdapter::CopyWorkpacePresetToDevice(const wxString& name, int workflowId, int deviceId,
                                                             int mediaPresetId) {
  QTRACE_SCOPE();
  SETMULTIPAR_LIST list(true);
  FilteredMerge(list, TT_WORKFLOW, workflowId, kWorkflowCopyFilter);
  AddLoggedInUser(list, workflowId);
  // Printer, media preset and name are left out by the copy filter and supplied here from the
  // arguments.
  AddInt(list, kConnectedPrinter, deviceId);
  AddInt(list, kMediaPresetId, mediaPresetId);
  AddText(list, kName, name);
  return CreateStamped(list);
}

void QorvikWorkflowDetailsAdapter::DuplicateWorkFlowPreset(const std::vector<int>& ids, std::vector<int>& newIds) {
  QTRACE_SCOPE();
  for (const int id : ids) {
    SETMULTIPAR_LIST list(true);
    FilteredMerge(list, TT_WORKFLOW, id, kWorkflowDuplicateFilter);
    wxString name = GetStringValue(TT_WORKFLOW, id, kName, wxString());
    MakeNameUniqueOnDevice(name, id);
    AddText(list, kName, name);
    AddLoggedInUser(list, id);
    const int newId = CreateStamped(list);
    // The first failure ends the whole run. With ids 4, 5 and 6 and a failure at 5, newIds
    // receives only the duplicate of 4, and 6 is not tried.
    if (newId < 0) return;
    newIds.push_back(newId);
  }
}

int QorvikWorkflowDetailsAdapter::MoveWorkpacePresetToDevice(const wxString& name, int workflowId, int deviceId,
                                                             int mediaPresetId) {
  // The old printer has to be read before the merge, which overwrites that key.
  const int previous = GetIntValue(TT_WORKFLOW, workflowId, kConnectedPrinter, 0);
  SETMULTIPAR_LIST list;
  AddText(list, kName, name);
  AddInt(list, kMediaPresetId, mediaPresetId);
  AddInt(list, kConnectedPrinter, deviceId);
  AddInt(list, kPreviousPrinter, previous);
  // All four keys go out in one merge. The result is -1 on failure and otherwise the unchanged
  // workflow id, since no new ticket is made.
  if (!Merge(TT_WORKFLOW, workflowId, list)) {
    QLOG(1, "QorvikWorkflowDetailsAdapter::MoveWorkpacePresetToDevice(): the server did not move workflow %d to "
         "device %d", workflowId, deviceId);
    return -1;
  }
  QLOG(6,
       "QorvikWorkflowDetailsAdapter::MoveWorkpacePresetToDevice(): Moved workspace Preset to device : Preset Title "
       "is %s, PresetID %d, DeviceID %d and mediaPresetID %d",
       name.utf8_string().c_str(), workflowId, deviceId, mediaPresetId);
  return workflowId;
}

wxString QorvikWorkflowDetailsAdapter::GetUniqueWorkflowName(int deviceId, const wxString& base) {
  std::vector<int> ids;
  GetTicketIDsWithValue(TT_WORKFLOW, kConnectedPrinter, deviceId, ids);
  std::vector<std::string> names;
  // Only workflows connected to this device are gathered, so the same name may exist on another
  // device.
  for (const int id : ids) names.push_back(GetWorkflowName(id).utf8_string());
  return wxString::FromUTF8(MakeUniqueName(base.utf8_string(), names));
}

void QorvikWorkflowDetailsAdapter::MakeNameUniqueOnDevice(wxString& name, int sourceWorkflowId) {
  const int device = GetConnectedPrinterId(sourceWorkflowId);
  std::vector<int> ids;
  GetTicketIDsWithValue(TT_WORKFLOW, kConnectedPrinter, device, ids);
  // The comparison ignores case, so "Poster" and "poster" collide. A source connected to the
  // device is in the list itself, so its unchanged name is replaced. Later ids are compared with
  // the replaced name.
  for (const int id : ids)
    if (name.IsSameAs(GetWorkflowName(id), false)) name = GetUniqueWorkflowName(device, name);
}

wxString QorvikWorkflowDetailsAdapter::GetWorkflowName(int workflowId) {
  return GetStringValue(TT_WORKFLOW, workflowId, 0, kName, wxString());
}

wxString QorvikWorkflowDetailsAdapter::GetWorkflowUniqueID(int workflowId) {
  return GetStringValue(TT_WORKFLOW, workflowId, 0, "Workflow/UniqueID", wxString());
}

int QorvikWorkflowDetailsAdapter::GetConnectedPrinterId(int workflowId) {
  // A workflow without a stored printer gives -1 here, whereas the move records 0 as its previous
  // printer.
  return GetIntValue(TT_WORKFLOW, workflowId, 0, kConnectedPrinter, -1);
}

// Reads from the ticket this object is bound to, while GetConnectedPrinterId takes any workflow
// id.
int QorvikWorkflowDetailsAdapter::GetOwnConnectedPrinterId() { return GetIntValue(kConnectedPrinter, -1); }

bool QorvikWorkflowDetailsAdapter::IsDefaultWorkflow(int workflowId) {
  return GetIntValue(TT_WORKFLOW, workflowId, kDefault, 0) == 1;
}

// Changes the flag of this workflow only. A flag set on another workflow stays until it is cleared
// by its own call.
bool QorvikWorkflowDetailsAdapter::SetDefaultWorkflow(int workflowId, bool isDefault) {
  SETMULTIPAR_LIST list;
  AddInt(list, kDefault, isDefault ? 1 : 0);
  return Merge(TT_WORKFLOW, workflowId, list);
}

// Merges the name into the bound ticket and reports whether that worked. The name is not checked
// for duplicates.
bool QorvikWorkflowDetailsAdapter::RenameWorkflow(const wxString& name) {
  SETMULTIPAR_LIST list;
  AddText(list, kName, name);
  return Merge(m_TicketType, m_TicketId, list);
}

void QorvikWorkflowDetailsAdapter::SetWorkflowName(const wxString& name) {
  // A negative id means no ticket is bound, and the call then does nothing.
  if (m_TicketId >= 0) SetStringValue(kName, name);
}
