/*
 * Tells whether a memory range may be read or written by looking it up in a process-wide table of
 * ranges declared bad; the memory itself is not touched. A BadMemoryRange object enters its range
 * when it is built and removes it when it is destroyed. A null start is refused, and a range that
 * meets no table entry counts as usable.
 */
#include "platform/memory_probe.h"

#include <cstdint>
#include <map>
#include <mutex>

namespace plat {
namespace {

struct BadRange {
  std::size_t bytes;
  bool readable;  // only writing is refused
};

std::mutex gMutex;
std::map<const void*, BadRange> gBadRanges;

bool overlaps(const void* start, std::size_t bytes, const void* badStart, std::size_t badBytes) {
  const auto a = reinterpret_cast<std::uintptr_t>(start);
  const auto b = reinterpret_cast<std::uintptr_t>(badStart);
  // The ends are exclusive: 10 bytes at 100 do not touch a bad range that starts at 110.
  return a < b + badBytes && b < a + bytes;
}

bool usable(const void* start, std::size_t bytes, bool forWriting) {
  if (!start) return false;
  const std::lock_guard lock(gMutex);
  for (const auto& [badStart, bad] : gBadRanges) {
    if ((forWriting || !bad.readable) && overlaps(start, bytes, badStart, bad.bytes)) return false;
  }
  return true;
}

}  // namespace

bool isRangeReadable(const void* start, std::size_t bytes) { return usable(start, bytes, false); }
bool isRangeWritable(const void* start, std::size_t bytes) { return usable(start, bytes, true); }

BadMemoryRange::BadMemoryRange(const void* start, std::size_t bytes, bool readable) : m_start(start) {
  const std::lock_guard lock(gMutex);
  gBadRanges[start] = BadRange{bytes, readable};
}

BadMemoryRange::~BadMemoryRange() {
  const std::lock_guard lock(gMutex);
  gBadRanges.erase(m_start);
}

}  // namespace plat
