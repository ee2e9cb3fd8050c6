/*
 * Pins the edge cases of the number and text helpers with tables of inputs and expected results.
 * The rounding tests cover halves, values outside the target range and NaN, whose result differs
 * between the target types. The text tests cover number parsing, UTF-8 conversion and slash
 * replacement, including input that is refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "settara/Numbers.h"
#include "TextUtil.h"

namespace {

TEST(Numbers, RoundingTable) {
  const double nan = NAN;
  struct I32 {
    double x;
    int32_t r;
  };
  // Halves go away from zero, so 2.5 gives 3 and -2.5 gives -3. Values out of range stop at the
  // nearest limit, and NaN gives the minimum.
  for (const I32& c : {I32{2.5, 3}, I32{-2.5, -3}, I32{0.49, 0}, I32{-0.0, 0}, I32{2147483647.5, 2147483647},
                       I32{-2147483649.0, INT32_MIN}, I32{1e300, INT32_MAX}, I32{nan, INT32_MIN}}) {
    EXPECT_EQ(RoundToInt32(c.x), c.r) << c.x;
  }
  struct U32 {
    double x;
    uint32_t r;
  };
  for (const U32& c : {U32{-0.4, 0}, U32{-0.6, 0}, U32{4294967295.4, 4294967295U}, U32{5e9, 4294967295U},
                       U32{nan, 0}, U32{1.5, 2}}) {
    EXPECT_EQ(RoundToUInt32(c.x), c.r) << c.x;
  }
  EXPECT_EQ(RoundToInt64(9223372036854775808.0), INT64_MAX);
  EXPECT_EQ(RoundToInt64(-9223372036854775808.0), INT64_MIN);
  EXPECT_EQ(RoundToInt64(-1e19), INT64_MIN);
  EXPECT_EQ(RoundToInt64(nan), INT64_MIN);
  // This is 2^52 + 1, where doubles are 1 apart. Adding 0.5 and cutting off would land on the even
  // neighbour ending in 498, so whole values have to skip that step.
  EXPECT_EQ(RoundToInt64(4503599627370497.0), 4503599627370497LL);  // already whole, not rounded
  // NaN gives the maximum here, but 0 in the 32-bit unsigned version.
  EXPECT_EQ(RoundToUInt64(nan), UINT64_MAX);
  EXPECT_EQ(RoundToUInt64(INFINITY), UINT64_MAX);
  EXPECT_EQ(RoundToUInt64(-3.0), 0u);
  EXPECT_EQ(RoundToUInt64(9223372036854775808.0), 9223372036854775808ULL);
  // The largest double below 2^64, so it must convert exactly; the next one up is 2^64 itself and
  // is limited.
  EXPECT_EQ(RoundToUInt64(18446744073709549568.0), 18446744073709549568ULL);
  EXPECT_EQ(RoundToUInt64(18446744073709551616.0), UINT64_MAX);
  EXPECT_TRUE(IsNanOrInfinite(nan));
  EXPECT_TRUE(IsNanOrInfinite(-INFINITY));
  EXPECT_FALSE(IsNanOrInfinite(std::numeric_limits<double>::max()));
}

TEST(Numbers, WholeInt32Texts) {
  for (const char* whole : {"7", "+7", "-7", "0", "7.0", "7e0", "2147483647", "-2147483648"})
    EXPECT_TRUE(IsWholeInt32Text(whole)) << whole;
  // Range counts as well as form: 2147483648 is whole but one too large. Leading blanks and hex
  // are refused.
  for (const char* other : {"seven", "7abc", "7.5", "", "+", "2147483648", "-2147483649", "nan", "1.#QNAN", "inf",
                            "0x7", " 7"})
    EXPECT_FALSE(IsWholeInt32Text(other)) << other;
}

TEST(Numbers, UInt64ToDouble) {
  struct Case {
    uint64_t v;
    double d;
  };
  // From 2^63 up, doubles are 2048 apart, so adding 1023 falls back to 2^63 and adding 1024,
  // exactly half, goes up. The tie at 2^53 + 1 goes down to the even value instead. UINT64_MAX
  // stays at 2^64 - 2048 and does not reach 2^64.
  for (const Case& c : {Case{0, 0.0}, Case{9007199254740993ULL, 9007199254740992.0},
                        Case{(1ULL << 63) + 1023, 9223372036854775808.0},
                        Case{(1ULL << 63) + 1024, 9223372036854777856.0},  // halves go up
                        Case{UINT64_MAX - 1024, 18446744073709549568.0},
                        Case{UINT64_MAX - 1025, 18446744073709549568.0}, Case{UINT64_MAX, 18446744073709549568.0}}) {
    EXPECT_EQ(UInt64ToDouble(c.v), c.d) << c.v;
  }
}

TEST(TextRoutines, Utf8AndSlashes) {
  EXPECT_EQ(Utf8ToWide("a\xC3\xA4"), std::wstring(L"a\u00E4"));
  // One cut-off sequence empties the whole result; the valid letters before it are not returned.
  EXPECT_EQ(Utf8ToWide("bad\xC3"), std::wstring());
  EXPECT_EQ(Utf8ToWide("\xC0\xAF"), std::wstring());  // overlong
  EXPECT_EQ(Utf8ToWide(nullptr), std::wstring());
  EXPECT_EQ(WideToUtf8(L"a\u00E4"), "a\xC3\xA4");
  EXPECT_EQ(WideToUtf8(nullptr), "");
  EXPECT_EQ(ToSlashPath("a\\b\\\\c"), "a/b//c");
  EXPECT_EQ(ToBackslashPath("a/b/"), "a\\b\\");
  std::vector<std::string> out{"old"};
  // The old content of the output list is replaced, not appended to.
  ToSlashPaths(out, {"x\\y", "z"});
  EXPECT_EQ(out, (std::vector<std::string>{"x/y", "z"}));
}

}  // namespace
