// Installs the device requests of the connection page as handlers of the simulated server:
// the printer and database tests ("remote.prn.request" codes 1 and 21) and the export-share
// test ("remote.connect.network.share" code 1).
#pragma once

namespace dravix {

class SimServer;

void installDeviceRequests(SimServer& server);

}  // namespace dravix
