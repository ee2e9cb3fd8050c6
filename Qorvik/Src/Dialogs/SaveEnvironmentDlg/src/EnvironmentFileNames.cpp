/*
 * Builds an environment's file name and path from its name and today's date, and gets the name
 * back from such a file.
 */
#include "EnvironmentFileNames.h"

#include <wx/datetime.h>
#include <wx/filename.h>

#include "HelperClass/TextHelpers.h"

wxString EnvironmentDate() {
  const wxDateTime today = wxDateTime::Now();
  // GetMonth counts from 0, so March comes as 2 and is printed as 03.
  return wxString::Format("%02d.%02d.%04d", static_cast<int>(today.GetMonth()) + 1, today.GetDay(),
                          today.GetYear());
}

wxString EnvironmentFileName(const wxString& name) { return name + "(" + EnvironmentDate() + ").zve"; }

wxString EnvironmentTargetPath(const wxString& folder, const wxString& name) {
  return folder + wxFileName::GetPathSeparator() + EnvironmentFileName(ReplaceInvalidFileNameCharacters(name));
}

wxString EnvironmentNameOfFile(const wxString& path) {
  const wxString file = wxFileName(path).GetName();
  // Searches from the end, so brackets in the name itself survive: "A(1)(date)" gives "A(1)".
  const int bracket = file.Find('(', true);
  return bracket == wxNOT_FOUND || bracket == 0 ? file : file.Left(bracket);
}
