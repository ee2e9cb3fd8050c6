/*
 * Starts from the default periods, replaces those for which the environment gives a valid number
 * and keeps the result for the life of the process.
 */
#include "HelperPeriods.h"

#include <cstdlib>

namespace tolvane {
namespace {

// The whole text must be a decimal number from 0 up: "250" is taken, while "250ms" and "-1" leave
// the default.
template <typename T>
void Override(const char* variable, T& value) {
  const char* text = std::getenv(variable);
  if (text == nullptr || *text == '\0') return;
  char* end = nullptr;
  const long long parsed = std::strtoll(text, &end, 10);
  if (end != text && *end == '\0' && parsed >= 0) value = static_cast<T>(parsed);
}

HelperPeriods Load() {
  HelperPeriods periods;
  Override("VELTROPE_HELPER_CHECK_MS", periods.cleanupCheckMs);
  Override("VELTROPE_HELPER_IDLE_S", periods.idleSeconds);
  Override("VELTROPE_HELPER_KEY_PAUSE_MS", periods.missingKeyPauseMs);
  Override("VELTROPE_HELPER_DRAIN_MS", periods.drainPollMs);
  Override("VELTROPE_HELPER_READ_MS", periods.requestReadMs);
  if (periods.requestReadMs == 0) periods.requestReadMs = 1;
  if (periods.cleanupCheckMs == 0) periods.cleanupCheckMs = 1;  // a check loop never spins
  return periods;
}

}  // namespace

// The static is initialised once even when threads race to the first call.
const HelperPeriods& Periods() {
  static const HelperPeriods periods = Load();
  return periods;
}

}  // namespace tolvane
