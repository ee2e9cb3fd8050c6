/*
 * Hands a failed precondition to the toolkit's assertion handler where debugging is compiled in,
 * and returns the outcome for the caller.
 */
#include "Check.h"

#include <wx/debug.h>

namespace treelist {

bool CheckAt(bool ok, const char* condition, const wxString& message, const char* file, int line,
             const char* function) {
  if (ok) return true;
#if wxDEBUG_LEVEL
  if (wxTheAssertHandler) wxOnAssert(file, line, function, condition, message);
#else
  (void)condition, (void)message, (void)file, (void)line, (void)function;
#endif
  return false;
}

}  // namespace treelist
