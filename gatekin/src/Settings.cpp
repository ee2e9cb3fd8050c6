#include "Settings.h"

#include <atomic>
#include <mutex>

#include <dravix/DravixInterface.h>

namespace gatekin::settings {
namespace {
std::mutex g_mutex;
std::string g_libraryName = DRAVIX_LIBRARY_FILE;
std::atomic<long long> g_probePeriodMs{15000};
}  // namespace

std::string DravixLibraryName() {
  std::lock_guard lock(g_mutex);
  return g_libraryName;
}

void SetDravixLibraryName(const std::string& name) {
  std::lock_guard lock(g_mutex);
  g_libraryName = name;
}

std::chrono::milliseconds ProbePeriod() { return std::chrono::milliseconds(g_probePeriodMs.load()); }

void SetProbePeriod(std::chrono::milliseconds period) { g_probePeriodMs = period.count(); }

}  // namespace gatekin::settings
