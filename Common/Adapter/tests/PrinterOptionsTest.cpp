// A media preset's printer-specific settings against a hand-built special-settings ticket on
// the in-process simulated server.
#include <climits>

#include "PrinterOptionsFixture.h"

namespace {

using namespace special_settings_test;

// The ids are looked up along the chain on each call, from preset to device to ticket. An adapter
// therefore stays correct when the preset is reassigned during its lifetime.
TEST_F(PrinterOptions, FindsTheTicketsFromThePresetEveryTime) {
  LogIn();
  auto preset = Preset();
  EXPECT_EQ(preset.GetConnectedPrinterID(), kDevice);
  EXPECT_EQ(preset.GetSpecialSettingsTicketID(), kSpecial);
  EXPECT_EQ(QorvikMediaSpecialSettingsAdapter::GetSpecialSettingsTicketType(), TT_PRINTEROPTIONS);
  EXPECT_EQ(preset.GetPortStatusTicketID(), 107) << "no Port/StatusTicketID: device id + 100";
  EXPECT_EQ(preset.GetConnectedPrinterName(), "Hall printer");
  EXPECT_EQ(preset.GetConnectedPortType(), 1);
  EXPECT_EQ(preset.GetSpecialSettingsInt(K::kModelId, 0), 3602);
  EXPECT_TRUE(preset.IsPortRequestSucceeded());
  std::vector<wxString> lines;
  preset.GetPortStatusStrings("Port/Status/Lines", lines);
  EXPECT_EQ(lines, (std::vector<wxString>{"ready", "ink low"}));
  EXPECT_EQ(preset.GetEPLID(), -1) << "no linearisation";

  // Moving the preset to another device is seen at once: nothing is cached.
  preset.SetIntByKey("MediaPreset/ConnectedPrinter/ID", kBareDevice);
  EXPECT_EQ(preset.GetSpecialSettingsTicketID(), 0);
  EXPECT_EQ(preset.GetPortStatusTicketID(), kBareDevice + 100);
}

// Readers must cope with a special-settings id of 0: scalars give the caller's default, and arrays
// report false.
TEST_F(PrinterOptions, DeviceWithoutTicketReadsDefaults) {
  // An explicit status ticket id takes precedence over the computed 109.
  SetInt(TT_OUTPUTDEVICE, kBareDevice, "Port/StatusTicketID", 300);
  LogIn();
  QorvikMediaSpecialSettingsAdapter bare(kBarePreset);
  EXPECT_EQ(bare.GetSpecialSettingsTicketID(), 0);
  EXPECT_EQ(bare.GetSpecialSettingsInt(K::kModelId, -1), -1);
  EXPECT_EQ(bare.GetSpecialSettingsString(K::kDefaultPrintModeName, "none"), "none");
  // Starts non-empty to show that a failed read clears the caller's vector and doesn't leave stale
  // entries in it.
  std::vector<int> counts{9};
  EXPECT_FALSE(bare.GetSpecialSettingsIntArray(K::kOptionCount, counts));
  EXPECT_TRUE(counts.empty());
  EXPECT_EQ(bare.GetPortStatusTicketID(), 300);
  EXPECT_FALSE(bare.IsPortRequestSucceeded()) << "absent result reads 2";
}

// An entry's start is the sum of the counts before it. With counts 3, 0, 2, entry 2 starts at 3;
// when a zero counts as one it starts at 4, and entry 1 itself then owns one item. An index past
// the end gives the total as start and a count of 0.
TEST_F(PrinterOptions, FlatteningSkipsEmptyEntriesUnlessZeroCountsOne) {
  const std::vector<int> counts{3, 0, 2};
  struct Case {
    std::size_t entry;
    bool zeroCountsOne;
    int start, count;
  } const cases[] = {
      {0, false, 0, 3}, {1, false, 3, 0}, {2, false, 3, 2}, {3, false, 5, 0},
      {1, true, 3, 1},  {2, true, 4, 2},
  };
  for (const Case& c : cases) {
    const FlatRange r = FlatRangeOf(counts, c.entry, c.zeroCountsOne);
    EXPECT_EQ(r.start, c.start) << c.entry << " " << c.zeroCountsOne;
    EXPECT_EQ(r.count, c.count) << c.entry << " " << c.zeroCountsOne;
  }
  EXPECT_EQ(FlatRangeOf({2, -4, 1}, 2).start, 2) << "a negative count owns nothing";
  // Counts near 2^31 are summed wide and clamped: start + count stays an int.
  const struct {
    std::vector<int> counts;
    std::size_t entry;
    int start, count;
  } large[] = {
      {{INT_MAX, INT_MAX, 5}, 2, INT_MAX, 0},
      {{INT_MAX - 1, 5}, 1, INT_MAX - 1, 1},
      {{INT_MAX, -1, INT_MAX}, 2, INT_MAX, 0},
      {{-5, INT_MAX}, 1, 0, INT_MAX},
  };
  // For counts INT_MAX - 1 and 5, entry 1 starts at INT_MAX - 1 and keeps just 1 of its 5 items,
  // because start + count may not pass INT_MAX. Once the start has reached INT_MAX, the count is
  // 0.
  for (const auto& c : large) {
    const FlatRange r = FlatRangeOf(c.counts, c.entry);
    EXPECT_EQ(r.start, c.start) << c.entry;
    EXPECT_EQ(r.count, c.count) << c.entry;
  }
}

// Set calls go to the pending list, and the adapter's reads look there first, so an edit is
// visible to the adapter before the server has it.
TEST_F(PrinterOptions, ByKeyReadsAndPendingWrites) {
  LogIn();
  auto preset = Preset();
  preset.SetDoubleByKey("Output/Prn/Specific/Gap", 2.5);
  preset.SetStringByKey("Output/Prn/Specific/Note", "wide");
  preset.SetBoolByKey("Output/Prn/Specific/Flag", true);
  EXPECT_DOUBLE_EQ(preset.GetDoubleByKey("Output/Prn/Specific/Gap", 0), 2.5);
  EXPECT_EQ(preset.GetStringByKey("Output/Prn/Specific/Note", ""), "wide");
  // A key that was never written gives the default passed in.
  EXPECT_EQ(preset.GetStringByKey("Output/Prn/Specific/Empty", "dflt"), "dflt");
  EXPECT_TRUE(preset.GetBoolByKey("Output/Prn/Specific/Flag", false));
  EXPECT_TRUE(ServerNumbers(TT_MEDIAPRESET, kPreset, "Output/Prn/Specific/Gap").empty()) << "still pending";

  // Goes to ticket 40, found through the preset's device, and is pending like the preset's own
  // edits. One AcceptChanges commits both tickets and returns 0 on success.
  preset.SetSpecialSettingsString("Output/Prn/Info/Custom", "x");
  EXPECT_EQ(preset.GetSpecialSettingsString("Output/Prn/Info/Custom", ""), "x");
  EXPECT_TRUE(ServerTexts(TT_PRINTEROPTIONS, kSpecial, "Output/Prn/Info/Custom").empty());
  EXPECT_EQ(preset.AcceptChanges(), 0);
  // The driver commits into its local copy of the server's tickets.
  EXPECT_FALSE(preset.HasAnyChanges());
  EXPECT_DOUBLE_EQ(preset.GetDoubleByKey("Output/Prn/Specific/Gap", 0), 2.5);
  EXPECT_EQ(preset.GetSpecialSettingsString("Output/Prn/Info/Custom", ""), "x");
}

// GetIntByKey sees the pending 9 while GetServerIntValue still gives 3, which lets a caller
// compare an edit with the stored value. It takes no default, and an absent key reads 0.
TEST_F(PrinterOptions, ServerIntValueIgnoresPendingChanges) {
  LogIn();
  auto preset = Preset();
  preset.SetIntByKey("Output/Prn/Specific/PrintQuality", 9);
  EXPECT_EQ(preset.GetIntByKey("Output/Prn/Specific/PrintQuality", 0), 9);
  EXPECT_EQ(preset.GetServerIntValue("Output/Prn/Specific/PrintQuality"), 3);
  EXPECT_EQ(preset.GetServerIntValue("Output/Prn/Specific/Absent"), 0);
}

TEST_F(PrinterOptions, ArrayReplacementNotifiesOnceAndMayEmpty) {
  SetNumbers<double>(TT_MEDIAPRESET, kPreset, "Output/Prn/Specific/Heat", {40, 45});
  LogIn();
  // Static because the callback captures nothing. They are set again below, since statics keep
  // their values when the test is repeated in one process.
  static int notified = 0;
  static int lastType = 0;
  notified = 0;
  GetTicketUpdateList()->SetChangedCallback([](int, int, const char*, int valueType, const void*) {
    ++notified;
    lastType = valueType;
  });
  auto preset = Preset();
  // Replacing two values with none is reported as one change of array type, not one for each
  // removed value.
  preset.SetDoubleArrayByKey("Output/Prn/Specific/Heat", {});
  // Cleared before the later writes, so that those aren't counted.
  GetTicketUpdateList()->SetChangedCallback(nullptr);
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(lastType, STICKET_TYPE_ARRAY);
  // The server still holds 40 and 45; the pending removal hides them, so the default comes back.
  EXPECT_DOUBLE_EQ(preset.GetDoubleByKey("Output/Prn/Specific/Heat", -1), -1) << "removed while pending";

  preset.SetStringArrayByKey("Output/Prn/Specific/Names", {"a", "b"});
  EXPECT_EQ(preset.AcceptChanges(), 0);
  std::vector<wxString> names;
  preset.GetStringArray(TT_MEDIAPRESET, kPreset, "Output/Prn/Specific/Names", names);
  EXPECT_EQ(names, (std::vector<wxString>{"a", "b"}));
}

// Save calls bypass the pending list and write to the server at once, in contrast to the Set
// calls. HasAnyChanges therefore stays false throughout.
TEST_F(PrinterOptions, ImmediateWritesReachTheServerAtOnce) {
  SetTexts(TT_PRINTEROPTIONS, kSpecial, "Output/Prn/Info/List", {"one", "two"});
  LogIn();
  auto preset = Preset();
  preset.SaveMediaPresetKey("Output/Prn/Specific/Note", "sofort");
  preset.SaveMediaPresetIntKey("Output/Prn/Specific/Count", 6);
  preset.SaveMediaPresetDoubleKey("Output/Prn/Specific/Gap", 1.25);
  preset.SaveSpecialSettingsIntKey("Output/Prn/Info/Flag", 1);
  // This overload names the ticket itself, so 41 is written while ticket 40 keeps its 1.
  preset.SaveSpecialSettingsKey(41, "Output/Prn/Info/Flag", 2);
  preset.SaveSpecialSettingsStringKey("Output/Prn/Info/Text", "t");
  preset.SaveSpecialSettingsStringArray("Output/Prn/Info/Names", {"x", "y"});
  preset.SaveSpecialSettingsStringArray("Output/Prn/Info/List", {});
  EXPECT_FALSE(preset.HasAnyChanges());
  EXPECT_EQ(ServerTexts(TT_MEDIAPRESET, kPreset, "Output/Prn/Specific/Note"), Strings{"sofort"});
  EXPECT_EQ(ServerNumbers(TT_MEDIAPRESET, kPreset, "Output/Prn/Specific/Count"), std::vector<double>{6});
  EXPECT_EQ(ServerNumbers(TT_MEDIAPRESET, kPreset, "Output/Prn/Specific/Gap"), std::vector<double>{1.25});
  EXPECT_EQ(ServerNumbers(TT_PRINTEROPTIONS, kSpecial, "Output/Prn/Info/Flag"), std::vector<double>{1});
  EXPECT_EQ(ServerNumbers(TT_PRINTEROPTIONS, 41, "Output/Prn/Info/Flag"), std::vector<double>{2});
  EXPECT_EQ(ServerTexts(TT_PRINTEROPTIONS, kSpecial, "Output/Prn/Info/Text"), Strings{"t"});
  EXPECT_EQ(ServerTexts(TT_PRINTEROPTIONS, kSpecial, "Output/Prn/Info/Names"), (Strings{"x", "y"}));
  EXPECT_TRUE(ServerTexts(TT_PRINTEROPTIONS, kSpecial, "Output/Prn/Info/List").empty()) << "empty deletes";

  // After a delete with index -1 the server holds nothing under the key.
  preset.DeleteSpecialSettingsKey("Output/Prn/Info/Text", -1);
  EXPECT_TRUE(ServerTexts(TT_PRINTEROPTIONS, kSpecial, "Output/Prn/Info/Text").empty());
}

// The older pending value must not outlast the newer immediate one. If the pending 1 were still
// committed, the accept would put it back over the saved 2.
TEST_F(PrinterOptions, ImmediateWriteAfterPendingSurvivesTheAccept) {
  LogIn();
  auto preset = Preset();
  preset.SetIntByKey("Output/Prn/Specific/Count", 1);
  preset.SetSpecialSettingsString("Output/Prn/Info/Text", "old");
  preset.SaveMediaPresetIntKey("Output/Prn/Specific/Count", 2);
  preset.SaveSpecialSettingsStringKey("Output/Prn/Info/Text", "new");
  EXPECT_EQ(ServerNumbers(TT_MEDIAPRESET, kPreset, "Output/Prn/Specific/Count"), std::vector<double>{2});
  EXPECT_EQ(ServerTexts(TT_PRINTEROPTIONS, kSpecial, "Output/Prn/Info/Text"), Strings{"new"});
  EXPECT_EQ(preset.AcceptChanges(), 0);
  EXPECT_EQ(preset.GetIntByKey("Output/Prn/Specific/Count", 0), 2) << "the commit keeps the immediate value";
  EXPECT_EQ(preset.GetSpecialSettingsString("Output/Prn/Info/Text", ""), "new");
}

// The same rule for removals: a removal still pending from before the save would delete the new
// value at the accept.
TEST_F(PrinterOptions, ImmediateWriteAfterAPendingRemovalSurvivesTheAccept) {
  // Two values, so that the single 1.25 read back later shows the whole list was replaced and not
  // just its first entry.
  SetNumbers<double>(TT_MEDIAPRESET, kPreset, "Output/Prn/Specific/Gap", {1, 2});
  SetTexts(TT_PRINTEROPTIONS, kSpecial, "Output/Prn/Info/Names", {"a"});
  LogIn();
  auto preset = Preset();
  preset.SetDoubleArrayByKey("Output/Prn/Specific/Gap", {});
  // The final false keeps the removal pending, as the assertion on the next line confirms.
  preset.RemoveValue(TT_PRINTEROPTIONS, kSpecial, "Output/Prn/Info/Names", -1, false);
  ASSERT_TRUE(preset.HasChanges(TT_PRINTEROPTIONS, kSpecial)) << "the removal is pending";
  preset.SaveMediaPresetDoubleKey("Output/Prn/Specific/Gap", 1.25);
  preset.SaveSpecialSettingsStringArray("Output/Prn/Info/Names", {"x", "y"});
  EXPECT_EQ(ServerNumbers(TT_MEDIAPRESET, kPreset, "Output/Prn/Specific/Gap"), std::vector<double>{1.25});
  EXPECT_EQ(preset.AcceptChanges(), 0);
  EXPECT_DOUBLE_EQ(preset.GetDoubleByKey("Output/Prn/Specific/Gap", -1), 1.25) << "the removal does not undo it";
  std::vector<wxString> names;
  EXPECT_TRUE(preset.GetSpecialSettingsStringArray("Output/Prn/Info/Names", names));
  EXPECT_EQ(names, (std::vector<wxString>{"x", "y"}));
}

TEST_F(PrinterOptions, ImmediateWritesWithoutSessionOnlyLog) {
  LogIn();
  m_App->DoLogoff();
  // Created after the logoff, so messages from ending the session aren't gathered.
  LogCapture log;
  auto preset = Preset();
  EXPECT_NO_THROW(preset.SaveMediaPresetIntKey("Output/Prn/Specific/Count", 2));
  EXPECT_NO_THROW(preset.SaveSpecialSettingsStringArray("Output/Prn/Info/Names", {"x"}));
  // Gives 0 without a session, although the seeded value is 3; callers can't tell this from a
  // stored 0.
  EXPECT_EQ(preset.GetServerIntValue("Output/Prn/Specific/PrintQuality"), 0);
  EXPECT_TRUE(log.Has("SaveMediaPresetIntKey: no server container"));
  EXPECT_TRUE(log.Has("SaveSpecialSettingsStringArray: no server container"));
  EXPECT_TRUE(log.Has("GetServerIntValue: no server container"));
  EXPECT_TRUE(ServerNumbers(TT_MEDIAPRESET, kPreset, "Output/Prn/Specific/Count").empty());
}

// The preset's own device is part of the comparison: its current name PRN-A is refused and no
// change is recorded.
TEST_F(PrinterOptions, PortNameMustDifferExactlyFromEveryAddress) {
  LogIn();
  auto preset = Preset();
  EXPECT_FALSE(preset.SetPortNameIfAvailable("PRN-A"));
  EXPECT_FALSE(preset.HasChanges(TT_OUTPUTDEVICE, kDevice));
  EXPECT_TRUE(preset.SetPortNameIfAvailable("prn-a")) << "the comparison keeps case";
  EXPECT_EQ(preset.GetStringValue(TT_OUTPUTDEVICE, kDevice, "Port/Name", ""), "prn-a");
  EXPECT_EQ(ServerTexts(TT_OUTPUTDEVICE, kDevice, "Port/Name"), Strings{"PRN-A"}) << "pending";
}

// With no linearisation the fallback depends on the selector: 1 gives 0 or two dashes, while 7
// gives -1 and 9 an empty text.
TEST_F(PrinterOptions, LinearisationReadersOnMissingTicket) {
  LogIn();
  auto preset = Preset();
  EXPECT_EQ(preset.GetEPLIntValue(-1, 1), 0);
  EXPECT_EQ(preset.GetEPLIntValue(-1, 7), -1);
  EXPECT_EQ(preset.GetEPLStringValue(-1, 1), "--");
  EXPECT_EQ(preset.GetEPLStringValue(-1, 9), "");
  // The result is 0 and not the default of -1 that was passed in.
  EXPECT_DOUBLE_EQ(preset.GetEPLDoubleByKey("Output/Prn/X", -1), 0);
}

}  // namespace
