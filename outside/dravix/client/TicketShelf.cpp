#include "TicketShelf.h"

#include "ServerContainer.h"

#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace dravix {

namespace {

using Objects = std::map<std::pair<int, int>, std::vector<std::unique_ptr<RemoteTicket>>>;

struct Shelf {
    std::mutex mu;
    std::map<std::string, Objects> sessions;
};

Shelf& shelf() {
    // Never destroyed: threads of other libraries may still hold these objects at exit.
    static Shelf* s = new Shelf;
    return *s;
}

// Whether no live session owns t (a ticket deleted in a live session stays its own).
bool isFree(const RemoteTicket& t) {
    const ServerContainer* owner = t.owner.load();
    return !owner || owner->dead();
}

// One of `objects` that no live session owns, made ready for owner, or a new one.
RemoteTicket* takeFrom(std::vector<std::unique_ptr<RemoteTicket>>& objects, int type, int id, ServerContainer* owner) {
    for (auto& t : objects) {
        if (!isFree(*t)) continue;
        std::lock_guard tl(t->mu);
        t->forgetValues();
        t->locks.reset();
        t->owner = owner;
        t->dead = false;
        return t.get();
    }
    auto& t = objects.emplace_back(std::make_unique<RemoteTicket>());
    t->owner = owner;
    t->type = type;
    t->id = id;
    return t.get();
}

}  // namespace

RemoteTicket* takeTicketObject(const std::string& sessionKey, int type, int id, ServerContainer* owner) {
    Shelf& s = shelf();
    std::lock_guard lk(s.mu);
    return takeFrom(s.sessions[sessionKey][{type, id}], type, id, owner);
}

void takeTicketObjects(const std::string& sessionKey, const std::vector<std::pair<int, int>>& keys,
                       ServerContainer* owner, std::vector<RemoteTicket*>& out) {
    out.clear();
    out.reserve(keys.size());
    if (keys.empty()) return;
    Shelf& s = shelf();
    std::lock_guard lk(s.mu);
    Objects& objects = s.sessions[sessionKey];
    // One walk along the shelf, as both run in key order.
    auto at = objects.lower_bound(keys.front());
    for (const auto& key : keys) {
        while (at != objects.end() && at->first < key) ++at;
        if (at == objects.end() || at->first != key) at = objects.emplace_hint(at, key, std::vector<std::unique_ptr<RemoteTicket>>{});
        out.push_back(takeFrom(at->second, key.first, key.second, owner));
    }
}

}  // namespace dravix
