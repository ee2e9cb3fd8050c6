/*
 * Vets a single path component character by character; "a..b" is refused for its double dot, while
 * ".hidden" passes.
 */
#include "PathPart.h"

namespace veltrope {

bool IsSafePathPart(const wxString& part) {
  if (part.empty() || part.Find("..") != wxNOT_FOUND || part == ".") return false;
  for (const wxUniChar c : part) {
    const auto value = c.GetValue();
    if (value < 0x20 || value == 0x7F || (value >= 0x80 && value < 0xA0)) return false;
    if (value == '/' || value == '\\') return false;
  }
  return true;
}

}  // namespace veltrope
