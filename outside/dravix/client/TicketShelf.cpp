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

}  // namespace

RemoteTicket* takeTicketObject(const std::string& sessionKey, int type, int id, ServerContainer* owner) {
    Shelf& s = shelf();
    std::lock_guard lk(s.mu);
    auto& objects = s.sessions[sessionKey][{type, id}];
    for (auto& t : objects) {
        if (!isFree(*t)) continue;
        std::lock_guard tl(t->mu);
        t->values.Clear();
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

}  // namespace dravix
