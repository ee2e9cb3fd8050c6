/*
 * Passes formatted messages to a replaceable sink and gives the time in seconds plus a settable
 * offset.
 */
#include "TicketLog.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "SticketInternal.h"

namespace {
std::atomic<TicketLogSink> gSink{nullptr};
std::atomic<int64_t> gClockOffset{0};
}  // namespace

void SetTicketLogSink(TicketLogSink sink) { gSink.store(sink); }

namespace settara_detail {

void Log(int level, const char* format, ...) {
  // Read once, so the null test and the call below see the same sink.
  const TicketLogSink sink = gSink.load();
  if (sink == nullptr) return;
  va_list args;
  va_start(args, format);
  // Longer messages are cut to 1023 bytes plus the terminator.
  char buffer[1024];
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  sink(level, buffer);
}

int64_t Now() { return static_cast<int64_t>(std::time(nullptr)) + gClockOffset.load(); }
void SetClockOffsetForTest(int64_t seconds) { gClockOffset.store(seconds); }

}  // namespace settara_detail
