#pragma once
// Formats that come with a row's data are printf formats the owner wrote: each is filled only
// when its conversions take the arguments the view has, else it is shown as it stands (a "%s"
// given an int would read it as a pointer).
#include <wx/string.h>

namespace treelist {

// At most two int conversions, filled with first and second.
wxString FormatInts(const wxString& format, int first, int second);
// At most one int conversion.
wxString FormatInt(const wxString& format, int value);
// At most one floating-point conversion.
wxString FormatDouble(const wxString& format, double value);

}  // namespace treelist
