// A key's record as putKey and putAllKeys write it, read in place: its name, its flags and
// count, then each value as a kind byte and its bytes. These step by pointer, not through a
// WireReader, because a login checks every record of every ticket it brings and a listing
// steps over many records to find one key.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace dravix {

struct KeyRecordHead {
    std::string_view key;
    bool present;
    bool isArray;
    uint32_t count;
};

// The head of the record at p, checked as a key load checks it; returns where its values start.
// Throws WireError where the bytes before end do not hold a sound head.
const uint8_t* readKeyRecordHead(const uint8_t* p, const uint8_t* end, KeyRecordHead& head);
// Steps over the value at p, checked; returns where the next one starts.
const uint8_t* skipKeyRecordValue(const uint8_t* p, const uint8_t* end);
// Steps over n records from p; plain tells whether every name is one a C string can name: not
// empty and without a zero byte.
const uint8_t* skipKeyRecords(const uint8_t* p, const uint8_t* end, uint32_t n, bool& plain);

// Asks for the cache lines of the n bytes at p all at once: a step from record to record needs
// the line of the one before it, so lines not yet held would otherwise come one after another.
inline void prefetchBytes(const void* p, size_t n) {
    const auto* b = static_cast<const char*>(p);
    for (size_t at = 0; at < n; at += 64) __builtin_prefetch(b + at);
}

// The same for the bytes a pass in order reaches a few tickets later: a ticket's bytes are
// followed by the next one's, so as many bytes as the pass took now are asked for that far on.
// Past the bytes' end the request is dropped, as a prefetch never faults.
inline void prefetchFurther(const void* p, size_t taken) {
    constexpr size_t kAhead = 2048;
    prefetchBytes(static_cast<const char*>(p) + kAhead, taken);
}

// Steps over the record at p of bytes that skipKeyRecords passed before, without checking them
// again: where the next record starts. A read of one key of a snapshot ticket steps over its
// records this way.
inline const uint8_t* stepCheckedKeyRecord(const uint8_t* p, std::string_view& key) {
    uint32_t size, count;
    std::memcpy(&size, p, 4);
    key = std::string_view(reinterpret_cast<const char*>(p + 4), size);
    p += 4 + size;
    std::memcpy(&count, p + 1, 4);
    p += 5;
    for (; count > 0; --count) {
        const uint8_t kind = *p++;
        if (kind == 2 || kind == 3) {
            std::memcpy(&size, p, 4);
            p += 4 + size;
        } else {
            p += 8;
        }
    }
    return p;
}

}  // namespace dravix
