// The printer requests a client sends for a media preset ("remote.prn.request").
#pragma once

namespace dravix {

class SimServer;

void installPrinterRequests(SimServer& server);

}  // namespace dravix
