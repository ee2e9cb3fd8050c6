/*
 * Converts between UTF-8 and wide text through the platform layer and swaps path slashes on
 * copies, so the source strings stay as they were.
 */
#include "TextUtil.h"

#include <cstring>
#include <cwchar>

#include "platform/text.h"

std::wstring Utf8ToWide(const char* text) {
  if (text == nullptr || *text == '\0') return {};
  auto wide = plat::utf8ToWide(text);
  // A failed conversion looks the same to the caller as empty input.
  return wide ? std::move(*wide) : std::wstring();
}

std::string WideToUtf8(const wchar_t* text) {
  if (text == nullptr || *text == L'\0') return {};
  return plat::wideToUtf8(text);
}

void ReplaceChar(std::string& text, char from, char to) {
  for (char& c : text)
    if (c == from) c = to;
}

std::string ToSlashPath(const std::string& text) {
  std::string out = text;
  ReplaceChar(out, '\\', '/');
  return out;
}

std::string ToBackslashPath(const std::string& text) {
  std::string out = text;
  ReplaceChar(out, '/', '\\');
  return out;
}

void ToSlashPaths(std::vector<std::string>& target, const std::vector<std::string>& source) {
  // Filled apart and moved in last, so target and source may be the same vector.
  std::vector<std::string> converted;
  converted.reserve(source.size());
  for (const auto& s : source) converted.push_back(ToSlashPath(s));
  target = std::move(converted);
}
