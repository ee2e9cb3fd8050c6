/*
 * Maps a cutter model id to a family number by scanning a constant table of id ranges, both ends
 * included, with fixed answers for ids the table does not hold.
 */
#include "HelperClass/CutterFamily.h"

#include <initializer_list>

namespace {

struct Range {
  int low;
  int high;
};
struct FamilyRow {
  int family;
  std::initializer_list<Range> ranges;
};

// First matching row wins.
const FamilyRow kFamilies[] = {
    {1, {{674, 674}, {3400, 3400}, {3803, 3803}}},
    {2, {{1193, 1210}}},
    {4, {{1500, 1501}, {3200, 3202}, {3300, 3302}, {3800, 3802}, {4000, 4000}, {4010, 4010}, {3434, 3435},
         {3450, 3454}}},
    {3, {{1400, 1410}, {3187, 3192}, {3210, 3215}}},
    {7, {{1510, 1510}}},
};

}  // namespace

int GetCutterFamily(const int& cutterModelId) {
  if (cutterModelId <= 0) return 8;
  for (const FamilyRow& row : kFamilies)
    for (const Range& r : row.ranges)
      if (cutterModelId >= r.low && cutterModelId <= r.high) return row.family;
  // A positive id outside each range, such as 1411, ends here.
  return 6;
}
