#pragma once
// The UTF-8 bytes of a text, for the sources of this folder that hand text to the system.
#include <string>

#include <wx/string.h>

static inline std::string ToUtf8(const wxString& text) {
  const wxScopedCharBuffer utf8 = text.utf8_str();
  return std::string(utf8.data(), utf8.length());
}
