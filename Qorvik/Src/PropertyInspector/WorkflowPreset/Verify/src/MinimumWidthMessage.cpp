/*
 * Puts a width into a translated message by editing the text, without ever passing the translation
 * to a printf function.
 */
#include "Verify/MinimumWidthMessage.h"

namespace {

// The length of the conversion that starts at '%' in text, or 0 when it is not a floating one.
size_t FloatingConversionLength(const wxString& text, size_t start) {
  size_t at = start + 1;
  const auto has = [&](const char* set) { return at < text.length() && wxStrchr(set, text[at]) != nullptr; };
  while (has("-+ #0")) ++at;
  while (has("0123456789*")) ++at;
  if (has(".")) {
    ++at;
    while (has("0123456789*")) ++at;
  }
  while (has("hlLqjzt")) ++at;
  return has("fFeEgGaA") ? at + 1 - start : 0;
}

}  // namespace

wxString FormatMinimumWidthMessage(const wxString& format, double width, const wxString& decimalSeparator,
                                   const wxString& unitName) {
  wxString number = wxString::Format("%.2f", width);
  number.Replace(".", decimalSeparator);
  wxString message = format;
  for (size_t at = message.find('%'); at != wxString::npos; at = message.find('%', at + 1)) {
    // With 12.5, a comma and the unit "cm", "min. %.2f mm" has a conversion of length 4 and
    // becomes "min. 12,50 cm"; a "%d" gives 0 and the search moves on.
    const size_t length = FloatingConversionLength(message, at);
    if (length == 0) continue;
    message.replace(at, length, number);
    break;
  }
  message.Replace("mm", unitName);
  return message;
}
