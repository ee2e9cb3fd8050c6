// The colour verifier's tolerance presets and the verification page's value and flag tables,
// against the seeded simulated server.
#include <string>
#include <vector>

#include <settara/SetMultiParList.h>

#include "VerifierFixture.h"

namespace {

// A workflow besides the one the adapter stands on: it holds a comparison method on its second
// strip in one test and receives copied flags in another. It has to differ from kWorkflow, or the
// copy test would no longer show that the target can be another ticket than the adapter's own.
constexpr int kOtherWorkflow = 3;
constexpr int kPreset = 5;
// The id alone does not make this a PSD preset. Tests seed PSD keys on it, and also
// "FograPSDPreset" where the preset's own kind decides what is read.
constexpr int kPsdPreset = 6;
// The rows that a plain preset's flags fill: 0 to 22 and 26, so 24 of the 27 rows, with 23, 24 and
// 25 left out. The order is of no account, as the test looks each row up by its number.
const std::vector<int> kNonPsdRows{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 21, 22, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 26};

using Tolerances = VerifierFixture;

// Gives the three level names of one criterion in the order A, B, C. Values and flags are seeded
// by position in the name list, so the order here decides which number belongs to which level.
std::vector<std::string> PsdNames(const std::string& criterion) {
  return {criterion + " A", criterion + " B", criterion + " C"};
}

TEST(VerifierValueText, ValuesAndTheirDecimals) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  // -1 is the "no value" mark whatever the decimals, while -2 is an ordinary number. Zero decimals
  // prints the number as it stands (2.5 stays "2.5"), and counts out of range, such as 5 and -1,
  // fall back to two. 0.25 is an exact binary tie and rounds to the even digit, "0.2".
  const Case cases[] = {{-1, 0, "--"},      {-1, 2, "--"},       {2.5, 0, "2.5"},    {3.0, 0, "3"},
                        {0.125, 3, "0.125"}, {0.126, 5, "0.13"}, {12.5, 2, "12.50"}, {0.25, 1, "0.2"},
                        {100, 0, "100"},     {-2, -1, "-2.00"}};
  for (const Case& c : cases)
    EXPECT_EQ(MarquillColorVerifierAdapter::FormatValue(c.value, c.decimals), c.text) << c.value << " " << c.decimals;

  struct Shown {
    double value;
    int editable, stored, decimals;
  };
  // A stored count wins over the rest: 1.25 with a stored 0 gives 0, and a stored 4 comes back as
  // 2. With -1 stored, an editable preset gives 1, otherwise the value decides: 1.25 gives 2 and
  // 1.5 gives 1. For 1.05 and 1.999 the answer is 0, which FormatValue prints unrounded.
  const Shown shown[] = {{1.25, 0, -1, 2}, {1.5, 0, -1, 1}, {1.05, 0, -1, 0}, {1.999, 0, -1, 0},
                         {1.25, 0, 4, 2},  {1.25, 0, 0, 0}, {1.25, 1, -1, 1}, {-1, 0, -1, 0}};
  for (const Shown& s : shown)
    EXPECT_EQ(MarquillColorVerifierAdapter::GetDisplayDecimals(s.value, s.editable, s.stored), s.decimals)
        << s.value << " " << s.editable << " " << s.stored;
}

TEST_F(Tolerances, PresetsAreListedCreatedAndDeleted) {
  SetInt(TT_VERIFIERPRESET, 1, "ShowInClient", 1);
  SetInt(TT_VERIFIERPRESET, 1, "PresetID", 1);
  SetText(TT_VERIFIERPRESET, 1, "Name", "Normative");
  SetInt(TT_VERIFIERPRESET, 2, "ShowInClient", 0);
  SetInt(TT_VERIFIERPRESET, 2, "PresetID", 2);
  SetText(TT_VERIFIERPRESET, 2, "Name", "Hidden");
  LogIn();
  MarquillColorVerifierAdapter a;
  On(a, TT_WORKFLOW, kWorkflow);
  ItemListArray presets;
  // The list starts with a foreign entry to show that the call replaces the contents instead of
  // appending. Preset 2 has "ShowInClient" 0 and is left out, so exactly one entry remains.
  presets.Add(new ItemListEntry{99, "stale"});
  a.GetVerifierPresetList(presets);
  ASSERT_EQ(presets.size(), 1u);
  EXPECT_EQ(presets[0]->id, 1);
  EXPECT_EQ(presets[0]->name, "Normative");

  SETMULTIPAR_LIST list(true);
  list.Add("Name", STICKET_TYPE_STRING, "Mine", -1);
  // The parameter list takes an integer by address, so the value needs a named variable.
  const int32_t show = 1;
  list.Add("ShowInClient", STICKET_TYPE_INT, &show, -1);
  EXPECT_TRUE(a.CreatePreset(list));
  a.GetVerifierPresetList(presets);
  ASSERT_EQ(presets.size(), 2u);
  // The order of the two listed presets is not assumed: the new one is whichever does not have id
  // 1.
  const int created = presets[0]->id == 1 ? presets[1]->id : presets[0]->id;
  // The caller's list held no "PresetID". CreatePreset writes the new ticket's own id there, and
  // the two must agree because the listing reports presets by id.
  EXPECT_EQ(ServerValue(TT_VERIFIERPRESET, created, "PresetID"), std::to_string(created));
  EXPECT_EQ(ServerValue(TT_VERIFIERPRESET, created, "Name"), "'Mine'");
  EXPECT_EQ(a.GetPresetName(created), "Mine");

  // Being hidden from the client does not protect a preset: 2 is deleted along with the created
  // one, while 1, which was not named, stays.
  a.DeletePresets({created, 2});
  EXPECT_FALSE(Server().hasTicket(TT_VERIFIERPRESET, created));
  EXPECT_FALSE(Server().hasTicket(TT_VERIFIERPRESET, 2));
  EXPECT_TRUE(Server().hasTicket(TT_VERIFIERPRESET, 1));
  // The array holds raw pointers, so the entries of the last listing are freed by hand.
  for (ItemListEntry* item : presets) delete item;
}

TEST_F(Tolerances, WithoutASessionNoPresetIsCreated) {
  MarquillColorVerifierAdapter a;
  SETMULTIPAR_LIST list(true);
  list.Add("Name", STICKET_TYPE_STRING, "Mine", -1);
  EXPECT_FALSE(a.CreatePreset(list));
  EXPECT_EQ(list.Count(), 1u);  // no "PresetID" for a ticket that was not made
}

TEST_F(Tolerances, APresetIsInUseWhileAWorkflowComparesAStripWithIt) {
  SetInt(TT_WORKFLOW, kOtherWorkflow, "Workflow/Verify/ComparisonMethod2", 12);
  // The stored -1 is deliberate: it equals one of the ids asked for in the {-1, 0} check below,
  // which must still be answered with "not in use".
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/Verify/ComparisonMethod", -1);
  LogIn();
  MarquillColorVerifierAdapter a;
  EXPECT_FALSE(a.ArePresetsNotInUse({12}));
  // One used id is enough to refuse the whole set: 12 sits on the other workflow's second strip,
  // though 4 is free.
  EXPECT_FALSE(a.ArePresetsNotInUse({4, 12}));
  EXPECT_TRUE(a.ArePresetsNotInUse({4}));
  EXPECT_TRUE(a.ArePresetsNotInUse({-1, 0}));  // no preset at all is never in use
  // A method changed but not yet accepted counts.
  a.SetIntValue(TT_WORKFLOW, kWorkflow, "Workflow/Verify/ComparisonMethod", 4, -1);
  // The same question was answered with true before the change. Nothing has been sent to the
  // server in between, so the answer must take pending values into account.
  EXPECT_FALSE(a.ArePresetsNotInUse({4}));
}

TEST_F(Tolerances, PresetKeysAndTheKindTheyAreReadFor) {
  SetInt(TT_VERIFIERPRESET, kPsdPreset, "FograPSDPreset", 1);
  SetInt(TT_VERIFIERPRESET, kPsdPreset, "UserCreated", 3);
  SetInt(TT_VERIFIERPRESET, kPsdPreset, "DeltaEMethode", 4);
  // Both presets get both sets of keys, with one entry under the plain keys and three under the
  // PSD keys. The length of a result therefore tells which set was read.
  for (int id : {kPreset, kPsdPreset}) {
    SetTexts(TT_VERIFIERPRESET, id, "Values/Name", {"Average"});
    SetTexts(TT_VERIFIERPRESET, id, "Values/PSDName", PsdNames("PSD Average all patches"));
    SetNumbers<double>(TT_VERIFIERPRESET, id, "Values/Preset", {1.5});
    SetNumbers<double>(TT_VERIFIERPRESET, id, "Values/PSDPreset", {2, 3, 4});
    SetNumbers<int>(TT_VERIFIERPRESET, id, "Values/UsedForResult", {1});
    SetNumbers<int>(TT_VERIFIERPRESET, id, "Values/UsedForPSDResult", {2, 2, 1});
  }
  SetNumbers<int>(TT_VERIFIERPRESET, kPreset, "Values/DecimalPlaces", {1, 2});
  // Makes strip 2 a PSD strip and leaves strip 1 without the key. Other tests use 1 here, so the
  // kind does not hang on one particular number.
  SetInt(TT_WORKFLOW, kWorkflow, "Remote/Measurement2/PSDPreset", 2);
  LogIn();
  MarquillColorVerifierAdapter a;
  On(a, TT_WORKFLOW, kWorkflow);
  // An absent preset's defaults.
  EXPECT_EQ(a.GetPresetName(kPreset), "");
  EXPECT_EQ(a.GetShowInClient(kPreset), -1);
  EXPECT_EQ(a.IsEditable(kPreset), 0);
  EXPECT_FALSE(a.IsUserCreated(kPreset));
  EXPECT_EQ(a.IsUsedForDynamicWedge(kPreset), 0);
  // The defaults differ from key to key: -1 for the visibility and the PSD mark, 0 for the
  // editable and dynamic wedge flags, but 1 for the delta E method.
  EXPECT_EQ(a.GetDeltaEMethod(kPreset), 1);
  EXPECT_EQ(a.GetFograPSDPreset(kPreset), -1);
  // The stored value is 3, so the flag is not limited to 1.
  EXPECT_TRUE(a.IsUserCreated(kPsdPreset));
  EXPECT_EQ(a.GetDeltaEMethod(kPsdPreset), 4);
  wxVector<int> ints;
  a.GetDecimalPlaces(kPreset, ints);
  EXPECT_EQ(std::vector<int>(ints.begin(), ints.end()), (std::vector<int>{1, 2}));

  // The preset's own kind.
  wxArrayString names;
  wxVector<double> values;
  a.GetPresetCriteriaNames(kPreset, names);
  EXPECT_EQ(names, wxArrayString(1, std::vector<wxString>{"Average"}.data()));
  a.GetPresetCriteriaNames(kPsdPreset, names);
  // The array still held one name from the call before. Three, not four, shows that the getter
  // replaces what it is given.
  EXPECT_EQ(names.size(), 3u);
  a.GetPresetUsedForResult(kPsdPreset, ints);
  EXPECT_EQ(std::vector<int>(ints.begin(), ints.end()), (std::vector<int>{2, 2, 1}));
  a.GetPresetUsedForResult(kPreset, ints);
  EXPECT_EQ(std::vector<int>(ints.begin(), ints.end()), (std::vector<int>{1}));
  a.GetPresetValuesArray(kPsdPreset, values);
  EXPECT_EQ(std::vector<double>(values.begin(), values.end()), (std::vector<double>{2, 3, 4}));
  a.GetPresetValuesArray(kPreset, values);
  EXPECT_EQ(std::vector<double>(values.begin(), values.end()), (std::vector<double>{1.5}));
  // The strip's kind: strip 2 compares with PSD tolerances, strip 1 not.
  a.GetCriteriaNamesForStrip(kPreset, names, 2);
  // kPreset has no PSD mark and lists one name when asked by its own kind. Through strip 2 it
  // lists three, so the strip's kind overrides the preset's.
  EXPECT_EQ(names.size(), 3u);
  a.GetPresetValuesForStrip(kPreset, values, 1);
  EXPECT_EQ(std::vector<double>(values.begin(), values.end()), (std::vector<double>{1.5}));
  a.GetPresetValuesForStrip(kPsdPreset, values, 2);
  EXPECT_EQ(values.size(), 3u);
}

TEST_F(Tolerances, StripValuesGoToTheKeysOfTheStripsKind) {
  SetInt(TT_WORKFLOW, kWorkflow, "Remote/Measurement2/PSDPreset", 1);
  LogIn();
  MarquillColorVerifierAdapter a;
  On(a, TT_WORKFLOW, kWorkflow);
  wxVector<int> decimals;
  decimals.push_back(1);
  decimals.push_back(3);
  wxVector<double> values;
  values.push_back(2.5);
  const wxArrayString names(1, std::vector<wxString>{"Average"}.data());
  // The same numbers go to both strips, so only the key they land under can differ. Nothing is
  // accepted here: the checks below read the adapter's pending values.
  for (int strip : {1, 2}) {
    a.SetDecimalPlacesForStrip(decimals, strip);
    a.SetPresetValuesForStrip(values, strip);
    a.SetComparisonCriteriaNames(names, strip);
  }
  EXPECT_EQ(a.GetIntValue(1, "Remote/Measurement/Values/Decimal", -1), 3);
  EXPECT_EQ(a.GetIntValue(1, "Remote/Measurement2/Values/PSDDecimal", -1), 3);
  // The plain key of the PSD strip has to stay untouched, so the read falls back to its default of
  // -1.
  EXPECT_EQ(a.GetIntValue(1, "Remote/Measurement2/Values/Decimal", -1), -1);
  EXPECT_DOUBLE_EQ(a.GetDoubleValue(0, "Remote/Measurement/Values/Preset", -1), 2.5);
  EXPECT_DOUBLE_EQ(a.GetDoubleValue(0, "Remote/Measurement2/Values/PSDPreset", -1), 2.5);
  EXPECT_EQ(a.GetStringValue(0, "Remote/Measurement2/Values/PSDName", ""), "Average");
  EXPECT_EQ(a.GetStringValue(0, "Remote/Measurement/Values/Name", ""), "Average");
  // Takes the index first and the strip second. Strip 2 finds its 1 under the PSD key, and index 2
  // lies past the two stored counts and gives -1.
  EXPECT_EQ(a.GetDecimalPlacesOfValue(0, 2), 1);
  EXPECT_EQ(a.GetDecimalPlacesOfValue(1, 1), 3);
  EXPECT_EQ(a.GetDecimalPlacesOfValue(2, 1), -1);
}

TEST_F(Tolerances, AStripWithoutValuesShowsNoValueInAnyRow) {
  // Each criterion counts for the result, so masking cannot blank a cell. A masked cell would read
  // "T:--", a cell without a value reads "--".
  std::vector<int> decides(27, 1);
  SetNumbers<int>(TT_VERIFIERPRESET, kPreset, "Values/UsedForResult", decides);
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/Verify/ComparisonMethod", kPreset);
  LogIn();
  MarquillColorVerifierAdapter a;
  On(a, TT_WORKFLOW, kWorkflow);
  // Row 40 does not exist on the page. The size of 27 afterwards shows that old rows are dropped
  // before the table is filled.
  VerifierResultTable table{{40, "stale"}};
  a.GetComparisonPresetValues(table, 1);
  ASSERT_EQ(table.size(), 27u);
  for (const auto& [row, text] : table) EXPECT_EQ(text, "--") << row;
}

TEST_F(Tolerances, ValueCellsTakeTheStripsThePresetsOrTheValuesOwnDecimals) {
  std::vector<double> values(27, -1);
  values[0] = 1.25;  // preset decimals absent: its own 2
  values[1] = 3;     // the strip's decimals 1
  values[2] = 4.567;  // the preset's decimals 0
  values[21] = 0.5;
  values[26] = 7;
  SetNumbers<double>(TT_WORKFLOW, kWorkflow, "Remote/Measurement/Values/Preset", values);
  SetNumbers<int>(TT_WORKFLOW, kWorkflow, "Remote/Measurement/Values/Decimal", {-1, 1, -1});
  // Decimals are looked up on the strip first and then on the preset. Row 1 has 1 on the strip and
  // 3 here and shows "3.0", not "3.000". Row 2 has -1 on the strip and takes the 0 from here,
  // which prints 4.567 in full.
  SetNumbers<int>(TT_VERIFIERPRESET, kPreset, "Values/DecimalPlaces", {-1, 3, 0});
  SetNumbers<int>(TT_VERIFIERPRESET, kPreset, "Values/UsedForResult", std::vector<int>(27, 1));
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/Verify/ComparisonMethod", kPreset);
  LogIn();
  MarquillColorVerifierAdapter a;
  On(a, TT_WORKFLOW, kWorkflow);
  VerifierResultTable table;
  a.GetComparisonPresetValues(table, 1);
  EXPECT_EQ(table[0], "1.25");
  EXPECT_EQ(table[1], "3.0");
  EXPECT_EQ(table[2], "4.567");
  // Rows 21 and 26 lie past both decimal lists, so the value's own decimals count: one for 0.5,
  // none for 7.
  EXPECT_EQ(table[21], "0.5");
  EXPECT_EQ(table[26], "7");
  EXPECT_EQ(table[23], "--");
  // An editable preset shows one decimal where nothing else says.
  a.SetIntValue(TT_VERIFIERPRESET, kPreset, "Editable", 1, -1);
  a.GetComparisonPresetValues(table, 1);
  // Row 0 has no count on the strip or the preset, so it falls from two decimals to one. 1.25 is
  // an exact tie and rounds to the even digit.
  EXPECT_EQ(table[0], "1.2");
  EXPECT_EQ(table[26], "7.0");
}

TEST_F(Tolerances, CriteriaTheResultIgnoresAreMasked) {
  std::vector<double> values(27, 2);
  SetNumbers<double>(TT_WORKFLOW, kWorkflow, "Remote/Measurement/Values/Preset", values);
  SetNumbers<double>(TT_WORKFLOW, kWorkflow, "Remote/Measurement2/Values/Preset", values);
  // 1 counts for the result, 2 is informative, 0 is ignored and -1 is absent. Rows past the end of
  // the list are treated like absent ones, which is why row 26 is masked too.
  SetNumbers<int>(TT_VERIFIERPRESET, kPreset, "Values/UsedForResult", {1, 2, 0, -1});
  SetNumbers<int>(TT_VERIFIERPRESET, kPreset, "Values/DecimalPlaces", std::vector<int>(27, 0));
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/Verify/ComparisonMethod", kPreset);
  // Strip 2 has no preset: the workflow's own flags.
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/Verify/ComparisonMethod2", -1);
  SetNumbers<int>(TT_WORKFLOW, kWorkflow, "NoPresetSelected/Values/UsedForResult2", {2, 1, 1});
  // Strip 1 has a preset, so these zeros must not be read for it. If they were, or if strip 2 took
  // this list instead of its own, the unmasked cells expected below would be masked.
  SetNumbers<int>(TT_WORKFLOW, kWorkflow, "NoPresetSelected/Values/UsedForResult", {0, 0, 0});
  LogIn();
  MarquillColorVerifierAdapter a;
  On(a, TT_WORKFLOW, kWorkflow);
  struct Case {
    int strip;
    bool informative;
    std::vector<std::string> first;  // rows 0 to 3
  };
  const Case cases[] = {
      {1, true, {"2", "2", "T:--", "T:--"}},
      {1, false, {"2", "T:--", "T:--", "T:--"}},
      {2, true, {"2", "2", "2", "T:--"}},
      {2, false, {"T:--", "2", "2", "T:--"}},
  };
  for (const Case& c : cases) {
    VerifierResultTable table;
    // With informative values on, flags 1 and 2 keep their cell; with them off, only flag 1 does.
    // Strip 2's flags are 2, 1, 1, so row 0 is the one that changes.
    a.GetComparisonPresetValues(table, c.strip, c.informative);
    for (int row = 0; row < 4; ++row) EXPECT_EQ(table[row], c.first[row]) << c.strip << c.informative << row;
    EXPECT_EQ(table[26], "T:--");
  }
  VerifierResultTable empty;
  // Masking changes cells that are there and must not create rows in an empty table.
  a.MaskIgnoredValues(empty, 1, true);
  EXPECT_TRUE(empty.empty());
}

TEST_F(Tolerances, ThePsdIndexMapPlacesEachLevelByItsName) {
  std::vector<std::string> names{"Not a criterion", "PSD Spot Color delta E B", "PSD Black point delta L A",
                                 "PSD Black point delta L A"};
  SetTexts(TT_WORKFLOW, kWorkflow, "Remote/Measurement/Values/PSDName", names);
  SetInt(TT_WORKFLOW, kWorkflow, "Remote/Measurement/PSDPreset", 1);
  SetTexts(TT_WORKFLOW, kWorkflow, "Remote/Measurement2/Values/Name", {"PSD Maximum CMYK Delta Ch C"});
  LogIn();
  MarquillColorVerifierAdapter a;
  On(a, TT_WORKFLOW, kWorkflow);
  PsdIndexMap map;
  // A slot is three times the criterion's number plus the level, A being 0. "PSD Spot Color delta
  // E B" is criterion 8 at level 1, so 25, and it points to index 1 of the names. An unknown name
  // gets no entry.
  a.BuildPSDIndexMap(1, map);
  EXPECT_EQ(map, (PsdIndexMap{{25, 1}, {0, 3}}));  // the later of equal names wins
  PsdIndexMap full;
  // Slots already in the map are kept, and those without a matching name are set to -1. No 7 may
  // survive, or a stale index would point at a foreign value.
  for (int slot = 0; slot < 30; ++slot) full[slot] = 7;
  a.BuildPSDIndexMap(1, full);
  ASSERT_EQ(full.size(), 30u);
  for (const auto& [slot, index] : full) EXPECT_EQ(index, slot == 25 ? 1 : slot == 0 ? 3 : -1) << slot;
  // A strip that is not PSD reads its plain names.
  a.BuildPSDIndexMap(2, map);
  // The one name is criterion 9 at level C, so slot 3 * 9 + 2 = 29, and it is the first in the
  // list.
  EXPECT_EQ(map.at(29), 0);
}

TEST_F(Tolerances, PsdValuesShowTheirThreeLevelsSideBySide) {
  std::vector<std::string> names = PsdNames("PSD Average all patches");  // slots 6 to 8, row 5
  for (const auto& n : PsdNames("PSD Maximum Paper White")) names.push_back(n);  // slots 12 to 14, row 4
  for (const auto& n : PsdNames("PSD White point delta E")) names.push_back(n);  // slots 3 to 5, row 25
  SetTexts(TT_WORKFLOW, kWorkflow, "Remote/Measurement/Values/PSDName", names);
  SetNumbers<double>(TT_WORKFLOW, kWorkflow, "Remote/Measurement/Values/PSDPreset",
                     {1.5, 2, 10.25, -1, -1, -1, 3, 4, 5});
  // Decimals by criterion number: slot 3 reads element 1.
  SetNumbers<int>(TT_WORKFLOW, kWorkflow, "Remote/Measurement/Values/PSDDecimal", {-1, 1});
  SetInt(TT_WORKFLOW, kWorkflow, "Remote/Measurement/PSDPreset", 1);
  SetInt(TT_WORKFLOW, kWorkflow, "Workflow/Verify/ComparisonMethod", kPsdPreset);
  // Read by the position of the name, not by slot. "Average" has 2, 2, 2 and is merely
  // informative; "White point" has 0, 0, 1, and its single deciding level is enough to keep the
  // whole row.
  SetNumbers<int>(TT_VERIFIERPRESET, kPsdPreset, "Values/UsedForPSDResult", {2, 2, 2, 1, 1, 1, 0, 0, 1});
  LogIn();
  MarquillColorVerifierAdapter a;
  On(a, TT_WORKFLOW, kWorkflow);
  PsdIndexMap map;
  a.BuildPSDIndexMap(1, map);
  const std::string key = "Remote/Measurement/Values/PSDPreset";
  // No decimals are stored for criterion 2, so the finest of the three values sets them for all:
  // 10.25 needs two. Two spaces part the levels, and a text shorter than five characters gets two
  // more for each missing one.
  EXPECT_EQ(a.FormatValueTriple(6, key.c_str(), map, -1, 1), "  1.50    2.00  10.25");
  EXPECT_EQ(a.FormatValueTriple(12, key.c_str(), map, -1, 1), "--");  // all three -1
  // Slot 3 is criterion 1, whose stored count is 1. "3.0" is two characters short of five and gets
  // four spaces.
  EXPECT_EQ(a.FormatValueTriple(3, key.c_str(), map, -1, 1), "    3.0      4.0      5.0");
  EXPECT_EQ(a.FormatValueTriple(9, key.c_str(), map, -1, 1), "--");  // no such criterion

  struct Case {
    bool informative;
    const char* row5;
    const char* row25;
  };
  for (const Case& c : {Case{true, "  1.50    2.00  10.25", "    3.0      4.0      5.0"},
                        Case{false, "--", "    3.0      4.0      5.0"}}) {
    VerifierResultTable table;
    a.GetComparisonPSDValues(table, 1, map, c.informative);
    ASSERT_EQ(table.size(), 27u);
    EXPECT_EQ(table[5], c.row5) << c.informative;
    EXPECT_EQ(table[25], c.row25) << c.informative;
    // The Paper White levels carry flag 1, so this dash comes from their three -1 values and not
    // from the flags.
    EXPECT_EQ(table[4], "--");
    EXPECT_EQ(table[0], "--");
  }
}

TEST_F(Tolerances, ResultFlagsShowEachCriterionsRole) {
  std::vector<int> flags(27, 0);
  for (size_t i = 0; i < flags.size(); ++i) flags[i] = static_cast<int>(i % 3);
  SetNumbers<int>(TT_VERIFIERPRESET, kPreset, "Values/UsedForResult", flags);
  SetNumbers<int>(TT_WORKFLOW, kWorkflow, "NoPresetSelected/Values/UsedForPSDResult2", {1, 1, 1, 2, 2, 2, 1, 2, 1});
  SetInt(TT_WORKFLOW, kWorkflow, "Remote/Measurement2/PSDPreset", 1);
  std::vector<std::string> names = PsdNames("PSD Average all patches");              // row 5
  for (const auto& n : PsdNames("PSD Maximum all patches")) names.push_back(n);      // row 6
  for (const auto& n : PsdNames("PSD Maximum CMYK Delta Ch")) names.push_back(n);    // row 26
  SetTexts(TT_WORKFLOW, kWorkflow, "Remote/Measurement2/Values/PSDName", names);
  LogIn();
  MarquillColorVerifierAdapter a;
  On(a, TT_WORKFLOW, kWorkflow);
  VerifierResultTable table;
  // Strip 1 is not PSD, so an empty map will do: each row takes the flag at its own index.
  a.GetUsedForResultFlags(table, kPreset, 1, PsdIndexMap());
  ASSERT_EQ(table.size(), 24u);
  for (const int row : kNonPsdRows) EXPECT_EQ(table[row], std::to_string(row % 3)) << row;

  PsdIndexMap map;
  a.BuildPSDIndexMap(2, map);
  // The clearing is needed: mixed levels leave a row as it was, and row 26 still holds "2" from
  // the call above, which would spoil the count of 0 below.
  table.clear();
  a.GetUsedForResultFlags(table, -1, 2, map);  // no preset: the workflow's flags
  // A PSD row gets a flag when its three levels agree. Here 1, 1, 1 gives "1", 2, 2, 2 gives "2",
  // and 1, 2, 1 gives no row.
  EXPECT_EQ(table[5], "1");
  EXPECT_EQ(table[6], "2");
  EXPECT_EQ(table.count(26), 0u);  // mixed levels leave the row alone
  EXPECT_EQ(table[24], "-1");      // an absent criterion
  EXPECT_EQ(table[0], "-1");
}

TEST_F(Tolerances, APresetsFlagsAreCopiedToTheWorkflow) {
  std::vector<int> flags(27);
  // The offset makes each flag tell its index and keeps it apart from the target's zeros.
  for (int i = 0; i < 27; ++i) flags[i] = 100 + i;
  SetNumbers<int>(TT_VERIFIERPRESET, kPreset, "Values/UsedForResult", flags);
  SetNumbers<int>(TT_VERIFIERPRESET, kPsdPreset, "Values/UsedForPSDResult", {2, 1});
  // Longer than the preset's two flags on purpose: the result {2, 1} shows that the list is
  // replaced as a whole, with no old tail.
  SetNumbers<int>(TT_WORKFLOW, kOtherWorkflow, "NoPresetSelected/Values/UsedForPSDResult2", {0, 0, 0, 0});
  SetNumbers<int>(TT_WORKFLOW, kOtherWorkflow, "NoPresetSelected/Values/UsedForResult", std::vector<int>(27, 0));
  // Strip 2's kind is seeded on the adapter's own workflow, not on the target of the copy.
  SetInt(TT_WORKFLOW, kWorkflow, "Remote/Measurement2/PSDPreset", 1);
  LogIn();
  MarquillColorVerifierAdapter a;
  On(a, TT_WORKFLOW, kWorkflow);
  // Without a preset there is nothing to copy, and no change may be recorded on the target.
  a.CopyUsedForResultToWorkflow(-1, kOtherWorkflow, 1);
  EXPECT_FALSE(Pending(TT_WORKFLOW, kOtherWorkflow));
  a.CopyUsedForResultToWorkflow(kPreset, kOtherWorkflow, 1);
  a.CopyUsedForResultToWorkflow(kPsdPreset, kOtherWorkflow, 2);
  EXPECT_TRUE(Pending(TT_WORKFLOW, kOtherWorkflow));
  const char* key = "NoPresetSelected/Values/UsedForResult";
  int copied = 0;
  // The default of -7 is neither a seeded 0 nor a copied flag, so a missing element cannot pass
  // for either.
  for (int i = 0; i < 27; ++i)
    if (a.GetIntValue(TT_WORKFLOW, kOtherWorkflow, i, key, -7) == 100 + i) ++copied;
  EXPECT_EQ(copied, 24);
  // Rows 23 to 25 have no plain flag and keep the target's old values, though the preset holds 123
  // to 125 there.
  for (int row : {23, 24, 25}) EXPECT_EQ(a.GetIntValue(TT_WORKFLOW, kOtherWorkflow, row, key, -7), 0) << row;
  wxVector<int> psd;
  a.GetIntVector(TT_WORKFLOW, kOtherWorkflow, "NoPresetSelected/Values/UsedForPSDResult2", psd);
  EXPECT_EQ(std::vector<int>(psd.begin(), psd.end()), (std::vector<int>{2, 1}));
}

}  // namespace
