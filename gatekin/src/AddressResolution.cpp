#include "AddressResolution.h"

#include <cstring>

#include <platform/net.h>

bool ResolveServerAddress(const char* address, std::string& out) {
  constexpr std::size_t kBufferSize = 80;
  if (!address || std::strlen(address) >= kBufferSize) return false;
  const auto resolved = plat::resolveIPv4(address);
  if (!resolved) return false;
  out = *resolved;
  return true;
}
