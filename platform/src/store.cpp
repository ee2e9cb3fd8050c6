#include "store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/errors.h"
#include "platform/machine.h"

namespace plat::detail {
namespace {

thread_local bool tLastUpdateLost = false;

// A missing store is an empty one; a store that does not parse is not.
bool load(pugi::xml_document& doc, const std::string& path) {
  const pugi::xml_parse_result parsed = doc.load_file(path.c_str());
  if (parsed || parsed.status == pugi::status_file_not_found) {
    if (!parsed) doc.reset();
    return true;
  }
  return false;
}

pugi::xml_node rootOf(pugi::xml_document& doc, const char* rootName) {
  pugi::xml_node root = doc.child(rootName);
  if (!root) root = doc.append_child(rootName);
  return root;
}

bool save(const pugi::xml_document& doc, const std::string& path) {
  const std::string temp = path + ".new";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0640);
  if (fd < 0) {
    setLastError(fromErrno(errno));
    return false;
  }
  ::fchmod(fd, 0660);  // shared by the print path and the helper; never world-readable
  struct Writer : pugi::xml_writer {
    int fd;
    bool ok = true;
    void write(const void* data, size_t size) override {
      const char* p = static_cast<const char*>(data);
      while (size > 0 && ok) {
        const ssize_t n = ::write(fd, p, size);
        if (n <= 0) {
          ok = false;
          break;
        }
        p += n;
        size -= static_cast<size_t>(n);
      }
    }
  } writer;
  writer.fd = fd;
  doc.save(writer, "  ");
  const bool ok = writer.ok && ::fsync(fd) == 0;
  const int writeError = errno;
  ::close(fd);
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    setLastError(fromErrno(ok ? errno : (writeError != 0 ? writeError : EIO)));
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace

StoreLock::StoreLock(const std::string& storePath) {
  ensureRoot();
  const std::string lockPath = storePath + ".lock";
  fd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ >= 0) {
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
}

StoreLock::~StoreLock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

bool updateStore(const std::string& relativeName, const char* rootName,
                 const std::function<bool(pugi::xml_node root)>& fn) {
  const std::string path = rootPath(relativeName);
  const StoreLock lock(path);
  pugi::xml_document doc;
  if (!load(doc, path)) {
    tLastUpdateLost = true;
    setLastError(kInvalidData);
    return false;
  }
  const bool changed = fn(rootOf(doc, rootName));
  // Set after `fn`, which may change another store on the way.
  tLastUpdateLost = changed && !save(doc, path);
  return changed && !tLastUpdateLost;
}

bool lastUpdateLost() { return tLastUpdateLost; }

void readStore(const std::string& relativeName, const char* rootName,
               const std::function<void(pugi::xml_node root)>& fn) {
  const std::string path = rootPath(relativeName);
  const StoreLock lock(path);
  pugi::xml_document doc;
  if (!load(doc, path)) doc.reset();
  fn(rootOf(doc, rootName));
}

std::string lowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace plat::detail
