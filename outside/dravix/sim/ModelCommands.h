// Installs the model's remote commands (CommandTable.h) as handlers of the simulated server.
#pragma once

namespace dravix {

class SimServer;

void installModelCommands(SimServer& server);

}  // namespace dravix
