#pragma once
#include <wx/string.h>

class wxDC;

namespace treelist {

// Shortens a text with "..." to fit a width in pixels on the DC; keeps at least one character.
wxString EllipsizeText(wxDC& dc, const wxString& text, int maximumWidth);

}  // namespace treelist
