// Crop marks and grommet marks of the production adapter against the simulated server.
#include "FinishingFixture.h"

namespace {

// The body stays empty because the seeded tickets and the "T:" texts come from the fixture's
// SetUp(); the class only gives these tests a suite name of their own.
class Marks : public FinishingFixture {};

// The stand-alone job has no crop mark keys, so its reads show the defaults, while the two
// children hold lengths and widths on either side of what counts as set.
TEST_F(Marks, CropMarkDefaultsAndTheSmallLengthsThatReadAsUnset) {
  // A length of 0.005 reads as the default 5 while 0.01 on the other child reads back as it is, so
  // the limit lies above 0.005 and 0.01 already counts as set. A width of 0 reads as -1, the same
  // as a missing key.
  SetDouble(TT_JOB, kChild, "Edit/CropMark/Length", 0.005);
  SetDouble(TT_JOB, kChild, "Edit/CropMark/Width", 0);
  SetDouble(TT_JOB, kChild2, "Edit/CropMark/Length", 0.01);
  SetDouble(TT_JOB, kChild2, "Edit/CropMark/Width", 0.4);
  LogIn();
  ProductionAdapter a;
  On(a, TT_JOB, kJob);
  EXPECT_DOUBLE_EQ(a.GetCropMarkLength(), 5);
  EXPECT_DOUBLE_EQ(a.GetCropMarkWidth(), -1);
  EXPECT_DOUBLE_EQ(a.GetCropMarkVerticalWidth(), -1);
  EXPECT_DOUBLE_EQ(a.GetCropMarkGap(), 5);
  EXPECT_EQ(a.GetCropMarkCountX(), 2);
  EXPECT_EQ(a.GetCropMarkCountY(), 2);
  EXPECT_EQ(a.GetCropMarkBleedingType(), 1);
  EXPECT_DOUBLE_EQ(a.GetKIPCutJobOffsetTop(), -1);
  // The repeat distances have no default of their own; a missing key returns what the caller
  // passed, here 12.5.
  EXPECT_DOUBLE_EQ(a.GetCropMarkRepeatHorizontal(12.5), 12.5);
  EXPECT_EQ(a.GetCropMarkType(), 0);
  EXPECT_EQ(a.GetCropMarkTypeName(a.GetCropMarkType()), "T:kNone");
  // Both variables start with values the getter must replace, so an absent preset is proved to
  // overwrite them with "" and -1 rather than leave them alone.
  wxString preset = "x";
  int presetId = 0;
  a.GetCropMarkPreset(preset, presetId);
  EXPECT_EQ(preset, "");
  EXPECT_EQ(presetId, -1);

  On(a, TT_JOB, kChild);
  EXPECT_DOUBLE_EQ(a.GetCropMarkLength(), 5);
  EXPECT_DOUBLE_EQ(a.GetCropMarkWidth(), -1);
  On(a, TT_JOB, kChild2);
  EXPECT_DOUBLE_EQ(a.GetCropMarkLength(), 0.01);
  EXPECT_DOUBLE_EQ(a.GetCropMarkWidth(), 0.4);
}

TEST_F(Marks, BlackRemovesTheCropMarkColour) {
  SetInt(TT_JOB, kJob, "Edit/CropMark/Color/Red", 200);
  SetInt(TT_JOB, kJob, "Edit/CropMark/Color/Green", 100);
  SetInt(TT_JOB, kJob, "Edit/CropMark/Color/Blue", 50);
  LogIn();
  ProductionAdapter a;
  On(a, TT_JOB, kJob);
  int r = 0, g = 0, b = 0;
  a.GetCropMarkColor(r, g, b);
  EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>({200, 100, 50}));
  // The removal is judged by the three colour components; the fourth argument is 1 here and does
  // not prevent it.
  a.SetCropMarkColor(0, 0, 0, 1);
  a.GetCropMarkColor(r, g, b);
  EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>({0, 0, 0}));
  Accept(TT_JOB, kJob);
  for (const char* key : {"Edit/CropMark/Color/Red", "Edit/CropMark/Color/Green", "Edit/CropMark/Color/Blue"}) {
    // The colour getter reads 0 for a missing component, so it cannot tell removed from stored
    // black. Reading the raw key with -1 as the default can.
    EXPECT_EQ(a.GetIntValue(key, -1), -1) << key << " removed";
    EXPECT_EQ(ServerValue(TT_JOB, kJob, key), "<none>") << key << " removed on the server";
  }

  // One component other than 0 is enough to keep the colour: (0, 0, 1) writes all three keys, the
  // two zeros included.
  a.SetCropMarkColor(0, 0, 1, 0);
  Accept(TT_JOB, kJob);
  EXPECT_EQ(ServerValue(TT_JOB, kJob, "Edit/CropMark/Color/Red"), "0");
  EXPECT_EQ(ServerValue(TT_JOB, kJob, "Edit/CropMark/Color/Green"), "0");
  EXPECT_EQ(ServerValue(TT_JOB, kJob, "Edit/CropMark/Color/Blue"), "1");
}

TEST_F(Marks, DistributionRemovesTheSettingsOfTheOtherKind) {
  LogIn();
  ProductionAdapter a;
  On(a, TT_JOB, kJob);
  // Each switch of the distribution deletes one kind of setting, so both kinds are written again
  // before the next switch. The counts 4 and 3 differ from the default 2, which makes a deleted
  // count visible.
  const auto seed = [&] {
    a.SetCropMarkCountX(4);
    a.SetCropMarkCountY(3);
    a.SetCropMarkRepeatHorizontal(100);
    a.SetCropMarkRepeatVertical(80);
  };
  seed();
  a.SetCropMarkDistributionType(1);  // by distance: the counts go
  EXPECT_EQ(a.GetCropMarkCountX(), 2);
  EXPECT_EQ(a.GetCropMarkCountY(), 2);
  // The default of -1 separates a surviving distance, 100, from a removed one, which would read
  // -1.
  EXPECT_DOUBLE_EQ(a.GetCropMarkRepeatHorizontal(-1), 100);
  EXPECT_EQ(a.GetCropMarkDistributionType(), 1);

  seed();
  a.SetCropMarkDistributionType(0);  // by count: the distances go
  EXPECT_EQ(a.GetCropMarkCountX(), 4);
  EXPECT_DOUBLE_EQ(a.GetCropMarkRepeatHorizontal(-1), -1);
  EXPECT_DOUBLE_EQ(a.GetCropMarkRepeatVertical(-1), -1);

  seed();
  // Type 2 belongs to neither kind and removes nothing: the count 3 and the distance 80 both
  // survive.
  a.SetCropMarkDistributionType(2);
  EXPECT_EQ(a.GetCropMarkCountY(), 3);
  EXPECT_DOUBLE_EQ(a.GetCropMarkRepeatVertical(-1), 80);
  EXPECT_EQ(a.GetCropMarkDistributionType(), 2);
}

TEST_F(Marks, CropMarkTypesByTranslatedNameAndTheOfferedList) {
  LogIn();
  ProductionAdapter a;
  On(a, TT_JOB, kJob);
  wxArrayString names;
  a.GetCropMarkTypeNames(names);
  // The order is part of the check. "T:FOTOBA XL" is not offered here, although its name still
  // resolves to code 18 below.
  EXPECT_EQ(std::vector<wxString>(names.begin(), names.end()),
            (std::vector<wxString>{"T:Standard", "T:kEDGE_CORNER", "T:kFRAME", "T:kTOMBO", "T:FOTOBA WR",
                                   "T:FOTOBA DIGITRIM", "T:FOTOBA"}));
  // Names are compared exactly with the translated text, so "FOTOBA XL" without its "T:" and
  // "t:Standard" in the wrong case give 0. The i-cut names work the other way round: they match
  // untranslated, and "T:i-cut ring" gives 0 even though the dictionary holds that text.
  const std::vector<std::pair<const char*, int>> cases{
      {"T:Standard", 1},   {"T:FOTOBA DIGITRIM", 5}, {"T:FOTOBA XL", 18}, {"T:FOTOBA WR", 17},
      {"T:FOTOBA", 38},    {"FOTOBA XL", 0},         {"i-cut filled", 6}, {"i-cut reverse", 7},
      {"i-cut ring", 8},   {"T:i-cut ring", 0},      {"t:Standard", 0},   {"", 0}};
  for (const auto& [name, code] : cases) EXPECT_EQ(a.GetCropMarkTypeFromName(name), code) << name;
  EXPECT_EQ(a.GetCropMarkTypeName(18), "T:FOTOBA XL");
  EXPECT_EQ(a.GetCropMarkTypeName(8), "i-cut ring");
  // A code without a name reads as the translated "none", the same text as code 0.
  EXPECT_EQ(a.GetCropMarkTypeName(9), "T:kNone");

  a.SetCropMarkTypeByName("T:FOTOBA XL");
  EXPECT_EQ(a.GetCropMarkType(), 18);
  // An unknown name does not keep the earlier choice: it resolves to 0, and the type 18 set just
  // before is lost.
  a.SetCropMarkTypeByName("T:unknown");
  EXPECT_EQ(a.GetCropMarkType(), 0);
}

TEST_F(Marks, PrintStatesAreWrittenOnlyWhenTheyChange) {
  SetDouble(TT_JOB, kJob, "Edit/CropMark/PrintState", 2.7);  // read cut toward zero
  SetInt(TT_JOB, kJob, "Edit/GrommetMark/PrintState", 1);
  LogIn();
  ProductionAdapter a;
  On(a, TT_JOB, kJob);
  EXPECT_EQ(a.GetCropMarkPrintState(), 2);
  // The comparison uses the value as it is read. The stored 2.7 reads as 2, so setting 2 counts as
  // no change, returns false and leaves nothing pending.
  EXPECT_FALSE(a.SetCropMarkPrintState(2));
  EXPECT_FALSE(a.SetGrommetMarkPrintState(1));
  EXPECT_FALSE(Pending(TT_JOB, kJob));
  EXPECT_TRUE(a.SetCropMarkPrintState(0));
  EXPECT_TRUE(a.SetGrommetMarkPrintState(3));
  Accept(TT_JOB, kJob);
  EXPECT_FALSE(Pending(TT_JOB, kJob));
  EXPECT_EQ(ServerValue(TT_JOB, kJob, "Edit/CropMark/PrintState"), "0");
  EXPECT_EQ(ServerValue(TT_JOB, kJob, "Edit/GrommetMark/PrintState"), "3");
}

TEST_F(Marks, OneOffsetForTheGapAndAllFourSides) {
  LogIn();
  ProductionAdapter a;
  On(a, TT_JOB, kJob);
  // This one call has to reach five keys. The bleed is set afterwards to show that it leaves the
  // offsets at 7.5.
  a.SetCropMarkOffset(7.5);
  a.SetCropMarkBleed(1, 2, 3, 4);
  Accept(TT_JOB, kJob);
  for (const char* key : {"Edit/CropMark/Gap", "Edit/CropMark/OffsetLeftMM", "Edit/CropMark/OffsetRightMM",
                          "Edit/CropMark/OffsetTopMM", "Edit/CropMark/OffsetBottomMM"})
    EXPECT_EQ(ServerValue(TT_JOB, kJob, key), "7.5") << key;
  double l = 0, r = 0, t = 0, b = 0;
  a.GetCropMarkBleed(l, r, t, b);
  // Four different numbers make the check fail if the getter hands back the sides in another order
  // than the setter took them.
  EXPECT_EQ(std::vector<double>({l, r, t, b}), std::vector<double>({1, 2, 3, 4}));
}

TEST_F(Marks, GrommetDefaultsColourBytesAndTypeNames) {
  SetText(TT_JOB, kChild, "GrommetMark/PresetName", "Banner");
  SetInt(TT_JOB, kChild, "GrommetMark/PresetId", 4);
  LogIn();
  ProductionAdapter a;
  On(a, TT_JOB, kJob);
  EXPECT_EQ(a.GetGrommetMarkType(), 1);
  EXPECT_DOUBLE_EQ(a.GetGrommetMarkDiameter(), 5);
  EXPECT_DOUBLE_EQ(a.GetGrommetMarkLineThickness(), 1);
  EXPECT_DOUBLE_EQ(a.GetGrommetMarkOffset(), 0);
  EXPECT_EQ(a.GetGrommetMarkOffsetType(), 1);
  EXPECT_FALSE(a.GetGrommetMarkApplyToSheet());
  // Black is written like any colour.
  a.SetGrommetMarkColor(0, 0, 0);
  Accept(TT_JOB, kJob);
  EXPECT_EQ(ServerValue(TT_JOB, kJob, "Edit/GrommetMark/Color/Green"), "0");
  // 255 and 128 do not fit a signed char, so the round trip would fail if a component were
  // narrowed to one on the way.
  a.SetGrommetMarkColor(255, 128, 7);
  unsigned char r = 0, g = 0, b = 0;
  a.GetGrommetMarkColor(r, g, b);
  EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>({255, 128, 7}));

  wxArrayString names;
  // The entry must be gone afterwards: the getter fills the list anew instead of appending to what
  // the caller passes in.
  names.Add("stale");
  a.GetGrommetMarkTypeNames(names);
  EXPECT_EQ(std::vector<wxString>(names.begin(), names.end()),
            (std::vector<wxString>{"T:CIRCLE", "T:RING", "T:CROSSHAIR"}));
  wxString preset;
  int id = 0;
  On(a, TT_JOB, kChild).GetGrommetMarkPreset(preset, id);
  EXPECT_EQ(preset, "Banner");
  EXPECT_EQ(id, 4);
}

}  // namespace
