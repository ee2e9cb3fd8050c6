// Job placement of the production adapter: alignment codes, mirror, offsets, rotation and scale
// names and the scale factors of a rotated job; the system-job and not-ripped operations.
#include <tuple>

#include "ProductionFixture.h"
#include "TestEvents.h"
#include "ProductionTickets.h"

namespace {

// Ticket 51 becomes a child of kJob only in the last test, which writes its parent id. Elsewhere
// it is just a second job.
constexpr int kChild = 51;

class Placement : public ProductionFixture {};

// The alignment functions are static and work on plain numbers, so this test needs no fixture,
// login or ticket.
TEST(AlignmentCodes, EveryCodeReadsThroughTheTableAndPacksBack) {
  // code, horizontal, vertical
  const std::vector<std::tuple<int, int, int>> table{
      {-1, 0, 0}, {0, 0, 0},  {1, 1, 0},  {2, 2, 0},  {3, 2, 2},  {4, 0, 2},  {5, 1, 2},
      {6, 0, 1},  {7, 2, 1},  {8, 1, 1},  {9, 3, 3},  {10, 3, 0}, {11, 3, 2}, {12, 3, 1},
      {13, 0, 3}, {14, 2, 3}, {15, 0, 0}, {16, 1, 3}, {17, 0, 0}};
  // Codes -1, 15 and 17 read as (0, 0), exactly like code 0, so reading a code and packing its
  // parts does not always return the same code.
  for (const auto& [code, h, v] : table) {
    EXPECT_EQ(ProductionAdapter::GetAlignmentHorizontalPart(code), h) << code;
    EXPECT_EQ(ProductionAdapter::GetAlignmentVerticalPart(code), v) << code;
  }
  // The round trip starts from the parts because they are unambiguous: (2, 3) packs to 14, and 14
  // reads back as 2 and 3. All sixteen pairs must have a code.
  for (int h = 0; h <= 3; ++h)
    for (int v = 0; v <= 3; ++v) {
      const int code = ProductionAdapter::PackAlignment(h, v);
      EXPECT_EQ(ProductionAdapter::GetAlignmentHorizontalPart(code), h) << h << "," << v;
      EXPECT_EQ(ProductionAdapter::GetAlignmentVerticalPart(code), v) << h << "," << v;
    }
  // Several codes read as (0, 0), so the round trip above cannot tell which one is packed. This
  // fixes it to 0.
  EXPECT_EQ(ProductionAdapter::PackAlignment(0, 0), 0);
  // Out of range: the horizontal part survives only where it has a code of its own.
  EXPECT_EQ(ProductionAdapter::PackAlignment(1, 7), 1);
  // Code 2 stands for (2, 0), so horizontal 2 survives a bad vertical part. Horizontal 3 does not
  // in the next check, even though (3, 0) has code 10.
  EXPECT_EQ(ProductionAdapter::PackAlignment(2, -1), 2);
  EXPECT_EQ(ProductionAdapter::PackAlignment(3, 4), 0);
  EXPECT_EQ(ProductionAdapter::PackAlignment(4, 0), 0);
}

TEST_F(Placement, AlignmentPartsAreSetOneAtATime) {
  LogIn();
  ProductionAdapter a;
  On(a, TT_JOB, kJob);
  EXPECT_EQ(a.GetAlignmentHorizontal(), 0);
  EXPECT_EQ(a.GetAlignmentVertical(), 0);
  a.SetAlignmentHorizontal(2);
  EXPECT_EQ(a.GetIntValue("Edit/Alignment", -1), 2);
  // One stored code holds both parts, so setting the vertical part has to read the current code
  // first. Code 2 is (2, 0), and with vertical 3 it becomes (2, 3), which is code 14.
  a.SetAlignmentVertical(3);
  EXPECT_EQ(a.GetIntValue("Edit/Alignment", -1), 14);
  EXPECT_EQ(a.GetAlignmentHorizontal(), 2);
  EXPECT_EQ(ServerValue(TT_JOB, kJob, "Edit/Alignment"), "<none>");  // pending only
}

TEST_F(Placement, MirrorAndOffsetsFollowTheDevice) {
  // Both directions share this one value: 3 turns on both and 0 turns off both.
  SetInt(TT_JOB, kJob, "Edit/Mirror", 3);
  SetInt(TT_JOB, kJob, "Workflow/ConnectedPrinter/ID", kDevice);
  // The job stores no offset of its own, so the device's left and top margins serve as its
  // horizontal and vertical offsets.
  SetDouble(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Media/Margin/Left", 4.5);
  SetDouble(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Media/Margin/Top", 6);
  SetDouble(TT_WORKFLOW, kWorkflow, "Edit/VerticalOffset", 12);
  LogIn();
  ProductionAdapter a;
  On(a, TT_JOB, kJob);
  EXPECT_TRUE(a.GetMirrorHorizontal());
  EXPECT_TRUE(a.GetMirrorVertical());
  EXPECT_DOUBLE_EQ(a.GetHorizontalOffset(), 4.5);
  EXPECT_DOUBLE_EQ(a.GetVerticalOffset(), 6);
  a.SetMirror(0);
  EXPECT_FALSE(a.GetMirrorHorizontal());
  EXPECT_FALSE(a.GetMirrorVertical());
  // Without a device the default is 0; a stored offset wins.
  On(a, TT_WORKFLOW, kWorkflow);
  // This workflow has no connected printer, so the margins seeded above must not leak in from the
  // job the adapter was bound to before.
  EXPECT_DOUBLE_EQ(a.GetHorizontalOffset(), 0);
  EXPECT_DOUBLE_EQ(a.GetVerticalOffset(), 12);
}

TEST_F(Placement, RotationNamesAreTranslatedAndMinimisingNeedsItsFeature) {
  SetFeatures({1, 4});
  SetInt(TT_JOB, kJob, "Edit/RotationMode", 16);
  SetInt(TT_JOB, kChild, "Edit/RotationMode", 7);
  LogIn();
  ProductionAdapter a;
  wxArrayString names;
  On(a, TT_JOB, kJob).GetRotationModeNames(names);
  EXPECT_EQ(names.size(), 5u);
  EXPECT_EQ(names[0], "T:kMINIMIZE_PAPER_USE");
  // The minimising entry comes first and moves the others down by one, so a list position is not a
  // rotation code: kROTATE_270 sits at position 4 here but has code 3.
  EXPECT_EQ(names[2], "T:kROTATE_90");
  EXPECT_EQ(a.GetRotationModeText(), "T:kMINIMIZE_PAPER_USE");
  EXPECT_EQ(a.GetRotationModeFromName("T:kROTATE_270"), 3);
  EXPECT_EQ(a.GetRotationModeFromName("kROTATE_270"), 0);  // the key is not the text
  // The match is case-sensitive. An unknown name gives 0, so a caller cannot tell it from the name
  // of rotation 0.
  EXPECT_EQ(a.GetRotationModeFromName("t:kROTATE_270"), 0);
  a.SetRotationModeByName("T:kROTATE_180");
  EXPECT_EQ(a.GetRotationModeText(), "T:kROTATE_180");
  EXPECT_EQ(On(a, TT_JOB, kChild).GetRotationModeText(), "T:kROTATE_0");  // unknown code

  // Features 1 and 4 are replaced, not extended, and the minimising entry disappears. The names
  // array still holds five entries when passed in, so a count of 4 also shows that it is emptied
  // first.
  SetPendingFeatures({5});
  On(a, TT_JOB, kJob).GetRotationModeNames(names);
  ASSERT_EQ(names.size(), 4u);
  EXPECT_EQ(names[0], "T:kROTATE_0");
}

TEST_F(Placement, FitModesAreHiddenForSpecialClassesWithoutFeatureFive) {
  // Class 8 without feature 5 is a special class, which leaves only the three modes that do not
  // fit the job to a medium.
  SetFeatures({4});
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/ConnectedPrinter/ID", kDevice);
  SetInt(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Printer/Class", 8);
  LogIn();
  ProductionAdapter a;
  On(a, TT_WORKFLOW, kWorkflow);
  wxArrayString names;
  a.GetScaleModeNames(names, false);
  EXPECT_EQ(std::vector<wxString>(names.begin(), names.end()),
            (std::vector<wxString>{"T:kFIT_NONE", "T:kFIT_PERCENTAGE", "T:Scale job numerically"}));
  SetPendingFeatures({5});
  a.GetScaleModeNames(names, false);
  // Six names, not nine: the array filled by the previous call is cleared before the full list is
  // written.
  EXPECT_EQ(names.size(), 6u);
  EXPECT_EQ(names[1], "T:kFIT_TOPAGE");

  // Name to code and back; a setter given true writes nothing.
  const std::vector<std::pair<const char*, int>> codes{
      {"T:kFIT_NONE", 0}, {"T:kFIT_TOPAGE", 1}, {"T:kFIT_TOWIDTH", 2}, {"T:kFIT_TOHEIGHT", 3},
      {"T:kFIT_PERCENTAGE", 4}, {"T:Scale job numerically", 5}, {"kFIT_TOPAGE", 0}};
  // The untranslated key kFIT_TOPAGE gives 0, the same code as kFIT_NONE, so a failed lookup looks
  // like a choice of no fitting.
  for (const auto& [name, code] : codes) EXPECT_EQ(a.GetScaleModeFromName(name), code) << name;
  EXPECT_FALSE(a.SetScaleModeByName("T:kFIT_TOWIDTH", true));
  EXPECT_EQ(a.GetScaleMode(false), 0);
  a.SetScaleModeByName("T:kFIT_TOWIDTH", false);
  EXPECT_EQ(a.GetScaleModeText(true), "T:kFIT_TOWIDTH");
}

TEST_F(Placement, AQuarterTurnSwapsTheScaleFactors) {
  SetInt(TT_JOB, kJob, "Edit/RotationMode", 1);
  SetInt(TT_JOB, kChild, "Edit/RotationMode", 0);
  LogIn();
  ProductionAdapter a;
  On(a, TT_JOB, kJob);
  EXPECT_DOUBLE_EQ(a.GetScaleFactorX(), -1);
  a.SetScaleFactorX(150);
  // For a quarter turn, the value set as X is read as Y. Only one side may swap: if both the
  // setter and the getter did, X would read back as 150 and not as the unset -1.
  EXPECT_DOUBLE_EQ(a.GetScaleFactorY(), 150);
  EXPECT_DOUBLE_EQ(a.GetScaleFactorX(), -1);
  // A factor that is not positive is stored as 100. It is swapped as well, so the replacement
  // shows up under X.
  a.SetScaleFactorY(-3);
  EXPECT_DOUBLE_EQ(a.GetScaleFactorX(), 100);

  On(a, TT_JOB, kChild);
  // Rotation 0 swaps nothing, so the replacement for 0 is read from X itself and Y stays unset at
  // -1.
  a.SetScaleFactorX(0);
  EXPECT_DOUBLE_EQ(a.GetScaleFactorX(), 100);
  EXPECT_DOUBLE_EQ(a.GetScaleFactorY(), -1);

  // As with the scale mode, passing true makes the setters return false and write nothing, which
  // is why the width still reads 0.
  EXPECT_FALSE(a.SetScaleWidth(200, true));
  EXPECT_FALSE(a.SetScaleHeight(200, true));
  EXPECT_DOUBLE_EQ(a.GetScaleWidth(false), 0);
  a.SetScaleHeight(300, false);
  EXPECT_DOUBLE_EQ(a.GetScaleHeight(true), 300);
}

TEST_F(Placement, SystemJobsAndRippingGoToTheParent) {
  // IsSystemJob answers true for this user id. The child carries no user id and is not looked up
  // through its parent, so it does not count as a system job.
  SetInt(TT_JOB, kJob, "Job/Identification/UserID", 16777215);
  SetInt(TT_JOB, kJob, "General/ParentID", -1);
  SetInt(TT_JOB, kChild, "General/ParentID", kJob);
  SetInt(TT_JOB, kChild, "Job/Identification/Ripped", 1);
  SetInt(TT_JOB, kJob, "Job/Identification/Ripped", 1);
  SetInt(TT_JOB, kJob + 2, "Job/Identification/Ripped", 1);
  LogIn();
  CapturedLog log;
  ProductionAdapter a;
  EXPECT_TRUE(a.IsSystemJob(kJob));
  EXPECT_TRUE(log.Has("ProductionAdapter::IsSystemJob(): The job belongs to system"));
  EXPECT_FALSE(a.IsSystemJob(kChild));  // no user id
  EXPECT_TRUE(log.Has("ProductionAdapter::IsSystemJob(): The job not belongs to system"));

  // The flag is cleared on the parent, job 50, and the child keeps its 1. Job 52 below has no
  // parent id, so there the job itself is changed.
  On(a, TT_JOB, kChild).SetJobNotRipped();
  EXPECT_EQ(a.GetIntValue(TT_JOB, kJob, "Job/Identification/Ripped", -1), 0);
  EXPECT_EQ(a.GetIntValue(TT_JOB, kChild, "Job/Identification/Ripped", -1), 1);
  On(a, TT_JOB, kJob + 2).SetJobNotRipped();
  EXPECT_EQ(a.GetIntValue(TT_JOB, kJob + 2, "Job/Identification/Ripped", -1), 0);
}

}  // namespace
