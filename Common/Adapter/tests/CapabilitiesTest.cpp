// What the preset's printer offers: options, print modes, resolutions, media types, smoothing
// and the custom-GUI description.
#include <climits>
#include <cstdint>
#include <utility>

#include "PrinterOptionsFixture.h"

namespace {

using namespace special_settings_test;
using Texts = std::vector<wxString>;
using Ints = std::vector<int>;

// Checks the adapter's answers for a full, a sparse, a bare and a linearised preset, with each
// adapter built from a preset id after LogIn(). Tests that need other server data seed it before
// LogIn(), or log off, seed and log in again. Adapters are returned by value, yet edits do not die
// with them: a change set through a temporary Preset() is still pending when another adapter asks.
// Many out parameters start with odd values, so the result shows whether the call wrote them or
// left them alone.
class Capabilities : public PrinterOptions {
 protected:
  QorvikMediaSpecialSettingsAdapter Sparse() { return QorvikMediaSpecialSettingsAdapter(kSparsePreset); }
  QorvikMediaSpecialSettingsAdapter WithLinearisation() { return QorvikMediaSpecialSettingsAdapter(kLinPreset); }
};

// An option's start is the sum of the counts listed before it. In kSparsePreset "Cutting" starts
// at 3 with an empty count that is taken as 1, so "Print direction" starts at 4; in kPreset the
// same count stays 0 and "Print direction" starts at 3. Names match whatever their case.
TEST_F(Capabilities, OptionsByNameCountEmptyOptionsOnlyForTheExceptionModels) {
  LogIn();
  struct Case {
    int preset;
    const char* name;
    int start, count;
    double defaultValue;
  } const cases[] = {
      {kPreset, "print DIRECTION", 3, 2, 4},  // after counts 3 and 0
      {kPreset, "Cutting", 3, 0, 1},
      {kSparsePreset, "Print direction", 4, 2, 0},  // model 261: the empty option owns one
      {kSparsePreset, "Cutting", 3, 1, 0},
      {kPreset, "Vacuum", 0, 0, -7},  // not listed: default untouched
  };
  for (const Case& c : cases) {
    // The 9s and the -7 tell two outcomes apart: for an unlisted name start and count are reset to
    // 0, while the default keeps the caller's value.
    int start = 9, count = 9;
    double value = -7;
    QorvikMediaSpecialSettingsAdapter(c.preset).FindOptionByName(start, count, value, c.name);
    EXPECT_EQ(start, c.start) << c.name;
    EXPECT_EQ(count, c.count) << c.name;
    EXPECT_EQ(value, c.defaultValue) << c.name;
  }
  auto preset = Preset();
  EXPECT_TRUE(preset.HasTwoPrintDirections());
  EXPECT_EQ(preset.GetPrintDirectionOptionDefault(), 4);
  EXPECT_EQ(preset.GetOptionDefaultByName("dry time"), 0);
  // A missing print direction gives -1, but a missing option looked up by name gives 0, the same
  // as a real default of 0. Only the first can be used to detect absence.
  EXPECT_EQ(QorvikMediaSpecialSettingsAdapter(kBarePreset).GetPrintDirectionOptionDefault(), -1);
  EXPECT_EQ(preset.GetOptionDefaultByName("Vacuum"), 0);
}

TEST_F(Capabilities, SupportedValuesAreScaledByTheirFactor) {
  LogIn();
  auto preset = Preset();
  EXPECT_DOUBLE_EQ(preset.GetOptionSupValue2(0), 2.5);
  EXPECT_DOUBLE_EQ(preset.GetOptionSupValue2(1), 25.0) << "factor 0 counts as 1";
  // With the step taken as 1, the 0.25 comes from the scaling alone; a raw step of 0 would have
  // given 0 whatever the factor.
  EXPECT_DOUBLE_EQ(preset.GetOptionSupStep(2), 0.25) << "step 0 counts as 1";
  EXPECT_DOUBLE_EQ(preset.GetOptionSupStep(1), 5.0);
  EXPECT_DOUBLE_EQ(preset.GetOptionSupValue1Scaled(0), 0.1);
  EXPECT_EQ(preset.GetOptionSupValue1(3), 10);
  EXPECT_EQ(preset.GetOptionSupName(4), "bi");
  // An index past the end is allowed and gives neutral values: 0 for a number, an empty name, and
  // 1.0 for a step.
  EXPECT_EQ(preset.GetOptionSupValue1(99), 0);
  EXPECT_DOUBLE_EQ(preset.GetOptionSupStep(99), 1.0);
  EXPECT_EQ(preset.GetOptionSupName(99), "");

  EXPECT_EQ(preset.GetOptionDefault(91, 0), 4);
  EXPECT_EQ(preset.GetOptionDefault(674, 0), 0) << "listed, no default element";
  // Asking again with 9 shows that the 0 above was the caller's fallback and not a stored default.
  EXPECT_EQ(preset.GetOptionDefault(674, 9), 9);
  EXPECT_EQ(Sparse().GetOptionDefault(674, 0), 0) << "not listed";
}

TEST_F(Capabilities, RangesAndPresenceTests) {
  LogIn();
  // Captures from here on, so it has to exist before the call whose message is checked.
  LogCapture log;
  auto preset = Preset();
  int start = 0, count = 0;
  EXPECT_FALSE(preset.IsMetallicInkModeSupported(start, count));
  // Even when the option is not found, start has moved past the whole list: 3 + 0 + 2 = 5. The
  // return value, not start, tells whether the range means anything.
  EXPECT_EQ(start, 5) << "every count walked is added";
  EXPECT_TRUE(log.Has("IsMetallicInkModeSupported():  Metallic Ink Mode is NOT Supported"));
  // Starts at 7 so that both outcomes are visible writes: 2 for the position of option 91, then -1
  // for option 95, which replaces the 2.
  int index = 7;
  EXPECT_TRUE(preset.FindOption91(index));
  EXPECT_EQ(index, 2);
  EXPECT_FALSE(preset.FindOption95(index));
  EXPECT_EQ(index, -1);
  EXPECT_TRUE(preset.IsOption15Supported());
  EXPECT_TRUE(preset.IsOption15DefaultZero());
  EXPECT_TRUE(preset.IsOption86Supported());
  EXPECT_FALSE(preset.IsOption87Supported());
  EXPECT_TRUE(preset.IsOption143Missing());
  EXPECT_EQ(preset.GetPrinterModelID(), 3602);
  EXPECT_EQ(preset.GetManufacturerID(), 19);
  EXPECT_TRUE(preset.IsHP25500Model());
  EXPECT_TRUE(preset.IsPrinterResolutionSupported()) << "model 3602 without option 57";
  EXPECT_TRUE(preset.IsPrinterMediaTypeSupported());
  EXPECT_FALSE(Sparse().IsPrinterResolutionSupported());
  EXPECT_FALSE(Sparse().IsHP25500Model());
  EXPECT_FALSE(QorvikMediaSpecialSettingsAdapter(kBarePreset).IsOption15Supported());
}

TEST_F(Capabilities, PluginsComeFromTheModelsOwnTicket) {
  SetTexts(TT_PRINTEROPTIONS, 3602, K::kFeatureRectanglePlugins, {"rect-a", "rect-b"});
  // A decoy on a second options ticket: if the lookup used this ticket instead of 3602, "wrong"
  // would turn up in the list.
  SetTexts(TT_PRINTEROPTIONS, kSpecial, K::kFeatureRectanglePlugins, {"wrong"});
  LogIn();
  Texts ids;
  Preset().GetFeatureRectanglePluginIDs(ids);
  EXPECT_EQ(ids, (Texts{"rect-a", "rect-b"}));
}

TEST_F(Capabilities, Verdicts) {
  // Option 140 is added for the last contour cutting check: it turns the check box off even when
  // the server has feature 13.
  SetNumbers<int>(TT_PRINTEROPTIONS, kSparse, K::kOptionId, {15, 86, 91, 140});
  LogIn();
  auto preset = Preset();
  // Both ends of the accepted range 0 to 3, and the nearest value outside each end.
  for (const int operation : {-1, 0, 3, 4}) {
    preset.SetIntByKey("Output/PrintTagOperation", operation);
    EXPECT_EQ(preset.IsPrinterConfiguredToPrintAndCut(), operation >= 0 && operation <= 3) << operation;
  }
  EXPECT_FALSE(preset.IsPrinterContourCuttingCheckBoxSupported()) << "server without feature 13";
  // The loop leaves an operation of 4 pending; it is dropped so that the next session starts from
  // the server's data.
  preset.DiscardAllChanges();
  m_App->DoLogoff();
  SetNumbers<int>(TT_SUPPORTEDFEATURE, 2, "Feature/ID", {4, 13});
  LogIn();
  EXPECT_TRUE(Preset().IsPrinterContourCuttingCheckBoxSupported());
  EXPECT_FALSE(Sparse().IsPrinterContourCuttingCheckBoxSupported()) << "option 140 listed";

  EXPECT_TRUE(Preset().IsPrinterModeSupported()) << "model family";
  EXPECT_FALSE(Sparse().IsPrinterModeSupported()) << "empty availability table";
}

TEST_F(Capabilities, PrintModeFallsBackThroughLinearisationMetaAndDefault) {
  LogIn();
  auto preset = Preset();
  EXPECT_EQ(preset.GetResolvedPrintQuality(), 3);
  // A print quality of 0 counts as not set, so the lookup moves on to the next source instead of
  // returning 0.
  preset.SetPrintQuality(0);
  EXPECT_EQ(preset.GetResolvedPrintQuality(), 20) << "0 still falls to the meta value";
  auto sparse = Sparse();
  sparse.SetPrintQuality(0);
  EXPECT_EQ(sparse.GetResolvedPrintQuality(), 7) << "no meta entry: the first print mode";
  EXPECT_EQ(WithLinearisation().GetEPLID(), kLinearisation);
  EXPECT_EQ(WithLinearisation().GetResolvedPrintQuality(), 30);
  EXPECT_EQ(preset.GetDefaultPrintMode(), 10);
  EXPECT_EQ(preset.GetDefaultPrintQualityName(), "Draft");
  // The name does not follow GetResolvedPrintQuality(): that call gives 20 at this point, which
  // the MediaTypes test pairs with "Normal", while the name is still that of default mode 10.
  EXPECT_EQ(preset.GetPrintQualityName(), "Draft");
}

TEST_F(Capabilities, QualitiesPerResolution) {
  LogIn();
  auto preset = Preset();
  const std::pair<int, Ints> cases[] = {{0, {10, 20}}, {1, {10}}, {2, {20, 30}}, {3, {}}, {-1, {}}};
  for (const auto& [resolution, expected] : cases) {
    // The 99 must be gone even when nothing is found, so the call replaces the list. Resolutions
    // outside the table, 3 and -1, give an empty list and no error.
    Ints out{99};
    preset.GetQualitiesForResolution(out, resolution);
    EXPECT_EQ(out, expected) << resolution;
  }
  Ints out;
  // The filter keeps what is both wanted and offered: of {30, 20, 77} the 77 is dropped, and 20
  // comes before 30 because the table's order wins over the caller's.
  preset.FilterQualitiesForResolution(out, {30, 20, 77}, 2);
  EXPECT_EQ(out, (Ints{20, 30})) << "chunk order";
  preset.FilterQualitiesForResolution(out, {}, 2);
  EXPECT_TRUE(out.empty());
  preset.GetQualitiesForResolutionXY(out, 1440, 1440);
  EXPECT_EQ(out, (Ints{20, 30}));
  // The pair is matched exactly, so 1439.9 finds nothing, although GetAvailableResolutions() would
  // round it to 1440.
  preset.GetQualitiesForResolutionXY(out, 1439.9, 1440);
  EXPECT_TRUE(out.empty());
  Sparse().GetQualitiesForResolution(out, 0);
  EXPECT_TRUE(out.empty()) << "empty table";
}

TEST_F(Capabilities, AvailableResolutions) {
  LogIn();
  auto sparse = Sparse();
  std::vector<std::pair<double, double>> list{{1, 1}};
  // Returns the position of the current resolution and replaces the caller's list, so the {1, 1}
  // disappears. An empty availability table offers every resolution here, whereas
  // GetQualitiesForResolution() gives no qualities for it.
  EXPECT_EQ(sparse.GetAvailableResolutions(list), 0);
  EXPECT_EQ(list, (std::vector<std::pair<double, double>>{{300, 300}, {600, 600}})) << "empty table: all offered";
  sparse.SetPrinterResolution(599.6, 600.4);
  // Both sides are rounded for this match: 599.6 and 600.4 become 600 and 600, the second entry,
  // index 1.
  EXPECT_EQ(sparse.GetAvailableResolutions(list), 1) << "rounded match";
  EXPECT_EQ(sparse.FindResolutionIndex(599.6, 600.4), -1) << "exact match only";
  EXPECT_EQ(sparse.FindResolutionIndex(600, 600), 1);

  auto preset = Preset();
  preset.SetPrinterResolution(720, 720);
  preset.SetIntByKey("Output/Prn/Media/Spec/TypeID", 2);
  // The list ends up with one pair while the return value is 1, so compare the value with the
  // list's size before using it as an index.
  EXPECT_EQ(preset.GetAvailableResolutions(list), 1) << "not offered, still the current one";
  EXPECT_EQ(list, (std::vector<std::pair<double, double>>{{360, 360}}))
      << "720 not offered; the second entry has no print modes for media type 2";
}

TEST_F(Capabilities, PrintResolutionFallsBackAsAPair) {
  LogIn();
  double x = 0, y = 0;
  auto lin = WithLinearisation();
  // X and Y are taken together or not at all. With only Y set, the 500 is ignored, because mixing
  // it with an X from another source would give a resolution that neither source holds.
  lin.SetDoubleByKey("Output/Prn/Printer/ResolutionY", 500);
  lin.GetPrintResolution(x, y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(720.4, 1440.0)) << "only Y set: both from the linearisation";
  auto preset = Preset();
  preset.SetDoubleByKey("Output/Prn/Printer/ResolutionY", 500);
  preset.GetPrintResolution(x, y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(1440.0, 1440.0)) << "the printer's defaults";
  preset.SetPrinterResolution(100, 200);
  preset.GetPrintResolution(x, y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(100.0, 200.0));
  // Without a linearisation both values are overwritten with 0; the 9s would show up in the sum if
  // the call left them.
  double epl[2] = {9, 9};
  preset.GetEPLResolutionValues(epl);
  EXPECT_EQ(epl[0] + epl[1], 0.0);
  EXPECT_EQ(lin.GetEPLResolutionAxis(kLinearisation, 1), 720.0);
}

TEST_F(Capabilities, ColourBlocksFollowTheLinearisationsColourMode) {
  SetInt(TT_PRINTEROPTIONS, kSparse, K::kQualityUseColor, 1);
  SetNumbers<int>(TT_PRINTEROPTIONS, kSparse, K::kColorValue, {3, 5});
  // Six entries for two colours. A block takes four, two resolutions with two entries each, so
  // colour 3 owns 0 to 3 and colour 5 starts at 4, where just two of its four are present. An
  // entry is a position among the print modes: 0 gives mode 7.
  SetNumbers<int>(TT_PRINTEROPTIONS, kSparse, K::kQualityIndex, {0, 0, 0, 0, 1, 1});
  LogIn();
  Ints out;
  Sparse().GetQualitiesForResolution(out, 0);
  EXPECT_EQ(out, (Ints{7, 7})) << "colour mode not listed: first block";
  auto lin = WithLinearisation();
  // Points the linearised preset at the sparse printer, so that its colour mode 5 is looked up in
  // the list {3, 5} seeded above.
  lin.SetIntByKey("MediaPreset/ConnectedPrinter/ID", kSparseDevice);
  lin.GetQualityIndexTable(out);
  EXPECT_EQ(out, (Ints{1, 1})) << "second block, cut to what the table holds";
  EXPECT_TRUE(lin.IsColorModeSupported());
  // A pending edit of the printer options is enough to change the answer; no accept or new login
  // is needed.
  lin.SetIntVector(TT_PRINTEROPTIONS, kSparse, K::kColorValue, wxVector<int>(1, 3));
  EXPECT_FALSE(lin.IsColorModeSupported()) << "5 no longer listed";
  EXPECT_TRUE(Sparse().IsColorModeSupported()) << "no linearisation";
}

TEST_F(Capabilities, MediaTypes) {
  LogIn();
  auto preset = Preset();
  EXPECT_TRUE(preset.HasMediaTypeQualityLists());
  EXPECT_FALSE(Sparse().HasMediaTypeQualityLists());
  Ints out;
  // The media type narrows the list of a resolution: resolution 0 offers {10, 20}, type 2 leaves
  // {20}, and type -1 applies no narrowing.
  preset.GetMediaQualitiesForResolution(out, 2, 0);
  EXPECT_EQ(out, Ints{20}) << "found under /Mediatype";
  preset.GetMediaQualitiesForResolution(out, 2, 2);
  EXPECT_EQ(out, Ints{30});
  preset.GetMediaQualitiesForResolution(out, -1, 0);
  EXPECT_EQ(out, (Ints{10, 20}));
  EXPECT_EQ(preset.GetCurrentMediaTypeID(), 1) << "the printer's first media type";
  EXPECT_EQ(WithLinearisation().GetCurrentMediaTypeID(), 2);
  Ints values;
  Texts names;
  WithLinearisation().GetSupportedPrintModes(0, values, names);
  EXPECT_EQ(values, Ints{20});
  EXPECT_EQ(names, Texts{"Normal"});
  EXPECT_EQ(preset.GetMediaTypeNameByID(2), "Paper");
  EXPECT_EQ(preset.GetMediaTypeNameByID(9), "");
  EXPECT_EQ(preset.GetMediaTypeUniqueIDByID(1), "U-V");
  // With a linearisation the unique id comes from there and not from the printer's own media type
  // list.
  EXPECT_EQ(WithLinearisation().GetMediaTypeUniqueIDByID(2), "EPL-P");

  preset.SetMediaTypeByIndex(5);
  EXPECT_FALSE(preset.HasChanges(TT_MEDIAPRESET, kPreset)) << "index past the end";
  // The argument is a position counted from 0, not an id: position 1 holds the media type with id
  // 2.
  preset.SetMediaTypeByIndex(1);
  EXPECT_EQ(preset.GetMediaTypeID(), 2);
  wxString name;
  int id = 0;
  preset.GetCurrentMediaType(name, id);
  EXPECT_EQ(name, "Paper");
  EXPECT_EQ(id, 2);
}

TEST_F(Capabilities, Smoothing) {
  LogIn();
  auto preset = Preset();
  preset.SetPrintQualityName("Normal");
  EXPECT_EQ(preset.GetSmoothingLevelCount(), 2);
  EXPECT_EQ(preset.GetEPLSmoothingLevelName(), "0") << "no linearisation name, levels present";
  EXPECT_EQ(preset.GetEPLSmoothingLevel(), 0);
  EXPECT_EQ(WithLinearisation().GetSmoothingLevelName(), "Soft");
  // Opened only now, so the message must come from the sparse printer's call below.
  LogCapture log;
  EXPECT_EQ(Sparse().GetSmoothingLevelCount(), 0);
  EXPECT_TRUE(log.Has("Smoothing level count is not matching"));
}

TEST_F(Capabilities, DefaultsGoToThePrinterInfoTicketOnly) {
  // An old default of 1, so that the 30 read later proves an existing value is overwritten.
  SetInt(TT_PRINTERINFO, 12, K::kDefaultPrintMode, 1);
  LogIn();
  auto lin = WithLinearisation();
  Preset().SetIntByKey("Output/Prn/Specific/Count", 5);
  // Writes the values the adapter resolves, with the linearisation's resolution, quality 30 and
  // media type 2, and commits that one ticket itself. The preset's pending count of 5 must not go
  // out with it.
  lin.CopyDefaultsToPrinterInfo(12);
  EXPECT_FALSE(lin.HasChanges(TT_PRINTERINFO, 12)) << "committed";
  EXPECT_DOUBLE_EQ(lin.GetDoubleValue(TT_PRINTERINFO, 12, K::kDefaultResolutionX, 0), 720.4);
  EXPECT_DOUBLE_EQ(lin.GetDoubleValue(TT_PRINTERINFO, 12, K::kDefaultResolutionY, 0), 1440);
  EXPECT_EQ(lin.GetIntValue(TT_PRINTERINFO, 12, K::kDefaultPrintMode, 0), 30);
  EXPECT_EQ(lin.GetIntValue(TT_PRINTERINFO, 12, K::kDefaultMediaType, 0), 2);
  EXPECT_TRUE(lin.HasChanges(TT_MEDIAPRESET, kPreset)) << "other tickets stay pending";
}

TEST_F(Capabilities, CustomGuiItemsOfAnEntry) {
  LogIn();
  auto preset = Preset();
  EXPECT_EQ(preset.GetCustomGuiSupportedValues(kModeKey), (Texts{"1", "2", "3"})) << "the first entry of the key";
  EXPECT_TRUE(preset.GetCustomGuiSupportedLabels(kModeKey).empty()) << "choice with 2 of 3 labels";
  EXPECT_TRUE(preset.GetCustomGuiSupportedValues("Output/Prn/Specific/Check").empty()) << "NumOfSup 0";
  // This entry has a label but no values, so the two lists of one key can differ in length and
  // should not be paired by position unchecked.
  EXPECT_EQ(preset.GetCustomGuiSupportedLabels("Output/Prn/Specific/Check"), Texts{"dup"});
  // Keys are compared with case, unlike the option names in FindOptionByName().
  EXPECT_TRUE(preset.GetCustomGuiSupportedValues("output/prn/specific/mode").empty()) << "case counts";
  EXPECT_EQ(preset.GetCustomGuiConstraint("Pairs", "Heads"), (Texts{"x", "y"}));
  EXPECT_EQ(preset.GetCustomGuiConstraint("Solo", ""), Texts{"z"});
  EXPECT_TRUE(preset.GetCustomGuiConstraint("Pairs", "").empty());
  EXPECT_TRUE(preset.GetCustomGuiQualityLayerNames().empty());
  EXPECT_EQ(preset.GetCustomGuiTypes().size(), 6u);
}

TEST_F(Capabilities, CustomGuiTablesAndConstraints) {
  LogIn();
  auto preset = Preset();
  wxVector<int> counts;
  wxArrayString ids, labels, defaults, keys;
  preset.GetCustomGuiEntries(&counts, &ids, &labels, nullptr, &keys);
  EXPECT_TRUE(counts.empty() && ids.empty()) << "one output missing: nothing read";
  preset.GetCustomGuiEntries(&counts, &ids, &labels, &defaults, &keys);
  EXPECT_EQ(counts.size(), 6u);
  EXPECT_EQ(ids[0], "g-mode");
  EXPECT_EQ(keys[2], kModeKey);
  wxArrayString supIds, supLabels, supValues;
  preset.GetCustomGuiSupportedItems(&supIds, &supLabels, &supValues);
  // Two labels against eight values: these arrays are not parallel, so a position in one says
  // nothing about the other.
  EXPECT_EQ(supLabels.size(), 2u);
  EXPECT_EQ(supValues.size(), 8u);

  wxArrayString guids, rules;
  // Starts as true, so the false below has to be written by the call.
  bool changed = true;
  preset.GetCustomGuiConstraintRules(&guids, &rules, &changed);
  EXPECT_FALSE(changed);
  ASSERT_EQ(rules.size(), 1u);
  wxArrayString filter;
  preset.GetCustomGuiConstraintFilter(guids[0], &filter);
  EXPECT_EQ(filter.size(), 2u);
  wxArrayString ruleKeys;
  ruleKeys.Add("keep");
  wxVector<int> values, nums;
  preset.GetCustomGuiConstraintRule("", &ruleKeys, &values, &nums);
  EXPECT_EQ(ruleKeys[0], "keep") << "no rule name: arrays untouched";
  // With a rule name the old content gives way: "keep" is no longer first. The single number 2
  // matches the two values, 1 and 3, listed for the one key.
  preset.GetCustomGuiConstraintRule(rules[0], &ruleKeys, &values, &nums);
  EXPECT_EQ(ruleKeys[0], kModeKey);
  EXPECT_EQ(Ints(values.begin(), values.end()), (Ints{1, 3}));
  EXPECT_EQ(Ints(nums.begin(), nums.end()), Ints{2});
}

}  // namespace

// Counts from the server near 2^31 or below 0: the ranges stay within the int range and a
// negative count moves no later option.
TEST_F(Capabilities, OptionRangesHoldToCountsThatOverflowOrGoNegative) {
  // Options 61 and 98 come before 101, so their counts make its start. INT_MAX twice stops at
  // INT_MAX and leaves no room, so the count 2 becomes 0. A count of -3 adds 0, giving 0 + 2 = 2.
  // From INT_MAX - 1 just one more fits, so 5 is cut to 1.
  const struct {
    std::vector<int> counts;
    int start101, count101;
  } cases[] = {{{INT_MAX, INT_MAX, 2}, INT_MAX, 0}, {{-3, 2, 2}, 2, 2}, {{INT_MAX - 1, 0, 5}, INT_MAX - 1, 1}};
  for (const auto& c : cases) {
    // There is no application object before the first login, hence the test; later rounds must log
    // off before seeding new counts.
    if (m_App) m_App->DoLogoff();
    SetNumbers<int>(TT_PRINTEROPTIONS, kSparse, K::kOptionId, {61, 98, 101});
    SetNumbers<int>(TT_PRINTEROPTIONS, kSparse, K::kOptionCount, c.counts);
    LogIn();
    int start = 0, count = 0;
    ASSERT_TRUE(Sparse().FindOption101Range(start, count));
    EXPECT_EQ(start, c.start101) << c.counts[0];
    EXPECT_EQ(count, c.count101) << c.counts[0];
    // Widened to 64 bits, since an int sum could itself overflow, which is undefined behaviour.
    EXPECT_LE(int64_t{start} + count, INT_MAX);
  }
}
