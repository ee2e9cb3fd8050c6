#pragma once
// Reading a value of an INI file ("[section]" lines and "key=value" lines).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The first value of `key` in `section` (both case-insensitive), trimmed, one pair of
// surrounding quotes removed, cut at `maxChars` characters. `fallback` when the file,
// section or key is missing.
std::string readIniString(const std::string& file, std::string_view section, std::string_view key,
                          std::string_view fallback, std::size_t maxChars = 99);

struct IniEntry {
  std::string section;
  std::string key;
  std::string value;
};
// The keys of an INI text with their sections, in file order.
std::vector<IniEntry> iniEntries(std::string_view text);
// The text with `key` of `section` set to `value`: the first such line replaced, else the key
// added at the end of the section, else a new section at the end. Other lines stay as they are;
// added lines end with CR LF.
std::string setIniValue(std::string_view text, std::string_view section, std::string_view key, std::string_view value);
// `base` with every key of `other` that `base` does not set added to its section.
std::string addMissingIniValues(std::string_view base, std::string_view other);

}  // namespace plat
