#pragma once
// Upper-casing of dialog titles: Unicode case mapping, with the dotted and dotless i of
// Turkish when the configured interface language is "tr_TR".
#include <wx/string.h>

wxString ToUpperLocaleAware(const wxString& text);
