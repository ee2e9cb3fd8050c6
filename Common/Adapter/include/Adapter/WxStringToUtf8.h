#pragma once
// Keys and texts go to the ticket access layer as UTF-8; the caller keeps the result for as
// long as the layer may read it.
#include <string>

#include <wx/string.h>

inline std::string WxStringToUtf8(const wxString& text) { return text.utf8_string(); }
