#include "UserRights.h"

#include "CommandCall.h"
#include "TicketTypes.h"

#include <dravix/DravixInterface.h>
#include <dravix/PasswordDigest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace dravix {

namespace {

constexpr int kDefaultLevel = 1;

// What a user may change in their own ticket without being an administrator.
constexpr const char* kOwnKeys[] = {DRAVIX_PASSWORD_KEY, "workspace/subgroup/expanded"};

// The workspace layout the clients write into their user's ticket. What it shows is the
// administrator's to change; but without an entry a group shows, so a key the ticket lacks can
// only hide more, and a user may give their own ticket the layout keys it lacks (as the clients
// do for a user without a layout).
constexpr std::string_view kLayoutPrefix = "workspace/";

constexpr const char* kJobUserKey = "Job/Identification/UserID";

const KeyValue* find(const std::vector<KeyValue>& keys, const std::string& key) {
    const auto it = std::find_if(keys.begin(), keys.end(), [&](const KeyValue& kv) { return kv.key == key; });
    return it == keys.end() || !it->present ? nullptr : &*it;
}

struct KeyChange {
    std::string key;
    bool added = false;  // the ticket did not hold the key before
};

// The keys whose value the change makes differ, added and removed ones included.
std::vector<KeyChange> changedKeys(const std::vector<KeyValue>& before, const std::vector<KeyValue>& after) {
    std::vector<KeyChange> changed;
    for (const auto& kv : after) {
        const KeyValue* old = find(before, kv.key);
        if (kv.present ? !old || !(*old == kv) : old != nullptr) changed.push_back({kv.key, old == nullptr});
    }
    for (const auto& kv : before)
        if (kv.present && !find(after, kv.key)) changed.push_back({kv.key, false});
    return changed;
}

bool isOwnChange(const KeyChange& change) {
    const auto& key = change.key;
    return std::any_of(std::begin(kOwnKeys), std::end(kOwnKeys), [&](const char* own) { return key == own; }) ||
           (change.added && key.starts_with(kLayoutPrefix));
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

// A password the change sets must be the digest of one that is not empty.
bool setsBadPassword(const UserTicketChange& change) {
    if (!change.after) return false;
    const KeyValue* now = find(*change.after, DRAVIX_PASSWORD_KEY);
    if (!now) return false;
    const KeyValue* old = change.before ? find(*change.before, DRAVIX_PASSWORD_KEY) : nullptr;
    if (old && *old == *now) return false;
    return now->elements.size() != 1 || now->elements.front().kind != TicketValue::Kind::String ||
           !isPasswordDigest(now->elements.front().bytes);
}

// A change after which the ticket holds what it held.
bool unchanged(const UserTicketKeys& before, const UserTicketKeys& after) {
    return before && after && changedKeys(*before, *after).empty();
}

bool othersIn(const TicketAsker& asker, const std::vector<int>& users) {
    return std::any_of(users.begin(), users.end(), [&](int user) { return user != asker.userId; });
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
    if (setsBadPassword(change)) return COMERR_ACCESS_DENIED;
    const auto level = levels.find(session.ticketId);
    const bool admin = level != levels.end() && level->second == DRAVIX_ACCESS_ADMIN;
    if (!admin) {
        // Nobody else makes or deletes users; a change that alters nothing is no change.
        if (!change.before || !change.after) return COMERR_ACCESS_DENIED;
        const auto changed = changedKeys(*change.before, *change.after);
        const bool allowed =
            changed.empty() || (isOwn(session, change) && std::all_of(changed.begin(), changed.end(), isOwnChange));
        return allowed ? 0 : COMERR_ACCESS_DENIED;
    }
    // The server must keep an administrator who can log in and manage the others.
    if (isAdmin(change.before) && !isAdmin(change.after) && !anotherAdmin(levels, change.ticketId))
        return COMERR_ACCESS_DENIED;
    return 0;
}

const char* userListKeyOf(int type) {
    switch (type) {
    case kDevice: return "Output/Prn/ConnectedUser/ID";
    case kWorkflow: return "Workflow/ConnectedUser/ID";
    default: return nullptr;
    }
}

int grantChangeRefusal(const TicketAsker& asker, const char* listKey, const UserTicketKeys& before,
                       const UserTicketKeys& after) {
    // Making a device or workflow grants nothing.
    if (asker.admin || !before || unchanged(before, after)) return 0;
    const KeyValue* old = find(*before, listKey);
    const std::vector<int> served = old ? intsOf(*old) : std::vector<int>{};
    const bool theirs =
        asker.madeByThem || std::find(served.begin(), served.end(), asker.userId) != served.end();
    if (!theirs) return COMERR_ACCESS_DENIED;
    if (!after) return othersIn(asker, served) ? COMERR_ACCESS_DENIED : 0;
    const KeyValue* now = find(*after, listKey);
    if (old ? now && *old == *now : !now) return 0;
    return asker.madeByThem && !old ? 0 : COMERR_ACCESS_DENIED;
}

bool servesEveryone(int type) {
    return type == kSystem || type == kPrinter || type == kTemplate || type == kPrinterOptions;
}

int sharedChangeRefusal(const TicketAsker& asker, const UserTicketKeys& before, const UserTicketKeys& after) {
    return asker.admin || !before || unchanged(before, after) ? 0 : COMERR_ACCESS_DENIED;
}

int presetChangeRefusal(const TicketAsker& asker, const std::vector<int>& users, const UserTicketKeys& before,
                        const UserTicketKeys& after) {
    if (!othersIn(asker, users)) return 0;
    return sharedChangeRefusal(asker, before, after);
}

int fileRefusal(const TicketAsker& asker, FileFolder folder, bool write, bool exists, std::optional<bool> theirs) {
    if (asker.admin) return 0;
    bool allowed = true;
    switch (folder) {
    case FileFolder::Other: break;
    // Backup and restore replace what every user has.
    case FileFolder::Backup: allowed = false; break;
    // Anyone saves an environment and reads it back; restoring one is an administrator's.
    case FileFolder::Environment: allowed = !write; break;
    // Anyone adds a logo; one that serves everyone already is not replaced.
    case FileFolder::Logo: allowed = !write || !exists; break;
    case FileFolder::LogoPreview: allowed = !write; break;
    // A file no job or session claims (the server's own, or one left from before it started) is
    // not handed out; writing it makes it the writer's.
    case FileFolder::Job: allowed = theirs ? *theirs : write || !exists; break;
    }
    return allowed ? 0 : COMERR_ACCESS_DENIED;
}

int jobChangeRefusal(const TicketAsker& asker, const UserTicketKeys& before, const UserTicketKeys& after) {
    if (asker.admin || !before) return 0;
    const auto theirs = [&](const std::vector<KeyValue>& keys) {
        const auto user = numberOf(keys, kJobUserKey);
        return user ? *user == asker.userId : asker.madeByThem;
    };
    // Nor is a job of theirs given to another user.
    return theirs(*before) && (!after || theirs(*after)) ? 0 : COMERR_ACCESS_DENIED;
}

bool holdsPassword(const std::vector<KeyValue>& keys) {
    return std::any_of(keys.begin(), keys.end(), [](const KeyValue& kv) { return kv.key == DRAVIX_PASSWORD_KEY; });
}

std::vector<KeyValue> withoutPassword(std::vector<KeyValue> keys) {
    std::erase_if(keys, [](const KeyValue& kv) { return kv.key == DRAVIX_PASSWORD_KEY; });
    return keys;
}

}  // namespace dravix
