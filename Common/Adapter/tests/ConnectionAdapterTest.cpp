// The connection settings of an output device, its printer model, port plug-ins and the
// server's profile lists.
#include "Adapter/ConnectionAdapter.h"
#include "Adapter/ConnectionHelper.h"
#include "ConnectionFixture.h"
#include "PrinterOptionsFixture.h"

namespace {

using namespace connection_test;
using Strings = std::vector<wxString>;

// The request result 1 and the version 1.5 are seeded on status ticket 170, not on device 70, so
// these getters follow the device's ticket id. The setters below only fill the list of pending
// changes; the getters already answer from it, while the server keeps its old state until
// AcceptChanges.
TEST_F(Connection, DeviceKeysWritePendingAndReadBack) {
  LogIn();
  CConnectionAdapter device(kDevice);
  EXPECT_EQ(device.GetPortType(), 2);
  EXPECT_EQ(device.GetPortStatusTicketID(), kStatusTicket);
  EXPECT_EQ(device.GetPortRequestResult(), 1);
  EXPECT_DOUBLE_EQ(device.GetJDFMaxSupportedVersion(), 1.5);
  EXPECT_FALSE(device.IsCustomErrorMessageAllowed()) << "absent reads -1";
  EXPECT_FALSE(device.IsPrintBidirectional()) << "absent reads 1: unidirectional";
  EXPECT_TRUE(device.IsFileOutputNamingEmpty());
  EXPECT_EQ(CConnectionAdapter(kChildDevice).GetPortRequestResult(), 2) << "no status ticket";

  EXPECT_TRUE(device.SetPortName("192.0.2.44"));
  EXPECT_TRUE(device.SetLprQueueName("wide"));
  EXPECT_TRUE(device.SetPrintDirection(0));
  EXPECT_TRUE(device.SetOutputCompression(32946));
  EXPECT_TRUE(device.SetKeepInputResolution(1));
  EXPECT_TRUE(device.SetOutputFilePath("$(EXPORT)/hall"));
  // The setter takes a full path, but GetDeviceLinkProfile below hands back just the file name.
  EXPECT_TRUE(device.SetDeviceLinkProfilePath("/links/Any.icc"));
  EXPECT_EQ(device.GetPortName(), "192.0.2.44");
  EXPECT_TRUE(device.IsPrintBidirectional());
  EXPECT_EQ(device.GetOutputCompression(), 32946);
  EXPECT_TRUE(device.GetKeepInputResolution());
  EXPECT_EQ(device.GetDeviceLinkProfile(), "Any.icc");
  EXPECT_EQ(device.GetStringValue("Process/OutputFilePath", ""), "$(EXPORT)/hall") << "both keys";
  // ServerValue looks at the server itself, so it must still find no value although the getters
  // above already return the new ones.
  for (const char* key : {"Port/Name", "Port/Ip/Lpr/Name", "Output/OutputFilePath", "Process/OutputFilePath"})
    EXPECT_EQ(ServerValue(TT_OUTPUTDEVICE, kDevice, key), "<none>") << key << " is pending";
  EXPECT_EQ(WritesTo(TT_OUTPUTDEVICE, kDevice), 0u);
  EXPECT_EQ(device.AcceptChanges(), 0);
  // A new adapter after the accept shows that the value belongs to the ticket and not to the
  // adapter object that set it.
  EXPECT_EQ(CConnectionAdapter(kDevice).GetLprQueueName(), "wide");
}

// The lower bound is applied when writing and the cut to a whole number when reading. So 0.5 is
// stored as 1.0, while 719.9 is stored unchanged and only GetResolution turns it into 719, without
// rounding up. Both axes always get the same value here.
TEST_F(Connection, ResolutionIsAtLeastOne) {
  LogIn();
  CConnectionAdapter device(kDevice);
  struct Case {
    double given, stored;
    int read;
  } const cases[] = {{0.5, 1.0, 1}, {300, 300, 300}, {719.9, 719.9, 719}};
  for (const Case& c : cases) {
    EXPECT_TRUE(device.SetResolution(c.given));
    EXPECT_DOUBLE_EQ(device.GetDoubleValue("Output/ResolutionX", 0), c.stored) << c.given;
    EXPECT_DOUBLE_EQ(device.GetDoubleValue("Output/ResolutionY", 0), c.stored) << c.given;
    EXPECT_EQ(device.GetResolution(), c.read) << c.given;
  }
}

// The fixture seeds maker 19 for the printer of device 70 and sets no maker for that of device 71,
// hence the two different patterns. The default is made up on reading: the first test finds
// IsFileOutputNamingEmpty true for device 70, which nevertheless reports a pattern here.
TEST_F(Connection, FileNamingDefaultsByMaker) {
  LogIn();
  EXPECT_EQ(CConnectionAdapter(kDevice).GetFileOutputNaming(), "%order_%count_%job_%jobid_%t_%p_%out_%cm");
  EXPECT_EQ(CConnectionAdapter(kChildDevice).GetFileOutputNaming(), "%order_%job_%jobid_%t_%p_%date");
  CConnectionAdapter device(kChildDevice);
  // A stored pattern takes the place of the maker's default and also turns the empty test to
  // false.
  device.SetStringValue("Output/FileOutputNaming", "%job");
  EXPECT_EQ(device.GetFileOutputNaming(), "%job");
  EXPECT_FALSE(device.IsFileOutputNamingEmpty());
  Strings patterns;
  ConnectionHelper::GetDefaultFileNamingPatterns(patterns);
  EXPECT_EQ(patterns, (Strings{"%count_%jobid_%job_%t_%p_%out_%cm_%res_%work_%date",
                               "%order_%job_%jobid_%t_%p_%date", "%order_%count_%job_%jobid_%t_%p_%out_%cm"}));
}

// Kinds from 256 upwards lie outside the mask 255: 256 & 255 and 512 & 255 are both 0, so a port
// with only such a kind counts as having no port type.
TEST_F(Connection, PortTypeTestsLookAtTheLowEightBits) {
  for (const int kind : {1, 2, 4, 8, 64, 128}) EXPECT_TRUE(ConnectionHelper::HasPortType(kind)) << kind;
  for (const int kind : {0, 256, 512}) EXPECT_FALSE(ConnectionHelper::HasPortType(kind)) << kind;
  LogIn();
  CConnectionAdapter device(kDevice);
  EXPECT_TRUE(device.HasPortType());
  device.SetPortType(256);
  EXPECT_FALSE(device.HasPortType());
}

// The answers come from the printer ticket that the device names as its parent. Printer 200 has
// the kinds 2, 64 and 256 and therefore supports file output; printer 201 has only 512 and
// therefore supports the URL port. Printer 9020 has no kinds at all and shows the defaults 15, 2
// and -1.
TEST_F(Connection, PrinterFactsThroughTheDevice) {
  LogIn();
  CConnectionAdapter device(kDevice), child(kChildDevice), multi(kMultiChannelDevice);
  EXPECT_EQ(device.GetPrinterPortType(), 2 | 64 | 256);
  EXPECT_EQ(device.GetPrinterDefaultPortType(), 64);
  EXPECT_TRUE(device.IsPrinterFileOutputSupported());
  EXPECT_FALSE(device.IsPrinterUrlPortSupported());
  EXPECT_TRUE(child.IsPrinterUrlPortSupported());
  EXPECT_FALSE(child.IsPrinterFileOutputSupported());
  EXPECT_EQ(multi.GetPrinterPortType(), 15) << "absent";
  EXPECT_EQ(multi.GetPrinterDefaultPortType(), 2);
  EXPECT_EQ(multi.GetPrinterIpProtocol(), -1);
  EXPECT_TRUE(device.IsRestrictedPrinterType()) << "type 7";
  EXPECT_FALSE(multi.IsRestrictedPrinterType()) << "type 3";
  EXPECT_TRUE(device.IsPrintDirectionSupported());
  EXPECT_TRUE(device.IsDatabaseServerSupported());
  EXPECT_FALSE(device.IsNetworkExportSupported());
  EXPECT_FALSE(device.IsJDFExportSupported());
  EXPECT_EQ(device.GetManufacturerID(), 19);
  std::vector<int> ids;
  device.GetPrinterIDs(ids);
  EXPECT_EQ(ids, std::vector<int>{kPrinter}) << "no child ids: the printer alone";
  // The vector still holds printer 200 at this point, so the two expected ids also show that
  // GetPrinterIDs replaces the old content.
  child.GetPrinterIDs(ids);
  EXPECT_EQ(ids, (std::vector<int>{3001, 9022}));
}

// Codes and names are parallel lists. Printer 201 is of type 7 like printer 200, yet its child id
// 3001 gives it a shorter list, so the child ids are decisive before the printer type is.
TEST_F(Connection, CompressionChoicesByPrinter) {
  LogIn();
  std::vector<int> codes;
  Strings names;
  CConnectionAdapter(kChildDevice).GetCompressionTypes(codes, names);
  EXPECT_EQ(codes, (std::vector<int>{1, 32773})) << "3001 wins over 9022";
  EXPECT_EQ(names, (Strings{"T:kNone", "T:kCOMPRESSION_PACKBITS"}));
  // The lists are emptied by hand before each further call, so that every comparison sees the
  // choices of one printer only.
  codes.clear();
  names.clear();
  CConnectionAdapter(kDevice).GetCompressionTypes(codes, names);
  EXPECT_EQ(codes, (std::vector<int>{1, 32946, 2, 3, 4})) << "type 7";
  codes.clear();
  names.clear();
  CConnectionAdapter(kMultiChannelDevice).GetCompressionTypes(codes, names);
  EXPECT_EQ(codes, (std::vector<int>{1, 32773, 32946}));
  EXPECT_EQ(names.back(), "T:kZIP");
}

// The fixture also seeds profiles for CLR9, CLRA, CLRB and CLRC. None of them may turn up: the
// list stops at CLR8, which has colour space 18.
TEST_F(Connection, ReferenceProfilesEndAtClr8AndSetThePaperProfile) {
  LogIn();
  Strings names, paths;
  std::vector<int> spaces;
  CConnectionAdapter multi(kMultiChannelDevice);
  multi.GetReferenceProfiles(names, spaces, paths);
  EXPECT_EQ(spaces, (std::vector<int>{1, 1, 2, 2, 4, 3, 9, 16, 17, 18}));
  EXPECT_EQ(names.front(), "ISOcoated_v2.icc");
  EXPECT_EQ(names.back(), "CLR8.icc");
  EXPECT_EQ(paths.back(), "/profiles/CLR8.icc");
  EXPECT_TRUE(paths.front().EndsWith("/RefProfiles/ISOcoated_v2.icc")) << paths.front();

  // The name is matched without regard to case and stored in the list's own spelling. The colour
  // space is written along with it: 17, the entry just before CLR8. Writing one without the other
  // would leave the device with a profile of a different space.
  EXPECT_TRUE(multi.SetPaperProfile("clr7.ICC"));
  EXPECT_EQ(multi.GetPaperProfile(), "CLR7.icc");
  EXPECT_EQ(multi.GetIntValue("Process/OutputColorspace", 0), 17);
  // An unknown name is refused before either key is touched, so the colour space stays at 17.
  // SetDeviceLinkProfile treats an unknown name differently, as the next test shows.
  EXPECT_FALSE(multi.SetPaperProfile("Missing.icc"));
  EXPECT_EQ(multi.GetIntValue("Process/OutputColorspace", 0), 17) << "nothing written";
  // A profile of the server's folder is stored as the server names it, not by the path read.
  EXPECT_TRUE(multi.SetPaperProfile("ISOcoated_v2.icc"));
  EXPECT_EQ(multi.AcceptChanges(), 0);
  EXPECT_EQ(ServerValue(TT_OUTPUTDEVICE, kMultiChannelDevice, "CMM/PaperProfile"), "'$(REFPROFILES)/ISOcoated_v2.icc'");

  names.clear();
  spaces.clear();
  paths.clear();
  CConnectionAdapter(kDevice).GetReferenceProfiles(names, spaces, paths);
  // Device 70 gets only the first five entries of the longer list: the spaces 1, 2 and 4.
  EXPECT_EQ(spaces, (std::vector<int>{1, 1, 2, 2, 4}));
}

// Device links and visual corrections are chosen by file name and stored as paths. A device link
// gets the path from the system ticket's list, whereas a visual correction gets a path that starts
// with the folder macro.
TEST_F(Connection, DeviceLinkAndVisualCorrectionByName) {
  SetText(TT_OUTPUTDEVICE, kChildDevice, "CMM/VisualCorrection", "$(LIN_VISUAL)/Gloss.vcc");
  LogIn();
  CConnectionAdapter device(kDevice);
  EXPECT_TRUE(device.SetDeviceLinkProfile("proof-link.icc"));
  EXPECT_EQ(device.GetStringValue("CMM/DeviceLinkProfile", "x"), "/links/Proof-Link.icc");
  EXPECT_TRUE(device.SetDeviceLinkProfile("Unknown.icc"));
  // The start value x differs from the expected empty text, so the check can tell a delivered
  // empty path from a variable that was left alone.
  wxString pending = "x";
  EXPECT_EQ(GetTicketUpdateList()->GetString(TT_OUTPUTDEVICE, kDevice, "CMM/DeviceLinkProfile", pending, -1),
            TICKET_UPDATE_LIST::kDelivered);
  EXPECT_EQ(pending, "") << "an unknown name writes an empty path";

  Strings names, paths;
  ConnectionHelper().GetVisualLinearizations(names, paths);
  EXPECT_EQ(names, (Strings{"Gloss.vcc", "Matte.vpc"}));
  EXPECT_TRUE(device.SetVisualCorrection("Matte.vpc"));
  EXPECT_EQ(device.GetIntValue("CMM/UseVisualCorrection", -1), 1);
  EXPECT_EQ(device.GetStringValue("CMM/VisualCorrection", ""), "$(LIN_VISUAL)/Matte.vpc");
  EXPECT_EQ(device.GetVisualCorrection(), "Matte.vpc");
  // The server's values come back through its macro resolver.
  const wxString stored = CConnectionAdapter(kChildDevice).GetStringValue("CMM/VisualCorrection", "");
  EXPECT_TRUE(stored.EndsWith("/Linearisation/Visual/Gloss.vcc")) << stored;
  EXPECT_EQ(CConnectionAdapter(kChildDevice).GetVisualCorrection(), "Gloss.vcc");
  EXPECT_EQ(device.AcceptChanges(), 0);

  EXPECT_TRUE(device.SetVisualCorrection("kNone")) << "the key is a name like any other";
  EXPECT_EQ(device.GetIntValue("CMM/UseVisualCorrection", -1), 1);
  // Switching off depends on the translated text, which the fixture makes different from the key.
  // It sets the use flag to 0 and removes the path; the next read therefore falls back to its own
  // default.
  EXPECT_TRUE(device.SetVisualCorrection("T:kNone"));
  EXPECT_EQ(device.GetIntValue("CMM/UseVisualCorrection", -1), 0);
  EXPECT_EQ(device.GetStringValue("CMM/VisualCorrection", "removed"), "removed");
}

// A plug-in that is special to the device's printer is preferred, then the default plug-in of the
// kind, and -1 means that there is none. Plug-in 150 would fit printer 200 and kind 256 but is not
// considered, so that request ends at -1.
TEST_F(Connection, PortTicketOfAKind) {
  LogIn();
  CConnectionAdapter device(kDevice), child(kChildDevice);
  ConnectionHelper helper;
  // Printer 200's own plug-in is special to no kind; plug-in 150 names it but is no plug-in id.
  EXPECT_EQ(device.GetPortTicketID(256), -1);
  EXPECT_EQ(device.GetPortTicketID(2), kIpPlugin) << "the default plug-in of the kind";
  EXPECT_EQ(device.GetPortTicketID(128), kProductionPlugin);
  EXPECT_EQ(device.GetPortTicketID(512), -1);
  // Plug-in 6 has the kinds 2 and 4 and lists printer 201 as special, so the request for kind 4
  // finds it.
  EXPECT_EQ(child.GetPortTicketID(4), kSpecialPlugin) << "the plug-in special to printer 201";
  EXPECT_EQ(child.GetPortTicketID(0), -1);
  EXPECT_EQ(helper.GetPortTicketID(4, 20), -1) << "low printer ids take the default: no UsbPort";
  // The plug-in name is found without regard to case. FileSpecial stays unfound because it belongs
  // to ticket 150, and an empty name matches nothing.
  EXPECT_EQ(helper.FindPortTicketIDByPluginName("ipport"), kIpPlugin);
  EXPECT_EQ(helper.FindPortTicketIDByPluginName("FileSpecial"), -1);
  EXPECT_EQ(helper.FindPortTicketIDByPluginName(""), -1);
  EXPECT_EQ(helper.GetPrinterPortPluginName(kPrinter), "ProductionPort");

  Strings ports;
  device.GetPortNames(kProductionPlugin, ports);
  EXPECT_EQ(ports, (Strings{"Out-A", "Out-B"}));
  Strings messages;
  EXPECT_TRUE(helper.GetPortErrorMessages(kStatusTicket, messages));
  EXPECT_EQ(messages, (Strings{"paper out", "lid open"}));
  // The same ticket holds 1 as its port request result, so the two results must not be taken for
  // one another.
  EXPECT_EQ(helper.GetThirdPartyRequestResult(kStatusTicket), 2);
  EXPECT_EQ(helper.GetJDFDeviceStatusMessage(kStatusTicket), "Idle");
  EXPECT_EQ(helper.GetExportFolder(), "D:\\Export\\Jobs");
}

// Two conditions must hold: the printer names the production plug-in, and the given ticket id is
// the one found under that name. The log text tells which of them failed.
TEST_F(Connection, ProductionPortNeedsTheNameAndTheTicket) {
  LogIn();
  special_settings_test::LogCapture log;
  EXPECT_TRUE(CConnectionAdapter(kDevice).IsProductionPort(kProductionPlugin));
  EXPECT_TRUE(log.Has("CConnectionAdapter::IsProductionPort():  Its Production Port."));
  EXPECT_FALSE(CConnectionAdapter(kDevice).IsProductionPort(kIpPlugin));
  // In this message 3 is the id found by name and 4 is the id that was asked about.
  EXPECT_TRUE(log.Has("CConnectionAdapter::IsProductionPort():  Its NOT Production Port. Its ID is 3 NOT equal to 4"));
  EXPECT_FALSE(CConnectionAdapter(kChildDevice).IsProductionPort(kProductionPlugin)) << "no plug-in name";
  EXPECT_TRUE(log.Has("CConnectionAdapter::IsProductionPort():  Its NOT Production Port. Its name is "));
}

// The printer still names the plug-in, but no port ticket bears that name any more. The search
// then yields -1, and the comparison of ids can only succeed for -1 itself.
TEST_F(Connection, ProductionPortWithoutItsTicketOnlyMatchesMinusOne) {
  Server().deleteTicket(TT_PORT, kProductionPlugin);
  LogIn();
  CConnectionAdapter device(kDevice);
  EXPECT_FALSE(device.IsProductionPort(kProductionPlugin));
  EXPECT_FALSE(device.IsProductionPort(kHighPlugin));
  EXPECT_TRUE(device.IsProductionPort(-1));
}

TEST_F(Connection, CredentialsAreStoredAsGivenAndNeverLogged) {
  LogIn();
  // The capture starts before the setters, so the final check covers setting, accepting and
  // reading back. It looks for the password only, not for the user name.
  special_settings_test::LogCapture log;
  CConnectionAdapter device(kDevice);
  EXPECT_TRUE(device.SetUserName("operator"));
  EXPECT_TRUE(device.SetPassword("Pw-7f3a!9"));
  EXPECT_EQ(device.GetPassword(), "Pw-7f3a!9");
  EXPECT_EQ(ServerValue(TT_OUTPUTDEVICE, kDevice, "Output/Password"), "<none>") << "pending";
  EXPECT_EQ(device.AcceptChanges(), 0);
  EXPECT_EQ(CConnectionAdapter(kDevice).GetPassword(), "Pw-7f3a!9");
  EXPECT_EQ(CConnectionAdapter(kDevice).GetUserName(), "operator");
  EXPECT_FALSE(log.Has("Pw-7f3a!9"));
}

}  // namespace
