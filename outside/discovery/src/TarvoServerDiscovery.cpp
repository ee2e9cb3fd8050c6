// The exported functions of the discovery library and of its simulation controls.
#include "TarvoServerDiscovery/TarvoServerDiscovery.h"

#include <string>

#include "Discovery.h"
#include "TarvoServerDiscovery/DiscoverySimulation.h"

namespace {

class SimulatedServer final : public DiscoveredServer {
public:
  SimulatedServer(std::string name, std::string address, std::int32_t majorVersion)
      : m_name(std::move(name)), m_address(std::move(address)), m_majorVersion(majorVersion) {}
  ~SimulatedServer() override = default;

  const char* GetAddress() const override { return m_address.c_str(); }
  const char* GetName() const override { return m_name.c_str(); }
  const char* GetServiceType() const override { return "_tarvo-rip._tcp"; }
  std::int32_t GetMajorVersion() const override { return m_majorVersion; }

private:
  const std::string m_name;
  const std::string m_address;
  const std::int32_t m_majorVersion;
};

}  // namespace

extern "C" {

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
  if (!name || !address) return false;
  try {
    return tarvo::Discovery::instance().announce(
        std::make_shared<SimulatedServer>(name, address, majorVersion));
  } catch (...) {
    return false;
  }
}

bool TarvoDiscoveryIsRunning() {
  try {
    return tarvo::Discovery::instance().isRunning();
  } catch (...) {
    return false;
  }
}

}  // extern "C"
