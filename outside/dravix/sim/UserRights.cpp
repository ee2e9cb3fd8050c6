#include "UserRights.h"

#include <dravix/DravixInterface.h>

#include <algorithm>
#include <string>

namespace dravix {

namespace {

constexpr int kDefaultLevel = 1;

// What a user may change in their own ticket without being an administrator.
constexpr const char* kOwnKeys[] = {"User/Password", "workspace/subgroup/expanded"};

const KeyValue* find(const std::vector<KeyValue>& keys, const std::string& key) {
    const auto it = std::find_if(keys.begin(), keys.end(), [&](const KeyValue& kv) { return kv.key == key; });
    return it == keys.end() || !it->present ? nullptr : &*it;
}

// The keys whose value the change makes differ, added and removed ones included.
std::vector<std::string> changedKeys(const std::vector<KeyValue>& before, const std::vector<KeyValue>& after) {
    std::vector<std::string> changed;
    for (const auto& kv : after) {
        const KeyValue* old = find(before, kv.key);
        if (kv.present ? !old || !(*old == kv) : old != nullptr) changed.push_back(kv.key);
    }
    for (const auto& kv : before)
        if (kv.present && !find(after, kv.key)) changed.push_back(kv.key);
    return changed;
}

bool isOwnKey(const std::string& key) {
    return std::any_of(std::begin(kOwnKeys), std::end(kOwnKeys), [&](const char* own) { return key == own; });
}

std::optional<int> numberOf(const std::vector<KeyValue>& keys, const std::string& key) {
    const KeyValue* kv = find(keys, key);
    if (!kv || kv->elements.empty()) return std::nullopt;
    const TicketValue& v = kv->elements.front();
    switch (v.kind) {
    case TicketValue::Kind::Number: return static_cast<int>(v.asDouble());
    case TicketValue::Kind::Int64:
    case TicketValue::Kind::UInt64: return static_cast<int>(v.bits);
    default: return std::nullopt;
    }
}

bool isOwn(const UserSession& session, const UserTicketChange& change) {
    if (change.ticketId == session.ticketId) return true;
    return session.userId >= 0 && change.before && numberOf(*change.before, "User/ID") == session.userId;
}

bool isAdmin(const UserTicketKeys& keys) { return keys && accessLevelOf(*keys) == DRAVIX_ACCESS_ADMIN; }

bool anotherAdmin(const std::map<int, int>& levels, int ticketId) {
    return std::any_of(levels.begin(), levels.end(),
                       [&](const auto& user) { return user.first != ticketId && user.second == DRAVIX_ACCESS_ADMIN; });
}

}  // namespace

int accessLevelOf(const std::vector<KeyValue>& keys) {
    return numberOf(keys, "User/AccessLevel").value_or(kDefaultLevel);
}

int userChangeRefusal(const std::map<int, int>& levels, const UserSession& session, const UserTicketChange& change) {
    const auto level = levels.find(session.ticketId);
    const bool admin = level != levels.end() && level->second == DRAVIX_ACCESS_ADMIN;
    if (!admin) {
        // Nobody else makes or deletes users; a change that alters nothing is no change.
        if (!change.before || !change.after) return COMERR_ACCESS_DENIED;
        const auto changed = changedKeys(*change.before, *change.after);
        const bool allowed =
            changed.empty() || (isOwn(session, change) && std::all_of(changed.begin(), changed.end(), isOwnKey));
        return allowed ? 0 : COMERR_ACCESS_DENIED;
    }
    // The server must keep an administrator who can log in and manage the others.
    if (isAdmin(change.before) && !isAdmin(change.after) && !anotherAdmin(levels, change.ticketId))
        return COMERR_ACCESS_DENIED;
    return 0;
}

}  // namespace dravix
