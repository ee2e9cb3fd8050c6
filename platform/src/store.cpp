#include "store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>

#include "platform/machine.h"

namespace plat::detail {
namespace {

pugi::xml_node rootOf(pugi::xml_document& doc, const char* rootName) {
  pugi::xml_node root = doc.child(rootName);
  if (!root) root = doc.append_child(rootName);
  return root;
}

bool save(const pugi::xml_document& doc, const std::string& path) {
  const std::string temp = path + ".new";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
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
  ::close(fd);
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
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
  doc.load_file(path.c_str());
  if (!fn(rootOf(doc, rootName))) return false;
  save(doc, path);
  return true;
}

void readStore(const std::string& relativeName, const char* rootName,
               const std::function<void(pugi::xml_node root)>& fn) {
  const std::string path = rootPath(relativeName);
  const StoreLock lock(path);
  pugi::xml_document doc;
  doc.load_file(path.c_str());
  fn(rootOf(doc, rootName));
}

std::string lowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace plat::detail
