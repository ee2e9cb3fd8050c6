// Job kinds, nesting, step and repeat and tiling through the production adapter, with the
// commands the simulated server answers; the split from a worker while the UI thread edits.
#include <atomic>
#include <thread>

#include "Adapter/JobKind.h"
#include "TestEvents.h"
#include "ProductionFixture.h"
#include "ProductionTickets.h"

namespace {

// Each job exists to give one combination of parent, file type and step and repeat.
constexpr int kNesting = 60;          // a nesting job without step and repeat
constexpr int kNestingChild = 61;
constexpr int kRepeated = 62;         // a nesting job with step and repeat
constexpr int kRepeatedChild = 63;
constexpr int kPlainChild = 64;       // child of the plain job 50
constexpr int kPresetTicket = 7;      // a step-and-repeat preset (type 15)

class Production : public ProductionFixture {
 protected:
  // Call this before LogIn. A parent id of -1 marks a top-level job, and file type 4096 marks a
  // nesting job. The children carry no file type or repeat flag, so their kind has to come from
  // the parent.
  void SeedJobs() {
    SetInt(TT_JOB, kJob, "General/ParentID", -1);
    SetInt(TT_JOB, kJob, "Input/FileType", 1);
    SetInt(TT_JOB, kJob, "Job/Identification/WorkflowID", kWorkflow);
    SetInt(TT_JOB, kNesting, "General/ParentID", -1);
    SetInt(TT_JOB, kNesting, "Input/FileType", 4096);
    // Of the two nesting jobs only this one lists its child; the repeated job's child is tied to
    // it by ParentID alone.
    SetNumbers<int>(TT_JOB, kNesting, "General/ChildIDs", {kNestingChild});
    SetInt(TT_JOB, kNestingChild, "General/ParentID", kNesting);
    SetInt(TT_JOB, kNestingChild, "Job/Identification/WorkflowID", kWorkflow);
    SetInt(TT_JOB, kRepeated, "General/ParentID", -1);
    SetInt(TT_JOB, kRepeated, "Input/FileType", 4096);
    SetInt(TT_JOB, kRepeated, "StepRepeat/Active", 1);
    SetInt(TT_JOB, kRepeatedChild, "General/ParentID", kRepeated);
    SetInt(TT_JOB, kPlainChild, "General/ParentID", kJob);
  }
};

// A child's kind follows from its parent: a nesting job without step and repeat makes it a nesting
// child, one with it makes it a step-and-repeat child. The repeated job itself counts as other.
// Cutting settings come from the parent, except for a step-and-repeat child, which uses its own.
TEST_F(Production, JobKindAndTheTicketCuttingSettingsComeFrom) {
  SeedJobs();
  LogIn();
  struct Case {
    int job;
    int kind;
    int cuttingFrom;
  };
  const std::vector<Case> cases{
      {kJob, JOB_KIND_OTHER, kJob},
      {kNesting, JOB_KIND_NESTING, kNesting},
      {kRepeated, JOB_KIND_OTHER, kRepeated},
      {kNestingChild, JOB_KIND_NESTING_CHILD, kNesting},
      {kRepeatedChild, JOB_KIND_STEPREPEAT_CHILD, kRepeatedChild},
      {kPlainChild, JOB_KIND_OTHER, kJob},
  };
  ProductionAdapter a;
  for (const Case& c : cases) {
    On(a, TT_JOB, c.job);
    EXPECT_EQ(GetJobInputKind(a), c.kind) << c.job;
    const JobTicketAddress from = CuttingSettingsTicket(a);
    EXPECT_EQ(from.type, TT_JOB) << c.job;
    EXPECT_EQ(from.id, c.cuttingFrom) << c.job;
  }
  // Pending changes count: the nesting job starts repeating itself.
  a.SetIntValue(TT_JOB, kNesting, "StepRepeat/Active", 1, -1);
  // The one pending flag on job 60 changes three answers: child 61 becomes a step-and-repeat
  // child, its cutting settings move from 60 to 61, and job 60 no longer counts as nesting.
  EXPECT_EQ(GetJobInputKind(On(a, TT_JOB, kNestingChild)), JOB_KIND_STEPREPEAT_CHILD);
  EXPECT_EQ(CuttingSettingsTicket(a).id, kNestingChild);
  EXPECT_EQ(GetJobInputKind(On(a, TT_JOB, kNesting)), JOB_KIND_OTHER);
}

// Uses two workflows: the first has none of the values seeded here and shows the defaults, the
// second holds stored values to read, change, remove and accept.
TEST_F(Production, NestingDefaultsAndStoredForms) {
  SetInt(TT_WORKFLOW, kWorkflow + 1, "Nesting/Timeout", 119);
  SetInt(TT_WORKFLOW, kWorkflow + 1, "Nesting/FillMode", 4);
  SetInt(TT_WORKFLOW, kWorkflow + 1, "Nesting/Transform/Active", 1);
  LogIn();
  ProductionAdapter a;
  On(a, TT_WORKFLOW, kWorkflow);
  EXPECT_EQ(a.GetNestingTimeoutText(), "0");
  EXPECT_EQ(a.GetNestingAreaLevelText(), "80");
  EXPECT_EQ(a.GetNestingLineLevelText(), "80");
  for (double gap : {a.GetNestingGapLeft(), a.GetNestingGapRight(), a.GetNestingGapTop(), a.GetNestingGapBottom()})
    EXPECT_DOUBLE_EQ(gap, 0);
  EXPECT_DOUBLE_EQ(a.GetNestingGapHorizontal(), 5);
  EXPECT_DOUBLE_EQ(a.GetNestingGapVertical(), 5);
  EXPECT_DOUBLE_EQ(a.GetNestingSheetWidth(), 594);
  EXPECT_DOUBLE_EQ(a.GetNestingSheetHeight(), 841);
  EXPECT_FALSE(a.IsNestingRotationAllowed());
  EXPECT_EQ(a.GetNestingAlignmentHorizontal(), 0);
  EXPECT_EQ(a.GetNestingAlignmentVertical(), 0);

  a.SetNestingTimeout(3);
  // The timeout is set and shown in minutes but stored in seconds: 3 becomes 180.
  EXPECT_EQ(a.GetIntValue("Nesting/Timeout", -1), 180);
  EXPECT_EQ(a.GetNestingTimeoutText(), "3");
  a.SetNestingAlignmentHorizontal(2);
  a.SetNestingAlignmentVertical(3);
  // Both alignments share one number: 14 is 2 + 3 * 4, with the horizontal value in the lowest two
  // bits. Setting one must keep the other's bits, as the vertical call here keeps the 2.
  EXPECT_EQ(a.GetIntValue("Input/Nesting/Alignment", -1), 14);
  EXPECT_EQ(a.GetIntValue("Edit/Alignment", -1), -1);

  On(a, TT_WORKFLOW, kWorkflow + 1);
  // The stored 119 seconds shows as 1 minute, because the division drops the remainder.
  EXPECT_EQ(a.GetNestingTimeoutText(), "1");
  a.SetNestingScale(20, 30);
  // Switching the transform off also resets the scale mode and the proportion flag to 0, but
  // leaves the width of 20 and height of 30 in place for a later switch-on.
  a.SetNestingTransformActive(0);
  for (const char* key : {"Nesting/Transform/Active", "Nesting/Transform/Scale1/Mode", "Nesting/Transform/Scale1/KeepProp"})
    EXPECT_EQ(a.GetIntValue(key, -1), 0) << key;
  double w = 0, h = 0;
  a.GetNestingScale(w, h);
  EXPECT_DOUBLE_EQ(w, 20);
  EXPECT_DOUBLE_EQ(h, 30);

  // A removed fill mode reads as the default, pending and once accepted.
  EXPECT_EQ(a.GetNestingFillMode(), 4);
  a.RemoveNestingFillMode();
  EXPECT_EQ(a.GetNestingFillMode(), 0);
  int type = TT_WORKFLOW, id = kWorkflow + 1;
  EXPECT_EQ(a.AcceptChanges(type, id), 0);
  EXPECT_FALSE(Pending(TT_WORKFLOW, kWorkflow + 1));
  EXPECT_EQ(a.GetNestingFillMode(), 0);
  EXPECT_EQ(a.GetIntValue("Nesting/Transform/Scale1/KeepProp", -1), 0);  // from the local copy
  // The server's own ticket holds the accepted forms.
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow + 1, "Nesting/FillMode"), "<none>");
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow + 1, "Nesting/Transform/Active"), "0");
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow + 1, "Nesting/Transform/Scale1/KeepProp"), "0");
  // Reading the timeout as 1 minute wrote nothing back, so the odd 119 seconds survives the accept
  // and isn't rounded to 60.
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow + 1, "Nesting/Timeout"), "119");
}

// The request is a value of 2 under the nesting job's key. Asked on a nesting child it goes to the
// parent and the child's own ticket stays without it; a job that isn't such a child gets it on its
// own ticket.
TEST_F(Production, ReArrangingAChildAsksItsParent) {
  SeedJobs();
  LogIn();
  ProductionAdapter a;
  On(a, TT_JOB, kNestingChild).RequestNestingReArrange();
  EXPECT_EQ(a.GetIntValue(TT_JOB, kNesting, "Nesting/Process/ReArrange", -1), 2);
  EXPECT_EQ(a.GetIntValue("Nesting/Process/ReArrange", -1), -1);
  On(a, TT_JOB, kJob).RequestNestingReArrange();
  EXPECT_EQ(a.GetIntValue("Nesting/Process/ReArrange", -1), 2);
}

// The flag chooses the ticket: false is the adapter's own, true the attached preset. Mixing them
// up would edit a shared preset in place of the workflow, so values and pending changes are
// checked on both sides.
TEST_F(Production, StepAndRepeatOwnTicketAndPreset) {
  SetInt(TT_WORKFLOW, kWorkflow, "Edit/StepAndRepeat/FillLastRow", -1);
  // The same -1 is stored on both tickets, yet the own ticket reads it as true and the preset as
  // false. The two readers convert differently, so they can't be swapped.
  SetInt(TT_STEPREPEAT, kPresetTicket, "Edit/StepAndRepeat/FillLastRow", -1);
  SetInt(TT_STEPREPEAT, kPresetTicket, "Edit/StepAndRepeat/Method", 2);
  LogIn();
  ProductionAdapter a;
  On(a, TT_WORKFLOW, kWorkflow + 1);
  // Defaults: the preset member is unattached, so it reads its own defaults too.
  for (bool preset : {false, true}) {
    EXPECT_EQ(a.GetStepAndRepeatMethod(preset), 0);
    EXPECT_DOUBLE_EQ(a.GetStepAndRepeatColumnsCount(preset), 1);
    EXPECT_DOUBLE_EQ(a.GetStepAndRepeatRowsCount(preset), 1);
    EXPECT_DOUBLE_EQ(a.GetStepAndRepeatSpacingColumns(preset), 5);
    EXPECT_DOUBLE_EQ(a.GetStepAndRepeatSpacingRows(preset), 5);
    // The missing-value answers differ as well: -1 for the preset and 0 for the own ticket.
    EXPECT_EQ(a.GetStepAndRepeatOffsetType(preset), preset ? -1 : 0);
  }
  EXPECT_EQ(a.GetStepAndRepeatPresetID(), -1);

  On(a, TT_WORKFLOW, kWorkflow);
  // From here on the preset calls reach ticket 7. Attaching returns the id that is now in use.
  EXPECT_EQ(a.Preset().AttachAndGetId(TT_STEPREPEAT, kPresetTicket), kPresetTicket);
  EXPECT_TRUE(a.GetStepAndRepeatFillLastRow(false));
  EXPECT_FALSE(a.GetStepAndRepeatFillLastRow(true));
  EXPECT_EQ(a.GetStepAndRepeatMethod(true), 2);
  EXPECT_EQ(a.GetStepAndRepeatMethod(false), 0);

  a.SetStepAndRepeatSpacingRows(8, true);
  a.SetStepAndRepeatTotalNumberOfCopies(11, true);
  // Both writes above went to the preset, so the workflow has nothing pending yet.
  EXPECT_FALSE(a.HasChanges(TT_WORKFLOW, kWorkflow));
  EXPECT_DOUBLE_EQ(a.GetStepAndRepeatSpacingRows(true), 8);
  EXPECT_DOUBLE_EQ(a.GetStepAndRepeatSpacingRows(false), 5);
  EXPECT_EQ(a.GetStepAndRepeatTotalNumberOfCopies(true), 11);
  // These two setters take no preset flag and write to the adapter's own ticket.
  a.SetStepAndRepeatGapTop(2.5);
  a.SetStepRepeatActive(1);
  EXPECT_TRUE(a.HasChanges(TT_WORKFLOW, kWorkflow));
  EXPECT_DOUBLE_EQ(a.GetStepAndRepeatGapTop(), 2.5);
  // A workflow keeps this flag under a Workflow/ prefix, while a job uses StepRepeat/Active.
  EXPECT_EQ(a.GetIntValue("Workflow/StepRepeat/Active", 0), 1);
}

// Sent from child 61, the command names parent 60 as its target. Of the two only the child is
// seeded with a workflow id, and that id still arrives in word 5.
TEST_F(Production, StepAndRepeatCommandNamesTheNestingJob) {
  SeedJobs();
  LogIn();
  ProductionAdapter a;
  On(a, TT_JOB, kNestingChild).SendStepAndRepeatCommand("remote.stepandrepeat.create");
  EXPECT_EQ(LastWord("remote.stepandrepeat.create", 0), DRAVIX_COMMAND_TAG);
  EXPECT_EQ(LastWord("remote.stepandrepeat.create", 1), 540);
  EXPECT_EQ(LastWord("remote.stepandrepeat.create", 2), kNesting);
  EXPECT_EQ(LastWord("remote.stepandrepeat.create", 3), TT_JOB);
  EXPECT_EQ(LastWord("remote.stepandrepeat.create", 5), kWorkflow);
  // The change on the parent appears on the server as a result of the command, without an
  // AcceptChanges.
  EXPECT_EQ(ServerValue(TT_JOB, kNesting, "StepRepeat/Active"), "1");

  // On a workflow adapter the answer word goes out as 0; the id names the ticket itself.
  On(a, TT_WORKFLOW, kJob).SendStepAndRepeatCommand("remote.stepandrepeat.create");
  EXPECT_EQ(LastWord("remote.stepandrepeat.create", 2), kJob);
  EXPECT_EQ(LastWord("remote.stepandrepeat.create", 5), 0);

  // A refused command is logged at level 1; nothing else is examined.
  CapturedLog log;
  Server().failCommand("remote.stepandrepeat.create", 5);
  On(a, TT_JOB, kJob).SendStepAndRepeatCommand("remote.stepandrepeat.create");
  // The refused command counts too: it did reach the server, after the two successful ones.
  EXPECT_EQ(CommandsSent("remote.stepandrepeat.create"), 3u);
  EXPECT_TRUE(log.Has("ProductionAdapter::SendStepAndRepeatCommand(): remote.stepandrepeat.create for job 50 failed"));
}

// Before a preset is attached both sides give the same defaults, except for the unit of the
// overlap marks: -1 on the own ticket and 0 on the preset.
TEST_F(Production, TilingDefaultsOwnAndPreset) {
  LogIn();
  ProductionAdapter a;
  On(a, TT_WORKFLOW, kWorkflow);
  for (bool preset : {false, true}) {
    EXPECT_EQ(a.GetTilingNumberOfTilesHori(preset), 4);
    EXPECT_EQ(a.GetTilingNumberOfTilesVert(preset), 3);
    EXPECT_DOUBLE_EQ(a.GetTileWidth(preset), 0);
    EXPECT_DOUBLE_EQ(a.GetTileHeight(preset), 0);
    EXPECT_DOUBLE_EQ(a.GetTilingSpacingColumns(preset), 0);
    EXPECT_DOUBLE_EQ(a.GetTilingOverlappingMarksWidth(preset), -1);
    EXPECT_EQ(a.GetTilingOverlappingMarksWidthUnit(preset), preset ? 0 : -1);
  }
  EXPECT_EQ(a.GetTilingPresetID(), -1);
  a.SetTilingPrintCustomText("Tile text", false);
  a.SetTilingPrintCustomText("Preset text", true);  // unattached: recorded nowhere
  EXPECT_EQ(a.GetTilingPrintCustomText(false), "Tile text");
  EXPECT_EQ(a.GetTilingPrintCustomText(true), "");
}

// The clearing is static and goes straight to the server, so it needs no adapter and leaves
// nothing pending. An adapter already on the ticket sees the result at once.
TEST_F(Production, ManualTilesGoFromTheServerAtOnce) {
  SetDouble(TT_WORKFLOW, kWorkflow, "Edit/Tiling/Tile/LeftMM", 10);
  SetInt(TT_WORKFLOW, kWorkflow, "Edit/Tiling/IsManualTiling", 1);
  SetInt(TT_WORKFLOW, kWorkflow + 1, "Edit/Tiling/TilingType", 1);
  LogIn();
  ProductionAdapter a;
  On(a, TT_WORKFLOW, kWorkflow);
  EXPECT_EQ(a.IsManualTiling(), 1);
  ProductionAdapter::ClearManualTilesOnServer(TT_WORKFLOW, kWorkflow);
  ProductionAdapter::ClearManualTilesOnServer(TT_WORKFLOW, kWorkflow + 1);  // no tiles there
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, "Edit/Tiling/Tile/LeftMM"), "<none>");
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, "Edit/Tiling/IsManualTiling"), "<none>");
  EXPECT_FALSE(Pending(TT_WORKFLOW, kWorkflow));
  const auto writes = m_Sim.Records(dravix::SimRecord::Kind::Write);
  // One write for each call. The second lists all 8 keys although its ticket has no tiles, since
  // the removals are sent without looking first.
  ASSERT_EQ(writes.size(), 2u);
  EXPECT_EQ(writes[1].id, kWorkflow + 1);
  ASSERT_EQ(writes[1].writes.size(), 8u);
  EXPECT_EQ(writes[1].writes.front().key, "Edit/Tiling/Tile/LeftMM");
  EXPECT_EQ(writes[1].writes.back().key, "Edit/Tiling/IsManualTiling");
  EXPECT_EQ(a.IsManualTiling(), 0);
}

// The return value is 1 only when the server carried out the split; an unknown job and a refused
// command both give 0, so a caller can't tell them apart.
TEST_F(Production, SplitAnswerDecidesTheStatus) {
  SeedJobs();
  LogIn();
  ProductionAdapter a;
  EXPECT_EQ(On(a, TT_JOB, kJob).SendTilingCommand("remote.tiling.split"), 1);
  EXPECT_EQ(LastWord("remote.tiling.split", 2), kJob);
  EXPECT_EQ(On(a, TT_JOB, 99).SendTilingCommand("remote.tiling.split"), 0);  // no such job
  Server().failCommand("remote.tiling.split", 5);
  EXPECT_EQ(On(a, TT_JOB, kJob).SendTilingCommand("remote.tiling.split"), 0);  // record untouched
  // The split status lives on local-status ticket 0. It can be read back like other values, but
  // the accept that follows sends no write for it.
  a.SetTilingSplitStatus(0);
  EXPECT_EQ(a.GetIntValue(TT_LOCALSTATUS, 0, "Tiling/Split/Status", -1), 0);
  a.AcceptChanges();
  EXPECT_EQ(WritesTo(TT_LOCALSTATUS, 0), 0u);
}

// The split task's own adapter on a worker while the UI thread edits the same job.
TEST_F(Production, SplitFromAWorkerWhileTheUiThreadEdits) {
  SeedJobs();
  LogIn();
  // Shared between the two threads, hence atomic. The worker sets it last, so the UI loop keeps
  // editing for as long as splits are running.
  std::atomic<bool> done{false};
  std::atomic<int> answers{0};
  std::thread worker([&] {
    for (int i = 0; i < 20; ++i) {
      // Each round builds its own adapter, so the threads share no adapter object. What they do
      // share is the session and the pending changes beneath it.
      ProductionAdapter split;
      split.SetTicket(TT_JOB, kJob);
      const int answer = split.SendTilingCommand("remote.tiling.split");
      split.SetTilingSplitStatus(answer < 1 ? 0 : 1);
      answers += answer;
    }
    done = true;
  });
  ProductionAdapter ui;
  ui.SetTicket(TT_JOB, kJob);
  int edits = 0;
  // Runs until the worker is done and at least 20 edits were made, so a fast worker can't leave
  // the UI side idle.
  while (!done || edits < 20) {
    ui.SetTileWidth(100 + edits, false);
    ui.SetNestingGapTop(edits);
    ++edits;
  }
  // Join first: the checks below then read values that no other thread can still change.
  worker.join();
  // A successful split answers 1, so 20 rounds add up to 20 only if none of them failed.
  EXPECT_EQ(answers, 20);
  EXPECT_EQ(ui.GetIntValue(TT_LOCALSTATUS, 0, "Tiling/Split/Status", -1), 1);
  // The counter has already moved past the last write: after 20 edits it is 20, and the last width
  // set was 119.
  EXPECT_DOUBLE_EQ(ui.GetTileWidth(false), 100 + edits - 1);
}

}  // namespace
