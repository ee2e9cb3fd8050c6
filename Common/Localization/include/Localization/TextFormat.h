#pragma once
#include <wx/string.h>

// Puts one text into a translated format that was written for one "%s". Only the
// first "%s" takes the value and "%%" gives "%"; every other "%" stays as it is, so a
// dictionary text with stray or extra conversions cannot misread its arguments.
wxString FormatWithText(const wxString& format, const wxString& value);
