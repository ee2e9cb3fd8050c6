// Media presets: their keys, copies and duplicates, and the mapping to external media, against
// tickets on the simulated server.
#include <ctime>
#include <tuple>

#include "Adapter/CustomPaperAdapter.h"
#include "Adapter/MediaPresetAdapter.h"
#include "Adapter/MediaPresetHelper.h"
#include "Adapter/OutputDeviceAdapter.h"
#include "Adapter/TicketTypes.h"
#include "MediaFixture.h"

namespace {

using Ids = std::vector<int>;
using Values = std::vector<double>;
using Strings = std::vector<std::string>;

// Device 3 drives printer-info 12: sheet tray 1 (medium 100, 420 x 594) and roll tray 2
// (medium 200, 1118 wide); device 4 drives 13: sheet tray 7 only (medium 300, 297 x 420).
// Presets 1 "Glossy" and 2 "Glossy_(1)" belong to device 3 (paper group 5), 3 "Glossy_" and
// 4 "Matte" to device 4 (group 6). External media: 31 "MIS-1" holds preset 1's and 2's pairs,
// 32 "MIS-2" is a roll of open length, 33 "MIS-3" a sheet.
class Presets : public MediaFixture {
 protected:
  // Each test adds its own keys, then logs in.
  void SetUp() override {
    // All of this must be on the server before a test logs in. The presets refer to the printers,
    // paper groups and linearisations by id, so a number changed here has to change in each ticket
    // that names it.
    SeedPrinters();
    SeedPreset(1, "Glossy", 3, 5);
    SeedPreset(2, "Glossy_(1)", 3, 5);
    SeedPreset(3, "Glossy_", 4, 6);
    SeedPreset(4, "Matte", 4, 6);
    SetText(TT_MEDIAPRESET, 1, "MediaPreset/UniqueID", "U1");
    SetInt(TT_MEDIAPRESET, 1, "MediaPreset/Default", 1);
    SetInt(TT_MEDIAPRESET, 1, "MediaPreset/PreviousConnectedPrinter/ID", 4);
    SetInt(TT_MEDIAPRESET, 1, "MediaPreset/Ticket/CreatedTime", 1000);
    // A preset points to its external medium by product id text, not by ticket id: "MIS-1" leads
    // to entry 31 because that entry carries the same text.
    SetText(TT_MEDIAPRESET, 1, "External/Media/ProductID", "MIS-1");
    // The spelling differs in case from linearisation 21's "/lin/A.bpl" on purpose: preset 1
    // reaches 21 through group 5's profile list, and the paths match only when case is ignored.
    SetText(TT_MEDIAPRESET, 1, "Output/Prn/Linearization/BPLPath", "/LIN/a.bpl");
    SetInt(TT_MEDIAPRESET, 1, "Output/Prn/Media/Size/ID", 10001);
    SetInt(TT_MEDIAPRESET, 1, "Output/Prn/Specific/PrintDirection", 1);
    // One preset holds a full path and the next a bare file name, so that both forms of the value
    // pass through GetVisualCorrection.
    SetText(TT_MEDIAPRESET, 1, "CMM/VisualCorrection", "C:/data/visual/Neutral.icc");
    SetText(TT_MEDIAPRESET, 2, "CMM/VisualCorrection", "Warm.icc");
    SetNumbers<int>(TT_PAPERPROFILES, 5, "Paper/Profiles/Id", {21});
    SetText(TT_LINEARIZATION, 21, "Output/Prn/Linearization/BPLPath", "/lin/A.bpl");
    SetNumbers<int>(TT_LINEARIZATION, 21, "Output/Prn/Info/Manufacturer/PrnID", {4401});
    for (const int group : {5, 6}) SeedPaper(group);

    SetText(TT_EXTERNALMEDIA, 31, "External/Media/ProductID", "MIS-1");
    // The ids and the paths below are parallel lists, paired by position: preset 1 has /a.bpl and
    // /c.bpl, preset 2 has /b.bpl. Preset 1 appears twice so that a move has to take more than the
    // first match.
    SetNumbers<int>(TT_EXTERNALMEDIA, 31, "MediaPreset/Id", {1, 2, 1});
    SetTexts(TT_EXTERNALMEDIA, 31, "Output/Prn/Linearization/BPLPath", {"/a.bpl", "/b.bpl", "/c.bpl"});
    SetText(TT_EXTERNALMEDIA, 32, "External/Media/ProductID", "MIS-2");
    SetDouble(TT_EXTERNALMEDIA, 32, "External/Media/Width", 914.4);
    // Height 0 marks the roll of open length; the mapping then has to take a height from the
    // printer.
    SetDouble(TT_EXTERNALMEDIA, 32, "External/Media/Height", 0);
    SetNumbers<int>(TT_EXTERNALMEDIA, 32, "MediaPreset/Id", {2});
    SetTexts(TT_EXTERNALMEDIA, 32, "Output/Prn/Linearization/BPLPath", {"/b2.bpl"});
    SetText(TT_EXTERNALMEDIA, 33, "External/Media/ProductID", "MIS-3");
    // The fractions show how sizes are cut to whole millimetres: 500.7 x 700.2 becomes a custom
    // paper of 500 x 700.
    SetDouble(TT_EXTERNALMEDIA, 33, "External/Media/Width", 500.7);
    SetDouble(TT_EXTERNALMEDIA, 33, "External/Media/Height", 700.2);
  }

  // A device reaches its media through its child id: device 3 leads to printer info 12, device 4
  // to 13. The lists of a printer info are parallel, so entry 1 of the margins below belongs to
  // entry 1 of the sizes.
  void SeedPrinters() {
    SetNumbers<int>(TT_OUTPUTDEVICE, 3, "Output/Prn/Info/Child/IDs", {12});
    SetNumbers<int>(TT_OUTPUTDEVICE, 4, "Output/Prn/Info/Child/IDs", {13});
    SetInt(TT_PRINTERINFO, 12, "Output/Prn/Info/Manufacturer/PrnID", 4401);
    SeedMedia(12, {1, 2}, {0, 1}, {100, 200}, {420, 1118}, {594, 50000}, {5, 3});
    // Each margin has its own number, so an expected value tells both the medium and the side: 11
    // to 14 are the roll's left, top, right and bottom, 5 to 8 those of device 4's sheet.
    SetNumbers<double>(TT_PRINTERINFO, 12, "Output/Prn/Info/Media/Margin/Left", {1, 11});
    SetNumbers<double>(TT_PRINTERINFO, 12, "Output/Prn/Info/Media/Margin/Top", {2, 12});
    SetNumbers<double>(TT_PRINTERINFO, 12, "Output/Prn/Info/Media/Margin/Right", {3, 13});
    SetNumbers<double>(TT_PRINTERINFO, 12, "Output/Prn/Info/Media/Margin/Bottom", {4, 14});
    SeedMedia(13, {7}, {0}, {300}, {297}, {420}, {5});
    SetNumbers<double>(TT_PRINTERINFO, 13, "Output/Prn/Info/Media/Margin/Left", {5});
    SetNumbers<double>(TT_PRINTERINFO, 13, "Output/Prn/Info/Media/Margin/Top", {6});
    SetNumbers<double>(TT_PRINTERINFO, 13, "Output/Prn/Info/Media/Margin/Right", {7});
    SetNumbers<double>(TT_PRINTERINFO, 13, "Output/Prn/Info/Media/Margin/Bottom", {8});
  }
  // One medium per tray, none borderless.
  void SeedMedia(int info, const Ids& trays, const Ids& rolls, const Ids& media, const Values& widths,
                 const Values& heights, const Ids& forms) {
    // The tray list is written again as UseTray below, which puts medium i into tray i. The lists
    // passed in must therefore have the same length.
    SetNumbers<int>(TT_PRINTERINFO, info, "Output/Prn/Info/Tray/Value", trays);
    SetNumbers<int>(TT_PRINTERINFO, info, "Output/Prn/Info/Tray/Roll", rolls);
    SetNumbers<int>(TT_PRINTERINFO, info, "Output/Prn/Info/Media/ID", media);
    // Names and borderless flags are filled up to the number of media to keep these lists as long
    // as the others.
    SetTexts(TT_PRINTERINFO, info, "Output/Prn/Info/Media/Name", Strings(media.size(), "medium"));
    SetNumbers<int>(TT_PRINTERINFO, info, "Output/Prn/Info/Media/Borderless", Ids(media.size(), 0));
    SetNumbers<int>(TT_PRINTERINFO, info, "Output/Prn/Info/Media/UseTray", trays);
    SetNumbers<double>(TT_PRINTERINFO, info, "Output/Prn/Info/Media/Size/Width", widths);
    SetNumbers<double>(TT_PRINTERINFO, info, "Output/Prn/Info/Media/Size/Height", heights);
    SetNumbers<int>(TT_PRINTERINFO, info, "Output/Prn/Info/Media/FormType", forms);
  }
  void SeedPreset(int id, const std::string& name, int device, int group) {
    SetText(TT_MEDIAPRESET, id, "MediaPreset/Name", name);
    SetInt(TT_MEDIAPRESET, id, "MediaPreset/ConnectedPrinter/ID", device);
    // The group selects both the custom papers and the linearisation profiles of the preset, so
    // two presets with the same group share them.
    SetInt(TT_MEDIAPRESET, id, "MediaPreset/Model/GroupID", group);
  }
  // One custom paper, so that the group's ticket exists.
  void SeedPaper(int group) {
    // Preset 1's media size id is this paper's 10001 as well. A mapping appends its new paper
    // behind this one, which is why LastPaper looks at the end of the lists.
    SetNumbers<int>(TT_CUSTOMPAPER, group, "Output/Prn/Media/Custom/ID", {10001});
    SetTexts(TT_CUSTOMPAPER, group, "Output/Prn/Media/Custom/Name", {"old"});
  }

  // The last custom paper of a group as the server holds it: id, width, height, source, left,
  // right, top, bottom.
  Values LastPaper(int group) {
    // The keys are read in the order in which the tests write their expected values: left, right,
    // top, bottom, not the left, top, right, bottom of the printer's margins.
    Values paper;
    for (const char* key : {"Output/Prn/Media/Custom/ID", "Output/Prn/Media/Custom/Width",
                            "Output/Prn/Media/Custom/Height", "Output/Prn/Media/Custom/PaperSource",
                            "Output/Prn/Media/Custom/LeftMargin", "Output/Prn/Media/Custom/RightMargin",
                            "Output/Prn/Media/Custom/TopMargin", "Output/Prn/Media/Custom/BottomMargin"}) {
      const Values values = ServerNumbers(TT_CUSTOMPAPER, group, key);
      // -99 stands for an absent key and cannot be mistaken for a real 0, such as the margins of a
      // mapped sheet.
      paper.push_back(values.empty() ? -99 : values.back());
    }
    return paper;
  }
  // Reads the server directly, as the helpers below do, so changes still pending in an adapter do
  // not show up here.
  Values PairIds(int entry) { return ServerNumbers(TT_EXTERNALMEDIA, entry, "MediaPreset/Id"); }
  Strings PairPaths(int entry) { return ServerTexts(TT_EXTERNALMEDIA, entry, "Output/Prn/Linearization/BPLPath"); }
  std::string PresetText(int id, const char* key) {
    const Strings texts = ServerTexts(TT_MEDIAPRESET, id, key);
    // The marker keeps a missing key apart from a key that holds an empty text.
    return texts.empty() ? "<absent>" : texts.front();
  }
  double PresetNumber(int id, const char* key) {
    // Reads the first element, where LastPaper takes the last: preset keys hold a single value.
    const Values values = ServerNumbers(TT_MEDIAPRESET, id, key);
    return values.empty() ? -99 : values.front();
  }
};

TEST_F(Presets, ReadsTheKeysWithTheirDefaults) {
  LogIn();
  CMediaPresetAdapter preset(1);
  EXPECT_EQ(preset.GetName(), "Glossy");
  EXPECT_EQ(preset.GetConnectedPrinterId(), 3);
  EXPECT_EQ(preset.GetPreviousPrinterId(), 4);
  EXPECT_TRUE(preset.IsDefault());
  EXPECT_EQ(preset.GetUniqueIdOf(1), "U1");
  EXPECT_EQ(preset.GetModelGroupId(), 5);
  EXPECT_EQ(preset.GetPrintDirection(), 1);
  EXPECT_EQ(preset.GetExternalMediaProductId(), "MIS-1");
  EXPECT_TRUE(preset.IsExternalMediaMapped());
  EXPECT_EQ(preset.GetPresetString("MediaPreset/UniqueID", "none"), "U1");
  EXPECT_EQ(preset.GetVisualCorrection(), "Neutral.icc");
  EXPECT_EQ(CMediaPresetAdapter(2).GetVisualCorrection(), "Warm.icc") << "no slash: the whole text";
  EXPECT_EQ(preset.GetLinearisationId(), 21) << "the path ignoring case";

  // No ticket 99 exists, so each getter falls back to its own default. The print direction gives
  // -1 because 0 is a direction that can be set.
  CMediaPresetAdapter missing(99);
  EXPECT_EQ(missing.GetName(), "");
  EXPECT_EQ(missing.GetConnectedPrinterId(), 0);
  EXPECT_FALSE(missing.IsDefault());
  EXPECT_EQ(missing.GetPrintDirection(), -1);
  EXPECT_FALSE(missing.IsExternalMediaMapped());
  EXPECT_EQ(missing.GetPresetString("MediaPreset/UniqueID", "none"), "none");
  EXPECT_EQ(missing.GetLinearisationId(), -1);
}

TEST_F(Presets, PrinterLimitsOfThePresetsPrinterInfo) {
  LogIn();
  CMediaPresetAdapter roll(1), sheet(4);
  // The limits are the largest width and height over the printer's media, taken separately: 1118
  // from 420 and 1118, 50000 from 594 and 50000.
  EXPECT_EQ(std::tuple(roll.GetMaxMediaWidth(), roll.GetMaxMediaHeight()), std::tuple(1118.0, 50000.0));
  // Both hold at once for device 3, which has a sheet tray and a roll tray; they describe the
  // printer and do not exclude each other.
  EXPECT_TRUE(roll.IsRoll() && roll.IsSheet());
  EXPECT_EQ(std::tuple(sheet.GetMaxMediaWidth(), sheet.GetMaxMediaHeight()), std::tuple(297.0, 420.0));
  EXPECT_FALSE(sheet.IsRoll());
  EXPECT_TRUE(sheet.IsSheet());
}

TEST_F(Presets, VisualCorrections) {
  // The system ticket supplies the choices. The paths come back as stored, the names cut to what
  // follows the last slash.
  SetTexts(TT_SYSTEM, 1, "System/Linearisation/Visual", {"C:/data/visual/Neutral.icc", "Warm.icc"});
  LogIn();
  CMediaPresetAdapter preset(1);
  wxArrayString names, paths;
  preset.GetVisualCorrections(names, paths);
  ASSERT_EQ(paths.size(), 2u);
  EXPECT_EQ(paths[0], "C:/data/visual/Neutral.icc");
  EXPECT_EQ(std::vector<wxString>(names.begin(), names.end()), (std::vector<wxString>{"Neutral.icc", "Warm.icc"}));

  // An empty text switches the use flag off and removes the value, while a path sets both again.
  // The two keys have to change together.
  preset.SetVisualCorrection("");
  EXPECT_EQ(preset.GetIntValue(TT_MEDIAPRESET, 1, "CMM/UseVisualCorrection", -1), 0);
  EXPECT_EQ(preset.GetVisualCorrection(), "") << "removed";
  EXPECT_EQ(PresetText(1, "CMM/VisualCorrection"), "C:/data/visual/Neutral.icc") << "pending only";
  preset.SetVisualCorrection("/vis/Cool.icc");
  EXPECT_EQ(preset.GetIntValue(TT_MEDIAPRESET, 1, "CMM/UseVisualCorrection", -1), 1);
  EXPECT_EQ(preset.GetVisualCorrection(), "Cool.icc");
}

TEST_F(Presets, SettersPendingDefaultAndRenameImmediate) {
  LogIn();
  CMediaPresetAdapter preset(1);
  // These four changes stay in the adapter's pending set: its getters show them at once, while the
  // direct server reads below still give the seeded values.
  preset.SetName("Renamed");
  preset.SetBPLPath("/lin/b.bpl");
  preset.SetPrintDirection(0);
  preset.RemoveValue("External/Media/ProductID");
  EXPECT_EQ(preset.GetName(), "Renamed");
  EXPECT_EQ(preset.GetPrintDirection(), 0);
  EXPECT_FALSE(preset.IsExternalMediaMapped());
  EXPECT_EQ(preset.GetPresetString("Output/Prn/Linearization/BPLPath", ""), "/lin/b.bpl");
  EXPECT_EQ(PresetText(1, "MediaPreset/Name"), "Glossy");
  EXPECT_EQ(PresetText(1, "External/Media/ProductID"), "MIS-1");
  EXPECT_EQ(PresetNumber(1, "Output/Prn/Specific/PrintDirection"), 1);
  EXPECT_TRUE(preset.HasChanges(TT_MEDIAPRESET, 1));
  // The pending changes must go first, or the last check could not show that SetDefault and Rename
  // leave nothing pending.
  preset.DiscardAllChanges();

  preset.SetDefault(false);
  // Rename takes the preset's id as an argument, so an adapter for preset 1 can rename preset 2.
  preset.Rename(2, "Second");
  EXPECT_EQ(PresetNumber(1, "MediaPreset/Default"), 0);
  EXPECT_EQ(PresetText(2, "MediaPreset/Name"), "Second");
  EXPECT_FALSE(preset.HasAnyChanges());
}

TEST_F(Presets, IdsAndUniqueNamesOfADevice) {
  LogIn();
  CMediaPresetHelper helper;
  Ids ids;
  helper.GetMediaPresetIDs(ids);
  EXPECT_EQ(ids, (Ids{1, 2, 3, 4}));
  // The list still holds the four ids from the call above; getting {3, 4} shows that it is
  // replaced, not appended to.
  helper.GetMediaPresetIDsOfPrinter(4, ids);
  EXPECT_EQ(ids, (Ids{3, 4}));
  // "Glossy" and "Glossy_(1)" are both taken on device 3, so the counter goes on to 2.
  EXPECT_EQ(helper.MakeUniqueMediaPresetName(3, "Glossy"), "Glossy_(2)");
  // The surrounding blanks are trimmed, and a free name gets no counter.
  EXPECT_EQ(helper.MakeUniqueMediaPresetName(3, " Poster "), "Poster");
  EXPECT_EQ(helper.MakeUniqueMediaPresetName(4, "Glossy"), "Glossy") << "another device's names do not count";
}

TEST_F(Presets, PresetsInUseByTheDevicesWorkflows) {
  SetInt(TT_WORKFLOW, 1, "Workflow/ConnectedPrinter/ID", 3);
  SetInt(TT_WORKFLOW, 1, "Workflow/MediaPresetId", 2);
  SetInt(TT_WORKFLOW, 2, "Workflow/ConnectedPrinter/ID", 4);
  SetInt(TT_WORKFLOW, 2, "Workflow/MediaPresetId", 1);
  SetInt(TT_WORKFLOW, 3, "Workflow/ConnectedPrinter/ID", 3);
  // Preset 4 is connected to device 4 but used by a workflow of device 3. It counts as in use
  // there, since the workflow's device decides and not the preset's.
  SetInt(TT_WORKFLOW, 3, "Workflow/MediaPresetId", 4);
  LogIn();
  CMediaPresetHelper helper;
  // The 9 is a sentinel that shows the result is added to what the list already holds.
  Ids inUse{9};
  helper.GetPresetsInUse(3, {4, 1, 2, 3}, inUse);
  EXPECT_EQ(inUse, (Ids{9, 4, 2})) << "appended in input order; preset 1 is used on another device only";
  inUse.clear();
  helper.GetPresetsInUse(5, {1, 2}, inUse);
  EXPECT_TRUE(inUse.empty()) << "a device without workflows";
}

TEST_F(Presets, CopyGetsTheTargetDeviceAndANewIdentity) {
  LogIn();
  // Taken before the copy, so the new time stamps cannot be smaller; the 60 seconds allowed below
  // leave room for a slow run.
  const uint32_t before = static_cast<uint32_t>(std::time(nullptr));
  const int copy = CMediaPresetHelper().CopyMediaPreset("Glossy on 4", 1, 4);
  // The seeded ids end at 4, so a larger one proves that a new ticket was made.
  ASSERT_GT(copy, 4);
  EXPECT_EQ(PresetNumber(copy, "MediaPreset/ConnectedPrinter/ID"), 4);
  EXPECT_EQ(PresetText(copy, "MediaPreset/Name"), "Glossy on 4");
  EXPECT_EQ(PresetNumber(copy, "MediaPreset/Default"), 0);
  const std::string uuid = PresetText(copy, "MediaPreset/UniqueID");
  // The text form of a UUID has 36 characters: 32 hexadecimal digits and 4 hyphens.
  EXPECT_EQ(uuid.size(), 36u);
  EXPECT_NE(uuid, "U1");
  // The source came from device 4 earlier, but that history is not carried into the copy.
  EXPECT_EQ(PresetText(copy, "MediaPreset/PreviousConnectedPrinter/ID"), "<absent>");
  EXPECT_EQ(PresetText(copy, "External/Media/ProductID"), "MIS-1") << "a copy keeps the mapping";
  EXPECT_EQ(PresetNumber(copy, "Output/Prn/Media/Size/ID"), 10001);
  EXPECT_EQ(PresetText(copy, "CMM/VisualCorrection"), "C:/data/visual/Neutral.icc");
  // The source was created at 1000, so a time stamp copied along with the other keys would fail
  // the lower bound.
  for (const char* key : {"MediaPreset/Ticket/CreatedTime", "MediaPreset/Ticket/LastModifiedTime"}) {
    EXPECT_GE(PresetNumber(copy, key), before) << key;
    EXPECT_LE(PresetNumber(copy, key), before + 60) << key;
  }
  EXPECT_FALSE(CMediaPresetHelper().HasAnyChanges()) << "created on the server at once";
}

TEST_F(Presets, DuplicatesStayOnTheirDeviceUnderANewName) {
  LogIn();
  Ids copies{77};
  CMediaPresetHelper().DuplicateMediaPresets({1, 3}, copies);
  // Has to stop the test on a mismatch, because the copies are read by index below.
  ASSERT_EQ(copies.size(), 3u);
  EXPECT_EQ(copies[0], 77) << "appended";
  const struct {
    int copy;
    const char* name;
    int device;
  } expected[] = {{copies[1], "Glossy_(2)", 3}, {copies[2], "Glossy_(1)", 4}};
  for (const auto& e : expected) {
    SCOPED_TRACE(e.name);
    ASSERT_GT(e.copy, 4);
    EXPECT_EQ(PresetText(e.copy, "MediaPreset/Name"), e.name);
    EXPECT_EQ(PresetNumber(e.copy, "MediaPreset/ConnectedPrinter/ID"), e.device);
    // Here a duplicate differs from CopyMediaPreset, which keeps the external medium.
    EXPECT_EQ(PresetText(e.copy, "External/Media/ProductID"), "<absent>");
    EXPECT_EQ(PresetNumber(e.copy, "MediaPreset/Default"), 0);
    EXPECT_EQ(PresetText(e.copy, "MediaPreset/UniqueID").size(), 36u);
  }
  // Other keys, such as the paper size, are carried over as they are.
  EXPECT_EQ(PresetNumber(copies[1], "Output/Prn/Media/Size/ID"), 10001);
  EXPECT_EQ(PresetText(copies[1], "MediaPreset/PreviousConnectedPrinter/ID"), "<absent>");
  EXPECT_NE(PresetText(copies[1], "MediaPreset/UniqueID"), PresetText(copies[2], "MediaPreset/UniqueID"));
}

TEST_F(Presets, MappingARollOfOpenLengthEndToEnd) {
  LogIn();
  CMediaPresetAdapter preset(1);
  ASSERT_TRUE(preset.MapExternalMedia(32));
  // The model then has the server read the device configuration again.
  COutputDeviceAdapter(3).SetConfigUpdated();

  const Values paper = LastPaper(5);
  // The new id is left out because the server side chooses it; the preset's size id is compared
  // with it below. The width 914.4 is cut to 914.
  EXPECT_EQ(Values(paper.begin() + 1, paper.end()), (Values{914, 50000, 2, 11, 13, 12, 14}))
      << "the roll tray, the printer's largest height, the first roll medium's margins";
  EXPECT_EQ(PresetNumber(1, "Output/Prn/Media/Size/ID"), paper[0]);
  EXPECT_EQ(PresetNumber(1, "Output/Prn/Specific/MediaSource"), 2);
  EXPECT_EQ(PresetText(1, "MediaPreset/Name"), "MIS-2");
  EXPECT_EQ(PresetText(1, "External/Media/ProductID"), "MIS-2");
  // Both pairs of preset 1 are appended to entry 32 in their old order, behind preset 2's own:
  // /a.bpl and /c.bpl follow /b2.bpl. Entry 31 keeps just preset 2 with /b.bpl.
  EXPECT_EQ(PairIds(32), (Values{2, 1, 1}));
  EXPECT_EQ(PairPaths(32), (Strings{"/b2.bpl", "/a.bpl", "/c.bpl"}));
  EXPECT_EQ(PairIds(31), Values{2}) << "moved off the old medium";
  EXPECT_EQ(PairPaths(31), Strings{"/b.bpl"});
  EXPECT_EQ(ServerNumbers(TT_OUTPUTDEVICE, 3, "Output/Prn/Config/Updated"), Values{1});
  // The paper, the preset and both pair lists went to the server within the call, so there is
  // nothing left to accept.
  EXPECT_FALSE(preset.HasAnyChanges());
}

TEST_F(Presets, MappingRollWithoutRollMediaUsesTheSheetTray) {
  LogIn();
  ASSERT_TRUE(CMediaPresetAdapter(4).MapExternalMedia(32));
  const Values paper = LastPaper(6);
  // Device 4 has a single medium, so its height 420 replaces the open length and its tray 7 and
  // margins are used, in the order left 5, right 7, top 6, bottom 8.
  EXPECT_EQ(Values(paper.begin() + 1, paper.end()), (Values{914, 420, 7, 5, 7, 6, 8}))
      << "height 0 without roll media: the default sheet tray and the largest height";
  EXPECT_EQ(PresetNumber(4, "Output/Prn/Specific/MediaSource"), 7);
  EXPECT_EQ(PairIds(32), Values{2}) << "no earlier medium: nothing moved";
}

TEST_F(Presets, MappingASheetAndAProductIdOfNoMedium) {
  // No entry carries this product id, so the preset has an earlier medium by name but no lists to
  // take pairs from.
  SetText(TT_MEDIAPRESET, 2, "External/Media/ProductID", "MIS-404");
  SetText(TT_MEDIAPRESET, 4, "MediaPreset/Name", "MIS-3");
  LogIn();
  ASSERT_TRUE(CMediaPresetAdapter(2).MapExternalMedia(33));
  const Values paper = LastPaper(5);
  EXPECT_EQ(Values(paper.begin() + 1, paper.end()), (Values{500, 700, 1, 0, 0, 0, 0})) << "a sheet: no margins";
  EXPECT_EQ(PresetNumber(2, "Output/Prn/Specific/MediaSource"), 1);
  EXPECT_EQ(PresetText(2, "MediaPreset/Name"), "MIS-3") << "device 4's preset of that name does not count";
  // Entry 31 does list preset 2, yet its pair stays: the old medium is found through the preset's
  // product id, not by searching the lists for the preset.
  EXPECT_EQ(PairIds(31), (Values{1, 2, 1})) << "no old medium's lists touched";
  EXPECT_EQ(PairIds(33), Values{});
}

TEST_F(Presets, MappingToTheSameMediumMovesNoPairsAndANameIsMadeUnique) {
  // Preset 2 is on device 3 as well, so it blocks the name that mapping preset 1 would take from
  // the product id.
  SetText(TT_MEDIAPRESET, 2, "MediaPreset/Name", "MIS-1");
  LogIn();
  ASSERT_TRUE(CMediaPresetAdapter(1).MapExternalMedia(31));
  EXPECT_EQ(PresetText(1, "MediaPreset/Name"), "MIS-1_(1)");
  // Moving pairs within one entry would reorder them to 2, 1, 1; the unchanged order shows that
  // the lists were left alone.
  EXPECT_EQ(PairIds(31), (Values{1, 2, 1}));
  EXPECT_EQ(PairPaths(31), (Strings{"/a.bpl", "/b.bpl", "/c.bpl"}));
}

TEST_F(Presets, MappingWithoutACustomPaperLeavesThePreset) {
  // SetUp makes papers for groups 5 and 6, so group 9 gives the mapping nowhere to put its new
  // paper.
  SetInt(TT_MEDIAPRESET, 3, "MediaPreset/Model/GroupID", 9);
  LogIn();
  EXPECT_FALSE(CMediaPresetAdapter(3).MapExternalMedia(33)) << "group 9 has no custom-paper ticket";
  // A failed mapping has to leave the preset whole: name, product id and size id are all as
  // before, the last two still absent.
  EXPECT_EQ(PresetText(3, "MediaPreset/Name"), "Glossy_");
  EXPECT_EQ(PresetText(3, "External/Media/ProductID"), "<absent>");
  EXPECT_EQ(PresetNumber(3, "Output/Prn/Media/Size/ID"), -99);
}

}  // namespace
