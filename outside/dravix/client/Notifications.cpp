/*
 * Turns decoded key values into the flat, null-terminated array of entries that C callers read.
 * The add functions append records whose pointers lead into keys_ and slots_, which own the names
 * and values, and data() then builds the array from those records. The entries are therefore valid
 * only as long as this object and until data() is called again.
 */
#include "Notifications.h"

#include <cmath>
#include <limits>

namespace dravix {

const std::string* MultiparArray::internKey(const std::string& key) {
    keys_.push_back(key);
    // Records keep this address, so adding later keys must not move earlier ones. The same holds
    // for slots_.
    return &keys_.back();
}

void MultiparArray::addValue(const std::string* key, const TicketValue& v, int32_t index) {
    Slot& s = slots_.emplace_back();
    Record r{key, STICKET_TYPE_NONE, nullptr, index};
    switch (v.kind) {
    case TicketValue::Kind::Number: {
        // Whole numbers in the int range are reported as ints, as a ticket walk reports them.
        const double d = v.asDouble();
        // 3.0 becomes an int, while 3.5 and 3000000000.0 stay doubles. The range is tested before
        // the cast, which would be undefined for a value that does not fit.
        if (std::isfinite(d) && d == std::floor(d) && d >= std::numeric_limits<int32_t>::min() &&
            d <= std::numeric_limits<int32_t>::max()) {
            s.i32 = static_cast<int32_t>(d);
            r.type = STICKET_TYPE_INT;
            r.value = &s.i32;
        } else {
            s.d = d;
            r.type = STICKET_TYPE_DOUBLE;
            r.value = &s.d;
        }
        break;
    }
    case TicketValue::Kind::String:
        s.text = v.bytes;
        r.type = STICKET_TYPE_STRING;
        r.value = s.text.c_str();
        break;
    case TicketValue::Kind::Binary:
        s.text = v.bytes;
        // Points into the slot's own copy, so it has to be set after the text is assigned. The
        // length is kept because binary data may contain zero bytes.
        s.bin = {s.text.data(), s.text.size()};
        r.type = STICKET_TYPE_BINSTR;
        r.value = &s.bin;
        break;
    case TicketValue::Kind::Pointer:
        r.type = STICKET_TYPE_POINTER;
        // Here the value is the pointer itself, not the address of a slot that holds it.
        r.value = reinterpret_cast<const void*>(v.bits);
        break;
    case TicketValue::Kind::Int64:
        s.i64 = static_cast<int64_t>(v.bits);
        r.type = STICKET_TYPE_INT64;
        r.value = &s.i64;
        break;
    case TicketValue::Kind::UInt64:
        s.u64 = v.bits;
        r.type = STICKET_TYPE_UINT64;
        r.value = &s.u64;
        break;
    }
    records_.push_back(r);
}

void MultiparArray::addKey(const KeyValue& kv) {
    const std::string* key = internKey(kv.key);
    if (!kv.present) {
        records_.push_back({key, STICKET_TYPE_NONE, nullptr, -1});
        return;
    }
    if (!kv.isArray) {
        // A present key that is not an array must have at least one element, since front() is not
        // defined on an empty list.
        addValue(key, kv.elements.front(), -1);
        return;
    }
    if (kv.elements.empty()) {
        Slot& s = slots_.emplace_back();
        // The slot only supplies an address that is not null, which together with the type sets an
        // empty array apart from an absent key.
        records_.push_back({key, STICKET_TYPE_ARRAY, &s.u64, -1});
        return;
    }
    // Three elements give three records with the same key and the indexes 0, 1 and 2; single
    // values use -1.
    for (size_t i = 0; i < kv.elements.size(); ++i) addValue(key, kv.elements[i], static_cast<int32_t>(i));
}

void MultiparArray::addText(const std::string& key, const std::string& text) {
    addValue(internKey(key), TicketValue::text(text), -1);
}

void MultiparArray::addInt(const std::string& key, int32_t value) {
    Slot& s = slots_.emplace_back();
    s.i32 = value;
    records_.push_back({internKey(key), STICKET_TYPE_INT, &s.i32, -1});
}

STICKET_MULTIPAR* MultiparArray::data() {
    array_.clear();
    for (const auto& r : records_)
        array_.push_back({r.key->c_str(), r.type, const_cast<void*>(r.value), r.index, false});
    // The null name marks the end, as no count is returned.
    array_.push_back({nullptr, 0, nullptr, 0, false});
    return array_.data();
}

}  // namespace dravix
