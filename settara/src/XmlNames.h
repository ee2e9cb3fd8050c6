#pragma once
// The bytes of element and attribute names, as the ticket file's parser reads them: ASCII
// letters and digits only, whatever the locale says, and every byte from 0x80.

#include <cstddef>
#include <cstring>
#include <string_view>

namespace settara_detail {

constexpr bool XmlNameStart(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
}
constexpr bool XmlNameByte(unsigned char c) { return XmlNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }
// The blanks the parser skips between a tag's parts and takes for no text.
constexpr bool XmlBlank(unsigned char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; }

// A name or type against a word of the format; the fixed length lets the compare be made in line.
template <std::size_t N>
bool IsWord(std::string_view text, const char (&word)[N]) {
  return text.size() == N - 1 && std::memcmp(text.data(), word, N - 1) == 0;
}

}  // namespace settara_detail
