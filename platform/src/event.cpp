#include "platform/event.h"

#include <fcntl.h>
#include <semaphore.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "platform/errors.h"
#include "platform/machine.h"

namespace plat {
namespace {

std::uint64_t hash(std::string_view text) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (const char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ULL;
  }
  return h;
}

sem_t* asSem(void* handle) { return static_cast<sem_t*>(handle); }

// The folder of the setters' locks, made by whoever comes first.
std::string lockFolder() {
  ensureRoot();
  const std::string folder = rootPath("events");
  ensureSharedFolder(folder);
  return folder;
}

// Only the owner and the shared group open an event; never through a link.
bool shareEvent(const std::string& object) {
  const int fd = ::open(("/dev/shm/sem." + object.substr(1)).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  const unsigned group = sharedGroup();
  const bool shared = ::fchmod(fd, 0660) == 0 && (group == 0 || ::fchown(fd, static_cast<uid_t>(-1), group) == 0);
  ::close(fd);
  return shared;
}

// Setters of one event, in any process, take turns: a look at the count and the post that
// follows it are one step, so that two setters leave the event set once. The lock is one of a
// few files below the machine root, chosen by the name.
class SetterLock {
 public:
  explicit SetterLock(std::string_view objectName) {
    const std::string folder = lockFolder();
    char file[32];
    std::snprintf(file, sizeof file, "/set-%02u.lock", static_cast<unsigned>(hash(objectName) % 64));
    fd_ = ::open((folder + file).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0660);
    if (fd_ >= 0) {
      while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
      }
    }
  }
  ~SetterLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  SetterLock(const SetterLock&) = delete;
  SetterLock& operator=(const SetterLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace

std::string NamedEvent::objectName(std::string_view name) {
  // Hashes keep '\' and long names out of the object name; the root's hash keeps machine
  // roots (test runs) apart.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "/vlt-%016llx-%016llx", static_cast<unsigned long long>(hash(machineRoot())),
                static_cast<unsigned long long>(hash(name)));
  return buffer;
}

NamedEvent::NamedEvent(void* handle, std::string objectName, bool owner)
    : handle_(handle), objectName_(std::move(objectName)), owner_(owner) {}

std::optional<NamedEvent> NamedEvent::create(std::string_view name) {
  std::string object = objectName(name);
  sem_t* sem = ::sem_open(object.c_str(), O_CREAT, 0660, 0);
  if (sem == SEM_FAILED) {
    setLastError(fromErrno(errno));
    return std::nullopt;
  }
  // The waiter and the helper may run as different users of one group; nobody else signals it.
  shareEvent(object);
  lockFolder();
  setLastError(kSuccess);
  return NamedEvent(sem, std::move(object), true);
}

std::optional<NamedEvent> NamedEvent::open(std::string_view name) {
  std::string object = objectName(name);
  sem_t* sem = ::sem_open(object.c_str(), 0);
  if (sem == SEM_FAILED) {
    setLastError(errno == ENOENT ? kFileNotFound : fromErrno(errno));
    return std::nullopt;
  }
  setLastError(kSuccess);
  return NamedEvent(sem, std::move(object), false);
}

NamedEvent::NamedEvent(NamedEvent&& other) noexcept
    : handle_(other.handle_), objectName_(std::move(other.objectName_)), owner_(other.owner_) {
  other.handle_ = nullptr;
  other.owner_ = false;
}

NamedEvent& NamedEvent::operator=(NamedEvent&& other) noexcept {
  if (this != &other) {
    close();
    handle_ = other.handle_;
    objectName_ = std::move(other.objectName_);
    owner_ = other.owner_;
    other.handle_ = nullptr;
    other.owner_ = false;
  }
  return *this;
}

NamedEvent::~NamedEvent() { close(); }

bool NamedEvent::set() {
  if (!handle_) {
    setLastError(kInvalidHandle);
    return false;
  }
  const SetterLock lock(objectName_);
  int value = 0;
  if (::sem_getvalue(asSem(handle_), &value) == 0 && value > 0) {
    setLastError(kSuccess);
    return true;
  }
  if (::sem_post(asSem(handle_)) != 0) {
    setLastError(fromErrno(errno));
    return false;
  }
  setLastError(kSuccess);
  return true;
}

bool NamedEvent::wait(std::uint32_t timeoutMs) {
  if (!handle_) return false;
  timespec deadline{};
  ::clock_gettime(CLOCK_REALTIME, &deadline);
  deadline.tv_sec += timeoutMs / 1000;
  deadline.tv_nsec += static_cast<long>(timeoutMs % 1000) * 1000000L;
  if (deadline.tv_nsec >= 1000000000L) {
    deadline.tv_sec += 1;
    deadline.tv_nsec -= 1000000000L;
  }
  for (;;) {
    if (::sem_timedwait(asSem(handle_), &deadline) == 0) return true;
    if (errno != EINTR) return false;
  }
}

void NamedEvent::close() {
  if (!handle_) return;
  ::sem_close(asSem(handle_));
  if (owner_) ::sem_unlink(objectName_.c_str());
  handle_ = nullptr;
  owner_ = false;
}

}  // namespace plat
