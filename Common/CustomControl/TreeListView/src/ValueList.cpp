/*
 * Splits a space-separated text into numbers, formats them with two decimals, and joins three
 * edited texts back into one padded string. FormatValueList builds on ParseValueList, whose
 * trimming copes with the padding ComposeValueList adds.
 */
#include "TreeListView/ADVCTRLS/ValueList.h"

namespace ADVCTRLS {

namespace {

double NumberOf(const wxString& token) {
  double value = 0;
  return token.ToDouble(&value) ? value : 0;
}

wxString Aligned(wxString text, std::size_t width) {
  text.Trim(true).Trim(false);
  if (text.empty()) text = "0.0";
  // Each missing character is made up with two spaces: "2.5" at width 5 gets four.
  const std::size_t missing = text.length() < width ? width - text.length() : 0;
  return wxString(' ', 2 * missing) + text;
}

}  // namespace

ValueList ParseValueList(const wxString& text) {
  ValueList list;
  wxString rest = text;
  rest.Trim(true).Trim(false);
  int taken = 0;
  while (taken < kMaxValues) {
    const int space = rest.Find(' ');
    const wxString token = space == wxNOT_FOUND ? rest : rest.Left(static_cast<std::size_t>(space));
    list.values[static_cast<std::size_t>(taken)] = NumberOf(token);
    // last is an index, not a count: "1 2 3" ends with 2, and an empty text with 0 and a single
    // zero value.
    list.last = taken++;
    if (space == wxNOT_FOUND) return list;
    rest = rest.Mid(static_cast<std::size_t>(space) + 1);
    rest.Trim(true).Trim(false);
  }
  // More than seven: the count names an eighth value, which is never stored.
  list.last = kMaxValues;
  return list;
}

FormattedValueList FormatValueList(const wxString& text) {
  const ValueList numbers = ParseValueList(text);
  FormattedValueList list;
  list.last = numbers.last;
  for (std::size_t i = 0; i < list.values.size(); ++i) list.values[i] = wxString::Format("%.2f", numbers.values[i]);
  return list;
}

wxString ComposeValueList(const wxString& first, const wxString& second, const wxString& third) {
  // Widths of 6 keep at least two spaces before a second or third text of up to five characters,
  // so the parser can split them again.
  return " " + Aligned(first, 5) + Aligned(second, 6) + Aligned(third, 6);
}

}  // namespace ADVCTRLS
