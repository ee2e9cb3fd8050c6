/*
 * Checks the driver helpers with small inputs: unique names, bounded formatted appends,
 * separator-encoded lists and the predicates on a job's port type. The text helpers are pure calls
 * compared with literal results. The job predicates read a memory container that the test fills
 * with tickets, where a job names its device and a parent its children.
 */
#include <gtest/gtest.h>

#include "../../Adapter/tests/MemContainer.h"
#include "HelperClass/DriverHelpers.h"

namespace {

// A free base is returned trimmed and without a suffix; a taken one gets the lowest free number.
// "B1" and "B2" also use up 1 and 2, which gives B_(3). A number too large to read and "(x)" use
// up nothing, so B_(1) stays free.
TEST(MakeUniqueName, Table) {
  const struct {
    std::string base;
    std::vector<std::string> names;
    std::string expected;
  } cases[] = {
      {"B", {"B", "B_(1)"}, "B_(2)"},
      {"B", {"B", "B_(2)"}, "B_(1)"},
      {"B", {"B_(1)"}, "B"},
      {"B_", {"B_"}, "B_(1)"},
      {"B", {"B", "B_(1)", "B_(2)", "B_(4)"}, "B_(3)"},
      {"B", {"B", "B1", "B2"}, "B_(3)"},
      {"B", {"B", "B_(99999999999999999999)", "B_(x)", "A"}, "B_(1)"},
      {"  B ", {"C"}, "B"},
      {" B", {" B"}, "B_(1)"},
  };
  for (const auto& c : cases) EXPECT_EQ(MakeUniqueName(c.base, c.names), c.expected) << c.base;
}

// One append adds at most 1023 characters. 1 + 1023 gives 1024; a text of 1024 is then dropped
// whole rather than cut, and a later short append still works.
TEST(AppendFormat, DropsWhatDoesNotFit) {
  std::string target = "x";
  AppendFormat(target, "%s", std::string(1023, 'a').c_str());
  EXPECT_EQ(target.size(), 1024u);
  AppendFormat(target, "%s", std::string(1024, 'a').c_str());
  EXPECT_EQ(target.size(), 1024u);
  AppendFormat(target, "-%d", 7);
  EXPECT_EQ(target.substr(1024), "-7");
}

// Fields alternate between id and value, and each must end in the separator. An unfinished last
// field makes the whole list empty, while a finished id without a value is merely ignored. An
// empty id reads as 0.
TEST(ListEncodings, SplitIdValueList) {
  const auto pairs = SplitIdValueList("1\x1fGlossy\x1f" "2\x1fMatte\x1f");
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0], (std::pair<int, std::string>{1, "Glossy"}));
  EXPECT_EQ(pairs[1], (std::pair<int, std::string>{2, "Matte"}));
  EXPECT_TRUE(SplitIdValueList("1\x1fGlossy").empty()) << "no final separator";
  EXPECT_EQ(SplitIdValueList("0\x1f" "a\x1f" "b\x1f").size(), 1u) << "odd last field ignored";
  const auto leading = SplitIdValueList("\x1fv\x1f");
  ASSERT_EQ(leading.size(), 1u);
  EXPECT_EQ(leading[0].first, 0);

  // Sequential means that the ids count up from 0, so 1, 2 does not qualify and neither does an
  // empty list.
  EXPECT_TRUE(IdsAreSequential({{0, "a"}, {1, "b"}, {2, "c"}}));
  EXPECT_FALSE(IdsAreSequential({{1, "a"}, {2, "b"}}));
  EXPECT_FALSE(IdsAreSequential({}));
}

// Applies the function to each record and joins the results without the separator. Where a record
// ends in a newline, one more newline goes before the next record, so "ab\n" and "cd\n" become
// "AB\n\nCD\n". An empty first record adds nothing.
TEST(ListEncodings, MapRecords) {
  int calls = 0;
  const auto upper = [&calls](const std::string& r) {
    ++calls;
    std::string out;
    for (char ch : r) out += ch == '\n' ? ch : static_cast<char>(std::toupper(ch));
    return out;
  };
  EXPECT_EQ(MapRecords("a", upper), "A");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(MapRecords("ab\x1e" "cd\x1e", upper), "ABCD");
  EXPECT_EQ(MapRecords("ab\n\x1e" "cd\n", upper), "AB\n\nCD\n");
  EXPECT_EQ(MapRecords("\x1e" "x", upper), "X");
}

// Device 2 has port type 512 and device 4 has not. A job without a connected printer (12) and one
// that does not exist (99) both count as being on 512.
TEST(JobPredicates, PortType512) {
  MemContainer c;
  c.SetInt(7, 2, "Port/Type", 512);
  c.SetInt(7, 4, "Port/Type", 1);
  c.SetInt(3, 10, "Workflow/ConnectedPrinter/ID", 2);  // plain job on a 512 device
  c.SetInt(3, 11, "Workflow/ConnectedPrinter/ID", 4);
  c.SetInt(3, 12, "Input/FileType", 4096);             // no connected printer
  c.SetInt(3, 13, "StepRepeat/Active", 1);             // step-and-repeat parent
  c.SetInt(3, 13, "General/ParentID", -1);
  // Index -2 appends, so the loop for job 20 below builds a list of three children in order.
  c.SetInt(3, 13, "General/ChildIDs", 14, -2);
  c.SetInt(3, 13, "Workflow/ConnectedPrinter/ID", 4);
  c.SetInt(3, 14, "Workflow/ConnectedPrinter/ID", 2);
  // A parent with three children goes by the first child's device, not its own.
  c.SetInt(3, 20, "StepRepeat/Active", 1);
  c.SetInt(3, 20, "General/ParentID", -1);
  for (int child : {21, 22, 23}) c.SetInt(3, 20, "General/ChildIDs", child, -2);
  c.SetInt(3, 20, "Workflow/ConnectedPrinter/ID", 4);
  c.SetInt(3, 21, "Workflow/ConnectedPrinter/ID", 2);
  c.SetInt(3, 22, "Workflow/ConnectedPrinter/ID", 4);
  c.SetInt(3, 23, "Workflow/ConnectedPrinter/ID", 4);
  const struct {
    int job;
    bool expected;
  } cases[] = {{10, true}, {11, false}, {12, true}, {13, true}, {20, true}, {99, true}};
  for (const auto& k : cases) EXPECT_EQ(IsJobOnPortType512(c.get(), k.job), k.expected) << k.job;

  // Job 12 already has file type 4096, and both conditions are needed: job 13 is active too but
  // has no such file type.
  c.SetInt(3, 12, "StepRepeat/Active", 1);
  EXPECT_TRUE(IsStepRepeatFileTypeJob(c.get(), 12));
  EXPECT_FALSE(IsStepRepeatFileTypeJob(c.get(), 13));
}

}  // namespace
