#pragma once
// Whether a caller's buffer may be read or written, checked before answering a query into it.
// Every non-null range counts as usable unless a test marked part of it bad.
#include <cstddef>

namespace plat {

bool isRangeReadable(const void* start, std::size_t bytes);
bool isRangeWritable(const void* start, std::size_t bytes);

// Marks a range unusable for as long as the object lives (tests only).
class BadMemoryRange {
 public:
  BadMemoryRange(const void* start, std::size_t bytes, bool readable);
  ~BadMemoryRange();
  BadMemoryRange(const BadMemoryRange&) = delete;
  BadMemoryRange& operator=(const BadMemoryRange&) = delete;

 private:
  const void* m_start;
};

}  // namespace plat
