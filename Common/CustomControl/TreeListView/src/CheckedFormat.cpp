#include "CheckedFormat.h"

#include <cstdio>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace treelist {

namespace {

// Whether every conversion of the format is one of the kinds given, in order ('i' an int
// conversion, 'f' a floating-point one), and there are no more conversions than kinds. Widths
// and precisions taken from the arguments ("*") and length modifiers are refused.
bool TakesArguments(const std::string& format, const char* kinds) {
  const std::size_t available = std::strlen(kinds);
  std::size_t used = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    ++i;
    if (i < format.size() && format[i] == '%') continue;
    while (i < format.size() && std::strchr("-+ #0", format[i])) ++i;
    while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) ++i;
    if (i < format.size() && format[i] == '.') {
      ++i;
      while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) ++i;
    }
    if (i >= format.size() || used >= available) return false;
    const char conversion = format[i];
    const bool isInt = std::strchr("diouxXc", conversion) != nullptr;
    const bool isFloat = std::strchr("fFeEgGaA", conversion) != nullptr;
    if (!(kinds[used] == 'i' ? isInt : isFloat)) return false;
    ++used;
  }
  return true;
}

template <class... Args>
wxString Filled(const std::string& format, Args... args) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  const int length = std::snprintf(nullptr, 0, format.c_str(), args...);
  if (length < 0) return wxString::FromUTF8(format);
  std::vector<char> text(static_cast<std::size_t>(length) + 1);
  std::snprintf(text.data(), text.size(), format.c_str(), args...);
#pragma GCC diagnostic pop
  return wxString::FromUTF8(text.data());
}

}  // namespace

wxString FormatInts(const wxString& format, int first, int second) {
  const std::string text = format.utf8_string();
  return TakesArguments(text, "ii") ? Filled(text, first, second) : format;
}

wxString FormatInt(const wxString& format, int value) {
  const std::string text = format.utf8_string();
  return TakesArguments(text, "i") ? Filled(text, value) : format;
}

wxString FormatDouble(const wxString& format, double value) {
  const std::string text = format.utf8_string();
  return TakesArguments(text, "f") ? Filled(text, value) : format;
}

}  // namespace treelist
