// A workflow's print settings against the seeded simulated server: workflow 1 prints through
// preset 1 on device 1 (special settings 1), workflow 2 through preset 3 on device 4 (2).
#include <vector>

#include "Adapter/QorvikOutputPrintSettingsAdapter.h"
#include "Adapter/SpecialSettingsKeys.h"
#include "Adapter/TicketTypes.h"
#include "SeededServerFixture.h"

namespace {

using Numbers = std::vector<double>;

constexpr int kWorkflow = 1;

class WorkflowPrintSettings : public SeededServerFixture {
 protected:
  // Commits the pending changes and then reads the key from the server, so a test sees what was
  // really stored and not just the local state. A failed commit is reported, but the read still
  // happens.
  Numbers Accepted(const char* key, int id = kWorkflow) {
    EXPECT_EQ(BasePropertyAdapter().AcceptChanges(), 0);
    return ServerNumbers(TT_WORKFLOW, id, key);
  }
};

TEST_F(WorkflowPrintSettings, CopyCountAndItsSwitch) {
  // Makes workflow 3 a child of workflow 1, which the last check of this test relies on.
  SetInt(TT_WORKFLOW, 3, "General/ParentID", kWorkflow);
  LogIn();
  EXPECT_EQ(QorvikOutputPrintSettingsAdapter(kWorkflow).GetCopyCount(), 0);
  EXPECT_TRUE(QorvikOutputPrintSettingsAdapter(kWorkflow).SetCopyCount(1));
  EXPECT_EQ(Accepted("Output/CopyCount"), Numbers{1});
  // A count of 1 leaves the switch at 0; the count of 3 below turns it to 1.
  EXPECT_EQ(ServerNumbers(TT_WORKFLOW, kWorkflow, "Output/ActivateCopyCount"), Numbers{0});
  EXPECT_TRUE(QorvikOutputPrintSettingsAdapter(3).SetCopyCount(3));
  // Read before anything is accepted: the getter already sees the pending value.
  EXPECT_EQ(QorvikOutputPrintSettingsAdapter(3).GetCopyCount(), 3);
  EXPECT_EQ(Accepted("Output/CopyCount", 3), Numbers{3});
  EXPECT_EQ(ServerNumbers(TT_WORKFLOW, 3, "Output/ActivateCopyCount"), Numbers{1});
  // Only workflow 3 was set to 3; the parent held 1 from the first commit.
  EXPECT_EQ(ServerNumbers(TT_WORKFLOW, kWorkflow, "Output/CopyCount"), Numbers{3}) << "the parent follows";
}

TEST_F(WorkflowPrintSettings, OrderPagesAndPrintableArea) {
  LogIn();
  QorvikOutputPrintSettingsAdapter settings(kWorkflow);
  EXPECT_FALSE(settings.GetReverseOrder()) << "the default 1 is not reverse";
  EXPECT_TRUE(settings.GetPrintBeyondPrintableArea());
  EXPECT_FALSE(settings.GetSortCopies());
  // The stored number runs against the getter: 0 reads as reverse, 1 as not reverse.
  EXPECT_TRUE(settings.SetInverseOrder(0));
  EXPECT_TRUE(settings.GetReverseOrder());
  EXPECT_TRUE(settings.SetPrintBeyondPrintableArea(false));
  EXPECT_FALSE(settings.GetPrintBeyondPrintableArea());
  EXPECT_TRUE(settings.SetPrintBeyondPrintableArea(true));
  EXPECT_TRUE(settings.GetPrintBeyondPrintableArea());
  EXPECT_TRUE(settings.SetSortCopies(1));
  EXPECT_TRUE(settings.GetSortCopies());
  EXPECT_TRUE(settings.SetPrintChoice("Even"));
  EXPECT_EQ(settings.GetPrintChoice(), "Even");
  EXPECT_TRUE(settings.SetPrintPages("1,3"));
  EXPECT_TRUE(settings.SetPrintPagesUsed(1));
  // Stored the other way round as well: printing beyond the area was last set to true, which
  // arrives as 0. This one commit carries all the setters above, so the following lines only read.
  EXPECT_EQ(Accepted("Workflow/Processing/StopOnCrop"), Numbers{0});
  EXPECT_EQ(ServerNumbers(TT_WORKFLOW, kWorkflow, "Output/InverseOrder"), Numbers{0});
  EXPECT_EQ(ServerNumbers(TT_WORKFLOW, kWorkflow, "Output/PrintPagesUsed"), Numbers{1});
  EXPECT_EQ(ServerTexts(TT_WORKFLOW, kWorkflow, "Output/PrintPages"), std::vector<std::string>{"1,3"});
}

TEST_F(WorkflowPrintSettings, CopyCountIsFixedByPrinterOption139) {
  // Workflow 1 uses these settings and finds option 139; workflow 2 uses the list below, which
  // lacks it.
  SetNumbers<int>(TT_PRINTEROPTIONS, 1, SpecialSettingsKey::kOptionId, {15, 139});
  SetNumbers<int>(TT_PRINTEROPTIONS, 2, SpecialSettingsKey::kOptionId, {15, 86});
  // The same -1 that IsCopyCountFixed falls back to when no preset is stored.
  SetInt(TT_WORKFLOW, 3, "Workflow/MediaPresetId", -1);
  LogIn();
  EXPECT_TRUE(QorvikOutputPrintSettingsAdapter(kWorkflow).IsCopyCountFixed());
  EXPECT_FALSE(QorvikOutputPrintSettingsAdapter(2).IsCopyCountFixed());
  EXPECT_FALSE(QorvikOutputPrintSettingsAdapter(3).IsCopyCountFixed()) << "no media preset";
}

}  // namespace
