#pragma once
// Tests of eight bytes at a time, for the scans of ticket texts, which are mostly plain ASCII.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace settara_detail {

inline constexpr uint64_t kEveryByte = 0x0101010101010101ULL;
inline constexpr uint64_t kHighBits = 0x8080808080808080ULL;

inline uint64_t LoadWord(const void* bytes) {
  uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// Nonzero when some byte of word is below limit (at most 0x80) or at or above 0x80. A borrow
// only starts at a byte below limit, so no other byte is ever taken for one.
constexpr uint64_t BelowOrHigh(uint64_t word, uint8_t limit) { return ((word - kEveryByte * limit) | word) & kHighBits; }

// Nonzero when some byte of word equals value.
constexpr uint64_t HasByte(uint64_t word, uint8_t value) {
  const uint64_t x = word ^ (kEveryByte * value);
  return (x - kEveryByte) & ~x & kHighBits;
}

// Whether the n bytes at a and at b are the same, a word at a time: both must have the n bytes
// rounded up to whole words readable.
inline bool SameWords(const char* a, const char* b, std::size_t n) {
  for (std::size_t at = 0; at < n; at += 8) {
    uint64_t differ = LoadWord(a + at) ^ LoadWord(b + at);
    if (n - at < 8) differ &= (uint64_t{1} << (8 * (n - at))) - 1;
    if (differ != 0) return false;
  }
  return true;
}

}  // namespace settara_detail
