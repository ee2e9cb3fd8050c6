#pragma once
// Facts about the running machine and thread.
#include <cstdint>
#include <ctime>
#include <string>

namespace plat {

// The machine's name as the rest of the system shows it: the host name up to the first
// dot, cut to 15 characters (a NetBIOS-length name). Empty when it cannot be read.
std::string computerName();

// The kernel's id of the calling thread.
std::uint32_t currentThreadId();

// Local wall-clock time with its millisecond part.
struct LocalTime {
  std::tm tm{};
  int milliseconds = 0;
};
LocalTime localTimeNow();

}  // namespace plat
