// The find rules, the job adapter, a preset's media settings and the media catalogue's facts of
// a linearisation, against tickets on the simulated server.
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <tuple>

#include <Localization/TranslationDictionary.h>

#include "Adapter/FindPrnPresetAdapter.h"
#include "Adapter/FindPrinterOptionsAdapter.h"
#include "Adapter/JobAdapter.h"
#include "Adapter/MediaCatalogBaseAdapter.h"
#include "Adapter/MediaSettingsAdapter.h"
#include "Adapter/TicketTypes.h"
#include "MediaFixture.h"

namespace {

using Ids = std::vector<int>;

// Device 3 drives printer-info 11 (model 9020) and 12 (model 9022, with options 15 and 700);
// device 4 drives 13 (option 700 only). Linearisation 21 is made for 9022, 22 for a model no
// child has. Paper-profile group 5 (the presets') and 8 (device 3's printer, the jobs') list both.
class Finding : public MediaFixture {
 protected:
  static constexpr int kDevice = 3;
  // Used twice over: as the parent id of device 3 and as the id of the paper-profile group that
  // belongs to that printer.
  static constexpr int kPrinter = 8;

  void SeedPrinters() {
    SetInt(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Info/Parent/ID", kPrinter);
    // The order matters, since the first child is the answer when a ticket has no linearisation
    // path.
    SetNumbers<int>(TT_OUTPUTDEVICE, kDevice, "Output/Prn/Info/Child/IDs", {11, 12});
    SetInt(TT_OUTPUTDEVICE, kDevice, "Output/Prn/SpecialSettings/ID", 40);
    SetNumbers<int>(TT_OUTPUTDEVICE, 4, "Output/Prn/Info/Child/IDs", {13});
    SetInt(TT_PRINTERINFO, 11, "Output/Prn/Info/Manufacturer/PrnID", 9020);
    SetNumbers<int>(TT_PRINTERINFO, 11, "Output/Prn/Info/Option/ID", {15});
    SetInt(TT_PRINTERINFO, 12, "Output/Prn/Info/Manufacturer/PrnID", 9022);
    SetNumbers<int>(TT_PRINTERINFO, 12, "Output/Prn/Info/Option/ID", {3, 15, 700});
    SetNumbers<int>(TT_PRINTERINFO, 13, "Output/Prn/Info/Option/ID", {700});
    SetText(TT_LINEARIZATION, 21, "Output/Prn/Linearization/BPLPath", "/lin/Gloss.bpl");
    // The model that fits child 12 stands second, so a search that looks at the first entry alone
    // would miss it.
    SetNumbers<int>(TT_LINEARIZATION, 21, "Output/Prn/Info/Manufacturer/PrnID", {4401, 9022});
    SetText(TT_LINEARIZATION, 22, "Output/Prn/Linearization/BPLPath", "/lin/Matte.bpl");
    SetNumbers<int>(TT_LINEARIZATION, 22, "Output/Prn/Info/Manufacturer/PrnID", {4401});
    // The profile that fits comes last in the group, so a lookup has to go past 22 to reach 21.
    for (const int group : {5, kPrinter}) SetNumbers<int>(TT_PAPERPROFILES, group, "Paper/Profiles/Id", {22, 21});
  }
  void SeedPreset(int id, int device, const std::string& path) {
    SetInt(TT_MEDIAPRESET, id, "MediaPreset/Model/GroupID", 5);
    SetInt(TT_MEDIAPRESET, id, "MediaPreset/ConnectedPrinter/ID", device);
    // Without a path the key is not created at all, which makes the test one of a missing value.
    if (!path.empty()) SetText(TT_MEDIAPRESET, id, "Output/Prn/Linearization/BPLPath", path);
  }
  void SeedJob(int id, int device, const std::string& path) {
    // Jobs and workflows name their device under this key, presets under a MediaPreset key. The
    // find adapters therefore choose the key by ticket type.
    SetInt(TT_JOB, id, "Workflow/ConnectedPrinter/ID", device);
    SetInt(TT_JOB, id, "Output/Prn/Info/Parent/ID", 5);
    if (!path.empty()) SetText(TT_JOB, id, "Output/Prn/Linearization/BPLPath", path);
  }
};

TEST_F(Finding, PrinterInfoOfPresetsAndJobs) {
  SeedPrinters();
  SeedPreset(1, kDevice, "");
  // Differs from the stored "/lin/Gloss.bpl" in letter case alone and must still match. The trace
  // is: path to profile 21, its models {4401, 9022}, child 11 with 9020 refused, child 12 with
  // 9022 found.
  SeedPreset(2, kDevice, "/LIN/gloss.BPL");
  SeedPreset(3, kDevice, "/lin/none.bpl");
  // This path does match profile 22, but the profile's one model, 4401, belongs to neither child.
  // The search ends in -1 and does not fall back to the first child.
  SeedPreset(4, kDevice, "/lin/Matte.bpl");
  SeedPreset(5, -1, "");
  SeedJob(1, kDevice, "/lin/Gloss.bpl");
  SeedJob(2, kDevice, "/lin/none.bpl");
  SeedJob(3, kDevice, "");
  // This job has a status and nothing else, so its device id reads as -1.
  SetInt(TT_JOB, 4, "Job/Display/Status", 16);
  LogIn();
  // The lookups run while this table is being initialised, so it has to stand after LogIn. Job 2
  // appears twice because the two adapters differ on an unmatched path: the job adapter falls back
  // to the first child, the preset rule gives -1.
  const struct {
    const char* label;
    int found;
    int expected;
  } cases[] = {
      {"preset without a path: the first child", CFindPrnPresetAdapter(TT_MEDIAPRESET, 1).FindLinearisationIndex(), 11},
      {"children 9020/9022, linearisation for 9022: the second",
       CFindPrnPresetAdapter(TT_MEDIAPRESET, 2).FindLinearisationIndex(), 12},
      {"preset path matching no profile", CFindPrnPresetAdapter(TT_MEDIAPRESET, 3).FindLinearisationIndex(), -1},
      {"profile made for no child's model", CFindPrnPresetAdapter(TT_MEDIAPRESET, 4).FindLinearisationIndex(), -1},
      {"device -1", CFindPrnPresetAdapter(TT_MEDIAPRESET, 5).FindLinearisationIndex(), -1},
      {"a workflow is not searched", CFindPrnPresetAdapter(TT_WORKFLOW, 1).FindLinearisationIndex(), -1},
      {"job through the preset rule", CFindPrnPresetAdapter(TT_JOB, 1).FindLinearisationIndex(), 12},
      {"job through its printer's profiles", CJobAdapter(1).FindLinearisationIndex(), 12},
      {"unmatched job path: the first child", CJobAdapter(2).FindLinearisationIndex(), 11},
      {"the same job by the preset rule", CFindPrnPresetAdapter(TT_JOB, 2).FindLinearisationIndex(), -1},
      {"job without a path", CJobAdapter(3).FindLinearisationIndex(), 11},
      {"job without a device", CJobAdapter(4).FindLinearisationIndex(), -1},
  };
  for (const auto& c : cases) EXPECT_EQ(c.found, c.expected) << c.label;

  EXPECT_EQ(CJobAdapter(1).GetConnectedDeviceId(), kDevice);
  EXPECT_EQ(CJobAdapter(4).GetConnectedDeviceId(), -1);
}

TEST_F(Finding, PendingPathIsSearched) {
  SeedPrinters();
  SeedPreset(1, kDevice, "");
  LogIn();
  CMediaSettingsAdapter settings(1);
  EXPECT_EQ(settings.GetLinearisationIndex(), 11);
  // The path is changed on the client alone. The second lookup must read the pending value and
  // work out the index again, moving from the first child 11 to child 12.
  settings.SetStringValue(TT_MEDIAPRESET, 1, "Output/Prn/Linearization/BPLPath", "/lin/gloss.bpl", -1);
  EXPECT_EQ(settings.GetLinearisationIndex(), 12);
}

TEST_F(Finding, SpecialSettingsOfTheDeviceBehindATicket) {
  SeedPrinters();
  SeedPreset(1, kDevice, "");
  SeedJob(1, kDevice, "");
  SetInt(TT_WORKFLOW, 1, "Workflow/ConnectedPrinter/ID", kDevice);
  SetInt(TT_WORKFLOW, 2, "Workflow/ConnectedPrinter/ID", 4);
  // Device 0 gets settings of its own so that a missing device key, which is read as 0, can be
  // told apart from a device without settings.
  SetInt(TT_OUTPUTDEVICE, 0, "Output/Prn/SpecialSettings/ID", 77);
  // The key points at device 3, whose settings are 40. The expected 0 shows that the key is not
  // consulted for this ticket type.
  SetInt(TT_PRINTER, 1, "MediaPreset/ConnectedPrinter/ID", kDevice);
  LogIn();
  EXPECT_EQ(CFindSpecialSettingsAdapter(TT_WORKFLOW, 1).GetSpecialSettingsId(), 40);
  EXPECT_EQ(CFindSpecialSettingsAdapter(TT_JOB, 1).GetSpecialSettingsId(), 40);
  EXPECT_EQ(CFindSpecialSettingsAdapter(TT_MEDIAPRESET, 1).GetSpecialSettingsId(), 40);
  // Device 4 exists but has no settings key, so this 0 comes from the device's ticket and not from
  // a failed search for the device.
  EXPECT_EQ(CFindSpecialSettingsAdapter(TT_WORKFLOW, 2).GetSpecialSettingsId(), 0) << "the device names none";
  EXPECT_EQ(CFindSpecialSettingsAdapter(TT_WORKFLOW, 9).GetSpecialSettingsId(), 77) << "no device key: device 0";
  EXPECT_EQ(CFindSpecialSettingsAdapter(TT_PRINTER, 1).GetSpecialSettingsId(), 0) << "other types ask device -1";
}

// Every key of the status table is translated; the test dictionary's texts differ from the keys.
class JobStatus : public MediaFixture {
 protected:
  // The dictionary is shared beyond this fixture, so it is emptied before it is filled. The "T:"
  // prefix makes a text that skipped translation differ from the expected one.
  void SetUp() override {
    *GetTranslationDictionary() = TranslationDictionary{};
    for (const char* key : kKeys) GetTranslationDictionary()->current[key] = std::string("T:") + key;
  }
  // Empties the shared dictionary again, so that the prefixed texts do not reach tests that run
  // later.
  void TearDown() override {
    *GetTranslationDictionary() = TranslationDictionary{};
    MediaFixture::TearDown();
  }
  // Has to contain each key named in the rows of the test below. A key added there needs its entry
  // here as well.
  static constexpr const char* kKeys[] = {
      "Spooled",          "Processing",         "Processed",          "Printing",         "Printed",
      "Unsupported",      "Error",              "Cancelling",         "Analyzing",        "Waiting to Nest",
      "Spooling",         "To Verify",          "Verified",           "Verification Failed", "Ready to Cut",
      "Ready to Recut",   "kQorvikPSpecialCutting", "Submitting",     "Submitted",        "Waiting",
      "Waiting to Spool", "Waiting to Analyze", "Waiting to Process", "Waiting to Print", "Waiting to Cut",
      "Cancelled"};
};

TEST_F(JobStatus, EveryStatusShowsItsTranslatedText) {
  // One row holds the statuses that share a text. The last row collects numbers without an entry
  // of their own, such as 226 and 231 inside a used range or 511 and 4095 just below a known
  // value; they show the same text as status 80.
  const struct {
    Ids statuses;
    const char* key;
  } rows[] = {
      {{16, 64, 177, 193, 195}, "Spooled"},
      {{32, 34, 36, 37, 38, 96}, "Processing"},
      {{33, 35}, "Processed"},
      {{48, 50, 112}, "Printing"},
      {{49, 128}, "Printed"},
      {{65}, "Unsupported"},
      {{80}, "Error"},
      {{81}, "Cancelling"},
      {{176, 512}, "Analyzing"},
      {{178}, "Waiting to Nest"},
      {{192, 194}, "Spooling"},
      {{208}, "To Verify"},
      {{209, 211}, "Verified"},
      {{210, 212}, "Verification Failed"},
      {{224}, "Ready to Cut"},
      {{225}, "Ready to Recut"},
      {{227}, "kQorvikPSpecialCutting"},
      {{228}, "Submitting"},
      {{229}, "Submitted"},
      {{230}, "Waiting"},
      {{232}, "Waiting to Spool"},
      {{233}, "Waiting to Analyze"},
      {{234}, "Waiting to Process"},
      {{235}, "Waiting to Print"},
      {{236}, "Waiting to Cut"},
      {{4096}, "Cancelled"},
      {{511, 0, 17, 226, 231, 4095}, "Error"},
  };
  // Jobs are numbered across the rows without a break: the first row takes jobs 1 to 5, so status
  // 32 is job 6. The checking loop must walk the rows in the same order for the numbers to meet
  // again.
  int job = 1;
  for (const auto& row : rows)
    for (const int status : row.statuses) SetInt(TT_JOB, job++, "Job/Display/Status", status);
  LogIn();
  job = 1;
  for (const auto& row : rows)
    for (const int status : row.statuses)
      EXPECT_EQ(CJobAdapter(job++).GetStatusText(), wxString("T:") + row.key) << status;
  // Job 999 has no ticket, as the numbering above ends far below it. A missing status is shown
  // like an unknown one.
  EXPECT_EQ(CJobAdapter(999).GetStatusText(), "T:Error") << "no status";
}

// A preset on device 3 (printer-info 12: options 15 and 700) and one on device 4 (13: 700 only).
class MediaSettings : public Finding {
 protected:
  // Seeds without logging in, so that each test can add its own tickets before it calls LogIn.
  void SetUp() override {
    SeedPrinters();
    // On device 3 this path leads to printer-info 12, the child with options 15 and 700. The
    // option checks below depend on that choice, since the first child lacks 700.
    SeedPreset(1, kDevice, "/lin/gloss.bpl");
    SetDouble(TT_MEDIAPRESET, 1, "Output/Prn/Media/Size/Width", 210.5);
    SetDouble(TT_MEDIAPRESET, 1, "Output/Prn/Media/Size/Height", 297);
    SetInt(TT_MEDIAPRESET, 1, "Output/Prn/Media/Size/ID", 10001);
    SetInt(TT_MEDIAPRESET, 1, "Output/Prn/Specific/MediaSource", 2);
  }
};

TEST_F(MediaSettings, ReadsAndPendingWrites) {
  LogIn();
  CMediaSettingsAdapter preset(1);
  EXPECT_EQ(preset.GetWidth(), 210.5);
  EXPECT_EQ(preset.GetHeight(), 297);
  EXPECT_EQ(preset.GetSizeId(), 10001);
  EXPECT_EQ(preset.GetMediaSource(), 2);
  // Preset 9 does not exist; the getters answer 0 and do not fail.
  CMediaSettingsAdapter missing(9);
  EXPECT_EQ(std::tuple(missing.GetWidth(), missing.GetHeight(), missing.GetSizeId(), missing.GetMediaSource()),
            std::tuple(0.0, 0.0, 0, 0));

  preset.SetWidth(420);
  preset.SetHeight(594);
  preset.SetSizeId(10002);
  preset.SetSizeName("A2");
  preset.SetMediaSource(3);
  preset.SetMediaSourceName("Roll 2");
  // The values 1 to 6 go through two setters and are then checked against one list of keys, so the
  // order of that list must follow the setters' parameters: left, right, top, bottom, then measure
  // left and right.
  preset.SetMargins(1, 2, 3, 4);
  preset.SetMeasureLeftRight(5, 6);
  EXPECT_EQ(std::tuple(preset.GetWidth(), preset.GetHeight(), preset.GetSizeId(), preset.GetMediaSource()),
            std::tuple(420.0, 594.0, 10002, 3));
  const char* const marginKeys[] = {"Output/Prn/Media/Margin/Left", "Output/Prn/Media/Margin/Right",
                                    "Output/Prn/Media/Margin/Top", "Output/Prn/Media/Margin/Bottom",
                                    "Output/Prn/Media/Measure/Left", "Output/Prn/Media/Measure/Right"};
  // Key i must hold i + 1, for instance 3 for the top margin at i = 2. The server has no value for
  // these keys because they were not seeded and the writes are still pending.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(preset.GetDoubleValue(TT_MEDIAPRESET, 1, marginKeys[i], 0), i + 1) << marginKeys[i];
    EXPECT_TRUE(ServerNumbers(TT_MEDIAPRESET, 1, marginKeys[i]).empty()) << marginKeys[i];
  }
  EXPECT_EQ(preset.GetStringValue(TT_MEDIAPRESET, 1, "Output/Prn/Media/Size/Name", ""), "A2");
  EXPECT_EQ(preset.GetStringValue(TT_MEDIAPRESET, 1, "Output/Prn/Specific/MediaSourceName", ""), "Roll 2");
  // The server keeps 210.5 while the adapter already reads 420 for the same key.
  EXPECT_EQ(ServerNumbers(TT_MEDIAPRESET, 1, "Output/Prn/Media/Size/Width"), std::vector<double>{210.5});
  EXPECT_TRUE(preset.HasChanges(TT_MEDIAPRESET, 1));
}

TEST_F(MediaSettings, NoMarginNeedsThePrinterOptionAndExactlyOne) {
  SeedPreset(2, kDevice, "/lin/gloss.bpl");
  // Device 4 has printer-info 13 as its one child, with option 700 but not 15.
  SeedPreset(3, 4, "");
  SetInt(TT_MEDIAPRESET, 1, "Output/Prn/Specific/NoMargin", 1);
  // Preset 2 uses the same printer as preset 1, so its different answer can come just from the
  // stored 2. The value is compared with 1 and not taken as true for any number above zero.
  SetInt(TT_MEDIAPRESET, 2, "Output/Prn/Specific/NoMargin", 2);
  SetInt(TT_MEDIAPRESET, 3, "Output/Prn/Specific/NoMargin", 1);
  LogIn();
  EXPECT_TRUE(CMediaSettingsAdapter(1).IsNoMargin());
  EXPECT_FALSE(CMediaSettingsAdapter(2).IsNoMargin()) << "2 is never no-margin";
  EXPECT_FALSE(CMediaSettingsAdapter(3).IsNoMargin()) << "the printer lacks option 15";
  EXPECT_TRUE(CMediaSettingsAdapter(1).IsBorderlessSupported());
  EXPECT_FALSE(CMediaSettingsAdapter(3).IsBorderlessSupported()) << "700 without 15";
  // Shows that preset 3 does reach its printer, so the two refusals above come from the missing
  // option and not from a failed lookup.
  EXPECT_EQ(CMediaSettingsAdapter(3).GetLinearisationIndex(), 13);
}

TEST_F(MediaSettings, IntArrayIsReplacedPendingWithOneNotification) {
  SetNumbers<int>(TT_PRINTEROPTIONS, 7, "Option/Values", {1, 2, 3});
  LogIn();
  // Static, so that the lambda below can count without capturing anything. They keep their values
  // when the test is repeated in one process, hence the reset before use.
  static int arrayChanges = 0;
  static int otherChanges = 0;
  arrayChanges = otherChanges = 0;
  // Separates notifications for a whole array from any others, so that a notification per element
  // would show up in the second counter.
  GetTicketUpdateList()->SetChangedCallback([](int, int, const char*, int valueType, const void*) {
    ++(valueType == STICKET_TYPE_ARRAY ? arrayChanges : otherChanges);
  });
  CMediaSettingsAdapter adapter(1);
  // The new array is shorter than the stored {1, 2, 3}. The read below must give just {9, 8},
  // without the old third value.
  EXPECT_TRUE(adapter.SetIntArray(TT_PRINTEROPTIONS, 7, "Option/Values", {9, 8}));
  std::vector<int> values;
  adapter.GetIntArray(TT_PRINTEROPTIONS, 7, "Option/Values", values);
  EXPECT_EQ(values, (Ids{9, 8}));
  // An empty array removes the key, so a later read of index 0 returns the caller's default of -1.
  EXPECT_TRUE(adapter.SetIntArray(TT_PRINTEROPTIONS, 7, "Option/Values", {}));
  // Taken out before the checks, as the callback should not outlive this test in the shared list.
  GetTicketUpdateList()->SetChangedCallback(nullptr);
  // Two calls, two array notifications: one for the replacement by {9, 8} and one for the removal.
  EXPECT_EQ(std::tuple(arrayChanges, otherChanges), std::tuple(2, 0));
  EXPECT_EQ(adapter.GetIntValue(TT_PRINTEROPTIONS, 7, 0, "Option/Values", -1), -1) << "removed";
  EXPECT_EQ(ServerNumbers(TT_PRINTEROPTIONS, 7, "Option/Values"), (std::vector<double>{1, 2, 3}));
}

// One hour east of UTC all year: the catalogue shows local time.
class Catalogue : public MediaFixture {
 protected:
  // Runs once before the first test of the suite and changes the time zone for the whole process.
  static void SetUpTestSuite() {
    // In a POSIX zone string the sign is reversed: "CET-1" lies one hour ahead of UTC. No
    // summer-time rule is given, so dates in July get the same single hour.
    setenv("TZ", "CET-1", 1);
    // Makes the C library take over the new TZ value before any time is converted.
    tzset();
  }
  // The two-element array the ticket holds.
  static std::vector<int> Halves(int year, int month, int day, int hour, int minute) {
    // The high half goes first. The adapter expects this order in the ticket, and swapped halves
    // would give another time.
    const auto [high, low] = FileTime(year, month, day, hour, minute);
    return {high, low};
  }
};

TEST_F(Catalogue, CreationTimeInLocalTime) {
  // With one hour added, 12:05 becomes 01:05 PM. The next rows test the edges of the 12-hour
  // clock: 11:30 becomes 12:30 PM, 23:30 moves to the next day as 12:30 AM, and 10:59 stays in the
  // morning. The last two rows hold no usable time, one with a single half and one with just the
  // top bit of the high half set.
  const struct {
    std::vector<int> halves;
    const char* text;
  } cases[] = {
      {Halves(2023, 7, 4, 12, 5), "07/04/2023 01:05 PM"},
      {Halves(2023, 7, 4, 11, 30), "07/04/2023 12:30 PM"},
      {Halves(2023, 7, 3, 23, 30), "07/04/2023 12:30 AM"},
      {Halves(2023, 7, 4, 10, 59), "07/04/2023 11:59 AM"},
      {{FileTime(2023, 7, 4, 12, 5).first}, ""},
      {{static_cast<int>(0x80000000u), 0}, ""},
  };
  int id = 1;
  // Ids count up from 1 in table order, and the checking loop starts at 1 again to find the same
  // cases.
  for (const auto& c : cases) SetNumbers<int>(TT_LINEARIZATION, id++, "Output/Prn/BPL/Creationtime", c.halves);
  LogIn();
  CMediaCatalogBaseAdapter catalogue;
  id = 1;
  for (const auto& c : cases) EXPECT_EQ(catalogue.GetEPLCreationTime(id++), c.text) << c.text;
  EXPECT_EQ(catalogue.GetEPLCreationTime(99), "") << "no time";
}

TEST_F(Catalogue, PathAndWhitePoint) {
  SetText(TT_LINEARIZATION, 1, "Output/Prn/Linearization/BPLPath", "/lin/Gloss.bpl");
  SetNumbers<double>(TT_LINEARIZATION, 1, "CMM/ChromaticAdaptation/OutputMediaWhitePoint", {95.1, 1.2, -3.4});
  LogIn();
  CMediaCatalogBaseAdapter catalogue;
  EXPECT_EQ(catalogue.GetBPLPath(1), "/lin/Gloss.bpl");
  EXPECT_EQ(catalogue.GetBPLPath(2), "");
  wxVector<double> white;
  // An assertion that ends the test on failure, as comparing the values makes no sense when none
  // were read.
  ASSERT_TRUE(catalogue.GetOutputMediaWhitePoint(1, white));
  EXPECT_EQ(std::vector<double>(white.begin(), white.end()), (std::vector<double>{95.1, 1.2, -3.4}));
  // The vector still holds the three values of the first call, so the next check shows that a
  // failed read clears its output.
  EXPECT_FALSE(catalogue.GetOutputMediaWhitePoint(2, white));
  EXPECT_TRUE(white.empty());
}

}  // namespace
