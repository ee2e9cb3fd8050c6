// The media-correction values of a media preset.
#include "Adapter/QorvikMediaCorrectionAdapter.h"
#include "MediaHardwareFixture.h"
#include "PrinterOptionsFixture.h"

namespace {

using namespace media_hardware_test;

// A multiplier for the media feed. With the key absent or stored as 0 the adapter reads 1.0, a
// neutral factor.
constexpr const char* kFeed = "Output/Prn/Media/Spec/FeedAdjust";
// Stored as a factor, while the adapter's getter and setter speak percent: setting 99.5 stores
// 0.995, and an absent key reads as 100.
constexpr const char* kShrinkX = "Output/Prn/Media/Spec/ShrinkageCorrectionX";
constexpr const char* kShrinkY = "Output/Prn/Media/Spec/ShrinkageCorrectionY";

TEST_F(MediaHardware, FeedAndShrinkageReadThroughTheirConversions) {
  SetDouble(TT_MEDIAPRESET, kPlainPreset, kFeed, 0.0);
  SetDouble(TT_MEDIAPRESET, kLinPreset, kFeed, 1.02);
  LogIn();
  QorvikMediaCorrectionAdapter preset(kPreset);
  EXPECT_DOUBLE_EQ(preset.GetFeedAdjust(), 1.0) << "absent";
  EXPECT_DOUBLE_EQ(QorvikMediaCorrectionAdapter(kPlainPreset).GetFeedAdjust(), 1.0) << "stored 0";
  EXPECT_DOUBLE_EQ(QorvikMediaCorrectionAdapter(kLinPreset).GetFeedAdjust(), 1.02);
  EXPECT_DOUBLE_EQ(preset.GetShrinkageCorrectionX(), 100.0);
  EXPECT_DOUBLE_EQ(preset.GetShrinkageCorrectionY(), 100.0);
  EXPECT_DOUBLE_EQ(preset.GetShrinkageTargetX(), 1000.0);
  EXPECT_DOUBLE_EQ(preset.GetPaperLengthTarget(), 500.0);
  EXPECT_EQ(preset.GetMediaCorrectionPresetID(), -1);

  EXPECT_TRUE(preset.SetShrinkageCorrectionX(99.5));
  EXPECT_TRUE(preset.SetShrinkageTargetY(750.0));
  EXPECT_DOUBLE_EQ(preset.GetShrinkageCorrectionX(), 99.5);
  // The setter's value is readable through the adapter at once but reaches the stored ticket only
  // with Accept().
  EXPECT_FALSE(OnServer(kPreset, kShrinkX)) << "pending";
  Accept();
  EXPECT_EQ(Read(kPreset, kShrinkX), std::vector<double>{0.995});
  // Targets are lengths in millimetres and are stored unconverted, unlike the percentages.
  EXPECT_EQ(Read(kPreset, "Output/Prn/Media/ShrinkageTargetYMM"), std::vector<double>{750.0});
}

// A factor that rounds to 1 at six decimals does not count: 1.0000004 and 0.9999996 are still 1,
// 1.000001 is not. One differing axis is enough.
TEST_F(MediaHardware, ShrinkageCountsFromTheSixthDecimal) {
  struct Case {
    double x, y;
    bool applied;
  } const cases[] = {
      {1.0, 1.0, false},       {1.0000004, 1.0, false}, {1.0, 0.9999996, false}, {1.000001, 1.0, true},
      {1.0, 0.995, true},      {3000.0, 1.0, true},     {1.0, -3000.0, true},
  };
  LogIn();
  special_settings_test::LogCapture log;
  QorvikMediaCorrectionAdapter preset(kPreset);
  EXPECT_FALSE(preset.isShrinkingApplied()) << "no keys";
  EXPECT_TRUE(log.Has("QorvikMediaCorrectionAdapter::isShrinkingApplied:  Shrinking is NOT Applied "));
  for (const Case& c : cases) {
    // Raw factors are written past the percent conversion, and both axes are set each time so that
    // no case inherits the previous one's value.
    preset.SetDoubleValue(kShrinkX, c.x);
    preset.SetDoubleValue(kShrinkY, c.y);
    EXPECT_EQ(preset.isShrinkingApplied(), c.applied) << c.x << " " << c.y;
  }
  EXPECT_TRUE(log.Has("QorvikMediaCorrectionAdapter::isShrinkingApplied:  Shrinking is Applied "));
}

// Support comes from the connected printer's option list: preset 4 leads to device 7 and settings
// 40, which list 134; preset 5 leads to settings 41, which list just 96.
TEST_F(MediaHardware, ShrinkageSupportFollowsOption134) {
  LogIn();
  EXPECT_TRUE(QorvikMediaCorrectionAdapter(kPreset).IsShrinkageSupported());
  EXPECT_FALSE(QorvikMediaCorrectionAdapter(kPlainPreset).IsShrinkageSupported());
}

TEST_F(MediaHardware, NewPresetTakesATemporaryId) {
  LogIn();
  // The adapter does not keep the -4 it is given but takes an id of -2000 or below, under which
  // values can be set and read back.
  QorvikMediaCorrectionAdapter fresh(-4);
  EXPECT_EQ(fresh.GetTicketType(), TT_MEDIAPRESET);
  EXPECT_LE(fresh.GetTicketId(), -2000);
  EXPECT_TRUE(fresh.SetFeedAdjust(1.1));
  EXPECT_DOUBLE_EQ(fresh.GetFeedAdjust(), 1.1);
}

}  // namespace
