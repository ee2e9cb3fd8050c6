/*
 * Writes the fixed workspace layout into a parameter list as parallel columns, or marks the same
 * keys with the empty type. One table pairs each layout key with the factory getter that supplies
 * its column, so generating and clearing walk the same keys. Generate has the factory rebuild its
 * columns first and then copies them out. The version number is a single value outside the table,
 * so both directions handle it after the loop.
 */
#include "HelperClass/WorkspaceDataGenerator.h"

#include <vector>

#include <settara/SetMultiParList.h>

#include "HelperClass/TextHelpers.h"
#include "HelperClass/WorkspaceIdGeneratorFactory.h"

namespace {

using IntColumn = const std::vector<int>& (IWorkspace_Id_Generator_Factory::*)() const;
using NameColumn = const std::vector<wxString>& (IWorkspace_Id_Generator_Factory::*)() const;

// The user-ticket keys of the layout in the order they are written; one getter is set.
struct LayoutKey {
  const char* key;
  IntColumn ints;
  NameColumn names;
};

using F = IWorkspace_Id_Generator_Factory;
// Element n of each group key describes the same group, and likewise for subgroups, so the getter
// of a new column must return a vector as long as its neighbours.
constexpr LayoutKey kLayoutKeys[] = {
    {"workspace/group/id", &F::GetGroupIds, nullptr},
    {"workspace/group/productid", &F::GetGroupProductIds, nullptr},
    {"workspace/group/name", nullptr, &F::GetGroupNames},
    {"workspace/group/visible/admin", &F::GetGroupVisibleAdmin, nullptr},
    {"workspace/group/visible/user", &F::GetGroupVisibleUser, nullptr},
    {"workspace/group/canbehidden", &F::GetGroupCanBeHidden, nullptr},
    {"workspace/subgroup/id", &F::GetSubgroupIds, nullptr},
    {"workspace/subgroup/productid", &F::GetSubgroupProductIds, nullptr},
    {"workspace/subgroup/name", nullptr, &F::GetSubgroupNames},
    {"workspace/subgroup/group/id", &F::GetSubgroupGroupIds, nullptr},
    {"workspace/subgroup/visible/admin", &F::GetSubgroupVisibleAdmin, nullptr},
    {"workspace/subgroup/visible/user", &F::GetSubgroupVisibleUser, nullptr},
    {"workspace/subgroup/expanded", &F::GetSubgroupExpanded, nullptr},
    {"workspace/subgroup/canbehidden", &F::GetSubgroupCanBeHidden, nullptr},
};

constexpr const char* kVersionKey = "workspace/version";

}  // namespace

CWorkspace_Data_Generator::CWorkspace_Data_Generator()
    : m_factory(std::make_unique<CWorkspace_Id_Generator_Factory>()) {}

CWorkspace_Data_Generator::~CWorkspace_Data_Generator() = default;

void CWorkspace_Data_Generator::Generate(SETMULTIPAR_LIST& list) {
  // Has to come before the loop, because the getters return the vectors that Build fills.
  m_factory->Build(list);
  const IWorkspace_Id_Generator_Factory& factory = *m_factory;
  for (const LayoutKey& column : kLayoutKeys) {
    // A name row has to leave the loop body here: its ints pointer is null and must not be called
    // through.
    if (column.names) {
      AddStringListToParameterList(list, column.key, (factory.*column.names)());
      continue;
    }
    for (const int value : (factory.*column.ints)())
      list.Add(column.key, STICKET_TYPE_INT, &value, STICKET_INDEX_APPEND);
  }
  const int version = m_factory->GetVersion();
  // Written whole rather than appended, since one version covers the entire layout.
  list.Add(kVersionKey, STICKET_TYPE_INT, &version, STICKET_INDEX_WHOLE);
}

void CWorkspace_Data_Generator::ClearKeys(SETMULTIPAR_LIST& list) const {
  for (const LayoutKey& column : kLayoutKeys) list.Add(column.key, STICKET_TYPE_NONE, nullptr, STICKET_INDEX_WHOLE);
  list.Add(kVersionKey, STICKET_TYPE_NONE, nullptr, STICKET_INDEX_WHOLE);
}

int CWorkspace_Data_Generator::GetVersion() const { return m_factory->GetVersion(); }
