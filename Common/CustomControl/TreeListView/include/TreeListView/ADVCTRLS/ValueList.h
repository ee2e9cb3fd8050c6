#pragma once
// The cell texts of the verifier tree: up to seven space-separated numbers, and the three
// numbers its editor panel writes back.
#include <array>

#include <wx/string.h>

namespace ADVCTRLS {

constexpr int kMaxValues = 7;

struct ValueList {
  // The index of the last token taken: 0 for one, 2 for three, 7 when more than seven were given.
  int last = 0;
  std::array<double, kMaxValues> values{};
};

// Missing or unparsable tokens count as 0 (the locale's number conversion).
ValueList ParseValueList(const wxString& text);

struct FormattedValueList {
  int last = 0;
  std::array<wxString, kMaxValues> values;  // "%.2f"
};
FormattedValueList FormatValueList(const wxString& text);

// One space, then the three texts right-aligned to 5, 6 and 6 characters, each missing
// character written as two spaces; an empty text counts as "0.0".
wxString ComposeValueList(const wxString& first, const wxString& second, const wxString& third);

}  // namespace ADVCTRLS
