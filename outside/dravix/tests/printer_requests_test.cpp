// The printer requests of a media preset on the simulated server: the warm-up reports its
// result on the port-status ticket of the preset's device, and a script picks that result.
#include "TempDir.h"
#include "SimClient.h"
#include "TicketKeys.h"
#include "../sim/TicketTypes.h"

#include <dravix/SimServer.h>

#include <gtest/gtest.h>

using namespace dravix;
using namespace std::chrono_literals;

namespace {

constexpr int kWarmUp = 3;

class PrinterRequests : public ::testing::Test {
protected:
    PrinterRequests() : server(options(root.path())) {
        std::string why;
        EXPECT_TRUE(server.loadSeed(DRAVIX_MODEL_SEED, &why)) << why;
        EXPECT_TRUE(server.start());
        client = std::make_unique<SimClient>(server.port());
        EXPECT_EQ(client->login("admin", "admin-pw", DRAVIX_CLIENT_KIND_DRIVER), 0);
    }
    static SimServer::Options options(const std::string& root) {
        SimServer::Options o;
        o.root = root;
        return o;
    }
    int resultOn(int port) {
        const auto kv = server.key(kPort, port, kResult);
        return kv && !kv->elements.empty() ? static_cast<int>(kv->elements.front().asDouble()) : -999;
    }
    int warmUp(int preset) {
        auto block = makeBlock(preset, 0, 0, kWarmUp);
        return client->command("remote.prn.request", block);
    }

    TempDir root{"dravix-printer-requests"};
    SimServer server;
    std::unique_ptr<SimClient> client;
};

TEST_F(PrinterRequests, AWarmUpReportsOnThePortStatusTicketOfThePresetsDevice) {
    // Preset 1 names device 1, which has no port-status id of its own: 1 + 100.
    ASSERT_FALSE(server.key(kDevice, 1, "Port/StatusTicketID"));
    EXPECT_EQ(warmUp(1), 0);
    EXPECT_EQ(resultOn(101), 0);
    // A device that names its port-status ticket gets the answer there.
    server.setKey(kDevice, 5, KeyValue::scalar("Port/StatusTicketID", TicketValue::number(640)));
    EXPECT_EQ(warmUp(2), 0);
    EXPECT_EQ(resultOn(640), 0);
    EXPECT_EQ(resultOn(105), -999);
}

TEST_F(PrinterRequests, AScriptedAnswerKeyIsTheResultWritten) {
    for (const int scripted : {1, 2, 3, -1}) {
        SimScript script;
        script.fixed = true;
        script.answerKeys = {KeyValue::scalar(kResult, TicketValue::number(scripted))};
        server.scriptCommand("remote.prn.request", script);
        EXPECT_EQ(warmUp(1), 0);
        EXPECT_EQ(resultOn(101), scripted);
    }
}

TEST_F(PrinterRequests, UnknownPresetsAndOtherRequestsAreRefused) {
    EXPECT_EQ(warmUp(999), COMERR_BAD_ARGUMENT);
    EXPECT_FALSE(server.key(kPort, 101, kResult));
    auto other = makeBlock(1, 0, 0, 4);
    EXPECT_EQ(client->command("remote.prn.request", other), COMERR_UNKNOWN_COMMAND);
    bool listed = false;
    for (const auto& name : server.commandNames()) listed = listed || (!name.ticket && name.name == "remote.prn.request");
    EXPECT_TRUE(listed);
}

}  // namespace
