#pragma once
#include <time.h>

#include <cstddef>

namespace tarvo {

// Builds a log line with async-signal-safe steps only (no allocation, no locale, no locks).
class SignalLine {
 public:
  SignalLine& add(const char* text);
  SignalLine& add(long value);
  SignalLine& add(int value) { return add(static_cast<long>(value)); }
  SignalLine& endLine();
  // "dd/mm/yyyy hh:mm:ss.mmm" for the given moment shifted by the UTC offset.
  SignalLine& addLocalTime(const struct timespec& moment, long utcOffsetSeconds);

  const char* data() const { return buffer_; }
  std::size_t size() const { return length_; }

 private:
  SignalLine& addPadded(long value, int width);

  char buffer_[2048] = {};
  std::size_t length_ = 0;
};

}  // namespace tarvo
