#pragma once
// The workspace layout a user (TT_USER ticket) sees: the groups and subgroups of the user
// interface with their visibility for administrators and users, the expanded subgroups and the
// layout version. Every setter writes to the server at once and answers whether the server
// took the write.
#include <vector>

#include <wx/string.h>

#include "Adapter/PropertyAdapter.h"

class CUserInfoAdapter : public BasePropertyAdapter {
 public:
  explicit CUserInfoAdapter(int userTicketId) : m_UserTicketId(userTicketId) {}
  ~CUserInfoAdapter() override = default;

  void GetGroupIds(std::vector<int>& ids);
  void GetGroupNames(std::vector<wxString>& names);
  void GetGroupProductIds(std::vector<int>& ids);
  void GetGroupCanBeHidden(std::vector<int>& values);
  void GetGroupVisibleForAdmin(std::vector<int>& values);
  void GetSubgroupIds(std::vector<int>& ids);
  void GetSubgroupNames(std::vector<wxString>& names);
  void GetSubgroupGroupIds(std::vector<int>& ids);
  void GetSubgroupCanBeHidden(std::vector<int>& values);
  void GetSubgroupVisibleForAdmin(std::vector<int>& values);
  wxString GetUserName();

  bool HasWorkspaceData();
  bool DoesWorkspaceVersionMatch();
  // Replaces the stored layout by the built-in one.
  void RegenerateWorkspaceData();

  // An id the layout does not hold, or inconsistent arrays, count as visible and expanded.
  bool IsGroupVisibleForAdmin(int& groupId);
  bool IsGroupVisibleForUser(int& groupId);
  bool IsGroupVisible(int& groupId);
  bool IsSubgroupVisibleForAdmin(int& subgroupId);
  bool IsSubgroupVisibleForUser(int& subgroupId);
  bool IsSubgroupVisible(int& subgroupId);
  bool IsSubgroupExpanded(int& subgroupId);

  // values[i] belongs to ids[i]; inputs of unequal length write nothing and answer false.
  bool SetGroupsVisibleForAdmin(const std::vector<int>& ids, const std::vector<int>& values);
  bool SetGroupsVisibleForUser(const std::vector<int>& ids, const std::vector<int>& values);
  bool SetSubgroupsVisibleForAdmin(const std::vector<int>& ids, const std::vector<int>& values);
  bool SetSubgroupsVisibleForUser(const std::vector<int>& ids, const std::vector<int>& values);
  bool SetSubgroupExpanded(int& subgroupId, bool expanded);

  bool SetUserName(const wxString& name);
  bool SetDevicePermissionsModified();
  bool SetWorkspaceModified();

  // The first user ticket whose "User/ID" is userId, else -1.
  static int GetUserTicketId(int userId);

 private:
  std::vector<int> Ints(const char* key);
  // The element of valueKey beside the first idKey element equal to id; true when absent.
  bool FlagIsOne(const char* idKey, const char* valueKey, int id);
  bool BothFlagsAreOne(const char* idKey, const char* adminKey, const char* userKey, int id);
  bool SetVisible(const char* idKey, const char* valueKey, const std::vector<int>& ids,
                  const std::vector<int>& values);
  // Both arrays rewritten in one immediate write.
  bool Rewrite(const char* idKey, const std::vector<int>& ids, const char* valueKey, const std::vector<int>& values);
  bool MergeInt(const char* key, int value);

  const int m_UserTicketId;
};
