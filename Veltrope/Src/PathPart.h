#pragma once
// Names that become part of a file path (printer, workflow and media unique ids) are checked
// before use, so that none can leave the folder it is meant for.
#include <wx/string.h>

namespace veltrope {

// Not empty, no '/' or '\\', not "." or "..", no ".." anywhere, no control characters.
bool IsSafePathPart(const wxString& part);

}  // namespace veltrope
