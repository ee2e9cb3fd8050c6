#pragma once
// One line of the driver's log through the process-wide CLogger; printf-style formatting is
// done here so the logger itself never takes a text as a format.
#include <wx/string.h>

namespace veltrope {

void Log(int level, const wxString& text);
void LogF(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace veltrope
