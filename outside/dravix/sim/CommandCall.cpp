/*
 * Gives a command's effects one way to reach its data in either form. The field and text accessors
 * work on the record and the key functions on the request and answer lists; used on the other
 * form, they read as empty and write nothing. The object holds pointers to the caller's block or
 * lists, which must outlive it. The free functions at the end turn key values into ints and texts
 * and back.
 */
#include "CommandCall.h"

#include <algorithm>
#include <cstring>

namespace dravix {

namespace {

// Null for a text field or None, which field() reads as 0 and setField() ignores.
int32_t* intField(RemoteCommandBlock* b, Field f) {
    switch (f) {
    case Field::W2: return &b->objectId;
    case Field::W3: return &b->objectType;
    case Field::W5: return &b->result;
    default: return nullptr;
    }
}

char* textField(RemoteCommandBlock* b, Field f) {
    if (f == Field::T1) return b->text1;
    if (f == Field::T2) return b->text2;
    return nullptr;
}

// request() returns a reference, so the record form needs an empty list that outlives the call.
const std::vector<KeyValue> kNoKeys;

}  // namespace

int32_t CommandCall::field(Field f) const {
    if (!complete()) return 0;
    const int32_t* p = intField(record(), f);
    return p ? *p : 0;
}

void CommandCall::setField(Field f, int32_t value) {
    if (!complete()) return;
    if (int32_t* p = intField(record(), f)) *p = value;
}

std::string CommandCall::text(Field f) const {
    if (!complete()) return {};
    const char* p = textField(record(), f);
    // The length is bounded because a text may fill its field with no zero byte after it.
    return p ? std::string(p, strnlen(p, DRAVIX_COMMAND_TEXT_LEN)) : std::string();
}

void CommandCall::setText(Field f, const std::string& text) {
    if (!complete()) return;
    char* p = textField(record(), f);
    if (!p) return;
    // Clearing the whole field removes the tail of a longer earlier text and leaves the closing
    // zero, as the copy stops one byte short of the end.
    std::memset(p, 0, DRAVIX_COMMAND_TEXT_LEN);
    std::memcpy(p, text.data(), std::min(text.size(), size_t(DRAVIX_COMMAND_TEXT_LEN - 1)));
}

std::vector<int32_t> CommandCall::listedIds() const {
    std::vector<int32_t> ids;
    if (!complete()) return ids;
    // complete() has ruled out a size below 540, which would wrap here. Leftover bytes are
    // ignored: a 550-byte block gives 10 / 4 = 2 ids.
    const size_t n = (block_->size() - REMOTE_COMMAND_BLOCK_SIZE) / 4;
    ids.resize(n);
    if (n) std::memcpy(ids.data(), block_->data() + REMOTE_COMMAND_BLOCK_SIZE, n * 4);
    return ids;
}

const std::vector<KeyValue>& CommandCall::request() const { return in_ ? *in_ : kNoKeys; }

std::optional<KeyValue> CommandCall::requestKey(const std::string& key) const {
    for (const auto& kv : request())
        if (kv.key == key && kv.present) return kv;
    return std::nullopt;
}

void CommandCall::answer(KeyValue kv) {
    if (out_) out_->push_back(std::move(kv));
}

std::vector<int> intsOf(const KeyValue& kv) {
    std::vector<int> out;
    if (!kv.present) return out;
    // Elements of other kinds are skipped, so positions in the result can differ from those in the
    // key. Fractions are cut toward zero, 2.9 giving 2.
    for (const auto& e : kv.elements) {
        if (e.kind == TicketValue::Kind::Number) out.push_back(static_cast<int>(e.asDouble()));
        else if (e.kind == TicketValue::Kind::Int64 || e.kind == TicketValue::Kind::UInt64) out.push_back(static_cast<int>(e.bits));
    }
    return out;
}

std::optional<int> intOf(const KeyValue& kv) {
    const auto ints = intsOf(kv);
    if (ints.empty()) return std::nullopt;
    return ints.front();
}

// Unlike intOf, which takes the first numeric element wherever it stands, this looks at the first
// element alone.
std::optional<std::string> textOf(const KeyValue& kv) {
    if (!kv.present || kv.elements.empty() || kv.elements.front().kind != TicketValue::Kind::String) return std::nullopt;
    return kv.elements.front().bytes;
}

KeyValue intKey(const std::string& key, int value) { return KeyValue::scalar(key, TicketValue::number(value)); }

KeyValue intsKey(const std::string& key, const std::vector<int>& values) {
    KeyValue kv{key, true, true, {}};
    for (int v : values) kv.elements.push_back(TicketValue::number(v));
    return kv;
}

KeyValue textKey(const std::string& key, const std::string& text) { return KeyValue::scalar(key, TicketValue::text(text)); }

KeyValue textsKey(const std::string& key, const std::vector<std::string>& texts) {
    KeyValue kv{key, true, true, {}};
    for (const auto& t : texts) kv.elements.push_back(TicketValue::text(t));
    return kv;
}

std::vector<KeyValue> withKey(std::vector<KeyValue> keys, const KeyValue& kv) {
    // A replaced key keeps its place in the list; if the name occurs twice, the first one alone is
    // replaced.
    const auto it = std::find_if(keys.begin(), keys.end(), [&](const KeyValue& k) { return k.key == kv.key; });
    if (it != keys.end()) *it = kv;
    else keys.push_back(kv);
    return keys;
}

}  // namespace dravix
