#pragma once
// A local message pipe: a Unix domain socket of the sequenced-packet kind at
// <root>/pipe/<name>, in a folder only its owner can enter. Each write is one message;
// each read returns one whole message.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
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
  // Nothing is buffered on our side; kept for the callers' flush-then-disconnect order.
  bool flush() { return fd_ >= 0; }
  void close();

 private:
  int fd_ = -1;
};

class PipeServer {
 public:
  // Binds the pipe. A live server on the same name gives kPipeBusy; a socket left behind
  // by a server that has gone is replaced.
  static std::unique_ptr<PipeServer> create(std::string_view pipeName);
  ~PipeServer();
  PipeServer(const PipeServer&) = delete;
  PipeServer& operator=(const PipeServer&) = delete;

  // Waits for the next client. Clients other than root and this process's user are closed
  // at once. nullopt once shutdown() has been called (or on a failure).
  std::optional<PipeConnection> accept();
  // Wakes a blocked accept; later accepts fail.
  void shutdown();

 private:
  PipeServer(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  int fd_ = -1;
  int wakeRead_ = -1;
  int wakeWrite_ = -1;
  std::string path_;
};

// Connects to a pipe; kFileNotFound when no server listens.
std::optional<PipeConnection> connectPipe(std::string_view pipeName);

}  // namespace plat
