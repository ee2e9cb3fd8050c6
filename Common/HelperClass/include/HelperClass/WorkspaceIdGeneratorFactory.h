/*
 * Holds the built-in property inspector layout as two sets of parallel columns, one set for groups
 * and one for subgroups. Build fills the columns from row structs, and the getters then hand out
 * whole columns, so a caller works with one vector per ticket key and not with rows. The interface
 * lets the owner, CWorkspace_Data_Generator, keep the factory without depending on its concrete
 * type.
 */
#pragma once
// The built-in workspace layout of a user: the property inspector's groups and subgroups, one
// column per user-ticket key.
#include <vector>

#include <wx/string.h>

class SETMULTIPAR_LIST;

// One group as a row. Its six fields correspond to the six group columns of the factory, so a new
// field here also needs a vector, a getter and a place in the interface.
struct WorkspaceGroupRow {
  int id;
  int productId;
  const char* name;
  int visibleAdmin;
  int visibleUser;
  int canBeHidden;
};

// Carries two fields more than a group row: groupId, which ties the subgroup to its group, and
// expanded.
struct WorkspaceSubgroupRow {
  int id;
  int productId;
  const char* name;
  int groupId;
  int visibleAdmin;
  int visibleUser;
  int expanded;
  int canBeHidden;
};

class IWorkspace_Id_Generator_Factory {
 public:
  // Virtual because the owner deletes the factory through a unique_ptr to this interface.
  virtual ~IWorkspace_Id_Generator_Factory() = default;
  // Fills the columns from the built-in tables; the list is not read.
  virtual void Build(SETMULTIPAR_LIST& list) = 0;
  virtual int GetVersion() const = 0;
  // This and the following getters return references into the factory. They are valid only while
  // it lives, and another Build changes what they show.
  virtual const std::vector<int>& GetGroupIds() const = 0;
  virtual const std::vector<int>& GetGroupProductIds() const = 0;
  virtual const std::vector<wxString>& GetGroupNames() const = 0;
  virtual const std::vector<int>& GetGroupVisibleAdmin() const = 0;
  virtual const std::vector<int>& GetGroupVisibleUser() const = 0;
  virtual const std::vector<int>& GetGroupCanBeHidden() const = 0;
  virtual const std::vector<int>& GetSubgroupIds() const = 0;
  virtual const std::vector<int>& GetSubgroupProductIds() const = 0;
  virtual const std::vector<wxString>& GetSubgroupNames() const = 0;
  virtual const std::vector<int>& GetSubgroupGroupIds() const = 0;
  virtual const std::vector<int>& GetSubgroupVisibleAdmin() const = 0;
  virtual const std::vector<int>& GetSubgroupVisibleUser() const = 0;
  virtual const std::vector<int>& GetSubgroupExpanded() const = 0;
  virtual const std::vector<int>& GetSubgroupCanBeHidden() const = 0;
};

class CWorkspace_Id_Generator_Factory : public IWorkspace_Id_Generator_Factory {
 public:
  // The columns stay empty until Build; Build starts them afresh, so the layout is there once.
  void Build(SETMULTIPAR_LIST& list) override;
  int GetVersion() const override;
  const std::vector<int>& GetGroupIds() const override { return m_groupIds; }
  const std::vector<int>& GetGroupProductIds() const override { return m_groupProductIds; }
  const std::vector<wxString>& GetGroupNames() const override { return m_groupNames; }
  const std::vector<int>& GetGroupVisibleAdmin() const override { return m_groupVisibleAdmin; }
  const std::vector<int>& GetGroupVisibleUser() const override { return m_groupVisibleUser; }
  const std::vector<int>& GetGroupCanBeHidden() const override { return m_groupCanBeHidden; }
  const std::vector<int>& GetSubgroupIds() const override { return m_subgroupIds; }
  const std::vector<int>& GetSubgroupProductIds() const override { return m_subgroupProductIds; }
  const std::vector<wxString>& GetSubgroupNames() const override { return m_subgroupNames; }
  const std::vector<int>& GetSubgroupGroupIds() const override { return m_subgroupGroupIds; }
  const std::vector<int>& GetSubgroupVisibleAdmin() const override { return m_subgroupVisibleAdmin; }
  const std::vector<int>& GetSubgroupVisibleUser() const override { return m_subgroupVisibleUser; }
  const std::vector<int>& GetSubgroupExpanded() const override { return m_subgroupExpanded; }
  const std::vector<int>& GetSubgroupCanBeHidden() const override { return m_subgroupCanBeHidden; }

 private:
  // Has to empty all fourteen columns; one left out would keep its old entries on a second Build
  // and no longer line up with the others.
  void Clear();
  void AddGroup(const WorkspaceGroupRow& row);
  void AddSubgroup(const WorkspaceSubgroupRow& row);

  // The group columns belong together by position: index i in each of the six describes the same
  // group.
  std::vector<int> m_groupIds;
  std::vector<int> m_groupProductIds;
  std::vector<wxString> m_groupNames;
  std::vector<int> m_groupVisibleAdmin;
  std::vector<int> m_groupVisibleUser;
  std::vector<int> m_groupCanBeHidden;
  // The eight subgroup columns share their own index, which is independent of the group index; the
  // link to a group is the value in m_subgroupGroupIds.
  std::vector<int> m_subgroupIds;
  std::vector<int> m_subgroupProductIds;
  std::vector<wxString> m_subgroupNames;
  std::vector<int> m_subgroupGroupIds;
  std::vector<int> m_subgroupVisibleAdmin;
  std::vector<int> m_subgroupVisibleUser;
  std::vector<int> m_subgroupExpanded;
  std::vector<int> m_subgroupCanBeHidden;
};
