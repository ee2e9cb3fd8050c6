/*
 * Replaces the first %s of a format with a value without using printf, so other conversions stay
 * plain text: "%s and %s" with "rip" gives "rip and %s".
 */
#include "Localization/TextFormat.h"

wxString FormatWithText(const wxString& format, const wxString& value) {
  wxString out;
  bool used = false;
  for (wxString::const_iterator it = format.begin(); it != format.end(); ++it) {
    if (*it != '%') {
      out += *it;
      continue;
    }
    const wxString::const_iterator next = it + 1;
    if (next != format.end() && *next == '%') {
      out += '%';
      it = next;
    } else if (next != format.end() && *next == 's' && !used) {
      // The value is appended whole and not scanned, so a % inside it stays as it is.
      out += value;
      used = true;
      it = next;
    } else {
      out += '%';
    }
  }
  return out;
}
