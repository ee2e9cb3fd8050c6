#pragma once
// Constants of the "STICKET_1" stream, shared by its writer and reader.
#include <cstdint>
#include <string_view>

namespace bin_ticket {

inline constexpr std::string_view kHeaderText = "STICKET_1";

// Tags live in the top three bits of a record's first byte.
inline constexpr std::uint8_t kTagFullKey = 0x00;
inline constexpr std::uint8_t kTagSharedKey = 0x20;
inline constexpr std::uint8_t kTagString = 0x60;
inline constexpr std::uint8_t kTagBinary = 0x80;
inline constexpr std::uint8_t kTagIndex = 0xA0;

inline constexpr std::uint64_t kTagSize1Max = 15;
inline constexpr std::uint64_t kTagSize2Max = 2047;
inline constexpr std::uint64_t kTagSize4Max = 0x7FFFFFF;

inline constexpr std::uint64_t kShared1Max = 127;
inline constexpr std::uint64_t kShared2Max = 0x3FFF;
inline constexpr std::uint64_t kShared4Max = 0x3FFFFFFF;

// Value markers.
inline constexpr std::uint8_t kNullValue = 0xC0;
inline constexpr std::uint8_t kMarkerZero = 0x40;   // '@'
inline constexpr std::uint8_t kMarkerInt8 = 0x41;   // 'A'
inline constexpr std::uint8_t kMarkerInt16 = 0x42;  // 'B'
inline constexpr std::uint8_t kMarkerInt32 = 0x44;  // 'D'
inline constexpr std::uint8_t kMarkerDouble = 0x48; // 'H'
inline constexpr std::string_view kMarkerSingle = "Ei";
inline constexpr std::string_view kMarkerInt64 = "Id";
inline constexpr std::string_view kMarkerUInt64 = "Iu";

inline constexpr std::uint64_t kQuietNaNBits = 0x7FF8000000000000ull;

}  // namespace bin_ticket
