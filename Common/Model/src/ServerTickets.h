#pragma once
// Whether the server holds a ticket: the operations that write at once or copy a ticket check
// first, so that an id no ticket has changes nothing.
#include "Adapter/BlankName.h"
#include "Adapter/PropertyAdapter.h"

// Fetched from the server when the session's copy does not hold it yet (a ticket just made).
inline bool OnServer(int type, int id) { return id >= 0 && BasePropertyAdapter().OpenTicket(type, id, 0) == 1; }

// A name for a new ticket: something other than white space.
inline bool UsableName(const wxString& name) { return !IsBlankName(name); }
