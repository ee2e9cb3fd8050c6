/*
 * Moves ticket keys between three forms: a live ticket reached through the STICKET_ACCESS
 * functions, values held in memory, and records on the wire. One route goes through KeyValue and
 * ValueWrite objects. The other writes a ticket straight to the wire and loads it back without
 * building them, in the same record layout, so both routes must change together. A single key can
 * also be read from the wire bytes without loading the rest. Each reader must consume exactly what
 * its writer put, since nothing in the stream marks where a field starts.
 */
#include "TicketIO.h"

#include "KeyRecord.h"
#include "ValueMapTable.h"
#include "Wire.h"

#include <cstring>

namespace dravix {

namespace {

// Reads in two steps: asking with STICKET_TYPE_NONE yields the stored type, and the second read
// uses that type so that the output variable fits. Index -1 stands for the whole key, 0 and up for
// one element. A type without a case gives false and leaves out untouched.
bool readElement(const STICKET_ACCESS* t, const char* key, int index, TicketValue& out) {
    int32_t type = 0;
    if (!t->GetParameter(t->handle, key, STICKET_TYPE_NONE, &type, index)) return false;
    switch (type) {
    case STICKET_TYPE_DOUBLE: {
        double d = 0;
        if (!t->GetParameter(t->handle, key, type, &d, index)) return false;
        out = TicketValue::number(d);
        return true;
    }
    case STICKET_TYPE_INT64: {
        int64_t v = 0;
        if (!t->GetParameter(t->handle, key, type, &v, index)) return false;
        out = TicketValue::int64(v);
        return true;
    }
    case STICKET_TYPE_UINT64: {
        uint64_t v = 0;
        if (!t->GetParameter(t->handle, key, type, &v, index)) return false;
        out = TicketValue::uint64(v);
        return true;
    }
    case STICKET_TYPE_STRING: {
        const char* s = nullptr;
        if (!t->GetParameter(t->handle, key, type, &s, index)) return false;
        // A null text becomes an empty one, so the value keeps its string kind.
        out = TicketValue::text(s ? s : "");
        return true;
    }
    case STICKET_TYPE_BINSTR: {
        STICKET_BINSTR b{nullptr, 0};
        if (!t->GetParameter(t->handle, key, type, &b, index)) return false;
        out = TicketValue::binary(b.data ? std::string(static_cast<const char*>(b.data), b.length) : std::string());
        return true;
    }
    case STICKET_TYPE_POINTER: {
        void* p = nullptr;
        if (!t->GetParameter(t->handle, key, type, &p, index)) return false;
        out = TicketValue::pointer(p);
        return true;
    }
    default:
        return false;
    }
}

bool writeElement(STICKET_ACCESS* t, const char* key, const TicketValue& v, int index) {
    // Each kind is written under its matching ticket type. Text, number and binary values are
    // passed by address, while a pointer value is itself the argument.
    switch (v.kind) {
    case TicketValue::Kind::Number: {
        const double d = v.asDouble();
        return t->SetParameter(t->handle, key, STICKET_TYPE_DOUBLE, &d, index);
    }
    case TicketValue::Kind::Int64: {
        const int64_t i = static_cast<int64_t>(v.bits);
        return t->SetParameter(t->handle, key, STICKET_TYPE_INT64, &i, index);
    }
    case TicketValue::Kind::UInt64:
        return t->SetParameter(t->handle, key, STICKET_TYPE_UINT64, &v.bits, index);
    case TicketValue::Kind::String:
        return t->SetParameter(t->handle, key, STICKET_TYPE_STRING, v.bytes.c_str(), index);
    case TicketValue::Kind::Binary: {
        const STICKET_BINSTR b{v.bytes.data(), v.bytes.size()};
        return t->SetParameter(t->handle, key, STICKET_TYPE_BINSTR, &b, index);
    }
    case TicketValue::Kind::Pointer:
        return t->SetParameter(t->handle, key, STICKET_TYPE_POINTER, reinterpret_cast<const void*>(v.bits), index);
    }
    return false;
}

bool collectKey(void* ctx, const char* key, int32_t, const void*, int32_t) {
    auto* keys = static_cast<std::vector<std::string>*>(ctx);
    // Comparing with the last name alone removes repeats that follow each other directly; a name
    // that came back later would be listed twice.
    if (keys->empty() || keys->back() != key) keys->emplace_back(key);
    return true;
}

// What comes ahead of a key's values, checked.
using KeyHead = KeyRecordHead;

// The reader's bytes from where it stands.
const uint8_t* endOf(const WireReader& r) { return r.position() + r.remaining(); }

KeyHead readKeyHead(WireReader& r) {
    KeyHead head;
    // The record parser works on raw pointers and returns where the head ends; the difference is
    // how far the reader has to move to stand at the first value.
    r.skip(static_cast<size_t>(readKeyRecordHead(r.position(), endOf(r), head) - r.position()));
    return head;
}

void skipValue(WireReader& r) { r.skip(static_cast<size_t>(skipKeyRecordValue(r.position(), endOf(r)) - r.position())); }

}  // namespace

// A key without a type, or one whose value cannot be read, comes back marked absent. For an array
// the size is asked first and then each element; an element that readElement does not handle is
// left out. An empty array stays present, with isArray set and no elements.
KeyValue readKey(const STICKET_ACCESS* t, const std::string& key) {
    KeyValue kv = KeyValue::absent(key);
    int32_t type = 0;
    if (!t->GetParameter(t->handle, key.c_str(), STICKET_TYPE_NONE, &type, -1) || type == STICKET_TYPE_NONE) return kv;
    if (type == STICKET_TYPE_ARRAY) {
        uint64_t n = 0;
        if (!t->GetParameter(t->handle, key.c_str(), STICKET_TYPE_ARRAY, &n, -1)) return kv;
        kv.present = true;
        kv.isArray = true;
        for (uint64_t i = 0; i < n; ++i) {
            TicketValue v;
            if (readElement(t, key.c_str(), static_cast<int>(i), v)) kv.elements.push_back(std::move(v));
        }
        return kv;
    }
    TicketValue v;
    if (readElement(t, key.c_str(), -1, v)) {
        kv.present = true;
        kv.elements.push_back(std::move(v));
    }
    return kv;
}

std::vector<KeyValue> readAllKeys(const STICKET_ACCESS* t) {
    // Names are gathered first and the values read after the walk has ended, so readKey never runs
    // inside the walk. A key that reads as absent is dropped.
    std::vector<std::string> names;
    t->WalkParameter(t->handle, collectKey, &names, "", 1);
    std::vector<KeyValue> out;
    out.reserve(names.size());
    for (const auto& n : names) {
        KeyValue kv = readKey(t, n);
        if (kv.present) out.push_back(std::move(kv));
    }
    return out;
}

bool writeKey(STICKET_ACCESS* t, const KeyValue& kv) {
    const char* key = kv.key.c_str();
    // The key is removed before anything is written, so no old element survives: writing two
    // elements over an array of five leaves two. For an absent key this removal is the whole job.
    t->SetParameter(t->handle, key, STICKET_TYPE_NONE, nullptr, -1);
    if (!kv.present) return true;
    // A scalar without a value returns false, with the key already removed.
    if (!kv.isArray) return !kv.elements.empty() && writeElement(t, key, kv.elements.front(), -1);
    if (kv.elements.empty()) {
        // An existing key without elements: place one element, then remove it again.
        const int32_t zero = 0;
        return t->SetParameter(t->handle, key, STICKET_TYPE_INT, &zero, 0) &&
               t->SetParameter(t->handle, key, STICKET_TYPE_NONE, nullptr, 0);
    }
    bool ok = true;
    // The write stands before "&& ok" on purpose: in the other order the first failure would skip
    // all remaining elements.
    for (size_t i = 0; i < kv.elements.size(); ++i) ok = writeElement(t, key, kv.elements[i], static_cast<int>(i)) && ok;
    return ok;
}

void replaceAll(STICKET_ACCESS* t, const std::vector<KeyValue>& keys) {
    // Clearing first drops keys that are not in the list. Results of the single writes are not
    // passed on.
    t->Operation(t->handle, STICKET_OP_CLEAR, nullptr);
    for (const auto& kv : keys) writeKey(t, kv);
}

// Copies the argument of a SetParameter call out of the caller's memory, so that applyWrite can
// repeat the call later on another ticket. The null flag keeps a null value apart from a zero or
// an empty text, which would leave the same bits and bytes.
ValueWrite captureWrite(const char* key, int type, const void* value, int index) {
    ValueWrite w;
    w.key = key ? key : "";
    w.type = type;
    w.index = index;
    w.null = value == nullptr;
    if (!value) return w;
    switch (type) {
    // For this type the argument is the pointer itself, not the address of one.
    case STICKET_TYPE_POINTER: w.bits = reinterpret_cast<uint64_t>(value); break;
    // Sign extension keeps negative values: -1 fills all 64 bits, and applyWrite gets -1 back from
    // the low 32.
    case STICKET_TYPE_INT: w.bits = static_cast<uint64_t>(static_cast<int64_t>(*static_cast<const int32_t*>(value))); break;
    case STICKET_TYPE_UINT32: w.bits = *static_cast<const uint32_t*>(value); break;
    case STICKET_TYPE_DOUBLE:
    case STICKET_TYPE_INT64:
    // The bytes are copied as they are, so a double keeps its exact bit pattern.
    case STICKET_TYPE_UINT64: std::memcpy(&w.bits, value, 8); break;
    case STICKET_TYPE_STRING: w.bytes = static_cast<const char*>(value); break;
    case STICKET_TYPE_BINSTR: {
        const auto* b = static_cast<const STICKET_BINSTR*>(value);
        if (b->data && b->length) w.bytes.assign(static_cast<const char*>(b->data), b->length);
        break;
    }
    default: break;  // the receiver's ticket refuses it
    }
    return w;
}

bool applyWrite(STICKET_ACCESS* t, const ValueWrite& w) {
    const char* key = w.key.c_str();
    // All these forms are prepared up front because arg points to one of them, and it must still
    // exist when SetParameter runs below the switch.
    int32_t i32 = static_cast<int32_t>(w.bits);
    uint32_t u32 = static_cast<uint32_t>(w.bits);
    uint64_t u64 = w.bits;
    const STICKET_BINSTR bin{w.bytes.data(), w.bytes.size()};
    const void* arg = nullptr;
    if (!w.null) {
        switch (w.type) {
        case STICKET_TYPE_POINTER: arg = reinterpret_cast<const void*>(w.bits); break;
        case STICKET_TYPE_INT: arg = &i32; break;
        case STICKET_TYPE_UINT32: arg = &u32; break;
        case STICKET_TYPE_STRING: arg = w.bytes.c_str(); break;
        case STICKET_TYPE_BINSTR: arg = &bin; break;
        default: arg = &u64; break;  // double, int64, uint64 share the 8 bytes; others are refused
        }
    }
    return t->SetParameter(t->handle, key, w.type, arg, w.index);
}

void putValue(WireWriter& w, const TicketValue& v) {
    // The kind byte decides the shape of what follows: a byte string for text and binary, 8 raw
    // bytes for the rest.
    w.u8(static_cast<uint8_t>(v.kind));
    if (v.kind == TicketValue::Kind::String || v.kind == TicketValue::Kind::Binary)
        w.bytes(v.bytes);
    else
        w.u64(v.bits);
}

TicketValue getValue(WireReader& r) {
    TicketValue v;
    const uint8_t k = r.u8();
    // The numbers are those of TicketValue::Kind, as putValue casts them. They are listed one by
    // one so that an unknown byte throws before it is cast to the enum; going on would misread all
    // that follows, since its length is unknown.
    switch (k) {
    case 1: case 4: case 6: case 7:
        v.kind = static_cast<TicketValue::Kind>(k);
        v.bits = r.u64();
        break;
    case 2: case 3:
        v.kind = static_cast<TicketValue::Kind>(k);
        v.bytes = r.bytes();
        break;
    default:
        throw WireError("unknown value kind " + std::to_string(k));
    }
    return v;
}

void putKey(WireWriter& w, const KeyValue& kv) {
    w.bytes(kv.key);
    // Bit 0 says present, bit 1 says array: a scalar gives 1, an array 3, an absent key 0.
    // putScalar and putWalkedKey write these numbers directly.
    w.u8(static_cast<uint8_t>((kv.present ? 1 : 0) | (kv.isArray ? 2 : 0)));
    w.u32(static_cast<uint32_t>(kv.elements.size()));
    for (const auto& e : kv.elements) putValue(w, e);
}

KeyValue getKey(WireReader& r) {
    const KeyHead head = readKeyHead(r);
    KeyValue kv;
    kv.key = head.key;
    kv.present = head.present;
    kv.isArray = head.isArray;
    kv.elements.reserve(head.count);
    for (uint32_t i = 0; i < head.count; ++i) kv.elements.push_back(getValue(r));
    return kv;
}

namespace {

// A list on the wire: its count, then each item. `minItemBytes` lets the reader refuse a count
// that the rest of the payload cannot hold.
template <typename T, typename Put>
void putList(WireWriter& w, const std::vector<T>& items, Put put) {
    w.u32(static_cast<uint32_t>(items.size()));
    for (const auto& item : items) put(w, item);
}

template <typename Get>
auto getList(WireReader& r, std::size_t minItemBytes, Get get) {
    const uint32_t n = r.count(minItemBytes);
    std::vector<decltype(get(r))> items;
    items.reserve(n);
    for (uint32_t i = 0; i < n; ++i) items.push_back(get(r));
    return items;
}

}  // namespace

void putKeys(WireWriter& w, const std::vector<KeyValue>& keys) { putList(w, keys, putKey); }

// 9 bytes is the smallest key record: a 4-byte name length, the flag byte and a 4-byte element
// count. With 90 bytes left, a count above 10 is therefore refused before anything is reserved.
std::vector<KeyValue> getKeys(WireReader& r) { return getList(r, 9, getKey); }

void putWrite(WireWriter& w, const ValueWrite& v) {
    // Every field is written whatever the type, so getWrite needs no cases; the two must keep the
    // same order.
    w.bytes(v.key);
    w.i32(v.type);
    w.i32(v.index);
    w.u8(v.null ? 1 : 0);
    w.u64(v.bits);
    w.bytes(v.bytes);
}

ValueWrite getWrite(WireReader& r) {
    ValueWrite v;
    v.key = r.bytes();
    v.type = r.i32();
    v.index = r.i32();
    v.null = r.boolean();
    v.bits = r.u64();
    v.bytes = r.bytes();
    return v;
}

void putWrites(WireWriter& w, const std::vector<ValueWrite>& writes) { putList(w, writes, putWrite); }

// 25 bytes is the smallest write: 4 for the key length, 4 each for type and index, 1 for the null
// flag, 8 for the bits and 4 for the length of the bytes.
std::vector<ValueWrite> getWrites(WireReader& r) { return getList(r, 25, getWrite); }

}  // namespace dravix

namespace dravix {

namespace {

// What the walk's callback needs, passed through its untyped context pointer: where to write, the
// ticket for second reads, and the number of records written so far.
struct KeyWriter {
    WireWriter* w;
    const STICKET_ACCESS* t;
    uint32_t keys = 0;
};

void putScalar(WireWriter& w, const char* key, const TicketValue& v) {
    w.bytes(key);
    // Flag 1 and count 1 are what putKey writes for a present scalar, so getKey reads either.
    w.u8(1);
    w.u32(1);
    putValue(w, v);
}

// One walk at the level that hands out scalars with their values and arrays with their counts;
// only array elements, and a zero whose sign the walk's int cannot carry, are read again.
// False for what is no key: an empty value.
bool putWalkedKey(KeyWriter& k, const char* key, int32_t type, const void* value) {
    WireWriter& w = *k.w;
    switch (type) {
    case STICKET_TYPE_INT: {
        const int32_t i = *static_cast<const int32_t*>(value);
        double d = i;
        // An int 5 is simply 5.0, but an int 0 may stand for -0.0, so just that case is read again
        // as a double.
        if (i == 0) k.t->GetParameter(k.t->handle, key, STICKET_TYPE_DOUBLE, &d, -1);
        putScalar(w, key, TicketValue::number(d));
        return true;
    }
    case STICKET_TYPE_DOUBLE: putScalar(w, key, TicketValue::number(*static_cast<const double*>(value))); return true;
    case STICKET_TYPE_INT64: putScalar(w, key, TicketValue::int64(*static_cast<const int64_t*>(value))); return true;
    case STICKET_TYPE_UINT64: putScalar(w, key, TicketValue::uint64(*static_cast<const uint64_t*>(value))); return true;
    case STICKET_TYPE_POINTER: putScalar(w, key, TicketValue::pointer(value)); return true;
    case STICKET_TYPE_STRING: {
        // The text goes from the ticket's memory straight to the wire, without a TicketValue in
        // between.
        w.bytes(key);
        w.u8(1);
        w.u32(1);
        w.u8(static_cast<uint8_t>(TicketValue::Kind::String));
        w.bytes(value ? static_cast<const char*>(value) : "");
        return true;
    }
    case STICKET_TYPE_BINSTR: {
        const auto& b = *static_cast<const STICKET_BINSTR*>(value);
        w.bytes(key);
        w.u8(1);
        w.u32(1);
        w.u8(static_cast<uint8_t>(TicketValue::Kind::Binary));
        w.bytes(b.data ? std::string_view(static_cast<const char*>(b.data), b.length) : std::string_view());
        return true;
    }
    case STICKET_TYPE_ARRAY: {
        const uint64_t n = *static_cast<const uint64_t*>(value);
        // Elements are collected before the head is written: the count precedes the values and
        // must match those that could be read, which may be fewer than n.
        std::vector<TicketValue> elements;
        for (uint64_t i = 0; i < n; ++i) {
            TicketValue v;
            if (readElement(k.t, key, static_cast<int>(i), v)) elements.push_back(std::move(v));
        }
        w.bytes(key);
        w.u8(3);
        w.u32(static_cast<uint32_t>(elements.size()));
        for (const auto& e : elements) putValue(w, e);
        return true;
    }
    default: return false;
    }
}

bool putWalked(void* ctx, const char* key, int32_t type, const void* value, int32_t) {
    auto& k = *static_cast<KeyWriter*>(ctx);
    // Counts just the keys that left a record, since the number ends up in front of the list and
    // tells the reader how many to expect.
    if (key && putWalkedKey(k, key, type, value)) ++k.keys;
    return true;
}

bool loadElement(WireReader& r, STICKET_ACCESS* t, const char* key, int index, std::string& text) {
    // Does the work of getValue and writeElement in one step. The value is taken from the reader
    // before SetParameter runs, so the reader stands behind it even if the ticket refuses the
    // write.
    const uint8_t kind = r.u8();
    switch (kind) {
    case 1: {
        const uint64_t bits = r.u64();
        double d;
        std::memcpy(&d, &bits, 8);
        return t->SetParameter(t->handle, key, STICKET_TYPE_DOUBLE, &d, index);
    }
    case 4: return t->SetParameter(t->handle, key, STICKET_TYPE_POINTER, reinterpret_cast<const void*>(r.u64()), index);
    case 6: {
        const int64_t i = r.i64();
        return t->SetParameter(t->handle, key, STICKET_TYPE_INT64, &i, index);
    }
    case 7: {
        const uint64_t u = r.u64();
        return t->SetParameter(t->handle, key, STICKET_TYPE_UINT64, &u, index);
    }
    case 2:
        // The wire text has a length but no terminator, so it is copied; the caller's buffer is
        // reused from element to element to save allocations.
        text.assign(r.view());
        return t->SetParameter(t->handle, key, STICKET_TYPE_STRING, text.c_str(), index);
    case 3: {
        const std::string_view bytes = r.view();
        // Points into the reader's bytes, so this value is handed over without a copy here.
        const STICKET_BINSTR b{bytes.data(), bytes.size()};
        return t->SetParameter(t->handle, key, STICKET_TYPE_BINSTR, &b, index);
    }
    default: throw WireError("unknown value kind " + std::to_string(kind));
    }
}

}  // namespace

void putAllKeys(WireWriter& w, const STICKET_ACCESS* t) {
    // The count goes in front once the walk has told it.
    const size_t at = w.data().size();
    w.u32(0);
    KeyWriter k{&w, t};
    t->WalkParameter(t->handle, putWalked, &k, "", 3);
    w.patchU32(at, k.keys);
}

namespace {

// One key of what putAllKeys wrote, loaded into t. previous: the greatest key placed so far.
void loadKey(WireReader& r, STICKET_ACCESS* t, std::string& key, std::string& previous, std::string& text) {
    const auto [name, present, isArray, count] = readKeyHead(r);
    key.assign(name);
    if (!present) {
        // An absent record also undoes an earlier record of the same name in this payload.
        t->SetParameter(t->handle, key.c_str(), STICKET_TYPE_NONE, nullptr, -1);
        return;
    }
    if (isArray) {
        // An earlier record of the same name may have left a value or a longer array, so the key
        // starts out empty.
        t->SetParameter(t->handle, key.c_str(), STICKET_TYPE_NONE, nullptr, -1);
        if (count == 0) {
            // An existing key without elements, as writeKey leaves it.
            const int32_t zero = 0;
            t->SetParameter(t->handle, key.c_str(), STICKET_TYPE_INT, &zero, 0);
            t->SetParameter(t->handle, key.c_str(), STICKET_TYPE_NONE, nullptr, 0);
        }
        for (uint32_t i = 0; i < count; ++i) loadElement(r, t, key.c_str(), static_cast<int>(i), text);
    } else {
        // A key after every key placed so far is new: appended without a search.
        const bool after = previous.empty() || previous < key;
        // With keys a, c, b, the first two are appended; b is not greater than c and takes the
        // searching write. A repeated key is not greater either, so it replaces its earlier value.
        loadElement(r, t, key.c_str(), after ? STICKET_INDEX_APPEND : STICKET_INDEX_WHOLE, text);
    }
    // Arrays count here too, since they also occupy a place in the order. The mark does not go
    // back when an absent record removes the greatest key; that costs at most a search.
    if (previous < key) previous = key;
}

}  // namespace

void loadKeys(WireReader& r, STICKET_ACCESS* t) {
    // Besides dropping old keys, this makes the append in loadKey valid: previous starts empty and
    // knows nothing of keys already in the ticket. If a record throws, the keys loaded before it
    // stay.
    t->Operation(t->handle, STICKET_OP_CLEAR, nullptr);
    std::string key, previous, text;
    for (uint32_t n = r.count(9); n > 0; --n) loadKey(r, t, key, previous, text);
}

void loadKeys(WireReader& r, STICKET_VALUEMAP& values) {
    values.Clear();
    // Peeks at the count through a copy of the reader, because the loadKeys call below has to read
    // the same count again. Reserving first avoids regrowing the map key by key.
    WireReader ahead = r;
    values.Reserve(ahead.count(9));
    ValueMapTable table(values);
    loadKeys(r, table.get());
}

bool skipKeys(WireReader& r) {
    const uint32_t n = r.count(9);
    bool plain = true;
    // Moves past the whole list without building any value. The pointer walk is given the end of
    // the bytes and reports through plain whether the names allow the shortcut in readPlainKey.
    r.skip(static_cast<size_t>(skipKeyRecords(r.position(), endOf(r), n, plain) - r.position()));
    return plain;
}

namespace {

// The value loadElement's write stores for the element at r. A text stands in empty: a read
// that hands out no pointer sees only its kind.
STICKET_VALUE storedElement(WireReader& r) {
    STICKET_VALUE v;
    switch (r.u8()) {
    case 1: {
        const double d = r.f64();
        STICKET_VALUEMAP::MakeValue(STICKET_TYPE_DOUBLE, &d, v);
        break;
    }
    case 4: STICKET_VALUEMAP::MakeValue(STICKET_TYPE_POINTER, reinterpret_cast<const void*>(r.u64()), v); break;
    case 6: {
        const int64_t i = r.i64();
        STICKET_VALUEMAP::MakeValue(STICKET_TYPE_INT64, &i, v);
        break;
    }
    case 7: {
        const uint64_t u = r.u64();
        STICKET_VALUEMAP::MakeValue(STICKET_TYPE_UINT64, &u, v);
        break;
    }
    case 2:
        // Called for its effect on the reader, which must end up behind the text.
        r.view();
        STICKET_VALUEMAP::MakeValue(STICKET_TYPE_STRING, "", v);
        break;
    default: {
        const std::string_view bytes = r.view();
        // Length 0 leaves the content out, as for texts; the kind is what remains.
        const STICKET_BINSTR b{bytes.data(), 0};
        STICKET_VALUEMAP::MakeValue(STICKET_TYPE_BINSTR, &b, v);
        break;
    }
    }
    return v;
}

}  // namespace

// Answers one read straight from the bytes of a key list, beginning with its count, as a load
// followed by a read would. The list must have been checked before and its names found plain, as
// skipKeys does, because the steps here take no end pointer. An empty optional means that the
// bytes alone cannot decide and a loaded map has to be asked.
std::optional<bool> readPlainKey(const uint8_t* keys, size_t size, const char* key, int32_t type, void* out,
                                 int32_t index) {
    // Of plain names, the last record of the key is what a load leaves of it.
    const std::string_view name(key);
    const uint8_t* last = nullptr;
    prefetchBytes(keys, size);
    prefetchFurther(keys + size, size);
    uint32_t n;
    // Copied because the bytes need not be aligned for a 32-bit read.
    std::memcpy(&n, keys, 4);
    // The walk does not stop at the first match: for a=1, b=2, a=3 a load leaves 3, so the last
    // record has to win.
    for (const uint8_t* p = keys + 4; n > 0; --n) {
        const uint8_t* const record = p;
        std::string_view held;
        p = stepCheckedKeyRecord(p, held);
        if (held == name) last = record;
    }
    // A missing key goes through ReadValue as well, so that the map's own rules decide the result
    // and what out receives.
    if (!last) return STICKET_VALUEMAP::ReadValue(nullptr, type, out, index);
    WireReader r(last, static_cast<size_t>(keys + size - last));
    const auto [held, present, isArray, count] = readKeyHead(r);
    if (!present) return STICKET_VALUEMAP::ReadValue(nullptr, type, out, index);
    if (!isArray) {
        const STICKET_VALUE v = storedElement(r);
        return STICKET_VALUEMAP::ReadValue(&v, type, out, index);
    }
    if (count == 0) return std::nullopt;  // what the map keeps of it is the map's own
    // A read of an array looks at its size and at most the one element it names: only that
    // one is made.
    STICKET_VALUE array = STICKET_VALUE::MakeArray();
    // All elements exist, so a size read is right, but they stay default values. For index 2 of 5,
    // two values are skipped and the third is built.
    array.Elements().resize(count);
    // A negative index or one past the end builds no element; ReadValue decides what such a read
    // returns.
    if (index >= 0 && static_cast<uint32_t>(index) < count) {
        for (int32_t i = 0; i < index; ++i) skipValue(r);
        array.Elements()[static_cast<size_t>(index)] = storedElement(r);
    }
    return STICKET_VALUEMAP::ReadValue(&array, type, out, index);
}

}  // namespace dravix
