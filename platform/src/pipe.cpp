/*
 * Offers named pipes on top of Unix sequenced-packet sockets, whose files lie in one folder below
 * the machine root. A server claims its name with a lock file, binds the socket and hands out
 * connections through accept, while clients find it through the same mapping from name to path.
 * With an idle limit set, the server holds new clients itself until they send something, hang up
 * or are dropped. A second, internal pipe lets shutdown wake a blocked accept. Outcomes are
 * reported through the last-error value beside the return value.
 */
#include "platform/pipe.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <deque>
#include <thread>
#include <vector>

#include "platform/errors.h"
#include "platform/machine.h"

namespace plat {
namespace {

bool fillAddress(const std::string& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  // The path must be shorter than the field, so that a zero byte from the cleared structure ends
  // it.
  if (path.size() >= sizeof address.sun_path) return false;
  path.copy(address.sun_path, path.size());
  return true;
}

int connectTo(const std::string& path) {
  sockaddr_un address;
  if (!fillAddress(path, address)) return -1;
  const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    // close may change errno, which connectPipe reads to choose its error.
    const int err = errno;
    ::close(fd);
    errno = err;
    return -1;
  }
  return fd;
}

}  // namespace

std::string pipeShortName(std::string_view pipeName) {
  constexpr std::string_view kPrefix = "\\\\.\\pipe\\";
  if (pipeName.substr(0, kPrefix.size()) == kPrefix) pipeName.remove_prefix(kPrefix.size());
  std::string name(pipeName);
  for (char& c : name) {
    // Separators are replaced so that the name stays a single file name: \\.\pipe\a\b becomes a_b.
    if (c == '\\' || c == '/') c = '_';
  }
  return name;
}

std::optional<std::string> pipeSocketPath(std::string_view pipeName) {
  const std::string path = rootPath("pipe/" + pipeShortName(pipeName));
  // Checked here for servers and clients alike, before a socket or lock file is made.
  if (path.size() >= sizeof(sockaddr_un::sun_path)) {
    setLastError(kInvalidParameter);
    return std::nullopt;
  }
  return path;
}

PipeConnection::~PipeConnection() { close(); }

PipeConnection& PipeConnection::operator=(PipeConnection&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = other.fd_;
    // The descriptor must have a single owner, or the other object's destructor would close it
    // under this one.
    other.fd_ = -1;
  }
  return *this;
}

std::optional<std::string> PipeConnection::readMessage(std::size_t maxBytes) {
  if (fd_ < 0) {
    setLastError(kInvalidHandle);
    return std::nullopt;
  }
  // At least one byte, so that there is a real buffer even for maxBytes 0.
  std::vector<char> buffer(maxBytes == 0 ? 1 : maxBytes);
  ssize_t n;
  do {
    // MSG_TRUNC makes the kernel report the whole message's length.
    n = ::recv(fd_, buffer.data(), maxBytes, MSG_TRUNC);
  } while (n < 0 && errno == EINTR);
  if (n < 0) {
    setLastError(fromErrno(errno));
    return std::nullopt;
  }
  // The peer has closed the connection. An empty message gives the same result and cannot be told
  // apart from that.
  if (n == 0) {
    setLastError(kBrokenPipe);
    return std::nullopt;
  }
  // A message of 300 bytes read with maxBytes 256 reports 300 and ends here. Its data is lost,
  // since a packet is taken off the socket whole; the next read gets the next message.
  if (static_cast<std::size_t>(n) > maxBytes) {
    setLastError(kMoreData);
    return std::nullopt;
  }
  setLastError(kSuccess);
  return std::string(buffer.data(), static_cast<std::size_t>(n));
}

bool PipeConnection::writeMessage(std::string_view bytes) {
  if (fd_ < 0) {
    setLastError(kInvalidHandle);
    return false;
  }
  ssize_t n;
  do {
    // Without MSG_NOSIGNAL, writing to a peer that has gone would raise SIGPIPE, which ends the
    // process by default.
    n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  } while (n < 0 && errno == EINTR);
  if (n < 0 || static_cast<std::size_t>(n) != bytes.size()) {
    setLastError(n < 0 ? fromErrno(errno) : kBrokenPipe);
    return false;
  }
  setLastError(kSuccess);
  return true;
}

PeerCredentials PipeConnection::peer() const {
  ucred cred{};
  socklen_t size = sizeof cred;
  // The ids that stand for a failed query match neither root nor a real user, so acceptOne turns
  // such a client away.
  if (fd_ < 0 || ::getsockopt(fd_, SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0) return {0, static_cast<uid_t>(-1), static_cast<gid_t>(-1)};
  return {cred.pid, cred.uid, cred.gid};
}

void PipeConnection::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

// Holds accepted clients that have not sent anything yet. They are queued in order of arrival with
// the idle time added, so under an unchanged limit the front one expires first. An idleMs of 0
// switches the holding off.
struct PipeServer::Waiting {
  using Clock = std::chrono::steady_clock;
  struct Client {
    PipeConnection connection;
    Clock::time_point deadline;
  };
  std::uint32_t idleMs = 0;
  std::size_t maxWaiting = 0;
  DropHandler onDrop;
  std::deque<Client> clients;
};

PipeServer::PipeServer(int fd, int lockFd, std::string path)
    : fd_(fd), lockFd_(lockFd), path_(std::move(path)), waiting_(std::make_unique<Waiting>()) {}

std::unique_ptr<PipeServer> PipeServer::create(std::string_view pipeName) {
  const auto path = pipeSocketPath(pipeName);
  if (!path) return nullptr;
  ensureRoot();
  const std::string folder = rootPath("pipe");
  ::mkdir(folder.c_str(), 0700);
  ::chmod(folder.c_str(), 0700);
  // The lock is a file of its own because the socket file is removed and made anew for each
  // server. The kernel frees the lock when its holder exits, however that happens.
  const std::string lockPath = *path + ".lock";
  const int lockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lockFd < 0) {
    setLastError(fromErrno(errno));
    return nullptr;
  }
  // Does not wait: when another server holds the name, the call fails at once.
  if (::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
    ::close(lockFd);
    setLastError(kPipeBusy);
    return nullptr;
  }
  // Holding the lock, this server owns the name: a socket there belongs to a server that has gone.
  ::unlink(path->c_str());
  sockaddr_un address;
  // The result needs no check, as pipeSocketPath has already refused a path that is too long.
  fillAddress(*path, address);
  const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  struct stat bound {};
  // The modes are set before listen, so no client can connect while wider ones still apply.
  if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::fchmod(fd, 0600) != 0 ||
      ::chmod(path->c_str(), 0600) != 0 || ::listen(fd, 255) != 0 || ::stat(path->c_str(), &bound) != 0) {
    // Recorded before the close calls, which may change errno.
    setLastError(fromErrno(errno));
    if (fd >= 0) ::close(fd);
    ::close(lockFd);
    return nullptr;
  }
  std::unique_ptr<PipeServer> server(new PipeServer(fd, lockFd, *path));
  // Lets the destructor recognise its own socket file and leave a different one at that path
  // alone.
  server->inode_ = bound.st_ino;
  int wake[2];
  if (::pipe2(wake, O_CLOEXEC) == 0) {
    server->wakeRead_ = wake[0];
    server->wakeWrite_ = wake[1];
  }
  setLastError(kSuccess);
  return server;
}

PipeServer::~PipeServer() {
  if (fd_ >= 0) {
    ::close(fd_);
    // Only the socket this server bound goes; the lock is released after it.
    struct stat now {};
    if (::stat(path_.c_str(), &now) == 0 && now.st_ino == inode_) ::unlink(path_.c_str());
  }
  if (lockFd_ >= 0) ::close(lockFd_);
  if (wakeRead_ >= 0) ::close(wakeRead_);
  if (wakeWrite_ >= 0) ::close(wakeWrite_);
}

void PipeServer::setLimits(std::uint32_t idleMs, std::size_t maxWaiting, DropHandler onDrop) {
  waiting_->idleMs = idleMs;
  // With 0, each held client would be dropped as soon as it was queued.
  waiting_->maxWaiting = maxWaiting == 0 ? 1 : maxWaiting;
  waiting_->onDrop = std::move(onDrop);
}

void PipeServer::drop(PipeConnection& connection, PipeDrop why) const {
  // Read before closing, as a closed connection no longer knows its peer and the handler needs it.
  const PeerCredentials peer = connection.peer();
  connection.close();
  if (waiting_->onDrop) waiting_->onDrop(peer, why);
}

// The next connected client of an allowed user; nullopt when none is pending or on a failure
// (the last error tells which).
std::optional<PipeConnection> PipeServer::acceptOne() {
  const int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
  if (client < 0) {
    setLastError(fromErrno(errno));
    return std::nullopt;
  }
  PipeConnection connection(client);
  const PeerCredentials peer = connection.peer();
  // Only the local system (root) and the server's own user may talk to it.
  if (peer.uid == 0 || peer.uid == ::geteuid()) return connection;
  drop(connection, PipeDrop::ForeignPeer);
  // Set after drop, because the handler it calls may change the last error.
  setLastError(kAccessDenied);
  return std::nullopt;
}

// Each round drops expired clients, polls the listener, the wake pipe and the held clients, then
// returns a held client with activity or takes in a new one. Held clients go before new ones.
// Without an idle limit a new client is returned straight away.
std::optional<PipeConnection> PipeServer::accept() {
  using Clock = Waiting::Clock;
  auto& clients = waiting_->clients;
  for (;;) {
    const auto now = Clock::now();
    while (!clients.empty() && clients.front().deadline <= now) {
      drop(clients.front().connection, PipeDrop::Idle);
      clients.pop_front();
    }
    // Kept for hasWaitingClients, which reads this count instead of the queue.
    waitingCount_ = clients.size();
    // Slot 0 is the listener and slot 1 the wake pipe, so slot i belongs to held client i - 2.
    std::vector<pollfd> fds = {{fd_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
    for (auto& c : clients) fds.push_back({c.connection.handle(), POLLIN, 0});
    int timeout = -1;
    if (!clients.empty()) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(clients.front().deadline - now);
      // The cast rounds down, so one is added: with 9.6 ms left, poll waits 10 ms rather than
      // waking just before the deadline.
      timeout = static_cast<int>(left.count()) + 1;
    }
    const int ready = ::poll(fds.data(), fds.size(), timeout);
    if (ready < 0 && errno == EINTR) continue;
    // The wake byte is not read, so once shutdown has written it, later calls return at once too.
    if (ready < 0 || (fds[1].revents & POLLIN)) {
      setLastError(ready < 0 ? fromErrno(errno) : kInvalidHandle);
      return std::nullopt;
    }
    for (std::size_t i = 2; i < fds.size(); ++i) {
      // A hang-up or error also counts as activity; the caller then learns of it when reading.
      if (fds[i].revents == 0) continue;
      PipeConnection connection = std::move(clients[i - 2].connection);
      clients.erase(clients.begin() + static_cast<std::ptrdiff_t>(i - 2));
      waitingCount_ = clients.size();
      setLastError(kSuccess);
      return connection;
    }
    if ((fds[0].revents & POLLIN) == 0) continue;
    auto connection = acceptOne();
    if (!connection) {
      const std::uint32_t error = lastError();
      // A client turned away must not end the wait for others.
      if (error == kAccessDenied) continue;
      if (errno == EINTR || errno == ECONNABORTED) continue;
      if (errno == EMFILE || errno == ENFILE) {
        // Out of descriptors: the oldest waiting client makes room, or a pause lets some close.
        if (!clients.empty()) {
          drop(clients.front().connection, PipeDrop::TooMany);
          clients.pop_front();
        } else {
          std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        continue;
      }
      setLastError(error);
      return std::nullopt;
    }
    if (waiting_->idleMs == 0) {
      setLastError(kSuccess);
      return connection;
    }
    clients.push_back({std::move(*connection), Clock::now() + std::chrono::milliseconds(waiting_->idleMs)});
    // The newest client stays and the oldest goes: with a limit of 2, a third arrival drops the
    // first.
    if (clients.size() > waiting_->maxWaiting) {
      drop(clients.front().connection, PipeDrop::TooMany);
      clients.pop_front();
    }
  }
}

void PipeServer::shutdown() {
  if (wakeWrite_ >= 0) {
    const char byte = 1;
    [[maybe_unused]] const auto n = ::write(wakeWrite_, &byte, 1);
  }
}

bool PipeServer::hasWaitingClients() const {
  if (waitingCount_ > 0) return true;
  // Polls without waiting. A connection not yet accepted counts as well, even one that acceptOne
  // would refuse.
  pollfd listening{fd_, POLLIN, 0};
  return ::poll(&listening, 1, 0) > 0 && (listening.revents & POLLIN) != 0;
}

std::optional<PipeConnection> connectPipe(std::string_view pipeName) {
  const auto path = pipeSocketPath(pipeName);
  if (!path) return std::nullopt;
  const int fd = connectTo(*path);
  if (fd < 0) {
    // Only a denied permission is told apart. Other failures, such as a socket file nobody listens
    // on, look as if the pipe did not exist.
    setLastError(errno == EACCES ? kAccessDenied : kFileNotFound);
    return std::nullopt;
  }
  setLastError(kSuccess);
  return PipeConnection(fd);
}

}  // namespace plat
