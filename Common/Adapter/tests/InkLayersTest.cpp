// The ink layers of a media preset against the in-process simulated server.
#include "MediaHardwareFixture.h"

namespace {

using namespace media_hardware_test;
using Adapter = QorvikMediaSpecialSettingsAdapter;

TEST_F(MediaHardware, LayerKeysReadTheirDefaultsAndWritePending) {
  // A row ties a key to its getter, setter and default. The getter is checked against the default
  // before anything is written, so these keys must not be seeded.
  struct IntKey {
    const char* key;
    int (Adapter::*get)();
    void (Adapter::*set)(int);
    int defaultValue;
  } const keys[] = {
      {"Output/Prn/Specific/CMYK/Passes", &Adapter::GetCMYKPasses, &Adapter::SetCMYKPasses, 1},
      {"Output/Prn/Specific/CMYK/InksInSameLayer", &Adapter::GetCMYKInksInSameLayer,
       &Adapter::SetCMYKInksInSameLayer, 1},
      {"Output/Prn/Specific/White/Level", &Adapter::GetWhiteLevel, &Adapter::SetWhiteLevel, -1},
      {"Output/Prn/Specific/White/OpacityMode", &Adapter::GetWhiteOpacityMode, &Adapter::SetWhiteOpacityMode, 3},
      {"Output/Prn/Specific/Clear/Mode", &Adapter::GetClearMode, &Adapter::SetClearMode, -1},
      {"Output/Prn/Specific/Clear/Gloss/Mode", &Adapter::GetClearGlossMode, &Adapter::SetClearGlossMode, 4},
      {"Output/Prn/Specific/Clear/Emboss/Mode", &Adapter::GetClearEmbossMode, &Adapter::SetClearEmbossMode, 3},
      {"Output/Prn/Specific/Clear/Emboss/MattePasses", &Adapter::GetClearEmbossMattePasses,
       &Adapter::SetClearEmbossMattePasses, 4},
      {"Output/Prn/Specific/Metallic/PrintDirection", &Adapter::GetMetallicPrintDirection,
       &Adapter::SetMetallicPrintDirection, 2},
      {"Output/Prn/Specific/Primer/Passes", &Adapter::GetPrimerPasses, &Adapter::SetPrimerPasses, 1},
      {"Output/Prn/Specific/Clear/SeparateLayer", &Adapter::GetClearSeparateLayer, &Adapter::SetClearSeparateLayer, 0},
  };
  LogIn();
  auto preset = Preset();
  for (const IntKey& k : keys) {
    // No key is set yet, so this reads the default. The value written next is the default plus 10,
    // for example 9 for -1, and so cannot be mistaken for it.
    EXPECT_EQ((preset.*k.get)(), k.defaultValue) << k.key;
    (preset.*k.set)(k.defaultValue + 10);
    EXPECT_EQ((preset.*k.get)(), k.defaultValue + 10) << k.key;
    EXPECT_FALSE(OnServer(kPreset, k.key)) << k.key << " is pending";
  }
  // Coverages and orders take the caller's default.
  EXPECT_EQ(preset.GetWhiteCoverage(80), 80);
  EXPECT_EQ(preset.GetInkUsageOrder(-3), -3);
  EXPECT_EQ(preset.GetPrimerLevel(9), 9);
  // This getter takes no default and answers 0 when no level is set, where the one above returns
  // the caller's 9.
  EXPECT_EQ(preset.GetPrimerLevelOrZero(), 0);
  preset.SetPrimerLevel(4);
  // Once a level is set, the 9 passed by the caller no longer matters.
  EXPECT_EQ(preset.GetPrimerLevel(9), 4);
  EXPECT_EQ(Adapter::GetPrimerReserved(), -1);
  preset.SetWhiteColorK(12.5);
  preset.SetProcessingLayers("W,C");
  EXPECT_FALSE(OnServer(kPreset, "Output/Prn/Specific/Layers/ProcessingLayers"));
  Accept();
  // A single Accept() sends the changes of all rows. Each key is read back only now, so a later
  // setter that wrote into another row's key would be noticed.
  for (const IntKey& k : keys) EXPECT_EQ(Read(kPreset, k.key), std::vector<double>{k.defaultValue + 10.0}) << k.key;
  EXPECT_EQ(Read(kPreset, "Output/WhiteColor/K"), std::vector<double>{12.5});
  // Read() is used here for numbers, so the text is checked through the adapter.
  EXPECT_EQ(preset.GetStringByKey("Output/Prn/Specific/Layers/ProcessingLayers", ""), "W,C");
}

TEST_F(MediaHardware, SeparateLayersDefaultToThePrinterOption) {
  LogIn();
  EXPECT_EQ(Preset().GetWhiteSeparateLayer(), 1) << "option 687's default";
  EXPECT_EQ(Preset(kPlainPreset).GetWhiteSeparateLayer(), 0) << "no option 687";
  EXPECT_EQ(Preset().GetMetallicSeparateLayer(), 0);
  Preset().SetWhiteSeparateLayer(0);
  // The stored 0 must beat the printer's default of 1, so the choice depends on whether the key
  // exists and not on its value being other than 0.
  EXPECT_EQ(Preset().GetWhiteSeparateLayer(), 0) << "the preset's own flag wins";
}

TEST_F(MediaHardware, WhiteModeResetsTheStripAndTheOpacitySimulation) {
  const char* kStrip = "Output/ControlStripWhite";
  const char* kSim = "Output/WhiteOpacitySim";
  // The strip starts with values that no mode writes, and the simulation with 0.4, so each reset
  // shows as a change.
  SetNumbers<int>(TT_MEDIAPRESET, kPreset, kStrip, {5, 6});
  SetDouble(TT_MEDIAPRESET, kPreset, kSim, 0.4);
  SetDouble(TT_MEDIAPRESET, kPlainPreset, kSim, 0.4);
  LogIn();
  auto preset = Preset();
  int first = -1, second = -1;
  preset.GetControlStripWhite(first, second);
  EXPECT_EQ(std::make_pair(first, second), std::make_pair(5, 6));

  // Each mode change rewrites the strip: mode 3 gives [0, 0], mode 1 gives the opacity default in
  // both places.
  preset.SetWhiteMode(3);
  preset.GetControlStripWhite(first, second);
  EXPECT_EQ(std::make_pair(first, second), std::make_pair(0, 0));
  preset.SetWhiteMode(1);
  preset.GetControlStripWhite(first, second);
  EXPECT_EQ(std::make_pair(first, second), std::make_pair(kOpacityDefault, kOpacityDefault));
  EXPECT_DOUBLE_EQ(preset.GetWhiteOpacitySim(), 0.4) << "only mode 2 resets the simulation";
  // Two conditions must meet for the simulation to go back to 0: the mode is 2 and the printer
  // lists option 95. Mode 1 above failed the first, and kPlainPreset below fails the second.
  preset.SetWhiteMode(2);
  EXPECT_EQ(preset.GetWhiteMode(), 2);
  EXPECT_DOUBLE_EQ(preset.GetWhiteOpacitySim(), 0.0) << "option 95 listed";

  // Option 96 without an "Opacity Simulation" option: [0, 0]; no option 95: no reset.
  auto plain = Preset(kPlainPreset);
  plain.SetWhiteMode(2);
  plain.GetControlStripWhite(first, second);
  EXPECT_EQ(std::make_pair(first, second), std::make_pair(0, 0));
  EXPECT_DOUBLE_EQ(plain.GetWhiteOpacitySim(), 0.4);

  EXPECT_EQ(Stored(kPreset, kStrip), (std::vector<double>{5, 6})) << "pending until accepted";
  Accept();
  // Only the result of the last change, mode 2, arrives on the server; the strips of modes 3 and 1
  // were replaced while still pending.
  EXPECT_EQ(Read(kPreset, kStrip), (std::vector<double>{kOpacityDefault, kOpacityDefault}));
  EXPECT_EQ(Read(kPreset, kSim), std::vector<double>{0.0});
}

TEST_F(MediaHardware, ShortStripAndMissingBrushShapeReadDefaults) {
  // The strip needs two values. With only one the 9 is not used for the first place either, and
  // both read 0.
  SetNumbers<int>(TT_MEDIAPRESET, kPreset, "Output/ControlStripWhite", {9});
  LogIn();
  int first = -1, second = -1;
  Preset().GetControlStripWhite(first, second);
  EXPECT_EQ(std::make_pair(first, second), std::make_pair(0, 0));
  // The brush shape is not seeded and reads as 1, not as 0 like the strip.
  EXPECT_EQ(Preset().GetWhiteSpreadAndChokeBrushShape(), 1);
}

}  // namespace
