// Ticket values as the protocol carries them: the ticket store's stored value kinds, whole keys
// with all their elements, and single writes with their public type code, exactly as a caller
// passed them.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace dravix {

// One stored value. Numbers, int64, uint64 and pointers keep their 64 bits in `bits`;
// texts and byte strings their bytes in `bytes`.
struct TicketValue {
    enum class Kind : uint8_t { Number = 1, String = 2, Binary = 3, Pointer = 4, Int64 = 6, UInt64 = 7 };
    Kind kind = Kind::Number;
    uint64_t bits = 0;
    std::string bytes;

    static TicketValue number(double d) {
        TicketValue v;
        std::memcpy(&v.bits, &d, 8);
        return v;
    }
    static TicketValue text(std::string s) { return {Kind::String, 0, std::move(s)}; }
    static TicketValue binary(std::string s) { return {Kind::Binary, 0, std::move(s)}; }
    static TicketValue pointer(const void* p) { return {Kind::Pointer, reinterpret_cast<uint64_t>(p), {}}; }
    static TicketValue int64(int64_t i) { return {Kind::Int64, static_cast<uint64_t>(i), {}}; }
    static TicketValue uint64(uint64_t u) { return {Kind::UInt64, u, {}}; }

    double asDouble() const {
        double d;
        std::memcpy(&d, &bits, 8);
        return d;
    }
    // Bit-exact, so NaN equals NaN.
    bool operator==(const TicketValue& o) const = default;
};

// A key's whole stored value: absent (removed), a scalar, or an array (possibly empty).
struct KeyValue {
    std::string key;
    bool present = true;
    bool isArray = false;
    std::vector<TicketValue> elements;

    static KeyValue scalar(std::string k, TicketValue v) { return {std::move(k), true, false, {std::move(v)}}; }
    static KeyValue absent(std::string k) { return {std::move(k), false, false, {}}; }
    bool operator==(const KeyValue& o) const = default;
};

// One write as the caller made it (key, public type code, value argument, index). A null value
// argument is kept as null so that the receiver's ticket answers it as the caller's would.
struct ValueWrite {
    std::string key;
    int32_t type = 0;
    int32_t index = -1;
    bool null = true;
    uint64_t bits = 0;   // pointer, int32, double, int64, uint32 or uint64, by type
    std::string bytes;   // text or byte string
    bool operator==(const ValueWrite& o) const = default;
};

}  // namespace dravix
