// Moving whole keys and single writes between tickets (STICKET_ACCESS) and the wire.
#pragma once

#include <dravix/TicketValues.h>
#include <settara/SticketTypes.h>

#include <optional>
#include <string>
#include <vector>

class STICKET_VALUEMAP;

namespace dravix {

class WireReader;
class WireWriter;

// The key's whole value as `t` holds it (absent when `t` has no such key).
KeyValue readKey(const STICKET_ACCESS* t, const std::string& key);
std::vector<KeyValue> readAllKeys(const STICKET_ACCESS* t);
// Replaces the key's whole value in `t` (removes it when absent).
bool writeKey(STICKET_ACCESS* t, const KeyValue& kv);
// Replaces the whole content of `t`.
void replaceAll(STICKET_ACCESS* t, const std::vector<KeyValue>& keys);

// Captures a caller's (key, type, value argument, index) for sending.
ValueWrite captureWrite(const char* key, int type, const void* value, int index);
// Performs the write on `t` as the caller's own call would.
bool applyWrite(STICKET_ACCESS* t, const ValueWrite& w);

void putValue(WireWriter& w, const TicketValue& v);
TicketValue getValue(WireReader& r);
void putKey(WireWriter& w, const KeyValue& kv);
KeyValue getKey(WireReader& r);
void putKeys(WireWriter& w, const std::vector<KeyValue>& keys);
std::vector<KeyValue> getKeys(WireReader& r);
// The bytes of putKeys(w, readAllKeys(t)) and the effect of replaceAll(t, getKeys(r)), made
// without the key list in between: a login's snapshot carries every ticket of the server.
void putAllKeys(WireWriter& w, const STICKET_ACCESS* t);
void loadKeys(WireReader& r, STICKET_ACCESS* t);
// The same into a bare value map, which is made as large as the keys that come at once.
void loadKeys(WireReader& r, STICKET_VALUEMAP& values);
// Steps over what putAllKeys wrote, checking it as loadKeys would, without loading it anywhere.
// True when the keys are plain, as a ticket's own walk writes them: no name is empty or holds
// a zero byte, so that each key ends as the last of its records leaves it.
bool skipKeys(WireReader& r);
// Of plain keys that skipKeys passed (they are not checked again), what a read of `key` that
// hands out no pointer (a number, a type, a count) answers once they are loaded; nothing where
// only a load can tell.
std::optional<bool> readPlainKey(const uint8_t* keys, size_t size, const char* key, int32_t type, void* out,
                                 int32_t index);
void putWrite(WireWriter& w, const ValueWrite& v);
ValueWrite getWrite(WireReader& r);
void putWrites(WireWriter& w, const std::vector<ValueWrite>& writes);
std::vector<ValueWrite> getWrites(WireReader& r);

}  // namespace dravix
