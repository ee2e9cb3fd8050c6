#pragma once
// A local message pipe: a Unix domain socket of the sequenced-packet kind at
// <root>/pipe/<name>, in a folder only its owner can enter. Each write is one message;
// each read returns one whole message.
#include <sys/types.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// The part of a pipe name after "\\.\pipe\" ("\\.\pipe\Varnock_Veltrope" -> "Varnock_Veltrope").
std::string pipeShortName(std::string_view pipeName);
// The socket path of a pipe; nullopt (kInvalidParameter) when it would not fit a socket address.
std::optional<std::string> pipeSocketPath(std::string_view pipeName);

struct PeerCredentials {
  pid_t pid = 0;
  uid_t uid = 0;
  gid_t gid = 0;
};

class PipeConnection {
 public:
  explicit PipeConnection(int fd) : fd_(fd) {}
  ~PipeConnection();
  PipeConnection(PipeConnection&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  PipeConnection& operator=(PipeConnection&& other) noexcept;
  PipeConnection(const PipeConnection&) = delete;
  PipeConnection& operator=(const PipeConnection&) = delete;

  // Reads one message of at most `maxBytes`. A longer message is consumed and reported as
  // kMoreData (nullopt); a closed peer as kBrokenPipe.
  std::optional<std::string> readMessage(std::size_t maxBytes);
  bool writeMessage(std::string_view bytes);
  PeerCredentials peer() const;
  // The socket, for waiting on several connections at once.
  int handle() const { return fd_; }
  // Nothing is buffered on our side; kept for the callers' flush-then-disconnect order.
  bool flush() { return fd_ >= 0; }
  void close();

 private:
  int fd_ = -1;
};

// Why the server closed a client without handing it out.
enum class PipeDrop { ForeignPeer, Idle, TooMany };

class PipeServer {
 public:
  // Binds the pipe. The name is taken under a lock file beside the socket, so that of two
  // servers starting at once one binds and the other gets kPipeBusy; a socket left behind by
  // a server that has gone is replaced.
  static std::unique_ptr<PipeServer> create(std::string_view pipeName);
  ~PipeServer();
  PipeServer(const PipeServer&) = delete;
  PipeServer& operator=(const PipeServer&) = delete;

  using DropHandler = std::function<void(const PeerCredentials&, PipeDrop)>;
  // With an idle limit, accept hands out only clients that have sent a message (or hung up);
  // one that sends nothing within `idleMs` is closed, and of more than `maxWaiting` waiting
  // clients the oldest is closed. Every closed client is reported to `onDrop`.
  void setLimits(std::uint32_t idleMs, std::size_t maxWaiting, DropHandler onDrop);

  // Waits for the next client. Clients other than root and this process's user are closed
  // at once. nullopt once shutdown() has been called (or on a failure).
  std::optional<PipeConnection> accept();
  // Wakes a blocked accept; later accepts fail.
  void shutdown();
  // True while clients wait that accept has not handed out: connected and not yet read, or
  // not yet accepted. Safe to ask from another thread than accept's.
  bool hasWaitingClients() const;

 private:
  struct Waiting;
  PipeServer(int fd, int lockFd, std::string path);
  std::optional<PipeConnection> acceptOne();
  void drop(PipeConnection& connection, PipeDrop why) const;
  int fd_ = -1;
  int lockFd_ = -1;
  int wakeRead_ = -1;
  int wakeWrite_ = -1;
  std::string path_;
  ino_t inode_ = 0;
  std::unique_ptr<Waiting> waiting_;
  std::atomic<std::size_t> waitingCount_{0};
};

// Connects to a pipe; kFileNotFound when no server listens.
std::optional<PipeConnection> connectPipe(std::string_view pipeName);

}  // namespace plat
