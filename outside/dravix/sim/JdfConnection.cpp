// "remote.system.jdfconnection": starts (word 2 = 2, which clients send in the stopped state 0)
// or stops (word 2 = 1, sent in the started state 3) the server's JDF connection; other words
// are refused. The system ticket's "JDF/Enabled" shows the passing state at once (2 starting,
// 1 stopping) and the final one after the status delay; every change reaches the subscribed
// sessions.
#include <string>

#include "CommandCall.h"
#include "CommandLogic.h"
#include "dravix/SimServer.h"
#include "TicketTypes.h"

namespace dravix {
namespace {

constexpr const char* kStateKey = "JDF/Enabled";
constexpr const char* kStep = "remote.system.jdfconnection";

struct Move {
  int request;  // word 2
  int passing;
  int to;
};
constexpr Move kMoves[] = {{2, 2, 3}, {1, 1, 0}};

int stateOf(const SimServer& server) {
  const auto kv = server.key(kSystem, 0, kStateKey);
  const auto value = kv ? intOf(*kv) : std::nullopt;
  return value.value_or(0);
}

}  // namespace

int jdfConnection(SimServer& server, CommandCall& call) {
  const int request = call.field(Field::W2);
  for (const Move& move : kMoves) {
    if (move.request != request) continue;
    if (const int refused = setRefusal(server, call, kSystem, 0, {intKey(kStateKey, move.passing)})) return refused;
    server.setKey(kSystem, 0, intKey(kStateKey, move.passing));
    server.runStep(kStep, server.statusDelay(), [&server, move] {
      if (stateOf(server) == move.passing) server.setKey(kSystem, 0, intKey(kStateKey, move.to));
    });
    call.setField(Field::W5, 0);
    return 0;
  }
  call.setField(Field::W5, kUnknownError);
  return COMERR_BAD_ARGUMENT;
}

}  // namespace dravix
