// Reads a seed folder: ticket XML files named <type>_<id>.xml and an optional users.txt with one
// account per line: name password id accessLevel [locked(0/1) [clientKinds]] ('#' starts a comment),
// and an optional macros.txt with one path macro per line: NAME folder (relative to the root).
#pragma once

#include <dravix/SimServer.h>

#include <string>
#include <vector>

namespace dravix {

struct SeedTicket {
    int type = 0;
    int id = 0;
    std::vector<KeyValue> keys;
};

struct SeedData {
    std::vector<SeedTicket> tickets;
    std::vector<SimUser> users;
    std::vector<std::pair<std::string, std::string>> macros;  // name -> folder below the root
};

bool loadSeedFolder(const std::string& folder, SeedData& out, std::string& why);
bool parseUsers(const std::string& text, std::vector<SimUser>& out, std::string& why);
bool parseMacros(const std::string& text, std::vector<std::pair<std::string, std::string>>& out, std::string& why);

}  // namespace dravix
