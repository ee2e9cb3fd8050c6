/*
 * Matches a saved device to one on the server by its name alone, returning the first match in the
 * order the server lists its devices.
 */
#include "EnvironmentDevices.h"

#include "CommandCall.h"
#include "TicketTypes.h"

#include <dravix/SimServer.h>

#include <algorithm>
#include <string>

namespace dravix {

namespace {

constexpr const char* kDeviceName = "Output/Prn/Info/Manufacturer/PrnName";

}  // namespace

std::optional<int> deviceNamedAsSaved(const SimServer& server, const std::vector<KeyValue>& savedDevice) {
    const auto saved =
        std::find_if(savedDevice.begin(), savedDevice.end(), [](const KeyValue& kv) { return kv.key == kDeviceName; });
    const auto name = saved == savedDevice.end() ? std::nullopt : textOf(*saved);
    if (!name) return std::nullopt;
    for (int id : server.ticketIds(kDevice)) {
        const auto kv = server.key(kDevice, id, kDeviceName);
        // Optionals are compared: a device without a readable name gives nullopt, which cannot
        // equal name, as that holds a value here.
        if (kv && textOf(*kv) == name) return id;
    }
    return std::nullopt;
}

}  // namespace dravix
