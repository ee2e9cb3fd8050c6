// The printer requests a custom-GUI action sends ("remote.prn.request" codes 220000 and up): the
// profile pair the client uploaded (220018) and the numbered port synchronisations (220000 + N).
#pragma once

namespace dravix {

class SimServer;
struct SimCommand;

// The first code of these requests.
constexpr int kCustomActionRequestBase = 220000;

// Answers one request for the device in the record's object id; other codes are unknown.
int customActionPrinterRequest(SimServer& server, SimCommand& cmd);

}  // namespace dravix
