#pragma once
// The file names derived from an environment's name and today's date.
#include <wx/string.h>

// Month.day.year of today, with leading zeros.
wxString EnvironmentDate();
// The name as it stands, the date in brackets and the extension: what the browse dialog proposes.
wxString EnvironmentFileName(const wxString& name);
// In the folder, with the characters a file name cannot hold replaced.
wxString EnvironmentTargetPath(const wxString& folder, const wxString& name);
// The environment's name in a chosen file's name: the part before its last "(", unless that is
// empty or there is none.
wxString EnvironmentNameOfFile(const wxString& path);
