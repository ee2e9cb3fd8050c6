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
using Entry = std::pair<Key, std::unique_ptr<RemoteTicket>>;

// A session key's objects: most in one array in key order, where those of one ticket stand side
// by side, and the few made one at a time since the array was last put in order.
struct Objects {
    std::vector<Entry> ordered;
    std::vector<Entry> recent;
};
constexpr size_t kRecentAtMost = 256;
// How many objects ahead a pass over the shelf asks for their cache lines.
constexpr std::ptrdiff_t kShelfPrefetchAhead = 8;

bool keyBelow(const Entry& a, const Entry& b) { return a.first < b.first; }

void putInOrder(Objects& objects) {
    if (objects.recent.empty()) return;
    // Those a walk made come in key order already.
    if (!std::is_sorted(objects.recent.begin(), objects.recent.end(), keyBelow))
        std::sort(objects.recent.begin(), objects.recent.end(), keyBelow);
    const auto middle = static_cast<std::ptrdiff_t>(objects.ordered.size());
    const bool after = objects.ordered.empty() || keyBelow(objects.ordered.back(), objects.recent.front());
    std::move(objects.recent.begin(), objects.recent.end(), std::back_inserter(objects.ordered));
    objects.recent.clear();
    if (!after)
        std::inplace_merge(objects.ordered.begin(), objects.ordered.begin() + middle, objects.ordered.end(), keyBelow);
}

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

RemoteTicket* takeUp(RemoteTicket& t, ServerContainer* owner, const SnapshotKeys* snapshot = nullptr) {
    std::lock_guard tl(t.mu);
    t.forgetValues();
    if (snapshot) t.snapshot = *snapshot;
    t.locks.reset();
    t.owner = owner;
    t.dead = false;
    return &t;
}

// A free object of the key in the run from `at` on, taken up for owner; null when none is free.
RemoteTicket* takeFreeIn(std::vector<Entry>::iterator at, std::vector<Entry>::iterator end, const Key& key,
                         ServerContainer* owner, const SnapshotKeys* snapshot = nullptr) {
    for (; at != end && at->first == key; ++at)
        if (isFree(*at->second)) return takeUp(*at->second, owner, snapshot);
    return nullptr;
}

Entry newObject(const Key& key, ServerContainer* owner) {
    Entry entry{key, std::make_unique<RemoteTicket>()};
    entry.second->owner = owner;
    entry.second->type = key.first;
    entry.second->id = key.second;
    return entry;
}

}  // namespace

RemoteTicket* takeTicketObject(const std::string& sessionKey, int type, int id, ServerContainer* owner) {
    const Key key{type, id};
    Shelf& s = shelf();
    std::lock_guard lk(s.mu);
    Objects& objects = s.sessions[sessionKey];
    const auto from = std::lower_bound(objects.ordered.begin(), objects.ordered.end(), key,
                                       [](const Entry& e, const Key& k) { return e.first < k; });
    if (RemoteTicket* t = takeFreeIn(from, objects.ordered.end(), key, owner)) return t;
    for (auto& entry : objects.recent)
        if (entry.first == key && isFree(*entry.second)) return takeUp(*entry.second, owner);
    RemoteTicket* t = objects.recent.emplace_back(newObject(key, owner)).second.get();
    if (objects.recent.size() > kRecentAtMost) putInOrder(objects);
    return t;
}

void takeTicketObjects(const std::string& sessionKey, const std::vector<std::pair<int, int>>& keys,
                       ServerContainer* owner, std::vector<RemoteTicket*>& out, bool make,
                       const std::vector<SnapshotKeys>* snapshots) {
    out.clear();
    out.reserve(keys.size());
    if (keys.empty()) return;
    Shelf& s = shelf();
    std::lock_guard lk(s.mu);
    Objects& objects = s.sessions[sessionKey];
    putInOrder(objects);
    std::vector<Entry>& ordered = objects.ordered;
    std::vector<Entry> made;
    // One walk along the shelf, as both run in key order.
    auto at = std::lower_bound(ordered.begin(), ordered.end(), keys.front(),
                               [](const Entry& e, const Key& k) { return e.first < k; });
    for (size_t i = 0; i < keys.size(); ++i) {
        const Key& key = keys[i];
        while (at != ordered.end() && at->first < key) ++at;
        if (ordered.end() - at > kShelfPrefetchAhead) (at + kShelfPrefetchAhead)->second->prefetch();
        RemoteTicket* found = takeFreeIn(at, ordered.end(), key, owner, snapshots ? &(*snapshots)[i] : nullptr);
        if (!found && make) found = made.emplace_back(newObject(key, owner)).second.get();
        out.push_back(found);
    }
    objects.recent = std::move(made);
    putInOrder(objects);
}

}  // namespace dravix
