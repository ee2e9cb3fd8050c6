// The default workspace layout, written into a user ticket of the simulated server that held
// an older layout, and read back from the server's own store.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <settara/SetMultiParList.h>

#include "../../../gatekin/tests/TestSupport.h"
#include "Adapter/PropertyAdapter.h"
#include "Adapter/TicketTypes.h"
#include "HelperClass/WorkspaceDataGenerator.h"
#include "Login/LoginApp.h"

using dravix::KeyValue;
using dravix::TicketValue;

namespace {

// The order is part of the expectation, because the stored arrays are compared element by element.
// Every other group array is matched to these ids by position.
const std::vector<int> kGroupIds = {1551, 1552, 1553, 1554, 1555, 1556, 1557, 1558,
                                    1559, 1560, 1651, 1652, 1653, 1654, 1655, 1656};
// Entry n names the group at position n of kGroupIds. Names are not unique: "Qorvik_PRINTER"
// belongs to both 1555 and 1558, so a group can be identified only by its id.
const std::vector<std::string> kGroupNames = {
    "Qorvik_FILE",   "Qorvik_LAYOUT", "Qorvik_FINISHING", "Qorvik_COLOR", "Qorvik_PRINTER", "Qorvik_VERIFY",
    "Qorvik_MEDIA",  "Qorvik_PRINTER", "Qorvik_USER",     "Qorvik_DEVICE", "File",          "Layout",
    "Finishing",     "Color",         "Printer",          "Verify"};

// One row of the subgroup table, where group is the id of the parent in kGroupIds. The test splits
// the rows into parallel arrays, the form in which the ticket stores them.
struct Subgroup {
  int id;
  int group;
  std::string name;
};
// The rows stand in stored order, which is not always ascending: 2204 comes before 2202, and 3204
// before 3202. The parent cannot be worked out from the id either, as 2601 belongs to 1557 but
// 2602 to 1558. Sorting or regrouping the rows would break the comparison.
const std::vector<Subgroup> kSubgroups = {
    {2001, 1551, "Qorvik_BASIC_INFO"}, {2002, 1551, "Qorvik_JOB_DETECTION"},
    {2003, 1551, "Qorvik_PS_EPS_PDF"}, {2006, 1551, "Qorvik_JOB_MERGE"},
    {2007, 1551, "Qorvik_RIP_RESOLUTION"}, {2101, 1552, "Qorvik_LAYOUT_OPTIONS"},
    {2102, 1552, "Qorvik_NESTNG"}, {2103, 1552, "Qorvik_STEP_AND_REPEAT"},
    {2104, 1552, "Qorvik_TILING"}, {2105, 1552, "Qorvik_FOOTER"},
    {2204, 1553, "MARKS"}, {2202, 1553, "Qorvik_GROMMET_MARKS"},
    {2301, 1554, "Qorvik_COLOR_ADJUSTMENT"}, {2302, 1554, "Qorvik_COLOR_MANAGEMENT"},
    {2303, 1554, "Qorvik_SPOT_COLORS"}, {2401, 1555, "Qorvik_PRINT_SETTINGS"},
    {2402, 1555, "Qorvik_MEDIA_ASSOCIATED"}, {2403, 1555, "Qorvik_ADVANCED_PRINT_SETTINGS"},
    {2404, 1555, "Qorvik_REMOTE_FILE_OUTPUT"}, {2501, 1556, "Qorvik_CONTROL_STRIPS"},
    {2502, 1556, "Qorvik_CONTROL_STRIPS_1"}, {2503, 1556, "Qorvik_CONTROL_STRIPS_2"},
    {2601, 1557, "Qorvik_PRINT_CONFIGURATION"}, {2602, 1558, "Qorvik_MEDIA_SETTINGS"},
    {2603, 1558, "Qorvik_MEDIA_CORRECTION"}, {2701, 1558, "Qorvik_SPECIAL_SETTINGS"},
    {2801, 1559, "Qorvik_USER_INFORMATION"}, {2901, 1560, "Qorvik_DEVICE_INFORMATION"},
    {2902, 1560, "Qorvik_GENERAL_SETTINGS"}, {3001, 1651, "k_Client_SourceFileInformation"},
    {3002, 1651, "k_Client_WarningAndError"}, {3003, 1651, "kSubFiles"},
    {3004, 1651, "kJobTicket"}, {3005, 1651, "k_Client_JobMerge"},
    {3006, 1651, "k_Client_PsEpsPdf"}, {3101, 1652, "kNestingJob"},
    {3102, 1652, "kStepAndRepeatTabTitle"}, {3103, 1652, "kMenuTiling"},
    {3104, 1652, "kJobTicket_Heading"}, {3204, 1653, "kMarksTabTitle"},
    {3202, 1653, "Grommet"}, {3301, 1654, "kColorAdjustment"},
    {3302, 1654, "kColorManagement"}, {3303, 1654, "kSpotColors"},
    {3401, 1655, "Print Settings"}, {3402, 1655, "Media Settings"},
    {3403, 1655, "Media Correction"}, {3404, 1655, "k_Client_MenuMediaConfigrationTile"},
    {3406, 1655, "k_Client_Fileoutput"}, {3408, 1655, "kSpecialTab"},
    {3501, 1656, "k_Client_ControlStrips"}, {3502, 1656, "k_Client_QorvikVerifyControlStrip1"},
    {3503, 1656, "k_Client_QorvikVerifyControlStrip2"}};

// One entry of a parameter list with its value spelled out.
using Entry = std::tuple<std::string, int, int, std::string>;

// Values are copied into strings, so two lists compare by content and not by the addresses of
// their value pointers. The type selects the cast; an entry that is neither an integer nor a
// string, such as a removal, gets an empty text.
std::vector<Entry> EntriesOf(const SETMULTIPAR_LIST& list) {
  std::vector<Entry> entries;
  for (const STICKET_MULTIPAR& e : list.Entries()) {
    std::string value;
    if (e.type == STICKET_TYPE_INT) value = std::to_string(*static_cast<const int32_t*>(e.value));
    if (e.type == STICKET_TYPE_STRING) value = static_cast<const char*>(e.value);
    entries.emplace_back(e.key, e.type, e.index, value);
  }
  return entries;
}

class WorkspaceLayout : public ::testing::Test {
 protected:
  static constexpr int kUserId = 7;  // the fixture's operator

  // The older layout differs from the built-in one in array lengths and version, so anything left
  // over from it would show in the exact comparisons of the test.
  void SetUp() override {
    ASSERT_GT(sim.Server().port(), 0);
    // An older layout with three groups and one subgroup.
    sim.Server().setKey(TT_USER, kUserId, Array("workspace/group/id", {TicketValue::number(1), TicketValue::number(2),
                                                                       TicketValue::number(3)}));
    sim.Server().setKey(TT_USER, kUserId, Array("workspace/group/name", {TicketValue::text("Old")}));
    sim.Server().setKey(TT_USER, kUserId, Array("workspace/subgroup/id", {TicketValue::number(9)}));
    sim.Server().setKey(TT_USER, kUserId, KeyValue::scalar("workspace/version", TicketValue::number(2)));
    // This key lies outside the workspace keys and must survive the rewrite.
    sim.Server().setKey(TT_USER, kUserId, KeyValue::scalar("User/Name", TicketValue::text("operator")));
    // Only an administrator may rewrite a layout, their own too.
    sim.Server().setKey(TT_USER, kUserId, KeyValue::scalar("User/AccessLevel", TicketValue::number(DRAVIX_ACCESS_ADMIN)));
    app = CLoginApp::GetInstance();
    ASSERT_EQ(app->DoLogin(nullptr, gatekin::test::kUser, gatekin::test::kPassword, "127.0.0.1"), LOGIN_SUCCESS);
  }
  void TearDown() override {
    app->DoLogoff();
    app->Release();
  }
  static KeyValue Array(const std::string& key, std::vector<TicketValue> values) {
    return {key, true, true, std::move(values)};
  }
  // Reads the server's store directly and not through the client, so a test sees what really
  // arrived. A key that is missing or not present gives an empty vector, which then fails the
  // comparison instead of crashing.
  std::vector<int> Ints(const std::string& key) {
    std::vector<int> out;
    if (const auto value = sim.Server().key(TT_USER, kUserId, key); value && value->present)
      for (const auto& element : value->elements) out.push_back(static_cast<int>(element.asDouble()));
    return out;
  }
  // Follows the same rule for absent keys as Ints, but takes the raw bytes of each element.
  std::vector<std::string> Texts(const std::string& key) {
    std::vector<std::string> out;
    if (const auto value = sim.Server().key(TT_USER, kUserId, key); value && value->present)
      for (const auto& element : value->elements) out.push_back(element.bytes);
    return out;
  }

  gatekin::test::SimFixture sim;
  CLoginApp* app = nullptr;
};

// ClearKeys runs before Generate on the same list, so the removals stand ahead of the new values.
// Nothing reaches the server until Merge sends the list, which is why the store is read only
// afterwards.
TEST_F(WorkspaceLayout, ClearThenGenerateReplacesTheUsersLayoutByTheBuiltInTables) {
  CWorkspace_Data_Generator generator;
  SETMULTIPAR_LIST list(false);
  generator.ClearKeys(list);
  generator.Generate(list);
  BasePropertyAdapter adapter;
  ASSERT_TRUE(adapter.Merge(TT_USER, kUserId, list));

  EXPECT_EQ(Ints("workspace/group/id"), kGroupIds);
  EXPECT_EQ(Texts("workspace/group/name"), kGroupNames);
  std::vector<int> groupProducts, groupFixed;
  for (const int id : kGroupIds) {
    // The product follows from the id range: 1560 gives 1 and 1651 gives 2.
    groupProducts.push_back(id < 1600 ? 1 : 2);
    // The value is 0 just for 1551 and 1651, the first group of each product.
    groupFixed.push_back(id == 1551 || id == 1651 ? 0 : 1);
  }
  EXPECT_EQ(Ints("workspace/group/productid"), groupProducts);
  EXPECT_EQ(Ints("workspace/group/canbehidden"), groupFixed);
  for (const char* key : {"workspace/group/visible/admin", "workspace/group/visible/user"})
    EXPECT_EQ(Ints(key), std::vector<int>(16, 1)) << key;

  std::vector<int> ids, groups, products, fixed;
  std::vector<std::string> names;
  for (const Subgroup& s : kSubgroups) {
    ids.push_back(s.id);
    groups.push_back(s.group);
    names.push_back(s.name);
    // Subgroups split at 3000, so 2902 belongs to product 1 and 3001 to product 2. As with the
    // groups, the first subgroup of each product, 2001 and 3001, has canbehidden 0.
    products.push_back(s.id < 3000 ? 1 : 2);
    fixed.push_back(s.id == 2001 || s.id == 3001 ? 0 : 1);
  }
  EXPECT_EQ(Ints("workspace/subgroup/id"), ids);
  EXPECT_EQ(Ints("workspace/subgroup/group/id"), groups);
  EXPECT_EQ(Texts("workspace/subgroup/name"), names);
  EXPECT_EQ(Ints("workspace/subgroup/productid"), products);
  EXPECT_EQ(Ints("workspace/subgroup/canbehidden"), fixed);
  for (const char* key :
       {"workspace/subgroup/visible/admin", "workspace/subgroup/visible/user", "workspace/subgroup/expanded"})
    EXPECT_EQ(Ints(key), std::vector<int>(53, 1)) << key;

  // The fixture stored version 2, so 3 proves that the version was rewritten along with the
  // tables.
  EXPECT_EQ(Ints("workspace/version"), std::vector<int>{3});
  EXPECT_EQ(generator.GetVersion(), 3);
  EXPECT_EQ(Texts("User/Name"), std::vector<std::string>{"operator"}) << "other keys of the user stay";
}

// The expected removals are derived from what Generate writes, not from a second list of names. A
// key added to Generate but not to ClearKeys therefore fails here, as does a different key order.
TEST(WorkspaceLayoutLists, ClearKeysRemovesExactlyTheKeysThatGenerateWrites) {
  CWorkspace_Data_Generator generator;
  SETMULTIPAR_LIST generated(false);
  generator.Generate(generated);
  std::vector<std::string> written;
  // Only neighbouring repeats are folded. If the entries of a key were split by another key, it
  // would be listed twice and the count would exceed 15, which is 6 group keys, 8 subgroup keys
  // and the version.
  for (const auto& [key, type, index, value] : EntriesOf(generated))
    if (written.empty() || written.back() != key) written.push_back(key);
  ASSERT_EQ(written.size(), 15u) << "each key written in one run";
  EXPECT_EQ(written.back(), "workspace/version");

  SETMULTIPAR_LIST cleared(false);
  generator.ClearKeys(cleared);
  std::vector<Entry> expected;
  // A removal is one entry per key with type NONE, index -1 and no value, however many elements
  // Generate writes for that key.
  for (const auto& key : written) expected.emplace_back(key, STICKET_TYPE_NONE, -1, "");
  EXPECT_EQ(EntriesOf(cleared), expected);
}

// Guards against a generator that keeps rows between calls, which would make the second list
// longer than the first.
TEST(WorkspaceLayoutLists, ASecondGenerateWritesTheLayoutOnceAgain) {
  CWorkspace_Data_Generator generator;
  SETMULTIPAR_LIST first(false), second(false);
  generator.Generate(first);
  generator.Generate(second);
  // 16 groups with 6 keys give 96 entries, 53 subgroups with 8 keys give 424, and the version adds
  // one: 521 in all.
  EXPECT_EQ(first.Count(), 16u * 6 + 53u * 8 + 1);
  EXPECT_EQ(EntriesOf(second), EntriesOf(first));
}

}  // namespace
