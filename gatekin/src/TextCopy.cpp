/*
 * Fills fixed-size text fields, splits paths and formats addresses, with no state kept between
 * calls.
 */
#include "TextCopy.h"

#include <cstdio>
#include <cstring>

namespace gatekin {

void CopyText(char* field, std::size_t capacity, const char* text) {
  if (capacity == 0) return;
  std::size_t length = text ? std::strlen(text) : 0;
  // With capacity 4, "ab\xC3\xA9" is first cut to 3 bytes; byte 3 is a continuation, so the length
  // drops to 2 and the field holds "ab".
  if (length > capacity - 1) {
    length = capacity - 1;
    // Step back over continuation bytes so that no character is cut in half.
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
  }
  if (length) std::memcpy(field, text, length);
  field[length] = '\0';
}

std::string FolderPart(const std::string& path) {
  const auto pos = path.find_last_of("/\\");
  return pos == std::string::npos ? path : path.substr(0, pos);
}

std::string FileNamePart(const std::string& path) {
  const auto pos = path.find_last_of("/\\");
  return pos == std::string::npos ? path : path.substr(pos + 1);
}

std::string DottedAddress(unsigned int address) {
  char text[20];
  std::snprintf(text, sizeof text, "%u.%u.%u.%u", (address >> 24) & 0xFF, (address >> 16) & 0xFF,
                (address >> 8) & 0xFF, address & 0xFF);
  return text;
}

}  // namespace gatekin
