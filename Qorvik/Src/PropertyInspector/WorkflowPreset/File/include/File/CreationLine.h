#pragma once
// The creation line of a workflow: a translated pattern whose first two "%s" take the
// creation date and the creator. The pattern is no printf format: any other '%' stays as it is.
#include <wx/string.h>

wxString FormatCreationLine(const wxString& pattern, const wxString& date, const wxString& creator);
