// Who may change the users (tickets of type 1) and who a device or workflow serves, and what a
// session is shown of the users. Every request that creates, changes or deletes such a ticket asks
// here first, so the rules live in one place.
//
// An administrator (access level 16) may change every user, except that the last administrator is
// neither deleted nor demoted. Any other user may change only their own password and which of
// their own settings groups are folded, and give their own ticket the workspace layout keys it
// does not hold yet. A user's own ticket is the one they logged in with, or one whose "User/ID" is
// their user id (as the clients find theirs). Nobody sets a password that is not the digest of a
// password, the empty one's least of all.
//
// The users a device or workflow serves (its list of user ids) are an administrator's to change;
// another user may only give a ticket they made the first list it holds, as the clients do when
// they copy a workflow. Deleting a device or workflow takes it from every user it serves, so one
// that serves another user is an administrator's to delete too.
//
// A job is its user's ("Job/Identification/UserID"; for a job that names none, the user whose
// session made it): only that user or an administrator changes, aborts or deletes it, and reads
// or writes its files.
//
// A device or workflow is changed by another user only where it serves them (or they made it).
// What serves every user (the system tickets, printer models, workflow templates, printer options,
// and a media preset that a workflow of another user uses) is an administrator's to change or
// delete; anyone may make such a ticket. A change that alters nothing is no change.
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

// The key of the user ids a ticket of the type serves; null for a type without one.
const char* userListKeyOf(int type);

// What a session asks of a device, workflow or job ticket besides the keys.
struct TicketAsker {
    bool admin = false;
    int userId = -1;
    bool madeByThem = false;  // the session's user made the ticket
};

// 0 when the session may make the change of a device or workflow ticket, else
// COMERR_ACCESS_DENIED.
int grantChangeRefusal(const TicketAsker& asker, const char* listKey, const UserTicketKeys& before,
                       const UserTicketKeys& after);

// 0 when the session may make the change of a job ticket, else COMERR_ACCESS_DENIED. A job no
// session made and that names no user is an administrator's.
int jobChangeRefusal(const TicketAsker& asker, const UserTicketKeys& before, const UserTicketKeys& after);

// Whether tickets of the type serve every user.
bool servesEveryone(int type);

// 0 when the session may make the change of a ticket that serves every user, else
// COMERR_ACCESS_DENIED.
int sharedChangeRefusal(const TicketAsker& asker, const UserTicketKeys& before, const UserTicketKeys& after);

// The same for a media preset whose workflows serve `users`: shared when one of them is another's.
int presetChangeRefusal(const TicketAsker& asker, const std::vector<int>& users, const UserTicketKeys& before,
                        const UserTicketKeys& after);

// The server folders whose files the rights know. A job folder holds the jobs' files (uploads,
// job files, output, previews, thumbnails); the logos, backups and saved environments serve
// every user.
enum class FileFolder { Other, Job, Logo, LogoPreview, Backup, Environment };

// 0 when the session may read (or write) the file, else COMERR_ACCESS_DENIED. theirs: whether a
// job folder's file is the session's (its job's user, or who put it), none when no job or session
// claims it; such a file is read only by an administrator, as a job nobody made is theirs.
int fileRefusal(const TicketAsker& asker, FileFolder folder, bool write, bool exists, std::optional<bool> theirs);

// A ticket's keys as a session that is not an administrator's is shown them: without a
// password's digest, whatever the ticket's type.
bool holdsPassword(const std::vector<KeyValue>& keys);
std::vector<KeyValue> withoutPassword(std::vector<KeyValue> keys);

}  // namespace dravix
