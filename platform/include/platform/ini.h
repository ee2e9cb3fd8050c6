#pragma once
// Reading a value of an INI file ("[section]" lines and "key=value" lines).
#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

// The first value of `key` in `section` (both case-insensitive), trimmed, one pair of
// surrounding quotes removed, cut at `maxChars` characters. `fallback` when the file,
// section or key is missing.
std::string readIniString(const std::string& file, std::string_view section, std::string_view key,
                          std::string_view fallback, std::size_t maxChars = 99);

}  // namespace plat
