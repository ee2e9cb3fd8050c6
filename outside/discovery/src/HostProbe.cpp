/*
 * Reads the hosts to ask from an ini file and sends a single probe request to a given host. A
 * probe ends in a name or in nothing: a failed connection, a timeout, an unexpected reply and a
 * standard exception all give an empty optional, so the caller can simply go on to the next host.
 */
#include "HostProbe.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <cstdlib>
#include <exception>

#include "dravix/DravixInterface.h"
#include "platform/folders.h"
#include "platform/ini.h"
#include "protocol/Frame.h"
#include "protocol/Messages.h"
#include "protocol/Socket.h"
#include "protocol/Wire.h"

namespace tarvo {
namespace {

constexpr const char* kDefaultHosts = "127.0.0.1";

// A dotted address that reaches more than one host, or none.
bool IsGroupAddress(const std::string& host) {
  in_addr address{};
  // Text that is not a dotted IPv4 address, such as a host name, is not filtered out.
  if (::inet_pton(AF_INET, host.c_str(), &address) != 1) return false;
  const std::uint32_t value = ntohl(address.s_addr);
  return value == 0 || value == 0xFFFFFFFFu || (value >> 28) == 0xE;
}

// The servers' port, as the communication library maps it for tests.
int ServerPort() {
  const char* text = std::getenv(DRAVIX_PORT_OVERRIDE_ENV);
  // Text without a leading number gives 0, which like 70000 falls back to the default port.
  const int port = text != nullptr ? std::atoi(text) : 0;
  return port > 0 && port < 65536 ? port : DRAVIX_SERVER_PORT;
}

}  // namespace

std::vector<std::string> CandidateHosts() {
  const std::string file = plat::commonAppData() + "/Zantrel/Zantrel Tarvo Vururazir Driver/Config.ini";
  const std::string setting = plat::readIniString(file, "Discovery", "Hosts", kDefaultHosts, 4096);
  std::vector<std::string> hosts;
  std::string current;
  for (std::size_t i = 0; i <= setting.size(); ++i) {
    // One step past the end acts as a comma, so the last host is stored too. In "a, b" the blank
    // finds current empty and adds nothing.
    const char c = i < setting.size() ? setting[i] : ',';
    if (c == ',' || c == ' ' || c == '\t') {
      if (!current.empty() && !IsGroupAddress(current)) hosts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  return hosts;
}

std::optional<std::string> ProbeHost(const std::string& host, std::chrono::milliseconds timeout) {
  try {
    dravix::Socket socket = dravix::Socket::connectTo(host, ServerPort(), timeout);
    if (!socket.valid()) return std::nullopt;
    // Keeps a host that accepts but stays silent from blocking the receive forever. 1500 ms
    // becomes 1 s and 500000 us.
    timeval limit{};
    limit.tv_sec = static_cast<time_t>(timeout.count() / 1000);
    limit.tv_usec = static_cast<suseconds_t>((timeout.count() % 1000) * 1000);
    ::setsockopt(socket.fd(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    dravix::WireWriter request;
    request.i32(0);
    dravix::Frame frame{dravix::FrameKind::Request, 1, static_cast<std::uint16_t>(dravix::Op::Probe), request.take()};
    if (!dravix::writeFrame(socket, frame)) return std::nullopt;
    dravix::Frame reply;
    std::string why;
    if (dravix::readFrame(socket, reply, why) != dravix::ReadResult::Ok || reply.kind != dravix::FrameKind::Reply ||
        reply.op != static_cast<std::uint16_t>(dravix::Op::Probe)) {
      return std::nullopt;
    }
    dravix::WireReader reader(reply.payload);
    // The payload opens with a number that must be 0; the bytes after it are the name.
    if (reader.i32() != 0) return std::nullopt;
    return reader.bytes();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace tarvo
