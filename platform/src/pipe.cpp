#include "platform/pipe.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/errors.h"
#include "platform/machine.h"

namespace plat {
namespace {

bool fillAddress(const std::string& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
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
    if (c == '\\' || c == '/') c = '_';
  }
  return name;
}

std::optional<std::string> pipeSocketPath(std::string_view pipeName) {
  const std::string path = rootPath("pipe/" + pipeShortName(pipeName));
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
    other.fd_ = -1;
  }
  return *this;
}

std::optional<std::string> PipeConnection::readMessage(std::size_t maxBytes) {
  if (fd_ < 0) {
    setLastError(kInvalidHandle);
    return std::nullopt;
  }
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
  if (n == 0) {
    setLastError(kBrokenPipe);
    return std::nullopt;
  }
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
  if (fd_ < 0 || ::getsockopt(fd_, SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0) return {0, static_cast<uid_t>(-1), static_cast<gid_t>(-1)};
  return {cred.pid, cred.uid, cred.gid};
}

void PipeConnection::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

std::unique_ptr<PipeServer> PipeServer::create(std::string_view pipeName) {
  const auto path = pipeSocketPath(pipeName);
  if (!path) return nullptr;
  ensureRoot();
  const std::string folder = rootPath("pipe");
  ::mkdir(folder.c_str(), 0700);
  ::chmod(folder.c_str(), 0700);
  if (const int probe = connectTo(*path); probe >= 0) {
    ::close(probe);
    setLastError(kPipeBusy);
    return nullptr;
  }
  ::unlink(path->c_str());  // a socket whose server has gone
  sockaddr_un address;
  fillAddress(*path, address);
  const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    setLastError(fromErrno(errno));
    return nullptr;
  }
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::fchmod(fd, 0600) != 0 ||
      ::chmod(path->c_str(), 0600) != 0 || ::listen(fd, 255) != 0) {
    setLastError(fromErrno(errno));
    ::close(fd);
    return nullptr;
  }
  std::unique_ptr<PipeServer> server(new PipeServer(fd, *path));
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
    ::unlink(path_.c_str());
  }
  if (wakeRead_ >= 0) ::close(wakeRead_);
  if (wakeWrite_ >= 0) ::close(wakeWrite_);
}

std::optional<PipeConnection> PipeServer::accept() {
  for (;;) {
    pollfd fds[2] = {{fd_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
    const int ready = ::poll(fds, wakeRead_ >= 0 ? 2 : 1, -1);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0 || (fds[1].revents & POLLIN)) {
      setLastError(ready < 0 ? fromErrno(errno) : kInvalidHandle);
      return std::nullopt;
    }
    const int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      setLastError(fromErrno(errno));
      return std::nullopt;
    }
    PipeConnection connection(client);
    const PeerCredentials peer = connection.peer();
    // Only the local system (root) and the server's own user may talk to it.
    if (peer.uid == 0 || peer.uid == ::geteuid()) {
      setLastError(kSuccess);
      return connection;
    }
  }
}

void PipeServer::shutdown() {
  if (wakeWrite_ >= 0) {
    const char byte = 1;
    [[maybe_unused]] const auto n = ::write(wakeWrite_, &byte, 1);
  }
}

std::optional<PipeConnection> connectPipe(std::string_view pipeName) {
  const auto path = pipeSocketPath(pipeName);
  if (!path) return std::nullopt;
  const int fd = connectTo(*path);
  if (fd < 0) {
    setLastError(errno == EACCES ? kAccessDenied : kFileNotFound);
    return std::nullopt;
  }
  setLastError(kSuccess);
  return PipeConnection(fd);
}

}  // namespace plat
