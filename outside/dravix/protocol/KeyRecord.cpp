#include "KeyRecord.h"

#include "Wire.h"

#include <cstring>
#include <string>

namespace dravix {

namespace {

// Out of line, so that the steps stay small enough to inline where a login checks each record.
[[noreturn, gnu::noinline, gnu::cold]] void badRecord(const char* what) { throw WireError(what); }
[[noreturn, gnu::noinline, gnu::cold]] void badValueKind(uint8_t kind) {
    throw WireError("unknown value kind " + std::to_string(kind));
}

void needBytes(const uint8_t* p, const uint8_t* end, size_t n) {
    if (static_cast<size_t>(end - p) < n) badRecord("payload too short");
}

uint32_t u32At(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// The steps themselves, inlined into a whole record's.
[[gnu::always_inline]] inline const uint8_t* headAt(const uint8_t* p, const uint8_t* end, KeyRecordHead& head) {
    needBytes(p, end, 4);
    const uint32_t size = u32At(p);
    p += 4;
    // The name, its flags and its count at once: a size of 32 bits cannot overflow the sum.
    needBytes(p, end, size_t{size} + 5);
    head.key = std::string_view(reinterpret_cast<const char*>(p), size);
    p += size;
    const uint8_t flags = *p;
    head.count = u32At(p + 1);
    p += 5;
    switch (flags) {
    case 0: case 2:
        if (head.count != 0) badRecord("absent key with values");
        break;
    case 1:
        if (head.count != 1) badRecord("scalar key without exactly one value");
        break;
    case 3:
        // A text value takes 5 bytes at least.
        if (head.count > static_cast<size_t>(end - p) / 5) badRecord("item count exceeds payload");
        break;
    default: badRecord("bad key flags");
    }
    head.present = flags & 1;
    head.isArray = flags & 2;
    return p;
}

[[gnu::always_inline]] inline const uint8_t* valueAt(const uint8_t* p, const uint8_t* end) {
    needBytes(p, end, 1);
    const uint8_t kind = *p++;
    switch (kind) {
    case 1: case 4: case 6: case 7:
        needBytes(p, end, 8);
        return p + 8;
    case 2: case 3: {
        needBytes(p, end, 4);
        const uint32_t size = u32At(p);
        p += 4;
        needBytes(p, end, size);
        return p + size;
    }
    default: badValueKind(kind);
    }
}

// Whether a name holds a zero byte, eight bytes at a time; the last word may overlap the one
// before it.
bool holdsZeroByte(std::string_view name) {
    const auto zeroIn = [&](size_t at) {
        uint64_t word;
        std::memcpy(&word, name.data() + at, 8);
        return ((word - 0x0101010101010101u) & ~word & 0x8080808080808080u) != 0;
    };
    if (name.size() < 8) return std::memchr(name.data(), 0, name.size()) != nullptr;
    for (size_t at = 0; at + 8 < name.size(); at += 8)
        if (zeroIn(at)) return true;
    return zeroIn(name.size() - 8);
}

}  // namespace

const uint8_t* readKeyRecordHead(const uint8_t* p, const uint8_t* end, KeyRecordHead& head) {
    return headAt(p, end, head);
}

const uint8_t* skipKeyRecordValue(const uint8_t* p, const uint8_t* end) { return valueAt(p, end); }

const uint8_t* skipKeyRecords(const uint8_t* p, const uint8_t* end, uint32_t n, bool& plain) {
    plain = true;
    for (; n > 0; --n) {
        KeyRecordHead head;
        p = headAt(p, end, head);
        for (uint32_t i = 0; i < head.count; ++i) p = valueAt(p, end);
        plain = plain && !head.key.empty() && !holdsZeroByte(head.key);
    }
    return p;
}

}  // namespace dravix
