// The cutter connection test on the simulated server: the workflow's cutter port-status ticket
// gets the result of dialling the cutter's address on loopback, -1 without a known model, and a
// script picks the result; the other printer requests keep their own handling.
#include "../protocol/Socket.h"
#include "TempDir.h"
#include "SimClient.h"
#include "TicketKeys.h"
#include "../sim/TicketTypes.h"

#include <dravix/SimServer.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace dravix;
using namespace std::chrono_literals;

namespace {

constexpr int kWorkflowId = 1;
constexpr int kModel = 674;
constexpr const char* kStatusTicket = "Port/Cutter/StatusTicketID";

class CutterTestRequest : public ::testing::Test {
protected:
    CutterTestRequest() : server(options(root.path())) {
        std::string why;
        EXPECT_TRUE(server.loadSeed(DRAVIX_MODEL_SEED, &why)) << why;
        KeyValue models{"Cutter/Info/Model/ID", true, true, {}};
        for (const int id : {kModel, 1200}) models.elements.push_back(TicketValue::number(id));
        server.setKey(kCutterType, 5, models);
        EXPECT_TRUE(server.start());
        client = std::make_unique<SimClient>(server.port());
        EXPECT_EQ(client->login("admin", "admin-pw", DRAVIX_CLIENT_KIND_DRIVER), 0);
    }
    static SimServer::Options options(const std::string& root) {
        SimServer::Options o;
        o.root = root;
        return o;
    }
    void cutterAt(const std::string& address, int port) {
        server.setKey(kWorkflow, kWorkflowId, KeyValue::scalar("ContourCutting/ZCC/IPAdress", TicketValue::text(address)));
        server.setKey(kWorkflow, kWorkflowId, KeyValue::scalar("ContourCutting/ZCC/IPPort", TicketValue::number(port)));
    }
    int statusTicket() {
        const auto kv = server.key(kWorkflow, kWorkflowId, kStatusTicket);
        return kv && !kv->elements.empty() ? static_cast<int>(kv->elements.front().asDouble()) : -1;
    }
    // Sends the test and waits for the result the server writes (-999: none within 5 s).
    int test(int model, int workflow = kWorkflowId) {
        constexpr int kUnanswered = 99;
        if (const int port = statusTicket(); port >= 0)
            server.setKey(kPort, port, KeyValue::scalar(kResult, TicketValue::number(kUnanswered)));
        auto block = makeBlock(workflow, 0, 0, model);
        EXPECT_EQ(client->command("remote.prn.request", block), 0);
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (std::chrono::steady_clock::now() < end) {
            const int port = statusTicket();
            const auto kv = port >= 0 ? server.key(kPort, port, kResult) : std::nullopt;
            const int result = kv && !kv->elements.empty() ? static_cast<int>(kv->elements.front().asDouble()) : kUnanswered;
            if (result != kUnanswered) return result;
            std::this_thread::sleep_for(5ms);
        }
        return -999;
    }

    TempDir root{"dravix-cutter-test"};
    SimServer server;
    std::unique_ptr<SimClient> client;
};

TEST_F(CutterTestRequest, TheResultIsWhetherTheCutterOnLoopbackAcceptsAConnection) {
    ASSERT_EQ(statusTicket(), -1);
    const Socket listening = Socket::listenOn("127.0.0.1", 0);
    ASSERT_TRUE(listening.valid());
    cutterAt("127.0.0.1", listening.localPort());
    EXPECT_EQ(test(kModel), 0);
    EXPECT_GE(statusTicket(), 0) << "the workflow names the port ticket made for it";

    int closedPort = 0;
    {
        const Socket probe = Socket::listenOn("127.0.0.1", 0);
        closedPort = probe.localPort();
    }
    cutterAt("127.0.0.1", closedPort);
    EXPECT_EQ(test(kModel), 2);
    // Nothing off this machine is dialled.
    cutterAt("192.0.2.10", listening.localPort());
    EXPECT_EQ(test(kModel), 2);
}

TEST_F(CutterTestRequest, NoOrAnUnknownModelAnswersMinusOne) {
    const Socket listening = Socket::listenOn("127.0.0.1", 0);
    cutterAt("127.0.0.1", listening.localPort());
    EXPECT_EQ(test(-1), -1);
    // A model id no cutter-type ticket lists, named by the workflow itself.
    server.setKey(kWorkflow, kWorkflowId, KeyValue::scalar("ContourCutting/CutterModelID", TicketValue::number(4711)));
    EXPECT_EQ(test(4711), -1);
}

TEST_F(CutterTestRequest, AScriptedAnswerKeyIsTheResultAndANamedPortTicketIsKept) {
    server.setKey(kPort, 640, KeyValue::scalar("Port/Name", TicketValue::text("cutter status")));
    server.setKey(kWorkflow, kWorkflowId, KeyValue::scalar(kStatusTicket, TicketValue::number(640)));
    SimScript script;
    script.fixed = true;
    script.answerKeys = {KeyValue::scalar(kResult, TicketValue::number(1))};
    server.scriptCommand("remote.prn.request", script);
    EXPECT_EQ(test(kModel), 1);
    EXPECT_EQ(statusTicket(), 640);
}

TEST_F(CutterTestRequest, OtherRequestsAreNotCutterTests) {
    // A warm-up (code 3) of media preset 1 still reaches its device's port-status ticket.
    auto warmUp = makeBlock(1, 0, 0, 3);
    EXPECT_EQ(client->command("remote.prn.request", warmUp), 0);
    EXPECT_TRUE(server.key(kPort, 101, kResult));
    // A model id for an object that is no workflow is no cutter test.
    auto noWorkflow = makeBlock(999, 0, 0, kModel);
    EXPECT_NE(client->command("remote.prn.request", noWorkflow), 0);
    EXPECT_EQ(statusTicket(), -1);
}

}  // namespace
