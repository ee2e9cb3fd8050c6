// Users, workflow templates, unique names, the printer catalogue, user connections of devices
// and workflows, the user's workspace layout, and the environment save and restore tasks.
#include <algorithm>
#include <climits>
#include <initializer_list>
#include <set>

#include "Adapter/DeviceAdapter.h"
#include "Adapter/MediaPresetAdapter.h"
#include "Adapter/OutputDeviceAdapter.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/UserAdapter.h"
#include "Adapter/UserConnectionAdapter.h"
#include "Adapter/UserInfoAdapter.h"
#include "Adapter/WorkFlowTemplateInfoAdapter.h"
#include "Adapter/WorkflowPresetAdapter.h"
#include "Model/OrvanAppModel.h"
#include "ServerTickets.h"
#include "Task/EnvironmentTasks.h"

namespace {

// GetWorkspaceGroups keeps the groups whose product id equals this and drops the rest;
// GetWorkspaceGroupInfo does not apply the filter.
constexpr int kDriverProductId = 2;

// The number a name adds to the base: an optional sign and digits, above 0 and within int;
// 0 for anything else.
long SuffixNumber(const wxString& rest) {
  // One index runs over both the sign and the digits. "5", "+5" and "007" give 5, 5 and 7, while
  // "-5" and "5a" give 0.
  size_t i = 0;
  bool negative = false;
  // The increment inside the index steps past the sign, so the digit loop starts at the character
  // after it.
  if (i < rest.size() && (rest[i] == '+' || rest[i] == '-')) negative = rest[i++] == '-';
  // Reached with nothing left when the text is empty or a lone sign; neither is a number.
  if (i == rest.size()) return 0;
  long long value = 0;
  for (; i < rest.size(); ++i) {
    const wxUniChar c = rest[i];
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (static_cast<int>(c.GetValue()) - '0');
    // Tested after each digit, so the value is at most INT_MAX before the next multiplication and
    // the long long cannot overflow, however many digits follow. 2147483647 still counts;
    // 2147483648 gives 0.
    if (value > INT_MAX) return 0;
  }
  return negative ? 0 : static_cast<long>(value);
}

// The base when no name equals it, else the base followed by the smallest positive number no
// name adds to it; trailing white space removed.
wxString UniqueName(const wxString& base, const std::vector<wxString>& names) {
  // Two facts are gathered in one pass: whether the base itself is in use, and which numbers are.
  // With base "Job" and names "Job", "Job1" and "Job3", taken is true and numbers holds 1 and 3,
  // so the result is "Job2".
  bool taken = false;
  std::set<long> numbers;
  for (const wxString& name : names) {
    wxString rest;
    // The comparison respects case, and rest receives what follows the base. "Job 2" leaves " 2"
    // for base "Job"; the space is no digit, so that name blocks no number.
    if (!name.StartsWith(base, &rest)) continue;
    if (rest.empty())
      taken = true;
    else if (const long n = SuffixNumber(rest))
      numbers.insert(n);
  }
  wxString result = base;
  // Numbers matter only when the base itself is in use: if "Job1" exists but "Job" does not, the
  // result is plain "Job".
  if (taken) {
    long n = 1;
    while (numbers.count(n)) ++n;
    // The search starts at 1 and stops at the first gap. The set is finite, so there is always
    // one.
    result << wxString::Format("%ld", n);
  }
  // Trimming follows the numbering, so white space between base and number stays: "Job " in use
  // gives "Job 1".
  return result.Trim(true);
}

// Makes one lookup per id and keeps the order of the ids. The lookup is a parameter so that
// devices, users and templates can share this loop.
template <class NameOf>
std::vector<wxString> NamesOf(const std::vector<int>& ids, NameOf nameOf) {
  std::vector<wxString> names;
  for (const int id : ids) names.push_back(nameOf(id));
  return names;
}

// One lookup of the user's layout; the adapter takes the id by reference.
bool AskLayout(int userTicketId, bool (CUserInfoAdapter::*lookup)(int&), int id) {
  // The parentheses are needed because a function call binds tighter than the member pointer
  // operator. The id came in by value, so the adapter's reference binds to this function's copy
  // and the caller's const id cannot be changed.
  return (CUserInfoAdapter(userTicketId).*lookup)(id);
}

// Guards the loops that walk several lists with one index: a shorter list would be read past its
// end.
bool SameLength(size_t n, std::initializer_list<size_t> others) {
  return std::all_of(others.begin(), others.end(), [n](size_t m) { return m == n; });
}

}  // namespace

void COrvanAppModel::AddUserWorkspaceData() {
  const int ticket = GetCurrentUserTicketId();
  // A negative ticket id stands for no current user, so there is no layout to bring up to date.
  if (ticket < 0) return;
  CUserInfoAdapter user(ticket);
  // The version is looked at only when there is data. Missing data and data of another version are
  // both replaced by a newly generated layout; matching data is left alone.
  if (!user.HasWorkspaceData() || !user.DoesWorkspaceVersionMatch()) user.RegenerateWorkspaceData();
}

// ---- users

int COrvanAppModel::CreateUser(const wxString& name) {
  // A blank name gives -1 without a call to the server.
  return UsableName(name) ? UserAdapter().AddUserToServe(name) : -1;
}

bool COrvanAppModel::CheckIfUserNameValid(int exceptUserTicketId, const wxString& name) {
  std::vector<int> users;
  GetUserIDs(users);
  return std::none_of(users.begin(), users.end(), [&](int id) {
    // Case is ignored, and the user being renamed is skipped: user 5 called "Operator" may become
    // "OPERATOR", but no other user may. This checks for duplicates alone; blank names are turned
    // away in CreateUser.
    return id != exceptUserTicketId && GetUserName(id).IsSameAs(name, false);
  });
}

void COrvanAppModel::DeleteUsers(const std::vector<int>& userTicketIds) {
  for (const int id : userTicketIds) UserAdapter().DeleteUser(id);
}

bool COrvanAppModel::IsUserConnected(const int& userId) { return UserConnectionAdapter().IsUserConnected(userId); }

// ---- templates and unique names

void COrvanAppModel::GetWorkflowTemplates(std::vector<int>& ids, std::vector<wxString>& names,
                                          std::vector<int>& subTypes) {
  std::vector<int> templates;
  GetTicketIDs(TT_WORKFLOWTEMPLATE, templates);
  // Entries are appended to the three output lists in step, so the same index describes one
  // template. The lists are not cleared here, so pass empty ones to get the templates alone.
  for (const int id : templates) {
    CWorkFlowTemplateInfoAdapter info(id);
    ids.push_back(id);
    names.push_back(info.GetName());
    subTypes.push_back(info.GetSubType());
  }
}

wxString COrvanAppModel::GetUniqueDeviceName(const wxString& baseName) {
  std::vector<int> devices;
  GetDeviceIDs(devices);
  // The result is a suggestion based on the names at this moment. Nothing is reserved, so a device
  // added afterwards can still take the name.
  return UniqueName(baseName, NamesOf(devices, [this](int id) { return GetDeviceName(id); }));
}

wxString COrvanAppModel::GetUniqueUserName(const wxString& baseName) {
  std::vector<int> users;
  GetUserIDs(users);
  return UniqueName(baseName, NamesOf(users, [this](int id) { return GetUserName(id); }));
}

wxString COrvanAppModel::GetUniqueWorkflowTemplateName(const wxString& baseName) {
  std::vector<int> templates;
  GetTicketIDs(TT_WORKFLOWTEMPLATE, templates);
  return UniqueName(baseName, NamesOf(templates, [this](int id) { return GetWorkflowTemplateName(id); }));
}

bool COrvanAppModel::DeleteWorkflowTemplates(const std::vector<int>& templateIds) {
  bool all = true;
  // The deletion stands before "&& all" on purpose: with the order reversed, the first failure
  // would short-circuit the rest and later templates would stay. An empty list returns true.
  for (const int id : templateIds) all = m_serverInfo.DeleteTicket(TT_WORKFLOWTEMPLATE, id) && all;
  return all;
}

wxString COrvanAppModel::GetWorkflowTemplateDescription(int templateId) {
  return CWorkFlowTemplateInfoAdapter(templateId).GetDescription();
}
wxString COrvanAppModel::GetWorkflowTemplateName(int templateId) {
  return CWorkFlowTemplateInfoAdapter(templateId).GetName();
}
int COrvanAppModel::GetMediaPresetConnectedPrinterId(int mediaPresetId) { return GetMediaPresetPrinterId(mediaPresetId); }
wxString COrvanAppModel::GetMediaPresetName(int mediaPresetId) { return CMediaPresetAdapter(mediaPresetId).GetName(); }

// ---- the printer catalogue

void COrvanAppModel::GetDeviceValidation(const int& manufacturerId, std::vector<int>& printerIds,
                                         std::vector<wxString>& printerNames) {
  CDeviceAdapter().ValidateDevice(manufacturerId, printerIds, printerNames);
}
void COrvanAppModel::GetPrinters(Manufacturers* list) { CDeviceAdapter().GetPrinters(list); }
void COrvanAppModel::GetManufacturerList(std::vector<int>& ids, std::vector<wxString>& names) {
  CDeviceAdapter().GetManufacturers(ids, names);
}

// ---- connections and user flags

bool COrvanAppModel::SetWorkflowConnectedUsers(const int& userId, const std::vector<int>& workflowIds,
                                               const std::vector<int>& flags) {
  // Ids and flags are paired by index, so lists of different lengths are refused before any
  // connection is changed.
  if (workflowIds.size() != flags.size()) return false;
  bool all = true;
  // Each workflow is tried even after a failure, because the call comes before "&& all". Flags
  // above 0 connect and others disconnect: 1, 0, -1 means connect, disconnect, disconnect. Changes
  // made before or after a failure are not undone.
  for (size_t i = 0; i < workflowIds.size(); ++i)
    all = CWorkflowPresetAdapter(workflowIds[i]).SetUserConnected(userId, flags[i] > 0) && all;
  return all;
}

bool COrvanAppModel::SetDeviceConnectedUsers(const int& userId, const std::vector<int>& deviceIds,
                                             const std::vector<int>& flags) {
  if (deviceIds.size() != flags.size()) return false;
  bool all = true;
  // Same order and flag rule as for workflows, so false means at least one device failed, not that
  // none was changed.
  for (size_t i = 0; i < deviceIds.size(); ++i)
    all = COutputDeviceAdapter(deviceIds[i]).SetUserConnected(userId, flags[i] > 0) && all;
  return all;
}

bool COrvanAppModel::SetUserDevicePermissionsModified(const int& userTicketId) {
  // The ticket check runs first and stops the write when the user is missing. False therefore
  // covers both a missing user and a write that failed.
  return OnServer(TT_USER, userTicketId) && CUserInfoAdapter(userTicketId).SetDevicePermissionsModified();
}
bool COrvanAppModel::SetUserWorkspaceModified(const int& userTicketId) {
  return OnServer(TT_USER, userTicketId) && CUserInfoAdapter(userTicketId).SetWorkspaceModified();
}

// ---- workspace layout

void COrvanAppModel::GetWorkspaceGroupInfo(const int& userTicketId, std::vector<int>& ids,
                                           std::vector<wxString>& names, std::vector<int>& visibleForAdmin) {
  // Gives the groups as the adapter holds them: no layout is generated, no product filtered and no
  // length compared, unlike GetWorkspaceGroups.
  CUserInfoAdapter user(userTicketId);
  user.GetGroupIds(ids);
  user.GetGroupNames(names);
  user.GetGroupVisibleForAdmin(visibleForAdmin);
}

void COrvanAppModel::GetWorkspaceGroups(const int& userTicketId, std::vector<int>& ids, std::vector<wxString>& names,
                                        std::vector<int>& visibleForAdmin, std::vector<int>& canBeHidden) {
  CUserInfoAdapter user(userTicketId);
  // A missing user gets no layout: the regeneration would make its ticket.
  if (!user.HasWorkspaceData() && OnServer(TT_USER, userTicketId)) user.RegenerateWorkspaceData();
  // Everything is read into local lists first, so the caller's lists stay untouched until the
  // lengths are known to agree.
  std::vector<int> groupIds, admin, products, hidden;
  std::vector<wxString> groupNames;
  user.GetGroupIds(groupIds);
  user.GetGroupNames(groupNames);
  user.GetGroupVisibleForAdmin(admin);
  user.GetGroupProductIds(products);
  user.GetGroupCanBeHidden(hidden);
  // On a mismatch the method returns with nothing added; the caller cannot tell this from a user
  // with no matching groups.
  if (!SameLength(groupIds.size(), {groupNames.size(), admin.size(), products.size(), hidden.size()})) return;
  for (size_t i = 0; i < groupIds.size(); ++i) {
    // Product ids 2, 5, 2 keep the first and third group, and the outputs grow by two entries
    // each.
    if (products[i] != kDriverProductId) continue;
    ids.push_back(groupIds[i]);
    names.push_back(groupNames[i]);
    visibleForAdmin.push_back(admin[i]);
    canBeHidden.push_back(hidden[i]);
  }
}

void COrvanAppModel::GetWorkspaceSubgroups(const int& userTicketId, const int& groupId, std::vector<int>& ids,
                                           std::vector<wxString>& names, std::vector<int>& visibleForAdmin,
                                           std::vector<int>& canBeHidden) {
  // Does not generate a missing layout. For a user who may have none yet, GetWorkspaceGroups has
  // to run first.
  CUserInfoAdapter user(userTicketId);
  std::vector<int> subgroupIds, groups, admin, hidden;
  std::vector<wxString> subgroupNames;
  user.GetSubgroupIds(subgroupIds);
  user.GetSubgroupNames(subgroupNames);
  user.GetSubgroupGroupIds(groups);
  user.GetSubgroupVisibleForAdmin(admin);
  user.GetSubgroupCanBeHidden(hidden);
  if (!SameLength(subgroupIds.size(), {subgroupNames.size(), groups.size(), admin.size(), hidden.size()})) return;
  for (size_t i = 0; i < subgroupIds.size(); ++i) {
    // The group list holds the parent of each subgroup. With parents 10, 11, 10 and group 10 asked
    // for, the first and third subgroup are appended, in that order.
    if (groups[i] != groupId) continue;
    ids.push_back(subgroupIds[i]);
    names.push_back(subgroupNames[i]);
    visibleForAdmin.push_back(admin[i]);
    canBeHidden.push_back(hidden[i]);
  }
}

bool COrvanAppModel::SetWorkspaceGroupsVisibleForAdmin(const int& userTicketId, const std::vector<int>& groupIds,
                                                       const std::vector<int>& values) {
  // Both lists go to the adapter as they are; their lengths are not compared here, as also in the
  // three setters below.
  return CUserInfoAdapter(userTicketId).SetGroupsVisibleForAdmin(groupIds, values);
}
bool COrvanAppModel::SetWorkspaceGroupsVisibleForUser(const int& userTicketId, const std::vector<int>& groupIds,
                                                      const std::vector<int>& values) {
  return CUserInfoAdapter(userTicketId).SetGroupsVisibleForUser(groupIds, values);
}
bool COrvanAppModel::SetWorkspaceSubgroupsVisibleForAdmin(const int& userTicketId,
                                                          const std::vector<int>& subgroupIds,
                                                          const std::vector<int>& values) {
  return CUserInfoAdapter(userTicketId).SetSubgroupsVisibleForAdmin(subgroupIds, values);
}
bool COrvanAppModel::SetWorkspaceSubgroupsVisibleForUser(const int& userTicketId,
                                                         const std::vector<int>& subgroupIds,
                                                         const std::vector<int>& values) {
  return CUserInfoAdapter(userTicketId).SetSubgroupsVisibleForUser(subgroupIds, values);
}

bool COrvanAppModel::IsWorkspaceGroupVisibleForAdmin(const int& userTicketId, const int& groupId) {
  return AskLayout(userTicketId, &CUserInfoAdapter::IsGroupVisibleForAdmin, groupId);
}
bool COrvanAppModel::IsWorkspaceGroupVisibleForUser(const int& userTicketId, const int& groupId) {
  return AskLayout(userTicketId, &CUserInfoAdapter::IsGroupVisibleForUser, groupId);
}
bool COrvanAppModel::IsWorkspaceSubgroupVisibleForAdmin(const int& userTicketId, const int& subgroupId) {
  return AskLayout(userTicketId, &CUserInfoAdapter::IsSubgroupVisibleForAdmin, subgroupId);
}
bool COrvanAppModel::IsWorkspaceSubgroupVisibleForUser(const int& userTicketId, const int& subgroupId) {
  return AskLayout(userTicketId, &CUserInfoAdapter::IsSubgroupVisibleForUser, subgroupId);
}
// A question of its own to the adapter, not worked out here from the admin and user answers above.
bool COrvanAppModel::IsWorkspaceGroupVisible(const int& userTicketId, const int& groupId) {
  return AskLayout(userTicketId, &CUserInfoAdapter::IsGroupVisible, groupId);
}
bool COrvanAppModel::IsWorkspaceSubgroupVisible(const int& userTicketId, const int& subgroupId) {
  return AskLayout(userTicketId, &CUserInfoAdapter::IsSubgroupVisible, subgroupId);
}
bool COrvanAppModel::IsWorkspaceSubgroupExpanded(const int& userTicketId, const int& subgroupId) {
  return AskLayout(userTicketId, &CUserInfoAdapter::IsSubgroupExpanded, subgroupId);
}
void COrvanAppModel::SetWorkspaceSubgroupExpanded(const int& userTicketId, const int& subgroupId, bool expanded) {
  // The adapter takes the id by non-const reference, which a const parameter cannot bind to, hence
  // the local copy.
  int id = subgroupId;
  CUserInfoAdapter(userTicketId).SetSubgroupExpanded(id, expanded);
}

// ---- environments

void COrvanAppModel::SaveAsEnvironment(int deviceId, const wxString& filePath) {
  // The work is handed over as a task that the queue receives ownership of. Nothing is returned,
  // so success or failure of the save cannot be read from this call.
  Queue(std::make_unique<CSaveAsEnvironmentTask>(deviceId, filePath));
}
void COrvanAppModel::RestoreEnvironment(const wxString& filePath, int deviceId, int uploadFirst) {
  // Any number other than 0 asks for the upload first, negative ones included. File path and
  // device id come in the opposite order to the save task.
  Queue(std::make_unique<CRestoreEnvironmentTask>(filePath, deviceId, uploadFirst != 0));
}
