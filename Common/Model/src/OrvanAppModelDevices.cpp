// Ticket id lists, names and unique ids of users, devices, workflows and media presets, user
// connections, and the life of a device: creation, name checks, has-jobs questions, deletion.
#include <algorithm>
#include <optional>

#include <Quillet/Quillet.h>

#include "Adapter/MediaPresetAdapter.h"
#include "Adapter/OutputDeviceAdapter.h"
#include "Adapter/PrinterAdapter.h"
#include "Adapter/QorvikWorkflowDetailsAdapter.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/UserAdapter.h"
#include "Adapter/UserInfoAdapter.h"
#include "Adapter/WorkFlowTemplateInfoAdapter.h"
#include "Adapter/WorkflowPresetAdapter.h"
#include "Login/LoginApp.h"
#include "ModelCommand.h"
#include "Model/OrvanAppModel.h"
#include "Task/CreateTasks.h"
#include "Task/DeleteTasks.h"

namespace {

// GetTicketIDs sends both requests through the same session call: first this one to learn how many
// ids there are, then the other to fetch them.
constexpr int kCountRequest = 0;
constexpr int kIdsRequest = 1;
// Word 5 as sent: the server wrote no answer over it.
constexpr int kUnanswered = -1;

// A question the server leaves unanswered counts as "has jobs": a delete must not go ahead
// unchecked.
bool HasJobs(const std::optional<int>& answer, const char* what) {
  // Only an answer of exactly 1 means yes. 0 and any other number count as no, so a caller must
  // turn a placeholder into an empty optional before it gets here.
  if (answer) return *answer == 1;
  QLOG(1, "COrvanAppModel: the server did not answer whether %s has jobs; it counts as having jobs", what);
  return true;
}

// True when some id of ids other than except has a name equal to name, ignoring case.
template <class NameOf>
bool NameTaken(const std::vector<int>& ids, int except, const wxString& name, NameOf nameOf) {
  // The id is compared first, so the name of the excepted ticket is not even fetched. The search
  // stops at the first match, which matters because nameOf may be costly. "Plotter" and "PLOTTER"
  // count as equal, and an empty list gives false.
  return std::any_of(ids.begin(), ids.end(),
                     [&](int id) { return id != except && nameOf(id).IsSameAs(name, false); });
}

}  // namespace

// Asks for the count, sizes a buffer and then asks for the ids. When either request fails or the
// count is below 1, ids keeps what it held, so callers pass an empty vector if they want failure
// to look like an empty list.
void COrvanAppModel::GetTicketIDs(int ticketType, std::vector<int>& ids) {
  CLoginApp* session = GetLoginApp();
  int count = 0;
  // size goes in as the room available in bytes, and after the second request it is read back as
  // the number of bytes delivered.
  int size = sizeof count;
  if (session->GetTicketData(ticketType, kCountRequest, 0, &size, &count) != 0 || count < 1) return;
  // The ids are received as 32-bit numbers whatever the width of int, hence a buffer of its own
  // and a copy at the end.
  std::vector<int32_t> buffer(static_cast<size_t>(count));
  // Bytes, not elements: a count of 3 gives 12. It must be set again because size still belongs to
  // the count request.
  size = static_cast<int>(buffer.size() * sizeof(int32_t));
  if (session->GetTicketData(ticketType, kIdsRequest, 0, &size, buffer.data()) != 0) return;
  // Cuts the buffer to what was delivered. If room for 3 ids was offered and size comes back as 8,
  // two ids remain and the unused zero at the end is dropped.
  buffer.resize(static_cast<size_t>(size) / sizeof(int32_t));
  // Replaces the caller's list, whereas the filtered lists below append to theirs.
  ids.assign(buffer.begin(), buffer.end());
}

void COrvanAppModel::GetUserIDs(std::vector<int>& ids) { GetTicketIDs(TT_USER, ids); }
void COrvanAppModel::GetDeviceIDs(std::vector<int>& ids) { GetTicketIDs(TT_OUTPUTDEVICE, ids); }

void COrvanAppModel::GetDeviceIDsOfUser(int userId, std::vector<int>& ids) {
  // Starts empty, so a failed list request leaves nothing to walk and ids stays as it was.
  std::vector<int> devices;
  GetDeviceIDs(devices);
  for (const int device : devices)
    if (IsUserConnectedToDevice(device, userId)) ids.push_back(device);
}

void COrvanAppModel::GetDeviceIDsOfCurrentUser(std::vector<int>& ids) { GetDeviceIDsOfUser(GetLoggedInUserId(), ids); }

void COrvanAppModel::GetDeviceIDsOfPrinter(int printerId, std::vector<int>& ids) {
  std::vector<int> devices;
  // Begins with the current user's devices, so a device of this printer that the user is not
  // connected to is left out.
  GetDeviceIDsOfCurrentUser(devices);
  for (const int device : devices)
    if (GetDeviceParentId(device) == printerId) ids.push_back(device);
}

void COrvanAppModel::GetDeviceConnectionFlags(int userId, const std::vector<int>& deviceIds, std::vector<int>& flags) {
  // Appends one 1 or 0 per device in the order of deviceIds. With an empty flags on entry,
  // flags[i] belongs to deviceIds[i].
  for (const int device : deviceIds) flags.push_back(IsUserConnectedToDevice(device, userId) ? 1 : 0);
}

void COrvanAppModel::GetWorkflowIDsOfUser(int userId, std::vector<int>& ids) {
  m_serverInfo.GetTicketIDsContainingValue(TT_WORKFLOW, "Workflow/ConnectedUser/ID", userId, ids);
}

// One walk of the workflows, in the order GetWorkflowIDsOfUser lists them.
void COrvanAppModel::GetWorkflowIDsOfPrinterForUser(int userId, int printerId, std::vector<int>& ids) {
  // The matches go into a list of their own and are then added behind whatever ids already holds.
  std::vector<int> found;
  m_serverInfo.GetWorkflowIDsOfPrinterForUser(printerId, userId, found);
  ids.insert(ids.end(), found.begin(), found.end());
}

void COrvanAppModel::GetWorkflowConnectionFlags(int userId, const std::vector<int>& workflowIds,
                                                std::vector<int>& flags) {
  for (const int workflow : workflowIds) flags.push_back(IsUserConnectedToWorkflow(workflow, userId) ? 1 : 0);
}

void COrvanAppModel::GetWorkflowIDsOfPrinter(int printerId, std::vector<int>& ids) {
  m_serverInfo.GetTicketIDsWithValue(TT_WORKFLOW, "Workflow/ConnectedPrinter/ID", printerId, ids);
}

bool COrvanAppModel::CanDeleteWorkflowTemplate(int templateId) {
  // Sub types 0 to 2 can never be deleted, and sub type 3 only when the template id is not 0. Sub
  // type 1 gives false, 3 with id 0 gives false, 3 with id 7 gives true, and 4 or -1 gives true.
  const int subType = CWorkFlowTemplateInfoAdapter(templateId).GetSubType();
  if (subType >= 0 && subType <= 2) return false;
  return subType != 3 || templateId != 0;
}

int COrvanAppModel::GetDevicePrinterType(int deviceId) {
  // Two steps: from the device to its parent printer, then from that printer to its type.
  return CPrinterAdapter(GetDeviceParentId(deviceId)).GetPrinterType();
}

int COrvanAppModel::GetUserIdOfTicket(int userTicketId) { return UserAdapter(userTicketId).GetUserIdOfTicket(userTicketId); }
int COrvanAppModel::GetUserTicketId(int userId) { return CUserInfoAdapter::GetUserTicketId(userId); }
// The session knows the user id, which is not the ticket id, so it is translated through
// GetUserTicketId.
int COrvanAppModel::GetCurrentUserTicketId() { return GetUserTicketId(GetLoginApp()->GetUserId()); }
// Expects the ticket id. Someone holding a user id has to go through GetUserTicketId first.
wxString COrvanAppModel::GetUserName(int userTicketId) {
  return UserAdapter(userTicketId).GetUserDisplayName(userTicketId);
}

wxString COrvanAppModel::GetDeviceName(int deviceId) { return COutputDeviceAdapter(deviceId).GetPrinterName(); }
wxString COrvanAppModel::GetDeviceUniqueID(int deviceId) { return COutputDeviceAdapter(deviceId).GetUniqueId(); }
wxString COrvanAppModel::GetWorkflowName(int workflowId) {
  return QorvikWorkflowDetailsAdapter().GetWorkflowName(workflowId);
}
wxString COrvanAppModel::GetWorkflowUniqueID(int workflowId) {
  return QorvikWorkflowDetailsAdapter().GetWorkflowUniqueID(workflowId);
}
wxString COrvanAppModel::GetMediaPresetUniqueID(int mediaPresetId) {
  return CMediaPresetAdapter(mediaPresetId).GetUniqueIdOf(mediaPresetId);
}
int COrvanAppModel::GetWorkflowPrinterId(int workflowId) {
  return QorvikWorkflowDetailsAdapter().GetConnectedPrinterId(workflowId);
}
int COrvanAppModel::GetLoggedInUserId() { return UserAdapter().GetLoggedInUserId(); }

bool COrvanAppModel::IsUserConnectedToDevice(int deviceId, int userId) {
  return COutputDeviceAdapter(deviceId).IsUserConnected(userId);
}
bool COrvanAppModel::IsUserConnectedToWorkflow(int workflowId, int userId) {
  return CWorkflowPresetAdapter(workflowId).IsUserConnected(userId);
}
int COrvanAppModel::GetUserIdOfTicket2(int userTicketId) { return GetUserIdOfTicket(userTicketId); }

// The unnamed int is accepted and ignored.
int COrvanAppModel::CreateDevice(const wxString& name, const wxString& secondText, int, const int& value) {
  // The task is only queued, so there is no device id to hand back. The -1 is returned every time
  // and says nothing about success.
  Queue(std::make_unique<CCreateDeviceTask>(name, secondText, value));
  return -1;
}

bool COrvanAppModel::CheckIfDeviceNameValid(int exceptDeviceId, const wxString& name) {
  std::vector<int> devices;
  GetDeviceIDs(devices);
  // The excepted device may keep its own name, which lets an unchanged name pass while a device is
  // being edited.
  return !NameTaken(devices, exceptDeviceId, name, [this](int id) { return GetDeviceName(id); });
}

bool COrvanAppModel::CheckIfDeviceUniqueIDValid(int exceptDeviceId, const wxString& uniqueId) {
  // An empty unique id is refused before the device list is requested.
  if (uniqueId.empty()) return false;
  std::vector<int> devices;
  GetDeviceIDs(devices);
  return !NameTaken(devices, exceptDeviceId, uniqueId, [this](int id) { return GetDeviceUniqueID(id); });
}

bool COrvanAppModel::DoesTarvoDeviceReferencesJobs(int deviceId) {
  // The last word goes out as kUnanswered, so that an untouched record can be told from a real
  // answer.
  std::optional<int> answer = AskModelCommand("remote.job.devicehasjobs", {deviceId, TT_JOB, kUnanswered},
                                              "COrvanAppModel::DoesTarvoDeviceReferencesJobs(),Has jobs command failed");
  // A placeholder that came back unchanged is made an empty optional. Without this step HasJobs
  // would compare -1 with 1, answer no, and a delete could go ahead unchecked.
  if (answer == kUnanswered) answer.reset();
  return HasJobs(answer, "the device");
}

bool COrvanAppModel::DoesDeviceListReferenceJobs(const std::vector<int>& deviceIds) {
  // One command per device, ending at the first that has jobs or gives no answer. An empty list
  // yields false without asking the server.
  return std::any_of(deviceIds.begin(), deviceIds.end(), [this](int id) { return DoesTarvoDeviceReferencesJobs(id); });
}

void COrvanAppModel::DeleteDevices(const std::vector<int>& deviceIds) {
  // Queues the deletion without asking about jobs. A caller that depends on that answer must get
  // it beforehand, for instance from DoesDeviceListReferenceJobs.
  Queue(std::make_unique<CDeleteDeviceTask>(deviceIds));
}

int COrvanAppModel::GetDeviceParentId(int deviceId) { return COutputDeviceAdapter(deviceId).GetParentPrinterId(); }

bool COrvanAppModel::IsTarvoWorkflowReferencedInJobs(const std::vector<int>& workflowIds) {
  // One command covers the whole list, unlike the device question, which is sent per device. A
  // true result therefore does not tell which workflow has jobs.
  return HasJobs(AskTicketCommand("remote.job.workflowhasjobs", "Job/Identification/WorkflowID", workflowIds),
                 "a workflow");
}

bool COrvanAppModel::IsTarvoMediaReferencedInJobs(const std::vector<int>& mediaPresetIds) {
  return HasJobs(AskTicketCommand("remote.job.mediahasjobs", "Workflow/MediaPresetId", mediaPresetIds),
                 "a media preset");
}
