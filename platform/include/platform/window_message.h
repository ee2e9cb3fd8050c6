#pragma once
// Process-wide message names: the same name always gives the same number, in every thread.
#include <cstdint>
#include <string_view>

namespace plat {

// Numbers start above the range of fixed message numbers (the standard control queries).
constexpr std::uint32_t kFirstRegisteredMessage = 0xC000;

// The number of a message name, registered on first use; 0 for an empty name.
std::uint32_t registerWindowMessage(std::u16string_view name);

}  // namespace plat
