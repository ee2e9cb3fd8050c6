/*
 * Answers the tests of a device from what the server's tickets and folders say, without contacting
 * a printer or database. Both handlers check the block and the device first and then write the
 * outcome as a key: the printer and database tests into the device's port-status ticket, the share
 * test into the device itself. A test that fails still returns 0, so the outcome has to be read
 * from the key; an error code means that the request was refused.
 */
#include "DeviceRequests.h"

#include "CommandCall.h"
#include "CustomActionRequests.h"
#include "TicketTypes.h"

#include <dravix/SimServer.h>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace dravix {

namespace {

constexpr int kPortDefinitionLimit = 100;  // port definitions have ids below this
constexpr int kPrinterTest = 1, kDatabaseTest = 21, kShareTest = 1;
constexpr int kOk = 0, kNotOk = 2, kNoAccess = -1;

std::optional<int> deviceInt(const SimServer& server, int type, int id, const std::string& key) {
    const auto kv = server.key(type, id, key);
    return kv && kv->present ? intOf(*kv) : std::nullopt;
}

std::string deviceText(const SimServer& server, int id, const std::string& key) {
    const auto kv = server.key(kDevice, id, key);
    return kv && kv->present ? textOf(*kv).value_or("") : "";
}

// The device's port-status ticket: "Port/StatusTicketID", else the device id + 100.
int statusTicketOf(const SimServer& server, int device) {
    const auto named = deviceInt(server, kDevice, device, "Port/StatusTicketID");
    // An id below 100 would be a port definition and is passed over: device 7 naming ticket 12
    // gets 107, while naming 230 gets 230.
    return named && *named >= kPortDefinitionLimit ? *named : device + kPortDefinitionLimit;
}

// The device names a port of a type its printer's mask has.
bool printerReachable(const SimServer& server, int device) {
    const int type = deviceInt(server, kDevice, device, "Port/Type").value_or(0);
    const int printer = deviceInt(server, kDevice, device, "Output/Prn/Info/Parent/ID").value_or(-1);
    const auto mask = server.key(kPrinter, printer, "Output/Prn/Info/Port/Type");
    const std::vector<int> masks = mask && mask->present ? intsOf(*mask) : std::vector<int>{};
    // A printer without a mask is taken to support the types 1, 2, 4 and 8 (15 has all four bits).
    const int supported = masks.empty() ? 15 : masks.front();
    // The type is tested as a bit of the mask: type 4 passes mask 6, as 6 & 4 is 4, and fails mask
    // 3. A missing type reads as 0 and fails.
    return type != 0 && (supported & type) != 0 && !deviceText(server, device, "Port/Name").empty();
}

}  // namespace

int devicePrinterRequest(SimServer& server, SimCommand& cmd) {
    CommandCall call(cmd.block, cmd.caller());
    if (!call.complete()) return COMERR_BAD_ARGUMENT;
    const int device = call.field(Field::W2);
    if (device < 0 || !server.hasTicket(kDevice, device)) return COMERR_BAD_ARGUMENT;
    const int code = call.field(Field::W5);
    const int status = statusTicketOf(server, device);
    if (code == kPrinterTest) {
        server.setKey(kPort, status, intKey("Port/Status/RequestResult", printerReachable(server, device) ? kOk : kNotOk));
        return 0;
    }
    if (code == kDatabaseTest) {
        const bool named = !deviceText(server, device, "Output/Prn/Specific/Options/DatabaseServerIP").empty();
        // The database result has its own key, so it does not overwrite the printer result in the
        // same ticket.
        server.setKey(kPort, status, intKey("Port/Status/ThirdPartyRequestResult", named ? kOk : kNotOk));
        return 0;
    }
    // The command goes on unchanged, and the next handler reads the block anew: 220018 is handed
    // on, 22 is unknown.
    if (code >= kCustomActionRequestBase) return customActionPrinterRequest(server, cmd);
    return COMERR_UNKNOWN_COMMAND;
}

namespace {

// The output folder is one of the server's folders: a macro path under its root, or a folder
// of this machine, which is the server's.
bool folderExists(const SimServer& server, const std::string& folder) {
    if (folder.empty()) return false;
    // A macro path that the server cannot resolve becomes empty and counts as no folder; other
    // text is used as it stands.
    const std::string local = folder.rfind("$(", 0) == 0 ? server.localPath(folder).value_or("") : folder;
    std::error_code ec;
    // With the error code argument a path that cannot be examined gives false instead of an
    // exception.
    return !local.empty() && fs::is_directory(local, ec);
}

}  // namespace

int deviceShareRequest(SimServer& server, SimCommand& cmd) {
    CommandCall call(cmd.block, cmd.caller());
    if (!call.complete()) return COMERR_BAD_ARGUMENT;
    const int device = call.field(Field::W2);
    // Unlike in devicePrinterRequest, another code is a bad argument here, not an unknown command.
    if (device < 0 || !server.hasTicket(kDevice, device) || call.field(Field::W5) != kShareTest)
        return COMERR_BAD_ARGUMENT;
    const bool reachable = folderExists(server, deviceText(server, device, "Output/OutputFilePath"));
    server.setKey(kDevice, device, intKey("Output/AcessStatus", reachable ? kOk : kNoAccess));
    return 0;
}

}  // namespace dravix
