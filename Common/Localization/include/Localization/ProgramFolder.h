#pragma once
// The program folder given at start-up: the base of "Dictionary" and "Resources/Icons/".
#include <wx/string.h>

// Stored with the trailing separator the caller gave it.
void SetProgramFolder(const wxString& folder);
// Empty until set.
wxString GetProgramFolder();
