#pragma once
// The two 14 x 7 sort arrows of the program layer's header, made on first use and kept until
// the toolkit shuts down.
#include <wx/bitmap.h>

namespace ADVCTRLSNEW {

const wxBitmap& DescendingSortArrow();
const wxBitmap& AscendingSortArrow();

}  // namespace ADVCTRLSNEW
