#pragma once
// A server the discovery found: one that answered its probe or one a test announced.
#include <cstdint>
#include <string>

#include "TarvoServerDiscovery/TarvoServerDiscovery.h"

namespace tarvo {

class FoundServer final : public DiscoveredServer {
public:
  FoundServer(std::string name, std::string address, std::int32_t majorVersion)
      : m_name(std::move(name)), m_address(std::move(address)), m_majorVersion(majorVersion) {}
  ~FoundServer() override = default;

  const char* GetAddress() const override { return m_address.c_str(); }
  const char* GetName() const override { return m_name.c_str(); }
  const char* GetServiceType() const override { return "_tarvo-rip._tcp"; }
  std::int32_t GetMajorVersion() const override { return m_majorVersion; }

private:
  const std::string m_name;
  const std::string m_address;
  const std::int32_t m_majorVersion;
};

}  // namespace tarvo
