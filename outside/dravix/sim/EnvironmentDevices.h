// The devices an environment restore finds on the server.
#pragma once

#include <dravix/TicketValues.h>

#include <optional>
#include <vector>

namespace dravix {

class SimServer;

// The id of a device of the server whose name ("Output/Prn/Info/Manufacturer/PrnName") is the
// one the saved device's keys hold; nothing when the saved keys hold no name or no device has it.
std::optional<int> deviceNamedAsSaved(const SimServer& server, const std::vector<KeyValue>& savedDevice);

}  // namespace dravix
