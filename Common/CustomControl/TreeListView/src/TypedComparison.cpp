/*
 * Compares two rows by the sort column's text, read as plain text, a number, a date or dimensions.
 * CompareTyped first swaps the keys for a descending sort, so the helpers only know ascending
 * order. Unreadable numbers count as 0, and unreadable dates make the pair compare as text.
 */
#include "TypedComparison.h"

#include <cmath>

#include <wx/datetime.h>
#include <wx/tokenzr.h>

namespace ADVCTRLSNEW {

namespace {

int Sign(int value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

int CompareTexts(const SortKeys& a, const SortKeys& b, bool useTieBreak) {
  const int order = a.text.CmpNoCase(b.text);
  if (order != 0 || !useTieBreak) return Sign(order);
  return Sign(a.tieBreak.CmpNoCase(b.tieBreak));
}

double NumberOf(const wxString& text) {
  // The whole text must be a number: "12 mm" gives 0, not 12.
  double value = 0;
  return text.ToDouble(&value) ? value : 0;
}

bool DateOf(const wxString& text, wxDateTime& date) {
  wxString::const_iterator end;
  return date.ParseFormat(text, wxDefaultDateTimeFormat, wxDefaultDateTime, &end) && date.IsValid();
}

// Ascending: the larger first value goes after; equal values fall back to the first column.
template <class T>
int CompareOrdered(const T& a, const T& b, const SortKeys& first, const SortKeys& second) {
  if (a == b) return Sign(first.tieBreak.CmpNoCase(second.tieBreak));
  return a > b ? 1 : -1;
}

}  // namespace

double DimensionsValue(const wxString& text) {
  wxStringTokenizer words(text, " \t\r\n", wxTOKEN_STRTOK);
  const double a = words.HasMoreTokens() ? NumberOf(words.GetNextToken()) : 0;
  // The middle word is skipped unread: "10 x 20" gives 200, "10" alone gives 10 and "0 x 5" gives
  // 5.
  if (words.HasMoreTokens()) words.GetNextToken();
  const double b = words.HasMoreTokens() ? NumberOf(words.GetNextToken()) : 0;
  if (a != 0 && b != 0) return std::fabs(a) * std::fabs(b);
  return b == 0 ? a : b;
}

int CompareTyped(int sortType, bool ascending, const SortKeys& first, const SortKeys& second, bool useTieBreak) {
  // Swapping the keys also reverses the tie-break, so descending order mirrors ascending order
  // exactly.
  const SortKeys& a = ascending ? first : second;
  const SortKeys& b = ascending ? second : first;
  switch (sortType) {
    case kSortText:
      return CompareTexts(a, b, useTieBreak);
    case kSortNumber:
      return CompareOrdered(NumberOf(a.text), NumberOf(b.text), a, b);
    case kSortDate: {
      wxDateTime dateA;
      wxDateTime dateB;
      // One unreadable date is enough to compare both rows as text.
      if (!DateOf(a.text, dateA) || !DateOf(b.text, dateB)) return CompareTexts(a, b, useTieBreak);
      return CompareOrdered(dateA, dateB, a, b);
    }
    case kSortDimensions: {
      const double valueA = DimensionsValue(a.text);
      const double valueB = DimensionsValue(b.text);
      // Equal dimensions stay equal; the first column is not consulted here.
      return valueA == valueB ? 0 : (valueA > valueB ? 1 : -1);
    }
    default:
      return 0;
  }
}

}  // namespace ADVCTRLSNEW
