#pragma once
// What the dialog offers when the caller has no server yet.
#include <string>

#include <wx/string.h>

namespace doorlin {

wxString DefaultServerName();
wxString DefaultUserName();
// The setting DefaultLoginPassword of the installation's configuration; empty when unset.
wxString DefaultLoginPassword();
// The file that holds it: the data folder's "Config.ini".
std::string LoginSettingsFile();

}  // namespace doorlin
