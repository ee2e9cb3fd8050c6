#pragma once
// Helpers for the fixed text fields of the library's records.
#include <cstddef>
#include <string>

namespace gatekin {

// Copies text into a field of `capacity` bytes: at most capacity - 1 bytes, cut before a
// UTF-8 sequence that would not fit whole, always terminated. Null counts as empty.
void CopyText(char* field, std::size_t capacity, const char* text);

// printf-safe view of a possibly null text.
inline const char* Txt(const char* text) { return text ? text : ""; }

// The part of a path before its last '/' or '\' (the whole path when there is none), and
// the part after it.
std::string FolderPart(const std::string& path);
std::string FileNamePart(const std::string& path);

// An IPv4 address, first octet in the most significant byte, as dotted text.
std::string DottedAddress(unsigned int address);

}  // namespace gatekin
