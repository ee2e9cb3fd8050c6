// The exported functions of the discovery library and of its simulation controls.
#include "TarvoServerDiscovery/TarvoServerDiscovery.h"

#include <string>

#include "Discovery.h"
#include "FoundServer.h"
#include "TarvoServerDiscovery/DiscoverySimulation.h"

extern "C" {

// Blocks for the whole run unless background is set. Exceptions are turned into a result code, as
// none may cross the C interface.
int EnumerateTarvoServers(ServerFoundCallback found, DiscoveryDoneCallback done,
                          const char* /*serviceType*/, const char* /*interfaceName*/, int seconds,
                          void* context, bool background) {
  try {
    return tarvo::Discovery::instance().start(found, done, seconds, context, background);
  } catch (...) {
    return kTarvoDiscoveryBadArguments;
  }
}

void CancelTarvoDiscovery() {
  try {
    tarvo::Discovery::instance().cancel();
  } catch (...) {
  }
}

bool TarvoDiscoveryAnnounce(const char* name, const char* address, std::int32_t majorVersion) {
  // FoundServer builds strings from both, and a std::string must not be made from a null pointer.
  if (!name || !address) return false;
  try {
    // The strings are copied into the server object, so the caller's pointers are needed just for
    // this call.
    return tarvo::Discovery::instance().announce(
        std::make_shared<tarvo::FoundServer>(name, address, majorVersion));
  } catch (...) {
    return false;
  }
}

bool TarvoDiscoveryIsRunning() {
  try {
    return tarvo::Discovery::instance().isRunning();
  } catch (...) {
    // A failure reads as "not running".
    return false;
  }
}

}  // extern "C"
