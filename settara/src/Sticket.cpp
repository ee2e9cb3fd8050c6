/*
 * Creates and frees tickets and supplies the behaviour that they share. Callers work through a
 * table of function pointers whose handle leads back to the object; the base constructor sets up
 * identity, lock and lock table, InitAccess fills the common entries, and a derived class adds its
 * own. Snapshots walk a source through its table into a record list, and a merge writes such a
 * list to the target. After a change, registrations are matched against the changed keys and
 * queued callbacks are run.
 */
#include "settara/Sticket.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "SticketInternal.h"

using settara_detail::Guarded;

namespace {

const STICKET_FACTORY kFactory = {
    sizeof(STICKET_FACTORY), 1, &CreateTicket, &ReleaseTicket, 2, {},
};

}  // namespace

// ---- factory

STICKET_ACCESS* CreateTicket(const char* path) { return CreateTicketWithIdentity(path, kFactoryIdentity); }

STICKET_ACCESS* CreateTicketWithIdentity(const char* path, const STICKET_IDENTITY& identity) {
  // A path selects a file ticket, null a ticket in memory. Exceptions pass to the caller here,
  // whereas CreateMemoryTicket turns them into null.
  if (path != nullptr) return settara_detail::CreateFileTicket(path, identity);
  auto* ticket = new STICKET_MEM(identity);
  return ticket->GetAccess();
}

STICKET_ACCESS* CreateMemoryTicket(const STICKET_IDENTITY* identity) {
  try {
    auto* ticket = new STICKET_MEM(identity ? *identity : kFactoryIdentity);
    return ticket->GetAccess();
  } catch (...) {
    return nullptr;
  }
}

void ReleaseTicket(STICKET_ACCESS** ticket) {
  if (ticket == nullptr || *ticket == nullptr) return;
  // InitAccess stored a STICKET pointer as the handle, so the void pointer is cast back to exactly
  // that type before the delete.
  STICKET* doomed = static_cast<STICKET*>((*ticket)->handle);
  *ticket = nullptr;
  delete doomed;
}

const STICKET_FACTORY* GetTicketFactory() { return &kFactory; }

// ---- batch helpers

namespace {
// An empty key ends a batch just as a null one does.
bool EndOf(const STICKET_MULTIPAR* r) { return r->key == nullptr || r->key[0] == '\0'; }
}  // namespace

// An array without records counts as all done, though MultiparAnyDone says false for it; a null
// array gives false in both.
bool MultiparAllDone(const STICKET_MULTIPAR* records) {
  if (records == nullptr) return false;
  for (auto* r = records; !EndOf(r); ++r)
    if (!r->result) return false;
  return true;
}

bool MultiparAnyDone(const STICKET_MULTIPAR* records) {
  if (records == nullptr) return false;
  for (auto* r = records; !EndOf(r); ++r)
    if (r->result) return true;
  return false;
}

bool MultiparCopyFlags(STICKET_MULTIPAR* target, const STICKET_MULTIPAR* source) {
  if (target == nullptr || source == nullptr) return false;
  // Records are paired by position, not by key, and the shorter array ends the copy.
  for (; !EndOf(target) && !EndOf(source); ++target, ++source) target->result = source->result;
  return true;
}

STICKET_MULTIPAR* MultiparDuplicate(const STICKET_MULTIPAR* records) {
  if (records == nullptr) return nullptr;
  std::size_t n = 0;
  while (!EndOf(records + n)) ++n;
  // The block comes from malloc, so it is released with std::free. The extra element is the end
  // record. The copy is shallow: its keys and values point where the source's do.
  auto* copy = static_cast<STICKET_MULTIPAR*>(std::malloc((n + 1) * sizeof(STICKET_MULTIPAR)));
  if (copy != nullptr) std::memcpy(copy, records, (n + 1) * sizeof(STICKET_MULTIPAR));
  return copy;
}

// ---- lock table

void STICKET_LOCKTABLE::Init() {
  for (int i = 0; i < kSlots; ++i) {
    owners[i] = -1;
    counters[i] = 0;
  }
}

// Each slot has a holder and a count of that holder's locks. If owner 7 locks a free slot twice,
// the counter goes to 1 and 2; the first unlock leaves 1 and reports 7 through owner, the second
// frees the slot and reports -1.
bool ApplyLockRequest(STICKET_LOCKTABLE& table, int32_t slot, int32_t* owner, bool lock) {
  constexpr int32_t kFree = -1, kForce = -2;
  if (slot == -2) {
    // Slot -2 addresses the whole table and is accepted for release only.
    if (lock || owner == nullptr) return false;
    if (*owner == kForce) {
      for (auto& o : table.owners) o = kFree;
      return true;
    }
    bool freed = false;
    bool allFree = true;
    for (auto& o : table.owners) {
      if (o == *owner) {
        o = kFree;
        freed = true;
      }
      allFree = allFree && o == kFree;
    }
    // The caller's value becomes -1 only when no slot has a holder left; while others still hold
    // slots it stays unchanged, even if its own were freed.
    if (allFree) *owner = kFree;
    return freed;
  }
  if (slot < 0 || slot >= STICKET_LOCKTABLE::kSlots || owner == nullptr) return false;
  int32_t& holder = table.owners[slot];
  int32_t& counter = table.counters[slot];
  // A forced release ignores holder and counter. The leftover counter has no effect, since locking
  // a free slot starts it at 1 again.
  if (*owner == kForce) {
    if (lock) return false;
    holder = kFree;
    return true;
  }
  // A slot held by someone else refuses lock and unlock alike and tells the caller who the holder
  // is.
  if (holder != kFree && holder != *owner) {
    *owner = holder;
    return false;
  }
  if (lock) {
    if (holder == kFree) {
      holder = *owner;
      counter = 1;
    } else {
      ++counter;
    }
    return true;
  }
  // Unlocking a slot that is already free succeeds and reports -1.
  if (holder != kFree && --counter == 0) holder = kFree;
  *owner = holder;
  return true;
}

// ---- snapshots and merge

namespace {

struct SnapshotWalk {
  SETMULTIPAR_LIST* list;
  const KeyFilter* filter;        // null: every value
  const KeyPredicate* predicate;  // set for predicate snapshots
};

bool CollectSnapshot(void* context, const char* key, int32_t type, const void* value, int32_t index) {
  const auto& w = *static_cast<SnapshotWalk*>(context);
  // Predicate snapshots take whatever type the walk delivers; the type range below does not apply
  // to them.
  if (w.predicate) {
    if ((*w.predicate)(key)) w.list->AddWalked(key, type, value, index);
    return true;
  }
  if (type < STICKET_TYPE_POINTER || type > STICKET_TYPE_UINT64 || type == STICKET_TYPE_ARRAY) return true;
  if (w.filter == nullptr || w.filter->Matches(key)) w.list->AddWalked(key, type, value, index);
  return true;
}

void WalkInto(const STICKET_ACCESS* source, SnapshotWalk& walk) {
  if (source == nullptr || source->WalkParameter == nullptr) return;
  source->WalkParameter(source->handle, CollectSnapshot, &walk, "", 8000);
}

}  // namespace

void SnapshotByKeys(SETMULTIPAR_LIST& list, const STICKET_ACCESS* source, const char* const* keys) {
  // No keys means every value, not none.
  if (keys == nullptr || keys[0] == nullptr) {
    SnapshotWalk w{&list, nullptr, nullptr};
    WalkInto(source, w);
    return;
  }
  const KeyFilter filter(keys);
  SnapshotWalk w{&list, &filter, nullptr};
  WalkInto(source, w);
}

void SnapshotByFilter(SETMULTIPAR_LIST& list, const STICKET_ACCESS* source, const KeyFilter& filter) {
  // An empty filter selects every value here, although Matches on a filter without keys accepts
  // none.
  SnapshotWalk w{&list, filter.Empty() ? nullptr : &filter, nullptr};
  WalkInto(source, w);
}

void SnapshotByPredicate(SETMULTIPAR_LIST& list, const STICKET_ACCESS* source, KeyPredicate predicate) {
  // The list owns the predicate and the walk calls it there through a pointer. An empty predicate
  // collects nothing.
  list.Predicate() = std::move(predicate);
  if (source == nullptr || !list.Predicate()) return;
  SnapshotWalk w{&list, nullptr, &list.Predicate()};
  WalkInto(source, w);
}

bool MergeTicket(STICKET_ACCESS* ticket, const STICKET_ACCESS* source, const char* const* keys, bool replace) {
  if (ticket == nullptr || ticket->MergeTicket == nullptr) return false;
  return ticket->MergeTicket(ticket->handle, source, keys, replace);
}

// ---- STICKET

STICKET::STICKET(const STICKET_IDENTITY& identity)
    : m_Owner(identity.owner),
      m_TicketType(identity.ticketType),
      m_TicketId(identity.ticketId),
      m_UserValue(identity.userValue),
      m_pMutex(identity.owner ? identity.sharedLock : nullptr) {
  // A ticket without an owner makes its own lock. One with an owner uses the lock from its
  // identity, and if that is null, GetMutexInstance throws.
  if (m_Owner == nullptr) {
    m_OwnMutex = std::make_unique<STICKET_LOCK>();
    m_pMutex = m_OwnMutex.get();
  }
  m_LockTable.Init();
}

// Queued callbacks are dropped uncalled; members free the rest.
STICKET::~STICKET() = default;

STICKET_LOCK& STICKET::GetMutexInstance() {
  if (m_pMutex == nullptr) throw "STICKET::GetMutexInstance !WhoAmI.pMutex";
  return *m_pMutex;
}

void STICKET::InitAccess() {
  // Entries that a derived class does not fill stay null, which callers such as WalkInto test for.
  // Since this wipes the table, a derived constructor must set its own entries afterwards.
  std::memset(static_cast<void*>(&m_Access), 0, sizeof m_Access);
  m_Access.size = STICKET_ACCESS_SIZE;
  m_Access.version = STICKET_ACCESS_VERSION;
  m_Access.handle = this;
  m_Access.MergeTicket = &STICKET::MergeTicket;
  m_Access.EnDisNotification = &STICKET::EnDisNotification;
  m_Access.QueueAfterNotification = &STICKET::QueueAfterNotification;
  m_Access.Lock = &STICKET::Lock;
}

bool STICKET::OwnerInfo(void* argument) const {
  if (argument == nullptr) return false;
  auto* info = static_cast<STICKET_OWNER_INFO*>(argument);
  info->owner = m_Owner ? m_Owner->OwnerValue() : nullptr;
  info->ticketType = m_TicketType;
  info->ticketId = m_TicketId;
  return true;
}

bool STICKET::RunCommonOperation(int32_t kind, void* argument) {
  switch (kind) {
    case STICKET_OP_QUERY_NOTIFICATION:
      if (argument != nullptr) QueryNotification(FindNotification(*static_cast<int32_t*>(argument)));
      return false;
    case STICKET_OP_INCREMENT:
      if (argument == nullptr) return false;
      // Changes the caller's integer in place, not a value of the ticket.
      ++*static_cast<int32_t*>(argument);
      return true;
    case STICKET_OP_USER_VALUE:
      if (argument == nullptr) return false;
      *static_cast<void**>(argument) = m_UserValue;
      return true;
    case STICKET_OP_OWNER_INFO: return OwnerInfo(argument);
    case STICKET_OP_FACTORY:
      if (argument == nullptr) return false;
      *static_cast<const STICKET_FACTORY**>(argument) = GetTicketFactory();
      return true;
    default: return false;
  }
}

bool STICKET::Lock(void* handle, int32_t slot, int32_t* owner, bool lock) {
  return Guarded<STICKET>(handle, "STICKET::Lock(%d, %d, %d) catch(...)",
                          [&](STICKET& t) { return ApplyLockRequest(t.m_LockTable, slot, owner, lock); });
}

bool STICKET::MergeTicket(void* handle, const STICKET_ACCESS* source, const char* const* keys, bool replace) {
  if (handle == nullptr || source == nullptr) return false;
  try {
    STICKET_ACCESS* dest = FromHandle(handle)->GetAccess();
    // Merging a ticket into itself: the writes below would free what a referencing
    // snapshot points at, so the values are copied first.
    const bool self = source == dest || source->handle == dest->handle;
    // Values of a different source are mostly referenced, not copied, so that source must stay
    // unchanged until SetMultiParameter below has returned.
    SETMULTIPAR_LIST snapshot(self);
    SnapshotByKeys(snapshot, source, keys);
    // The snapshot has to exist before this clear, or a self-merge would find nothing left to
    // copy. A refused clear ends the merge before any record is written.
    if (replace && (dest->Operation == nullptr || !dest->Operation(dest->handle, STICKET_OP_CLEAR, nullptr)))
      return false;
    // An empty snapshot passes null as the records.
    return dest->SetMultiParameter != nullptr && dest->SetMultiParameter(dest->handle, snapshot.GetArray(false));
  } catch (...) {
    return false;
  }
}

bool STICKET::EnDisNotification(void* handle, int32_t id, bool enable) {
  return Guarded<STICKET>(handle, "STICKET::EnDisNotification(%d, %d) catch(...)", [&](STICKET& t) {
    // Id -2 stands for all registrations, which can be removed together but not enabled together.
    if (id == -2) {
      if (enable) return false;
      t.m_Registry.clear();
      return true;
    }
    if (id >= 0 && t.m_Owner != nullptr) {
      t.m_Registry.erase(id);
      return true;
    }
    return false;
  });
}

bool STICKET::QueueAfterNotification(void* handle, STICKET_AFTER_CALLBACK callback, void* context) {
  if (callback == nullptr) return false;
  return Guarded<STICKET>(handle, "STICKET::QueueAfterNotification(%d, %d) catch(...)", [&](STICKET& t) {
    t.m_AfterQueue.emplace_back(callback, context);
    return true;
  });
}

void STICKET::AfterNotification() {
  std::lock_guard<STICKET_LOCK> hold(GetMutexInstance());
  while (!m_AfterQueue.empty()) {
    const auto entry = m_AfterQueue.front();
    // Removed before it runs, so a throwing callback is not repeated; an entry queued while the
    // loop runs is still handled by it.
    m_AfterQueue.pop_front();
    if (entry.first == nullptr) continue;
    try {
      entry.first(entry.second);
    } catch (...) {
      // A failing callback must not keep the others from running.
    }
  }
}

// A registration lasts until the first change its filter covers and is then removed; an empty
// filter covers any key. Continuing from the iterator that erase returns keeps the loop valid.
void STICKET::NotifySetParameter(const char* key, int32_t /*type*/) {
  for (auto it = m_Registry.begin(); it != m_Registry.end();) {
    if (it->second.filter.Empty() || it->second.filter.Matches(key))
      it = m_Registry.erase(it);
    else
      ++it;
  }
}

void STICKET::NotifySetMultiParameter(const STICKET_MULTIPAR* records) {
  if (m_Registry.empty() || records == nullptr) return;
  // Only records with their result flag set count as changed: if "a" was stored and "b" refused, a
  // registration for "b" alone stays.
  std::vector<const char*> changed;
  for (auto* r = records; r->key != nullptr && r->key[0] != '\0'; ++r)
    if (r->result) changed.push_back(r->key);
  if (changed.empty()) return;
  for (auto it = m_Registry.begin(); it != m_Registry.end();) {
    bool hit = it->second.filter.Empty();
    for (std::size_t i = 0; !hit && i < changed.size(); ++i) hit = it->second.filter.Matches(changed[i]);
    if (hit)
      it = m_Registry.erase(it);
    else
      ++it;
  }
}

void STICKET::NotifyOperation(int32_t kind) {
  // These kinds drop all registrations, whatever their filters.
  if (kind == STICKET_OP_CLEAR || kind == STICKET_OP_INCREMENT || kind == 8) m_Registry.clear();
}

STICKET::NotificationEntry* STICKET::FindNotification(int32_t id) {
  const auto it = m_Registry.find(id);
  return it == m_Registry.end() ? nullptr : &it->second;
}

bool STICKET::QueryNotification(NotificationEntry* entry) {
  if (entry != nullptr) {
    SETMULTIPAR_LIST snapshot(false);
    SnapshotByFilter(snapshot, GetAccess(), entry->filter);
  }
  return false;
}

// ---- registry access for owners and tests

void NotificationRegistryAccess::Add(STICKET_ACCESS* ticket, int32_t id, void* subscriber, const KeyFilter& filter) {
  auto* t = static_cast<STICKET*>(ticket->handle);
  std::lock_guard<STICKET_LOCK> hold(t->GetMutexInstance());
  // An id that is already registered gets its subscriber and filter replaced.
  t->m_Registry[id] = STICKET::NotificationEntry{subscriber, filter};
}

std::size_t NotificationRegistryAccess::Count(STICKET_ACCESS* ticket) {
  auto* t = static_cast<STICKET*>(ticket->handle);
  std::lock_guard<STICKET_LOCK> hold(t->GetMutexInstance());
  return t->m_Registry.size();
}
