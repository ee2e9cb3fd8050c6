// Builds the STICKET_MULTIPAR arrays that notifications carry: one record per value, the values
// of one key sharing one key pointer, ended by a null key. The array owns its texts and numbers.
#pragma once

#include <dravix/TicketValues.h>
#include <settara/SticketTypes.h>

#include <deque>
#include <string>
#include <vector>

namespace dravix {

class MultiparArray {
public:
    MultiparArray() = default;
    MultiparArray(const MultiparArray&) = delete;
    MultiparArray& operator=(const MultiparArray&) = delete;
    MultiparArray(MultiparArray&&) = default;

    void addKey(const KeyValue& kv);
    // One record: key with a text value (type 4) or an int (type 2).
    void addText(const std::string& key, const std::string& text);
    void addInt(const std::string& key, int32_t value);
    // The array, ended by a null key; valid while this object lives and is not changed.
    STICKET_MULTIPAR* data();
    bool empty() const { return records_.empty(); }

private:
    struct Slot {
        int32_t i32 = 0;
        double d = 0;
        int64_t i64 = 0;
        uint64_t u64 = 0;
        std::string text;
        STICKET_BINSTR bin{nullptr, 0};
    };
    struct Record {
        const std::string* key;
        int32_t type;
        const void* value;
        int32_t index;
    };
    const std::string* internKey(const std::string& key);
    void addValue(const std::string* key, const TicketValue& v, int32_t index);

    std::deque<std::string> keys_;
    std::deque<Slot> slots_;
    std::vector<Record> records_;
    std::vector<STICKET_MULTIPAR> array_;
};

}  // namespace dravix
