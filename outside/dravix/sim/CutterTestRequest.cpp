/*
 * Recognises a printer request that is really a cutter test and carries it out. A request must
 * pass isCutterTestRequest first, because cutterTestRequest does not check the block or the
 * workflow again. The test reads its settings from the workflow when the request comes, answers,
 * and leaves the dialling to a step of the server, which writes the result into the workflow's
 * port-status ticket.
 */
#include "CutterTestRequest.h"

#include "../protocol/Socket.h"
#include "CommandCall.h"
#include "TicketTypes.h"

#include <dravix/SimServer.h>

#include <arpa/inet.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace dravix {

namespace {

constexpr int kNoModel = -1;
constexpr int kConnected = 0, kNotConnected = 2, kInvalidCutter = -1;
constexpr const char* kTestStep = "cutter connection test";
constexpr const char* kResultKey = "Port/Status/RequestResult";
constexpr const char* kStatusTicketKey = "Port/Cutter/StatusTicketID";
constexpr auto kConnectTimeout = std::chrono::seconds(2);

std::optional<int> intAt(const SimServer& server, int type, int id, const std::string& key) {
    const auto kv = server.key(type, id, key);
    return kv && kv->present ? intOf(*kv) : std::nullopt;
}

std::string textAt(const SimServer& server, int type, int id, const std::string& key) {
    const auto kv = server.key(type, id, key);
    return kv && kv->present ? textOf(*kv).value_or("") : "";
}

bool isListedModel(const SimServer& server, int model) {
    for (const int id : server.ticketIds(kCutterType)) {
        const auto kv = server.key(kCutterType, id, "Cutter/Info/Model/ID");
        if (!kv || !kv->present) continue;
        const std::vector<int> models = intsOf(*kv);
        if (std::find(models.begin(), models.end(), model) != models.end()) return true;
    }
    return false;
}

// The simulated server dials nothing off this machine: only 127.0.0.0/8 in dotted form.
bool isLoopback(const std::string& address) {
    in_addr parsed{};
    return inet_pton(AF_INET, address.c_str(), &parsed) == 1 && (ntohl(parsed.s_addr) >> 24) == 127;
}

int dialCutter(const std::string& address, int port) {
    if (!isLoopback(address)) return kNotConnected;
    return Socket::connectTo(address, port, kConnectTimeout).valid() ? kConnected : kNotConnected;
}

// The workflow's cutter port-status ticket, made (with the workflow's key) when it has none.
int cutterStatusTicket(SimServer& server, int workflow) {
    // A key naming a ticket that no longer exists counts as no ticket, and the new id then
    // replaces it.
    if (const auto named = intAt(server, kWorkflow, workflow, kStatusTicketKey); named && server.hasTicket(kPort, *named))
        return *named;
    const int port = server.createTicket(kPort);
    server.setKey(kWorkflow, workflow, intKey(kStatusTicketKey, port));
    return port;
}

}  // namespace

bool isCutterTestRequest(const SimServer& server, const SimCommand& cmd) {
    CommandCall call(cmd.block, cmd.caller());
    if (!call.complete()) return false;
    const int workflow = call.field(Field::W2);
    if (workflow < 0 || !server.hasTicket(kWorkflow, workflow)) return false;
    const int model = call.field(Field::W5);
    // The workflow's own model passes even when no cutter-type ticket lists it, but the test then
    // ends with -1, since only a listed model is dialled. A workflow without the key gives
    // nullopt, which equals no model.
    return model == kNoModel || isListedModel(server, model) ||
           intAt(server, kWorkflow, workflow, "ContourCutting/CutterModelID") == model;
}

int cutterTestRequest(SimServer& server, SimCommand& cmd) {
    CommandCall call(cmd.block, cmd.caller());
    const int workflow = call.field(Field::W2);
    const int model = call.field(Field::W5);
    std::optional<int> scripted;
    // With several answer keys of this name the last one decides; one that holds no integer leaves
    // the result unscripted.
    if (cmd.answerKeys)
        for (const KeyValue& kv : *cmd.answerKeys)
            if (kv.key == kResultKey) scripted = intOf(kv);
    const std::string address = textAt(server, kWorkflow, workflow, "ContourCutting/ZCC/IPAdress");
    const int port = intAt(server, kWorkflow, workflow, "ContourCutting/ZCC/IPPort").value_or(0);
    const bool known = model != kNoModel && isListedModel(server, model);
    // The step copies its values because call is gone once this function returns; the server is
    // held by reference and must outlive the step.
    server.runStep(kTestStep, std::chrono::milliseconds(0), [&server, workflow, scripted, known, address, port] {
        // A scripted value comes before the model check, so a scripted 0 is written even for model
        // -1, and nothing is dialled.
        const int result = scripted ? *scripted : known ? dialCutter(address, port) : kInvalidCutter;
        server.setKey(kPort, cutterStatusTicket(server, workflow), intKey(kResultKey, result));
    });
    // The answer overwrites the field that brought the model id, so the model has to be read
    // before this.
    call.setField(Field::W5, 0);
    return 0;
}

}  // namespace dravix
