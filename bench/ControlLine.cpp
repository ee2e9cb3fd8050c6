#include "ControlLine.h"

#include "ControlToken.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace bench {

ControlLine::ControlLine(int port) {
  m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (m_fd >= 0 && (::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || !Open(port))) {
    ::close(m_fd);
    m_fd = -1;
  }
}

bool ControlLine::Open(int port) {
  const std::string token = dravix::readControlToken(port) + "\n";
  if (::send(m_fd, token.data(), token.size(), MSG_NOSIGNAL) != ssize_t(token.size())) return false;
  std::string answer;
  char c;
  while (::recv(m_fd, &c, 1, 0) == 1 && c != '\n') answer += c;
  return answer == "OK";
}

ControlLine::~ControlLine() {
  // The shutdown wakes a thread blocked in send or recv, so the joins return; the descriptor is
  // closed only when neither thread uses it.
  if (m_fd >= 0) ::shutdown(m_fd, SHUT_RDWR);
  if (m_writer.joinable()) m_writer.join();
  if (m_reader.joinable()) m_reader.join();
  if (m_fd >= 0) ::close(m_fd);
}

void ControlLine::SendInBackground(std::vector<std::string> lines) {
  m_expected = lines.size();
  m_failed = false;
  m_writer = std::thread([this, lines = std::move(lines)] {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    for (size_t at = 0; at < all.size();) {
      const ssize_t n = ::send(m_fd, all.data() + at, all.size() - at, MSG_NOSIGNAL);
      if (n <= 0) {
        m_failed = true;
        return;
      }
      at += size_t(n);
    }
  });
  m_reader = std::thread([this] {
    std::string pending;
    char buffer[4096];
    size_t answered = 0;
    while (answered < m_expected) {
      const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
      if (n <= 0) {
        m_failed = true;
        return;
      }
      pending.append(buffer, size_t(n));
      for (size_t nl; (nl = pending.find('\n')) != std::string::npos; pending.erase(0, nl + 1)) {
        // A refused line still counts as answered, so the reader goes on to the last answer and
        // leaves none behind for the next batch.
        if (pending.compare(0, 2, "OK") != 0) m_failed = true;
        ++answered;
      }
    }
  });
}

bool ControlLine::Finish() {
  if (m_writer.joinable()) m_writer.join();
  if (m_reader.joinable()) m_reader.join();
  return !m_failed;
}

}  // namespace bench
