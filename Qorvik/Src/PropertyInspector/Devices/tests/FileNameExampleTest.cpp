// Example output file names of a device, where no job exists.
#include <gtest/gtest.h>

#include <regex>

#include "DevicePagesFixture.h"
#include "QorvikHelperClass/FileNameGeneratorClientQorvik.h"

namespace devicepages_test {
namespace {

using FileNameExampleTest = DevicePagesFixture;

// Each call makes a new generator for the device, so a repeated call can pick up values that
// changed in between. An empty pattern selects the default one.
std::string Example(int device, const char* pattern) {
  return CFileNameGeneratorClientQorvik(TT_OUTPUTDEVICE, device).GenerateOutputFileName(pattern).utf8_string();
}

TEST_F(FileNameExampleTest, TheDevicesValuesAndFixedExamplesFillThePattern) {
  Translate("FileName", "Bild");
  Translate("WorkflowName", "Ablauf");
  SetText(TT_OUTPUTDEVICE, kFileDevice, "Output/Prn/Printer/ManufacturerName", "Brisvane");
  StartModel();
  // The default pattern: order, job, device id, tile, page and the date.
  EXPECT_TRUE(std::regex_match(Example(kFileDevice, ""), std::regex("001_Bild_25_T1_P1_20[0-9]{12}")))
      << Example(kFileDevice, "");
  // %count gives 100, %out the manufacturer's name, %work the translated workflow name and %p the
  // page; the underscores are literal text.
  EXPECT_EQ(Example(kFileDevice, "%count_%out_%work_%p"), "100_Brisvane_Ablauf_P1");
  // JDF output always uses its own pattern.
  EXPECT_EQ(Example(kJdfDevice, "%work_%date"), "001_Bild_P1_T1_24_100");
}

// One positive value is enough for the printer's pair to be used as it is, so 0 and 300 give
// "0.00x300.00". With no positive value, as in -1 and 0, the example falls back to 720 x 720.
TEST_F(FileNameExampleTest, ThePrintersResolutionWinsUnlessItHasNone) {
  const struct {
    double printerX, printerY;
    const char* expected;
  } cases[] = {{0, 300, "0.00x300.00"}, {600, 0, "600.00x0.00"}, {0, 0, "720.00x720.00"}, {-1, 0, "720.00x720.00"}};
  StartModel();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    SetDouble(TT_OUTPUTDEVICE, kFileDevice, "Output/Prn/Printer/ResolutionX", c.printerX);
    SetDouble(TT_OUTPUTDEVICE, kFileDevice, "Output/Prn/Printer/ResolutionY", c.printerY);
    // X and Y are set one after the other, so the name can pass through a mixed state such as 600
    // x 300 between the first two cases; polling waits until both have arrived.
    ASSERT_TRUE(WaitUntil([&] { return Example(kFileDevice, "%res") == c.expected; })) << Example(kFileDevice, "%res");
  }
}

TEST_F(FileNameExampleTest, WithoutASessionTheTicketTokensAreEmpty) {
  Translate("FileName", "Bild");
  Translate("WorkflowName", "Ablauf");
  CFileNameGeneratorClientQorvik generator;
  // %jobid has to be recognised before its prefix %job, otherwise the second field would read
  // "Bildid" instead of 1.
  EXPECT_EQ(generator.GenerateOutputFileName("%order-%jobid-%job-%count-%p-%work").utf8_string(),
            "001-1-Bild-100-P1-Ablauf");
  // The tokens %t, %out, %cm, %res and %server vanish and leave the letters between them. %res is
  // empty here too, without the 720 fallback that a device gets.
  EXPECT_EQ(generator.GenerateOutputFileName("a%tb%outc%cmd%rese%server").utf8_string(), "abcde");
  EXPECT_TRUE(std::regex_match(generator.GenerateOutputFileName("%date").utf8_string(), std::regex("20[0-9]{12}")));
}

}  // namespace
}  // namespace devicepages_test
