#pragma once
// What the dialog offers when the caller has no server yet.
#include <wx/string.h>

namespace doorlin {

wxString DefaultServerName();
wxString DefaultUserName();
// The setting DefaultLoginPassword; empty when it is not set.
wxString DefaultLoginPassword();

}  // namespace doorlin
