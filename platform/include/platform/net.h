#pragma once
// Server address resolution.
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// Dotted-decimal IPv4 text for an address as a user types it: a numeric address in any
// notation the classic parser accepts ("10.1", "0177.0.0.1", "0x7f.1") is normalised to four
// decimal parts; anything else is looked up as a host name and gives its first IPv4 address.
// nullopt when the text is neither.
std::optional<std::string> resolveIPv4(std::string_view address);

}  // namespace plat
