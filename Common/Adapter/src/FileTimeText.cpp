#include "FileTimeText.h"

#include <cstdint>
#include <ctime>

namespace {

// Seconds between 1601-01-01 and 1970-01-01.
constexpr int64_t kEpochDifference = 11644473600LL;

// False for values a file time cannot hold (the top bit set).
bool ToLocalTime(uint32_t high, uint32_t low, std::tm& local) {
  const uint64_t ticks = (static_cast<uint64_t>(high) << 32) | low;
  if (ticks > static_cast<uint64_t>(INT64_MAX)) return false;
  const std::time_t seconds = static_cast<std::time_t>(static_cast<int64_t>(ticks / 10000000) - kEpochDifference);
  return localtime_r(&seconds, &local) != nullptr;
}

}  // namespace

wxString FileTimeText(const std::vector<int>& halves) {
  std::tm local{};
  if (halves.size() < 2 || !ToLocalTime(static_cast<uint32_t>(halves[0]), static_cast<uint32_t>(halves[1]), local))
    return wxString();
  // Noon and midnight show as 12, as a 12-hour clock does.
  const int hour = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
  return wxString::Format("%02d/%02d/%d %02d:%02d %s", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900, hour,
                          local.tm_min, local.tm_hour >= 12 ? "PM" : "AM");
}
