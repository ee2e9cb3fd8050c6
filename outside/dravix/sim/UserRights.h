// Who may change the user tickets (type 1). Every request that creates, changes or deletes one
// asks here first, so the rule lives in one place. An administrator (access level 16) may change
// them all, except that the last administrator is neither deleted nor demoted. Any other user
// may change only their own password and which of their own settings groups are folded. A
// user's own ticket is the one they logged in with, or one whose "User/ID" is their user id (as
// the clients find theirs).
#pragma once

#include <dravix/TicketValues.h>

#include <map>
#include <optional>
#include <vector>

namespace dravix {

// A user ticket's keys; none while the ticket does not exist (before it is made, after it went).
using UserTicketKeys = std::optional<std::vector<KeyValue>>;

// Who asks: the user ticket the session logged in with and the user id the login gave.
struct UserSession {
    int ticketId = -1;
    int userId = -1;
};

struct UserTicketChange {
    int ticketId = -1;
    UserTicketKeys before;
    UserTicketKeys after;
};

// The access level a user ticket gives, 1 when it names none (as at login).
int accessLevelOf(const std::vector<KeyValue>& keys);

// 0 when the session's user may make the change, else COMERR_ACCESS_DENIED. levels: the access
// level of every user ticket before the change, by ticket id.
int userChangeRefusal(const std::map<int, int>& levels, const UserSession& session, const UserTicketChange& change);

}  // namespace dravix
