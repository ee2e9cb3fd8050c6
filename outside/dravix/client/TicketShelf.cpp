#include "TicketShelf.h"

#include "ServerContainer.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace dravix {

namespace {

using Key = std::pair<int, int>;
// A session key's objects in key order; those of one ticket stand side by side.
using Objects = std::vector<std::pair<Key, std::unique_ptr<RemoteTicket>>>;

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

RemoteTicket* takeUp(RemoteTicket& t, ServerContainer* owner) {
    std::lock_guard tl(t.mu);
    t.forgetValues();
    t.locks.reset();
    t.owner = owner;
    t.dead = false;
    return &t;
}

}  // namespace

RemoteTicket* takeTicketObject(const std::string& sessionKey, int type, int id, ServerContainer* owner) {
    std::vector<RemoteTicket*> out;
    takeTicketObjects(sessionKey, {{type, id}}, owner, out, true);
    return out.front();
}

void takeTicketObjects(const std::string& sessionKey, const std::vector<std::pair<int, int>>& keys,
                       ServerContainer* owner, std::vector<RemoteTicket*>& out, bool make) {
    out.clear();
    out.reserve(keys.size());
    if (keys.empty()) return;
    Shelf& s = shelf();
    std::lock_guard lk(s.mu);
    Objects& objects = s.sessions[sessionKey];
    Objects made;
    // One walk along the shelf, as both run in key order.
    auto at = std::lower_bound(objects.begin(), objects.end(), keys.front(),
                               [](const auto& entry, const Key& key) { return entry.first < key; });
    for (const Key& key : keys) {
        while (at != objects.end() && at->first < key) ++at;
        RemoteTicket* found = nullptr;
        for (auto it = at; !found && it != objects.end() && it->first == key; ++it)
            if (isFree(*it->second)) found = takeUp(*it->second, owner);
        if (!found && make) {
            auto& t = made.emplace_back(key, std::make_unique<RemoteTicket>()).second;
            t->owner = owner;
            t->type = key.first;
            t->id = key.second;
            found = t.get();
        }
        out.push_back(found);
    }
    if (made.empty()) return;
    if (made.size() == 1) {
        const auto to = std::upper_bound(objects.begin(), objects.end(), made.front().first,
                                         [](const Key& key, const auto& entry) { return key < entry.first; });
        objects.insert(to, std::move(made.front()));
        return;
    }
    const auto middle = objects.size();
    std::move(made.begin(), made.end(), std::back_inserter(objects));
    std::inplace_merge(objects.begin(), objects.begin() + static_cast<std::ptrdiff_t>(middle), objects.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
}

}  // namespace dravix
