/*
 * Maps remote path texts to absolute paths by string work alone, without asking the file system
 * whether anything exists. Resolving is strict and yields nothing for a text it cannot place,
 * while expanding is lenient and hands such a text back. Both read the same macro table, and a new
 * macro folder goes through resolve first, so the table gets an absolute folder from it.
 */
#include "RemotePaths.h"

#include <vector>

namespace dravix {

RemotePaths::RemotePaths(std::string root, std::map<std::string, std::string> macros)
    : root_(std::move(root)), macros_(std::move(macros)) {
    while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
}

// A folder may itself start with a known macro, since resolve expands it before it is stored.
bool RemotePaths::addMacro(const std::string& name, const std::string& relativeFolder) {
    if (name.empty() || name.find_first_of("()$/\\") != std::string::npos) return false;
    if (relativeFolder.empty() || relativeFolder[0] == '/' || relativeFolder.find('\\') != std::string::npos) return false;
    const auto folder = resolve(relativeFolder);
    if (!folder) return false;
    const auto it = macros_.find(name);
    if (it != macros_.end()) return it->second == *folder;  // the same seed loaded again
    macros_[name] = *folder;
    return true;
}

std::string RemotePaths::expand(const std::string& text) const {
    if (text.size() < 4 || text.compare(0, 2, "$(") != 0) return text;
    const size_t close = text.find(')');
    if (close == std::string::npos) return text;
    const auto it = macros_.find(text.substr(2, close - 2));
    if (it == macros_.end()) return text;
    return it->second + text.substr(close + 1);
}

std::optional<std::string> RemotePaths::resolve(const std::string& remote) const {
    if (remote.find('\0') != std::string::npos) return std::nullopt;
    std::string path = remote;
    for (char& c : path)
        if (c == '\\') c = '/';
    std::string base = root_;
    std::string rest;
    if (path.compare(0, 2, "$(") == 0) {
        const size_t close = path.find(')');
        if (close == std::string::npos) return std::nullopt;
        const auto it = macros_.find(path.substr(2, close - 2));
        if (it == macros_.end()) return std::nullopt;
        base = it->second;
        rest = path.substr(close + 1);
        // "$(JOB)x" is refused: the folder name must end at the macro.
        if (!rest.empty() && rest[0] != '/') return std::nullopt;
    } else if (!path.empty() && path[0] == '/') {
        // The slash belongs to the compared prefix: with root "/srv/data", "/srv/database/x" does
        // not match.
        if (path.compare(0, root_.size() + 1, root_ + "/") != 0) return std::nullopt;
        rest = path.substr(root_.size());
    } else {
        rest = path;
    }
    std::vector<std::string> segments;
    size_t start = 0;
    // Empty and "." segments are dropped, so "a//./b" becomes "a/b".
    while (start <= rest.size()) {
        size_t end = rest.find('/', start);
        if (end == std::string::npos) end = rest.size();
        const std::string seg = rest.substr(start, end - start);
        if (seg == "..") return std::nullopt;
        if (!seg.empty() && seg != ".") segments.push_back(seg);
        start = end + 1;
    }
    if (segments.empty()) return std::nullopt;
    std::string out = base;
    for (const auto& s : segments) out += "/" + s;
    return out;
}

}  // namespace dravix
