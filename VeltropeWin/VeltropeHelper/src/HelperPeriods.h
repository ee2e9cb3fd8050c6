#pragma once
// The helper's fixed periods. They keep their values; a test shortens them through the
// environment of the helper process (VELTROPE_HELPER_CHECK_MS, VELTROPE_HELPER_IDLE_S,
// VELTROPE_HELPER_KEY_PAUSE_MS, VELTROPE_HELPER_DRAIN_MS,
// VELTROPE_HELPER_READ_MS).
#include <cstdint>

namespace tolvane {

struct HelperPeriods {
  std::uint32_t cleanupCheckMs = 30000;  // between two clean-up checks
  std::int32_t idleSeconds = 600;        // a context idle for longer is reported
  std::uint32_t missingKeyPauseMs = 4000;  // after a printer without a registry key
  std::uint32_t drainPollMs = 1000;      // while waiting for contexts in use
  std::uint32_t requestReadMs = 3000;    // a client that sends nothing for longer is dropped
};

// Read once, at the first call.
const HelperPeriods& Periods();

}  // namespace tolvane
