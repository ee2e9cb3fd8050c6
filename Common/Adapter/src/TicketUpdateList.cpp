/*
 * Collects ticket edits until they are committed or discarded. Each ticket, addressed by type and
 * id, has an entry with a private ticket for the new values and sets of the keys touched, removed
 * or replaced. Reads look there first and turn to a fallback container for untouched keys. A
 * commit writes entries to the server or, in the derived class, to a local copy for types held
 * local, and drops an entry once it is stored. One recursive mutex guards this state, and the
 * methods release their own lock before they run a callback.
 */
#include "Adapter/TicketUpdateList.h"

#include <algorithm>
#include <atomic>
#include <ctime>
#include <utility>

#include <settara/KeyFilter.h>
#include <settara/SetMultiParList.h>

#include "Adapter/DravixLink.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/TicketWrappers.h"

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

// Returns null when the ticket table or its create function is missing, so callers must check
// before they use the ticket.
STICKET_ACCESS* NewTicket() {
  const STICKET_FACTORY* table = GetDravixTicketTable();
  return table && table->CreateTicket ? table->CreateTicket(nullptr) : nullptr;
}

// The pointer is nulled in every case, so a second call on it does nothing.
void FreeTicket(STICKET_ACCESS*& ticket) {
  const STICKET_FACTORY* table = GetDravixTicketTable();
  if (ticket && table && table->ReleaseTicket) table->ReleaseTicket(&ticket);
  ticket = nullptr;
}

std::string Utf8(const wchar_t* text) { return wxString(text ? text : L"").utf8_string(); }

// Reads key[index] of a container ticket and appends it to the removed-values ticket.
void KeepRemovedValue(const ClientContainer* c, int type, int id, const char* key, int index, STICKET_ACCESS* keep) {
  // This first read asks only for the stored type, which decides the variable for the second read.
  // If it fails there is no value to keep.
  int32_t storedType = 0;
  if (!c->GetParameter(c->handle, type, id, key, STICKET_TYPE_NONE, &storedType, index)) return;
  // Elements are appended in the order of their removal, and their old index is lost: taking 3 and
  // then 1 from {a, b, c, d} keeps {d, b}.
  const int target = index == -1 ? -1 : -2;
  if (storedType == STICKET_TYPE_INT) {
    int32_t v = 0;
    if (c->GetParameter(c->handle, type, id, key, storedType, &v, index))
      keep->SetParameter(keep->handle, key, storedType, &v, target);
  } else if (storedType == STICKET_TYPE_DOUBLE) {
    double v = 0;
    if (c->GetParameter(c->handle, type, id, key, storedType, &v, index))
      keep->SetParameter(keep->handle, key, storedType, &v, target);
  } else if (storedType == STICKET_TYPE_STRING) {
    const char* v = nullptr;
    if (c->GetParameter(c->handle, type, id, key, storedType, &v, index) && v)
      keep->SetParameter(keep->handle, key, storedType, v, target);
  }
}

}  // namespace

TICKET_UPDATE_LIST::TICKET_UPDATE_LIST(ClientContainer* container) : m_Container(container) {}

TICKET_UPDATE_LIST::~TICKET_UPDATE_LIST() {
  FreeAll(m_Pending);
  FreeAll(m_RemovedValues);
}

void TICKET_UPDATE_LIST::FreeAll(Map& map) {
  for (auto& [address, entry] : map) FreeTicket(entry.ticket);
  map.clear();
}

// Brings an address into the form used as map key and returns false if it cannot be one. Ids up to
// 0xFFFFFF need a type below 100 or TT_LOCALSTATUS. New and temporary ids go with any type, but
// types outside 0 to 99 become -1, so type 250 and type 300 with the same temporary id share one
// entry.
bool TICKET_UPDATE_LIST::Normalise(int& type, int& id) {
  const auto utype = static_cast<uint32_t>(type);
  const auto uid = static_cast<uint32_t>(id);
  if (uid <= 0xFFFFFFu) return utype < 100u || type == TT_LOCALSTATUS;
  if (id == TICKET_ID_NEW || (id >= TICKET_ID_TEMP_FIRST && id <= TICKET_ID_TEMP_LAST)) {
    if (utype >= 100u) type = -1;
    return true;
  }
  return false;
}

// The counter holds the id to hand out next and starts again at the first after the last, so ids
// repeat after a full round. A failed exchange reloads id with the current counter, which is why
// the loop body is empty.
int TICKET_UPDATE_LIST::NextTemporaryId() {
  static std::atomic<int> next{TICKET_ID_TEMP_FIRST};
  int id = next.load();
  while (!next.compare_exchange_weak(id, id >= TICKET_ID_TEMP_LAST ? TICKET_ID_TEMP_FIRST : id + 1)) {
  }
  return id;
}

STICKET_ACCESS* TICKET_UPDATE_LIST::GetContainerTicket(const ClientContainer* c, int type, int id) {
  STICKET_ACCESS* ticket = nullptr;
  if (!c || !c->Operation(c->handle, type, id, DRAVIX_OP_GET_TICKET, &ticket)) return nullptr;
  return ticket;
}

// The pointer leads into the map, so use it only under the lock and while the entry exists.
TICKET_UPDATE_LIST::Entry* TICKET_UPDATE_LIST::Find(Map& map, int type, int id) {
  if (!Normalise(type, id)) return nullptr;
  const auto found = map.find({type, id});
  return found == map.end() ? nullptr : &found->second;
}

TICKET_UPDATE_LIST::Entry* TICKET_UPDATE_LIST::GetOrCreate(Map& map, int type, int id) {
  if (!Normalise(type, id)) return nullptr;
  const auto [it, inserted] = map.try_emplace({type, id});
  if (inserted) {
    it->second.ticket = NewTicket();
    if (!it->second.ticket) {
      // An entry without a ticket must not stay in the map: the other methods use entry->ticket
      // without checking it.
      map.erase(it);
      return nullptr;
    }
  }
  return &it->second;
}

STICKET_ACCESS* TICKET_UPDATE_LIST::ArraySource(int type, int id, const char*) {
  return GetContainerTicket(m_Container, type, id);
}

// Records a write or, with a null value, a removal in the pending entry; nothing reaches a
// container before a commit. Index -1 addresses the key as a whole, -2 appends, and other indexes
// address one element.
bool TICKET_UPDATE_LIST::SetParameter(int type, int id, const char* key, int valueType, const void* value, int index,
                                      bool notify) {
  ChangedCallback callback = nullptr;
  bool result = false;
  {
    const Lock lock(m_Mutex);
    Entry* entry = GetOrCreate(m_Pending, type, id);
    if (!entry || !key) return false;
    // Every write gets a new stamp, by which CallCommitted sees whether the entry has changed
    // since it was committed.
    entry->stamp = ++m_LastStamp;
    if (m_Claimant && std::find(entry->claimants.begin(), entry->claimants.end(), m_Claimant) == entry->claimants.end())
      entry->claimants.push_back(m_Claimant);
    Entry* removedValues = nullptr;
    if (value) {
      // The key stays in replaced if an earlier removal put it there, so the commit still clears
      // the stored key before it writes the new value.
      entry->removed.erase(key);
    } else {
      // One element removed leaves the rest of the copied array, which replaces the stored
      // array on commit; only a removal at -1 takes the key away.
      if (index == -1) entry->removed.insert(key);
      entry->replaced.insert(key);
      removedValues = GetOrCreate(m_RemovedValues, type, id);
    }
    // True only for the first touch, so the array is copied once. With {a, b, c} stored, writing x
    // at 1 gives {a, x, c}; a second copy before the next write would bring b back.
    const bool newKey = entry->touched.insert(key).second;
    const bool serverTicket = static_cast<uint32_t>(type) <= 99u && static_cast<uint32_t>(id) <= 0xFFFFFFu;
    STICKET_ACCESS* source = serverTicket ? GetContainerTicket(m_Container, type, id) : nullptr;
    if (index != -1 && newKey) {
      STICKET_ACCESS* array = serverTicket ? ArraySource(type, id, key) : nullptr;
      // An element write changes a copy of the whole array.
      const char* const keys[] = {key, nullptr};
      if (array) entry->ticket->MergeTicket(entry->ticket->handle, array, keys, false);
    }
    // The value is taken from m_Container, so what is kept is the stored value and not an edit
    // that was still pending.
    if (!value && removedValues && source) KeepRemovedValue(m_Container, type, id, key, index, removedValues->ticket);

    if (valueType == STICKET_TYPE_STRING && value) {
      // Callers pass wide text, while tickets hold UTF-8. Macros are expanded before the text is
      // stored, so pending text needs no expansion when read.
      std::string text = Utf8(static_cast<const wchar_t*>(value));
      if (IsMacroValue(text) && m_Container) text = ExpandContainerMacroUtf8(m_Container, text);
      result = entry->ticket->SetParameter(entry->ticket->handle, key, STICKET_TYPE_STRING, text.c_str(), index);
    } else {
      result = entry->ticket->SetParameter(entry->ticket->handle, key, value ? valueType : STICKET_TYPE_NONE, value,
                                           index);
    }
    if (notify) callback = m_Changed;
  }
  // The callback gets the value as it was passed in: text is still wide and its macros are not
  // expanded. It may call back into this list, since the lock taken above is gone.
  if (callback) callback(type, id, key, valueType, value);
  return result;
}

// kDelivered means that out was filled, kRemoved that the value is gone as far as this list knows,
// and kUnknown that the list has no answer and the caller may look elsewhere.
int TICKET_UPDATE_LIST::GetParameter(int type, int id, const char* key, int valueType, void* out, int index) {
  const Lock lock(m_Mutex);
  Entry* entry = Find(m_Pending, type, id);
  if (!key) return kUnknown;
  if (!entry || !entry->touched.count(key)) {
    ClientContainer* c = FallbackContainer();
    if (c && c->GetParameter(c->handle, type, id, key, valueType, out, index)) return kDelivered;
    return FallbackMiss(type, id, key, index);
  }
  if (entry->ticket->GetParameter(entry->ticket->handle, key, valueType, out, index) && out) return kDelivered;
  return PendingMiss(*entry, key, index);
}

// Explains a failed read of a touched key. With two pending elements, index 2 gives kRemoved,
// because the array is known and ends before it; index -1 gives kUnknown unless the key was
// removed.
int TICKET_UPDATE_LIST::PendingMiss(const Entry& entry, const char* key, int index) {
  if (entry.removed.count(key)) return kRemoved;
  // A pending array replaces the server's as a whole: past its end is past the end.
  const bool held = index >= 0 && entry.ticket->GetParameter(entry.ticket->handle, key, STICKET_TYPE_NONE, nullptr, -1);
  return held ? kRemoved : kUnknown;
}

int TICKET_UPDATE_LIST::FallbackMiss(int type, int id, const char* key, int index) {
  // An array the fallback holds replaces the server's as a whole: past its end the server's
  // later elements must not show through.
  if (RemovedFromFallback(type, id, key)) return kRemoved;
  if (index < 0) return kUnknown;
  ClientContainer* c = FallbackContainer();
  const bool held = c && c->GetParameter(c->handle, type, id, key, STICKET_TYPE_NONE, nullptr, -1);
  return held ? kRemoved : kUnknown;
}

// Shared by the two map getters; read fills out from the pending ticket. Only the name key decides
// whether the pending ticket is asked, so an edit of the value key alone does not count. A removed
// name key is delivered as an empty map, which keeps the caller from using the server's.
template <class NameMap, class Read>
int TICKET_UPDATE_LIST::PendingMap(int type, int id, const char* nameKey, const char* valueKey, NameMap& out,
                                   Read read) {
  const Lock lock(m_Mutex);
  Entry* entry = Find(m_Pending, type, id);
  if (!nameKey || !valueKey) return kUnknown;
  if (!entry || !entry->touched.count(nameKey)) {
    if (!RemovedFromFallback(type, id, nameKey)) return kUnknown;
    out.clear();
    return kDelivered;
  }
  out.clear();
  if (read(entry->ticket)) return kDelivered;
  return entry->removed.count(nameKey) ? kDelivered : kUnknown;
}

int TICKET_UPDATE_LIST::GetNameValueMap(int type, int id, const char* nameKey, const char* valueKey,
                                        NameValueMap& out) {
  return PendingMap(type, id, nameKey, valueKey, out, [&](const STICKET_ACCESS* ticket) {
    return GetTicketNameValueMap(ticket, nameKey, valueKey, out);
  });
}

int TICKET_UPDATE_LIST::GetPendingNameIdMap(int type, int id, const char* nameKey, const char* idKey,
                                            NameIdMap& out) {
  return PendingMap(type, id, nameKey, idKey, out, [&](const STICKET_ACCESS* ticket) {
    return GetTicketNameIdMap(ticket, nameKey, idKey, out, true);
  });
}

int TICKET_UPDATE_LIST::GetString(int type, int id, const char* key, wxString& out, int index) {
  // Put into out when a ticket is there but gives no text, so callers must go by the return code
  // and not by out. A pending text equal to this one counts as a miss.
  static const wxString kNull = "DEFAULT_NULL_STRING";
  const Lock lock(m_Mutex);
  Entry* entry = Find(m_Pending, type, id);
  if (!key) return kUnknown;
  if (!entry || !entry->touched.count(key)) {
    STICKET_ACCESS* ticket = GetContainerTicket(FallbackContainer(), type, id);
    if (!ticket) return RemovedFromFallback(type, id, key) ? kRemoved : kUnknown;
    wxString text;
    if (GetTicketString(ticket, key, text, index)) {
      // Only text from the fallback is expanded here; SetParameter has already done it for pending
      // text.
      ExpandRead(text);
      out = text;
      return kDelivered;
    }
    out = kNull;
    return FallbackMiss(type, id, key, index);
  }
  wxString text;
  if (!GetTicketString(entry->ticket, key, text, index)) text = kNull;
  out = text;
  if (text != kNull) return kDelivered;
  return PendingMiss(*entry, key, index);
}

void TICKET_UPDATE_LIST::ExpandRead(wxString& text) {
  const ClientContainer* const macros = MacroContainer();
  if (macros == nullptr) return;
  const std::string utf8 = text.utf8_string();
  if (IsMacroValue(utf8)) text = wxString::FromUTF8(ExpandContainerMacroUtf8(macros, utf8));
}


// The array getters share one shape; Reader reads a whole key from one ticket.
#define VT_PENDING_ARRAY(Name, T, Reader)                                                          \
  int TICKET_UPDATE_LIST::Name(int type, int id, const char* key, std::vector<T>& out) {          \
    const Lock lock(m_Mutex);                                                                     \
    Entry* entry = Find(m_Pending, type, id);                                                     \
    if (!key) return kUnknown;                                                                    \
    if (!entry || !entry->touched.count(key)) {                                                   \
      STICKET_ACCESS* ticket = GetContainerTicket(FallbackContainer(), type, id);                 \
      if (ticket && Reader(ticket, key, out)) return kDelivered;                                  \
      return RemovedFromFallback(type, id, key) ? kDelivered : kUnknown;                          \
    }                                                                                             \
    if (Reader(entry->ticket, key, out)) return kDelivered;                                       \
    return entry->removed.count(key) ? kDelivered : kUnknown;                                     \
  }

namespace {

// Adapts the ticket's int32_t values to the int vectors of the getters. On failure out stays
// untouched.
bool ReadInts(const STICKET_ACCESS* t, const char* key, std::vector<int>& out) {
  std::vector<int32_t> values;
  if (!GetTicketIntArray(t, key, values)) return false;
  out.assign(values.begin(), values.end());
  return true;
}

}  // namespace

// For a removed key these getters return kDelivered where GetString returns kRemoved: having no
// array is an answer too, and the caller need not ask the server.
VT_PENDING_ARRAY(GetStringArray, wxString, GetTicketStringArray)
VT_PENDING_ARRAY(GetDoubleArray, double, GetTicketDoubleArray)
VT_PENDING_ARRAY(GetIntArray, int, ReadInts)
#undef VT_PENDING_ARRAY

#define VT_REMOVED_ARRAY(Name, T, Reader)                                                 \
  int TICKET_UPDATE_LIST::Name(int type, int id, const char* key, std::vector<T>& out) { \
    const Lock lock(m_Mutex);                                                            \
    Entry* entry = Find(m_RemovedValues, type, id);                                      \
    if (!entry || !key) return kUnknown;                                                 \
    Reader(entry->ticket, key, out);                                                     \
    return kDelivered;                                                                   \
  }

VT_REMOVED_ARRAY(GetRemovedStringArray, wxString, GetTicketStringArray)
VT_REMOVED_ARRAY(GetRemovedDoubleArray, double, GetTicketDoubleArray)
VT_REMOVED_ARRAY(GetRemovedIntArray, int, ReadInts)
#undef VT_REMOVED_ARRAY

bool TICKET_UPDATE_LIST::HasNoChanges(int type, int id) {
  const Lock lock(m_Mutex);
  const Entry* entry = Find(m_Pending, type, id);
  // The presence of an entry proves nothing, since SetParameter creates one before it refuses a
  // null key. Only the key sets tell whether something changed.
  return !entry || (entry->removed.empty() && entry->touched.empty());
}

// Local status values do not count as changes, because Commit leaves them out.
bool TICKET_UPDATE_LIST::HasNoChanges(const Tickets& tickets) {
  for (const auto& [type, id] : tickets)
    if (type != TT_LOCALSTATUS && !HasNoChanges(type, id)) return false;
  return true;
}

// Takes no lock itself, so the caller must hold m_Mutex.
bool TICKET_UPDATE_LIST::IsEmptyLocked() const {
  for (const Map* map : {&m_Pending, &m_RemovedValues})
    for (const auto& [address, entry] : *map)
      if (address.first != TT_LOCALSTATUS && (!entry.removed.empty() || !entry.touched.empty())) return false;
  return true;
}

bool TICKET_UPDATE_LIST::IsEmpty() {
  const Lock lock(m_Mutex);
  return IsEmptyLocked();
}

// Asks for a pending value, so a removed key does not count. IsKeyChanged counts removals as well.
bool TICKET_UPDATE_LIST::IsKeyPending(int type, int id, const char* key) {
  const Lock lock(m_Mutex);
  Entry* entry = Find(m_Pending, type, id);
  return entry && key && entry->ticket->GetParameter(entry->ticket->handle, key, STICKET_TYPE_NONE, nullptr, 0);
}

bool TICKET_UPDATE_LIST::IsKeyChanged(int type, int id, const char* key) {
  const Lock lock(m_Mutex);
  Entry* entry = Find(m_Pending, type, id);
  return entry && key && entry->touched.count(key) != 0;
}

// Drops the edits without telling anyone; NotifyDiscarded is a separate call. The result says
// whether there were removed values for the ticket: if it had only pending writes, they are
// dropped and the result is false.
bool TICKET_UPDATE_LIST::Discard(int type, int id) {
  const Lock lock(m_Mutex);
  if (!Normalise(type, id)) return false;
  bool removed = false;
  for (Map* map : {&m_Pending, &m_RemovedValues}) {
    const auto found = map->find({type, id});
    if (found == map->end()) continue;
    FreeTicket(found->second.ticket);
    map->erase(found);
    removed = removed || map == &m_RemovedValues;
  }
  return removed;
}

void TICKET_UPDATE_LIST::NotifyDiscarded(int type, int id) {
  DiscardedCallback callback;
  {
    const Lock lock(m_Mutex);
    callback = m_Discarded;
  }
  if (callback) callback(type, id);
}

bool TICKET_UPDATE_LIST::CopyEntry(const Entry& from, Entry& to) {
  // This copies the ticket pointer too, so it must be replaced at once; two entries with one
  // ticket would release it twice.
  to = from;
  to.ticket = NewTicket();
  if (!to.ticket) return false;
  if (from.ticket) to.ticket->MergeTicket(to.ticket->handle, from.ticket, nullptr, false);
  return true;
}

// Copies the ticket's pending entry and removed values, so later edits do not reach the saved
// state. A ticket without any entry is saved as well: restoring it then drops whatever was written
// in between.
TICKET_UPDATE_LIST::TicketState TICKET_UPDATE_LIST::SaveTicketState(int type, int id) {
  TicketState state;
  const Lock lock(m_Mutex);
  if (!Normalise(type, id)) return state;
  state.m_address = {type, id};
  const std::pair<Map*, Entry*> copies[] = {{&m_Pending, &state.m_pending},
                                            {&m_RemovedValues, &state.m_removedValues}};
  for (const auto& [map, copy] : copies) {
    const auto found = map->find(state.m_address);
    // Without a copy the state would restore less than was pending: nothing is saved then.
    if (found != map->end() && !CopyEntry(found->second, *copy)) return TicketState();
  }
  state.m_saved = true;
  return state;
}

// Puts the saved edits in place of the current ones. It copies them again, so one state can be
// restored more than once, and it does nothing for a state that was not saved.
void TICKET_UPDATE_LIST::RestoreTicketState(const TicketState& state) {
  if (!state.m_saved) return;
  {
    const Lock lock(m_Mutex);
    Drop(state.m_address);
    const std::pair<Map*, const Entry*> copies[] = {{&m_Pending, &state.m_pending},
                                                    {&m_RemovedValues, &state.m_removedValues}};
    for (const auto& [map, saved] : copies) {
      Entry restored;
      if (!saved->ticket || !CopyEntry(*saved, restored)) continue;
      // A commit still under way must not drop what is pending again.
      restored.stamp = ++m_LastStamp;
      // Drop has freed this address, so the insertion takes place and the map takes over the
      // copied ticket.
      map->emplace(state.m_address, restored);
    }
  }
  NotifyDiscarded(state.m_address.first, state.m_address.second);
}

TICKET_UPDATE_LIST::TicketState::~TicketState() { Free(); }

// The assignment frees the current tickets first, so both ticket pointers must start out null.
TICKET_UPDATE_LIST::TicketState::TicketState(TicketState&& other) noexcept { *this = std::move(other); }

TICKET_UPDATE_LIST::TicketState& TICKET_UPDATE_LIST::TicketState::operator=(TicketState&& other) noexcept {
  if (this == &other) return *this;
  Free();
  m_saved = std::exchange(other.m_saved, false);
  m_address = other.m_address;
  // Plain copies of the entries carry the ticket pointers along. They are nulled in the source
  // below, so that only one state releases each ticket.
  m_pending = other.m_pending;
  m_removedValues = other.m_removedValues;
  other.m_pending.ticket = nullptr;
  other.m_removedValues.ticket = nullptr;
  return *this;
}

void TICKET_UPDATE_LIST::TicketState::Free() {
  FreeTicket(m_pending.ticket);
  FreeTicket(m_removedValues.ticket);
}

void TICKET_UPDATE_LIST::GetPendingTickets(std::vector<std::pair<int, int>>& out) {
  const Lock lock(m_Mutex);
  for (const auto& [address, entry] : m_Pending) out.push_back(address);
}

// Later writes through SetParameter are noted under this claimant. The previous one is returned so
// that the caller can put it back afterwards.
TICKET_UPDATE_LIST::Claimant TICKET_UPDATE_LIST::SetClaimant(Claimant claimant) {
  const Lock lock(m_Mutex);
  const Claimant before = m_Claimant;
  m_Claimant = claimant;
  return before;
}

TICKET_UPDATE_LIST::Claimant TICKET_UPDATE_LIST::GetClaimant() {
  const Lock lock(m_Mutex);
  return m_Claimant;
}

// A ticket with two claimants is listed twice, and one without any is listed once with nullptr, so
// no pending ticket is left out.
void TICKET_UPDATE_LIST::GetPendingClaims(Claims& out) {
  const Lock lock(m_Mutex);
  for (const auto& [address, entry] : m_Pending) {
    if (entry.claimants.empty()) out.emplace_back(address, nullptr);
    for (const Claimant claimant : entry.claimants) out.emplace_back(address, claimant);
  }
}

// The edits themselves stay. If this was the only claimant of a ticket, GetPendingClaims lists the
// ticket with nullptr from then on.
void TICKET_UPDATE_LIST::ForgetClaimant(Claimant claimant) {
  if (!claimant) return;
  const Lock lock(m_Mutex);
  if (m_Claimant == claimant) m_Claimant = nullptr;
  for (auto& [address, entry] : m_Pending)
    entry.claimants.erase(std::remove(entry.claimants.begin(), entry.claimants.end(), claimant), entry.claimants.end());
}

bool TICKET_UPDATE_LIST::SetChangedCallback(ChangedCallback callback) {
  const Lock lock(m_Mutex);
  m_Changed = callback;
  return true;
}

bool TICKET_UPDATE_LIST::SetDiscardedCallback(DiscardedCallback callback) {
  const Lock lock(m_Mutex);
  m_Discarded = callback;
  return true;
}

bool TICKET_UPDATE_LIST::SetCommittedCallback(CommittedCallback callback) {
  const Lock lock(m_Mutex);
  m_Committed = callback;
  return true;
}

TICKET_UPDATE_LIST::ChangedCallback TICKET_UPDATE_LIST::GetChangedCallback() {
  const Lock lock(m_Mutex);
  return m_Changed;
}

// Turns the values of a source ticket into pending writes through SetParameter, so they get
// stamps, claimants and change callbacks like other edits. An array {7, 8, 9} arrives as 7 written
// at -1, then 8 and 9 appended at -2, so it does not mix with a pending array of the same key.
void TICKET_UPDATE_LIST::MergeToList(int type, int id, const STICKET_ACCESS* source, const char* const* keys) {
  if (!source || !source->WalkParameter) return;
  struct Walk {
    TICKET_UPDATE_LIST* list;
    int type, id;
    const KeyFilter* filter;
    std::string lastKey;
  };
  // A list without any key counts as no list: all keys are taken then.
  const bool filtered = keys && keys[0];
  const KeyFilter filter(filtered ? keys : nullptr);
  Walk walk{this, type, id, filtered ? &filter : nullptr, {}};
  source->WalkParameter(
      source->handle,
      [](void* context, const char* key, int32_t valueType, const void* value, int32_t index) {
        auto* w = static_cast<Walk*>(context);
        if (valueType < 1 || valueType > 9 || valueType == STICKET_TYPE_ARRAY || !key) return true;
        if (w->filter && !w->filter->Matches(key)) return true;
        // Elements after the first are appended: the walk gives them in order.
        const int target = index <= 0 ? -1 : -2;
        // SetParameter reads string values as wide text, so the ticket's UTF-8 has to be converted
        // first.
        if (valueType == STICKET_TYPE_STRING) {
          const wxString text = wxString::FromUTF8(static_cast<const char*>(value));
          w->list->SetParameter(w->type, w->id, key, valueType, text.wc_str(), target, true);
        } else {
          w->list->SetParameter(w->type, w->id, key, valueType, value, target, true);
        }
        return true;
      },
      &walk, "", 8000);
}

void TICKET_UPDATE_LIST::SetContainer(ClientContainer* container) {
  const Lock lock(m_Mutex);
  m_Container = container;
  // Set once and kept when the container changes later; only Reset clears it.
  if (!m_FirstContainer) m_FirstContainer = container;
}

void TICKET_UPDATE_LIST::Reset() {
  const Lock lock(m_Mutex);
  FreeAll(m_Pending);
  FreeAll(m_RemovedValues);
  m_Container = nullptr;
  m_FirstContainer = nullptr;
}

// The base class has no local copy to reset, fill or synchronise, so these do nothing.
// Veltrope_TICKET_UPDATE_LIST has its own versions.
void TICKET_UPDATE_LIST::ResetLocalContainer(ClientContainer*) {}
void TICKET_UPDATE_LIST::MergeToContainer(int, int, const STICKET_ACCESS*, const char* const*) {}
void TICKET_UPDATE_LIST::SyncToServerContainer(int) {}

// Expects the caller to hold m_Mutex. An address in neither map is no error.
void TICKET_UPDATE_LIST::Drop(const Address& address) {
  for (Map* map : {&m_Pending, &m_RemovedValues}) {
    if (const auto found = map->find(address); found != map->end()) {
      FreeTicket(found->second.ticket);
      map->erase(found);
    }
  }
}

// Second half of a local commit: hands each ticket copy to the callback and drops the pending
// entry once it is stored. If a callback is set but the copy could not be made, the ticket counts
// as not stored and stays pending.
bool TICKET_UPDATE_LIST::CallCommitted(std::vector<Committed>& committed) {
  CommittedCallback callback;
  {
    const Lock lock(m_Mutex);
    callback = m_Committed;
  }
  bool all = true;
  for (auto& c : committed) {
    // These pointers lead into c.removed, so they hold only as long as c does.
    std::vector<const char*> removed;
    for (const auto& key : c.removed) removed.push_back(key.c_str());
    removed.push_back(nullptr);
    const bool stored = !callback || (c.ticket && callback(c.type, c.id, c.ticket, removed.data()));
    // The copy is owned by this list of committed tickets and is released whether or not it was
    // stored.
    FreeTicket(c.ticket);
    all = all && stored;
    if (!stored) continue;
    const Lock lock(m_Mutex);
    // A write after the commit is still to be committed: the entry stays whole.
    const auto found = m_Pending.find({c.type, c.id});
    // The callback ran without the lock, so a write may have come in between: committed with stamp
    // 5 and now at 6, the entry is kept.
    if (found == m_Pending.end() || found->second.stamp == c.stamp) Drop({c.type, c.id});
  }
  return all;
}

// Writes the listed tickets, or all of them if only is null. One that fails stays pending and
// makes the result false, but the others are still written. With allToServer set, types held local
// go to the server too.
bool TICKET_UPDATE_LIST::Commit(ClientContainer* server, const std::vector<Address>* only, bool allToServer) {
  std::vector<Committed> committed;
  bool all = true;
  {
    const Lock lock(m_Mutex);
    const auto wanted = [only](const Address& address) {
      return !only || std::find(only->begin(), only->end(), address) != only->end();
    };
    // The addresses are gathered first, because Drop erases from m_Pending and would break a loop
    // running over it.
    std::vector<Address> addresses;
    for (const auto& [address, entry] : m_Pending)
      if (address.first != TT_LOCALSTATUS && wanted(address)) addresses.push_back(address);
    for (const Address& address : addresses) {
      const Entry& entry = m_Pending.at(address);
      const auto [type, id] = address;
      if (!allToServer && IsLocalTicket(type, id)) {
        // Dropped once the committed callback stored it.
        all = CommitLocally(type, id, entry, committed) && all;
      } else if (WriteEntry(server, type, id, entry)) {
        // This has to come before Drop, since entry refers to the map element that Drop erases.
        CommittedPastCopy(type, id, entry);
        Drop(address);
      } else {
        all = false;
      }
    }
    // A pair with removed values only has nothing left to write.
    if (only)
      for (const Address& address : *only)
        if (!m_Pending.count(address)) Drop(address);
  }
  // CallCommitted stands first so that it runs even after a failed write; local tickets would
  // otherwise remain unstored.
  return CallCommitted(committed) && all;
}

// One address that cannot be used fails the whole list, so nothing is committed in part. Local
// status tickets are skipped.
bool TICKET_UPDATE_LIST::NormaliseAll(const Tickets& tickets, std::vector<Address>& out) {
  out.clear();
  for (auto [type, id] : tickets) {
    if (type == TT_LOCALSTATUS) continue;
    if (!Normalise(type, id)) return false;
    out.emplace_back(type, id);
  }
  return true;
}

bool TICKET_UPDATE_LIST::AcceptChanges(ClientContainer* container, int* type, int* id, uint64_t* result, void*) {
  if (result) *result = 0;
  if (!type || !id) return false;
  if (*type == TT_LOCALSTATUS) return true;
  std::vector<Address> address;
  {
    const Lock lock(m_Mutex);
    if (!Normalise(*type, *id)) return false;
    if (!container) return false;
    // With no changes pending for any ticket the answer is success, without a call to the
    // container.
    if (IsEmptyLocked()) return true;
    address.emplace_back(*type, *id);
  }
  return Commit(container, &address, false);
}

bool TICKET_UPDATE_LIST::AcceptChanges(ClientContainer* container, uint64_t* result, void*) {
  if (result) *result = 0;
  {
    const Lock lock(m_Mutex);
    if (!container) return false;
    if (IsEmptyLocked()) return true;
  }
  const bool all = Commit(container, nullptr, false);
  // Status values are never written by a commit, so they are removed here, even if some tickets
  // failed.
  DropStatusValues();
  return all;
}

bool TICKET_UPDATE_LIST::AcceptChangesOnServer(ClientContainer* server, uint64_t* result) {
  if (result) *result = 0;
  if (!server) return false;
  const bool all = Commit(server, nullptr, true);
  DropStatusValues();
  return all;
}

bool TICKET_UPDATE_LIST::AcceptTickets(ClientContainer* container, const Tickets& tickets, uint64_t* result) {
  if (result) *result = 0;
  std::vector<Address> addresses;
  if (!NormaliseAll(tickets, addresses) || !container) return false;
  return Commit(container, &addresses, false);
}

bool TICKET_UPDATE_LIST::AcceptTicketsOnServer(ClientContainer* server, const Tickets& tickets, uint64_t* result) {
  if (result) *result = 0;
  std::vector<Address> addresses;
  if (!NormaliseAll(tickets, addresses) || !server) return false;
  return Commit(server, &addresses, true);
}

// Addresses are gathered before anything is erased. One found in both maps is listed twice, and
// its second Drop finds nothing.
void TICKET_UPDATE_LIST::DropStatusValues() {
  const Lock lock(m_Mutex);
  std::vector<Address> status;
  for (const Map* map : {&m_Pending, &m_RemovedValues})
    for (const auto& [address, entry] : *map)
      if (address.first == TT_LOCALSTATUS) status.push_back(address);
  for (const Address& address : status) Drop(address);
}

// Sends the removals in one call. Without any, no call is made and the result is success.
bool TICKET_UPDATE_LIST::ApplyRemovals(ClientContainer* c, int type, int id, const Entry& entry) {
  SETMULTIPAR_LIST removals;
  for (const auto& key : entry.removed) removals.Add(key.c_str(), STICKET_TYPE_NONE, nullptr, -1);
  return removals.Count() == 0 || c->SetMultiParameter(c->handle, type, id, removals.GetArray());
}

// Empties keys that had a removal and will be written again, so that the pending array does not
// mix with old elements. Keys that are to stay removed are left to ApplyRemovals.
bool TICKET_UPDATE_LIST::ClearReplacedKeys(ClientContainer* c, int type, int id, const Entry& entry) {
  SETMULTIPAR_LIST clears;
  for (const auto& key : entry.replaced)
    if (!entry.removed.count(key)) clears.Add(key.c_str(), STICKET_TYPE_NONE, nullptr, -1);
  return clears.Count() == 0 || c->SetMultiParameter(c->handle, type, id, clears.GetArray());
}

// Clears replaced keys, merges the values and then applies the removals. The clearing must precede
// the merge, or it would wipe out the new values. A failure stops the sequence without undoing
// earlier steps; the entry is still pending then and can be written again.
bool TICKET_UPDATE_LIST::WriteEntry(ClientContainer* c, int type, int id, const Entry& entry) {
  if (!ClearReplacedKeys(c, type, id, entry)) return false;
  // A merge of nothing is refused: an entry of removals only has no values to merge.
  int32_t count = 0;
  // If the ticket cannot be counted, it is taken to hold values and the merge is tried.
  const bool values = !entry.ticket->Operation ||
                      !entry.ticket->Operation(entry.ticket->handle, STICKET_OP_COUNT, &count) || count > 0;
  if (values && !c->MergeTicket(c->handle, type, id, entry.ticket, nullptr, 0)) return false;
  if (!ApplyRemovals(c, type, id, entry)) return false;
  // A job ticket also gets the time of this change, and failing to write it fails the whole entry.
  if (type != TT_JOB) return true;
  const uint32_t now = static_cast<uint32_t>(std::time(nullptr));
  return c->SetParameter(c->handle, TT_JOB, id, "Job/Ticket/LastModifiedTime", STICKET_TYPE_UINT32, &now, -1);
}

// ---------------------------------------------------------------------------------------------

Veltrope_TICKET_UPDATE_LIST::~Veltrope_TICKET_UPDATE_LIST() { DestroyLocalContainer(); }

// Only the table's own function destroys the container. The pointer is nulled in any case, so a
// second call does nothing.
void Veltrope_TICKET_UPDATE_LIST::DestroyLocalContainer() {
  const DRAVIX_LOCALCONTAINER_TABLE* table = GetDravixLocalContainerTable();
  if (m_Container && table && table->Destroy) table->Destroy(&m_Container);
  m_Container = nullptr;
}

void Veltrope_TICKET_UPDATE_LIST::Reset() {
  const Lock lock(m_Mutex);
  // Must come before the base Reset, which nulls m_Container and would lose the copy undestroyed.
  // The counts in m_LocalTypes are left alone, so types held local stay so.
  DestroyLocalContainer();
  m_ServerContainer = nullptr;
  m_RemovedFromCopy.clear();
  TICKET_UPDATE_LIST::Reset();
}

// Needs m_ServerContainer to be set already. If that or the table is missing, or creation fails,
// m_Container stays null and the methods have to cope without a copy.
void Veltrope_TICKET_UPDATE_LIST::CreateLocalContainer() {
  const DRAVIX_LOCALCONTAINER_TABLE* table = GetDravixLocalContainerTable();
  if (!table || !table->Create || !m_ServerContainer) return;
  m_Container = table->Create(0, 0);
  if (!m_Container) return;
  void* source = m_Container->GetChangeSource ? m_Container->GetChangeSource(m_Container->handle) : nullptr;
  int all = TICKET_ID_ALL;
  if (m_ServerContainer->Connect) {
    m_ServerContainer->Connect(m_ServerContainer->handle, &all, source, 1, 0);
    m_ServerContainer->Connect(m_ServerContainer->handle, &all, nullptr, 0, 0);
  }
}

// In this class m_Container is the local copy and the server has its own member. An existing copy
// is kept when the server container changes; ResetLocalContainer is the call that replaces it.
void Veltrope_TICKET_UPDATE_LIST::SetContainer(ClientContainer* container) {
  const Lock lock(m_Mutex);
  if (!m_FirstContainer) m_FirstContainer = container;
  m_ServerContainer = container;
  if (!m_Container) CreateLocalContainer();
}

// Replaces the local copy with a new one. The marks of removed keys described the old copy and go
// with it, while pending edits stay.
void Veltrope_TICKET_UPDATE_LIST::ResetLocalContainer(ClientContainer* container) {
  const Lock lock(m_Mutex);
  if (!m_FirstContainer) m_FirstContainer = container;
  m_ServerContainer = container;
  if (m_Container) {
    m_Container->Operation(m_Container->handle, TICKET_ID_ALL, TICKET_ID_ALL, DRAVIX_OP_CLEAR, nullptr);
    DestroyLocalContainer();
  }
  m_RemovedFromCopy.clear();
  CreateLocalContainer();
}

ClientContainer* Veltrope_TICKET_UPDATE_LIST::GetLocalContainer() {
  const Lock lock(m_Mutex);
  return m_Container;
}

ClientContainer* Veltrope_TICKET_UPDATE_LIST::GetServerContainer() {
  const Lock lock(m_Mutex);
  return m_ServerContainer;
}

// Writes straight into the local copy, past the pending entries: no stamp, no claimant and no
// change callback.
void Veltrope_TICKET_UPDATE_LIST::MergeToContainer(int type, int id, const STICKET_ACCESS* source,
                                                   const char* const* keys) {
  const Lock lock(m_Mutex);
  if (source && m_Container) m_Container->MergeTicket(m_Container->handle, type, id, source, keys, 0);
}

void Veltrope_TICKET_UPDATE_LIST::SyncToServerContainer(int type) {
  const Lock lock(m_Mutex);
  if (!m_Container || !m_ServerContainer) return;
  // The copy of these tickets is the server's again.
  std::erase_if(m_RemovedFromCopy, [type](const auto& marks) { return marks.first.first == type; });
  // Each ticket is cleared before the merge, since a merge alone would leave keys that the server
  // no longer has. Tickets the server does not list stay as they are in the copy.
  m_ServerContainer->WalkTickets(
      m_ServerContainer->handle,
      [](void* context, int t, int i, STICKET_ACCESS* ticket) {
        ClientContainer* local = static_cast<ClientContainer*>(context);
        local->Operation(local->handle, t, i, DRAVIX_OP_CLEAR, nullptr);
        local->MergeTicket(local->handle, t, i, ticket, nullptr, 0);
        return true;
      },
      m_Container, type);
}

// Picks the array on which an element write builds. The copy comes first, because locally
// committed values are there; if it lacks the key, the server's array is used.
STICKET_ACCESS* Veltrope_TICKET_UPDATE_LIST::ArraySource(int type, int id, const char* key) {
  if (STICKET_ACCESS* local = GetContainerTicket(m_Container, type, id)) {
    int32_t storedType = 0;
    if (local->GetParameter(local->handle, key, STICKET_TYPE_NONE, &storedType, -1)) return local;
  }
  return GetContainerTicket(m_ServerContainer, type, id);
}

// Locality is decided by type alone; the id plays no part.
bool Veltrope_TICKET_UPDATE_LIST::IsLocalTicket(int type, int) {
  const auto found = m_LocalTypes.find(type);
  return found != m_LocalTypes.end() && found->second > 0;
}

// Writes the entry into the local copy and lists it in committed. The pending entry is not dropped
// here: CallCommitted does that after the callback has stored the ticket.
bool Veltrope_TICKET_UPDATE_LIST::CommitLocally(int type, int id, const Entry& entry,
                                                std::vector<Committed>& committed) {
  if (!m_Container || !WriteEntry(m_Container, type, id, entry)) return false;
  MarkCommittedKeys(type, id, entry);
  STICKET_ACCESS* copy = nullptr;
  // Without a callback nobody needs the copy. With one, it holds the whole local ticket with the
  // entry's values merged over it, not just the changed keys.
  if (m_Committed) {
    copy = NewTicket();
    if (copy) {
      if (STICKET_ACCESS* held = OpenContainerTicket(m_Container, type, id, 0))
        copy->MergeTicket(copy->handle, held, nullptr, false);
      copy->MergeTicket(copy->handle, entry.ticket, nullptr, false);
    }
  }
  // The removals go along: whoever stores the ticket must drop them from its copy too.
  committed.push_back({type, id, entry.stamp, copy, {entry.removed.begin(), entry.removed.end()}});
  return true;
}

// Holds are counted: after two calls for a type, two calls of ReleaseLocalType are needed before
// its commits go to the server again.
void Veltrope_TICKET_UPDATE_LIST::HoldLocalType(int type) {
  const Lock lock(m_Mutex);
  ++m_LocalTypes[type];
}

void Veltrope_TICKET_UPDATE_LIST::ReleaseLocalType(int type) {
  const Lock lock(m_Mutex);
  const auto found = m_LocalTypes.find(type);
  if (found != m_LocalTypes.end() && --found->second <= 0) m_LocalTypes.erase(found);
}

// Remembers which keys a local commit removed. The server may still have them, and without a mark
// a read would bring its old value back. If a commit removes A and writes B, then A is marked and
// an older mark on B is lifted.
void Veltrope_TICKET_UPDATE_LIST::MarkCommittedKeys(int type, int id, const Entry& entry) {
  std::set<std::string>& marks = m_RemovedFromCopy[{type, id}];
  for (const auto& key : entry.touched)
    if (!entry.removed.count(key)) marks.erase(key);
  marks.insert(entry.removed.begin(), entry.removed.end());
  if (marks.empty()) m_RemovedFromCopy.erase({type, id});
}

// Called after an entry went to the server although the ticket may have a local copy, as
// AcceptChangesOnServer allows for held types. Old values or removal marks in the copy would
// otherwise hide what was just written.
void Veltrope_TICKET_UPDATE_LIST::CommittedPastCopy(int type, int id, const Entry& entry) {
  if (entry.touched.empty() || !GetContainerTicket(m_Container, type, id)) return;
  // The copy gives these keys up, so reads reach the server's values.
  SETMULTIPAR_LIST drops;
  for (const auto& key : entry.touched) drops.Add(key.c_str(), STICKET_TYPE_NONE, nullptr, -1);
  m_Container->SetMultiParameter(m_Container->handle, type, id, drops.GetArray());
  if (const auto marks = m_RemovedFromCopy.find({type, id}); marks != m_RemovedFromCopy.end()) {
    for (const auto& key : entry.touched) marks->second.erase(key);
    if (marks->second.empty()) m_RemovedFromCopy.erase(marks);
  }
}

bool Veltrope_TICKET_UPDATE_LIST::RemovedFromFallback(int type, int id, const char* key) {
  // The marks are stored under normalised addresses, so this one has to be normalised before the
  // lookup.
  if (!Normalise(type, id)) return false;
  const auto found = m_RemovedFromCopy.find({type, id});
  return found != m_RemovedFromCopy.end() && found->second.count(key);
}
