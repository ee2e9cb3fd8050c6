// The colour verifier's strips: verification keys, control-strip charts and their placement,
// the dynamic wedge and the device's measuring options, against the seeded simulated server.
#include <filesystem>
#include <string>
#include <vector>

#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "Adapter/JobKind.h"

#include "UiTestSupport.h"
#include "VerifierFixture.h"

namespace {

constexpr int kPosterWorkflow = 2;  // device 4, media preset 3
constexpr int kPlainJob = 1;
// The number is also that of kPosterWorkflow, so a ticket is identified only by its type together
// with its id. One case below relies on this overlap.
constexpr int kNestingJob = 2;  // children 3 and 4
constexpr int kChild = 3;
constexpr int kOtherChild = 4;
constexpr int kRepeatChild = 7;  // its parent 6 repeats itself
// Strip 1 uses the key without a suffix and strip 2 the one ending in 2. A footer flag of true
// selects the Footer keys, false the Footer/Nesting ones.
constexpr const char* kFooterChart = "Footer/ControlstripFile";
constexpr const char* kFooterChart2 = "Footer/ControlstripFile2";
constexpr const char* kNestingChart = "Footer/Nesting/ControlstripFile";
constexpr const char* kNestingChart2 = "Footer/Nesting/ControlstripFile2";
// There is one height key per placement and none per strip, so both strips of a placement share
// it.
constexpr const char* kFooterHeight = "Footer/Ticket/Rect/HeightMM";
constexpr const char* kNestingHeight = "Footer/Nesting/Rect/HeightMM";
constexpr const char* kDeviceId = "Footer/Dynstrip/DeviceID";

using Strips = VerifierFixture;

// The getters must supply these values themselves, since the keys are absent. The defaults are not
// uniform: the CMM, Delta E, illumination and colour space read 1, the flags and methods 0.
TEST_F(Strips, AWorkflowWithoutVerificationKeysReadsTheDefaults) {
  LogIn();
  MarquillColorVerifierAdapter a;
  On(a, TT_WORKFLOW, kWorkflow);
  for (int strip : {1, 2}) {
    EXPECT_FALSE(a.IsVerifyActive(strip));
    EXPECT_FALSE(a.IsStopPrintingOnVerifyFail(strip));
    EXPECT_FALSE(a.IsPrintLabel(strip));
    EXPECT_FALSE(a.IsPrintLabelPassed(strip));
    EXPECT_EQ(a.GetComparisonMethod(strip), 0);
    // The "T:" prefix comes from the fixture's dictionary, so it shows that the text went through
    // translation and is not the bare key.
    EXPECT_EQ(a.GetCharacterizationData(strip), "T:Generate from reference profile");
    EXPECT_FALSE(a.HasPSDPreset(strip));
    EXPECT_EQ(a.GetControlStripFile(true, true, strip), "T:kNone");
    EXPECT_EQ(a.GetControlStripCMM(false, strip), 1);
  }
  EXPECT_EQ(a.GetDeltaEMode(false), 1);
  EXPECT_EQ(a.GetIlluminationMode(true), 1);
  EXPECT_EQ(a.IsDynstripUsed(), 0);
  EXPECT_EQ(a.GetDynstripColorspace(), 1);
  EXPECT_EQ(a.GetDynstripMethod(), 0);
  EXPECT_EQ(a.GetMaxNoOfPatchesText(false), "16");
  EXPECT_EQ(a.IsStepRepeatActive(), 0);
  EXPECT_EQ(a.IsTilingActive(), 0);
  // Reading a default must not store it, or merely showing a workflow would leave it changed.
  // GetMaxNoOfPatchesText takes false above for this reason, because with true it writes the count
  // back.
  EXPECT_FALSE(Pending(TT_WORKFLOW, kWorkflow));
}

// Active and StopPrintingOnVerifyFail are single integers that both strips share: strip 1 owns the
// bit worth 1 and strip 2 the bit worth 2. The settings further down have a separate key for each
// strip instead.
TEST_F(Strips, EachStripHasItsOwnKeysAndItsBitOfTheSharedFields) {
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/Verify/Active", 1);
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/Verify/StopPrintingOnVerifyFail", 2);
  LogIn();
  MarquillColorVerifierAdapter a;
  On(a, TT_WORKFLOW, kWorkflow);
  // The server holds 1, so adding strip 2's bit gives 1 + 2 = 3. Clearing strip 1 afterwards
  // leaves 2, which shows that a setter keeps the other strip's bit.
  a.SetVerifyActive(true, 2);
  EXPECT_EQ(a.GetIntValue("Workflow/Verify/Active", -1), 3);
  a.SetVerifyActive(false, 1);
  EXPECT_EQ(a.GetIntValue("Workflow/Verify/Active", -1), 2);
  EXPECT_FALSE(a.IsVerifyActive(1));
  EXPECT_TRUE(a.IsVerifyActive(2));
  // Any strip number but 1 is strip 2.
  EXPECT_TRUE(a.IsStopPrintingOnVerifyFail(0));
  // The field starts at 2. Setting strip 1 makes it 3, and clearing strip 7, which counts as strip
  // 2, leaves 1.
  a.SetStopPrintingOnVerifyFail(true, 1);
  a.SetStopPrintingOnVerifyFail(false, 7);
  EXPECT_EQ(a.GetIntValue("Workflow/Verify/StopPrintingOnVerifyFail", -1), 1);

  a.SetComparisonMethod(12, 2);
  a.SetPrintLabel(1, 2);
  a.SetPrintLabelPassed(3, 1);
  a.SetCharacterizationData("Measured.txt", 2);
  a.SetMeasurementWorkflow(4, 2);
  // The Delta E and illumination modes take a flag instead of a strip number. For the illumination
  // mode, false leads to the Remote/Measurement2 key, and the value behind true keeps its default
  // of 1.
  a.SetDeltaEMode(3, true);
  a.SetIlluminationMode(2, false);
  a.SetPSDPreset(1, 2);
  EXPECT_EQ(a.GetIntValue("Workflow/Verify/ComparisonMethod2", -1), 12);
  EXPECT_EQ(a.GetComparisonMethod(1), 0);
  EXPECT_TRUE(a.IsPrintLabel(2));
  EXPECT_FALSE(a.IsPrintLabelPassed(1));  // only 1 counts
  EXPECT_EQ(a.GetCharacterizationData(2), "Measured.txt");
  EXPECT_EQ(a.GetIntValue("Workflow/Verify/MeasurementWorkflow2", -1), 4);
  EXPECT_EQ(a.GetDeltaEMode(true), 3);
  EXPECT_EQ(a.GetDeltaEMode(false), 1);
  EXPECT_EQ(a.GetIntValue("Remote/Measurement2/Illumination/Mode", -1), 2);
  EXPECT_EQ(a.GetIlluminationMode(true), 1);
  EXPECT_TRUE(a.HasPSDPreset(2));
  EXPECT_FALSE(a.HasPSDPreset(1));
  // The adapter reads 2 for this key by now, while the server still has the 1 set before the
  // login. Setters change only the pending layer.
  EXPECT_EQ(ServerValue(TT_WORKFLOW, kWorkflow, "Workflow/Verify/Active"), "1");  // pending only
}

// SetControlStripFile does two things at once: it stores the chart behind "$(CONTROLSTRIP)/",
// without doubling a prefix that is already there, and it sets the height of the placement. A
// chart whose height is not built in removes the height key, so that the previous chart's height
// does not linger.
TEST_F(Strips, ChartsAreStoredBehindTheServerFolderWithTheirBuiltInHeights) {
  // With 99 on the server as well, a removed height that fell through to the server's value would
  // read 99 and not -999.
  SetDouble(TT_WORKFLOW, kWorkflow, kFooterHeight, 99);
  SetDouble(TT_WORKFLOW, kWorkflow, kNestingHeight, 99);
  LogIn();
  struct Case {
    const char* given;
    bool footer;
    int strip;
    const char* key;
    const char* stored;
    double height;  // -999: the height key is removed
  };
  // Strip 0 writes the key without a suffix here, so for charts it acts as strip 1, unlike in the
  // shared bit fields, where it counts as strip 2. The translated "none" text is not stored as a
  // name but removes the chart key.
  const Case cases[] = {
      {"Varnock Color Verifier Chart US DTP20.tif", true, 1, kFooterChart,
       "$(CONTROLSTRIP)/Varnock Color Verifier Chart US DTP20.tif", 45},
      {"Varnock Color Verifier Chart DTP70.tif", false, 2, kNestingChart2,
       "$(CONTROLSTRIP)/Varnock Color Verifier Chart DTP70.tif", 75},
      {"$(CONTROLSTRIP)/Ugra Fogra-MediaWedge V2.0g.tif", true, 2, kFooterChart2,
       "$(CONTROLSTRIP)/Ugra Fogra-MediaWedge V2.0g.tif", 35},
      {"Ugra Fogra-MediaWedge V2.0xp.tif", false, 0, kNestingChart, "$(CONTROLSTRIP)/Ugra Fogra-MediaWedge V2.0xp.tif",
       35},
      // Names compare exactly.
      {"varnock color verifier chart dtp70.tif", true, 1, kFooterChart,
       "$(CONTROLSTRIP)/varnock color verifier chart dtp70.tif", -999},
      {"My own chart.tif", false, 1, kNestingChart, "$(CONTROLSTRIP)/My own chart.tif", -999},
      {"T:kNone", true, 1, kFooterChart, "<none>", -999},
  };
  for (const Case& c : cases) {
    MarquillColorVerifierAdapter a;
    On(a, TT_WORKFLOW, kWorkflow);
    // The height is put back to 99 for each case, so a height or removal left by the case before
    // cannot satisfy the check.
    a.SetDoubleValue(c.footer ? kFooterHeight : kNestingHeight, 99);
    a.SetControlStripFile(c.given, c.footer, c.strip);
    EXPECT_EQ(Text(a, TT_WORKFLOW, kWorkflow, c.key), c.stored) << c.given;
    EXPECT_DOUBLE_EQ(Number(a, TT_WORKFLOW, kWorkflow, c.footer ? kFooterHeight : kNestingHeight), c.height)
        << c.given;
  }
  // This new adapter sees what the adapters in the loop wrote, so pending changes outlive the
  // adapter that made them and are shared through the session.
  MarquillColorVerifierAdapter a;
  On(a, TT_WORKFLOW, kWorkflow);
  // The first flag asks for the bare file name. With false, a pending chart comes back exactly as
  // stored, with its "$(CONTROLSTRIP)/" prefix still unresolved.
  EXPECT_EQ(a.GetControlStripFile(true, false, 2), "Varnock Color Verifier Chart DTP70.tif");
  EXPECT_EQ(a.GetControlStripFile(false, false, 2), "$(CONTROLSTRIP)/Varnock Color Verifier Chart DTP70.tif");
  EXPECT_EQ(a.GetControlStripFile(true, true, 1), "T:kNone");
  // The server's own value, without what is pending.
  EXPECT_EQ(a.GetStoredControlStripFile(true, false, 2), "T:kNone");
}

TEST_F(Strips, TheStoredChartIsTheServersWhatEverIsPending) {
  SetText(TT_WORKFLOW, kWorkflow, kFooterChart2, "$(CONTROLSTRIP)/Charts/On the server.tif");
  LogIn();
  MarquillColorVerifierAdapter a;
  On(a, TT_WORKFLOW, kWorkflow);
  a.SetControlStripFile("Pending.tif", true, 2);
  EXPECT_EQ(a.GetControlStripFile(true, true, 2), "Pending.tif");
  // The bare name drops the Charts subfolder as well as the server folder, so two charts in
  // different subfolders can show the same name.
  EXPECT_EQ(a.GetStoredControlStripFile(true, true, 2), "On the server.tif");
  // Read from the server, the chart is a file in its chart folder.
  EXPECT_EQ(a.GetStoredControlStripFile(false, true, 2), ServerChart("Charts/On the server.tif"));
  // This checks the helper itself: if the server could not resolve the folder, ServerChart would
  // return "<unresolved>", which has no parent folder of this name.
  EXPECT_EQ(std::filesystem::path(ServerChart("x.tif")).parent_path().filename(), "Controlstrip");
  EXPECT_EQ(a.GetStoredControlStripFile(true, true, 1), "T:kNone");
}

TEST_F(Strips, AParentJobsChartsReachItsChildrenAndAWorkflowsStayWithIt) {
  // The child starts with a chart and height of its own, so the checks show that the parent's
  // write replaces a child's values and does not just fill in absent ones.
  SetText(TT_JOB, kChild, kFooterChart, "$(CONTROLSTRIP)/old.tif");
  SetDouble(TT_JOB, kChild, kFooterHeight, 20);
  LogIn();
  MarquillColorVerifierAdapter a;
  On(a, TT_JOB, kNestingJob);
  a.SetControlStripFile("Varnock Color Verifier Chart US DTP70.tif", true, 1);
  a.SetDynstripUsed(1);
  for (int job : {kNestingJob, kChild, kOtherChild}) {
    EXPECT_EQ(Text(a, TT_JOB, job, kFooterChart), "$(CONTROLSTRIP)/Varnock Color Verifier Chart US DTP70.tif") << job;
    EXPECT_DOUBLE_EQ(Number(a, TT_JOB, job, kFooterHeight), 75) << job;
    EXPECT_EQ(a.GetIntValue(TT_JOB, job, "Footer/Dynstrip/UseDynstrip", -1), 1) << job;
  }
  a.SetControlStripFile("T:kNone", true, 1);
  for (int job : {kNestingJob, kChild, kOtherChild}) {
    EXPECT_EQ(Text(a, TT_JOB, job, kFooterChart), "<none>") << job;
    EXPECT_DOUBLE_EQ(Number(a, TT_JOB, job, kFooterHeight), -999) << job;
  }
  // A child's own write stays with the child.
  On(a, TT_JOB, kChild);
  a.SetControlStripFile("Child.tif", true, 1);
  EXPECT_EQ(Text(a, TT_JOB, kOtherChild, kFooterChart), "<none>");
  // Workflow 2 shares its id with the nesting job: the job's children are no children of it.
  a.DiscardAllChanges();
  On(a, TT_WORKFLOW, kNestingJob);
  a.SetControlStripFile("Varnock Color Verifier Chart US DTP70.tif", true, 1);
  a.SetDynstripUsed(1);
  EXPECT_TRUE(Pending(TT_WORKFLOW, kNestingJob));
  // Both ticket types are checked, because a wrong lookup could write to workflows 3 and 4 or to
  // the jobs with these ids. The job check depends on the discard above, which drops the changes
  // made earlier in this case.
  for (int id : {kChild, kOtherChild}) {
    EXPECT_FALSE(Pending(TT_WORKFLOW, id)) << id;
    EXPECT_FALSE(Pending(TT_JOB, id)) << id;
  }
}

// A chart for strip 1 removes strip 2's charts from both placements and leaves the dynamic wedge
// on. A chart for strip 2 removes strip 1's nesting chart and switches the wedge off. The parent
// and its child must end up alike.
TEST_F(Strips, AChartOfThePrintersMeasuringBarClearsTheOtherStrip) {
  struct Case {
    int strip;
    const char* chart;
    std::vector<const char*> cleared, kept;
    int useDynstrip;
  };
  const Case cases[] = {
      {1, "Varnock Color Verifier Chart HP Zx100.tif", {kFooterChart2, kNestingChart2}, {kNestingChart}, 1},
      {2, "UGRA Fogra-MediaWedge V2.2 HP Zx100.tif", {kNestingChart}, {kNestingChart2}, 0},
      {2, "Varnock Color Verifier Chart US HP Zx100_nonUV.tif", {kNestingChart}, {kNestingChart2}, 0},
      // Strip numbers other than 1 and 2 clear nothing.
      {0, "Varnock Color Verifier Chart HP Zx100.tif", {}, {kNestingChart, kNestingChart2, kFooterChart2}, 1},
  };
  for (const Case& c : cases) {
    // The server keeps its keys from one case to the next, so each case sets them again before
    // logging in.
    SetInt(TT_JOB, kNestingJob, "Footer/Dynstrip/UseDynstrip", 1);
    for (int job : {kNestingJob, kChild})
      for (const char* key : {kFooterChart, kFooterChart2, kNestingChart, kNestingChart2})
        SetText(TT_JOB, job, key, "$(CONTROLSTRIP)/old.tif");
    LogIn();
    MarquillColorVerifierAdapter a;
    On(a, TT_JOB, kNestingJob);
    a.SetControlStripFile(c.chart, true, c.strip);
    for (int job : {kNestingJob, kChild}) {
      for (const char* key : c.cleared) EXPECT_EQ(Text(a, TT_JOB, job, key), "<none>") << c.chart << " " << key;
      // A kept key has no pending change, so it is read from the server and comes back as a
      // resolved path, not with the "$(CONTROLSTRIP)/" text that was set.
      for (const char* key : c.kept) EXPECT_EQ(Text(a, TT_JOB, job, key), ServerChart("old.tif")) << key;
      EXPECT_EQ(a.GetIntValue(TT_JOB, job, "Footer/Dynstrip/UseDynstrip", 1), c.useDynstrip) << c.chart;
    }
    // Logging off drops the pending changes. Without it, the removals of one case would still hide
    // the charts set for the next.
    LogOff();
  }
}

// A placement's mode is 1 when at least one strip with a chart belongs to it. The strip passed in
// counts for the placement passed in, whichever of its keys holds the chart, and the other strip
// counts where its own key is.
TEST_F(Strips, ModesFollowTheChartsOfBothPlacements) {
  struct Case {
    std::vector<const char*> charts;
    int footer, strip;
    int footerMode, nestingMode;
  };
  // In the fifth case strip 1 is sent to the footer but has no chart, so the footer stays 0, and
  // strip 2's nesting chart alone gives 0 and 1. In the sixth, strip 1 holds the footer and strip
  // 2 the nesting, giving 1 and 1.
  const Case cases[] = {
      {{}, 1, 1, 0, 0},
      {{kNestingChart}, 1, 1, 1, 0},  // the given strip goes where it is placed
      {{kNestingChart}, 0, 1, 0, 1},
      {{kFooterChart2}, 0, 1, 1, 0},  // the other strip stays where its chart is
      {{kNestingChart2}, 1, 1, 0, 1},
      {{kFooterChart, kNestingChart2}, 0, 2, 1, 1},
      {{kFooterChart2}, 1, 2, 1, 0},
  };
  for (const Case& c : cases) {
    LogIn();
    MarquillColorVerifierAdapter a;
    On(a, TT_WORKFLOW, kWorkflow);
    for (const char* key : c.charts) a.SetStringValue(key, "$(CONTROLSTRIP)/a.tif");
    a.UpdateControlStripModes(c.footer, c.strip);
    EXPECT_EQ(a.GetIntValue("Footer/ControlstripMode", -1), c.footerMode) << c.charts.size() << c.footer << c.strip;
    EXPECT_EQ(a.GetIntValue("Footer/Nesting/ControlstripMode", -1), c.nestingMode)
        << c.charts.size() << c.footer << c.strip;
    LogOff();
  }
}

TEST_F(Strips, RemovingAStripTakesItsPlacementKeys) {
  for (const char* key : {"Footer/Nesting/ControlstripId2", kNestingChart2, "Footer/Nesting/ControlstripCMM2"})
    SetText(TT_JOB, kNestingJob, key, "x");
  SetDouble(TT_JOB, kNestingJob, kNestingHeight, 35);
  SetText(TT_JOB, kNestingJob, kFooterChart2, "$(CONTROLSTRIP)/footer.tif");
  SetText(TT_JOB, kChild, kNestingChart2, "$(CONTROLSTRIP)/child.tif");
  LogIn();
  MarquillColorVerifierAdapter a;
  On(a, TT_JOB, kNestingJob);
  // A strip number other than 1 or 2 must leave the ticket untouched. The flag true goes with the
  // nesting keys here, the reverse of the footer flag of SetControlStripFile.
  a.RemoveControlStrip(3, true);
  EXPECT_FALSE(Pending(TT_JOB, kNestingJob));
  a.RemoveControlStrip(2, true);
  for (const char* key : {"Footer/Nesting/ControlstripId2", kNestingChart2, "Footer/Nesting/ControlstripCMM2",
                          kNestingHeight})
    EXPECT_EQ(Text(a, TT_JOB, kNestingJob, key), "<none>") << key;
  // The child's chart goes as well, as with a chart set on the parent. The footer chart checked
  // next belongs to the other placement and survives.
  EXPECT_EQ(Text(a, TT_JOB, kChild, kNestingChart2), "<none>");
  EXPECT_EQ(Text(a, TT_JOB, kNestingJob, kFooterChart2), ServerChart("footer.tif"));
}

// The parent's CMM is 0 and the child's 5, so the value returned tells which ticket was read.
// Strip 1's key is absent and gives the default 1.
TEST_F(Strips, AChildOfANestingReadsItsParentsSwitchesAndFiles) {
  SetInt(TT_JOB, kNestingJob, "Footer/ControlstripCMM2", 0);
  SetInt(TT_JOB, kChild, "Footer/ControlstripCMM2", 5);
  SetTexts(TT_JOB, kNestingJob, "Remote/ConstrolStrip/File", {"$(CONTROLSTRIP)/a.tif", "$(CONTROLSTRIP)/sub/b.tif"});
  SetTexts(TT_JOB, kRepeatChild, "Remote/ConstrolStrip/File", {"own.tif"});
  SetInt(TT_JOB, kRepeatChild, "Footer/ControlstripCMM2", 0);
  SetInt(TT_JOB, 6, "Input/FileType", 4096);  // a repeated nesting
  LogIn();
  MarquillColorVerifierAdapter a;
  On(a, TT_JOB, kChild);
  EXPECT_EQ(a.GetJobInputKind(), JOB_KIND_NESTING_CHILD);
  EXPECT_EQ(a.GetControlStripCMM(true, 2), 0);
  EXPECT_EQ(a.GetControlStripCMM(true, 1), 1);
  // Setter and getter work on different tickets for a nesting child: the 3 lands on the child, yet
  // the getter goes on returning the parent's 0. Reading back through the getter therefore does
  // not confirm a write.
  a.SetControlStripCMM(3, true, 2);  // the setter writes the own ticket
  EXPECT_EQ(a.GetIntValue("Footer/ControlstripCMM2", -1), 3);
  EXPECT_EQ(a.GetControlStripCMM(true, 2), 0);
  wxArrayString files;
  a.GetRemoteControlStripFiles(true, files);
  EXPECT_EQ(files, wxArrayString(2, std::vector<wxString>{"a.tif", "b.tif"}.data()));
  a.GetRemoteControlStripFiles(false, files);
  EXPECT_EQ(files[1], ServerChart("sub/b.tif"));
  // A child of a repeated job reads its own.
  On(a, TT_JOB, kRepeatChild);
  EXPECT_EQ(a.GetJobInputKind(), JOB_KIND_STEPREPEAT_CHILD);
  // The default is 1, so this 0 can only come from a stored key, here the child's own.
  EXPECT_EQ(a.GetControlStripCMM(true, 2), 0);
  a.GetRemoteControlStripFiles(true, files);
  // The array held two entries before the call, so the method replaces its contents and does not
  // append.
  EXPECT_EQ(files, wxArrayString(1, std::vector<wxString>{"own.tif"}.data()));
}

// The width is found by going through the listed jobs for one whose input file is the chart, then
// adding the workflow's right and left measuring margins to that job's input width. Job 1 is
// listed first as a decoy with another width.
TEST_F(Strips, ChartWidthComesFromTheJobThatPrintsTheChart) {
  SetNumbers<int>(TT_SYSTEM, 1, "System/Controlstrip/TicketID", {kPlainJob, kChild});
  SetText(TT_JOB, kChild, "Input/Filename", "$(CONTROLSTRIP)/Charts/Ugra Fogra-MediaWedge V2.0g.TIF");
  SetDouble(TT_JOB, kChild, "Input/InputWidthMM", 300.5);
  SetDouble(TT_JOB, kPlainJob, "Input/InputWidthMM", 111);
  SetDouble(TT_WORKFLOW, kWorkflow, "Output/Prn/Media/Measure/Right", 4);
  SetDouble(TT_WORKFLOW, kWorkflow, "Output/Prn/Media/Measure/Left", 6);
  SetTexts(TT_SYSTEM, 1, "System/ControlStrip", {"$(CONTROLSTRIP)/b.tif", "$(CONTROLSTRIP)/A.tif", "x/a.tif"});
  LogIn();
  MarquillColorVerifierAdapter a;
  On(a, TT_WORKFLOW, kWorkflow);
  // The match ignores both case and folder: the job's file lies in Charts and ends in .TIF. The
  // result is 300.5 + 4 + 6 = 310.5.
  EXPECT_DOUBLE_EQ(a.GetControlStripWidth("$(CONTROLSTRIP)/ugra fogra-mediawedge v2.0g.tif"), 310.5);
  EXPECT_DOUBLE_EQ(a.GetControlStripWidth("Another chart.tif"), 0);  // margins alone give no width
  wxArrayString names;
  names.Add("stale");
  EXPECT_TRUE(a.GetControlStripNames(names));
  // The order is that of the full stored paths, not of the bare names: x/a.tif comes after both
  // entries that begin with "$", although a.tif alone would sort before b.tif.
  EXPECT_EQ(names, wxArrayString(3, std::vector<wxString>{"A.tif", "b.tif", "a.tif"}.data()));
  // An empty pending list overrides the server's list of jobs, so the chart that was found above
  // now has no width.
  a.SetIntVector(TT_SYSTEM, 1, "System/Controlstrip/TicketID", wxVector<int>());
  EXPECT_DOUBLE_EQ(a.GetControlStripWidth("Ugra Fogra-MediaWedge V2.0g.tif"), 0);
}

TEST_F(Strips, WithoutChartNamesTheListIsEmpty) {
  LogIn();
  MarquillColorVerifierAdapter a;
  On(a, TT_WORKFLOW, kWorkflow);
  wxArrayString names;
  names.Add("stale");
  EXPECT_FALSE(a.GetControlStripNames(names));
  EXPECT_TRUE(names.empty());
}

// An absent id and an unknown one are handled differently. With OEM id 7, an absent id gives
// device 21, while the stored 99, which matches no device, gives 28. With OEM id 12 an absent id
// gives 45.
TEST_F(Strips, TheWedgeDeviceShowsItsNameAndAnUnknownOneBecomesTheFirstDevice) {
  struct Case {
    int oemId;
    int stored;  // -1: absent
    const char* name;
    int written;
    bool embedded;
  };
  // The absent ids first: the server keeps what a case sets.
  const Case cases[] = {
      {7, -1, "Varnock KX-4400", 21, false},
      {12, -1, "EPSON SpectroProofer", 45, true},
      {7, 99, "Barbieri Spectro LFP", 28, false},
      {7, 45, "EPSON SpectroProofer", 45, true},
      {7, 41, "HP Designjet Z embedded", 41, true},
      {7, 22, "X-Rite i1Pro2", 22, false},
  };
  for (const Case& c : cases) {
    SetInt(TT_SYSTEM, 0, "System/OEMID", c.oemId);
    if (c.stored != -1) SetInt(TT_WORKFLOW, kWorkflow, kDeviceId, c.stored);
    LogIn();
    MarquillColorVerifierAdapter a;
    On(a, TT_WORKFLOW, kWorkflow);
    EXPECT_EQ(a.IsEmbeddedDynstripDevice(), c.embedded) << c.stored;
    EXPECT_EQ(a.GetDynstripDeviceName(), c.name) << c.stored;
    // These getters have a side effect: after them the ticket holds a valid device id as a pending
    // change, so showing the device already marks the workflow as changed.
    EXPECT_EQ(a.GetIntValue(kDeviceId, -1), c.written) << c.stored;
    EXPECT_TRUE(Pending(TT_WORKFLOW, kWorkflow));  // written back also when unchanged
    LogOff();
  }
}

// Counts are kept between 0 and 256, and text that is no number becomes 0. Each change of the
// count also stores the matching wedge picture as strip 1's footer chart, so the two stay in step.
TEST_F(Strips, PatchCountsAreClampedAndTheWedgePictureBecomesStripOnesChart) {
  SetInt(TT_WORKFLOW, kWorkflow, kDeviceId, 22);
  LogIn();
  MarquillColorVerifierAdapter a;
  On(a, TT_WORKFLOW, kWorkflow);
  // A device of -1 means the stored one, here 22, and an empty text means the current count, here
  // the default 16. Spaces in the device name become underscores.
  EXPECT_EQ(a.GetDynstripImageName(-1, ""), "X-Rite_i1Pro2_16.jpg");
  EXPECT_EQ(a.GetDynstripImageName(11, "64"), "X-Rite_i1Pro_64.jpg");
  EXPECT_EQ(a.GetDynstripImageName(47, "32"), "EPSON_SpectroProofer_(ILS30)_32.jpg");
  struct Case {
    const char* text;
    int stored;
  };
  for (const Case& c : {Case{"1000", 256}, Case{"abc", 0}, Case{"-5", 0}, Case{"32", 32}}) {
    a.SetMaxNoOfPatches(c.text);
    EXPECT_EQ(a.GetIntValue("Footer/Dynstrip/MaxNoOfPatches", -1), c.stored) << c.text;
    // The picture's name uses the clamped count, not the text given: "1000" leads to a name ending
    // in _256.jpg.
    EXPECT_EQ(Text(a, TT_WORKFLOW, kWorkflow, kFooterChart),
              "$(CONTROLSTRIP)/X-Rite_i1Pro2_" + std::to_string(c.stored) + ".jpg");
  }
  EXPECT_EQ(a.GetMaxNoOfPatchesText(false), "32");
  wxArrayString choices;
  a.GetPatchCountChoices(choices);
  // The choices stop at 64 although the setter accepts up to 256, so a stored count need not be
  // among the items offered.
  EXPECT_EQ(choices, wxArrayString(3, std::vector<wxString>{"16", "32", "64"}.data()));

  // The text of an absent count is written back only when asked.
  MarquillColorVerifierAdapter b;
  On(b, TT_WORKFLOW, kPosterWorkflow);
  EXPECT_EQ(b.GetMaxNoOfPatchesText(false), "16");
  EXPECT_FALSE(Pending(TT_WORKFLOW, kPosterWorkflow));
  EXPECT_EQ(b.GetMaxNoOfPatchesText(true), "16");
  EXPECT_EQ(b.GetIntValue("Footer/Dynstrip/MaxNoOfPatches", -1), 16);
}

TEST_F(Strips, ChoosingADeviceStoresItsPictureAndAnHpBarClearsStripTwo) {
  SetText(TT_WORKFLOW, kWorkflow, kFooterChart2, "$(CONTROLSTRIP)/two.tif");
  SetText(TT_WORKFLOW, kWorkflow, kNestingChart2, "$(CONTROLSTRIP)/two.tif");
  SetInt(TT_WORKFLOW, kWorkflow, "Footer/Dynstrip/MaxNoOfPatches", 64);
  LogIn();
  MarquillColorVerifierAdapter a;
  On(a, TT_WORKFLOW, kWorkflow);
  // The picture combines the new device with the count of 64 already on the server. This device
  // leaves strip 2 alone, whereas the HP bar chosen next removes strip 2's chart from both
  // placements.
  a.SetDynstripDeviceId(46);
  EXPECT_EQ(Text(a, TT_WORKFLOW, kWorkflow, kFooterChart), "$(CONTROLSTRIP)/Canon_Spectrophotometer_64.jpg");
  EXPECT_EQ(Text(a, TT_WORKFLOW, kWorkflow, kFooterChart2), ServerChart("two.tif"));
  a.SetDynstripDeviceId(40);
  EXPECT_EQ(a.GetIntValue(kDeviceId, -1), 40);
  EXPECT_EQ(Text(a, TT_WORKFLOW, kWorkflow, kFooterChart), "$(CONTROLSTRIP)/HP_Designjet_Z_embedded_UVcut_64.jpg");
  EXPECT_EQ(Text(a, TT_WORKFLOW, kWorkflow, kFooterChart2), "<none>");
  EXPECT_EQ(Text(a, TT_WORKFLOW, kWorkflow, kNestingChart2), "<none>");
  // A negative id is stored as 0, so the -1 that selects the stored device in GetDynstripImageName
  // does not get into the ticket.
  a.SetDynstripDeviceId(-1);
  EXPECT_EQ(a.GetIntValue(kDeviceId, -1), 0);

  // The mode is set to 0 first so that the 1 read below must come from SetDynstripMethod, which
  // also resets the recent patch count to 0.
  a.SetIntValue("Footer/ControlstripMode", 0);
  a.SetDynstripMethod(2);
  EXPECT_EQ(a.GetDynstripMethod(), 2);
  EXPECT_EQ(a.GetIntValue("Footer/Dynstrip/RecentNoOfPatches", -1), 0);
  EXPECT_EQ(a.GetIntValue("Footer/ControlstripMode", -1), 1);
  a.SetDynstripColorspace(3);
  EXPECT_EQ(a.GetDynstripColorspace(), 3);
}

TEST_F(Strips, TheMethodChoiceListsTheThreeMethodsAndSelectsTheStoredOne) {
  SetInt(TT_WORKFLOW, kWorkflow, "Footer/Dynstrip/DynstripMethod", 2);
  LogIn();
  uitest::TestFrame frame(wxSize(360, 120));
  // The panel owns the control and destroys it with the frame, so it must not be deleted here.
  auto* const choice = new wxChoice(frame.Panel(), wxID_ANY, wxPoint(10, 10), wxSize(320, -1));
  choice->Append("stale");
  MarquillColorVerifierAdapter a;
  On(a, TT_WORKFLOW, kWorkflow);
  // A null control must be tolerated. The next call has to remove the "stale" item before it adds
  // its own.
  a.FillDynstripMethodChoice(nullptr);
  a.FillDynstripMethodChoice(choice);
  frame.Show();
  uitest::SaveCapture(frame.Frame(), "verifier_method_choice");
  const char* const shown[] = {"T:kProcess colors and spot colors", "T:kSpot colors only", "T:kProcess colors only"};
  // This must stop the test on failure, since the loop below reads items 0 to 2.
  ASSERT_EQ(choice->GetCount(), 3u);
  for (unsigned i = 0; i < 3; ++i) {
    EXPECT_EQ(choice->GetString(i), shown[i]);
    // The client data is the method number itself, cast to a pointer. It must not be dereferenced
    // or freed.
    EXPECT_EQ(reinterpret_cast<intptr_t>(choice->GetClientData(i)), static_cast<intptr_t>(i));
  }
  EXPECT_EQ(choice->GetSelection(), 2);
  EXPECT_EQ(choice->GetStringSelection(), "T:kProcess colors only");
  // A method without an item selects none.
  a.SetIntValue("Footer/Dynstrip/DynstripMethod", 7);
  a.FillDynstripMethodChoice(choice);
  EXPECT_EQ(choice->GetCount(), 3u);
  EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND);
}

// The check is static and works on the name alone, so this case needs neither the fixture nor a
// login.
TEST(InlineDevices, NamesCompareCaseSensitively) {
  struct Case {
    const char* name;
    bool inline_;
  };
  // "Epson SpectroProofer" is enough in mixed case, while the upper-case spelling counts only
  // together with ILS30. Changing the case of a chart name can therefore change the result.
  const Case cases[] = {
      {"IDEAlliance ISO 12647-7 2009 Epson SpectroProofer.tif", true},
      {"Fogra MediaWedge V3.0 XE 2Z (EPSON SpectroProofer ILS30).tif", true},
      {"JapanColor 54ControlStrip_EPSON_Px5x_ILS30EP_2lines.tif", true},
      {"IDEAlliance ISO 12647-7 2009 HP_Zx100.tif", true},
      {"Varnock MediaWedge Canon Spectrophotometer", true},
      {"EPSON SpectroProofer", false},  // upper-case EPSON needs ILS30
      {"epson spectroproofer ils30", false},
      {"Varnock Color Verifier Chart DTP70.tif", false},
  };
  for (const Case& c : cases) EXPECT_EQ(MarquillColorVerifierAdapter::IsSpectroProoferDevice(c.name), c.inline_) << c.name;
}

TEST_F(Strips, MeasuringOptionsComeFromTheDevicesSpecialSettings) {
  // Workflow 1: device 1, special settings 1; its media preset is made preset 3: device 4,
  // special settings 2.
  SetNumbers<int>(TT_PRINTEROPTIONS, 1, "Output/Prn/Info/Option/ID", {1, 64});
  // The two settings list different options so that the source can be told apart: settings 1
  // yields only the second measurement option, settings 2 only the first.
  SetNumbers<int>(TT_PRINTEROPTIONS, 2, "Output/Prn/Info/Option/ID", {65, 2});
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/MediaPresetId", 3);
  SetInt(TT_MEDIAPRESET, 3, "Output/Prn/Specific/Measurement/VerifyMode", 1);
  LogIn();
  MarquillColorVerifierAdapter a;
  On(a, TT_WORKFLOW, kWorkflow);
  wxVector<int> ids;
  a.GetPrinterOptionIds(ids);
  EXPECT_EQ(std::vector<int>(ids.begin(), ids.end()), (std::vector<int>{1, 64}));
  // The Has methods look at the workflow's own device, which lacks the first option.
  // SupportsFirstMeasurementOption also follows the media preset to device 4 and finds it there.
  EXPECT_FALSE(a.HasFirstMeasurementOption());
  EXPECT_TRUE(a.HasSecondMeasurementOption());
  EXPECT_TRUE(a.SupportsFirstMeasurementOption());  // through the media preset
  EXPECT_TRUE(a.HasVerifyMode());

  On(a, TT_WORKFLOW, kPosterWorkflow);  // device 4, media preset 3
  EXPECT_TRUE(a.HasFirstMeasurementOption());
  EXPECT_FALSE(a.HasSecondMeasurementOption());
  EXPECT_TRUE(a.HasVerifyMode());
  // A job asks its own ticket only; a pending key counts.
  On(a, TT_JOB, kPlainJob);
  EXPECT_FALSE(a.SupportsFirstMeasurementOption());
  EXPECT_FALSE(a.HasVerifyMode());
  // Only the presence of the key matters, not its value: a pending 0 is enough for HasVerifyMode
  // to become true.
  a.SetIntValue("Output/Prn/Specific/Measurement/VerifyMode", 0);
  EXPECT_TRUE(a.HasVerifyMode());
}

}  // namespace
