// The device requests of the connection page: the printer and database tests
// ("remote.prn.request" codes 1 and 21) and the export-share test ("remote.connect.network.share"
// code 1).
#pragma once

namespace dravix {

class SimServer;
struct SimCommand;

// The export-share test: whether the device's output folder is reachable.
int deviceShareRequest(SimServer& server, SimCommand& cmd);
// The printer and database tests of a device, codes 1 and 21 of "remote.prn.request" (the
// printer requests' handler hands them on); other codes are unknown.
int devicePrinterRequest(SimServer& server, SimCommand& cmd);

}  // namespace dravix
