// The tiling overlap adapter on job and workflow tickets.
#include "Adapter/TilingOverlapAdapter.h"
#include "FinishingFixture.h"

namespace {

class TilingOverlap : public FinishingFixture {};

TEST_F(TilingOverlap, JobDefaults) {
  LogIn();
  TilingOverlapAdapter t;
  // A new adapter addresses system ticket 0 until SetTicket points it elsewhere, so the job has to
  // be chosen before its values are read.
  EXPECT_EQ(t.GetTicketType(), TT_SYSTEM);
  EXPECT_EQ(t.GetTicketId(), 0);
  t.SetTicket(TT_JOB, kJob);
  for (const double v : {t.GetOverlapLeft(), t.GetOverlapRight(), t.GetOverlapTop(), t.GetOverlapBottom(),
                         t.GetGlueLeft(), t.GetGlueRight(), t.GetGlueTop(), t.GetGlueBottom()})
    EXPECT_DOUBLE_EQ(v, 0.0);
  EXPECT_DOUBLE_EQ(t.GetMarkOffset(), 5.0);
  EXPECT_DOUBLE_EQ(t.GetMarkLength(), 5.0);
  EXPECT_DOUBLE_EQ(t.GetMarkWidth(), 0.5);
  EXPECT_EQ(t.GetMarkWidthUnit(), -1);
  EXPECT_EQ(t.GetMarkType(), 0);
  EXPECT_EQ(t.GetOverlapLinked(), 0);
  EXPECT_EQ(t.GetRotate180(), 0);
  EXPECT_EQ(t.GetMarkColor(), (std::vector<int>{0, 0, 0}));
}

// Follows values from the setters through the pending changes to the server. The offset goes in as
// the int 7 and has to read as 7.0 both before and after it is accepted.
TEST_F(TilingOverlap, ColourAsIntsAndTheOffsetWrittenAsAnInt) {
  LogIn();
  TilingOverlapAdapter t;
  t.SetTicket(TT_WORKFLOW, kWorkflow);
  t.SetMarkColor(255, 128, 0);
  t.SetMarkOffset(7);
  t.SetOverlapLinked(1);
  t.SetGlueBottom(2.5);
  EXPECT_EQ(t.GetMarkColor(), (std::vector<int>{255, 128, 0}));
  EXPECT_DOUBLE_EQ(t.GetMarkOffset(), 7.0);  // pending: the int reads as a double
  // Each colour channel has its own key, so red can be read alone as an int array with the single
  // element 255.
  std::vector<int> red;
  t.GetIntArray("Edit/Tiling/OverlappingMarks/Color/Red", red);
  EXPECT_EQ(red, (std::vector<int>{255})) << "an int value";
  // Up to here the values are only pending. Accepting moves them to the server ticket and must
  // leave nothing pending, otherwise the second adapter could be reading leftovers.
  Accept(TT_WORKFLOW, kWorkflow);
  EXPECT_FALSE(Pending(TT_WORKFLOW, kWorkflow));
  // Read back from the accepted ticket as a double.
  TilingOverlapAdapter again;
  again.SetTicket(TT_WORKFLOW, kWorkflow);
  EXPECT_DOUBLE_EQ(again.GetMarkOffset(), 7.0);
  EXPECT_DOUBLE_EQ(again.GetGlueBottom(), 2.5);
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, "Edit/Tiling/OverlappingMarks/Offset"), "7") << "on the server";
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, "Edit/Tiling/GlueBottomMM"), "2.5");
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, "Edit/Tiling/OverlappingMarks/Color/Red"), "255");
}

TEST_F(TilingOverlap, UnitNamesInOrder) {
  // The whole sequence is compared, so a changed order fails just as a missing unit does.
  const wxArrayString names = TilingOverlapAdapter::GetUnitNames();
  EXPECT_EQ(std::vector<wxString>(names.begin(), names.end()),
            (std::vector<wxString>{"T:kmm", "T:kcm", "T:kInch", "T:kPoint"}));
}

}  // namespace
