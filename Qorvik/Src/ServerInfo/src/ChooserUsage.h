#pragma once
// Usage reports of the file and folder choosers, whose browse buttons are plain buttons.
#include <wx/string.h>

class wxWindow;

// Reports the use under the name when the chooser's browse button is clicked, before the
// chooser opens its dialog.
void ReportChooserUse(wxWindow* chooser, int browseId, const wxString& usage);
