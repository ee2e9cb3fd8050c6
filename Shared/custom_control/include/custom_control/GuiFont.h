#pragma once
// The toolkit's default font for controls, which the drawn buttons paint their labels in.
#include <wx/font.h>

wxFont GetDefaultGuiFont();
