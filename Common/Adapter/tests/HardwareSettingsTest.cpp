// The hardware and output settings of a media preset and the printer's limits for them.
#include "Adapter/MediaSettingsAdapter.h"
#include "MediaHardwareFixture.h"

namespace {

using namespace media_hardware_test;
using Adapter = QorvikMediaSpecialSettingsAdapter;

constexpr const char* kUseValue = "Output/Prn/Specific/Heaters/UseValue";
constexpr const char* kCelsius = "Output/Prn/Specific/Heaters/Celsius";

TEST_F(MediaHardware, HeaterUseValueSummarisesTheArray) {
  // The array is reduced to one answer: a 1 in it gives 1, as in [0, 1], and without one the
  // answer is 0. The 2 here does not count as switched on.
  SetNumbers<int>(TT_MEDIAPRESET, kPreset, kUseValue, {0, 0, 2});
  SetNumbers<int>(TT_MEDIAPRESET, kPlainPreset, kUseValue, {0, 1});
  LogIn();
  EXPECT_EQ(Preset(kLinPreset).GetHeatersUseValue(), -1) << "no key";
  EXPECT_EQ(Preset().GetHeatersUseValue(), 0);
  EXPECT_EQ(Preset(kPlainPreset).GetHeatersUseValue(), 1);
  // The setter writes one entry for each heater of the printer. It has two, so the three stored
  // values are replaced by [1, 1] and not overwritten in place.
  Preset().SetHeatersUseValue(1);
  EXPECT_EQ(Preset().GetHeatersUseValue(), 1) << "one value per heater, pending";
  // The server still holds the old three values, although the adapter already answers with the
  // pending ones.
  EXPECT_EQ(Stored(kPreset, kUseValue), (std::vector<double>{0, 0, 2}));
  Accept();
  EXPECT_EQ(Read(kPreset, kUseValue), (std::vector<double>{1, 1}));
}

TEST_F(MediaHardware, HeaterDefaultsComeFromTheLinearisationElseThePrinter) {
  SetNumbers<double>(TT_MEDIAPRESET, kPlainPreset, kCelsius, {30});
  LogIn();
  // One heater with that bit is enough to switch on all: type 3 has it and type 1 does not, yet
  // both entries become 1. In [1, 4] neither type has it, so kPlainPreset gets [0, 0].
  Preset(kLinPreset).ApplyHeaterDefaults();  // types [1, 3]: bit 2 set
  Preset().ApplyHeaterDefaults();             // no linearisation: the printer's defaults
  Preset(kPlainPreset).ApplyHeaterDefaults();  // types [1, 4], no temperatures anywhere
  EXPECT_FALSE(OnServer(kLinPreset, kUseValue)) << "pending";
  Accept();
  EXPECT_EQ(Read(kLinPreset, kUseValue), (std::vector<double>{1, 1}));
  // These temperatures are the linearisation's; the printer's own defaults, 40 and 45.5, appear in
  // the preset without one.
  EXPECT_EQ(Read(kLinPreset, kCelsius), (std::vector<double>{50, 52.5}));
  EXPECT_EQ(Read(kPreset, kCelsius), (std::vector<double>{40, 45.5}));
  EXPECT_EQ(Read(kPlainPreset, kUseValue), (std::vector<double>{0, 0}));
  // Without default temperatures only the use flags are written, and the 30 already in the preset
  // is kept rather than cleared.
  EXPECT_EQ(Read(kPlainPreset, kCelsius), std::vector<double>{30}) << "untouched";
}

TEST_F(MediaHardware, PrinterHeatersAndLimits) {
  LogIn();
  auto preset = Preset();
  std::vector<int> types;
  std::vector<wxString> names;
  // "steps" starts with an element so that the getter is seen to empty the vector when the printer
  // lists no steps.
  std::vector<double> defaults, maxima, steps{1};
  preset.GetHeaterTypes(types);
  preset.GetHeaterNames(names);
  preset.GetHeaterCelsiusDefaults(defaults);
  preset.GetHeaterCelsiusMax(maxima);
  preset.GetHeaterCelsiusSteps(steps);
  EXPECT_EQ(types, (std::vector<int>{1, 3}));
  EXPECT_EQ(names, (std::vector<wxString>{"Pre", "Post"}));
  EXPECT_EQ(defaults, (std::vector<double>{40, 45.5}));
  EXPECT_EQ(maxima, (std::vector<double>{60, 65}));
  EXPECT_TRUE(steps.empty());
  EXPECT_TRUE(preset.HasHeaters());
  EXPECT_EQ(preset.GetCutterForceMax(), 400);
  // A limit the printer does not state reads as -1, so callers must not take -1 for a real bound.
  // Force lacks the minimum here and the offset lacks the maximum.
  EXPECT_EQ(preset.GetCutterForceMin(), -1);
  EXPECT_DOUBLE_EQ(preset.GetCutterOffsetMin(), 0.25);
  EXPECT_DOUBLE_EQ(preset.GetCutterOffsetMax(), -1.0);
  EXPECT_EQ(preset.GetPageSpaceDefault(), 12);
  EXPECT_EQ(preset.GetPrintheadSpeedDefault(), -1);
  Adapter lin(kLinPreset);
  // The connection is changed in the preset only, and the lookup must cope with a printer that
  // cannot be found: it reports no heaters.
  lin.SetIntByKey("MediaPreset/ConnectedPrinter/ID", 99);  // a device without a ticket
  EXPECT_FALSE(lin.HasHeaters());
}

TEST_F(MediaHardware, PrintSpeedIsCappedAtTen) {
  LogIn();
  auto preset = Preset();
  EXPECT_EQ(preset.GetPrintSpeed(), 10) << "absent";
  struct Case {
    double given;
    // The fraction is cut toward zero and then only the upper end is limited: 12.7 becomes 10, 7.9
    // becomes 7, and -3.5 is kept as -3.
    int stored;
  } const cases[] = {{12.7, 10}, {7.9, 7}, {0, 0}, {-3.5, -3}};
  for (const Case& c : cases) {
    preset.SetPrintSpeed(c.given);
    // Reading the raw key shows what was stored; the 99 would give away a key that was not written
    // at all.
    EXPECT_EQ(preset.GetIntByKey("Output/Prn/Specific/PrintSpeed", 99), c.stored) << c.given;
  }
  // The key really holds 0, as the table above shows, but the getter treats 0 like a missing value
  // and answers 10.
  preset.SetPrintSpeed(0);
  EXPECT_EQ(preset.GetPrintSpeed(), 10) << "a stored 0";
}

TEST_F(MediaHardware, SwitchesAndTheirTests) {
  // Both presets carry the same flag, so the different answers below come from the printer's
  // options and not from the preset.
  SetInt(TT_MEDIAPRESET, kPlainPreset, "Output/Prn/Specific/NoMargin", 1);
  SetInt(TT_MEDIAPRESET, kPreset, "Output/Prn/Specific/NoMargin", 1);
  SetInt(TT_MEDIAPRESET, kPreset, "Output/Prn/Specific/VerticalLine", 2);
  SetInt(TT_MEDIAPRESET, kPreset, "Output/Prn/Specific/Pagespacing/UsePrinterDefaults", 0);
  LogIn();
  auto preset = Preset();
  EXPECT_TRUE(preset.IsNoMarginActive());
  EXPECT_FALSE(Preset(kPlainPreset).IsNoMarginActive()) << "no option 15";
  // The cutter flag is missing and its -1 counts as yes; the page space flag is an explicit 0 and
  // counts as no. A missing key therefore means the printer's defaults are used.
  EXPECT_TRUE(preset.IsCutterUsingPrinterDefaults()) << "absent reads -1";
  EXPECT_FALSE(preset.IsPageSpaceUsingPrinterDefaults());
  EXPECT_FALSE(preset.IsVerticalLine()) << "only 1 counts";
  EXPECT_TRUE(preset.IsPrintContourCutting()) << "absent reads 1";
  EXPECT_FALSE(preset.IsPrintHeadCtrlBarUsed());
  EXPECT_DOUBLE_EQ(preset.GetPrintHeadCtrlBarJobDistance(), 5.0);
  EXPECT_EQ(preset.GetCuttingMode(), -1);
  EXPECT_EQ(preset.GetPrintOptimizedPassmask(), 0) << "no option 674";

  preset.SetCutterUsePrinterDefaults(false);
  preset.SetVerticalLine(true);
  preset.SetDuplexAlign(1.5, 1);
  // The second argument picks the axis. The setter's 2 and the getter's 0 both end at AlignY,
  // while 1 is kept apart and still reads 1.5 below.
  preset.SetDuplexAlign(-2.0, 2);
  preset.SetRollAndTapeActive(true);
  preset.SetRollAndTapeText("Lot 7");
  EXPECT_FALSE(preset.IsCutterUsingPrinterDefaults());
  EXPECT_TRUE(preset.IsVerticalLine());
  EXPECT_DOUBLE_EQ(preset.GetDuplexAlign(1), 1.5);
  EXPECT_DOUBLE_EQ(preset.GetDuplexAlign(0), -2.0);
  EXPECT_TRUE(preset.IsRollAndTapeActive());
  EXPECT_EQ(preset.GetRollAndTapeText(), "Lot 7");
  Accept();
  EXPECT_EQ(Read(kPreset, "Output/Prn/Specific/CutterParameters/UsePrinterDefaults"), std::vector<double>{0});
  EXPECT_EQ(Read(kPreset, "Output/Prn/Duplex/AlignY"), std::vector<double>{-2.0});
}

TEST_F(MediaHardware, CalibrationSettersDropTheLatestCalibration) {
  const char* kLatest = "Output/Prn/Calibration/Latest";
  SetInt(TT_MEDIAPRESET, kPreset, kLatest, 20260101);
  SetInt(TT_MEDIAPRESET, kPlainPreset, kLatest, 20260101);
  LogIn();
  // Each setter works on a preset of its own, so each must remove the key by itself; on a shared
  // preset one could hide the failure of the other.
  Preset().SetCalibrationType(3);
  Preset(kPlainPreset).SetCalibrationDay(14);
  EXPECT_EQ(Preset().GetIntByKey(kLatest, -1), -1) << "removed";
  EXPECT_EQ(Preset(kPlainPreset).GetIntByKey(kLatest, -1), -1);
  // The removal is a pending change like any other: the adapter reads the key as missing while the
  // server keeps it until Accept().
  EXPECT_EQ(Stored(kPreset, kLatest), std::vector<double>{20260101}) << "pending";
  Accept();
  EXPECT_TRUE(Read(kPreset, kLatest).empty());
  EXPECT_TRUE(Read(kPlainPreset, kLatest).empty());
  EXPECT_EQ(Read(kPreset, "Output/Prn/Calibration/Type"), std::vector<double>{3});
  EXPECT_EQ(Read(kPlainPreset, "Output/Prn/Calibration/Day"), std::vector<double>{14});
}

// Keys read with one value type and written with the other round-trip, pending and stored.
TEST_F(MediaHardware, MixedTypeKeysRoundTrip) {
  LogIn();
  auto preset = Preset();
  preset.SetWhiteSpreadAndChokeBrushShape(3);
  // The dryer time is cut, not rounded: 12.9 becomes 12. The whole-number options in the next test
  // round instead.
  preset.SetDryerTime(12.9);
  preset.SetCutterForce(25);
  preset.SetCutterRepetitions(2);
  preset.SetCutterVelocity(40);
  preset.SetPrintheadSpeed(7);
  preset.SetPageSpace(15);
  // The same reads run twice because pending and stored values take different routes, and a
  // mismatch of types could show in just one of them.
  const auto check = [&](const char* when) {
    EXPECT_EQ(preset.GetWhiteSpreadAndChokeBrushShape(), 3) << when;
    EXPECT_DOUBLE_EQ(preset.GetDryerTime(), 12.0) << when << ": stored as whole seconds";
    EXPECT_EQ(preset.GetCutterForce(), 25) << when;
    EXPECT_EQ(preset.GetCutterRepetitions(), 2) << when;
    EXPECT_EQ(preset.GetCutterVelocity(), 40) << when;
    EXPECT_EQ(preset.GetPrintheadSpeed(), 7) << when;
    EXPECT_EQ(preset.GetPageSpace(), 15) << when;
  };
  check("pending");
  Accept();
  // Nothing may be left pending here, or the second check would read the pending values again
  // instead of the stored ones.
  EXPECT_FALSE(preset.HasAnyChanges());
  check("stored");
  EXPECT_EQ(Read(kPreset, "Output/Prn/Specific/Dryer/Time"), std::vector<double>{12});
}

// The whole-number options the fields hand over as doubles are written as the ints they are read
// as, so that a field never shows a value the preset does not hold.
TEST_F(MediaHardware, WholeNumberOptionsAreWrittenAsTheIntsTheyAreReadAs) {
  LogIn();
  auto preset = Preset();
  // Setters take a double and getters return an int, so the conversion happens on writing. An
  // option added to the table is covered by all three steps below.
  const struct {
    const char* key;
    void (Adapter::*set)(double);
    int (Adapter::*get)();
  } options[] = {
      {"CutterParameters/Force", &Adapter::SetCutterForce, &Adapter::GetCutterForce},
      {"CutterParameters/Repetitions", &Adapter::SetCutterRepetitions, &Adapter::GetCutterRepetitions},
      {"CutterParameters/Velocity", &Adapter::SetCutterVelocity, &Adapter::GetCutterVelocity},
      {"Printheadspeed/Printheadspeed", &Adapter::SetPrintheadSpeed, &Adapter::GetPrintheadSpeed},
      {"Pagespacing/Pagespace", &Adapter::SetPageSpace, &Adapter::GetPageSpace},
  };
  // 12.5 lies exactly between two whole numbers and must become 13; both cutting and rounding to
  // the nearest even number would give 12.
  for (const auto& option : options) (preset.*option.set)(12.5);
  Accept();
  for (const auto& option : options) {
    // The key is added to the failure messages in this scope, since the checks themselves do not
    // say which option they belong to.
    SCOPED_TRACE(option.key);
    // The server's value is compared first and the getter's after it, so both must agree on 13.
    EXPECT_EQ(Read(kPreset, (std::string("Output/Prn/Specific/") + option.key).c_str()), std::vector<double>{13});
    EXPECT_EQ((preset.*option.get)(), 13);
  }
}

}  // namespace
