#pragma once
// The small pictures of the contour grid, 13 x 11 pixels with a transparent background.
#include <wx/bitmap.h>

// The pencil of a row whose method has advanced settings.
wxBitmap GetAdvancedPencilBitmap();
// The same pencil in greys: no advanced settings.
wxBitmap GetPlainPencilBitmap();
// Three black bars, the label of the icon column.
wxBitmap GetThreeBarsBitmap();
