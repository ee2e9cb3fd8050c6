#pragma once
// Rounding (halves away from zero) and saturating conversions of stored numbers.
#include <cstdint>

int32_t RoundToInt32(double x);    // NaN gives INT32_MIN
uint32_t RoundToUInt32(double x);  // NaN gives 0
int64_t RoundToInt64(double x);    // NaN gives INT64_MIN
uint64_t RoundToUInt64(double x);  // NaN and infinities give UINT64_MAX
bool IsNanOrInfinite(double x);
// Nearest double; from 2^63 up halves round up and the result stays below 2^64.
double UInt64ToDouble(uint64_t v);
// The rounding rule on its own.
double RoundHalfAway(double x);
