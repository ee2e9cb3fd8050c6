#pragma once
// The tile-width warning of a control strip. Its translation is a printf format: the width,
// printed with two decimals and the user's decimal separator, replaces the first floating
// conversion; every other '%' stays as it is, so a translation cannot read arguments that
// are not there. Each "mm" then becomes the display unit's name.
#include <wx/string.h>

wxString FormatMinimumWidthMessage(const wxString& format, double width, const wxString& decimalSeparator,
                                   const wxString& unitName);
