/*
 * Keeps tickets in a map under their type and id and serves them through the C table that
 * FillContainerTable() sets up. The static entries turn the handle back into the object, then read
 * through find(), which never creates, or write through ensure(), which creates on first use. Both
 * return plain pointers used after the lock is gone, so a deleted ticket moves to deleted_ instead
 * of being freed.
 */
#include "LocalContainer.h"

#include "ContainerTable.h"

namespace dravix {

LocalContainer::LocalContainer() {
    FillContainerTable(table_, this, 0);
}

LocalContainer* LocalContainer::fromTable(ClientContainer* c) {
    // The address of the guarded GetParameter entry serves as a type mark: only tables filled for
    // this class hold it, so the cast of the handle is valid. Any other table gives null.
    return c && c->GetParameter == Guarded<GetParameter>::call ? static_cast<LocalContainer*>(c->handle) : nullptr;
}

const DRAVIX_LOCALCONTAINER_TABLE* LocalContainer::localContainerTable() {
    static const DRAVIX_LOCALCONTAINER_TABLE table{DRAVIX_LOCALCONTAINER_TABLE_SIZE, 1, 0, Create, nullptr, Destroy};
    return &table;
}

ClientContainer* LocalContainer::Create(int, int) {
    try {
        return (new LocalContainer)->table();
    } catch (...) {
        return nullptr;
    }
}

void LocalContainer::Destroy(ClientContainer** pp) {
    if (!pp) return;
    // A table of another kind gives null here, and deleting null does nothing. The caller's
    // pointer is cleared in both cases.
    delete fromTable(*pp);
    *pp = nullptr;
}

STICKET_ACCESS* LocalContainer::find(int type, int id) {
    std::lock_guard lk(mu_);
    const auto it = tickets_.find({type, id});
    return it == tickets_.end() ? nullptr : it->second.get();
}

STICKET_ACCESS* LocalContainer::ensure(int type, int id) {
    std::lock_guard lk(mu_);
    auto& t = tickets_[{type, id}];
    // The map lookup above leaves an empty pointer for a new key, and it is filled here under the
    // same lock, so two threads cannot both create the ticket.
    if (!t) t.reset(GetTicketFactory()->CreateTicket(nullptr));
    return t.get();
}

bool LocalContainer::GetParameter(void* h, int type, int id, const char* key, int vt, void* out, int index) {
    auto* t = h ? self(h)->find(type, id) : nullptr;
    return t && t->GetParameter(t->handle, key, vt, out, index);
}

bool LocalContainer::GetMultiParameter(void* h, int type, int id, STICKET_MULTIPAR* entries) {
    auto* t = h ? self(h)->find(type, id) : nullptr;
    return t && t->GetMultiParameter(t->handle, entries);
}

bool LocalContainer::WalkTickets(void* h, DRAVIX_WALK_TICKETS_CALLBACK cb, void* ctx, int type) {
    if (!h || !cb) return false;
    // The callbacks run on a copy taken under the lock, so they may change the container or block
    // without holding up other threads. Tickets added meanwhile are not visited, and deleted ones
    // stay readable.
    std::vector<std::pair<std::pair<int, int>, STICKET_ACCESS*>> list;
    {
        std::lock_guard lk(self(h)->mu_);
        for (const auto& [key, t] : self(h)->tickets_)
            if (key.first == type || type == DRAVIX_ID_ALL) list.push_back({key, t.get()});
    }
    for (const auto& [key, t] : list)
        if (!cb(ctx, key.first, key.second, t)) break;
    return true;
}

bool LocalContainer::SetParameter(void* h, int type, int id, const char* key, int vt, const void* value, int index) {
    if (!h) return false;
    // The ticket is created even if setting the value then fails.
    auto* t = self(h)->ensure(type, id);
    return t->SetParameter(t->handle, key, vt, value, index);
}

bool LocalContainer::SetMultiParameter(void* h, int type, int id, STICKET_MULTIPAR* entries) {
    if (!h) return false;
    auto* t = self(h)->ensure(type, id);
    return t->SetMultiParameter(t->handle, entries);
}

bool LocalContainer::MergeTicket(void* h, int type, int id, const STICKET_ACCESS* src, const char* const* keys, uint8_t) {
    if (!h || !src) return false;
    // The leading :: picks the library function; without it the name would mean this static
    // member.
    return ::MergeTicket(self(h)->ensure(type, id), src, keys, false);
}

bool LocalContainer::Operation(void* h, int type, int id, int code, void* out) {
    if (!h) return false;
    LocalContainer& c = *self(h);
    std::lock_guard lk(c.mu_);
    switch (code) {
    case DRAVIX_OP_CLEAR:
        for (auto& [key, t] : c.tickets_) {
            // Both values must be DRAVIX_ID_ALL to clear everything; otherwise the pair has to
            // match one key exactly. The tickets stay in the map and only their contents go.
            const bool all = type == DRAVIX_ID_ALL && id == DRAVIX_ID_ALL;
            if (all || key == std::make_pair(type, id)) t->Operation(t->handle, STICKET_OP_CLEAR, nullptr);
        }
        return true;
    case DRAVIX_OP_EXISTS:
        return c.find(type, id) != nullptr;
    case DRAVIX_OP_GET_TICKET: {
        if (!out) return false;
        auto* t = c.find(type, id);
        *static_cast<STICKET_ACCESS**>(out) = t;
        return t != nullptr;
    }
    case DRAVIX_OP_NEW_TICKET: {
        if (!out) return false;
        *static_cast<int*>(out) = -1;
        if (id != DRAVIX_ID_NEW) return false;
        // One above the highest id of this type: ids 3 and 7 give 8, and no tickets give 1. After
        // the highest ticket is deleted its id is handed out again.
        int next = 1;
        for (const auto& [key, t] : c.tickets_)
            if (key.first == type && key.second >= next) next = key.second + 1;
        c.ensure(type, next);
        *static_cast<int*>(out) = next;
        return true;
    }
    case DRAVIX_OP_DELETE: {
        const auto it = c.tickets_.find({type, id});
        if (it == c.tickets_.end()) return false;
        // Moved out before the erase, which would otherwise free a ticket that callers may still
        // point to.
        c.deleted_.push_back(std::move(it->second));
        c.tickets_.erase(it);
        return true;
    }
    default:
        return false;  // no macro resolver in a local container
    }
}

bool LocalContainer::Connect(void* h, int*, void*, uint8_t, int) { return h != nullptr; }

void* LocalContainer::GetChangeSource(void* h) { return h; }

// Everything is already in memory, so loading is a plain lookup. The flags are ignored and a
// missing ticket gives null.
STICKET_ACCESS* LocalContainer::LoadTicket(void* h, int type, int id, uint64_t) {
    return h ? self(h)->find(type, id) : nullptr;
}

}  // namespace dravix
