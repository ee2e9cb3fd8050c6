/*
 * Reads a seed folder into plain SeedData, without touching a server. loadSeedFolder takes the
 * ticket files first, then the optional users.txt and macros.txt, whose texts go through
 * fieldLines to parseUsers and parseMacros. The first failure stops the load with a reason in why,
 * and what was read before it stays in out, so a caller should use out only after true.
 */
#include "SeedLoader.h"

#include "../protocol/TicketIO.h"

#include <settara/Sticket.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace dravix {

namespace {

// Lines without the part after '#', split at blanks; empty lines left out.
std::vector<std::pair<int, std::vector<std::string>>> fieldLines(const std::string& text) {
    // Each line keeps its number in the file, counted before blank and comment lines are dropped,
    // so that messages point at the right place.
    std::vector<std::pair<int, std::vector<std::string>>> lines;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // The cut is made wherever '#' stands, even inside a word, so no field can contain one.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream fields(line);
        std::vector<std::string> f;
        for (std::string s; fields >> s;) f.push_back(s);
        if (!f.empty()) lines.emplace_back(number, std::move(f));
    }
    return lines;
}

bool readText(const fs::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

}  // namespace

// Accounts are appended to out as they are read; those before a bad line remain there when false
// comes back.
bool parseUsers(const std::string& text, std::vector<SimUser>& out, std::string& why) {
    for (const auto& [number, f] : fieldLines(text)) {
        if (f.size() < 4 || f.size() > 6) {
            why = "users line " + std::to_string(number) + ": expected 4 to 6 fields";
            return false;
        }
        try {
            SimUser u;
            u.name = f[0];
            u.password = f[1];
            u.id = std::stoi(f[2]);
            u.accessLevel = std::stoi(f[3]);
            if (f.size() > 4) u.locked = std::stoi(f[4]) != 0;
            // Base 0 lets the number's prefix choose: "0x10" is 16, "010" is 8 and "10" is 10.
            if (f.size() > 5) u.clientKinds = static_cast<uint32_t>(std::stoul(f[5], nullptr, 0));
            out.push_back(u);
        } catch (const std::exception&) {
            why = "users line " + std::to_string(number) + ": bad number";
            return false;
        }
    }
    return true;
}

bool parseMacros(const std::string& text, std::vector<std::pair<std::string, std::string>>& out, std::string& why) {
    for (const auto& [number, f] : fieldLines(text)) {
        if (f.size() != 2) {
            why = "macros line " + std::to_string(number) + ": expected a name and a folder";
            return false;
        }
        out.emplace_back(f[0], f[1]);
    }
    return true;
}

bool loadSeedFolder(const std::string& folder, SeedData& out, std::string& why) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        why = "not a folder";
        return false;
    }
    // Both numbers may be negative, as in "5_-1.xml"; files with other names, users.txt among
    // them, are passed over.
    static const std::regex name(R"((-?\d+)_(-?\d+)\.xml)");
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string file = entry.path().filename().string();
        std::smatch m;
        if (!entry.is_regular_file() || !std::regex_match(file, m, name)) continue;
        // TicketPtr owns the ticket only for this round; readAllKeys takes the keys out of it.
        TicketPtr t(GetTicketFactory()->CreateTicket(entry.path().string().c_str()));
        if (!t) {
            why = "cannot read " + file;
            return false;
        }
        out.tickets.push_back({std::stoi(m[1]), std::stoi(m[2]), readAllKeys(t.get())});
    }
    if (ec) {
        why = ec.message();
        return false;
    }
    std::string text;
    const fs::path users = fs::path(folder) / "users.txt";
    // A missing file is fine, but one that exists and cannot be read or parsed fails the load.
    if (fs::exists(users, ec) && (!readText(users, text) || !parseUsers(text, out.users, why))) {
        // The parsers set why themselves, so an empty why means that reading failed. This needs
        // why to be empty on entry.
        if (why.empty()) why = "cannot read users.txt";
        return false;
    }
    const fs::path macros = fs::path(folder) / "macros.txt";
    if (fs::exists(macros, ec) && (!readText(macros, text) || !parseMacros(text, out.macros, why))) {
        if (why.empty()) why = "cannot read macros.txt";
        return false;
    }
    return true;
}

}  // namespace dravix
