#include "PrinterRequests.h"

#include "CommandCall.h"
#include "CommandLogic.h"
#include "CutterTestRequest.h"
#include "DeviceRequests.h"

#include <dravix/SimServer.h>

namespace dravix {

namespace {

constexpr int kPortTicket = 6;
constexpr int kDeviceTicket = 7;
constexpr int kMediaPresetTicket = 17;
constexpr int kWarmUp = 3;
// A device without its own port-status ticket id has this one's id plus the offset.
constexpr int kPortStatusOffset = 100;
constexpr const char* kRequestResult = "Port/Status/RequestResult";

// Warm-up (request code 3; the device tests have codes of their own): the printer of the preset's device reports the request's result on
// the device's port-status ticket, 0 (started) unless a script answers another result.
}  // namespace

int printerRequest(SimServer& server, SimCommand& cmd) {
    RemoteCommandBlock* const record = cmd.record();
    if (!record) return COMERR_BAD_ARGUMENT;
    if (isCutterTestRequest(server, cmd)) return cutterTestRequest(server, cmd);
    if (record->result != kWarmUp) return devicePrinterRequest(server, cmd);
    const int preset = record->objectId;
    if (preset < 0 || !server.hasTicket(kMediaPresetTicket, preset)) return COMERR_BAD_ARGUMENT;
    const int device = intKeyOr(server, kMediaPresetTicket, preset, "MediaPreset/ConnectedPrinter/ID", -1);
    if (device < 0 || !server.hasTicket(kDeviceTicket, device)) return COMERR_BAD_ARGUMENT;
    const int port = intKeyOr(server, kDeviceTicket, device, "Port/StatusTicketID", device + kPortStatusOffset);
    int result = 0;
    if (cmd.answerKeys)
        for (const KeyValue& kv : *cmd.answerKeys)
            if (kv.key == kRequestResult)
                if (const auto scripted = intOf(kv)) result = *scripted;
    server.setKey(kPortTicket, port, intKey(kRequestResult, result));
    record->result = 0;
    return 0;
}

}  // namespace dravix
