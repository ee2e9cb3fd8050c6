#pragma once
// The simulated server's control line, as a test steering a running server types it: "get
// <type> <id> <key>" reads the server's own ticket, never a client's copy of it. Needs the
// simulated server's folder (outside/dravix/sim) on the include path.
#include <string>

#include "ControlChannel.h"

inline std::string ControlLine(dravix::SimServer& server, const std::string& line) {
  return dravix::ControlChannel(server, [] {}).handleLine(line);
}

// The answer of `get` after its "OK ": "double 1", "string /srv/out", "array 2 | double 1 | ...";
// the whole answer when the server has no such key.
inline std::string ServerKey(dravix::SimServer& server, int type, int id, const std::string& key) {
  const std::string answer =
      ControlLine(server, "get " + std::to_string(type) + " " + std::to_string(id) + " " + key);
  return answer.rfind("OK ", 0) == 0 ? answer.substr(3) : answer;
}
