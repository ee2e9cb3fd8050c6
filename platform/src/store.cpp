#include "store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform/errors.h"
#include "platform/machine.h"

namespace plat::detail {
namespace {

thread_local bool tLastUpdateLost = false;
constexpr const char* kStoreFolder = "stores";

// A missing store is an empty one; one that does not parse or cannot be read is not (the
// last error says why).
bool load(pugi::xml_document& doc, const std::string& path) {
  errno = 0;
  const auto text = readFileNoFollow(path, true);
  if (!text) {
    doc.reset();
    if (errno == ENOENT) return true;
    setLastError(fromErrno(errno != 0 ? errno : EIO));
    return false;
  }
  if (doc.load_buffer(text->data(), text->size())) return true;
  setLastError(kInvalidData);
  return false;
}

// A store an earlier version kept in the machine root moves into the stores folder, unless the
// folder holds one already.
void moveIntoStores(const std::string& oldPath, const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 || ::lstat(oldPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  ::renameat2(AT_FDCWD, oldPath.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE);  // shared at its first read
}

pugi::xml_node rootOf(pugi::xml_document& doc, const char* rootName) {
  pugi::xml_node root = doc.child(rootName);
  if (!root) root = doc.append_child(rootName);
  return root;
}

bool save(const pugi::xml_document& doc, const std::string& path) {
  // Made afresh: whatever another member of the group left under this name is never followed.
  const std::string temp = path + ".new";
  ::unlink(temp.c_str());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0640);
  if (fd < 0) {
    setLastError(fromErrno(errno));
    return false;
  }
  shareOpenFile(fd);  // shared by the print path and the helper; never world-readable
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
  // Flushed before the rename: after a power cut the store is the old one or the new one,
  // never an empty file on a file system that orders neither.
  const bool flushed = writer.ok && ::fsync(fd) == 0;
  const int writeError = errno;
  const bool ok = ::close(fd) == 0 && flushed;
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    setLastError(fromErrno(ok ? errno : (writeError != 0 ? writeError : EIO)));
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace

std::string storesFolder() {
  ensureRoot();
  const std::string folder = rootPath(kStoreFolder);
  ensureSharedFolder(folder);
  return folder;
}

std::string storePath(const std::string& name) {
  const std::string path = storesFolder() + "/" + name;
  moveIntoStores(rootPath(name), path);
  return path;
}

std::optional<std::string> readFileNoFollow(const std::string& path, bool share) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  if (share) shareOpenFile(fd);
  std::string text;
  std::vector<char> buffer(64 * 1024);
  for (;;) {
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int err = errno;
      ::close(fd);
      if (n == 0) return text;
      errno = err;
      return std::nullopt;
    }
    text.append(buffer.data(), static_cast<std::size_t>(n));
  }
}

StoreLock::StoreLock(const std::string& path) {
  ensureRoot();
  // A lock another user made can still be taken through a read-only descriptor.
  const std::string lockPath = path + ".lock";
  fd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0660);
  if (fd_ < 0 && errno == EACCES) fd_ = ::open(lockPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (lockPath.rfind(rootPath(kStoreFolder) + "/", 0) == 0) shareOpenFile(fd_);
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
  const std::string path = storePath(relativeName);
  const StoreLock lock(path);
  pugi::xml_document doc;
  if (!load(doc, path)) {
    tLastUpdateLost = true;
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
  const std::string path = storePath(relativeName);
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

bool sameName(std::string_view a, std::string_view b) {
  return lowerAscii(std::string(a)) == lowerAscii(std::string(b));
}

bool fail(std::uint32_t code) {
  setLastError(code);
  return false;
}

}  // namespace plat::detail
