// The print-layer matching of the special settings page on plain values: the layer texts of
// print modes, the layers the ink rows ask for, the ranking of print modes and the texts shown
// and stored. A test dictionary whose texts differ from their keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Localization/TranslationDictionary.h"
#include "MediaPresetPrinter/PrintLayerMatching.h"
#include "MediaPresetPrinter/PrintLayerOrder.h"
#include "MediaPresetPrinter/PrintModeLayerCheck.h"

namespace {

// Filled before any test: the "Info" format is built on its first use.
class Dictionary : public ::testing::Environment {
 public:
  void SetUp() override {
    auto& current = GetTranslationDictionary()->current;
    // Names left out of this dictionary, such as Color, White and Gloss, come back as their keys,
    // which is why the expected texts below mix German and English.
    current["Info"] = "Hinweis";
    current["Mix with CMYK"] = "Mit CMYK mischen";
    current["mirrored"] = "gespiegelt";
    current["Error! Driver data invalid"] = "Fehler! Treiberdaten ungueltig";
    current["Error! Invalid print mode"] = "Fehler! Ungueltiger Druckmodus";
  }
};
// GoogleTest takes ownership of the environment, so nothing deletes it here. Registering it while
// the globals are initialised puts it in place before the tests run.
[[maybe_unused]] const auto* const kDictionary = ::testing::AddGlobalTestEnvironment(new Dictionary);

std::vector<std::string> Strings(const std::vector<wxString>& texts) { return {texts.begin(), texts.end()}; }

// Makes a finished record for the matching and ranking tests. Both ids are cut into three decimal
// parts: 4000009 gives low 9, middle 0 and high 4. The order has to be set before Build, which
// derives the sequence and the counts from it.
PrintLayerOrder Record(std::vector<int> order, int id = 1001, int currentId = 1001) {
  PrintLayerOrder record;
  record.assigned = true;
  record.candidateLow = id % 1000;
  record.currentLow = currentId % 1000;
  record.candidateMiddle = (id / 1000) % 1000;
  record.currentMiddle = (currentId / 1000) % 1000;
  record.candidateHigh = id / 1000000;
  record.currentHigh = currentId / 1000000;
  record.printModeId = id;
  record.order = std::move(order);
  record.Build();
  return record;
}

TEST(PrintLayerCodes, LayerTextsSplitIntoKnownCodesOnly) {
  const struct {
    const char* text;
    std::vector<std::string> codes;
  } cases[] = {
      {"WCMYKWGL", {"W", "CMYK", "W", "GL"}},
      {"W+CMYK", {"W"}},  // a separator swallows the rest
      {"EMAW", {}},       // emboss codes are not split
      {"PRUVPRMTMA", {"PR", "UVPR", "MT", "MA"}},
      {"", {}},
  };
  // In PRUVPRMTMA the code UVPR is taken whole, not passed over up to the PR inside it. An
  // unsplittable text such as EMAW gives an empty list, not an error.
  for (const auto& c : cases) EXPECT_EQ(Strings(SplitLayerList(c.text)), c.codes) << c.text;

  const struct {
    const char* code;
    int id;
  } ids[] = {{"CMYK", 1}, {"W", 2}, {"OP", 3}, {"MA", 4}, {"GL", 5}, {"EMA", 6},
             {"EGL", 7},  {"MT", 8}, {"PR", 9}, {"UVPR", 10}, {"X", 12}, {"", 12}};
  // An unknown code and an empty one both give 12, the id whose name is empty below.
  for (const auto& c : ids) EXPECT_EQ(ParseLayerId(c.code), c.id) << c.code;
  // The second argument is the name to show for the colour layer; an empty one falls back to
  // "Color".
  EXPECT_EQ(GetPrintLayerName(1, ""), "Color");
  EXPECT_EQ(GetPrintLayerName(1, "Farbig"), "Farbig");
  EXPECT_EQ(GetPrintLayerName(11, ""), "Post-cure");
  EXPECT_EQ(GetPrintLayerName(12, ""), "");
}

TEST(PrintLayerOrderRecord, BuildsCountsAndDescribes) {
  const PrintLayerOrder none;
  EXPECT_FALSE(none.IsValid()) << "the default record's parts are -1";
  EXPECT_FALSE(none.assigned);

  PrintLayerOrder r = Record({2, 2, 1, 5});
  // The two neighbouring 2s collapse into one entry of the sequence, and their number survives as
  // the count behind "2xWhite". Layers 1 and 5 occur once and get no prefix.
  EXPECT_EQ(r.sequence, (std::vector<int>{2, 1, 5}));
  EXPECT_EQ(r.GetLayerCount(2), 2);
  EXPECT_EQ(r.GetLayerCount(9), 0);
  EXPECT_TRUE(r.IsValid());
  EXPECT_EQ(r.Describe(""), "2xWhite+Color+Gloss");

  // These 2s are not neighbours, so both stay in the sequence although they share one count of 2.
  PrintLayerOrder w = Record({2, 1, 2});
  EXPECT_EQ(w.Describe(""), "2xWhite+Color+2xWhite") << "the count is per id, shown at each occurrence";
  EXPECT_FALSE(w.ReplaceLayer(5, 3)) << "past the end";
  EXPECT_EQ(w.sequence, (std::vector<int>{2, 1, 2}));
  EXPECT_TRUE(w.ReplaceLayer(2, 0)) << "the same id changes nothing";
  // The sequence changes at position 0 only, while in the order both 2s become 5 and the count of
  // 2 moves over to id 5. The 2 at the sequence's end is thereby left without a count, which the
  // checks below build on.
  EXPECT_TRUE(w.ReplaceLayer(5, 0));
  EXPECT_EQ(w.sequence, (std::vector<int>{5, 1, 2}));
  EXPECT_EQ(w.order, (std::vector<int>{5, 1, 5}));
  EXPECT_EQ(w.layerCounts, (std::map<int, uint8_t>{{1, 1}, {5, 2}}));
  EXPECT_EQ(w.Describe(""), "2xGloss+Color") << "the uncounted 2 is left out";
  EXPECT_FALSE(w.ReplaceLayer(9, 2)) << "the old id is no longer counted";
}

TEST(WantedLayers, FollowTheInkRows) {
  WantedLayerInputs cmyk;
  cmyk.hasCmyk = true;
  WantedLayerInputs white = cmyk;
  white.hasWhite = true;
  // These are copies, so whatever the white variants have in common must be set before this point;
  // a later change to white would not reach them.
  WantedLayerInputs whiteAfter = white, whiteMixed = white;
  whiteAfter.whiteOrder = 1;
  whiteMixed.whiteOrder = 2;
  WantedLayerInputs primerLast = cmyk;
  primerLast.hasPrimer = primerLast.hasClear = true;
  // Order 3 sends the primer behind colour, matte and gloss, which gives 1, 4, 5, 9.
  primerLast.primerOrder = 3;
  primerLast.clearGlossMode = 0;
  primerLast.clearMatteMode = 0;
  WantedLayerInputs emboss = cmyk;
  emboss.hasClear = true;
  emboss.clearMatteMode = emboss.clearGlossMode = 3;
  emboss.clearEmbossMode = 0;
  emboss.embossOnColor = 1;
  // Emboss is on, but 0 passes drop its matte layer 6, and 1 pass keeps its gloss layer 7. Flat
  // matte and gloss are off through mode 3, so 1, 7 remains.
  emboss.embossMattePasses = 0;
  emboss.embossGlossPasses = 1;
  WantedLayerInputs noCmyk = white;
  // For CMYK the off value is 2, unlike the 3 that switches off white and the clear layers.
  noCmyk.cmykMode = 2;
  WantedLayerInputs metallicMirrored = cmyk;
  metallicMirrored.hasMetallic = true;
  // Metallic stays in front of colour with this order and the result is mirrored all the same, so
  // the flag can't be deduced from a layer standing behind colour.
  metallicMirrored.metallicOrder = 4;
  WantedLayerInputs additional = white;
  additional.whiteMode = 3;
  additional.additionalWhiteMode = 0;

  const struct {
    const char* what;
    WantedLayerInputs inputs;
    std::vector<int> sequence;
    std::vector<int> mix;
    bool mirrored;
  } cases[] = {
      {"CMYK only", cmyk, {1}, {}, false},
      {"white first", white, {2, 1}, {}, false},
      {"white after colour", whiteAfter, {1, 2}, {}, true},
      {"white mixed", whiteMixed, {1}, {2}, false},
      {"primer last after the clear layers", primerLast, {1, 4, 5, 9}, {}, false},
      {"emboss gloss only, after colour", emboss, {1, 7}, {}, false},
      {"CMYK off", noCmyk, {2}, {}, false},
      {"metallic before colour, mirrored", metallicMirrored, {8, 1}, {}, true},
      {"additional white only", additional, {1, 3}, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A layer mixed into colour gets no place of its own in the sequence but is listed in mix:
    // white with order 2 gives sequence 1 and mix 2.
    const WantedLayers wanted = BuildWantedLayerSequence(c.inputs);
    EXPECT_EQ(wanted.sequence, c.sequence);
    EXPECT_EQ(wanted.mix, c.mix);
    EXPECT_EQ(wanted.mirrored, c.mirrored);
  }
}

// The first layer is moved in front of the second if both are there. A missing one is added next
// to the other: 9 before 2 turns 1, 2 into 1, 9, 2. If both are missing, the sequence stays as it
// is. Metallic, 8, moves along with a neighbouring colour layer, so the pair is not torn apart.
TEST(WantedLayers, EnsureLayerBeforeMovesOrAddsOneLayer) {
  const struct {
    std::vector<int> in;
    int a, b;
    std::vector<int> out;
  } cases[] = {
      {{8, 1, 2}, 2, 1, {2, 8, 1}},  // metallic goes with the colour layer after it
      {{1, 2}, 9, 2, {1, 9, 2}},
      {{1, 8, 2}, 1, 2, {1, 8, 2}},  // already in order
      {{2, 1, 8}, 1, 2, {1, 8, 2}},  // metallic after the colour layer goes with it
      {{1}, 2, 1, {2, 1}},
      {{1}, 1, 2, {1, 2}},
      {{}, 1, 2, {}},
      {{4, 5}, 1, 2, {4, 5}},
  };
  for (const auto& c : cases) {
    std::vector<int> sequence = c.in;
    EnsureLayerBefore(sequence, c.a, c.b);
    EXPECT_EQ(sequence, c.out) << c.a << " before " << c.b;
  }
}

TEST(CandidateOrder, RanksByLengthWeightAndIdParts) {
  // Equal in length and weight: the high part closer to the current one first.
  const PrintLayerOrder high3 = Record({1}, 3000001, 4000001), high4 = Record({1}, 4000009, 4000001);
  // The current id is 4000001. High part 4 matches it and 3 does not, and that decides the matter
  // even though 3000001 has the matching low part and 4000009 is 8 away.
  EXPECT_TRUE(PrintLayerOrderLess(high4, high3));
  EXPECT_FALSE(PrintLayerOrderLess(high3, high4));
  PrintLayerCandidates set{high3, high4};
  EXPECT_EQ(set.begin()->printModeId, 4000009);
  // Longer orders first, then heavier ones.
  EXPECT_TRUE(PrintLayerOrderLess(Record({2, 2}), Record({2})));
  // Both orders hold two layers, so weight decides; colour weighs more than white, as the
  // single-layer comparison after this one shows.
  EXPECT_TRUE(PrintLayerOrderLess(Record({1, 2}), Record({2, 2})));
  EXPECT_TRUE(PrintLayerOrderLess(Record({1}), Record({2})));

  // The middle part: consistent both ways for every pair of these.
  const int ids[] = {5001, 7001, 9001, 7003, 5002, 7002};
  for (const int x : ids)
    for (const int y : ids) {
      const PrintLayerOrder a = Record({1}, x, 7001), b = Record({1}, y, 7001);
      // A sorted container relies on this: if two records each ranked before the other, lookups
      // and inserts would go wrong.
      EXPECT_FALSE(PrintLayerOrderLess(a, b) && PrintLayerOrderLess(b, a)) << x << " " << y;
      if (x != y) {
        // Different ids must rank one way or the other, because a set using this comparison would
        // take two equal records for duplicates and keep one.
        EXPECT_TRUE(PrintLayerOrderLess(a, b) != PrintLayerOrderLess(b, a)) << x << " " << y;
      }
    }
  // The matching middle first, whichever side it is on; of the others the larger middle first.
  EXPECT_TRUE(PrintLayerOrderLess(Record({1}, 7009, 7001), Record({1}, 9001, 7001)));
  EXPECT_FALSE(PrintLayerOrderLess(Record({1}, 9001, 7001), Record({1}, 7009, 7001)));
  // Middle parts 9 and 5 both lie 2 away from the current 7, so distance can't settle it and the
  // larger one wins.
  EXPECT_TRUE(PrintLayerOrderLess(Record({1}, 9001, 7001), Record({1}, 5001, 7001)));
  // The low part closer to the current one, the smaller one on a tie.
  EXPECT_TRUE(PrintLayerOrderLess(Record({1}, 7002, 7003), Record({1}, 7005, 7003)));
  // Low parts 2 and 4 are both 1 away from the current 3, and here the smaller one wins, the
  // reverse of the middle part's rule.
  EXPECT_TRUE(PrintLayerOrderLess(Record({1}, 7002, 7003), Record({1}, 7004, 7003)));
  EXPECT_FALSE(PrintLayerOrderLess(Record({1}, 7002, 7002), Record({1}, 7002, 7002)));
}

TEST(LayerAssignment, PlacesPrintModesOnTheWantedLayers) {
  const std::vector<PrintLayerSetting> settings =
      MakePrintLayerSettings(InkLayerValues{true, 1, 0, false, 0, 1, 0, false, 1, 0, false, 0, 1, 0, false, 1, 0});
  const PrintLayerOrder colour = Record({1}, 1001), white = Record({2}, 1002), gloss = Record({5}, 1005),
                        both = Record({2, 1}, 1003);
  // The gloss-only mode is held back at first, so that the wanted layer 5 finds no print mode in
  // the first run.
  PrintLayerCandidates candidates{colour, white, both};
  // White and colour share passes and direction and may share: the two-layer mode covers both.
  std::vector<int> wanted{2, 1, 5};
  std::vector<PrintLayerOrder> records;
  // The call changes both lists: 5 is removed from wanted, and records ends up with one entry per
  // remaining layer. Mode 1003 covers positions 0 and 1 together, so position 1 is marked as
  // assigned but carries no layers of its own.
  AssignPrintModesToLayers(wanted, {{1}, {2}, {2, 1}}, records, candidates, settings);
  EXPECT_EQ(wanted, (std::vector<int>{2, 1})) << "no gloss-only print mode: gloss is dropped";
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].printModeId, 1003);
  EXPECT_TRUE(records[1].assigned);
  EXPECT_TRUE(records[1].sequence.empty()) << "covered by the first";

  // With a gloss-only mode the gloss layer stays and gets it; emboss gloss takes it too.
  candidates.insert(gloss);
  wanted = {1, 5, 7};
  // records still holds the first run's two entries. The three expected below belong to this run
  // alone, so a caller may reuse the list.
  AssignPrintModesToLayers(wanted, {{1}, {5}}, records, candidates, settings);
  EXPECT_EQ(wanted, (std::vector<int>{1, 5, 7}));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].printModeId, 1001);
  EXPECT_EQ(records[1].printModeId, 1005);
  EXPECT_EQ(records[2].printModeId, 1005);

  // A run already taken is placed further on.
  std::vector<PrintLayerOrder> placed(3);
  placed[0].assigned = true;
  // Colour fits positions 0 and 2 of 1, 2, 1. As 0 is taken, the record is written to position 2
  // and that index is returned.
  EXPECT_EQ(FindLayerSequencePosition(colour, {1, 2, 1}, placed), 2);
  EXPECT_EQ(placed[2].printModeId, 1001);
  // A record without layers fits nowhere; it must not count as a match at position 0.
  EXPECT_EQ(FindLayerSequencePosition(Record({}), {1}, placed), -1);
  std::vector<PrintLayerOrder> shortRecords(1);
  EXPECT_EQ(FindLayerSequencePosition(both, {2, 1}, shortRecords), -1) << "never past the records' end";
}

TEST(LayerResultTexts, AreNumberedJoinedAndCompacted) {
  std::vector<PrintLayerResult> results(3);
  results[0].text = "Color";
  // The entry between the two has no text. It is skipped without using up a number, so White
  // becomes No. 2.
  results[2].text = "White";
  const wxString text = FormatLayerResults(results, false);
  EXPECT_EQ(text, "No. 1: Color,   No. 2: White");
  EXPECT_EQ(CompactProcessingLayers(text), "1: Color, 2: White");
  EXPECT_EQ(FormatLayerResults(results, true), "No. 1: Color,   No. 2: White,   gespiegelt");
  // Without layers the mirrored note is dropped as well, whereas FormatMixedLayersInfo below shows
  // it on its own.
  EXPECT_EQ(FormatLayerResults({}, true), "");
  EXPECT_EQ(CompactProcessingLayers("  No. 1: 2xWhite + Color  "), "1: 2xWhite+Color");

  EXPECT_EQ(FormatMixedLayersInfo({2}, true), "Hinweis 1: Mit CMYK mischen : White,   Hinweis 2: gespiegelt");
  // Mixed layers share one numbered note and are listed in the order given; a new number starts
  // with the mirrored note.
  EXPECT_EQ(FormatMixedLayersInfo({8, 2}, false), "Hinweis 1: Mit CMYK mischen : Metallic,   White");
  EXPECT_EQ(FormatMixedLayersInfo({}, true), "Hinweis 1: gespiegelt");
  EXPECT_EQ(FormatMixedLayersInfo({}, false), "");
}

// ---- the check

PrintModeLayerInputs Printer(std::vector<int> values, std::vector<wxString> layerTexts, int quality) {
  // Describes a printer whose print modes are given as parallel lists: entry i of the values,
  // names and layer texts belongs to the same mode. CMYK is the one ink switched on.
  PrintModeLayerInputs in;
  in.ticketId = 4;
  in.values = values;
  for (const int v : values) in.names.push_back(wxString::Format("Mode %d", v));
  in.layerTexts = std::move(layerTexts);
  in.quality = quality;
  // The move has to come last, since the values and the names above are still filled from this
  // list.
  in.modesForResolution = std::move(values);
  in.layers.hasCmyk = true;
  return in;
}

TEST(PrintModeLayerCheck, ReportsDriverDataAndPrintModeErrors) {
  PrintModeLayerInputs unequal = Printer({1001, 1002}, {"CMYK"}, 1);
  const PrintModeLayerInputs unset = Printer({1001, 1002}, {"CMYK", "W"}, -1);
  const struct {
    const char* what;
    PrintModeLayerInputs in;
    const char* text;
  } cases[] = {
      {"lists of unequal length", unequal, "Fehler! Treiberdaten ungueltig"},
      {"no print quality", unset, "Fehler! Ungueltiger Druckmodus"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PrintModeLayerOutcome out = CheckPrintModeLayers(c.in);
    ASSERT_EQ(out.results.size(), 1u);
    // An error travels as a single result with both ids -1, so the usual formatters can number and
    // store its text like that of a layer.
    EXPECT_EQ(out.results[0].layerId, -1);
    EXPECT_EQ(out.results[0].printModeId, -1);
    EXPECT_FALSE(out.results[0].isColorLayer);
    EXPECT_TRUE(out.results[0].alternatives.empty());
    const wxString label = FormatLayerResults(out.results, out.mirrored);
    EXPECT_EQ(label, wxString("No. 1: ") + c.text);
    EXPECT_EQ(CompactProcessingLayers(label), wxString("1: ") + c.text);
  }
}

TEST(PrintModeLayerCheck, FindsTheCurrentPrintModeByItsLowPart) {
  const struct {
    const char* what;
    std::vector<int> values;
    int quality;
    int current;
  } cases[] = {
      {"quality 5 and ...005", {2003, 1005}, 5, 1005},
      {"equal low parts: the first", {3005, 1005}, 1005, 3005},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The last three digits are compared: 1005 ends in 005 and matches quality 5, while 2003 does
    // not. A quality of 1005 is cut down the same way, so 3005 matches too and wins by standing
    // first.
    const PrintModeLayerOutcome out = CheckPrintModeLayers(Printer(c.values, {"CMYK", "CMYK"}, c.quality));
    EXPECT_EQ(out.currentPrintModeId, c.current);
  }
}

TEST(PrintModeLayerCheck, ColourOnlyPrintModeTakesTheLayersFromTheInkRows) {
  PrintModeLayerInputs in = Printer({1001, 1002}, {"CMYK", "W"}, 1);
  in.colorName = "Farbig";
  // Quality 1 picks mode 1001, whose text names colour alone, so the ink rows decide the layers:
  // white, then colour. Mode 1002 supplies the white.
  in.layers.hasWhite = true;  // white first
  const PrintModeLayerOutcome out = CheckPrintModeLayers(in);
  ASSERT_EQ(out.results.size(), 2u);
  EXPECT_EQ(out.results[0].layerId, 2);
  EXPECT_EQ(out.results[0].printModeId, 1002);
  EXPECT_EQ(out.results[0].text, "White");
  EXPECT_FALSE(out.results[0].isColorLayer);
  EXPECT_EQ(out.results[1].text, "Farbig");
  EXPECT_TRUE(out.results[1].isColorLayer);
  ASSERT_EQ(out.results[1].alternatives.count(1001), 1u);
  EXPECT_EQ(out.results[1].alternatives.at(1001).name, "Mode 1001");
  EXPECT_EQ(FormatLayerResults(out.results, out.mirrored), "No. 1: White,   No. 2: Farbig");

  // Post-cure ticked (and shown): one more layer, printed by the colour-only mode.
  in.postCure = true;
  const PrintModeLayerOutcome cured = CheckPrintModeLayers(in);
  ASSERT_EQ(cured.results.size(), 3u);
  EXPECT_EQ(cured.results[2].layerId, PL_POST_CURE);
  EXPECT_EQ(cured.results[2].printModeId, 1001);

  // A wanted layer no print mode prints: no entry.
  PrintModeLayerInputs noWhiteMode = Printer({1001}, {"CMYK"}, 1);
  noWhiteMode.layers.hasWhite = true;
  const PrintModeLayerOutcome missing = CheckPrintModeLayers(noWhiteMode);
  ASSERT_EQ(missing.results.size(), 2u);
  // The white layer keeps its place in the results with an empty text. The formatter passes over
  // it, and colour becomes No. 1.
  EXPECT_EQ(missing.results[0].text, "");
  EXPECT_EQ(FormatLayerResults(missing.results, false), "No. 1: Color");
}

TEST(PrintModeLayerCheck, FixedLayeringKeepsThePrintModesLayers) {
  // Quality 2 picks mode 1002. Its text WCMYK names white besides colour, so the results follow
  // that text, 2 and then 1.
  PrintModeLayerInputs in = Printer({1001, 1002}, {"CMYK", "WCMYK"}, 2);
  in.colorName = "Farbig";
  in.inks.whiteDoubleHeads = 1;
  in.layers.hasWhite = true;
  in.layers.whiteOrder = 1;  // the ink rows say otherwise: not followed
  const PrintModeLayerOutcome out = CheckPrintModeLayers(in);
  ASSERT_EQ(out.results.size(), 2u);
  EXPECT_EQ(out.results[0].printModeId, 1002) << "placed at position 0";
  EXPECT_EQ(out.results[0].layerId, 2);
  EXPECT_EQ(out.results[1].layerId, 1);
  EXPECT_EQ(out.results[0].text, "2xWhite+Farbig");
  EXPECT_FALSE(out.mirrored);
  EXPECT_TRUE(out.mix.empty());
  // Both layers are printed by the mode at position 0, so one numbered entry names them together.
  EXPECT_EQ(CompactProcessingLayers(FormatLayerResults(out.results, out.mirrored)), "1: 2xWhite+Farbig");
}

}  // namespace
