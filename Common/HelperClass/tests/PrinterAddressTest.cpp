// Physical printer addresses: keys and the same-printer rules on their own, then the manager
// over the device tickets of the simulated server, logged in through the session singleton.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../../../gatekin/tests/TestSupport.h"
#include "Adapter/TicketTypes.h"
#include "HelperClass/PhysicalPrinterAddress.h"
#include "HelperClass/PhysicalPrinterAddressManager.h"
#include "HelperClass/TicketReading.h"
#include "Login/LoginApp.h"
#include <settara/Sticket.h>

using dravix::KeyValue;
using dravix::TicketValue;

namespace {

// The key starts with the port type as four hexadecimal digits and a colon, so type 0 without an
// address gives "0000:". An empty address therefore still has a valid key, and callers must ask
// IsEmpty rather than test the key for emptiness.
TEST(PhysicalPrinterAddress, DefaultIsEmptyWithTheZeroKey) {
  const PhysicalPrinterAddress none;
  EXPECT_TRUE(none.IsEmpty());
  EXPECT_EQ(none.GetKey(), "0000:");
  EXPECT_EQ(none.GetPortType(), 0);
  EXPECT_FALSE(PhysicalPrinterAddress(64, "C:\\Out", "").IsEmpty());
}

// For example, 512 is 0x200 and 128 is 0x80, hence the prefixes "0200:" and "0080:". The rest of
// the key is the address in lower case, and the host-and-port type adds its host after a second
// colon, so Q1 ends the key as ":q1".
TEST(PhysicalPrinterAddress, KeysAndNormalisedHosts) {
  struct Case {
    int type;
    std::string address;
    std::string host;
    std::string key;
    std::string hostAfter;
  };
  const std::vector<Case> cases = {
      {512, "HTTP://10.0.0.5:631/printers/big", "", "0200:10.0.0.5", "10.0.0.5"},  // three steps
      {512, "http://10.0.0.5:80", "", "0200:10.0.0.5", "10.0.0.5"},
      {512, "10.0.0.5:9100", "", "0200:10.0.0.5", ""},  // only the port cut
      {512, "ipp://10.0.0.5", "", "0200:10.0.0.5", ""},  // only the separator cut
      {512, "ipp://10.0.0.5:631", "", "0200:10.0.0.5", "10.0.0.5"},
      {64, "C:\\Out\\Big", "", "0040:c:\\out\\big", ""},
      {128, "10.0.0.7", "Q1", "0080:10.0.0.7:q1", "Q1"},
      {2, "Printer.Example", "", "0002:printer.example", ""},
      {4, "LPT\xC3\x84", "", "0004:lpt\xC3\x84", ""},  // bytes outside ASCII stay as they are
  };
  for (const auto& c : cases) {
    const PhysicalPrinterAddress a(c.type, c.address, c.host);
    EXPECT_EQ(a.GetKey(), c.key) << c.address;
    EXPECT_EQ(a.GetHost(), c.hostAfter) << c.address;
    EXPECT_EQ(a.GetAddress(), c.address) << "the address keeps its case";
  }
}

// This order decides what a std::set of addresses treats as a duplicate. "0004:lpt" is a prefix of
// "0004:lpt1" and so comes first; the byte 0xC3 (195) comes after '1' (49), which holds only if
// bytes are compared as unsigned.
TEST(PhysicalPrinterAddress, OrdersByKeyBytes) {
  const PhysicalPrinterAddress shortKey(4, "lpt", "");
  const PhysicalPrinterAddress longKey(4, "lpt1", "");
  const PhysicalPrinterAddress high(4, "lpt\xC3\x84", "");
  EXPECT_LT(shortKey, longKey);
  EXPECT_LT(longKey, high) << "bytes above 127 sort after ASCII";
  // Neither address is less than the other, since both keys are "0004:lpt1". A set therefore keeps
  // just one of them.
  EXPECT_FALSE(PhysicalPrinterAddress(4, "LPT1", "") < longKey);
  EXPECT_FALSE(longKey < PhysicalPrinterAddress(4, "LPT1", ""));
}

// Each pair is asked in both directions because the relation is not symmetric: a folder accepts a
// system printer with the same path, but the system printer does not accept the folder. Code that
// swaps receiver and argument can get another answer.
TEST(PhysicalPrinterAddress, SamePrinterRulesBothWays) {
  struct Case {
    const char* what;
    PhysicalPrinterAddress a;
    PhysicalPrinterAddress b;
    bool aToB;
    bool bToA;
  };
  const std::vector<Case> cases = {
      {"host-and-port devices with one port name", {128, "/spool/a", "Q1"}, {128, "/spool/b", "Q1"}, true, true},
      {"host-and-port devices on one path", {128, "/spool/a", "Q1"}, {128, "/spool/a", "Q2"}, true, true},
      {"host-and-port devices without port names", {128, "/spool/a", ""}, {128, "/spool/b", ""}, false, false},
      {"host-and-port and a network name", {128, "/spool/a", "10.0.0.5"}, {2, "10.0.0.5", ""}, true, true},
      {"host-and-port and a URL", {128, "/spool/a", "10.0.0.5"}, {512, "http://10.0.0.5:80", ""}, true, true},
      {"host-and-port and a file folder", {128, "/spool/a", "Q1"}, {64, "/spool/a", ""}, true, true},
      {"host-and-port and a system printer", {128, "/spool/a", "Q1"}, {8, "/spool/a", ""}, false, false},
      {"network name and URL", {2, "10.0.0.5", ""}, {512, "http://10.0.0.5:80", ""}, true, true},
      {"URL and another host", {2, "10.0.0.6", ""}, {512, "http://10.0.0.5:80", ""}, false, false},
      {"URLs on one host", {512, "http://10.0.0.5:631/a", ""}, {512, "ipp://10.0.0.5:9100", ""}, true, true},
      {"URLs without hosts, equal keys", {512, "ipp://10.0.0.5", ""}, {512, "https://10.0.0.5", ""}, true, true},
      {"URLs without hosts, other keys", {512, "ipp://10.0.0.5", ""}, {512, "https://10.0.0.9", ""}, false, false},
      {"URL with and without a host", {512, "ipp://10.0.0.5", ""}, {512, "http://10.0.0.5:80", ""}, false, false},
      {"URL and a file folder", {512, "http://10.0.0.5:80", ""}, {64, "10.0.0.5", ""}, false, false},
      {"folders that differ in case", {64, "C:\\Out", ""}, {64, "c:\\out", ""}, false, false},
      {"one folder, two path types", {64, "C:\\Out", ""}, {256, "C:\\Out", ""}, true, true},
      {"a folder and a system printer", {64, "C:\\Out", ""}, {8, "C:\\Out", ""}, true, false},
      {"ports by key", {4, "LPT1", ""}, {4, "lpt1", ""}, true, true},
      {"two empty addresses", {}, {}, true, true},
      {"an empty address and a port", {}, {4, "LPT1", ""}, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.a.IsSamePrinter(c.b), c.aToB) << c.what;
    EXPECT_EQ(c.b.IsSamePrinter(c.a), c.bToA) << c.what << " (other way)";
  }
  // Equal keys do not imply the same printer. The table above tells these two folders apart by
  // case, while the lower-cased key "0040:c:\out" is the same for both.
  EXPECT_EQ(PhysicalPrinterAddress(64, "C:\\Out", "").GetKey(), PhysicalPrinterAddress(64, "c:\\out", "").GetKey());
}

// Devices on every kind of connection, a workflow and a job, on the simulated server.
class AddressManager : public ::testing::Test {
 protected:
  // The tickets are in place before the login. The devices are chosen to overlap: 1 and 2 share a
  // network address, 3 and 4 a folder once the macro is expanded, 5 and 6 a port name, and 8 and 9
  // a key.
  void SetUp() override {
    ASSERT_GT(sim.Server().port(), 0);
    Device(1, 2, "10.0.0.5", "");
    Device(2, 512, "http://10.0.0.5:80", "");
    Device(3, 64, "", "$(OUTPUT)/Big");
    Device(4, 256, "", OutputFolder());
    Device(5, 128, "Q1", "/spool/a");
    Device(6, 128, "Q1", "/spool/b");
    // Only the port type gets written here, because Connection skips empty strings. This is the
    // device whose address must come out empty.
    Device(7, 2, "", "");
    Device(8, 4, "LPT1", "");
    Device(9, 4, "lpt1", "");
    Device(10, 8, "", "/spool/c");  // a system printer takes its port name, not the path
    // The workflow and the job reuse id 1 and the address of device 1, so a different answer for
    // them can come only from the ticket type.
    Connection(TT_WORKFLOW, 1, 2, "10.0.0.5", "");
    Connection(TT_JOB, 1, 2, "10.0.0.5", "");
    app = CLoginApp::GetInstance();
    ASSERT_EQ(app->DoLogin(nullptr, gatekin::test::kUser, gatekin::test::kPassword, "127.0.0.1"), LOGIN_SUCCESS);
  }
  void TearDown() override {
    app->DoLogoff();
    app->Release();
  }
  // An empty name or path leaves its key unset instead of storing an empty text, so the tests meet
  // tickets that lack the key.
  void Connection(int type, int id, int portType, const std::string& name, const std::string& path) {
    sim.Server().setKey(type, id, KeyValue::scalar("Port/Type", TicketValue::number(portType)));
    if (!name.empty()) sim.Server().setKey(type, id, KeyValue::scalar("Port/Name", TicketValue::text(name)));
    if (!path.empty())
      sim.Server().setKey(type, id, KeyValue::scalar("Output/OutputFilePath", TicketValue::text(path)));
  }
  void Device(int id, int portType, const std::string& name, const std::string& path) {
    Connection(TT_OUTPUTDEVICE, id, portType, name, path);
  }
  std::string OutputFolder() const { return sim.Root() + "/Output/Big"; }
  // The pointer starts as null, so an operation that delivers no ticket shows up as a null result
  // for the caller to check.
  STICKET_ACCESS* Ticket(int type, int id) {
    STICKET_ACCESS* ticket = nullptr;
    ClientContainer* c = app->GetContainer();
    c->Operation(c->handle, type, id, DRAVIX_OP_GET_TICKET, &ticket);
    return ticket;
  }

  // As a fixture member, the simulated server is built before SetUp and destroyed after TearDown,
  // so it is still there when the session logs off.
  gatekin::test::SimFixture sim;
  CLoginApp* app = nullptr;
};

// The second argument leaves one device out of the answer, normally the one being asked about; -1
// matches no device id and leaves out none. Device 2 is found through the host cut from its URL.
TEST_F(AddressManager, DevicesOnOneNetworkAddressWithAndWithoutTheExcludedId) {
  const PhysicalPrinterAddressManager manager(app->GetContainer());
  const PhysicalPrinterAddress reference(2, "10.0.0.5", "");
  EXPECT_EQ(manager.GetDevicesOnSamePrinter(reference, -1), (std::set<int>{1, 2}));
  EXPECT_EQ(manager.GetDevicesOnSamePrinter(reference, 1), (std::set<int>{2}));
  // The reference now comes from a ticket. Devices 5 and 6 have different paths, /spool/a and
  // /spool/b, so the shared port name alone makes the match.
  EXPECT_EQ(manager.GetDevicesOnSamePrinter(manager.GetDeviceAddress(Ticket(TT_OUTPUTDEVICE, 5)), 5),
            (std::set<int>{6}))
      << "the other host-and-port device with the port name Q1";
  EXPECT_TRUE(manager.GetDevicesOnSamePrinter(PhysicalPrinterAddress(2, "10.0.0.99", ""), -1).empty());
}

TEST_F(AddressManager, OutputPathsAreExpandedThroughTheContainersResolver) {
  const PhysicalPrinterAddressManager manager(app->GetContainer());
  const PhysicalPrinterAddress device = manager.GetDeviceAddress(Ticket(TT_OUTPUTDEVICE, 3));
  EXPECT_EQ(device.GetAddress(), OutputFolder());
  EXPECT_EQ(device.GetPortType(), 64);

  // The reference is expanded too, and both path devices write into that folder.
  const PhysicalPrinterAddress reference(64, "$(OUTPUT)/Big", "");
  // Device 3 stores the macro and device 4 the full path. Both are found only because reference
  // and device addresses are expanded before they are compared.
  EXPECT_EQ(manager.GetDevicesOnSamePrinter(reference, -1), (std::set<int>{3, 4}));

  std::string text = "$(OUTPUT)/Big";
  manager.ExpandMacros(2, text);
  EXPECT_EQ(text, "$(OUTPUT)/Big") << "only path types are expanded";
}

// Jobs yield an address as output devices do, but a workflow yields none even with the same port
// keys. Device 10 does have a path, yet type 8 reads the port name, which is unset.
TEST_F(AddressManager, AddressesByTicketKind) {
  const PhysicalPrinterAddressManager manager(app->GetContainer());
  struct Case {
    int type;
    int id;
    bool empty;
  };
  for (const Case& c : std::vector<Case>{{TT_OUTPUTDEVICE, 1, false},
                                         {TT_JOB, 1, false},
                                         {TT_WORKFLOW, 1, true},
                                         {TT_OUTPUTDEVICE, 7, true},
                                         {TT_OUTPUTDEVICE, 10, true}}) {
    STICKET_ACCESS* ticket = Ticket(c.type, c.id);
    ASSERT_NE(ticket, nullptr) << c.type << "/" << c.id;
    EXPECT_EQ(manager.GetDeviceAddress(ticket).IsEmpty(), c.empty) << c.type << "/" << c.id;
  }
  EXPECT_TRUE(manager.GetDeviceAddress(nullptr).IsEmpty());
}

// Inserting into a std::set does not replace an equivalent element, so the first device walked
// supplies the spelling: "LPT1" from device 8 stays and "lpt1" from device 9 is dropped.
// Uniqueness goes by key, not by IsSamePrinter: devices 3 and 4 share a folder but count twice,
// under "0040:" and "0100:".
TEST_F(AddressManager, PhysicalPrintersAreUniqueByKeyAndKeepTheFirstDevice) {
  const std::set<PhysicalPrinterAddress> printers = PhysicalPrinterAddressManager(app->GetContainer()).GetPhysicalPrinters();
  for (const auto& printer : printers) {
    EXPECT_FALSE(printer.IsEmpty());
    if (printer.GetPortType() == 4) {
      EXPECT_EQ(printer.GetAddress(), "LPT1") << "device 8 walked before 9";
    }
  }
  // Devices 1 to 6 and one of the ports 8 and 9; devices 7 and 10 have no address.
  EXPECT_EQ(printers.size(), 7u);
}

// A manager without a container has no devices to walk and no macro resolver, but it can still
// build addresses from values handed to it.
TEST(AddressManagerWithoutContainer, GivesEmptyAnswers) {
  const PhysicalPrinterAddressManager manager(nullptr);
  EXPECT_TRUE(manager.GetDevicesOnSamePrinter(PhysicalPrinterAddress(2, "10.0.0.5", ""), -1).empty());
  EXPECT_TRUE(manager.GetPhysicalPrinters().empty());
  std::string text = "$(OUTPUT)/Big";
  manager.ExpandMacros(64, text);
  EXPECT_EQ(text, "$(OUTPUT)/Big");
  // The three values are port type, port name and output path. The type decides which of them
  // becomes the address, as the checks below show: 64 takes the path, 512 the port name, and 128
  // the path with the port name as its host.
  const PhysicalPrinterAddress address = manager.MakeAddress({64, "", "$(OUTPUT)/Big"});
  EXPECT_EQ(address.GetAddress(), "$(OUTPUT)/Big") << "left unexpanded without a resolver";
  EXPECT_TRUE(manager.MakeAddress({64, "Q1", ""}).IsEmpty()) << "an empty address makes type 0";
  EXPECT_EQ(manager.MakeAddress({128, "Q1", "/spool/a"}).GetHost(), "Q1");
  EXPECT_TRUE(manager.MakeAddress({512, "", "/spool/a"}).IsEmpty()) << "a URL reads the port name";
}

// A ticket created without an owner still has an identity, with type -2, which tells it apart from
// the -1 reported for no ticket at all. Its address can be read without a container, since the
// port keys come from the ticket itself.
TEST(TicketReading, AFreeTicketHasAnAddressAndNoTicketHasNone) {
  const TicketPtr free(CreateTicket(nullptr));
  const int portType = 2;
  free->SetParameter(free->handle, "Port/Type", STICKET_TYPE_INT, &portType, -1);
  free->SetParameter(free->handle, "Port/Name", STICKET_TYPE_STRING, "10.0.0.5", -1);
  STICKET_OWNER_INFO identity{};
  ASSERT_TRUE(GetTicketIdentity(free.get(), identity));
  EXPECT_EQ(identity.ticketType, -2);
  EXPECT_EQ(GetTicketStdString(free.get(), "Port/Name", "none"), "10.0.0.5");
  EXPECT_EQ(GetTicketStdString(free.get(), "Output/OutputFilePath", "none"), "none");
  EXPECT_EQ(PhysicalPrinterAddressManager(nullptr).GetDeviceAddress(free.get()).GetKey(), "0002:10.0.0.5");

  // The fields are first filled with other values, so the checks prove that a failed call resets
  // all three instead of leaving the old content behind.
  identity = {&identity, 5, 5};
  EXPECT_FALSE(GetTicketIdentity(nullptr, identity));
  EXPECT_EQ(identity.owner, nullptr);
  EXPECT_EQ(identity.ticketType, -1);
  EXPECT_EQ(identity.ticketId, -1);
  EXPECT_EQ(GetTicketStdString(nullptr, "Port/Name", "none"), "none");
}

}  // namespace
