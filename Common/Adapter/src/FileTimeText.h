#pragma once
// A Windows file time (two ints: the high and the low 32 bits of 100 ns ticks since 1601, UTC)
// shown in the machine's local time as "MM/DD/YYYY hh:mm AM".
#include <vector>

#include <wx/string.h>

// Empty for fewer than two elements or a time that cannot be converted.
wxString FileTimeText(const std::vector<int>& halves);
