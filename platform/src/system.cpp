#include "platform/system.h"

#include <sys/syscall.h>
#include <unistd.h>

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

// Asked once per thread: loggers ask on every line.
std::uint32_t currentThreadId() {
  thread_local const auto id = static_cast<std::uint32_t>(::syscall(SYS_gettid));
  return id;
}

LocalTime localTimeNow() {
  const auto now = std::chrono::system_clock::now();
  const auto since = now.time_since_epoch();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  LocalTime result;
  localtime_r(&seconds, &result.tm);
  result.milliseconds = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(since).count() % 1000);
  return result;
}

}  // namespace plat
