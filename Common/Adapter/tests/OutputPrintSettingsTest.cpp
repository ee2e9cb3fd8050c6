// A workflow's print settings against the seeded simulated server: workflow 1 prints through
// preset 1 on device 1 (special settings 1), workflow 2 through preset 3 on device 4 (2).
#include <vector>

#include "Adapter/QorvikOutputPrintSettingsAdapter.h"
#include "Adapter/PrinterOptionsKeys.h"
#include "Adapter/TicketTypes.h"
#include "SeededServerFixture.h"

namespace {

constexpr int kSeededWorkflow = 1;

class WorkflowPrintSettings : public SeededServerFixture {
 protected:
  // A written key as the driver sees it, pending changes first; -99 when it is missing.
  static int Written(const char* key, int id = kSeededWorkflow) {
    // Reads through a new adapter, so a value written by another adapter object is seen only if
    // pending changes are shared. The fallback -99 keeps a missing key apart from a stored 0 or
    // -1.
    return BasePropertyAdapter().GetIntValue(TT_WORKFLOW, id, key, -99);
  }
};

TEST_F(WorkflowPrintSettings, CopyCountAndItsSwitch) {
  // Makes workflow 3 a child of workflow 1, so that a count set on the child can be followed to
  // the parent.
  SetInt(TT_WORKFLOW, 3, "General/ParentID", kSeededWorkflow);
  LogIn();
  EXPECT_EQ(QorvikOutputPrintSettingsAdapter(kSeededWorkflow).GetCopyCount(), 0);
  EXPECT_TRUE(QorvikOutputPrintSettingsAdapter(kSeededWorkflow).SetCopyCount(1));
  EXPECT_EQ(Written("Output/CopyCount"), 1);
  // The switch follows the count: 1 copy turns it off, 3 copies below turn it on.
  EXPECT_EQ(Written("Output/ActivateCopyCount"), 0);
  EXPECT_TRUE(QorvikOutputPrintSettingsAdapter(3).SetCopyCount(3));
  EXPECT_EQ(QorvikOutputPrintSettingsAdapter(3).GetCopyCount(), 3);
  EXPECT_EQ(Written("Output/ActivateCopyCount", 3), 1);
  EXPECT_EQ(Written("Output/CopyCount"), 3) << "the parent follows";
  EXPECT_TRUE(Pending(TT_WORKFLOW, kSeededWorkflow));
}

TEST_F(WorkflowPrintSettings, OrderPagesAndPrintableArea) {
  LogIn();
  QorvikOutputPrintSettingsAdapter settings(kSeededWorkflow);
  EXPECT_FALSE(settings.GetReverseOrder()) << "the default 1 is not reverse";
  EXPECT_TRUE(settings.GetPrintBeyondPrintableArea());
  EXPECT_FALSE(settings.GetSortCopies());
  // The stored value runs against the getter: 0 means reverse order and 1 does not.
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
  // leaves StopOnCrop at 0.
  EXPECT_EQ(Written("Workflow/Processing/StopOnCrop"), 0);
  EXPECT_EQ(Written("Output/InverseOrder"), 0);
  EXPECT_EQ(Written("Output/PrintPagesUsed"), 1);
  EXPECT_EQ(BasePropertyAdapter().GetStringValue(TT_WORKFLOW, kSeededWorkflow, "Output/PrintPages", ""), "1,3");
}

TEST_F(WorkflowPrintSettings, CopyCountIsFixedByPrinterOption139) {
  // The option lists belong to the special settings, so each workflow reaches its list through its
  // preset and device. Workflow 1 ends at list 1, which has 139; workflow 2 ends at list 2, which
  // has 15 and 86 only.
  SetNumbers<int>(TT_PRINTEROPTIONS, 1, PrinterOptionsKey::kOptionId, {15, 139});
  SetNumbers<int>(TT_PRINTEROPTIONS, 2, PrinterOptionsKey::kOptionId, {15, 86});
  // A preset id of -1 breaks that chain at its first step, and the answer has to be false.
  SetInt(TT_WORKFLOW, 3, "Workflow/MediaPresetId", -1);
  LogIn();
  EXPECT_TRUE(QorvikOutputPrintSettingsAdapter(kSeededWorkflow).IsCopyCountFixed());
  EXPECT_FALSE(QorvikOutputPrintSettingsAdapter(2).IsCopyCountFixed());
  EXPECT_FALSE(QorvikOutputPrintSettingsAdapter(3).IsCopyCountFixed()) << "no media preset";
}

}  // namespace
