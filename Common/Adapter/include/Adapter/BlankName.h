#pragma once
// A name of white space only (spaces, tabs) is no name: every check for an empty name trims first.
#include <wx/string.h>

inline bool IsBlankName(const wxString& name) { return wxString(name).Trim(true).empty(); }
