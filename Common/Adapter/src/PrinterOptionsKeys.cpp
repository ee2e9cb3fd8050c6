#include "Adapter/PrinterOptionsKeys.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {
int64_t Owned(int count, bool zeroCountsOne) {
  if (count == 0 && zeroCountsOne) return 1;
  return std::max(count, 0);
}
}  // namespace

// Summed wide and clamped, so that start + count never leaves the int range whatever the
// server's counts claim.
FlatRange FlatRangeOf(const std::vector<int>& counts, std::size_t entry, bool zeroCountsOne) {
  int64_t start = 0;
  const std::size_t before = std::min(entry, counts.size());
  for (std::size_t i = 0; i < before && start < INT_MAX; ++i) start += Owned(counts[i], zeroCountsOne);
  FlatRange range;
  range.start = static_cast<int>(std::min<int64_t>(start, INT_MAX));
  if (entry < counts.size())
    range.count = static_cast<int>(std::min<int64_t>(Owned(counts[entry], zeroCountsOne), INT_MAX - range.start));
  return range;
}
