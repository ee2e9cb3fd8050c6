/*
 * Reads and changes the workspace layout in a user's ticket, where groups and subgroups are
 * parallel arrays: a value belongs to the ID at the same position of the ID array. Queries read
 * both arrays afresh, look up the position of an ID and answer visible or expanded when there is
 * no usable position. Changes read the stored arrays, alter single entries by ID and write IDs and
 * values back in one merge. Equal length of the two arrays is the rule behind all this, and the
 * layout setters write nothing when it is broken.
 */
#include "Adapter/UserInfoAdapter.h"

#include <algorithm>
#include <optional>
#include <string>

#include <Quillet/Quillet.h>

#include "Adapter/TicketTypes.h"
#include "HelperClass/WorkspaceDataGenerator.h"

namespace {

const char kGroupId[] = "workspace/group/id";
const char kGroupAdmin[] = "workspace/group/visible/admin";
const char kGroupUser[] = "workspace/group/visible/user";
const char kSubgroupId[] = "workspace/subgroup/id";
const char kSubgroupAdmin[] = "workspace/subgroup/visible/admin";
const char kSubgroupUser[] = "workspace/subgroup/visible/user";
const char kSubgroupExpanded[] = "workspace/subgroup/expanded";

// The first position of id; none for an empty id list, a value list of another length or an
// id the list does not hold.
std::optional<size_t> PositionOf(const std::vector<int>& ids, const std::vector<int>& values, int id) {
  if (ids.empty() || ids.size() != values.size()) return std::nullopt;
  const auto it = std::find(ids.begin(), ids.end(), id);
  if (it == ids.end()) return std::nullopt;
  return static_cast<size_t>(it - ids.begin());
}

void AddArray(SETMULTIPAR_LIST& list, const char* key, const std::vector<int>& values) {
  // This entry empties the stored array, and the entries with index -2 then append to it; without
  // it the new values would land behind the old ones. An empty vector therefore leaves an empty
  // array.
  list.Add(key, STICKET_TYPE_NONE, nullptr, -1);
  for (int v : values) list.Add(key, STICKET_TYPE_INT, &v, -2);
}

}  // namespace

std::vector<int> CUserInfoAdapter::Ints(const char* key) {
  std::vector<int> values;
  GetIntArray(TT_USER, m_UserTicketId, key, values);
  return values;
}

void CUserInfoAdapter::GetGroupIds(std::vector<int>& ids) { GetIntArray(TT_USER, m_UserTicketId, kGroupId, ids); }
void CUserInfoAdapter::GetGroupNames(std::vector<wxString>& names) {
  GetStringArray(TT_USER, m_UserTicketId, "workspace/group/name", names);
}
void CUserInfoAdapter::GetGroupProductIds(std::vector<int>& ids) {
  GetIntArray(TT_USER, m_UserTicketId, "workspace/group/productid", ids);
}
void CUserInfoAdapter::GetGroupCanBeHidden(std::vector<int>& values) {
  GetIntArray(TT_USER, m_UserTicketId, "workspace/group/canbehidden", values);
}
void CUserInfoAdapter::GetGroupVisibleForAdmin(std::vector<int>& values) {
  GetIntArray(TT_USER, m_UserTicketId, kGroupAdmin, values);
}
void CUserInfoAdapter::GetSubgroupIds(std::vector<int>& ids) {
  GetIntArray(TT_USER, m_UserTicketId, kSubgroupId, ids);
}
void CUserInfoAdapter::GetSubgroupNames(std::vector<wxString>& names) {
  GetStringArray(TT_USER, m_UserTicketId, "workspace/subgroup/name", names);
}
void CUserInfoAdapter::GetSubgroupGroupIds(std::vector<int>& ids) {
  GetIntArray(TT_USER, m_UserTicketId, "workspace/subgroup/group/id", ids);
}
void CUserInfoAdapter::GetSubgroupCanBeHidden(std::vector<int>& values) {
  GetIntArray(TT_USER, m_UserTicketId, "workspace/subgroup/canbehidden", values);
}
void CUserInfoAdapter::GetSubgroupVisibleForAdmin(std::vector<int>& values) {
  GetIntArray(TT_USER, m_UserTicketId, kSubgroupAdmin, values);
}
wxString CUserInfoAdapter::GetUserName() { return GetStringValue(TT_USER, m_UserTicketId, "User/Name", wxString()); }

// Judged by the subgroup IDs alone: a layout that has groups but no subgroups counts as no data.
bool CUserInfoAdapter::HasWorkspaceData() { return !Ints(kSubgroupId).empty(); }

bool CUserInfoAdapter::DoesWorkspaceVersionMatch() {
  // A ticket without a stored version reads as 0.
  return GetIntValue(TT_USER, m_UserTicketId, "workspace/version", 0) == CWorkspace_Data_Generator().GetVersion();
}

void CUserInfoAdapter::RegenerateWorkspaceData() {
  QTRACE_SCOPE();
  CWorkspace_Data_Generator generator;
  SETMULTIPAR_LIST list;
  // The clearing goes into the list ahead of the generated values, so that a single merge drops
  // the old layout and then writes the new one.
  generator.ClearKeys(list);
  generator.Generate(list);
  Merge(TT_USER, m_UserTicketId, list);
}

// True also when there is no answer to be found. IDs {4, 7} with values {1, 0} give true for 4,
// false for 7 and true for 9, which the list does not hold.
bool CUserInfoAdapter::FlagIsOne(const char* idKey, const char* valueKey, int id) {
  const std::vector<int> values = Ints(valueKey);
  const auto at = PositionOf(Ints(idKey), values, id);
  return !at || values[*at] == 1;
}

bool CUserInfoAdapter::BothFlagsAreOne(const char* idKey, const char* adminKey, const char* userKey, int id) {
  const std::vector<int> ids = Ints(idKey);
  const std::vector<int> admin = Ints(adminKey);
  const std::vector<int> user = Ints(userKey);
  // PositionOf compares only the ID and admin arrays, so the user array needs its own check;
  // otherwise user[*at] could read past its end.
  if (admin.size() != user.size()) return true;
  const auto at = PositionOf(ids, admin, id);
  return !at || (admin[*at] == 1 && user[*at] == 1);
}

bool CUserInfoAdapter::IsGroupVisibleForAdmin(int& groupId) { return FlagIsOne(kGroupId, kGroupAdmin, groupId); }
bool CUserInfoAdapter::IsGroupVisibleForUser(int& groupId) { return FlagIsOne(kGroupId, kGroupUser, groupId); }
bool CUserInfoAdapter::IsGroupVisible(int& groupId) {
  return BothFlagsAreOne(kGroupId, kGroupAdmin, kGroupUser, groupId);
}
bool CUserInfoAdapter::IsSubgroupVisibleForAdmin(int& subgroupId) {
  return FlagIsOne(kSubgroupId, kSubgroupAdmin, subgroupId);
}
bool CUserInfoAdapter::IsSubgroupVisibleForUser(int& subgroupId) {
  return FlagIsOne(kSubgroupId, kSubgroupUser, subgroupId);
}
bool CUserInfoAdapter::IsSubgroupVisible(int& subgroupId) {
  return BothFlagsAreOne(kSubgroupId, kSubgroupAdmin, kSubgroupUser, subgroupId);
}

bool CUserInfoAdapter::IsSubgroupExpanded(int& subgroupId) {
  const std::vector<int> expanded = Ints(kSubgroupExpanded);
  const auto at = PositionOf(Ints(kSubgroupId), expanded, subgroupId);
  // The stored 1 means collapsed.
  return !at || expanded[*at] != 1;
}

// Both arrays go into the same merge, so the positions of IDs and values cannot drift apart
// between two writes.
bool CUserInfoAdapter::Rewrite(const char* idKey, const std::vector<int>& ids, const char* valueKey,
                               const std::vector<int>& values) {
  SETMULTIPAR_LIST list;
  AddArray(list, idKey, ids);
  AddArray(list, valueKey, values);
  return Merge(TT_USER, m_UserTicketId, list);
}

bool CUserInfoAdapter::SetSubgroupExpanded(int& subgroupId, bool expanded) {
  const std::vector<int> ids = Ints(kSubgroupId);
  std::vector<int> values = Ints(kSubgroupExpanded);
  if (ids.size() != values.size()) {
    QLOG(1, "CUserInfoAdapter: the layout holds %zu subgroup ids and %zu expanded values; nothing is written",
         ids.size(), values.size());
    return false;
  }
  // Expanded is stored as 0 and collapsed as 1, the reverse of the visibility flags. For an ID
  // that the layout does not hold, the arrays are written back unchanged and the result is that of
  // the merge.
  if (const auto at = PositionOf(ids, values, subgroupId)) values[*at] = expanded ? 0 : 1;
  return Rewrite(kSubgroupId, ids, kSubgroupExpanded, values);
}

// ids and values are pairs that may cover part of the layout in any order; stored entries that are
// not named keep their flag. With stored IDs {3, 5, 8} and flags {1, 1, 1}, the call with ids {8,
// 3} and values {0, 1} writes {1, 1, 0}.
bool CUserInfoAdapter::SetVisible(const char* idKey, const char* valueKey, const std::vector<int>& ids,
                                  const std::vector<int>& values) {
  if (ids.size() != values.size()) {
    QLOG(1, "CUserInfoAdapter: %zu ids and %zu values for %s; nothing is written", ids.size(), values.size(), valueKey);
    return false;
  }
  const std::vector<int> stored = Ints(idKey);
  std::vector<int> visible = Ints(valueKey);
  // Rewriting arrays of unequal length would pair ids with the wrong values.
  if (stored.size() != visible.size()) {
    QLOG(1, "CUserInfoAdapter: the layout holds %zu ids and %zu values for %s; nothing is written", stored.size(),
         visible.size(), valueKey);
    return false;
  }
  // When ids names the same ID twice, the later value wins. When the layout holds it twice, only
  // the first position changes, which is also the one PositionOf reads.
  for (size_t i = 0; i < ids.size(); ++i) {
    const auto it = std::find(stored.begin(), stored.end(), ids[i]);
    // Equals stored.size() for an ID that is not in the layout, so the write below must stay
    // behind its test.
    const size_t j = static_cast<size_t>(it - stored.begin());
    if (it != stored.end()) visible[j] = values[i];
  }
  return Rewrite(idKey, stored, valueKey, visible);
}

bool CUserInfoAdapter::SetGroupsVisibleForAdmin(const std::vector<int>& ids, const std::vector<int>& values) {
  return SetVisible(kGroupId, kGroupAdmin, ids, values);
}
bool CUserInfoAdapter::SetGroupsVisibleForUser(const std::vector<int>& ids, const std::vector<int>& values) {
  return SetVisible(kGroupId, kGroupUser, ids, values);
}
bool CUserInfoAdapter::SetSubgroupsVisibleForAdmin(const std::vector<int>& ids, const std::vector<int>& values) {
  return SetVisible(kSubgroupId, kSubgroupAdmin, ids, values);
}
bool CUserInfoAdapter::SetSubgroupsVisibleForUser(const std::vector<int>& ids, const std::vector<int>& values) {
  return SetVisible(kSubgroupId, kSubgroupUser, ids, values);
}

// Stores the name as given; the checks for empty and duplicate names are in
// UserAdapter::ValidateUserName.
bool CUserInfoAdapter::SetUserName(const wxString& name) {
  const std::string utf8 = name.utf8_string();
  SETMULTIPAR_LIST list;
  list.Add("User/Name", STICKET_TYPE_STRING, utf8.c_str(), -1);
  return Merge(TT_USER, m_UserTicketId, list);
}

bool CUserInfoAdapter::MergeInt(const char* key, int value) {
  SETMULTIPAR_LIST list;
  list.Add(key, STICKET_TYPE_INT, &value, -1);
  return Merge(TT_USER, m_UserTicketId, list);
}
bool CUserInfoAdapter::SetDevicePermissionsModified() { return MergeInt("User/DevicePermissions/Modified", 1); }
bool CUserInfoAdapter::SetWorkspaceModified() { return MergeInt("User/Workspace/Modified", 1); }

// Searches by the stored "User/ID" instead of relying on the offset between ticket and user IDs.
// Returns -1 when no ticket matches and the first one when several do. The search has its own
// temporary adapter, so m_UserTicketId plays no part in it.
int CUserInfoAdapter::GetUserTicketId(int userId) {
  std::vector<int> ids;
  BasePropertyAdapter().GetTicketIDsWithValue(TT_USER, "User/ID", userId, ids);
  return ids.empty() ? -1 : ids.front();
}
