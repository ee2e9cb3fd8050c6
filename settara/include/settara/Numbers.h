#pragma once
// Rounding (halves away from zero) and saturating conversions of stored numbers.
#include <cstdint>
#include <string_view>

int32_t RoundToInt32(double x);    // NaN gives INT32_MIN
uint32_t RoundToUInt32(double x);  // NaN gives 0
int64_t RoundToInt64(double x);    // NaN gives INT64_MIN
uint64_t RoundToUInt64(double x);  // NaN and infinities give UINT64_MAX
bool IsNanOrInfinite(double x);
// Nearest double; from 2^63 up halves round up and the result stays below 2^64.
double UInt64ToDouble(uint64_t v);
// The rounding rule on its own.
double RoundHalfAway(double x);
// True for a number text that reads whole as one whole number within int32: "7", "+7", "-7",
// "7.0", "7e0"; false for "seven", "7abc", "7.5", an empty text or NaN.
bool IsWholeInt32Text(std::string_view text);
