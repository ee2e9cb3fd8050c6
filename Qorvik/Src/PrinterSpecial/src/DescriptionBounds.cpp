/*
 * Cuts flat lists into parts by claimed counts, parses numbers and limits column widths, without
 * any state between calls. SubItemSpans and RuleConditionValues both walk a running offset and let
 * OwnedSubItems decide how much each part gets. They advance by the granted count, not the claimed
 * one, so the offset never passes the end of the data. ListWidth adds up the result of
 * ClampedColumnWidths, so the list's width and its columns follow the same limits.
 */
#include "DescriptionBounds.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace DescriptionBounds {

std::size_t OwnedSubItems(int claimed, std::size_t offset, std::size_t present) {
  // The offset test must come before the subtraction below, which is unsigned and would wrap to a
  // huge number.
  if (claimed <= 0 || offset >= present) return 0;
  return std::min(static_cast<std::size_t>(claimed), present - offset);
}

std::vector<SubItemSpan> SubItemSpans(const std::vector<int>& counts, std::size_t entries, std::size_t present) {
  std::vector<SubItemSpan> spans(entries);
  std::size_t offset = 0;
  for (std::size_t i = 0; i < entries; ++i) {
    spans[i].offset = offset;
    // With counts 2, -1, 5 and four sub-items present, the spans are 2 from offset 0, none from 2,
    // and 2 from 2.
    spans[i].count = OwnedSubItems(i < counts.size() ? counts[i] : 0, offset, present);
    offset += spans[i].count;
  }
  return spans;
}

std::vector<std::vector<int>> RuleConditionValues(std::size_t conditions, const std::vector<int>& counts,
                                                  const std::vector<int>& values) {
  std::vector<std::vector<int>> taken(conditions);
  std::size_t next = 0;
  for (std::size_t k = 0; k < conditions; ++k) {
    const int count = k < counts.size() ? counts[k] : 0;
    const std::size_t n = OwnedSubItems(count, next, values.size());
    taken[k].assign(values.begin() + static_cast<std::ptrdiff_t>(next),
                    values.begin() + static_cast<std::ptrdiff_t>(next + n));
    next += n;
  }
  return taken;
}

const char* SkipNumberLead(const char* p, const char* end) {
  while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f')) ++p;
  // std::from_chars accepts no leading plus, so it is skipped here. In "+-5" it is kept, which
  // makes the parse fail instead of reading -5.
  if (p < end && *p == '+' && p + 1 < end && p[1] != '-') ++p;
  return p;
}

bool ParseFiniteDouble(std::string text, double& value) {
  for (char& c : text)
    if (c == ',') c = '.';
  const char* const end = text.data() + text.size();
  double parsed = 0;
  // Parsing stops at the first character that does not belong to the number, so "12,5 mm" gives
  // 12.5. On failure the caller's value is left untouched.
  const auto [next, error] = std::from_chars(SkipNumberLead(text.data(), end), end, parsed);
  if (error != std::errc() || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

std::vector<int> ClampedColumnWidths(const std::vector<int>& columnWidths) {
  // What the columns after each one keep at least, so that none is cut to nothing.
  std::vector<int64_t> kept(columnWidths.size() + 1, 0);
  for (std::size_t i = columnWidths.size(); i-- > 0;)
    kept[i] = kept[i + 1] + std::clamp(columnWidths[i], 0, kMinColumnWidth);
  std::vector<int> widths;
  int64_t used = 0;
  for (std::size_t i = 0; i < columnWidths.size(); ++i) {
    const int width = columnWidths[i];
    // Widths 9000, 100, 10 keep 26 for the last two, so the first gets 8166, the second 16 and the
    // third 10, together 8192.
    const int64_t room = kMaxListWidth - used - kept[i + 1];
    const int held = width < 0 ? width : static_cast<int>(std::max<int64_t>(std::min(width, kMinColumnWidth),
                                                                           std::min<int64_t>(width, room)));
    if (held > 0) used += held;
    widths.push_back(held);
  }
  return widths;
}

int ListWidth(const std::vector<int>& columnWidths) {
  int64_t sum = 0;
  for (const int width : ClampedColumnWidths(columnWidths)) sum += width;
  // The sum can still leave the range: more than 512 columns at the minimum of 16 exceed 8192, and
  // negative default widths count downwards.
  return static_cast<int>(std::clamp<int64_t>(sum, -kMaxListWidth, kMaxListWidth));
}

}  // namespace DescriptionBounds
