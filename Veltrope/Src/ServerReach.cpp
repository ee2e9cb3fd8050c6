/*
 * Turns a failed login into the sentence that tells the user why. UnreachedServerCause resolves
 * the server's name, then makes one bounded TCP connection to its address and maps the outcome to
 * a translated text. No state is kept between calls, and the calling thread may block for the
 * whole wait.
 */
#include "ServerReach.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>

#include "Localization/TranslationDictionary.h"
#include "dravix/DravixInterface.h"
#include "platform/net.h"

namespace {

enum class Reach { Refused, NoAnswer };

// The port the communication library logs in on (tests move it).
int ServerPort() {
  // Unset, non-numeric or out-of-range values fall back to the default: "abc" gives 0 and "70000"
  // exceeds 65535, while "4500" is used.
  const char* const moved = std::getenv(DRAVIX_PORT_OVERRIDE_ENV);
  const int port = moved != nullptr ? std::atoi(moved) : 0;
  return port > 0 && port < 65536 ? port : DRAVIX_SERVER_PORT;
}

// One connection attempt, given up after the wait.
Reach Probe(const std::string& address, int port) {
  sockaddr_in target{};
  target.sin_family = AF_INET;
  target.sin_port = htons(static_cast<uint16_t>(port));
  if (inet_pton(AF_INET, address.c_str(), &target.sin_addr) != 1) return Reach::NoAnswer;
  // Non-blocking, so that connect returns at once with EINPROGRESS and the poll below sets the
  // limit on the wait.
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (socket < 0) return Reach::NoAnswer;
  Reach reach = Reach::NoAnswer;
  if (::connect(socket, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) {
    if (errno == ECONNREFUSED) {
      reach = Reach::Refused;
    } else if (errno == EINPROGRESS) {
      pollfd waiting{socket, POLLOUT, 0};
      constexpr int kWaitMs = 3000;
      // The socket also becomes ready when the attempt fails, so SO_ERROR must say how it ended. A
      // timeout (0) or a poll error (-1) stays NoAnswer.
      if (::poll(&waiting, 1, kWaitMs) == 1) {
        int error = 0;
        socklen_t length = sizeof error;
        ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length);
        if (error == ECONNREFUSED) reach = Reach::Refused;
      }
    }
  }
  ::close(socket);
  // An accepted connection is NoAnswer too: something listens there, yet the login got no reply.
  return reach;
}

}  // namespace

wxString UnreachedServerCause(const wxString& server) {
  const std::optional<std::string> address = plat::resolveIPv4(server.utf8_string());
  if (!address) return TranslateKey("kServerNameUnknown");
  if (Probe(*address, ServerPort()) == Reach::Refused) return TranslateKey("kServerRefusedConnection");
  return TranslateKey("kServerNotAnswering");
}
