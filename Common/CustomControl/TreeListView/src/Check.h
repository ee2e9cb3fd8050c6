#pragma once
// Preconditions are checked the toolkit's way: a failure goes to its assertion handler with a
// fixed condition text and message, and the caller answers its neutral value.
#include <wx/string.h>

namespace treelist {

bool CheckAt(bool ok, const char* condition, const wxString& message, const char* file, int line,
             const char* function);

}  // namespace treelist

#define TL_CHECK(ok, condition, message) ::treelist::CheckAt((ok), (condition), (message), __FILE__, __LINE__, __func__)
