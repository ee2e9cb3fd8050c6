/*
 * Collects typed key/value records and hands them out as one contiguous array ended by a record
 * with a null key. Adding a record puts its key, and usually its value, into per-type stores; the
 * record holds pointers into them, so stored elements must stay in place while records use them.
 * The array is built on demand and dropped by the next addition. Ticket values arrive through a
 * walk whose callback filters by type and key before adding them.
 */
#include "settara/SetMultiParList.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "settara/KeyFilter.h"
#include "settara/Numbers.h"

namespace {
// Every NaN or infinity added as a double points here.
const double kQuietNan = std::bit_cast<double>(0x7FF8000000000000ULL);
}  // namespace

// The flag is consulted by AddWalked; Add copies the types that have a store in either mode.
SETMULTIPAR_LIST::SETMULTIPAR_LIST(bool copyValues) : m_CopyValues(copyValues) {}

SETMULTIPAR_LIST::~SETMULTIPAR_LIST() = default;

void SETMULTIPAR_LIST::Clear() {
  // Array and records point into the stores, so they go before them; an array handed out earlier
  // can no longer be used.
  m_Array.reset();
  m_ArraySorted = false;
  m_Entries.clear();
  m_Count = 0;
  m_Keys.clear();
  m_Ints.clear();
  m_UInt32s.clear();
  m_Int64s.clear();
  m_UInt64s.clear();
  m_Doubles.clear();
  m_Strings.clear();
  m_Blobs.clear();
}

const char* SETMULTIPAR_LIST::StoreKey(const char* key) {
  // A null key is stored as "", and equal keys share one string.
  return m_Keys.insert(key ? key : "").first->c_str();
}

void* SETMULTIPAR_LIST::StoreValue(int32_t type, const void* value) {
  if (value == nullptr) return nullptr;
  auto keep = [](const auto& stored) { return const_cast<void*>(static_cast<const void*>(&stored)); };
  switch (type) {
    case STICKET_TYPE_INT: return keep(*m_Ints.insert(*static_cast<const int32_t*>(value)).first);
    case STICKET_TYPE_UINT32: return keep(*m_UInt32s.insert(*static_cast<const uint32_t*>(value)).first);
    case STICKET_TYPE_INT64: return keep(*m_Int64s.insert(*static_cast<const int64_t*>(value)).first);
    case STICKET_TYPE_UINT64: return keep(*m_UInt64s.insert(*static_cast<const uint64_t*>(value)).first);
    case STICKET_TYPE_DOUBLE: {
      const double d = *static_cast<const double*>(value);
      // NaN does not equal itself, so a set could not find it again. Infinities take the same
      // route and therefore come back as NaN.
      if (IsNanOrInfinite(d)) return keep(kQuietNan);
      return keep(*m_Doubles.insert(d).first);
    }
    case STICKET_TYPE_STRING:
      return const_cast<char*>(m_Strings.insert(static_cast<const char*>(value)).first->c_str());
    case STICKET_TYPE_BINSTR: {
      const auto& b = *static_cast<const STICKET_BINSTR*>(value);
      std::string bytes = b.data && b.length ? std::string(static_cast<const char*>(b.data), b.length) : std::string();
      auto [it, inserted] = m_Blobs.try_emplace(std::move(bytes), STICKET_BINSTR{nullptr, 0});
      // The descriptor points at the map's own key bytes, not at the caller's buffer. Equal bytes
      // added twice yield the same descriptor, so it is filled only once.
      if (inserted) it->second = {it->first.data(), it->first.size()};
      return &it->second;
    }
    default: return const_cast<void*>(value);  // no store: the pointer stays as given
  }
}

void SETMULTIPAR_LIST::Append(const char* key, int32_t type, void* value, int32_t index) {
  m_Entries.push_back(STICKET_MULTIPAR{key, type, value, index, false});
  ++m_Count;
  // The array lacks the new record, so it is discarded; a pointer from an earlier GetArray dangles
  // from here on.
  m_Array.reset();
  m_ArraySorted = false;
}

bool SETMULTIPAR_LIST::Add(const char* key, int32_t type, const void* value, int32_t index) {
  const char* storedKey = StoreKey(key);
  Append(storedKey, type, StoreValue(type, value), index);
  return true;
}

bool SETMULTIPAR_LIST::AddWalked(const char* key, int32_t type, const void* value, int32_t index) {
  if (index == 0) index = -1;
  if (m_CopyValues) return Add(key, type, value, index);
  const char* storedKey = StoreKey(key);
  // In referencing mode the other types keep pointing at the walked value, so its source must
  // leave it in place while the list is in use.
  void* stored = (type == STICKET_TYPE_INT || type == STICKET_TYPE_BINSTR) ? StoreValue(type, value)
                                                                           : const_cast<void*>(value);
  Append(storedKey, type, stored, index);
  return true;
}

STICKET_MULTIPAR* SETMULTIPAR_LIST::GetArray(bool sorted) {
  // An unsorted array cannot serve a sorted request, but a sorted one is reused for an unsorted
  // request.
  if (sorted && !m_ArraySorted) m_Array.reset();
  if (!m_Array && m_Count != 0) {
    if (sorted) {
      // This reorders the entries themselves, so later arrays start from this order. The sort is
      // stable: records with equal keys keep their order of addition, as a group from
      // AddStringArray needs.
      m_Entries.sort([](const STICKET_MULTIPAR& a, const STICKET_MULTIPAR& b) { return std::strcmp(a.key, b.key) < 0; });
      m_ArraySorted = true;
    }
    // The extra slot holds the terminator. An empty list does not get here and yields null rather
    // than a lone terminator. Result flags written into the array do not reach m_Entries and are
    // lost when it is rebuilt.
    m_Array = std::make_unique<STICKET_MULTIPAR[]>(m_Count + 1);
    std::copy(m_Entries.begin(), m_Entries.end(), m_Array.get());
    m_Array[m_Count] = STICKET_MULTIPAR{nullptr, 0, nullptr, 0, false};
  }
  return m_Array.get();
}

namespace {

struct WalkTarget {
  SETMULTIPAR_LIST* list;
  const KeyFilter* filter;  // null: every value
  bool keepMatches;
};

bool CollectValue(void* context, const char* key, int32_t type, const void* value, int32_t index) {
  const auto& w = *static_cast<WalkTarget*>(context);
  if (type < STICKET_TYPE_POINTER || type > STICKET_TYPE_UINT64 || type == STICKET_TYPE_ARRAY) return true;
  // For the "except" form keepMatches is false: with "a*" given, "abc" matches and is skipped,
  // while "b" does not and is kept.
  if (w.filter && w.filter->Matches(key) != w.keepMatches) return true;
  w.list->AddWalked(key, type, value, index);
  return true;
}

void AddTicketValues(SETMULTIPAR_LIST& list, const STICKET_ACCESS* ticket, const char* const* keys, bool only) {
  if (ticket == nullptr || ticket->WalkParameter == nullptr) return;
  // Without keys both forms take every value of an accepted type.
  const bool all = keys == nullptr || keys[0] == nullptr;
  const KeyFilter filter(all ? nullptr : keys);
  WalkTarget w{&list, all ? nullptr : &filter, only};
  ticket->WalkParameter(ticket->handle, CollectValue, &w, "", 8000);
}

}  // namespace

void AddTicketValuesExcept(SETMULTIPAR_LIST& list, const STICKET_ACCESS* ticket, const char* const* keys) {
  AddTicketValues(list, ticket, keys, false);
}

void AddTicketValuesOnly(SETMULTIPAR_LIST& list, const STICKET_ACCESS* ticket, const char* const* keys) {
  AddTicketValues(list, ticket, keys, true);
}

bool AddStringArray(SETMULTIPAR_LIST& list, const char* key, const std::vector<std::string>& strings) {
  // Two strings give three records under one key: a NONE record with index -1, then two strings
  // with index -2.
  list.Add(key, STICKET_TYPE_NONE, nullptr, -1);
  for (const auto& s : strings) list.Add(key, STICKET_TYPE_STRING, s.c_str(), -2);
  return true;
}

SETMULTIPAR_LIST* SETMULTIPAR_LIST_Create() { return new SETMULTIPAR_LIST(false); }

void SETMULTIPAR_LIST_Destroy(SETMULTIPAR_LIST** list) {
  if (list == nullptr) return;
  // The caller's pointer is null before the delete, so a second call with it deletes nothing.
  SETMULTIPAR_LIST* doomed = *list;
  *list = nullptr;
  delete doomed;
}

std::size_t SETMULTIPAR_LIST_Count(const SETMULTIPAR_LIST* list) { return list ? list->Count() : 0; }

bool SETMULTIPAR_LIST_Add(SETMULTIPAR_LIST* list, const char* key, int32_t type, const void* value, int32_t index) {
  return list != nullptr && list->Add(key, type, value, index);
}

STICKET_MULTIPAR* SETMULTIPAR_LIST_GetArray(SETMULTIPAR_LIST* list, bool sorted) {
  return list ? list->GetArray(sorted) : nullptr;
}

bool PredicateIsEmpty(const KeyPredicate& predicate) { return !predicate; }
