#pragma once
// Small XML stores below the machine root, shared by several processes: each read-modify-write
// runs under an exclusive flock on "<store>.lock". They live in the folder "stores", which the
// print path (root) and the session's helper (a member of the shared group) both write.
#include <pugixml.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace plat::detail {

class StoreLock {
 public:
  explicit StoreLock(const std::string& path);
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

 private:
  int fd_ = -1;
};

// Loads the store (an empty document with `rootName` when the file is missing), runs `fn`
// under the lock and saves when `fn` returns true. Returns what `fn` returned, and false when
// the change was lost: a store file that does not parse (kept as it is, kInvalidData) or a
// write that failed (the file keeps its earlier contents).
// The stores folder, made when missing: setgid, for the owner and the shared group only.
std::string storesFolder();
// The path of a store file in the stores folder, made when missing. A store still in the machine
// root itself, where earlier versions kept it, is moved there first.
std::string storePath(const std::string& name);

// A whole file, never read through a link; nullopt when it cannot be read (errno says why).
// With `share`, a file the caller owns is opened to the shared group on the way (a store made
// before the machine root had its group).
std::optional<std::string> readFileNoFollow(const std::string& path, bool share = false);

bool updateStore(const std::string& relativeName, const char* rootName,
                 const std::function<bool(pugi::xml_node root)>& fn);
// True when the last updateStore of this thread lost its change; the last error says why.
bool lastUpdateLost();
// Read-only view under the lock.
void readStore(const std::string& relativeName, const char* rootName,
               const std::function<void(pugi::xml_node root)>& fn);

// Lower-case ASCII copy, for the case-insensitive names of registry keys and printers.
std::string lowerAscii(std::string text);
// Whether two names are the same but for ASCII case.
bool sameName(std::string_view a, std::string_view b);

// Sets the calling thread's last error to `code` and answers false.
bool fail(std::uint32_t code);

}  // namespace plat::detail
