#pragma once
// Walk callbacks that fill a typed parameter list from a ticket walk, keeping only the values
// whose keys pass a filter.
#include <set>
#include <string>

#include <settara/SetMultiParList.h>

// Keys kept by AddIfKeyListed: exact keys, and prefixes that begin a kept key.
struct KeyListFilter {
  SETMULTIPAR_LIST* list = nullptr;
  std::set<std::string> exactKeys;
  std::set<std::string> prefixKeys;
};

// context: the list. Adds the value when the list's key predicate accepts the key; with no
// predicate set nothing is added.
bool AddIfAccepted(void* list, const char* key, int32_t type, const void* value, int32_t index);
// The same rule with the list as the second argument; the first is ignored.
bool AddIfAcceptedCallback(void* ignored, void* list, const char* key, int32_t type,
                           const void* value, int32_t index);
// context: a KeyListFilter. Skips value types outside 1 to 9 and element counts (6).
bool AddIfKeyListed(void* filter, const char* key, int32_t type, const void* value,
                    int32_t index);
