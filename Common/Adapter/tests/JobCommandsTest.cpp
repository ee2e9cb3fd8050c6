// Job kinds, job and nesting deletes and the move back out of a nesting, against the seeded
// simulated server: job 1 plain, nesting 2 with children 3 and 4, step and repeat 6 with child 7.
#include <cstring>
#include <string>
#include <vector>

#include "Adapter/JobDetailsAdapter.h"
#include "Adapter/JobTypeAdapter.h"
#include "Adapter/TicketTypes.h"
#include "SeededServerFixture.h"
#include "SeedJobs.h"

namespace {

using Ints = std::vector<int>;
using Numbers = std::vector<double>;
using dravix::SimRecord;

constexpr int kChildA = 3;
constexpr int kChildB = 4;
constexpr int kChildC = 8;  // added by the tests to nesting 2
constexpr int kStepRepeat = 6;
constexpr int kStepRepeatChild = 7;

// memcpy copes with an offset of any alignment and reads in host byte order. A block that is too
// short gives 0, the same as a stored zero, so a test has to assert the block's size before it
// expects a 0.
int32_t WordAt(const std::vector<uint8_t>& block, size_t offset) {
  int32_t v = 0;
  if (offset + 4 <= block.size()) std::memcpy(&v, block.data() + offset, 4);
  return v;
}

class JobCommands : public SeededServerFixture {
 protected:
  // Extends nesting 2 to three children on top of the base seed, so the base runs first. The
  // relation is kept on both sides: parent id and child flag on job 8, and the full id list on the
  // nesting.
  void SetUp() override {
    SeededServerFixture::SetUp();
    SetInt(TT_JOB, kChildC, "General/ParentID", kNesting);
    SetInt(TT_JOB, kChildC, "Nesting/Child", 1);
    SetNumbers<int>(TT_JOB, kNesting, "General/ChildIDs", {kChildA, kChildB, kChildC});
  }

  // The one record sent under the name.
  std::vector<uint8_t> SentOnce(const std::string& name) {
    // Looks only at records of this name; a test that must rule out other commands also checks
    // CommandCount().
    const auto records = m_Sim.Records(SimRecord::Kind::Command, name);
    EXPECT_EQ(records.size(), 1u) << name;
    // EXPECT_EQ does not stop the test, so front() needs this guard. The empty block then fails
    // the caller's size assertion, which does stop it.
    return records.empty() ? std::vector<uint8_t>{} : records.front().request;
  }
  size_t CommandCount() { return m_Sim.Records(SimRecord::Kind::Command).size(); }
};

TEST_F(JobCommands, JobKindsOfTheSeedAndOfStepAndRepeatNestings) {
  // Step and repeat wins over the nesting file type, on a job of its own and on a child.
  SetInt(TT_JOB, 20, "Input/FileType", 4096);
  // Jobs 20 and 21 carry the same file type and the same active flag. Only the parent differs, so
  // the parent alone turns step and repeat into step and repeat child.
  SetInt(TT_JOB, 20, "StepRepeat/Active", 1);
  SetInt(TT_JOB, 21, "Input/FileType", 4096);
  SetInt(TT_JOB, 21, "StepRepeat/Active", 1);
  SetInt(TT_JOB, 21, "General/ParentID", kStepRepeat);
  SetInt(TT_JOB, 22, "General/ParentID", kPlain);  // a child outside any nesting
  SetInt(TT_JOB, kPlain, "Input/SpecialJobType", 3);
  LogIn();
  // Job 99 was never seeded. The last column is -1 wherever no special job type is expected; in
  // this test kPlain alone is given one, the 3 written above.
  const struct {
    int id;
    int kind;
    int special;
  } cases[] = {
      {kPlain, kJobTypeNormal, 3},          {kStepRepeat, kJobTypeStepRepeat, -1},
      {kStepRepeatChild, kJobTypeStepRepeatChild, -1}, {kNesting, kJobTypeNesting, -1},
      {kChildA, kJobTypeChild, -1},         {20, kJobTypeStepRepeat, -1},
      {21, kJobTypeStepRepeatChild, -1},    {22, kJobTypeChild, -1},
      {99, kJobTypeInvalid, -1},            {0x1000000, kJobTypeInvalid, -1},
      {-4, kJobTypeInvalid, -1},            {-2000, kJobTypeInvalid, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(CJobTypeAdapter(c.id).GetJobType(), c.kind);
    EXPECT_EQ(CJobTypeAdapter(c.id).GetSpecialJobType(), c.special);
  }
}

// Ids out of range are refused before the server is asked, even where it holds such a ticket.
TEST_F(JobCommands, OutOfRangeIdsAreInvalidAndPendingChangesCount) {
  // Both ids get valid values on the server, so an invalid answer later can come only from the
  // range check and not from a missing ticket.
  for (int id : {-1, 0x1000000}) {
    SetInt(TT_JOB, id, "Input/FileType", 1);
    SetInt(TT_JOB, id, "Input/SpecialJobType", 2);
  }
  LogIn();
  for (int id : {-1, 0x1000000}) {
    SCOPED_TRACE(id);
    // Guards the test itself: if the server did not hold the ticket, the two expectations below
    // would pass for the wrong reason.
    ASSERT_TRUE(BasePropertyAdapter().TicketExists(TT_JOB, id) == 1) << "the server holds it";
    EXPECT_EQ(CJobTypeAdapter(id).GetJobType(), kJobTypeInvalid);
    EXPECT_EQ(CJobTypeAdapter(id).GetSpecialJobType(), -1);
  }

  // The writes go through one adapter and are read through another created afterwards, so pending
  // changes are shared between adapters and not private to the one that made them.
  BasePropertyAdapter pending;
  ASSERT_TRUE(pending.SetIntValue(TT_JOB, kPlain, "StepRepeat/Active", 1, -1));
  EXPECT_EQ(CJobTypeAdapter(kPlain).GetJobType(), kJobTypeStepRepeat) << "seen before it is accepted";
  // The active flag from the step before is still pending. Adding a step and repeat parent moves
  // the same job on to the child kind, as with job 21 in the first test.
  ASSERT_TRUE(pending.SetIntValue(TT_JOB, kPlain, "General/ParentID", kStepRepeat, -1));
  EXPECT_EQ(CJobTypeAdapter(kPlain).GetJobType(), kJobTypeStepRepeatChild);
}

TEST_F(JobCommands, PlainJobIsDeletedWithTheShortRecord) {
  LogIn();
  EXPECT_TRUE(CJobDetailsAdapter(kPlain).DeleteJob());
  const auto block = SentOnce("remote.job.delete");
  ASSERT_EQ(block.size(), 540u);
  EXPECT_EQ(WordAt(block, 0), 0x49494949);
  // The second word repeats the length of the whole record, so it has to change together with the
  // record's size.
  EXPECT_EQ(WordAt(block, 4), 540);
  EXPECT_EQ(WordAt(block, 8), kPlain);
  EXPECT_EQ(WordAt(block, 12), TT_JOB);
  EXPECT_EQ(WordAt(block, 16), 0);
  // In the move-back records this word counts the ids appended from byte 540 on. A delete appends
  // none, so it stays 0 and the record ends at 540.
  EXPECT_EQ(WordAt(block, 20), 0);
  EXPECT_FALSE(Server().hasTicket(TT_JOB, kPlain));
  EXPECT_EQ(CommandCount(), 1u);
}

TEST_F(JobCommands, JobInANestingIsMovedBackNotDeleted) {
  LogIn();
  EXPECT_EQ(CJobDetailsAdapter(kChildA).GetParentJobId(), kNesting);
  EXPECT_TRUE(CJobDetailsAdapter(kChildA).IsNestingChild());
  // The same DeleteJob() call that removes a plain job takes the move-back path here, because the
  // job is a nesting child.
  EXPECT_TRUE(CJobDetailsAdapter(kChildA).DeleteJob());
  const auto block = SentOnce("remote.nesting.job.moveback");
  // 540 bytes of fixed part plus one appended id of four bytes.
  ASSERT_EQ(block.size(), 544u);
  EXPECT_EQ(WordAt(block, 4), 544);
  EXPECT_EQ(WordAt(block, 8), kChildA) << "the job itself is the object";
  EXPECT_EQ(WordAt(block, 20), 1);
  EXPECT_EQ(WordAt(block, 540), kChildA);
  EXPECT_EQ(CommandCount(), 1u) << "no delete";
  EXPECT_TRUE(Server().hasTicket(TT_JOB, kChildA));
  // The child flag is set to 0, not removed, and the nesting's list loses only this id while the
  // other two keep their order.
  EXPECT_EQ(ServerNumbers(TT_JOB, kChildA, "Nesting/Child"), Numbers{0});
  EXPECT_EQ(ServerNumbers(TT_JOB, kNesting, "General/ChildIDs"), (Numbers{kChildB, kChildC}));
  EXPECT_EQ(CJobDetailsAdapter(kChildA).GetParentJobId(), -1);
  EXPECT_EQ(CJobDetailsAdapter(-2000).GetParentJobId(), -1) << "temporary id";
}

TEST_F(JobCommands, ChildrenAreReadOnceAndMovedBackInOrder) {
  LogIn();
  BasePropertyAdapter pending;
  wxVector<int> reordered;
  for (int id : {kChildC, kChildA, kChildB}) reordered.push_back(id);
  // The pending order 8, 3, 4 differs from the stored 3, 4, 8, so the result shows which of the
  // two lists was read.
  ASSERT_TRUE(pending.SetIntVector(TT_JOB, kNesting, "General/ChildIDs", reordered));
  // Must stand between the pending write and the discard: the adapter has taken its child list by
  // the time it is constructed, and the discard no longer changes it.
  CNestingJobDetailsAdapter nesting(kNesting);
  pending.DiscardAllChanges();
  EXPECT_EQ(nesting.GetChildJobIds(), (Ints{kChildC, kChildA, kChildB})) << "pending first, kept";

  EXPECT_EQ(nesting.RemoveJobsFromNesting(nesting.GetChildJobIds()), 0);
  const auto block = SentOnce("remote.nesting.job.moveback");
  // Three ids follow the fixed part: 540 + 3 * 4 = 552.
  ASSERT_EQ(block.size(), 552u);
  EXPECT_EQ(WordAt(block, 4), 552);
  // A move of several jobs names the nesting as its object, whereas deleting a single child names
  // the job itself.
  EXPECT_EQ(WordAt(block, 8), kNesting);
  EXPECT_EQ(WordAt(block, 12), TT_JOB);
  EXPECT_EQ(WordAt(block, 20), 3);
  EXPECT_EQ((Ints{WordAt(block, 540), WordAt(block, 544), WordAt(block, 548)}), (Ints{kChildC, kChildA, kChildB}));
  for (int child : {kChildA, kChildB, kChildC}) EXPECT_EQ(ServerNumbers(TT_JOB, child, "Nesting/Child"), Numbers{0});
  EXPECT_TRUE(ServerNumbers(TT_JOB, kNesting, "General/ChildIDs").empty());
}

TEST_F(JobCommands, NestingJobIsDeletedAndItsChildrenStay) {
  LogIn();
  EXPECT_TRUE(CJobDetailsAdapter(kNesting).DeleteJob());
  const auto block = SentOnce("remote.nesting.delete");
  ASSERT_EQ(block.size(), 540u);
  EXPECT_EQ(WordAt(block, 8), kNesting);
  EXPECT_EQ(WordAt(block, 12), TT_JOB);
  EXPECT_FALSE(Server().hasTicket(TT_JOB, kNesting));
  EXPECT_TRUE(Server().hasTicket(TT_JOB, kChildA));
  // The children survive as jobs of their own: their parent id is reset to -1 and does not keep
  // pointing at the deleted nesting.
  EXPECT_EQ(ServerNumbers(TT_JOB, kChildA, "General/ParentID"), Numbers{-1});
}

// Every path reports a refused command as failure and logs the id.
TEST_F(JobCommands, RefusedCommandsReportFailureAndLog) {
  // One job of each kind, so that the same DeleteJob() call runs through each of its three
  // commands. The ids in the expected lines are those of the job being deleted, even for the
  // child.
  const struct {
    int job;
    const char* command;
    const char* line;
  } cases[] = {
      {kPlain, "remote.job.delete", "CJobDetailsAdapter::DeleteJob(), Failed to delete job -> 1 "},
      {kNesting, "remote.nesting.delete",
       "CNestingJobDetailsAdapter::DeleteNestingJob(), Deletion of Nesting with ID -> 2 failed"},
      {kChildA, "remote.nesting.job.moveback",
       "CNestingJobDetailsAdapter::RemoveJobsFromNesting(), Move back job from nesting with ID-> 3 failed"},
  };
  LogIn();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    gatekin::test::LogCapture log;
    Server().failCommand(c.command, COMERR_BAD_ARGUMENT);
    EXPECT_FALSE(CJobDetailsAdapter(c.job).DeleteJob());
    EXPECT_TRUE(log.Has(c.line, 1));
    EXPECT_TRUE(Server().hasTicket(TT_JOB, c.job));
    // Takes the fault away, so that the next case meets only the one it sets itself.
    Server().clearFaults();
  }
  EXPECT_EQ(ServerNumbers(TT_JOB, kChildA, "Nesting/Child"), Numbers{1});
}

// The server refuses a move-back naming a job it does not hold, and nothing moves.
TEST_F(JobCommands, MoveBackOfAMissingJobIsRefused) {
  LogIn();
  gatekin::test::LogCapture log;
  // Job 3 could be moved but 99 does not exist. The list is refused as a whole, so 3 must stay in
  // the nesting too. The logged id is the nesting's 2, because the adapter was built on it.
  EXPECT_NE(CNestingJobDetailsAdapter(kNesting).RemoveJobsFromNesting({kChildA, 99}), 0);
  EXPECT_TRUE(log.Has("Move back job from nesting with ID-> 2 failed", 1));
  EXPECT_EQ(ServerNumbers(TT_JOB, kChildA, "Nesting/Child"), Numbers{1}) << "nothing moved";
}

}  // namespace
