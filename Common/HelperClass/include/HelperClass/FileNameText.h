#pragma once
// Text helpers of output file names: the characters a name may not hold, the last part of a
// path, and a container text with a fallback.
#include <dravix/DravixInterface.h>
#include <wx/string.h>

// Removes every " / : * ? < > and |; a backslash stays (a pattern may name sub-folders).
void StripInvalidFileNameCharacters(wxString& name);
// The text after the last '/' or '\'; the whole text when it holds neither.
wxString FileNamePart(const wxString& path);
// The key's text ("$(" macros expanded), or the fallback when the read fails.
wxString GetContainerStringOr(const ClientContainer* container, int ticketType, int ticketId, const char* key,
                              const wxString& fallback);
