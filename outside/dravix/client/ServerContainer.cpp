/*
 * Keeps a client-side copy of the server's tickets and answers the container's and the tickets'
 * access tables from it. Login batches stay as raw bytes that are only indexed; a ticket's object
 * is made when it is handed out or a push touches it, and its bytes are decoded once a read cannot
 * be answered from them directly. Writes go out as requests and leave the copy alone, which pushes
 * then update. Pushes that come before loadSnapshot wait in a queue that it drains. Container
 * methods that need both locks take mu_ before a ticket's mu, and listeners are notified with mu_
 * released.
 */
#include "ServerContainer.h"

#include "ContainerTable.h"
#include "MacroResolver.h"
#include "Session.h"
#include "SpareBuffers.h"
#include "TicketShelf.h"
#include "../protocol/KeyRecord.h"
#include "../protocol/Messages.h"
#include "../protocol/TicketIO.h"
#include "../protocol/ValueMapTable.h"
#include "../protocol/Wire.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace dravix {

STICKET_VALUEMAP& RemoteTicket::decodedValues() {
    if (snapshot.bytes) {
        WireReader r(snapshot.bytes, snapshot.size);
        // The reader already has the pointer and size, so clearing the snapshot first makes
        // decoding happen once; later calls go straight to values.
        snapshot = {};
        // The bytes were checked when they were indexed, so this cannot fail half way.
        loadKeys(r, values);
    }
    return values;
}

void RemoteTicket::forgetValues() {
    // Both forms must go: a snapshot left behind would be decoded into the values at the next
    // read.
    snapshot = {};
    if (values.KeyCount() != 0) values.Clear();
}

namespace {

// How many objects ahead a pass over many of them asks for their cache lines.
constexpr size_t kPrefetchAhead = 8;

// --- ticket objects handed out ------------------------------------------------------------

RemoteTicket* ticketOf(void* h) {
    // Gives null for a null handle, a dead ticket or one whose container was killed. No ticket
    // lock is held here, so the readers test dead again once they have it.
    auto* t = static_cast<RemoteTicket*>(h);
    return t && !t->dead && !t->owner.load()->dead() ? t : nullptr;
}

// Runs read on the ticket's values under its lock; false once the ticket is gone.
template <class Read>
bool readValues(RemoteTicket* t, Read read) {
    if (!t) return false;
    std::lock_guard lk(t->mu);
    return !t->dead && read(t->decodedValues());
}

// The reads that hand out no pointer into the values.
bool readsANumber(int32_t type) {
    switch (type) {
    case STICKET_TYPE_NONE: case STICKET_TYPE_INT: case STICKET_TYPE_UINT32: case STICKET_TYPE_DOUBLE:
    case STICKET_TYPE_INT64: case STICKET_TYPE_UINT64: case STICKET_TYPE_ARRAY: return true;
    default: return false;
    }
}

// A number read of a ticket nobody decoded yet answers from the one key's snapshot bytes: the
// lists that look at one key of every ticket of a type then decode none of them.
std::optional<bool> peek(const SnapshotKeys& snapshot, const char* key, int32_t type, void* out, int32_t index) {
    // nullopt means the bytes cannot answer and the caller must use the decoded map. An optional
    // holding false is a final answer: the read was tried and failed.
    if (!snapshot.bytes || !snapshot.plain || !key || !readsANumber(type)) return std::nullopt;
    return readPlainKey(snapshot.bytes, snapshot.size, key, type, out, index);
}

// Asks the snapshot bytes first. An int read of a ticket with a plain snapshot ends there and
// leaves it undecoded; a text read gets nullopt, decodes all the keys and asks the map. After
// decoding the snapshot is empty, so later reads go to the map.
bool readTicket(RemoteTicket* t, const char* key, int32_t type, void* out, int32_t index) {
    if (!t) return false;
    std::lock_guard lk(t->mu);
    if (t->dead) return false;
    if (const auto answer = peek(t->snapshot, key, type, out, index)) return *answer;
    return t->decodedValues().Get(key, type, out, index);
}

bool TicketGet(void* h, const char* key, int32_t type, void* out, int32_t index) {
    return readTicket(ticketOf(h), key, type, out, index);
}

bool TicketGetMulti(void* h, STICKET_MULTIPAR* records) {
    return records && readValues(ticketOf(h), [&](const STICKET_VALUEMAP& v) { return v.GetMulti(records); });
}

// The ticket's lock stays held for the whole walk, so a Changed push to this ticket, arriving on
// another thread, waits until the walk is over.
bool TicketWalk(void* h, STICKET_WALK_CALLBACK cb, void* ctx, const char* prefix, int32_t level) {
    return readValues(ticketOf(h), [&](const STICKET_VALUEMAP& v) { return v.Walk(cb, ctx, prefix, level); });
}

bool TicketSet(void* h, const char* key, int32_t type, const void* value, int32_t index) {
    auto* t = ticketOf(h);
    if (!t || !key) return false;
    std::vector<uint8_t> results;
    // One write gives one result byte. Success needs both a request the server accepted and a
    // nonzero byte; an empty result list counts as failure.
    return t->owner.load()->writeValues(t->type, t->id, {captureWrite(key, type, value, index)}, results) &&
           !results.empty() && results[0];
}

std::vector<ValueWrite> captureRecords(const STICKET_MULTIPAR* records) {
    std::vector<ValueWrite> writes;
    // A null key or an empty one ends the array, so records behind an empty key are neither sent
    // nor given a result.
    for (const STICKET_MULTIPAR* r = records; r->key && r->key[0]; ++r)
        writes.push_back(captureWrite(r->key, r->type, r->value, r->index));
    return writes;
}

// Results match records by position, and a missing one counts as failed: three records with
// results {1, 0} get true, false, false. After a failed request the list is empty and each record
// gets false.
void storeResults(STICKET_MULTIPAR* records, const std::vector<uint8_t>& results) {
    size_t i = 0;
    for (STICKET_MULTIPAR* r = records; r->key && r->key[0]; ++r, ++i) r->result = i < results.size() && results[i];
}

// True means the server accepted the request as a whole. A single value it refused shows only in
// that record's result.
bool TicketSetMulti(void* h, STICKET_MULTIPAR* records) {
    auto* t = ticketOf(h);
    if (!t || !records) return false;
    std::vector<uint8_t> results;
    const bool sent = t->owner.load()->writeValues(t->type, t->id, captureRecords(records), results);
    storeResults(records, results);
    return sent;
}

bool TicketMerge(void* h, const STICKET_ACCESS* source, const char* const* keys, bool replace) {
    auto* t = ticketOf(h);
    return t && t->owner.load()->merge(t->type, t->id, source, keys, replace);
}

bool TicketOperation(void* h, int32_t kind, void* arg) {
    auto* t = ticketOf(h);
    if (!t) return false;
    switch (kind) {
    case STICKET_OP_CLEAR: return t->owner.load()->clearTicket(t->type, t->id);
    // The pointer is converted to TicketMacroResolver* before it is stored as void*, so the
    // receiver must cast it back to exactly that type.
    case STICKET_OP_USER_VALUE:
        if (!arg) return false;
        *static_cast<void**>(arg) = static_cast<TicketMacroResolver*>(t->owner.load()->resolver());
        return true;
    case STICKET_OP_OWNER_INFO:
        if (!arg) return false;
        *static_cast<STICKET_OWNER_INFO*>(arg) = {nullptr, t->type, t->id};
        return true;
    case STICKET_OP_FACTORY:
        if (!arg) return false;
        *static_cast<const STICKET_FACTORY**>(arg) = GetTicketFactory();
        return true;
    default: return false;
    }
}

bool TicketLock(void* h, int32_t slot, int32_t* owner, bool lock) {
    auto* t = ticketOf(h);
    if (!t) return false;
    std::lock_guard lk(t->mu);
    // Tested under the lock because kill marks the ticket dead and drops its lock table under the
    // same lock; without the test a late request would make a new table on a dead ticket.
    if (t->dead) return false;
    if (!t->locks) {
        t->locks = std::make_unique<STICKET_LOCKTABLE>();
        t->locks->Init();
    }
    return ApplyLockRequest(*t->locks, slot, owner, lock);
}

// Replaces what the ticket holds by keys.
void replaceValues(RemoteTicket* t, const std::vector<KeyValue>& keys) {
    std::lock_guard lk(t->mu);
    // Also drops a snapshot not yet decoded, which the next read would otherwise decode on top of
    // the new keys.
    t->forgetValues();
    ValueMapTable table(t->values);
    replaceAll(table.get(), keys);
}

}  // namespace

ServerContainer::ServerContainer(std::weak_ptr<Session> session, MacroResolver* resolver, std::string sessionKey)
    : session_(std::move(session)), resolver_(resolver), sessionKey_(std::move(sessionKey)) {
    FillContainerTable(table_, this, 1);
    // Set after FillContainerTable, so these two entries stand whatever it stored there.
    table_.SetKeySubscription = Guarded<SetKeySubscription>::call;
    table_.RegisterKeySubscriber = Guarded<RegisterKeySubscriber>::call;
}

// Shared by all containers and used only as a size hint for reserve, so an outdated or zero value
// costs reallocations, not correctness.
std::atomic<size_t> ServerContainer::lastMirrorSize_{0};

// Gives null after kill even while the Session object still exists. The returned pointer keeps the
// session alive for the length of the caller's request.
std::shared_ptr<Session> ServerContainer::liveSession() const { return dead_ ? nullptr : session_.lock(); }

std::optional<std::vector<uint8_t>> ServerContainer::sendChange(Op op, std::vector<uint8_t> payload) {
    auto s = liveSession();
    std::optional<std::vector<uint8_t>> reply;
    if (s) reply = s->request(op, std::move(payload));
    if (!reply) NoteFailure(COMERR_SERVER_UNAVAIL);
    else if (reply->size() >= sizeof(int32_t)) NoteFailure(WireReader(*reply).i32());
    return reply;
}

bool ServerContainer::succeeded(const std::optional<std::vector<uint8_t>>& reply) {
    return reply && WireReader(*reply).i32() == 0;
}

void ServerContainer::kill() {
    // Set before the lock is taken, so entries that test dead_ first turn away at once instead of
    // waiting for mu_.
    dead_ = true;
    std::lock_guard lk(mu_);
    for (const Slot& slot : tickets_) {
        // The object stays for callers that still hold it; what it held goes. One a later
        // session took up meanwhile is that session's.
        RemoteTicket* t = slot.object;
        if (!t) continue;
        std::lock_guard tl(t->mu);
        if (t->owner.load() != this) continue;
        t->dead = true;
        // Must come before snapshotBytes_ is given away below, since an undecoded snapshot points
        // into those buffers.
        t->forgetValues();
        t->locks.reset();
    }
    // The container itself stays for stale callers: what it held goes back now.
    lastMirrorSize_ = tickets_.size();
    // Swapping with a temporary releases the slots' memory, which clear() would keep as capacity.
    Slots().swap(tickets_);
    keepSpareBuffers(std::move(snapshotBytes_));
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    snapshotBytes_.clear();
    {
        // Taken while mu_ is held. loadSnapshotBatches lets go of batchesMu_ before it locks mu_,
        // so the two cannot deadlock.
        std::lock_guard lb(batchesMu_);
        batches_.clear();
    }
}

namespace {

// A ticket object as the container hands it out.
RemoteTicket* handedOut(RemoteTicket* t) {
    // The handle doubles as the mark that the table is filled, so it is set last. An object taken
    // up by a later session keeps its table and its address.
    if (!t->access.handle) {
        t->access.size = STICKET_ACCESS_SIZE;
        t->access.version = STICKET_ACCESS_VERSION;
        t->access.GetParameter = Guarded<TicketGet>::call;
        t->access.GetMultiParameter = Guarded<TicketGetMulti>::call;
        t->access.WalkParameter = Guarded<TicketWalk>::call;
        t->access.SetParameter = Guarded<TicketSet>::call;
        t->access.SetMultiParameter = Guarded<TicketSetMulti>::call;
        t->access.MergeTicket = Guarded<TicketMerge>::call;
        t->access.Operation = Guarded<TicketOperation>::call;
        t->access.Lock = Guarded<TicketLock>::call;
        t->access.handle = t;
    }
    return t;
}

}  // namespace

// Finds the first slot whose key is not below the given one, comparing type and then id. With
// slots (1,5), (1,9), (2,1), the key (1,7) gives (1,9), which is also where (1,7) would be
// inserted. Callers must compare the key before they treat the slot as a match.
ServerContainer::Slots::iterator ServerContainer::slotLocked(TicketKey key) {
    return std::lower_bound(tickets_.begin(), tickets_.end(), key,
                            [](const Slot& slot, const TicketKey& k) { return slot.key < k; });
}

// The pointer holds only until tickets_ next gains or loses a slot, so it must not be kept past
// mu_.
ServerContainer::Slot* ServerContainer::findSlotLocked(TicketKey key) {
    const auto it = slotLocked(key);
    return it != tickets_.end() && it->key == key ? &*it : nullptr;
}

void ServerContainer::giveObjectLocked(Slot& slot, RemoteTicket* object) {
    slot.object = handedOut(object);
    std::lock_guard tl(object->mu);
    object->forgetValues();
    // The slot's snapshot is empty for a ticket that a push or a fetch has just inserted; the
    // object then starts without keys and the caller fills it.
    object->snapshot = slot.snapshot;
    slot.snapshot = {};
}

RemoteTicket* ServerContainer::objectLocked(Slot& slot) {
    if (!slot.object) giveObjectLocked(slot, takeTicketObject(sessionKey_, slot.key.first, slot.key.second, this));
    return slot.object;
}

ServerContainer::Slot& ServerContainer::placeSlotLocked(TicketKey key) {
    const auto it = slotLocked(key);
    // Inserting at the lower bound keeps the key order that every search relies on. It may move
    // the other slots, so references taken earlier no longer hold.
    return it != tickets_.end() && it->key == key ? *it : *tickets_.insert(it, Slot{key, nullptr, {}});
}

RemoteTicket* ServerContainer::insertLocked(int type, int id) { return objectLocked(placeSlotLocked({type, id})); }

RemoteTicket* ServerContainer::find(int type, int id) {
    if (dead_) return nullptr;
    std::lock_guard lk(mu_);
    Slot* slot = findSlotLocked({type, id});
    return slot ? objectLocked(*slot) : nullptr;
}

// Makes no ticket object, unlike find, so asking whether a ticket exists costs only the search.
bool ServerContainer::holds(int type, int id) {
    if (dead_) return false;
    std::lock_guard lk(mu_);
    return findSlotLocked({type, id}) != nullptr;
}

void ServerContainer::loadTicketsLocked(WireReader& r) {
    for (uint32_t n = r.count(12); n > 0; --n) {
        const int type = r.i32();
        const int id = r.i32();
        RemoteTicket* t = insertLocked(type, id);
        std::lock_guard tl(t->mu);
        // Drops what an earlier batch brought for the same ticket, so the login reply's keys win.
        t->forgetValues();
        // Decoded at once, because the login reply's bytes are not kept in snapshotBytes_ as the
        // batches are.
        loadKeys(r, t->values);
    }
}

// A batch's tickets stay as bytes: each is checked and indexed here, and decoded at its first
// read. The objects an ended session of the same server and user left for them are taken up at
// once, so that a caller who kept one sees the ticket again as before.
void ServerContainer::indexTicketsLocked(const uint8_t* batch, size_t size) {
    // Collected apart from tickets_, so a WireError part way through a batch leaves none of its
    // tickets in the mirror.
    std::vector<Slot> indexed;
    WireReader r(batch, size);
    const uint32_t count = r.count(12);
    indexed.reserve(count);
    bool ascending = true;  // and after every ticket held so far: as a server sends them
    for (uint32_t n = count; n > 0; --n) {
        const int type = r.i32();
        const int id = r.i32();
        const uint8_t* start = r.position();
        const bool plain = skipKeys(r);
        prefetchFurther(r.position(), static_cast<size_t>(r.position() - start));
        const TicketKey key{type, id};
        const TicketKey* before = !indexed.empty() ? &indexed.back().key : !tickets_.empty() ? &tickets_.back().key : nullptr;
        // The comparison is strict, so a repeated key also counts as out of order. If tickets_
        // ends at (1,9), a batch of (2,1), (2,4) is ascending, while (2,1), (2,1) is not.
        ascending = ascending && (!before || *before < key);
        indexed.push_back({key, nullptr, {start, static_cast<size_t>(r.position() - start), plain}});
    }
    if (!ascending) {
        for (const Slot& e : indexed) {
            // Out of order, each key is searched and placed on its own. For a key sent twice the
            // later snapshot wins, and an object already made drops its old values for the new
            // bytes.
            Slot& slot = placeSlotLocked(e.key);
            slot.snapshot = e.snapshot;
            if (slot.object) giveObjectLocked(slot, slot.object);
        }
        return;
    }
    std::vector<TicketKey> keys;
    std::vector<SnapshotKeys> snapshots;
    keys.reserve(indexed.size());
    snapshots.reserve(indexed.size());
    for (const Slot& e : indexed) {
        keys.push_back(e.key);
        snapshots.push_back(e.snapshot);
    }
    // An object taken up gets its snapshot there, under the one lock it is taken up with.
    std::vector<RemoteTicket*> left;
    // left runs parallel to indexed, with null where no object was left for a ticket.
    takeTicketObjects(sessionKey_, keys, this, left, false, &snapshots);
    // Room at the first batch for as many tickets as the last session held.
    if (tickets_.empty()) tickets_.reserve(std::max(lastMirrorSize_.load(), indexed.size()));
    for (size_t i = 0; i < indexed.size(); ++i) {
        if (i + kPrefetchAhead < left.size() && left[i + kPrefetchAhead]) left[i + kPrefetchAhead]->prefetch();
        // Appending is enough to keep the key order, because each key here is above the one before
        // it.
        Slot& slot = tickets_.emplace_back(indexed[i]);
        // The slot keeps its snapshot until objectLocked or handOut gives it an object.
        if (!left[i]) continue;
        slot.object = handedOut(left[i]);
        slot.snapshot = {};
    }
}

void ServerContainer::queueSnapshotBatch(std::vector<uint8_t> batch) {
    {
        std::lock_guard lk(batchesMu_);
        batches_.push_back(std::move(batch));
    }
    batchesCv_.notify_all();
}

void ServerContainer::endSnapshotBatches() {
    {
        std::lock_guard lk(batchesMu_);
        batchesEnded_ = true;
    }
    batchesCv_.notify_all();
}

bool ServerContainer::loadSnapshotBatches() {
    bool read = true;
    for (;;) {
        std::vector<uint8_t> batch;
        {
            // Held only while a batch is taken out, so the reader thread can queue the next one
            // while this one is indexed.
            std::unique_lock lk(batchesMu_);
            batchesCv_.wait(lk, [&] { return batchesEnded_ || !batches_.empty(); });
            // The wait ends on either condition but only an empty queue returns, so batches queued
            // before endSnapshotBatches are still read.
            if (batches_.empty()) return read;
            batch = std::move(batches_.front());
            batches_.pop_front();
        }
        if (!read) continue;  // the rest is dropped as it comes
        try {
            std::lock_guard lk(mu_);
            // Kept first: the tickets before a fault that fails the login point into it as well.
            snapshotBytes_.push_back(std::move(batch));
            // Snapshots point into this buffer. When snapshotBytes_ grows it moves the inner
            // vectors but not their heap storage, so pointers into earlier batches stay good.
            indexTicketsLocked(snapshotBytes_.back().data(), snapshotBytes_.back().size());
        } catch (const WireError&) {
            read = false;
        }
    }
}

void ServerContainer::loadSnapshot(WireReader& r) {
    std::vector<std::pair<int, std::pair<int, int>>> lifecycle;
    std::vector<std::pair<std::pair<int, int>, std::vector<KeyValue>>> changes;
    {
        // Loading, setting loaded_ and draining early_ share one hold of mu_. A push therefore
        // either lands in early_ and is applied here or waits and is applied after it; none is
        // lost or overtakes the snapshot.
        std::lock_guard lk(mu_);
        loadTicketsLocked(r);
        loaded_ = true;
        for (const auto& f : early_) applyLocked(f, lifecycle, changes);
        early_.clear();
    }
    // mu_ is free by now and must be: a listener may read the container, which locks mu_, and that
    // mutex is not recursive.
    if (auto s = liveSession()) {
        for (const auto& [kind, at] : lifecycle) s->notifyLifecycle(kind, at.first, at.second);
        for (const auto& [at, keys] : changes) s->notifyChanged(at.first, at.second, keys);
    }
}

void ServerContainer::applyLocked(const Frame& f, std::vector<std::pair<int, std::pair<int, int>>>& lifecycle,
                                  std::vector<std::pair<std::pair<int, int>, std::vector<KeyValue>>>& changes) {
    WireReader r(f.payload);
    const int type = r.i32();
    const int id = r.i32();
    switch (static_cast<Op>(f.op)) {
    case Op::Created: {
        const auto keys = getKeys(r);
        // Created carries the ticket's full keys, so a ticket already held under this key loses
        // its old values.
        replaceValues(insertLocked(type, id), keys);
        lifecycle.push_back({DRAVIX_NOTIFY_TICKET_CREATED, {type, id}});
        break;
    }
    case Op::Changed: {
        auto keys = getKeys(r);
        auto* t = insertLocked(type, id);
        std::lock_guard tl(t->mu);
        // The pushed keys are merged into what the ticket holds, so a snapshot is decoded first.
        // Decoded later, it would put old values over the pushed ones.
        ValueMapTable table(t->decodedValues());
        // An unchanged value is not rewritten, so text pointers callers hold to it stay valid.
        for (const auto& kv : keys)
            if (readKey(table.get(), kv.key) != kv) writeKey(table.get(), kv);
        changes.push_back({{type, id}, std::move(keys)});
        break;
    }
    case Op::Deleted: {
        const auto it = slotLocked({type, id});
        // The search may stop at the next higher key, so the key is compared before anything is
        // erased.
        if (it != tickets_.end() && it->key == TicketKey{type, id}) {
            // Callers may still hold the object, so it is marked dead rather than destroyed and
            // their next reads fail.
            if (it->object) it->object->dead = true;
            tickets_.erase(it);
        }
        // Reported even when the mirror did not hold the ticket.
        lifecycle.push_back({DRAVIX_NOTIFY_TICKET_DELETED, {type, id}});
        break;
    }
    default: break;
    }
}

void ServerContainer::applyPush(const Frame& f) {
    if (dead_) return;
    std::vector<std::pair<int, std::pair<int, int>>> lifecycle;
    std::vector<std::pair<std::pair<int, int>, std::vector<KeyValue>>> changes;
    {
        std::lock_guard lk(mu_);
        if (!loaded_) {
            early_.push_back(f);
            return;
        }
        applyLocked(f, lifecycle, changes);
    }
    if (auto s = liveSession()) {
        for (const auto& [kind, at] : lifecycle) s->notifyLifecycle(kind, at.first, at.second);
        for (const auto& [at, keys] : changes) s->notifyChanged(at.first, at.second, keys);
    }
}

// Sends type, id and the writes. The reply is a result code followed by a byte string of results
// in the order of the writes. On failure results stays as the caller passed it.
bool ServerContainer::writeValues(int type, int id, const std::vector<ValueWrite>& writes, std::vector<uint8_t>& results) {
    WireWriter w;
    w.i32(type);
    w.i32(id);
    putWrites(w, writes);
    const auto reply = sendChange(Op::Write, w.take());
    if (!succeeded(reply)) return false;
    WireReader r(*reply);
    // succeeded read the code through a reader of its own, so this one has to step over it.
    r.i32();
    const std::string bytes = r.bytes();
    results.assign(bytes.begin(), bytes.end());
    return true;
}

bool ServerContainer::merge(int type, int id, const STICKET_ACCESS* source, const char* const* keys, bool replace) {
    if (!source) return false;
    TicketPtr scratch(GetTicketFactory()->CreateTicket(nullptr));
    // The source is read into a scratch ticket before anything is cleared: a failed read then
    // leaves the server's ticket untouched, and a source that is this very ticket is not emptied
    // before it is copied.
    if (!::MergeTicket(scratch.get(), source, keys, false)) return false;
    // A failed clear stops the merge only if the mirror holds the ticket. For an unknown one there
    // may be nothing to clear, so PutKeys is still tried.
    if (replace && !clearTicket(type, id) && find(type, id)) return false;
    WireWriter w;
    w.i32(type);
    w.i32(id);
    putKeys(w, readAllKeys(scratch.get()));
    return succeeded(sendChange(Op::PutKeys, w.take()));
}

bool ServerContainer::clearTicket(int type, int id) {
    WireWriter w;
    w.i32(type);
    w.i32(id);
    return succeeded(sendChange(Op::Clear, w.take()));
}

RemoteTicket* ServerContainer::loadTicket(int type, int id) {
    if (auto* t = find(type, id)) return t;
    auto s = liveSession();
    if (!s) return nullptr;
    WireWriter w;
    w.i32(type);
    w.i32(id);
    // Sent without mu_, because the reader thread needs that lock to apply pushes while this call
    // waits for its reply.
    const auto reply = s->request(Op::Fetch, w.take());
    if (!reply) return nullptr;
    WireReader r(*reply);
    if (r.i32() != 0) return nullptr;
    const auto keys = getKeys(r);
    std::lock_guard lk(mu_);
    if (dead_) return nullptr;
    // A push may have inserted the ticket during the fetch. Its values may be newer than the
    // reply's, so the fetched keys are stored only if the ticket was still unknown.
    const bool known = findSlotLocked({type, id}) != nullptr;
    auto* t = insertLocked(type, id);
    if (!known) replaceValues(t, keys);
    return t;
}

// --- container entries ----------------------------------------------------------------------

bool ServerContainer::GetParameter(void* h, int type, int id, const char* key, int vt, void* out, int index) {
    if (!h) return false;
    return self(h)->readParameter(type, id, key, vt, out, index);
}

bool ServerContainer::GetMultiParameter(void* h, int type, int id, STICKET_MULTIPAR* entries) {
    auto* t = h ? self(h)->find(type, id) : nullptr;
    if (!t) {
        // Marks the entries failed as well, so a caller who looks at result instead of the return
        // value finds no leftover flags. Null entries end the loop at once.
        for (STICKET_MULTIPAR* e = entries; e && e->key && e->key[0]; ++e) e->result = false;
        return false;
    }
    return entries && readValues(t, [&](const STICKET_VALUEMAP& v) { return v.GetMulti(entries); });
}

bool ServerContainer::WalkTickets(void* h, DRAVIX_WALK_TICKETS_CALLBACK cb, void* ctx, int type) {
    if (!h || !cb || self(h)->dead_) return false;
    std::vector<RemoteTicket*> list;
    // The list is gathered under mu_ but the callbacks run without it, so they may call back into
    // the container.
    self(h)->handOut(type, list);
    for (size_t i = 0; i < list.size(); ++i) {
        // With 20 tickets, step 0 asks for number 8 and step 11 for number 19; from step 12 on
        // nothing is left to ask for.
        if (i + kPrefetchAhead < list.size()) list[i + kPrefetchAhead]->prefetch();
        RemoteTicket* t = list[i];
        // Skips a ticket deleted since the list was made. A callback returning false ends the
        // walk, which still counts as a success.
        if (!t->dead && !cb(ctx, t->type, t->id, &t->access)) break;
    }
    return true;
}

void ServerContainer::handOut(int type, std::vector<RemoteTicket*>& list) {
    std::lock_guard lk(mu_);
    // INT_MIN is the lowest possible id, so the search lands on the first slot of the type. If the
    // type has none, end stays at begin and the list is empty.
    const auto begin = type == DRAVIX_ID_ALL ? tickets_.begin() : slotLocked({type, INT_MIN});
    auto end = begin;
    while (end != tickets_.end() && (type == DRAVIX_ID_ALL || end->key.first == type)) ++end;
    // The objects a walk hands out are made in one go.
    std::vector<TicketKey> keys;
    for (auto it = begin; it != end; ++it)
        if (!it->object) keys.push_back(it->key);
    std::vector<RemoteTicket*> made;
    takeTicketObjects(sessionKey_, keys, this, made, true);
    // made holds one object for each slot without one, in slot order. If only the second and
    // fourth of five slots lack an object, they take made[0] and made[1]. mu_ is held across both
    // passes, so the slots cannot change in between.
    auto next = made.begin();
    list.reserve(static_cast<size_t>(end - begin));
    for (auto it = begin; it != end; ++it) {
        if (!it->object) giveObjectLocked(*it, *next++);
        list.push_back(it->object);
    }
}

bool ServerContainer::readParameter(int type, int id, const char* key, int vt, void* out, int index) {
    if (dead_) return false;
    RemoteTicket* t = nullptr;
    {
        std::lock_guard lk(mu_);
        Slot* slot = findSlotLocked({type, id});
        if (!slot) return false;
        // A number read of a ticket that exists only as bytes is answered here, without making an
        // object for it.
        if (!slot->object)
            if (const auto answer = peek(slot->snapshot, key, vt, out, index)) return *answer;
        t = objectLocked(*slot);
    }
    // Runs with mu_ released. The object outlives its slot, and readTicket tests dead again in
    // case the ticket was deleted meanwhile.
    return readTicket(t, key, vt, out, index);
}

bool ServerContainer::SetParameter(void* h, int type, int id, const char* key, int vt, const void* value, int index) {
    if (!h || !key) return false;
    std::vector<uint8_t> results;
    return self(h)->writeValues(type, id, {captureWrite(key, vt, value, index)}, results) && !results.empty() &&
           results[0];
}

bool ServerContainer::SetMultiParameter(void* h, int type, int id, STICKET_MULTIPAR* entries) {
    if (!h || !entries) return false;
    std::vector<uint8_t> results;
    const bool sent = self(h)->writeValues(type, id, captureRecords(entries), results);
    storeResults(entries, results);
    return sent;
}

// The trailing flag is ignored and replace is false, so no Clear request goes ahead of the merged
// keys.
bool ServerContainer::MergeTicket(void* h, int type, int id, const STICKET_ACCESS* src, const char* const* keys, uint8_t) {
    return h && self(h)->merge(type, id, src, keys, false);
}

bool ServerContainer::Operation(void* h, int type, int id, int code, void* out) {
    if (!h) return false;
    ServerContainer& c = *self(h);
    // What is sent tells a missing session apart from a refusal itself (sendChange); what the
    // copy answers needs a session all the same.
    const bool sent = code == DRAVIX_OP_CLEAR || code == DRAVIX_OP_NEW_TICKET || code == DRAVIX_OP_DELETE;
    if (!sent && !c.liveSession()) return false;
    switch (code) {
    case DRAVIX_OP_CLEAR:
        // A negative type or id is refused here without a request, so no failure is noted for it.
        return type >= 0 && id >= 0 && c.clearTicket(type, id);
    case DRAVIX_OP_EXISTS:
        return c.holds(type, id);
    case DRAVIX_OP_GET_TICKET: {
        if (!out) return false;
        auto* t = c.find(type, id);
        *static_cast<STICKET_ACCESS**>(out) = t ? &t->access : nullptr;
        return t != nullptr;
    }
    case DRAVIX_OP_NEW_TICKET: {
        // Set before the checks, so a refused or failed creation leaves -1 in out.
        if (out) *static_cast<int*>(out) = -1;
        if (id != DRAVIX_ID_NEW || !out) return false;
        WireWriter w;
        w.i32(type);
        const auto reply = c.sendChange(Op::Create, w.take());
        if (!succeeded(reply)) return false;
        WireReader r(*reply);
        // The new ticket's id follows the result code.
        r.i32();
        *static_cast<int*>(out) = r.i32();
        return true;
    }
    case DRAVIX_OP_DELETE: {
        WireWriter w;
        w.i32(type);
        w.i32(id);
        return succeeded(c.sendChange(Op::Delete, w.take()));
    }
    case DRAVIX_OP_MACRO_RESOLVER:
        if (!out) return false;
        *static_cast<TicketMacroResolver**>(out) = c.resolver_;
        return true;
    default:
        return false;
    }
}

// Opens nothing: it only tells whether the container is still alive.
bool ServerContainer::Connect(void* h, int*, void*, uint8_t, int) { return h && !self(h)->dead_; }

bool ServerContainer::SetKeySubscription(void* h, int type, int id, int subId, uint8_t enable, const char* const* keys) {
    auto s = h ? self(h)->liveSession() : nullptr;
    return s && s->setKeySubscription(type, id, subId, enable != 0, keys);
}

void* ServerContainer::GetChangeSource(void* h) { return h; }

// Returns the mirrored ticket if there is one and fetches it from the server otherwise, so the
// call may block on a request. The flags are ignored.
STICKET_ACCESS* ServerContainer::LoadTicket(void* h, int type, int id, uint64_t) {
    auto* t = h ? self(h)->loadTicket(type, id) : nullptr;
    return t ? &t->access : nullptr;
}

bool ServerContainer::RegisterKeySubscriber(void* h, int* subId, const void* descriptor, int, const void*) {
    auto s = h ? self(h)->liveSession() : nullptr;
    if (!s || !subId || !descriptor) return false;
    const auto* d = static_cast<const DRAVIX_SUBSCRIBER_DESCRIPTOR*>(descriptor);
    // The descriptor arrives untyped, so one whose size differs from the expected layout is
    // refused before the session gets it.
    if (d->size != DRAVIX_SUBSCRIBER_DESCRIPTOR_SIZE) return false;
    return s->registerSubscriber(subId, *d);
}

}  // namespace dravix
