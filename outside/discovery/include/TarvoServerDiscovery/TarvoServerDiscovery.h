#pragma once
// Finding RIP servers on the local network. Servers are reported one by one through a
// callback on the discovery's own thread; one discovery runs at a time per process.
#include <cstdint>
#include <memory>

#define TARVO_DISCOVERY_API __attribute__((visibility("default")))

// One server that a discovery found. Shared: every callback gets its own reference.
class TARVO_DISCOVERY_API DiscoveredServer {
public:
  virtual const char* GetAddress() const = 0;
  virtual const char* GetName() const = 0;
  virtual const char* GetServiceType() const = 0;
  // The server's major version; clients ignore servers older than they can talk to.
  virtual std::int32_t GetMajorVersion() const = 0;

protected:
  virtual ~DiscoveredServer() = default;
};

using DiscoveredServerRef = std::shared_ptr<DiscoveredServer>;

// Called once for each server found; returning false ends the discovery.
using ServerFoundCallback = bool (*)(DiscoveredServerRef server, void* context);
// Called once when the discovery ends, with one of the status values below.
using DiscoveryDoneCallback = void (*)(int status, void* context);

enum TarvoDiscoveryStatus : int {
  kTarvoDiscoveryTimeUp = 0,     // the listening time ran out
  kTarvoDiscoveryStopped = 1,    // the found callback returned false
  kTarvoDiscoveryCancelled = 2,  // CancelTarvoDiscovery or a newer discovery ended it
};

enum TarvoDiscoveryResult : int {
  kTarvoDiscoveryStarted = 0,
  kTarvoDiscoveryBadArguments = -1,
  kTarvoDiscoveryBusy = -2,  // started from inside a callback of the running discovery
};

extern "C" {

// Starts a discovery that listens for `seconds` seconds. `serviceType` and `interfaceName`
// narrow the search (null: RIP servers on every interface). With `background` the call
// returns at once; otherwise it returns when the discovery has ended. A discovery that is
// still running is cancelled first.
TARVO_DISCOVERY_API int EnumerateTarvoServers(ServerFoundCallback found, DiscoveryDoneCallback done,
                                              const char* serviceType, const char* interfaceName,
                                              int seconds, void* context, bool background);

// Ends the running discovery. Once it has returned, no callback of that discovery arrives.
TARVO_DISCOVERY_API void CancelTarvoDiscovery();

}  // extern "C"
