#pragma once
// Why a server that did not answer a login could not be reached: its name is not known, the
// computer at its address refused the connection (no server runs there), or nothing answered. The communication
// library reports both as one result; a connection of our own to the server's port tells them
// apart for the user.
#include <wx/string.h>

// The translated sentence that follows "Cannot log in to the server ...".
wxString UnreachedServerCause(const wxString& server);
