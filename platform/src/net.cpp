/*
 * Turns a host name or numeric address into dotted IPv4 text. Numeric input is converted without a
 * lookup, and for a name the resolver's first address is used.
 */
#include "platform/net.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>

#include <cstdio>
#include <string>
#include <vector>

namespace plat {

namespace {
std::string dotted(const unsigned char* bytes) {
  char text[16];
  std::snprintf(text, sizeof text, "%u.%u.%u.%u", bytes[0], bytes[1], bytes[2], bytes[3]);
  return text;
}
}  // namespace

std::optional<std::string> resolveIPv4(std::string_view address) {
  const std::string text(address);
  // The C functions below would stop at an embedded null and look up a shorter name.
  if (text.empty() || text.find('\0') != std::string::npos) return std::nullopt;
  in_addr numeric{};
  if (inet_aton(text.c_str(), &numeric) != 0)
    return dotted(reinterpret_cast<const unsigned char*>(&numeric.s_addr));

  hostent entry{};
  hostent* found = nullptr;
  int error = 0;
  std::vector<char> buffer(4096);
  // ERANGE means the buffer is too small, so it doubles, up to 1 MiB. The found entry points into
  // this buffer.
  while (gethostbyname2_r(text.c_str(), AF_INET, &entry, buffer.data(), buffer.size(), &found,
                          &error) == ERANGE &&
         buffer.size() < (1u << 20))
    buffer.resize(buffer.size() * 2);
  if (found == nullptr || found->h_addr_list == nullptr || found->h_addr_list[0] == nullptr ||
      found->h_length != 4)
    return std::nullopt;
  return dotted(reinterpret_cast<const unsigned char*>(found->h_addr_list[0]));
}

}  // namespace plat
