// The device requests of the connection page against the simulated server started from the
// device pages' seed: what each answers into the device's tickets.
#include "SimClient.h"
#include "TempDir.h"

#include <dravix/SimServer.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace dravix;

namespace {

// These are ticket type numbers, passed as the first argument of the server's key, setKey and
// hasTicket calls.
constexpr int kPort = 6, kDevice = 7;
constexpr int kNetworkDevice = 21, kMisfitDevice = 27, kFileDevice = 25;

// GoogleTest builds a new fixture for each test, so every test has its own folder, server and
// session, and a key that one test overwrites can't affect the next.
class DeviceRequests : public ::testing::Test {
protected:
    // The seed is loaded before the server starts and the client logs in last, since it needs the
    // port. A failed ASSERT in SetUp also keeps the test body from running.
    void SetUp() override {
        SimServer::Options o;
        o.root = root.path();
        server = std::make_unique<SimServer>(o);
        std::string why;
        ASSERT_TRUE(server->loadSeed(DRAVIX_DEVICE_PAGES_SEED, &why)) << why;
        ASSERT_TRUE(server->start());
        client = std::make_unique<SimClient>(server->port());
        ASSERT_EQ(client->login("admin", "admin-pw", DRAVIX_CLIENT_KIND_DRIVER), 0);
    }
    // The return value says whether the request was taken, not how the device's test went; that
    // outcome is read from a ticket with intKey.
    int send(const char* name, int device, int code) {
        auto block = makeBlock(device, 0, 0, code);
        return client->command(name, block);
    }
    // A missing, absent or empty key gives -999, which differs from the outcomes the tests expect:
    // 0, 2 and -1.
    int intKey(int type, int id, const std::string& key) {
        const auto kv = server->key(type, id, key);
        return kv && kv->present && !kv->elements.empty() ? static_cast<int>(kv->elements.front().asDouble()) : -999;
    }
    TempDir root{"dravix-device-requests"};
    std::unique_ptr<SimServer> server;
    std::unique_ptr<SimClient> client;
};

TEST_F(DeviceRequests, ThePrinterTestAnswersInThePortStatusTicket) {
    ASSERT_EQ(send("remote.prn.request", kNetworkDevice, 1), 0);
    EXPECT_EQ(intKey(kPort, 121, "Port/Status/RequestResult"), 0);
    // A type the printer lacks; a device without a status ticket id answers in its id + 100,
    // created for it.
    server->setKey(kDevice, kMisfitDevice, KeyValue::scalar("Port/StatusTicketID", TicketValue::number(-1)));
    // Device 27 answers in ticket 27 + 100 = 127, so its absence here shows that the request below
    // creates it.
    ASSERT_FALSE(server->hasTicket(kPort, 127));
    ASSERT_EQ(send("remote.prn.request", kMisfitDevice, 1), 0);
    EXPECT_EQ(intKey(kPort, 127, "Port/Status/RequestResult"), 2);
    // Unknown devices and codes are refused without an effect.
    EXPECT_EQ(send("remote.prn.request", 999, 1), COMERR_BAD_ARGUMENT);
    EXPECT_EQ(send("remote.prn.request", kNetworkDevice, 77), COMERR_UNKNOWN_COMMAND);
}

TEST_F(DeviceRequests, TheDatabaseTestAsksWhetherTheDeviceNamesAHost) {
    // This 21 is the request code and merely equals the device's id. The outcome goes to
    // ThirdPartyRequestResult, apart from the printer test's RequestResult.
    ASSERT_EQ(send("remote.prn.request", kNetworkDevice, 21), 0);
    EXPECT_EQ(intKey(kPort, 121, "Port/Status/ThirdPartyRequestResult"), 0);
    server->setKey(kDevice, kNetworkDevice,
                   KeyValue::scalar("Output/Prn/Specific/Options/DatabaseServerIP", TicketValue::text("")));
    ASSERT_EQ(send("remote.prn.request", kNetworkDevice, 21), 0);
    EXPECT_EQ(intKey(kPort, 121, "Port/Status/ThirdPartyRequestResult"), 2);
}

TEST_F(DeviceRequests, TheShareTestAsksWhetherTheOutputFolderExists) {
    // "$(EXPORT)/jobs" does not exist yet.
    ASSERT_EQ(send("remote.connect.network.share", kFileDevice, 1), 0);
    // A missing folder is an outcome, not a failed command: the answer is 0 and the device's own
    // ticket holds -1.
    EXPECT_EQ(intKey(kDevice, kFileDevice, "Output/AcessStatus"), -1);
    fs::create_directories(*server->localPath("$(EXPORT)/jobs"));
    ASSERT_EQ(send("remote.connect.network.share", kFileDevice, 1), 0);
    EXPECT_EQ(intKey(kDevice, kFileDevice, "Output/AcessStatus"), 0);
}

}  // namespace
