/*
 * Reads and edits INI text. Parsing and editing work on whole texts in memory: lines are split
 * with their line ends kept, so that an edit leaves the other lines as they were. Merging is built
 * on these two, taking the entries of one text and setting the absent ones in the other. Reading a
 * single value from a file is separate and scans the file line by line with its own matching.
 */
#include "platform/ini.h"

#include <algorithm>
#include <fstream>
#include <optional>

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
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. With "aé" and
    // maxChars 1 the cut falls at index 1, before the first byte of "é"; with maxChars 2 both of
    // its bytes stay.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (chars == maxChars) {
      text.resize(i);
      break;
    }
    ++chars;
  }
  return text;
}

struct Line {
  std::string_view text;  // without its line end
  std::string_view whole;  // with it
};

// "a\r\nb" gives the texts "a" and "b" with the wholes "a\r\n" and "b". Joining the wholes
// restores the input, which setIniValue relies on. A final line end does not produce an extra
// empty line.
std::vector<Line> splitLines(std::string_view text) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const auto end = text.find('\n', start);
    const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    std::string_view body = text.substr(start, (end == std::string_view::npos ? text.size() : end) - start);
    if (!body.empty() && body.back() == '\r') body.remove_suffix(1);
    lines.push_back({body, text.substr(start, next - start)});
    start = next;
  }
  return lines;
}

// The section a "[name]" line opens, or nullopt for another line.
std::optional<std::string> sectionOf(std::string_view line) {
  const std::string text = trim(line);
  if (text.empty() || text[0] != '[') return std::nullopt;
  const auto close = text.find(']');
  if (close == std::string::npos) return std::nullopt;
  return trim(std::string_view(text).substr(1, close - 1));
}

// The key of a "key=value" line, or nullopt.
std::optional<std::string> keyOf(std::string_view line) {
  const std::string text = trim(line);
  if (text.empty() || text[0] == ';' || text[0] == '[') return std::nullopt;
  const auto eq = text.find('=');
  if (eq == std::string::npos) return std::nullopt;
  return trim(std::string_view(text).substr(0, eq));
}

using detail::sameName;

}  // namespace

// Keys before the first header get an empty section name. Duplicates are kept in file order, and
// quotes around a value stay, unlike in readIniString.
std::vector<IniEntry> iniEntries(std::string_view text) {
  std::vector<IniEntry> entries;
  std::string section;
  for (const Line& line : splitLines(text)) {
    if (auto name = sectionOf(line.text)) {
      section = *name;
    } else if (auto key = keyOf(line.text)) {
      const std::string body = trim(line.text);
      entries.push_back({section, *key, trim(std::string_view(body).substr(body.find('=') + 1))});
    }
  }
  return entries;
}

// Replaces the first matching key of the section; otherwise adds the entry at the section's end,
// or adds the section too. Setting y to 2 in section a of "[a]\r\nx=1\r\n[b]\r\n" gives
// "[a]\r\nx=1\r\ny=2\r\n[b]\r\n", because the header of b triggers the insertion.
std::string setIniValue(std::string_view text, std::string_view section, std::string_view key, std::string_view value) {
  const std::string entry = std::string(key) + "=" + std::string(value) + "\r\n";
  const auto lines = splitLines(text);
  std::string out;
  bool inSection = false, found = false, done = false;
  for (const Line& line : lines) {
    if (auto name = sectionOf(line.text)) {
      if (inSection && !done) {  // the section ends without the key
        if (!out.empty() && out.back() != '\n') out += "\r\n";
        out += entry;
        done = true;
      }
      inSection = sameName(*name, section);
      // Stays true after the section has ended, so that no second header is written for it below.
      found = found || inSection;
    } else if (inSection && !done) {
      if (auto k = keyOf(line.text); k && sameName(*k, key)) {
        out += entry;
        done = true;
        // Skips the copy at the loop's end, so the new entry takes the old line's place.
        continue;
      }
    }
    out += line.whole;
  }
  if (!done) {
    // A last line without a line end would otherwise run into the new text.
    if (!out.empty() && out.back() != '\n') out += "\r\n";
    if (!found) out += "[" + std::string(section) + "]\r\n";
    out += entry;
  }
  return out;
}

std::string addMissingIniValues(std::string_view base, std::string_view other) {
  std::string merged(base);
  // Taken once from the base and not updated, so when the other text repeats a missing key, its
  // last value wins.
  const auto present = iniEntries(base);
  for (const auto& entry : iniEntries(other)) {
    const bool set = std::any_of(present.begin(), present.end(), [&](const IniEntry& p) {
      return sameName(p.section, entry.section) && sameName(p.key, entry.key);
    });
    if (!set) merged = setIniValue(merged, entry.section, entry.key, entry.value);
  }
  return merged;
}

std::string readIniString(const std::string& file, std::string_view section, std::string_view key,
                          std::string_view fallback, std::size_t maxChars) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened gives the fallback, which is cut to maxChars like a found value.
  if (!in) return cutChars(std::string(fallback), maxChars);
  const std::string wantedSection = detail::lowerAscii(std::string(section));
  const std::string wantedKey = detail::lowerAscii(std::string(key));
  bool inSection = false;
  std::string line;
  bool firstLine = true;
  while (std::getline(in, line)) {
    // With a byte order mark in front, the first line would not start with '[' and its section
    // would be missed.
    if (firstLine && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    firstLine = false;
    const std::string text = trim(line);
    if (text.empty() || text[0] == ';') continue;
    if (text[0] == '[') {
      const auto close = text.find(']');
      // An unclosed bracket also leaves the current section, so the keys after it are passed over
      // until a matching header.
      inSection = close != std::string::npos &&
                  detail::lowerAscii(trim(std::string_view(text).substr(1, close - 1))) == wantedSection;
      continue;
    }
    if (!inSection) continue;
    const auto eq = text.find('=');
    if (eq == std::string::npos) continue;
    // The first matching key decides: its value is returned even when it is empty, and the
    // fallback is not used.
    if (detail::lowerAscii(trim(std::string_view(text).substr(0, eq))) != wantedKey) continue;
    std::string value = trim(std::string_view(text).substr(eq + 1));
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }
    return cutChars(std::move(value), maxChars);
  }
  return cutChars(std::string(fallback), maxChars);
}

}  // namespace plat
