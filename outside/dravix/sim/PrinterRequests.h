// The printer requests a client sends for a media preset ("remote.prn.request").
#pragma once

namespace dravix {

class SimServer;
struct SimCommand;

// Warm-up (code 3) here; the device tests and the cutter test are handed on.
int printerRequest(SimServer& server, SimCommand& cmd);

}  // namespace dravix
