// A user account as the server keeps it: the password only as a salted SHA-256 hash.
#pragma once

#include <dravix/SimServer.h>

#include <cstdint>
#include <string>

namespace dravix {

struct Credentials {
    std::string salt;
    std::string hash;
    int id = 0;
    int accessLevel = 0;
    bool locked = false;
    uint32_t clientKinds = 0;

    static Credentials make(const SimUser& user);
    bool matches(const std::string& password) const;
};

}  // namespace dravix
