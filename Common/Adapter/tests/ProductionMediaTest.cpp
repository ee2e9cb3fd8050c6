// The production adapter's printable sizes, sheet sizes, roll tests and printer capabilities.
#include "ProductionFixture.h"
#include "ProductionTickets.h"

namespace {

constexpr int kPrinterInfo = 70;
// This workflow ticket is deliberately left without any key, so each value read from it is a
// fallback.
constexpr int kEmptyWorkflow = 41;
// The roll test also seeds ticket kNestingJob + 1, which is 53, so a new constant here must not
// take that number.
constexpr int kNestingJob = 52;
constexpr int kMediumId = 33;
constexpr int kRollJob = 56;
constexpr int kSheetJob = 57;

// A test calls SeedDevice before LogIn, adds what is special to its own case, and then points one
// adapter at different tickets with On.
class Media : public ProductionFixture {
 protected:
  // Device 60: 1000 x 2000 mm, margins left 1, right 2, top 3, bottom 4, printer class 8,
  // driving printer-info 70 (trays 3 roll and 4 sheet, one spot colour).
  void SeedDevice() {
    SetInt(TT_WORKFLOW, kWorkflow, "Workflow/ConnectedPrinter/ID", kDevice);
    SetInt(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Printer/Class", 8);
    SetInt(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Printer/ManufacturerID", 19);
    SetDouble(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Media/Size/Width", 1000);
    SetDouble(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Media/Size/Height", 2000);
    SetDouble(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Media/Margin/Left", 1);
    SetDouble(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Media/Margin/Right", 2);
    SetDouble(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Media/Margin/Top", 3);
    SetDouble(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Media/Margin/Bottom", 4);
    SetNumbers<int>(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Info/Child/IDs", {kPrinterInfo});
    // Tray numbers and roll flags are parallel arrays matched by position: tray 3 pairs with 1
    // (roll) and tray 4 with 0 (sheet). Reordering one array alone would swap the kinds of tray.
    SetNumbers<int>(TT_PRINTERINFO, kPrinterInfo, "Output/Prn/Info/Tray/Value", {3, 4});
    SetNumbers<int>(TT_PRINTERINFO, kPrinterInfo, "Output/Prn/Info/Tray/Roll", {1, 0});
    SetTexts(TT_PRINTERINFO, kPrinterInfo, "Output/Prn/Info/Color/SpotColors", {"White"});
    // A job printing on the device's first printer entry.
    SetInt(TT_JOB, kJob, "Workflow/ConnectedPrinter/ID", kDevice);
    // The 1 is not a ticket id. It selects an entry of the device's child list, whose single
    // element is printer-info 70.
    SetInt(TT_JOB, kJob, "Output/Prn/Info/Parent/ID", 1);
    SetInt(TT_JOB, kJob, "Output/Prn/Media/Size/ID", kMediumId);
  }
};

TEST_F(Media, AnEmptyWorkflowGetsAnA1SheetAndNoLimit) {
  LogIn();
  ProductionAdapter a;
  On(a, TT_WORKFLOW, kEmptyWorkflow);
  EXPECT_DOUBLE_EQ(a.GetPrintablePaperHeight(), 841);
  EXPECT_DOUBLE_EQ(a.GetPrintablePaperWidth(), 594);
  EXPECT_DOUBLE_EQ(a.GetPrinter_PaperHeightForSheet(0), 841);
  EXPECT_DOUBLE_EQ(a.GetPrinter_PaperWidthForSheet(0), 594);
  // Both start at 0, so the expected 1000000 shows that the call wrote the two outputs itself.
  double w = 0, h = 0;
  a.GetConnectedPrinterPrintableArea(w, h);
  EXPECT_DOUBLE_EQ(w, 1000000);
  EXPECT_DOUBLE_EQ(h, 1000000);
  EXPECT_TRUE(a.IsPrinterMissingOrSpecialClass());
  EXPECT_EQ(a.GetMediaPresetID(), -1);
  EXPECT_EQ(a.GetMediaSource(), -1);
  EXPECT_EQ(a.GetConnectedPrinterManufacturerID(), -1);
  EXPECT_EQ(a.GetPortStatusRequestResult(9), 2);
}

TEST_F(Media, ASpecialClassHasNoLimitUnlessTheServerListsFeatureFive) {
  SeedDevice();
  // With only feature 4 listed, printer class 8 counts as special. The seeded 1000 x 2000 medium
  // is then ignored and the area is reported as unlimited.
  SetFeatures({4});
  LogIn();
  ProductionAdapter a;
  On(a, TT_WORKFLOW, kWorkflow);
  double w = 0, h = 0;
  a.GetConnectedPrinterPrintableArea(w, h);
  EXPECT_DOUBLE_EQ(w, 1000000);
  EXPECT_DOUBLE_EQ(h, 1000000);
  EXPECT_TRUE(a.IsSpecialPrinterClass());
  // The changed feature list takes effect on the next call, with no new login and no new On. The
  // same class 8 device is now measured: 1000 - 1 - 2 = 997 wide and 2000 - 3 - 4 = 1993 high.
  SetPendingFeatures({5});
  a.GetConnectedPrinterPrintableArea(w, h);
  EXPECT_DOUBLE_EQ(w, 997);
  EXPECT_DOUBLE_EQ(h, 1993);
  EXPECT_FALSE(a.IsPrinterMissingOrSpecialClass());
  // The workflow has no media preset: the device's medium less its margins.
  EXPECT_DOUBLE_EQ(a.GetPrintablePaperHeight(), 1993);
  EXPECT_DOUBLE_EQ(a.GetPrintablePaperWidth(), 997);
  double left = 0, top = 0;
  a.GetConnectedPrinterMargins(left, top);
  EXPECT_DOUBLE_EQ(left, 1);
  EXPECT_DOUBLE_EQ(top, 3);
  EXPECT_EQ(a.GetConnectedPrinterManufacturerID(), 19);
}

TEST_F(Media, SheetSizesOfNestingJobsAndLongMedia) {
  SetInt(TT_JOB, kNestingJob, "Input/FileType", 4096);
  SetInt(TT_JOB, kNestingJob, "Nesting/Sheet/Mode", 1);
  SetDouble(TT_JOB, kNestingJob, "Nesting/Sheet/HeightMM", 700);
  SetDouble(TT_JOB, kNestingJob, "Nesting/Sheet/WidthMM", 500);
  // The margin of 10 and the medium width of 900 are there to be ignored. Were they used, the
  // height below would be 690 and the width 900 instead of 700 and 500.
  SetDouble(TT_JOB, kNestingJob, "Output/Prn/Media/Margin/Top", 10);
  SetDouble(TT_JOB, kNestingJob, "Output/Prn/Media/Size/Width", 900);
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/ConnectedPrinter/ID", kDevice);
  SetDouble(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Media/Size/Width", 1600);
  // This height lies beyond the longest sheet the adapter reports: 250000 comes back as 100000,
  // while the width of 1600 passes through unchanged.
  SetDouble(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Media/Size/Height", 250000);
  LogIn();
  ProductionAdapter a;
  On(a, TT_JOB, kNestingJob);
  EXPECT_DOUBLE_EQ(a.GetPrintablePaperHeight(), 700);  // no margins taken off
  EXPECT_DOUBLE_EQ(a.GetPrinter_PaperWidthForSheet(0), 500);  // the job's own sheet mode wins
  EXPECT_DOUBLE_EQ(a.GetPrinter_PaperHeightForSheet(0), 700);
  On(a, TT_WORKFLOW, kWorkflow);
  EXPECT_DOUBLE_EQ(a.GetPrinter_PaperHeightForSheet(0), 100000);
  EXPECT_DOUBLE_EQ(a.GetPrinter_PaperWidthForSheet(0), 1600);
  // The device's medium answers for sheet 0 only. For sheet 1 the width falls back to the A1 value
  // 594, although the same workflow gave 1600 a moment before.
  EXPECT_DOUBLE_EQ(a.GetPrinter_PaperWidthForSheet(1), 594);
}

TEST_F(Media, RollPaperByTrayFormTypeNameOrLength) {
  SeedDevice();
  // Media ids and form types are matched by position too: medium 12 has form type 3 and medium 33
  // has form type 1. kRollJob uses 12 and so counts as roll, while kJob uses 33 and does not.
  SetNumbers<int>(TT_PRINTER, 0, "Output/Prn/Info/Media/ID", {12, kMediumId});
  SetNumbers<int>(TT_PRINTER, 0, "Output/Prn/Info/Media/FormType", {3, 1});
  SetInt(TT_JOB, kRollJob, "Output/Prn/Media/Size/ID", 12);
  SetText(TT_JOB, kSheetJob, "Output/Prn/Media/Size/Name", "A4");
  SetInt(TT_JOB, kNestingJob, "Nesting/Sheet/Mode", 1);
  // The two heights bracket the length limit: 3000.5 is roll paper and 3000 is not, so the
  // comparison has to be strictly greater.
  SetDouble(TT_JOB, kNestingJob, "Output/Prn/Media/Size/Height", 3000.5);
  SetInt(TT_JOB, kNestingJob + 1, "Nesting/Sheet/Mode", 1);
  SetDouble(TT_JOB, kNestingJob + 1, "Output/Prn/Media/Size/Height", 3000);
  LogIn();
  ProductionAdapter a;
  struct Case {
    int job;
    int tray;
    bool byLength;
    bool roll;
  };
  // Each row isolates one way of deciding. Tray 14 counts as roll for kJob although its printer
  // entry lists only trays 3 and 4, and tray 0 leaves the decision to the medium's form type or
  // name.
  const std::vector<Case> cases{
      {kJob, 14, false, true},            // a roll-only tray
      {kJob, 3, false, true},             // the printer entry's roll tray
      {kJob, 4, false, false},            // its sheet tray
      {kJob, 0, false, false},            // form type 1
      {kRollJob, 0, false, true},         // form type 3
      {kSheetJob, 0, false, false},        // a sheet name
      {kNestingJob, 14, false, false},    // sheet mode 1: trays do not count
      {kNestingJob, 0, true, true},       // longer than 3000
      {kNestingJob + 1, 0, true, false},  // exactly 3000
  };
  for (const Case& c : cases)
    EXPECT_EQ(On(a, TT_JOB, c.job).IsRollPaperSelected(c.tray, c.byLength), c.roll)
        << c.job << " tray " << c.tray << " by length " << c.byLength;
  EXPECT_EQ(On(a, TT_JOB, kJob).IsRollTray(3), 1);
  EXPECT_EQ(a.IsRollTray(7), 0);
  EXPECT_TRUE(a.DoesConnectedDeviceSupportWhiteInk());
  // The old entry must be gone afterwards: the call replaces the vector's content and does not
  // append to it.
  std::vector<wxString> spots{"old"};
  a.GetConnectedDeviceSpotColors(spots);
  EXPECT_EQ(spots, std::vector<wxString>{"White"});
  // No printer entry found: no spot colours, no roll trays.
  EXPECT_FALSE(On(a, TT_JOB, kSheetJob).DoesConnectedDeviceSupportWhiteInk());
  // Tray 3 was a roll tray for kJob above. The answer depends on the ticket the adapter is bound
  // to, and kSheetJob names neither a device nor a printer entry.
  EXPECT_EQ(a.IsRollTray(3), 0);
}

}  // namespace
