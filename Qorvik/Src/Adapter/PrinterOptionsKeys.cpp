/*
 * Works out which part of a flat list belongs to one entry, from the item counts of the entries.
 */
#include "Adapter/PrinterOptionsKeys.h"

#include <algorithm>

namespace {
int Owned(int count, bool zeroCountsOne) {
  if (count == 0 && zeroCountsOne) return 1;
  return std::max(count, 0);
}
}  // namespace

FlatRange FlatRangeOf(const std::vector<int>& counts, std::size_t entry, bool zeroCountsOne) {
  FlatRange range;
  const std::size_t before = std::min(entry, counts.size());
  // For counts {2, 0, 3} and entry 2 this adds 2, or 3 when a zero counts as one; negative counts
  // add nothing.
  for (std::size_t i = 0; i < before; ++i) range.start += Owned(counts[i], zeroCountsOne);
  if (entry < counts.size()) range.count = Owned(counts[entry], zeroCountsOne);
  return range;
}
