/*
 * Presents a value map through the function table of a ticket, so that code written for tickets
 * can work on it. The constructor stores the map's address as the table's handle, and each
 * function here casts that handle back and forwards to the map's own member. The table keeps only
 * that pointer, so the map must outlive it.
 */
#include "ValueMapTable.h"

#include <settara/SticketTypes.h>

namespace dravix {

namespace {

STICKET_VALUEMAP& mapOf(void* h) { return *static_cast<STICKET_VALUEMAP*>(h); }

bool getValue(void* h, const char* key, int32_t type, void* out, int32_t index) {
    return mapOf(h).Get(key, type, out, index);
}
// A null record list is refused here and does not reach the map.
bool getMulti(void* h, STICKET_MULTIPAR* records) { return records && mapOf(h).GetMulti(records); }
bool walk(void* h, STICKET_WALK_CALLBACK cb, void* ctx, const char* prefix, int32_t level) {
    return mapOf(h).Walk(cb, ctx, prefix, level);
}
bool setValue(void* h, const char* key, int32_t type, const void* value, int32_t index) {
    return mapOf(h).Set(key, type, value, index);
}
bool setMulti(void* h, STICKET_MULTIPAR* records) { return records && mapOf(h).SetMulti(records); }
// COUNT writes its result through the argument as an int32_t, so it needs one; CLEAR ignores it.
bool operation(void* h, int32_t kind, void* argument) {
    switch (kind) {
    case STICKET_OP_CLEAR: return mapOf(h).Clear();
    case STICKET_OP_COUNT:
        if (!argument) return false;
        *static_cast<int32_t*>(argument) = mapOf(h).CountValues();
        return true;
    default: return false;
    }
}

}  // namespace

ValueMapTable::ValueMapTable(STICKET_VALUEMAP& values) {
    table_.size = STICKET_ACCESS_SIZE;
    table_.version = STICKET_ACCESS_VERSION;
    table_.handle = &values;
    table_.GetParameter = getValue;
    table_.GetMultiParameter = getMulti;
    table_.WalkParameter = walk;
    table_.SetParameter = setValue;
    table_.SetMultiParameter = setMulti;
    table_.Operation = operation;
}

}  // namespace dravix
