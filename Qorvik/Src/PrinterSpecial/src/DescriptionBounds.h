#pragma once
// What a custom-GUI description from the server claims, held to what it really holds: the part
// of reading and building a description that needs no window.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace DescriptionBounds {

// The widest a list may ask to be, in pixels; far beyond any screen, well within the toolkit's.
inline constexpr int kMaxListWidth = 8192;

// The sub-items an entry owns from `offset` on: its claimed count, a negative one as none, never
// more than the `present` sub-items hold.
std::size_t OwnedSubItems(int claimed, std::size_t offset, std::size_t present);

// Where each of the first `entries` entries' sub-items lie: entry i owns counts[i] of them (none
// when the counts end early) from where the entries before it end, held to the `present` ones.
struct SubItemSpan {
  std::size_t offset = 0;
  std::size_t count = 0;
};
std::vector<SubItemSpan> SubItemSpans(const std::vector<int>& counts, std::size_t entries, std::size_t present);

// The values of a rule's conditions: counts[k] values for condition k in turn; a missing or
// non-positive count takes none, and values are taken only while they last.
std::vector<std::vector<int>> RuleConditionValues(std::size_t conditions, const std::vector<int>& counts,
                                                  const std::vector<int>& values);

// Skips what "%d" and "%lf" skip before a number.
const char* SkipNumberLead(const char* p, const char* end);

// A number text as "%lf" reads it, a comma taken for a point; false for text that is no finite
// number ("nan" and "inf" included).
bool ParseFiniteDouble(std::string text, double& value);

// A range given the wrong way round is turned the right way.
template <class T>
void OrderRange(T& minimum, T& maximum) {
  if (minimum > maximum) std::swap(minimum, maximum);
}

// The narrowest a column is cut to when the widest list cannot hold all the columns asked for:
// room for its header's frame.
inline constexpr int kMinColumnWidth = 16;

// The columns' widths held to the list: each column gets at most what the columns before it left
// of the widest list, less what the columns after it keep (up to kMinColumnWidth each); a negative
// width keeps the toolkit's default. The list's width is their sum.
std::vector<int> ClampedColumnWidths(const std::vector<int>& columnWidths);
int ListWidth(const std::vector<int>& columnWidths);

}  // namespace DescriptionBounds
