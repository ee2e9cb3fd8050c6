#include "platform/ini.h"

#include <fstream>

#include "store.h"

namespace plat {
namespace {

std::string trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

// Cuts at a character boundary so that a multi-byte character is never split.
std::string cutChars(std::string text, std::size_t maxChars) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (chars == maxChars) {
      text.resize(i);
      break;
    }
    ++chars;
  }
  return text;
}

}  // namespace

std::string readIniString(const std::string& file, std::string_view section, std::string_view key,
                          std::string_view fallback, std::size_t maxChars) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return cutChars(std::string(fallback), maxChars);
  const std::string wantedSection = detail::lowerAscii(std::string(section));
  const std::string wantedKey = detail::lowerAscii(std::string(key));
  bool inSection = false;
  std::string line;
  bool firstLine = true;
  while (std::getline(in, line)) {
    if (firstLine && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    firstLine = false;
    const std::string text = trim(line);
    if (text.empty() || text[0] == ';') continue;
    if (text[0] == '[') {
      const auto close = text.find(']');
      inSection = close != std::string::npos &&
                  detail::lowerAscii(trim(std::string_view(text).substr(1, close - 1))) == wantedSection;
      continue;
    }
    if (!inSection) continue;
    const auto eq = text.find('=');
    if (eq == std::string::npos) continue;
    if (detail::lowerAscii(trim(std::string_view(text).substr(0, eq))) != wantedKey) continue;
    std::string value = trim(std::string_view(text).substr(eq + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }
    return cutChars(std::move(value), maxChars);
  }
  return cutChars(std::string(fallback), maxChars);
}

}  // namespace plat
