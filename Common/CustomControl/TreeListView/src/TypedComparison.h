#pragma once
// How the program layer orders two rows by the sort column's type: text, number, date or
// dimensions. Negative when the first row goes first.
#include <wx/string.h>

namespace ADVCTRLSNEW {

struct SortKeys {
  wxString text;     // the sort column's text
  wxString tieBreak;  // the first column's text
};

enum SortType { kSortText = 0, kSortNumber = 1, kSortDate = 2, kSortDimensions = 3 };

// useTieBreak: whether equal texts fall back to the first column (not when sorting by it).
int CompareTyped(int sortType, bool ascending, const SortKeys& first, const SortKeys& second, bool useTieBreak);

// "a word b": |a| x |b| when both are set, else the one that is.
double DimensionsValue(const wxString& text);

}  // namespace ADVCTRLSNEW
