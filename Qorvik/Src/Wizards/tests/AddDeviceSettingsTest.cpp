// The settings of the device being added: defaults of a fresh ticket, paired writes, last path
// components and the look-ups for the chosen device type.
#include <gtest/gtest.h>

#include <settara/SticketTypes.h>

#include "AddDeviceFixture.h"
#include "Wizards/AddDeviceSettings.h"

namespace adddevice_test {
namespace {

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class AddDeviceSettingsTest : public AddDeviceFixture {};

// Runs without StartModel, so the values come from a new ticket alone. There is no single marker
// for "not set": ids, protocol, port and compression answer -1, port type and resolution 0, and
// print direction 1.
TEST_F(AddDeviceSettingsTest, AFreshObjectAnswersTheDefaults) {
  CAddDeviceSettings settings;
  ASSERT_NE(settings.GetTicket(), nullptr);
  EXPECT_EQ(settings.GetDeviceTypeId(), -1);
  EXPECT_EQ(settings.GetIpProtocol(), -1);
  EXPECT_EQ(settings.GetRawPort(), -1);
  EXPECT_EQ(settings.GetOutputCompression(), -1);
  EXPECT_EQ(settings.GetPrintDirection(), 1);
  EXPECT_EQ(settings.GetPortType(), 0);
  EXPECT_EQ(settings.GetResolution(), 0);
  EXPECT_TRUE(settings.GetDeviceName().empty());
  // Without a device type every printer look-up answers its default.
  EXPECT_EQ(settings.GetPrinterPortTypes(), 15);
  EXPECT_EQ(settings.GetDefaultPortType(), 2);
}

// The getters cut everything up to the last slash, so "$(PROFILES)/paper/Glossy.icc" reads back as
// "Glossy.icc", while "Matte.icc" has no slash and comes back whole.
TEST_F(AddDeviceSettingsTest, PathsGiveTheirLastComponentAndBareNamesStay) {
  CAddDeviceSettings settings;
  const struct {
    const char* stored;
    const char* name;
  } cases[] = {{"$(PROFILES)/paper/Glossy.icc", "Glossy.icc"}, {"Matte.icc", "Matte.icc"}};
  for (const auto& c : cases) {
    settings.SetPaperProfile(c.stored, 2);
    settings.SetDeviceLinkProfile(c.stored);
    // Written straight into the ticket because SetVisualCorrection puts its own folder in front of
    // the name, which would hide the bare-name case.
    SeededServerFixture::Put(settings.GetTicket(), "CMM/VisualCorrection", c.stored);
    EXPECT_EQ(settings.GetPaperProfile(), c.name) << c.stored;
    EXPECT_EQ(settings.GetDeviceLinkProfile(), c.name) << c.stored;
    EXPECT_EQ(settings.GetVisualCorrection(), c.name) << c.stored;
  }
  int space = 0;
  // The second argument of SetPaperProfile is stored as the output colour space, so the 2 passed
  // in the loop must be found here.
  ASSERT_TRUE(IntOf(settings.GetTicket(), "Process/OutputColorspace", space));
  EXPECT_EQ(space, 2);
}

TEST_F(AddDeviceSettingsTest, PairedKeysAreWrittenTogether) {
  CAddDeviceSettings settings;
  // One call has to fill both axes. They are stored as doubles, although the getter answers a
  // whole number.
  settings.SetResolution(720);
  double x = 0, y = 0;
  STICKET_ACCESS* t = settings.GetTicket();
  ASSERT_TRUE(t->GetParameter(t->handle, "Output/ResolutionX", STICKET_TYPE_DOUBLE, &x, -1));
  ASSERT_TRUE(t->GetParameter(t->handle, "Output/ResolutionY", STICKET_TYPE_DOUBLE, &y, -1));
  EXPECT_EQ(x, 720);
  EXPECT_EQ(y, 720);
  EXPECT_EQ(settings.GetResolution(), 720);
  settings.SetOutputFilePath("/srv/export");
  EXPECT_EQ(TextOf(t, "Process/OutputFilePath"), "/srv/export");
  EXPECT_EQ(TextOf(t, "Output/OutputFilePath"), "/srv/export");
}

TEST_F(AddDeviceSettingsTest, VisualCorrectionNoneRemovesIt) {
  CAddDeviceSettings settings;
  STICKET_ACCESS* t = settings.GetTicket();
  // Starts at a value that neither expectation accepts, so a read that leaves it untouched cannot
  // pass.
  int use = -1;
  settings.SetVisualCorrection("Warm");
  EXPECT_EQ(TextOf(t, "CMM/VisualCorrection"), "$(LIN_VISUAL)/Warm");
  ASSERT_TRUE(IntOf(t, "CMM/UseVisualCorrection", use));
  EXPECT_EQ(use, 1);
  settings.SetVisualCorrection("None");  // the translation of "kNone"
  EXPECT_EQ(TextOf(t, "CMM/VisualCorrection"), "<none>");
  ASSERT_TRUE(IntOf(t, "CMM/UseVisualCorrection", use));
  EXPECT_EQ(use, 0);
  EXPECT_TRUE(settings.GetVisualCorrection().empty());
}

TEST_F(AddDeviceSettingsTest, OnlyTheLowEightBitsCountAsAPortType) {
  CAddDeviceSettings settings;
  // 128 is the highest single bit inside the low eight and still counts; 256 and 512 have no bit
  // there, as 256 & 255 is 0, so a port type set to them is treated as absent.
  for (const auto& [type, has] : std::vector<std::pair<int, bool>>{
           {2, true}, {4, true}, {8, true}, {64, true}, {128, true}, {256, false}, {512, false}}) {
    settings.SetPortType(type);
    EXPECT_EQ(settings.HasPortType(), has) << type;
  }
}

TEST_F(AddDeviceSettingsTest, PrinterLookUpsReadTheChosenDeviceType) {
  // The keys must be on the server before StartModel logs in, and the device type is chosen after
  // that, since the look-ups below go by its id.
  SetPrinterInt("Output/Prn/Info/Manufacturer/PrnType", 8);
  SetNumbers(5, kPrinter, "Output/Prn/Info/Option/ID", std::vector<int>{1, 132});
  StartModel();
  CAddDeviceSettings settings;
  settings.SetDeviceTypeId(kPrinter);
  // This test does not set the port types, so 522 comes from the seed. It differs from the default
  // 15 of a fresh object, which shows that the printer's ticket was read.
  EXPECT_EQ(settings.GetPrinterPortTypes(), 522);
  EXPECT_EQ(settings.GetDefaultPortType(), 2);
  EXPECT_EQ(settings.GetPrinterType(), 8);
  EXPECT_TRUE(settings.HasCompressionChoice());
  EXPECT_TRUE(settings.IsPrintDirectionSupported());
  EXPECT_TRUE(settings.IsNetworkExportSupported());
  EXPECT_FALSE(settings.IsJDFExportSupported());
  EXPECT_TRUE(settings.SupportsJDFPort());
  EXPECT_FALSE(settings.SupportsFileOutput());
}

}  // namespace
}  // namespace adddevice_test
