#pragma once
// Message boxes of the settings window, shown through the modal seam so that tests answer them.
#include <wx/string.h>

class wxWindow;

// An error message with an OK button; no parent unless one is given.
void ShowErrorMessage(const wxString& text, const wxString& caption, wxWindow* parent = nullptr);

// The translation used as a format with one "%s" filled by the argument; any other '%' stays as
// it is.
wxString FormatTranslated(const wxString& format, const wxString& argument);
