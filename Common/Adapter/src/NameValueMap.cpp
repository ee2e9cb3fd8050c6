/*
 * Builds maps from two parallel arrays, one of names and one of values or IDs, held in a client
 * container or in a ticket. The public functions only choose the source; both sources supply a
 * pair of readers to one shared loop, which pairs entries by index.
 */
#include "Adapter/NameValueMap.h"

#include <cstdint>
#include <type_traits>

#include "Adapter/TicketWrappers.h"

namespace {

// Stops at the first index where either reader fails, so three names with two values give two
// entries. A repeated name keeps its last value: A=1, B=2, A=3 ends as A=3, B=2. The result says
// whether out holds anything, including entries it had before the call.
template <class Map, class ReadName, class ReadValue>
bool Fill(Map& out, ReadName readName, ReadValue readValue) {
  for (int i = 0;; ++i) {
    wxString name;
    typename Map::mapped_type value{};
    if (!readName(name, i) || !readValue(value, i)) break;
    out[name] = value;
  }
  return !out.empty();
}

// Anything but int is read as a double straight into the map's value, so a mapped type has to be
// int or double.
template <class T>
constexpr int32_t ValueTypeOf() {
  if constexpr (std::is_same_v<T, int>) return STICKET_TYPE_INT;
  else return STICKET_TYPE_DOUBLE;
}

template <class Map>
bool FillFromContainer(const ClientContainer* c, int type, int id, const char* nameKey, const char* valueKey,
                       Map& out) {
  using T = typename Map::mapped_type;
  return Fill(
      out, [&](wxString& name, int i) { return GetContainerString(c, type, id, nameKey, name, i); },
      [&](T& value, int i) { return c->GetParameter(c->handle, type, id, valueKey, ValueTypeOf<T>(), &value, i) != 0; });
}

template <class Map>
bool FillFromTicket(const STICKET_ACCESS* t, const char* nameKey, const char* valueKey, Map& out) {
  using T = typename Map::mapped_type;
  return Fill(
      out, [&](wxString& name, int i) { return GetTicketString(t, nameKey, name, i); },
      [&](T& value, int i) { return t->GetParameter(t->handle, valueKey, ValueTypeOf<T>(), &value, i) != 0; });
}

}  // namespace

bool GetContainerNameValueMap(const ClientContainer* c, int type, int id, const char* nameKey, const char* valueKey,
                              NameValueMap& out) {
  return FillFromContainer(c, type, id, nameKey, valueKey, out);
}

bool GetTicketNameValueMap(const STICKET_ACCESS* t, const char* nameKey, const char* valueKey, NameValueMap& out) {
  return FillFromTicket(t, nameKey, valueKey, out);
}

bool GetTicketNameIdMap(const STICKET_ACCESS* t, const char* nameKey, const char* idKey, NameIdMap& out,
                        bool emptyFirst) {
  // Without this, old entries stay, are overwritten where names match, and can make the result
  // true although nothing was read.
  if (emptyFirst) out.clear();
  return FillFromTicket(t, nameKey, idKey, out);
}

bool ReadContainerNameIdMap(const ClientContainer* c, int type, int id, const char* nameKey, const char* idKey,
                            NameIdMap& out) {
  return FillFromContainer(c, type, id, nameKey, idKey, out);
}
