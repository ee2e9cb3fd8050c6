// The printing-layer summary on plain values: the layers each ink lands in, the printer models'
// pairing rules, the ink-set names, double heads, the primer merges and the stored compact form.
// No dictionary: every text is its key.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MediaPresetPrinter/PrintLayerMatching.h"
#include "MediaPresetPrinter/PrintLayerSummary.h"

namespace {

using Setup = std::function<void(PrintLayerSummaryInputs&)>;

// label is the text shown, including its padding blanks; stored is the compact form expected from
// that same text.
struct Case {
  const char* what;
  Setup setup;
  std::string label;
  std::string stored;
};

// A case starts from the default inputs with CMYK present, and its setup changes just what the
// case is about. A case that wants CMYK off must therefore say so, through cmykMode 2 or
// cmykPasses 0.
PrintLayerSummaryInputs Inputs(const Setup& setup) {
  PrintLayerSummaryInputs in;
  in.hasCmyk = true;
  setup(in);
  return in;
}

// The stored form is made from the label, not from the inputs, so one case pins both steps: "No.
// 1: White + CMYK,   No. 2: Gloss    " becomes "1: White+CMYK, 2: Gloss". The trailing blanks
// count in the first comparison and are gone in the second.
void Check(const Case& c) {
  const wxString label = BuildPrintingLayerSummary(Inputs(c.setup));
  EXPECT_EQ(label.utf8_string(), c.label) << c.what;
  EXPECT_EQ(CompactProcessingLayers(label).utf8_string(), c.stored) << c.what;
}

// CMYK, white and clear sharing one layer where their passes and directions match.
void SameLayerWhiteAndClear(PrintLayerSummaryInputs& in) {
  in.hasWhite = in.hasClear = true;
  in.sameLayer = true;
  // 3 switches matte off while 0 keeps gloss on, so the clear section adds a single entry behind
  // the shared one.
  in.matteMode = 3;
  in.glossMode = 0;
}

TEST(PrintingLayerSummary, TheFourExamples) {
  const Case cases[] = {
      {"CMYK alone", [](auto&) {}, "No. 1: CMYK    ", "1: CMYK"},
      {"white joins CMYK, gloss", SameLayerWhiteAndClear, "No. 1: White + CMYK,   No. 2: Gloss    ",
       "1: White+CMYK, 2: Gloss"},
      {"white order 1, white separate, gloss",
       [](auto& in) {
         in.hasWhite = in.hasClear = true;
         // White order 1 turns the order round: white goes behind CMYK, gloss moves to the front
         // and the text ends in "mirrored".
         in.whiteOrder = 1;
         in.matteMode = 3;
         in.glossMode = 0;
       },
       "No. 1: Gloss,   No. 2: CMYK,   No. 3: White,   mirrored", "1: Gloss, 2: CMYK, 3: White, mirrored"},
      {"primer merges CMYK, gloss",
       [](auto& in) {
         in.hasPrimer = in.hasClear = true;
         in.sameLayer = true;
         in.matteMode = 3;
         in.glossMode = 0;
       },
       "No. 1: Primer + CMYK,   No. 2: Gloss    ", "1: Primer+CMYK, 2: Gloss"},
  };
  for (const Case& c : cases) Check(c);
}

TEST(PrintingLayerSummary, SwitchesAndDirections) {
  const Case cases[] = {
      {"every switch off",
       [](auto& in) {
         // CMYK is switched off by 2, the clear modes by 3. With no layer left both texts are
         // empty; no bare "No. 1:" remains.
         in.cmykMode = 2;
         in.hasClear = true;
         in.matteMode = in.glossMode = 3;
       },
       "", ""},
      {"passes 0 count as off", [](auto& in) { in.cmykPasses = 0; }, "", ""},
      {"a choice without selection counts as on", [](auto& in) { in.cmykMode = -1; }, "No. 1: CMYK    ", "1: CMYK"},
      {"post-cure", [](auto& in) { in.postCure = true; }, "No. 1: CMYK,   No. 2: Post-cure    ",
       "1: CMYK, 2: Post-cure"},
      {"same-layer off but white mixed",
       [](auto& in) {
         in.hasWhite = true;
         // Order 2 puts white into the CMYK entry itself, so a single entry results although this
         // case doesn't ask for a shared layer.
         in.whiteOrder = 2;
       },
       "No. 1: Mixed CMYK-White    ", "1: Mixed CMYK-White"},
      {"direction 2 stands for the general direction",
       [](auto& in) {
         SameLayerWhiteAndClear(in);
         in.generalDirection = 0;
         in.cmykDirection = 0;
         // White's 2 resolves to the general direction 0, which equals CMYK's 0, so the two still
         // share entry 1.
         in.whiteDirection = 2;
       },
       "No. 1: White + CMYK,   No. 2: Gloss    ", "1: White+CMYK, 2: Gloss"},
      {"other directions keep white apart",
       [](auto& in) {
         SameLayerWhiteAndClear(in);
         in.cmykDirection = 0;
         // Directions 0 and 1 differ, which overrides the shared layer asked for above: white gets
         // its own number in front of CMYK.
         in.whiteDirection = 1;
       },
       "No. 1: White,   No. 2: CMYK,   No. 3: Gloss    ", "1: White, 2: CMYK, 3: Gloss"},
      {"without the white section clear follows CMYK and nothing is mirrored",
       [](auto& in) {
         in.hasClear = true;
         // Without hasWhite this order has no effect; in the third example the same value put
         // gloss first and added "mirrored".
         in.whiteOrder = 1;
       },
       "No. 1: CMYK,   No. 2: Matte,   No. 3: Gloss    ", "1: CMYK, 2: Matte, 3: Gloss"},
  };
  for (const Case& c : cases) Check(c);
}

TEST(PrintingLayerSummary, PrinterModelRulesAndInkSetNames) {
  // Makes a setup for one model and resolution. The values are captured by copy because the setup
  // runs after this call has returned. White and CMYK are allowed to share a layer, so a split in
  // the result comes from the model's rule.
  const auto whiteAndMatte = [](int model, double x, double y) {
    return [=](PrintLayerSummaryInputs& in) {
      in.hasWhite = in.hasClear = true;
      in.sameLayer = true;
      in.glossMode = 3;
      in.modelId = model;
      in.resolutionX = x;
      in.resolutionY = y;
    };
  };
  // White and metallic both use order 2, so without a rule they end up in one entry with CMYK.
  // Model 437 takes white out of that mix at 540 x 720; at 720 x 720 it just changes the colour
  // part's name to CMYKcm.
  const auto allMixed = [](int model, double x, double y) {
    return [=](PrintLayerSummaryInputs& in) {
      in.hasWhite = in.hasMetallic = true;
      in.sameLayer = true;
      in.whiteOrder = in.metallicOrder = 2;
      in.modelId = model;
      in.resolutionX = x;
      in.resolutionY = y;
    };
  };
  const Case cases[] = {
      {"no rule", whiteAndMatte(0, 720, 720), "No. 1: White + CMYK,   No. 2: Matte    ", "1: White+CMYK, 2: Matte"},
      {"406 at 720 x 720", whiteAndMatte(406, 720, 720), "No. 1: White,   No. 2: CMYK,   No. 3: Matte    ",
       "1: White, 2: CMYK, 3: Matte"},
      {"406 elsewhere", whiteAndMatte(406, 1440, 720), "No. 1: White + CMYK,   No. 2: Matte    ",
       "1: White+CMYK, 2: Matte"},
      {"one layer", allMixed(0, 540, 720), "No. 1: Mixed CMYK-White-Metallic    ", "1: Mixed CMYK-White-Metallic"},
      {"437 at 540 x 720", allMixed(437, 540, 720), "No. 1: White,   No. 2: Mixed CMYKcm-Metallic    ",
       "1: White, 2: Mixed CMYKcm-Metallic"},
      {"437 at 720", allMixed(437, 720, 720), "No. 1: Mixed CMYKcm-White-Metallic    ",
       "1: Mixed CMYKcm-White-Metallic"},
      {"434", [](auto& in) { in.modelId = 434; }, "No. 1: CMYKcmk    ", "1: CMYKcmk"},
      {"369", [](auto& in) { in.modelId = 369; }, "No. 1: CMYKOGcm    ", "1: CMYKOGcm"},
      {"391", [](auto& in) { in.modelId = 391; }, "No. 1: CMYKOG    ", "1: CMYKOG"},
  };
  for (const Case& c : cases) Check(c);
}

TEST(PrintingLayerSummary, DoubleHeadsAndPrimerMerges) {
  // Ten entries, all behind CMYK; the primer merges with it.
  const auto ten = [](PrintLayerSummaryInputs& in) {
    // The ten are primer, CMYK, metallic, emboss-matte, emboss-gloss, white, matte, gloss,
    // additional white and post-cure. Merging the primer into CMYK leaves nine, so the numbers
    // have to close up and end at No. 9.
    in.hasWhite = in.hasClear = in.hasMetallic = in.hasPrimer = true;
    in.sameLayer = in.postCure = true;
    in.whitePasses = in.metallicPasses = in.mattePasses = 2;
    in.whiteOrder = 3;
    in.additionalWhiteMode = 0;
    in.metallicOrder = 1;
    in.glossMode = 0;
    in.embossMode = 0;
    in.embossOnColor = true;
  };
  const auto primerAndWhite = [](PrintLayerSummaryInputs& in) {
    in.hasWhite = in.hasPrimer = true;
    in.sameLayer = true;
    // Primer and white get equal passes, so the primer can join white, and CMYK follows as No. 2.
    in.whitePasses = in.primerPasses = 2;
    in.primerOrder = 1;
  };
  const Case cases[] = {
      {"ten entries renumbered", ten,
       "No. 1: Primer + CMYK,   No. 2: Metallic,   No. 3: Emboss-matte,   No. 4: Emboss-gloss,   No. 5: White,   "
       "No. 6: Matte,   No. 7: Gloss,   No. 8: Additional white,   No. 9: Post-cure    ",
       "1: Primer+CMYK, 2: Metallic, 3: Emboss-matte, 4: Emboss-gloss, 5: White, 6: Matte, 7: Gloss, "
       "8: Additional white, 9: Post-cure"},
      {"white double heads",
       [](auto& in) {
         SameLayerWhiteAndClear(in);
         // The prefix belongs to the white name alone and doesn't stop white from sharing the
         // layer: "2xWhite + CMYK".
         in.whiteDoubleHeads = 1;
       },
       "No. 1: 2xWhite + CMYK,   No. 2: Gloss    ", "1: 2xWhite+CMYK, 2: Gloss"},
      {"clear double heads",
       [](auto& in) {
         in.hasClear = true;
         in.glossMode = 3;
         in.mattePasses = 2;
         in.embossMode = 0;
         // The doubling shows on both matte entries but not on Emboss-gloss. The emboss entries
         // come before CMYK here; the ten-entry case sets embossOnColor and has them behind it.
         in.clearDoubleHeads = 1;
       },
       "No. 1: 2xEmboss-matte,   No. 2: Emboss-gloss,   No. 3: CMYK,   No. 4: 2xMatte    ",
       "1: 2xEmboss-matte, 2: Emboss-gloss, 3: CMYK, 4: 2xMatte"},
      {"primer merges white", primerAndWhite, "No. 1: Primer + White,   No. 2: CMYK    ", "1: Primer+White, 2: CMYK"},
      {"no merge after 2x",
       [&](auto& in) {
         // Apart from the double heads these are the inputs of the case above. The "2x" in front
         // of white keeps the primer from joining it, so three numbered entries remain instead of
         // two.
         primerAndWhite(in);
         in.whiteDoubleHeads = 1;
       },
       "No. 1: Primer,   No. 2: 2xWhite,   No. 3: CMYK    ", "1: Primer, 2: 2xWhite, 3: CMYK"},
  };
  for (const Case& c : cases) Check(c);
}

}  // namespace
