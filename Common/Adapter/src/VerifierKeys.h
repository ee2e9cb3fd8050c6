#pragma once
// Key names of the colour verifier's two strips.
#include <array>
#include <string>

namespace verifier {

inline bool IsFirstStrip(int strip) { return strip == 1; }
// The chart-file and colour-management operations: only 2 selects strip 2.
inline bool IsSecondChartStrip(int strip) { return strip == 2; }

// The strip-2 key is the strip-1 key with "2" appended.
inline std::string StripKey(const char* key, bool second) { return second ? std::string(key) + "2" : key; }
inline std::string StripKey(const char* key, int strip) { return StripKey(key, !IsFirstStrip(strip)); }

// A strip's measurement key: below "Remote/Measurement/" or "Remote/Measurement2/".
inline std::string MeasurementKey(const char* key, int strip) {
  return (IsFirstStrip(strip) ? "Remote/Measurement/" : "Remote/Measurement2/") + std::string(key);
}

// The rows of the verification page that have a non-PSD value, in reading order; rows 23 to 25
// are PSD-only.
inline constexpr std::array<int, 24> kNonPsdRows{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 21, 22,
                                                 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 26};

}  // namespace verifier
