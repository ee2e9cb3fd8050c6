#pragma once
// The pictures the server views load from the program's icons folder.
#include <wx/bitmap.h>

// The warning triangle beside a setting that waits for a server restart.
wxBitmap RestartWarningBitmap();
