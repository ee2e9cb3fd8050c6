#pragma once
// Small XML stores below the machine root, shared by several processes: each read-modify-write
// runs under an exclusive flock on "<store>.lock".
#include <pugixml.hpp>

#include <functional>
#include <string>

namespace plat::detail {

class StoreLock {
 public:
  explicit StoreLock(const std::string& storePath);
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
bool updateStore(const std::string& relativeName, const char* rootName,
                 const std::function<bool(pugi::xml_node root)>& fn);
// True when the last updateStore of this thread lost its change; the last error says why.
bool lastUpdateLost();
// Read-only view under the lock.
void readStore(const std::string& relativeName, const char* rootName,
               const std::function<void(pugi::xml_node root)>& fn);

// Lower-case ASCII copy, for the case-insensitive names of registry keys and printers.
std::string lowerAscii(std::string text);

}  // namespace plat::detail
