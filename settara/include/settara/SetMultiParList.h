#pragma once
// A typed list of key/value pairs written to a ticket in one SetMultiParameter call.
// It owns a copy of every key and, as its mode requires, of every value, so values may
// come from temporaries.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "settara/SticketTypes.h"

using KeyPredicate = std::function<bool(const char* key)>;

class SETMULTIPAR_LIST {
 public:
  // copyValues false: AddWalked keeps the walk's value pointers except for int and blob values.
  explicit SETMULTIPAR_LIST(bool copyValues = false);
  ~SETMULTIPAR_LIST();
  SETMULTIPAR_LIST(const SETMULTIPAR_LIST&) = delete;
  SETMULTIPAR_LIST& operator=(const SETMULTIPAR_LIST&) = delete;

  // Empties keys, stores and entries; the predicate and the mode stay.
  void Clear();
  // Copies key and value whatever the mode. Always true.
  bool Add(const char* key, int32_t type, const void* value, int32_t index);
  // The form the ticket walks use: index 0 becomes -1.
  bool AddWalked(const char* key, int32_t type, const void* value, int32_t index);
  // The null-terminated record array, owned by the list and valid until the next change;
  // null when the list is empty. sorted orders by key (stable).
  STICKET_MULTIPAR* GetArray(bool sorted = false);

  std::size_t Count() const { return m_Count; }
  KeyPredicate& Predicate() { return m_KeyPredicate; }
  const std::list<STICKET_MULTIPAR>& Entries() const { return m_Entries; }

 private:
  const char* StoreKey(const char* key);
  void* StoreValue(int32_t type, const void* value);
  void Append(const char* key, int32_t type, void* value, int32_t index);

  std::set<std::string> m_Keys;
  std::set<int32_t> m_Ints;
  std::set<uint32_t> m_UInt32s;
  std::set<int64_t> m_Int64s;
  std::set<uint64_t> m_UInt64s;
  std::set<double> m_Doubles;
  std::set<std::string> m_Strings;
  std::map<std::string, STICKET_BINSTR> m_Blobs;
  std::size_t m_Count = 0;
  bool m_ArraySorted = false;
  bool m_CopyValues;
  std::list<STICKET_MULTIPAR> m_Entries;
  std::unique_ptr<STICKET_MULTIPAR[]> m_Array;
  KeyPredicate m_KeyPredicate;
};

// Walk a ticket into a list (level 8000, element counts skipped). A null or empty key list
// selects every value; see KeyFilter for the list's rule.
void AddTicketValuesExcept(SETMULTIPAR_LIST& list, const STICKET_ACCESS* ticket, const char* const* keys);
void AddTicketValuesOnly(SETMULTIPAR_LIST& list, const STICKET_ACCESS* ticket, const char* const* keys);

// A removal of the key followed by one appended string per element. Always true.
bool AddStringArray(SETMULTIPAR_LIST& list, const char* key, const std::vector<std::string>& strings);

// Flat calls; a null list is a failure.
SETMULTIPAR_LIST* SETMULTIPAR_LIST_Create();
void SETMULTIPAR_LIST_Destroy(SETMULTIPAR_LIST** list);
std::size_t SETMULTIPAR_LIST_Count(const SETMULTIPAR_LIST* list);
bool SETMULTIPAR_LIST_Add(SETMULTIPAR_LIST* list, const char* key, int32_t type, const void* value,
                          int32_t index);
STICKET_MULTIPAR* SETMULTIPAR_LIST_GetArray(SETMULTIPAR_LIST* list, bool sorted);
bool PredicateIsEmpty(const KeyPredicate& predicate);
