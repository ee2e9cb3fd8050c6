/*
 * Copies values from a ticket walk into a typed list when their keys pass a filter, returning true
 * on every path, even after a caught exception, so a value that cannot be added is dropped
 * silently.
 */
#include "TicketCollectors.h"

#include <cstring>

bool AddIfAccepted(void* context, const char* key, int32_t type, const void* value,
                   int32_t index) {
  auto* list = static_cast<SETMULTIPAR_LIST*>(context);
  if (!list || !key) return true;
  try {
    // An empty predicate would throw inside a library walk; it accepts nothing instead.
    const KeyPredicate& accept = list->Predicate();
    if (accept && accept(key)) list->Add(key, type, value, index);
  } catch (...) {
  }
  return true;
}

bool AddIfAcceptedCallback(void* /*ignored*/, void* list, const char* key, int32_t type,
                           const void* value, int32_t index) {
  return AddIfAccepted(list, key, type, value, index);
}

bool AddIfKeyListed(void* context, const char* key, int32_t type, const void* value,
                    int32_t index) {
  auto* filter = static_cast<KeyListFilter*>(context);
  if (!filter || !filter->list || !key) return true;
  if (type < STICKET_TYPE_POINTER || type > STICKET_TYPE_UINT64 || type == STICKET_TYPE_ARRAY)
    return true;
  try {
    // An exact match skips the prefix loop.
    bool listed = filter->exactKeys.count(key) != 0;
    // Compares just the prefix's own length, so "Job/" keeps "Job/Name", and an empty prefix,
    // comparing zero bytes, matches every key.
    for (auto it = filter->prefixKeys.begin(); !listed && it != filter->prefixKeys.end(); ++it)
      listed = std::strncmp(key, it->c_str(), it->size()) == 0;
    if (listed) filter->list->Add(key, type, value, index);
  } catch (...) {
  }
  return true;
}
