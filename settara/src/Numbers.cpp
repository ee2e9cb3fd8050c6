/*
 * Converts between doubles and integers, clamping to the target's range instead of overflowing.
 * The conversions to integers round through RoundHalfAway first and compare afterwards, because
 * casting a double outside the integer's range is undefined. A separate check tells whether a text
 * holds a whole 32-bit value.
 */
#include "settara/Numbers.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

namespace {
// Beyond this magnitude every double is already whole.
constexpr double kWholeAbove = 4503599627370495.0;
constexpr double kTwo63 = 9223372036854775808.0;
constexpr double kLargestBelow2_64 = 18446744073709549568.0;
}  // namespace

double RoundHalfAway(double x) {
  if (std::isnan(x) || std::fabs(x) > kWholeAbove) return x;
  if (x == 0) return 0;
  // 2.5 gives floor(3.0) = 3, and -2.5 gives -floor(3.0) = -3.
  return x > 0 ? std::floor(x + 0.5) : -std::floor(0.5 - x);
}

int32_t RoundToInt32(double x) {
  if (std::isnan(x)) return std::numeric_limits<int32_t>::min();
  const double r = RoundHalfAway(x);
  // 2147483647.5 has become 2147483648 by now and is clamped; infinities end at the limits too.
  if (r > 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (r < -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(r);
}

uint32_t RoundToUInt32(double x) {
  if (std::isnan(x)) return 0;
  const double r = RoundHalfAway(x);
  if (r > 4294967295.0) return std::numeric_limits<uint32_t>::max();
  if (r < 0) return 0;
  return static_cast<uint32_t>(r);
}

int64_t RoundToInt64(double x) {
  if (std::isnan(x)) return std::numeric_limits<int64_t>::min();
  const double r = RoundHalfAway(x);
  // The largest int64_t has no exact double, so the bound is 2^63, which is already too large;
  // -2^63 is exact and still fits.
  if (r >= kTwo63) return std::numeric_limits<int64_t>::max();
  if (r < -kTwo63) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(r);
}

uint64_t RoundToUInt64(double x) {
  // NaN and both infinities give the maximum here, negative infinity included.
  if (IsNanOrInfinite(x)) return std::numeric_limits<uint64_t>::max();
  const double r = RoundHalfAway(x);
  if (r < 0) return 0;
  if (r > kLargestBelow2_64) return std::numeric_limits<uint64_t>::max();
  if (r >= kTwo63) return static_cast<uint64_t>(r);
  return static_cast<uint64_t>(static_cast<int64_t>(r));
}

bool IsNanOrInfinite(double x) {
  return (std::bit_cast<uint64_t>(x) & 0x7FF0000000000000ULL) == 0x7FF0000000000000ULL;
}

double UInt64ToDouble(uint64_t v) {
  if (v < (1ULL << 63)) return static_cast<double>(static_cast<int64_t>(v));
  // 53 significant bits leave a step of 2048 here; halves go up, but never to 2^64.
  constexpr uint64_t kLargest = 0xFFFFFFFFFFFFF800ULL;
  // From here on v + 1024 would wrap past 2^64. Below, 2^63 + 1023 goes down to 2^63 and 2^63 +
  // 1024 goes up to 2^63 + 2048.
  if (v >= kLargest + 1024) return static_cast<double>(kLargest);
  return static_cast<double>((v + 1024) & ~uint64_t{2047});
}

bool IsWholeInt32Text(std::string_view text) {
  // from_chars does not accept a leading plus sign.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // "2.0" and "1e3" pass as whole numbers; "5 " fails because the parse must use the entire text,
  // and "inf" parses but is not finite.
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(number) &&
         number == std::trunc(number) && number >= -2147483648.0 && number <= 2147483647.0;
}
