#pragma once
// The candidate hosts of a discovery and the simulated server's liveness probe on each. Only
// the hosts the setting names (the loopback address by default) are asked, one at a time and
// directly; nothing is ever broadcast.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarvo {

// The hosts of "[Discovery] Hosts" in the data folder's Config.ini (separated by commas or
// blanks; "127.0.0.1" when the key is missing). Broadcast, multicast and "any" addresses are
// left out.
std::vector<std::string> CandidateHosts();

// The server's name when `host` answers the probe on the servers' port within `timeout`.
std::optional<std::string> ProbeHost(const std::string& host, std::chrono::milliseconds timeout);

}  // namespace tarvo
