// The job side's device questions and the port-state ticket's custom-GUI description.
#include "Adapter/MarquillConnectionAdapter.h"
#include "Adapter/MarquillConnectionHelper.h"
#include "Adapter/PortStateTicketAdapter.h"
#include "Adapter/PrinterOptionsKeys.h"
#include "ConnectionFixture.h"

namespace {

using namespace connection_test;
namespace K = PrinterOptionsKey;

// The wx containers are copied into std vectors so that a whole list can be compared in a single
// expectation.
std::vector<int> Std(const wxVector<int>& v) { return std::vector<int>(v.begin(), v.end()); }
std::vector<wxString> Std(const wxArrayString& a) { return std::vector<wxString>(a.begin(), a.end()); }
using Texts = std::vector<wxString>;

TEST_F(Connection, JobSidePrinterTypeAndFileOutput) {
  LogIn();
  EXPECT_EQ(CMarquillConnectionAdapter(kDevice).GetPrinterType(), 7);
  EXPECT_TRUE(CMarquillConnectionAdapter(kDevice).IsFileOutputPort());
  EXPECT_FALSE(CMarquillConnectionAdapter(kChildDevice).IsFileOutputPort()) << "URL output only";
  EXPECT_FALSE(CMarquillConnectionAdapter(kMultiChannelDevice).IsFileOutputPort()) << "no port kinds: 15";
  // An unknown device is no error for the caller; it answers with printer type 0.
  EXPECT_EQ(CMarquillConnectionAdapter(999).GetPrinterType(), 0) << "no device";
}

TEST_F(Connection, JobSideReferenceProfilesByPrinter) {
  LogIn();
  // The list of printers counts as a whole: 9033 together with 9032 gives {3}, but together with
  // 9020 gives {1, 1}, while 9020 alone gives fourteen entries.
  struct Case {
    std::vector<int> printers;
    std::vector<int> spaces;
  } const cases[] = {
      {{9032, 9033}, {3}},
      {{9033, 9020}, {1, 1}},
      {{4401}, {1, 1, 2, 2, 4}},
      {{9020}, {1, 1, 2, 2, 4, 3, 9, 16, 17, 18, 19, 20, 21, 22}},
  };
  for (const Case& c : cases) {
    wxArrayString names, paths;
    std::vector<int> spaces;
    MarquillConnectionHelper().GetReferenceProfiles(c.printers, names, spaces, paths);
    EXPECT_EQ(spaces, c.spaces) << c.printers.front();
    // The three outputs are parallel arrays: one index names the same profile in each, so their
    // lengths must agree.
    EXPECT_EQ(names.size(), spaces.size());
    EXPECT_EQ(paths.size(), spaces.size());
  }
  // The device's printer 9020 has no child ids: its own id gives all twelve lists.
  wxArrayString names, paths;
  std::vector<int> spaces;
  CMarquillConnectionAdapter(kMultiChannelDevice).GetReferenceProfiles(names, spaces, paths);
  // Fourteen matches the last case above, the same printer asked for directly. The assertion has
  // to stop the test, since the lines below read up to index 10.
  ASSERT_EQ(spaces.size(), 14u);
  EXPECT_EQ(names[10], "Plain9.icc") << "a path without a slash is its own name";
  EXPECT_EQ(paths[10], "Plain9.icc");
  EXPECT_EQ(names[0], "ISOcoated_v2.icc");
}

TEST_F(Connection, JobSideExportFolderUsesSlashesAndKeepsItsCase) {
  LogIn();
  EXPECT_EQ(MarquillConnectionHelper().GetExportFolder(), "D:/Export/Jobs");
}

TEST_F(Connection, PortStateCustomGui) {
  // Three types stand against four counts and ids. Each list is read from its own key, and none is
  // cut or padded to match another.
  SetNumbers<int>(TT_PORT, kStatusTicket, K::kGuiType, {1, 2, 3});
  SetNumbers<int>(TT_PORT, kStatusTicket, K::kGuiCount, {2, 0, 1, 0});
  SetTexts(TT_PORT, kStatusTicket, K::kGuiId, {"a", "b", "c", "d"});
  SetTexts(TT_PORT, kStatusTicket, K::kGuiTicketKey, {"JDF/Out/Mode", "", "", ""});
  SetTexts(TT_PORT, kStatusTicket, K::kGuiSupValue, {"1", "2", "x"});
  // The constraint keys form a chain: the guid "a" is the suffix of its filter key, and the rule
  // id "R1" is the suffix of the rule's key, value and number lists.
  SetTexts(TT_PORT, kStatusTicket, K::kConstraintGuid, {"a"});
  SetTexts(TT_PORT, kStatusTicket, K::kConstraintRuleId, {"R1"});
  SetTexts(TT_PORT, kStatusTicket, std::string(K::kConstraintFilter) + "a", {"1"});
  SetTexts(TT_PORT, kStatusTicket, std::string(K::kConstraintRuleKey) + "R1", {"JDF/Out/Mode"});
  SetNumbers<int>(TT_PORT, kStatusTicket, std::string(K::kConstraintRuleValue) + "R1", {1, 2});
  SetNumbers<int>(TT_PORT, kStatusTicket, std::string(K::kConstraintRuleNum) + "R1", {2});
  LogIn();
  PortStateTicketAdapter port;
  port.SetTicket(TT_PORT, kStatusTicket);
  EXPECT_EQ(Std(port.GetGuiTypes()), (std::vector<int>{1, 2, 3}));
  wxVector<int> counts;
  wxArrayString ids, labels, defaults, keys;
  port.GetCustomGui(counts, ids, labels, defaults, keys);
  EXPECT_EQ(Std(counts), (std::vector<int>{2, 0, 1, 0}));
  EXPECT_EQ(Std(ids), (Texts{"a", "b", "c", "d"}));
  // No labels were written, and the result is an empty list, not four blank texts beside the four
  // ids.
  EXPECT_TRUE(labels.empty());
  EXPECT_EQ(Std(keys), (Texts{"JDF/Out/Mode", "", "", ""}));
  wxArrayString supIds, supLabels, supValues;
  port.GetCustomGuiSupItems(supIds, supLabels, supValues);
  EXPECT_EQ(Std(supValues), (Texts{"1", "2", "x"}));
  EXPECT_EQ(port.GetJdfOutDeviceId(), "press-4");

  wxArrayString guids, rules;
  // Starts as true, so the false expected below must have been written by the call.
  bool flag = true;
  port.GetConstraints(guids, rules, flag);
  EXPECT_EQ(Std(guids), Texts{"a"});
  EXPECT_EQ(Std(rules), Texts{"R1"});
  EXPECT_FALSE(flag);
  wxArrayString filter, ruleKeys;
  wxVector<int> values, nums;
  port.GetConstraintFilter("a", &filter);
  port.GetConstraintRule("R1", &ruleKeys, &values, &nums);
  EXPECT_EQ(Std(filter), Texts{"1"});
  EXPECT_EQ(Std(ruleKeys), Texts{"JDF/Out/Mode"});
  EXPECT_EQ(Std(values), (std::vector<int>{1, 2}));
  EXPECT_EQ(Std(nums), (std::vector<int>{2}));

  // An empty id or a missing output leaves the caller's arrays as they were.
  port.GetConstraintRule("", &ruleKeys, &values, &nums);
  // The null stands for the values output; the id is valid, so this covers the missing output and
  // not the empty id.
  port.GetConstraintRule("R1", &ruleKeys, nullptr, &nums);
  port.GetConstraintFilter("", &filter);
  EXPECT_EQ(Std(values), (std::vector<int>{1, 2}));
  EXPECT_EQ(Std(filter), Texts{"1"});
  // Nothing can be compared here; the call only has to return without writing through the null
  // pointer.
  port.GetConstraintFilter("a", nullptr);

  // The pending list sees the removal of the last element.
  port.RemoveValue(TT_PORT, kStatusTicket, K::kGuiType, 2, true);
  // The 2 passed to RemoveValue is a position, not a value: from {1, 2, 3} the element at index 2,
  // the 3, goes and the value 2 stays.
  EXPECT_EQ(Std(port.GetGuiTypes()), (std::vector<int>{1, 2}));

  PortStateTicketAdapter first;
  first.SetTicket(TT_PORT, 0);
  // guids still holds "a" from the ticket read before, so the empty list expected below shows that
  // the call clears its output.
  first.GetConstraints(guids, rules, flag);
  EXPECT_TRUE(flag) << "port ticket 0";
  EXPECT_TRUE(guids.empty());
}

}  // namespace
