/*
 * Cleans file names, cuts paths down to their last part and reads container strings with a
 * fallback for a missing container or a failed read.
 */
#include "HelperClass/FileNameText.h"

#include "Adapter/TicketWrappers.h"

void StripInvalidFileNameCharacters(wxString& name) {
  static const wxString kInvalid = "\"/:*?<>|";
  wxString kept;
  kept.reserve(name.length());
  for (const wxUniChar c : name)
    if (kInvalid.find(c) == wxString::npos) kept += c;
  name.swap(kept);
}

wxString FileNamePart(const wxString& path) {
  const size_t last = path.find_last_of("/\\");
  // "C:\in/a.pdf" gives "a.pdf"; a path that ends in a separator gives an empty name.
  return last == wxString::npos ? path : path.substr(last + 1);
}

wxString GetContainerStringOr(const ClientContainer* container, int ticketType, int ticketId, const char* key,
                              const wxString& fallback) {
  wxString text;
  if (!container || !GetContainerString(container, ticketType, ticketId, key, text, -1)) return fallback;
  return text;
}
