/*
 * Puts the date, then the creator, in place of the first two "%s" marks of a pattern; further
 * marks stay as text.
 */
#include "File/CreationLine.h"

wxString FormatCreationLine(const wxString& pattern, const wxString& date, const wxString& creator) {
  const wxString* const values[] = {&date, &creator};
  wxString line;
  size_t used = 0;
  size_t from = 0;
  // The search resumes behind each filled mark, so a "%s" inside an inserted value is not filled.
  for (size_t at = pattern.find("%s"); at != wxString::npos && used < 2; at = pattern.find("%s", from)) {
    line += pattern.substr(from, at - from) + *values[used++];
    from = at + 2;
  }
  return line + pattern.substr(from);
}
