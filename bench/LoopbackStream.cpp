/*
 * Times a plain TCP transfer inside one process and gathers the bytes to transfer from a seed
 * folder. StreamSeconds() listens on a loopback port, lets a second thread accept and send, and
 * receives on the calling thread until the sender closes its end. A run counts only when exactly
 * as many bytes arrive as were given.
 */
#include "LoopbackStream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

namespace bench {

namespace {

// A socket closed with its owner.
class Fd {
 public:
  explicit Fd(int fd) : m_fd(fd) {}
  ~Fd() {
    if (m_fd >= 0) ::close(m_fd);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return m_fd; }

 private:
  int m_fd;
};

bool SendAll(int fd, const char* p, size_t n) {
  while (n > 0) {
    // A send may take only part of the data, so the loop moves on by what was taken. MSG_NOSIGNAL
    // turns a closed peer into an error return where SIGPIPE would end the process.
    const ssize_t k = ::send(fd, p, n, MSG_NOSIGNAL);
    if (k <= 0) return false;
    p += k;
    n -= size_t(k);
  }
  return true;
}

}  // namespace

double StreamSeconds(const std::string& bytes) {
  const Fd listener(::socket(AF_INET, SOCK_STREAM, 0));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port is left at 0, so the kernel picks a free one; getsockname writes it back into the
  // address that the connect below uses.
  socklen_t length = sizeof address;
  if (::bind(listener.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener.get(), 1) != 0 ||
      ::getsockname(listener.get(), reinterpret_cast<sockaddr*>(&address), &length) != 0)
    return -1;
  std::thread peer([&] {
    const Fd connection(::accept(listener.get(), nullptr, nullptr));
    if (connection.get() >= 0) SendAll(connection.get(), bytes.data(), bytes.size());
  });
  // One buffer for every run, its pages in place: a fresh buffer's figure depends on whether the
  // allocator hands back memory the process already touched, which ours would then decide.
  static std::vector<char> received;
  // The spare byte keeps the length passed to recv above zero when everything has arrived, so the
  // loop ends on the peer's close and not on a full buffer.
  if (received.size() < bytes.size() + 1) received.assign(bytes.size() + 1, 0);
  size_t got = 0;
  const auto start = std::chrono::steady_clock::now();
  {
    const Fd s(::socket(AF_INET, SOCK_STREAM, 0));
    if (::connect(s.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
      for (ssize_t n; (n = ::recv(s.get(), received.data() + got, bytes.size() + 1 - got, 0)) > 0;) got += size_t(n);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  peer.join();
  return got == bytes.size() ? seconds : -1;
}

std::string TicketFileBytes(const std::string& seedFolder, const std::vector<int>& types) {
  std::string all;
  for (const auto& entry : std::filesystem::directory_iterator(seedFolder)) {
    int type = -1, id = 0;
    // The result counts the numbers read: 17_4.xml gives type 17 and id 4, and a name without two
    // such numbers is skipped.
    if (std::sscanf(entry.path().filename().c_str(), "%d_%d.xml", &type, &id) != 2) continue;
    if (std::find(types.begin(), types.end(), type) == types.end()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    all.append(std::istreambuf_iterator<char>(in), {});
  }
  return all;
}

}  // namespace bench
