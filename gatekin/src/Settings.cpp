/*
 * Keeps two process-wide settings: a library name, copied in and out under a mutex, and a probe
 * period in an atomic, which needs no lock.
 */
#include "Settings.h"

#include <atomic>
#include <cstdlib>
#include <mutex>

#include <dravix/DravixInterface.h>

namespace gatekin::settings {
namespace {
std::mutex g_mutex;
std::string g_libraryName = DRAVIX_LIBRARY_FILE;

// GATEKIN_PROBE_PERIOD_MS shortens the period for tests that load the library by name.
long long InitialProbePeriodMs() {
  const char* text = std::getenv("GATEKIN_PROBE_PERIOD_MS");
  // atoll gives 0 for text without a leading number, so "2000" sets 2000 ms while "abc" and "-5"
  // both give 15000.
  const long long ms = text ? std::atoll(text) : 0;
  return ms > 0 ? ms : 15000;
}

std::atomic<long long> g_probePeriodMs{InitialProbePeriodMs()};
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
