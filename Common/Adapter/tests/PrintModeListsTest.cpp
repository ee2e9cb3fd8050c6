// The print-mode lists the print-layer check reads, over the hand-built special-settings ticket.
#include "PrinterOptionsFixture.h"

namespace {

using namespace special_settings_test;
using Texts = std::vector<wxString>;
using Ints = std::vector<int>;

class PrintModeLists : public PrinterOptions {};

// The tickets are written before the session starts: it reads them once.
TEST_F(PrintModeLists, ValuesNamesAndLayerTextsOfThePrinterAndPreset) {
  SetTexts(TT_MEDIAPRESET, kPreset, K::kMetaLayerNames, {"CMYK", "WCMYK", "CMYKGL"});
  LogIn();
  EXPECT_EQ(Preset().GetPrintModeValues(), (Ints{10, 20, 30}));
  EXPECT_EQ(Preset().GetPrintModeNames(), (Texts{"Draft", "Normal", "Fine"}));
  EXPECT_EQ(Preset().GetPrintModeLayerNames(), (Texts{"CMYK", "WCMYK", "CMYKGL"}));
  QorvikMediaSpecialSettingsAdapter bare(kBarePreset);
  EXPECT_TRUE(bare.GetPrintModeValues().empty());
  EXPECT_TRUE(bare.GetPrintModeNames().empty());
  EXPECT_TRUE(bare.GetPrintModeLayerNames().empty());
}

TEST_F(PrintModeLists, ModesOfAResolutionComeFromItsSliceOfTheIndexList) {
  // Slices of two: 360 gives indexes 0 and 1, 720 only 0, 1440 1 and 2.
  SetNumbers<int>(TT_PRINTEROPTIONS, kSpecial, K::kQualityIndex, {0, 1, 0, -1, 1, 2});
  // The sparse printer's Y list is one short.
  SetNumbers<int>(TT_PRINTEROPTIONS, kSparse, K::kQualityIndex, {0, 1});
  SetNumbers<double>(TT_PRINTEROPTIONS, kSparse, K::kResolutionY, {300});
  LogIn();
  const struct {
    double x, y;
    Ints modes;
  } cases[] = {
      {360, 360, {10, 20}}, {720, 720, {10}}, {1440, 1440, {20, 30}}, {360, 720, {}}, {360.5, 360, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Preset().GetPrintModesForResolution(c.x, c.y), c.modes) << c.x << " x " << c.y;
  EXPECT_TRUE(QorvikMediaSpecialSettingsAdapter(kSparsePreset).GetPrintModesForResolution(300, 300).empty())
      << "X and Y lists of unequal length";
}

TEST_F(PrintModeLists, BidirectionalOnlyWhenTheDirectionIsZero) {
  SetInt(TT_MEDIAPRESET, kPreset, "Output/Prn/Specific/PrintDirection", 0);
  SetInt(TT_MEDIAPRESET, kLinPreset, "Output/Prn/Specific/PrintDirection", 1);
  SetInt(TT_MEDIAPRESET, kBarePreset, "Output/Prn/Specific/PrintDirection", 2);
  LogIn();
  for (const auto& [preset, bidirectional] :
       {std::pair{kPreset, true}, std::pair{kLinPreset, false}, std::pair{kBarePreset, false},
        std::pair{kSparsePreset, false}})  // the last without the key, which reads 1
    EXPECT_EQ(QorvikMediaSpecialSettingsAdapter(preset).IsPrintBidirectional(), bidirectional) << preset;
}

}  // namespace
