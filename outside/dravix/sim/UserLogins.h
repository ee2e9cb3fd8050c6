// Who may log in. Every login name is the "User/Name" of a user ticket (type 1): the first such
// ticket decides. Its "User/Password" (the upper-case hexadecimal MD5 digest of the UTF-8
// password, as the clients write it) decides when present; else the password of the seeded
// account whose id is the ticket's "User/ID". "User/Locked" non-zero refuses; "User/ClientKinds"
// limits the client kinds, and without it every kind may log in. A deleted ticket takes its
// login with it, a renamed one moves it to the new name.
#pragma once

#include <dravix/SimServer.h>
#include <settara/SticketTypes.h>

#include "Credentials.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dravix {

// What one user ticket says about its login.
struct UserTicketLogin {
    int ticketId = -1;
    std::optional<std::string> name;
    std::optional<std::string> digest;
    std::optional<int> userId;
    std::optional<int> accessLevel;
    bool locked = false;
    std::optional<uint32_t> clientKinds;

    static UserTicketLogin read(int ticketId, const STICKET_ACCESS* ticket);
};

struct LoginCheck {
    int code = 0;  // 0, or the COMERR_ code of the refusal
    int userId = 0;
    int accessLevel = 0;
    int ticketId = -1;  // the user ticket that logged in
};

class UserLogins {
public:
    // The seeded account's password is kept only as a salted hash.
    void addAccount(const SimUser& user);
    // tickets: the server's user tickets in id order. The password is compared, never kept.
    LoginCheck check(const std::vector<UserTicketLogin>& tickets, const std::string& name, const std::string& password,
                     uint32_t clientKind, bool checkKind) const;

private:
    bool passwordMatches(const UserTicketLogin& ticket, const std::string& password) const;

    std::map<int, Credentials> accounts_;  // by user id
};

// The digest the clients store: upper-case hexadecimal MD5 of the bytes.
std::string md5HexUpper(const std::string& bytes);

}  // namespace dravix
