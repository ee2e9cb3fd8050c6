#pragma once
#include <cstdint>

#include <wx/string.h>

// The translated message for a failed login. server and userName are those of the
// last login attempt (the session singleton's, given by the caller).
wxString GetLoginResultMessage(int32_t loginResult, const wxString& server, const wxString& userName);
