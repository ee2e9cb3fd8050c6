// One model command as the table's effects see it: the record form (540-byte record, or 540 + 4n
// with an id list) or the ticket form (request keys in, answer keys out), and who sends it.
#pragma once

#include <dravix/DravixInterface.h>
#include <dravix/SimServer.h>
#include <dravix/TicketValues.h>

#include <optional>
#include <string>
#include <vector>

namespace dravix {

// A field of the request: the record's ints at bytes 8, 12, 20 (w2, w3, w5) and texts at 24, 282.
enum class Field { None, W2, W3, W5, T1, T2 };

class CommandCall {
public:
    CommandCall(std::vector<uint8_t>& block, const SimCaller& caller) : block_(&block), caller_(caller) {}
    CommandCall(const std::vector<KeyValue>& in, std::vector<KeyValue>& out, const SimCaller& caller)
        : in_(&in), out_(&out), caller_(caller) {}

    const SimCaller& caller() const { return caller_; }

    bool isRecord() const { return block_ != nullptr; }
    // The record is at least 540 bytes long.
    bool complete() const { return block_ && block_->size() >= REMOTE_COMMAND_BLOCK_SIZE; }
    size_t size() const { return block_ ? block_->size() : 0; }
    // The record's own size field (bytes 4 to 8).
    int32_t declaredSize() const { return complete() ? record()->size : 0; }

    int32_t field(Field f) const;
    void setField(Field f, int32_t value);
    std::string text(Field f) const;
    void setText(Field f, const std::string& text);
    // The ids after the 540 bytes of the record.
    std::vector<int32_t> listedIds() const;

    // The request's keys (ticket form).
    const std::vector<KeyValue>& request() const;
    std::optional<KeyValue> requestKey(const std::string& key) const;
    void answer(KeyValue kv);

private:
    RemoteCommandBlock* record() const { return reinterpret_cast<RemoteCommandBlock*>(block_->data()); }

    std::vector<uint8_t>* block_ = nullptr;
    const std::vector<KeyValue>* in_ = nullptr;
    std::vector<KeyValue>* out_ = nullptr;
    SimCaller caller_;
};

// Small helpers over whole key values.
std::vector<int> intsOf(const KeyValue& kv);
std::optional<int> intOf(const KeyValue& kv);
std::optional<std::string> textOf(const KeyValue& kv);
KeyValue intKey(const std::string& key, int value);
KeyValue intsKey(const std::string& key, const std::vector<int>& values);
KeyValue textKey(const std::string& key, const std::string& text);
KeyValue textsKey(const std::string& key, const std::vector<std::string>& texts);
// The keys with kv in place of the key of its name, or added.
std::vector<KeyValue> withKey(std::vector<KeyValue> keys, const KeyValue& kv);

}  // namespace dravix
