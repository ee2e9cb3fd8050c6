/*
 * Holds the built-in workspace layout as two constant tables and turns them into one vector per
 * column. Build empties the vectors and pushes each table row, so position n in all group vectors,
 * or in all subgroup vectors, belongs to one row. A subgroup refers to its group by id and not by
 * position, and the two products have separate groups, so a row can be moved within its table
 * without breaking that link.
 */
#include "HelperClass/WorkspaceIdGeneratorFactory.h"

#include <iterator>

namespace {

// Belongs to the tables and not to the object's state, so GetVersion returns 3 even before Build
// has run.
constexpr int kLayoutVersion = 3;

// id, product, name, visible for admin and user, can be hidden
constexpr WorkspaceGroupRow kGroups[] = {
    {1551, 1, "Qorvik_FILE", 1, 1, 0},
    {1552, 1, "Qorvik_LAYOUT", 1, 1, 1},
    {1553, 1, "Qorvik_FINISHING", 1, 1, 1},
    {1554, 1, "Qorvik_COLOR", 1, 1, 1},
    {1555, 1, "Qorvik_PRINTER", 1, 1, 1},
    {1556, 1, "Qorvik_VERIFY", 1, 1, 1},
    {1557, 1, "Qorvik_MEDIA", 1, 1, 1},
    {1558, 1, "Qorvik_PRINTER", 1, 1, 1},
    {1559, 1, "Qorvik_USER", 1, 1, 1},
    {1560, 1, "Qorvik_DEVICE", 1, 1, 1},
    {1651, 2, "File", 1, 1, 0},
    {1652, 2, "Layout", 1, 1, 1},
    {1653, 2, "Finishing", 1, 1, 1},
    {1654, 2, "Color", 1, 1, 1},
    {1655, 2, "Printer", 1, 1, 1},
    {1656, 2, "Verify", 1, 1, 1},
};

// id, product, name, group, visible for admin and user, expanded, can be hidden
constexpr WorkspaceSubgroupRow kSubgroups[] = {
    {2001, 1, "Qorvik_BASIC_INFO", 1551, 1, 1, 1, 0},
    {2002, 1, "Qorvik_JOB_DETECTION", 1551, 1, 1, 1, 1},
    {2003, 1, "Qorvik_PS_EPS_PDF", 1551, 1, 1, 1, 1},
    {2006, 1, "Qorvik_JOB_MERGE", 1551, 1, 1, 1, 1},
    {2007, 1, "Qorvik_RIP_RESOLUTION", 1551, 1, 1, 1, 1},
    {2101, 1, "Qorvik_LAYOUT_OPTIONS", 1552, 1, 1, 1, 1},
    {2102, 1, "Qorvik_NESTNG", 1552, 1, 1, 1, 1},
    {2103, 1, "Qorvik_STEP_AND_REPEAT", 1552, 1, 1, 1, 1},
    {2104, 1, "Qorvik_TILING", 1552, 1, 1, 1, 1},
    {2105, 1, "Qorvik_FOOTER", 1552, 1, 1, 1, 1},
    {2204, 1, "MARKS", 1553, 1, 1, 1, 1},
    {2202, 1, "Qorvik_GROMMET_MARKS", 1553, 1, 1, 1, 1},
    {2301, 1, "Qorvik_COLOR_ADJUSTMENT", 1554, 1, 1, 1, 1},
    {2302, 1, "Qorvik_COLOR_MANAGEMENT", 1554, 1, 1, 1, 1},
    {2303, 1, "Qorvik_SPOT_COLORS", 1554, 1, 1, 1, 1},
    {2401, 1, "Qorvik_PRINT_SETTINGS", 1555, 1, 1, 1, 1},
    {2402, 1, "Qorvik_MEDIA_ASSOCIATED", 1555, 1, 1, 1, 1},
    {2403, 1, "Qorvik_ADVANCED_PRINT_SETTINGS", 1555, 1, 1, 1, 1},
    {2404, 1, "Qorvik_REMOTE_FILE_OUTPUT", 1555, 1, 1, 1, 1},
    {2501, 1, "Qorvik_CONTROL_STRIPS", 1556, 1, 1, 1, 1},
    {2502, 1, "Qorvik_CONTROL_STRIPS_1", 1556, 1, 1, 1, 1},
    {2503, 1, "Qorvik_CONTROL_STRIPS_2", 1556, 1, 1, 1, 1},
    {2601, 1, "Qorvik_PRINT_CONFIGURATION", 1557, 1, 1, 1, 1},
    {2602, 1, "Qorvik_MEDIA_SETTINGS", 1558, 1, 1, 1, 1},
    {2603, 1, "Qorvik_MEDIA_CORRECTION", 1558, 1, 1, 1, 1},
    {2701, 1, "Qorvik_SPECIAL_SETTINGS", 1558, 1, 1, 1, 1},
    {2801, 1, "Qorvik_USER_INFORMATION", 1559, 1, 1, 1, 1},
    {2901, 1, "Qorvik_DEVICE_INFORMATION", 1560, 1, 1, 1, 1},
    {2902, 1, "Qorvik_GENERAL_SETTINGS", 1560, 1, 1, 1, 1},
    {3001, 2, "k_Client_SourceFileInformation", 1651, 1, 1, 1, 0},
    {3002, 2, "k_Client_WarningAndError", 1651, 1, 1, 1, 1},
    {3003, 2, "kSubFiles", 1651, 1, 1, 1, 1},
    {3004, 2, "kJobTicket", 1651, 1, 1, 1, 1},
    {3005, 2, "k_Client_JobMerge", 1651, 1, 1, 1, 1},
    {3006, 2, "k_Client_PsEpsPdf", 1651, 1, 1, 1, 1},
    {3101, 2, "kNestingJob", 1652, 1, 1, 1, 1},
    {3102, 2, "kStepAndRepeatTabTitle", 1652, 1, 1, 1, 1},
    {3103, 2, "kMenuTiling", 1652, 1, 1, 1, 1},
    {3104, 2, "kJobTicket_Heading", 1652, 1, 1, 1, 1},
    {3204, 2, "kMarksTabTitle", 1653, 1, 1, 1, 1},
    {3202, 2, "Grommet", 1653, 1, 1, 1, 1},
    {3301, 2, "kColorAdjustment", 1654, 1, 1, 1, 1},
    {3302, 2, "kColorManagement", 1654, 1, 1, 1, 1},
    {3303, 2, "kSpotColors", 1654, 1, 1, 1, 1},
    {3401, 2, "Print Settings", 1655, 1, 1, 1, 1},
    {3402, 2, "Media Settings", 1655, 1, 1, 1, 1},
    {3403, 2, "Media Correction", 1655, 1, 1, 1, 1},
    {3404, 2, "k_Client_MenuMediaConfigrationTile", 1655, 1, 1, 1, 1},
    {3406, 2, "k_Client_Fileoutput", 1655, 1, 1, 1, 1},
    {3408, 2, "kSpecialTab", 1655, 1, 1, 1, 1},
    {3501, 2, "k_Client_ControlStrips", 1656, 1, 1, 1, 1},
    {3502, 2, "k_Client_QorvikVerifyControlStrip1", 1656, 1, 1, 1, 1},
    {3503, 2, "k_Client_QorvikVerifyControlStrip2", 1656, 1, 1, 1, 1},
};

// Ten groups of product 1 and six of product 2. Adding or removing a row stops the build until the
// count is changed with it.
static_assert(std::size(kGroups) == 16);
// 29 rows of product 1 and 24 of product 2. Only the number is checked: a group id that matches no
// group, or an id used twice, still compiles.
static_assert(std::size(kSubgroups) == 53);

}  // namespace

// The list is not read, since the layout depends on the tables alone. The two loops fill separate
// vectors, so their order does not matter, but the row order within a table becomes the order of
// the columns.
void CWorkspace_Id_Generator_Factory::Build(SETMULTIPAR_LIST&) {
  // Without this a second Build would append to the first one's rows and leave 32 group ids
  // instead of 16.
  Clear();
  for (const auto& row : kSubgroups) AddSubgroup(row);
  for (const auto& row : kGroups) AddGroup(row);
}

int CWorkspace_Id_Generator_Factory::GetVersion() const { return kLayoutVersion; }

// Assigning a fresh object resets all members at once, so a vector added to the class later is
// emptied too without a change here.
void CWorkspace_Id_Generator_Factory::Clear() { *this = CWorkspace_Id_Generator_Factory(); }

// Pushes one element to each of the six group vectors, which keeps them aligned. The first row
// puts 1551, 1, the name, 1, 1 and 0 at index 0 of its columns.
void CWorkspace_Id_Generator_Factory::AddGroup(const WorkspaceGroupRow& row) {
  m_groupIds.push_back(row.id);
  m_groupProductIds.push_back(row.productId);
  m_groupNames.push_back(wxString::FromUTF8(row.name));
  m_groupVisibleAdmin.push_back(row.visibleAdmin);
  m_groupVisibleUser.push_back(row.visibleUser);
  m_groupCanBeHidden.push_back(row.canBeHidden);
}

// The same for the eight subgroup vectors. Row 2001 lands at index 0 with group 1551, visible to
// both, expanded, and 0 for can be hidden. Leaving out one push would shift that column against
// the others from this row on.
void CWorkspace_Id_Generator_Factory::AddSubgroup(const WorkspaceSubgroupRow& row) {
  m_subgroupIds.push_back(row.id);
  m_subgroupProductIds.push_back(row.productId);
  m_subgroupNames.push_back(wxString::FromUTF8(row.name));
  m_subgroupGroupIds.push_back(row.groupId);
  m_subgroupVisibleAdmin.push_back(row.visibleAdmin);
  m_subgroupVisibleUser.push_back(row.visibleUser);
  m_subgroupExpanded.push_back(row.expanded);
  m_subgroupCanBeHidden.push_back(row.canBeHidden);
}
