// Workflow input, remote output and advanced processing against the seeded server: workflows
// 1 to 5 (4 watches "c:/IN/hot", 5 the same folder inactive) and jobs with the same ids.
#include <functional>
#include <tuple>

#include "Adapter/AdvanceSettingAdapter.h"
#include "Adapter/PrintOtherSettingsAdapter.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/WorkflowTempInputAdapter.h"
#include "SystemUserFixture.h"

namespace {

using Kind = dravix::SimRecord::Kind;

// Holds one input adapter that all the tests here share. Input() points it at a workflow, and what
// it records stays pending until the adapter accepts or discards it.
class WorkflowSettings : public SystemUserFixture {
 protected:
  // Returns the same object each time. A reference kept from Input(3) therefore follows a later
  // Input(1) to workflow 1, so calls on the old reference should come before the pointer moves.
  WorkflowTempInputAdapter& Input(int workflowId) {
    m_Input.SetTicket(TT_WORKFLOW, workflowId);
    return m_Input;
  }
  static std::vector<int> Ids(const wxArrayInt& ids) { return {ids.begin(), ids.end()}; }

  WorkflowTempInputAdapter m_Input;
};

TEST_F(WorkflowSettings, UniqueVirtualPrinterNames) {
  SetText(TT_WORKFLOW, 1, "Workflow/VirtualPrinterName", "Tarvo-Drucker");
  SetText(TT_WORKFLOW, 2, "Workflow/VirtualPrinterName", "Tarvo-Drucker 1");
  // This name belongs to the workflow asked about first. It is no obstacle to workflow 3 itself
  // but counts as taken for workflow 1, as the last check shows.
  SetText(TT_WORKFLOW, 3, "Workflow/VirtualPrinterName", "Intake printer 1");
  LogIn();
  WorkflowTempInputAdapter& input = Input(3);
  EXPECT_EQ(input.GetUniqueVirtualPrinterName(""), "Tarvo-Drucker 2") << "the translated default, 1 taken";
  EXPECT_EQ(input.GetUniqueVirtualPrinterName("Wall printer   "), "Wall printer") << "free: trimmed";
  // The plain name is taken, and the next candidate is workflow 3's own, which counts as free. The
  // search stops at 1 instead of going on to 2.
  EXPECT_EQ(input.GetUniqueVirtualPrinterName("Intake printer"), "Intake printer 1");
  EXPECT_EQ(input.GetUniqueVirtualPrinterName("intake printer"), "intake printer") << "case counts";
  EXPECT_FALSE(input.IsVirtualPrinterNameUnique("Intake printer"));
  EXPECT_TRUE(input.IsVirtualPrinterNameUnique("Intake Printer"));
  EXPECT_TRUE(input.IsVirtualPrinterNameUnique("")) << "empty names are not counted";
  EXPECT_TRUE(input.IsVirtualPrinterNameUnique("Intake printer 1")) << "the own workflow's name is no duplicate";
  EXPECT_EQ(Input(1).GetUniqueVirtualPrinterName("Tarvo-Drucker"), "Tarvo-Drucker") << "kept by its own workflow";
  EXPECT_FALSE(Input(1).IsVirtualPrinterNameUnique("Intake printer 1"));
}

TEST_F(WorkflowSettings, InRipSeparationsFollowTheUpdlStatus) {
  // Workflow 1 gets a number that is no mode, workflow 2 a valid one, and workflow 4 none at all.
  // The cases below give the expected mode for each of the three.
  SetInt(TT_WORKFLOW, 1, "Workflow/UseInRIPSeparations", 7);
  SetInt(TT_WORKFLOW, 2, "Workflow/UseInRIPSeparations", 3);
  const struct {
    const char* label;
    std::function<void()> seed;
    int status;
    const char* line;
    // An active UPDL gives 2 for all three, even over the stored 3. Otherwise the stored 3 stands,
    // and a missing or unknown mode reads as 1.
    int mode1, mode2, mode4;
  } cases[] = {
      {"seed: installed, not active", [] {}, kUpdlNotActive,
       "WorkflowTempInputAdapter::GetUPDLStatus(): UDPL available but not in active", 1, 3, 1},
      {"active", [&] { SetInt(TT_SYSTEM, 0, "System/UpdlActive", 1); }, kUpdlActive,
       "WorkflowTempInputAdapter::GetUPDLStatus(): UDPL is available and active", 2, 2, 2},
      {"not installed", [&] { Server().setKey(TT_SYSTEM, 0, dravix::KeyValue::absent("System/UpdlInstalled")); },
       kUpdlNotAvailable, "WorkflowTempInputAdapter::GetUPDLStatus(): UDPL not available", 1, 3, 1},
  };
  // The seeds add up from case to case: in the last one "UpdlActive" is still 1, so a missing
  // installation outranks the active flag. Each round logs in after seeding and logs off at the
  // end, so that it has a session of its own.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    c.seed();
    LogIn();
    // Has to exist before the status is asked for, as the line it looks for is written during that
    // call.
    gatekin::test::LogCapture log;
    EXPECT_EQ(Input(1).GetUPDLStatus(), c.status);
    EXPECT_TRUE(log.Has(c.line, 6));
    EXPECT_EQ(Input(1).GetInRIPSeparationsMode(), c.mode1) << "7 is no mode";
    EXPECT_EQ(Input(2).GetInRIPSeparationsMode(), c.mode2);
    EXPECT_EQ(Input(4).GetInRIPSeparationsMode(), c.mode4) << "absent";
    m_App->DoLogoff();
  }
}

TEST_F(WorkflowSettings, HotFolderMonitoredByOtherActiveWorkflows) {
  LogIn();
  wxArrayInt ids;
  ids.Add(99);
  // The folder matches "c:/IN/hot" although the case and the slashes differ. The list is replaced,
  // so 99 disappears.
  EXPECT_TRUE(Input(1).IsHotfolderBeingMonitored("C:\\in\\hot", ids));
  EXPECT_EQ(Ids(ids), std::vector<int>{4}) << "5 watches it inactive";
  EXPECT_FALSE(Input(4).IsHotfolderBeingMonitored("C:\\in\\hot", ids)) << "never itself";
  // A folder that nobody else watches also empties the list. An empty folder name is different: it
  // returns before the list is touched.
  EXPECT_TRUE(ids.empty());

  ids.Add(99);
  EXPECT_FALSE(Input(1).IsHotfolderBeingMonitored("", ids));
  EXPECT_EQ(Ids(ids), std::vector<int>{99}) << "an empty folder leaves the ids";
  EXPECT_FALSE(Input(1).IsHotfolderBeingMonitored("C:\\in\\cold", ids));
}

TEST_F(WorkflowSettings, InputKeysAndTheirDefaults) {
  LogIn();
  WorkflowTempInputAdapter& input = Input(1);
  EXPECT_EQ(input.GetEPSInputResolution(), 72) << "absent";
  // One call sets the resolution for both directions, so X and Y cannot drift apart.
  EXPECT_TRUE(input.SetEPSInputResolution(150));
  EXPECT_EQ(input.GetIntValue("Workflow/EPS/InputResolutionX", 0), 150);
  EXPECT_EQ(input.GetIntValue("Workflow/EPS/InputResolutionY", 0), 150);
  EXPECT_TRUE(input.IsInputActive());
  EXPECT_TRUE(input.GetHoldJob()) << "absent reads 1";
  EXPECT_EQ(input.GetEpsTimeout(), 5);
  EXPECT_TRUE(input.GetIgnorePDLBlendingSpace());
  EXPECT_FALSE(input.GetCalculateSize()) << "-1";
  EXPECT_EQ(input.GetRemoteJobsPresetMode(), 2) << "absent";
  input.SetRemoteJobsPresetMode(1);
  EXPECT_EQ(input.GetRemoteJobsPresetMode(), 1);
  // The job folder is a system setting and is the same for whichever workflow the adapter points
  // at.
  EXPECT_EQ(input.GetJobFolder(), Input(1).GetStringValue(TT_SYSTEM, 0, "System/Folders/Job", ""));
  EXPECT_FALSE(input.IsAppleTalkPresent());
  EXPECT_EQ(ServerNumbers(TT_WORKFLOW, 1, "Workflow/EPS/InputResolutionX"), std::vector<double>{}) << "pending";
}

TEST_F(WorkflowSettings, VariableDataMasksComeLastFirst) {
  LogIn();
  wxArrayString masks;
  masks.Add("stale");
  // Entries come in reverse of their stored order, and old contents are dropped. The same array is
  // used for the second list for that reason.
  Input(1).GetVDPMasterMasks(masks);
  EXPECT_EQ(std::vector<wxString>(masks.begin(), masks.end()), (std::vector<wxString>{"Label C", "Label B", "Label A"}));
  Input(1).GetVDPVariableMasks(masks);
  EXPECT_EQ(std::vector<wxString>(masks.begin(), masks.end()), (std::vector<wxString>{"Serial 2", "Serial 1"}));

  Input(1).SetVDPMasterMask("Label B");
  EXPECT_EQ(Input(1).GetVDPMasterMask(), "Label B");
  // After clearing, the master mask reads as an empty text, the same as one that was never chosen.
  Input(1).ClearVDPMasks();
  EXPECT_EQ(Input(1).GetVDPMasterMask(), "");
}

TEST_F(WorkflowSettings, VirtualPrinterStateWrittenOnlyWhenItChanges) {
  LogIn();
  // The result tells whether anything was recorded, not whether the state is now right: 1 is
  // stored already, so the answer is false and nothing is pending.
  EXPECT_FALSE(Input(4).SetVirtualPrinterActive(1)) << "stored already";
  EXPECT_FALSE(m_Input.HasChanges(TT_WORKFLOW, 4));
  EXPECT_TRUE(Input(4).SetVirtualPrinterActive(0));
  EXPECT_TRUE(m_Input.HasChanges(TT_WORKFLOW, 4));
  EXPECT_FALSE(Input(4).IsVirtualPrinterActive());
  // A missing state is not the same as 0. It reads as -1, so switching off still counts as a
  // change and is recorded.
  EXPECT_TRUE(Input(1).SetVirtualPrinterActive(0)) << "absent reads -1";
}

TEST_F(WorkflowSettings, LoadBalancingCommitsEachWorkflowAndComesBack) {
  // 2 is neither 0 nor 1. It counts as balancing already, and it must not be overwritten with 1.
  SetInt(TT_WORKFLOW, 2, "Workflow/EnableLoadBalancing", 2);
  SetInt(TT_WORKFLOW, 4, "Workflow/EnableLoadBalancing", 0);
  LogIn();
  WorkflowTempInputAdapter& input = Input(5);
  // Leaves a change pending on workflow 5, which is not in the list. EnableLoadBalancing accepts
  // the listed workflows one by one and must not send this change along with them.
  input.SetSpeedFactor(3);
  wxVector<int> ids;
  for (int id : {1, 2, 3}) ids.push_back(id);
  EXPECT_TRUE(input.EnableLoadBalancing(ids));
  // The call moves the adapter over the listed workflows and has to put it back, or the caller's
  // next setter would write to the wrong one.
  EXPECT_EQ(input.GetTicketId(), 5);
  EXPECT_EQ(input.GetTicketType(), TT_WORKFLOW);
  EXPECT_TRUE(input.HasChanges(TT_WORKFLOW, 5)) << "the own ticket's change stays pending";
  for (int id : {1, 3}) {
    EXPECT_FALSE(input.HasChanges(TT_WORKFLOW, id)) << id;
    EXPECT_EQ(ServerNumbers(TT_WORKFLOW, id, "Workflow/EnableLoadBalancing"), std::vector<double>{1})
        << "on the server: " << id;
  }
  EXPECT_EQ(ServerNumbers(TT_WORKFLOW, 2, "Workflow/EnableLoadBalancing"), std::vector<double>{2})
      << "balancing already: untouched";

  // A server that does not answer, then one that refuses: the call says so each time and
  // leaves nothing pending that a later call would take for done.
  Server().stop();
  // One element with the value 4, not the two ids 1 and 4.
  EXPECT_FALSE(input.EnableLoadBalancing(wxVector<int>(1, 4)));
  EXPECT_FALSE(input.HasChanges(TT_WORKFLOW, 4));
  ASSERT_TRUE(Server().start());
  Server().failCommand("write:" + std::to_string(TT_WORKFLOW), COMERR_ACCESS_DENIED);
  // The refusal stays in force until the faults are cleared, so both attempts meet it. If the
  // first left its 1 pending, the second would find workflow 4 balancing already and report
  // success.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    EXPECT_FALSE(input.EnableLoadBalancing(wxVector<int>(1, 4))) << attempt;
    EXPECT_FALSE(input.HasChanges(TT_WORKFLOW, 4)) << attempt;
  }
  EXPECT_EQ(ServerNumbers(TT_WORKFLOW, 4, "Workflow/EnableLoadBalancing"), std::vector<double>{0});
  Server().clearFaults();
  EXPECT_TRUE(input.EnableLoadBalancing(wxVector<int>(1, 4))) << "the session logged in again by itself";
  EXPECT_EQ(ServerNumbers(TT_WORKFLOW, 4, "Workflow/EnableLoadBalancing"), std::vector<double>{1});
  EXPECT_EQ(input.GetTicketId(), 5);
  EXPECT_TRUE(input.HasChanges(TT_WORKFLOW, 5)) << "the own ticket's change is still its own";
}

// ---- remote output

class RemoteOutput : public WorkflowSettings {};

TEST_F(RemoteOutput, CompressionNamesAndCodes) {
  LogIn();
  // This class reads and writes the workflow ticket, while CMarquillPrintOtherSettingsAdapter,
  // used below, works on the job with the given id.
  CQorvikPrintOtherSettingsAdapter workflow(1);
  EXPECT_EQ(workflow.GetCompressionType(), "T:kNone") << "no compression stored";
  wxArrayString names;
  workflow.GetCompressionTypeNames(names);
  EXPECT_EQ(std::vector<wxString>(names.begin(), names.end()),
            (std::vector<wxString>{"T:kNone", "T:kZIP", "T:kJPEG_LOW", "T:kJPEG_NORMAL", "T:kJPEG_HIGH"}));
  // The setter compares with the shown text, letter case included. The bare key "kZIP" and the
  // lower-case form match nothing and store -1, which reads back as no compression.
  const std::tuple<const char*, int> cases[] = {{"T:kZIP", 32946}, {"T:kJPEG_LOW", 2}, {"T:kJPEG_NORMAL", 3},
                                                {"T:kJPEG_HIGH", 4},  {"T:kNone", 1},     {"kZIP", -1},
                                                {"t:kzip", -1}};
  for (const auto& [text, code] : cases) {
    workflow.SetCompressionType(text);
    EXPECT_EQ(workflow.GetIntValue("Workflow/Remote/CompressionType", 0), code) << text;
    EXPECT_EQ(workflow.GetCompressionType(), code == -1 ? wxString("T:kNone") : wxString(text)) << text;
  }
}

TEST_F(RemoteOutput, ManualRemoteFiles) {
  // Without canCreate the answer is no. With it, an inactive remote output or automatic upload is
  // enough. Otherwise the status decides: 33, 49, 208 and 210 are allowed, 193 only with
  // createBefore, 0 is not, and 211 is refused even with createBefore.
  struct Case {
    int canCreate, active, autoUpload, createBefore, status;
    bool allowed;
  } cases[] = {
      {0, 0, 0, 0, 33, false},  {0, 1, 1, 1, 193, false}, {1, 0, 0, 0, 0, true},    {1, 1, 1, 0, 0, true},
      {1, 1, 0, 0, 0, false},   {1, 1, 0, 0, 193, false}, {1, 1, 0, 1, 193, true},  {1, 1, 0, 0, 33, true},
      {1, 1, 0, 0, 49, true},   {1, 1, 0, 0, 208, true},  {1, 1, 0, 0, 210, true},  {1, 1, 0, 1, 211, false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    // The job number is derived from the position in the table. The loop after the login uses the
    // same sum, so both have to change together.
    const int job = 100 + static_cast<int>(i);
    SetInt(TT_JOB, job, "Remote/CanCreateRPF", c.canCreate);
    SetInt(TT_JOB, job, "Workflow/Remote/Active", c.active);
    SetInt(TT_JOB, job, "Workflow/Remote/AutoUpload", c.autoUpload);
    SetInt(TT_JOB, job, "Workflow/Remote/CreateBeforeProcessing", c.createBefore);
    SetInt(TT_JOB, job, "Job/Identification/Status", c.status);
  }
  LogIn();
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(CMarquillPrintOtherSettingsAdapter(100 + static_cast<int>(i)).CanCreateRPFilesManually(),
              cases[i].allowed)
        << "case " << i;
}

TEST_F(RemoteOutput, WorkflowTwinLeavesTheJobOfTheSameId) {
  // Job 2 and workflow 2 share an id. With the job switched on and given a folder of its own,
  // reading or writing the wrong ticket type shows up at once.
  SetInt(TT_JOB, 2, "Workflow/Remote/Active", 1);
  SetText(TT_JOB, 2, "Workflow/RemoteOutFolder", "//job/out");
  LogIn();
  CQorvikPrintOtherSettingsAdapter workflow(2);
  EXPECT_FALSE(workflow.GetRemoteActive()) << "reads the workflow";
  EXPECT_EQ(workflow.GetRemoteOutFolder(), "");
  workflow.SetRemoteActive(1);
  workflow.SetAutoUpload(1);
  workflow.SetCreateBeforeProcessing(true);
  workflow.SetSendLabCorrectionProfile(true);
  workflow.SetRemoteOutFolder("//wf/out");
  workflow.SetRipped(0);
  // 0 means that the changes were accepted. After that the server is asked about both tickets: the
  // job must be as seeded, and the workflow must hold the new values.
  EXPECT_EQ(workflow.AcceptChanges(), 0);
  EXPECT_EQ(ServerTexts(TT_JOB, 2, "Workflow/RemoteOutFolder"), std::vector<std::string>{"//job/out"});
  EXPECT_TRUE(ServerNumbers(TT_JOB, 2, "Workflow/Remote/AutoUpload").empty());
  CMarquillPrintOtherSettingsAdapter job(2);
  EXPECT_TRUE(job.GetRemoteActive());
  EXPECT_FALSE(job.GetAutoUpload());
  EXPECT_EQ(job.GetRemoteOutFolder(), "//job/out");
  EXPECT_TRUE(workflow.GetAutoUpload());
  // The setter takes a bool but the getter returns a number, so true comes back as 1.
  EXPECT_EQ(workflow.GetCreateBeforeProcessing(), 1);
  EXPECT_EQ(workflow.GetSendLabCorrectionProfile(), 1);
  EXPECT_EQ(workflow.GetRemoteOutFolder(), "//wf/out");
  // The workflow's own ticket on the server holds the accepted values.
  EXPECT_EQ(ServerTexts(TT_WORKFLOW, 2, "Workflow/RemoteOutFolder"), std::vector<std::string>{"//wf/out"});
  for (const char* key : {"Workflow/Remote/Active", "Workflow/Remote/AutoUpload",
                          "Workflow/Remote/CreateBeforeProcessing", "Workflow/Remote/SendLabCorrectionProfile"})
    EXPECT_EQ(ServerNumbers(TT_WORKFLOW, 2, key), std::vector<double>{1}) << key;
}

// ---- advanced processing

class AdvancedProcessing : public WorkflowSettings {};

TEST_F(AdvancedProcessing, SeparationChoices) {
  SetInt(TT_JOB, 1, "Workflow/PrintSeparations", 1);
  LogIn();
  CQorvikAdvanceSettingAdapter workflow(1);
  EXPECT_EQ(workflow.GetPrintSeparations(), "T:kMergeSeparation") << "no keys, though the job of id 1 has one";
  EXPECT_TRUE(workflow.SetPrintSeparations("T:kColoredSeparation"));
  // A choice is spread over two keys: the coloured one is "PrintSeparations" 1 with
  // "SeparationsBlack" 0. Both are written together, so a key left from an earlier choice cannot
  // change the meaning.
  EXPECT_EQ(workflow.GetIntValue(TT_WORKFLOW, 1, "Workflow/PrintSeparations", -1), 1);
  EXPECT_EQ(workflow.GetIntValue(TT_WORKFLOW, 1, "Workflow/SeparationsBlack", -1), 0);
  EXPECT_EQ(workflow.GetPrintSeparations(), "T:kColoredSeparation");
  EXPECT_TRUE(workflow.SetPrintSeparations("T:kGreySeparation"));
  EXPECT_EQ(workflow.GetPrintSeparations(), "T:kGreySeparation");
  // Needed before the next step: the two choices above are still pending and would make HasChanges
  // true.
  workflow.DiscardAllChanges();

  // An unknown text still returns true, so the result does not say that anything was stored.
  // HasChanges does.
  EXPECT_TRUE(workflow.SetPrintSeparations("kGreySeparation")) << "the key, not its text";
  EXPECT_TRUE(workflow.SetPrintSeparations("t:kgreyseparation"));
  EXPECT_FALSE(workflow.HasChanges(TT_WORKFLOW, 1)) << "unknown texts write nothing";

  wxArrayString names;
  workflow.GetPrintSeparationNames(names);
  EXPECT_EQ(std::vector<wxString>(names.begin(), names.end()),
            (std::vector<wxString>{"T:kMergeSeparation", "T:kColoredSeparation", "T:kGreySeparation"}));
}

TEST_F(AdvancedProcessing, ProcessingKeysAndPatterns) {
  LogIn();
  CQorvikAdvanceSettingAdapter workflow(3);
  EXPECT_FALSE(workflow.GetDynamicSmoothing());
  workflow.SetDynamicSmoothing(true);
  workflow.SetFirstPrintableDot(4);
  workflow.SetMissingDots(2);
  workflow.SetNoise(9);
  workflow.SetOutputFilePath("$(EXPORT)/wf");
  workflow.SetFileOutputNaming("%job");
  EXPECT_EQ(workflow.GetIntValue(TT_WORKFLOW, 3, "Process/DynamicSmoothing", 0), 1);
  EXPECT_EQ(std::tuple(workflow.GetFirstPrintableDot(), workflow.GetMissingDots(), workflow.GetNoise()),
            std::tuple(4, 2, 9));
  EXPECT_EQ(workflow.GetStringValue(TT_WORKFLOW, 3, "Output/FileOutputNaming", ""), "%job");
  // The job with id 3 must stay clear of what the setters recorded for workflow 3.
  EXPECT_FALSE(workflow.HasChanges(TT_JOB, 3));
  wxArrayString patterns;
  workflow.GetFileNamingPatterns(patterns);
  // An ASSERT, as the next line reads the second pattern and needs it to be there.
  ASSERT_EQ(patterns.size(), 3u);
  EXPECT_EQ(patterns[1], "%order_%job_%jobid_%t_%p_%date");
}

}  // namespace
