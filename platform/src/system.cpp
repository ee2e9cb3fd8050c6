#include "platform/system.h"

#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>

namespace plat {

std::string computerName() {
  char buffer[256] = {};
  if (gethostname(buffer, sizeof buffer - 1) != 0) return {};
  std::string name(buffer);
  if (const auto dot = name.find('.'); dot != std::string::npos) name.resize(dot);
  if (name.size() > 15) name.resize(15);
  return name;
}

namespace {
// A forked child's thread has a new id: the fork makes every cached id stale.
std::atomic<unsigned> g_forks{0};
[[maybe_unused]] const int g_forkHook = ::pthread_atfork(nullptr, nullptr, [] { g_forks.fetch_add(1, std::memory_order_relaxed); });
}  // namespace

// Asked once per thread (and fork): loggers ask on every line.
std::uint32_t currentThreadId() {
  thread_local std::uint32_t id = 0;
  thread_local unsigned forks = ~0u;
  const unsigned now = g_forks.load(std::memory_order_relaxed);
  if (forks != now) {
    id = static_cast<std::uint32_t>(::syscall(SYS_gettid));
    forks = now;
  }
  return id;
}

LocalTime localTimeNow() {
  const auto now = std::chrono::system_clock::now();
  const auto since = now.time_since_epoch();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // Log lines come many to a second: the calendar fields are worked out once per second.
  thread_local std::time_t cachedSeconds = -1;
  thread_local std::tm cachedTm{};
  if (seconds != cachedSeconds) {
    localtime_r(&seconds, &cachedTm);
    cachedSeconds = seconds;
  }
  LocalTime result;
  result.tm = cachedTm;
  result.milliseconds = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(since).count() % 1000);
  return result;
}

}  // namespace plat
