#include "SessionLauncher.h"

#include <string>

#include "platform/folders.h"
#include "platform/process.h"

namespace tolvane {
namespace {

// The first active session in the enumeration's order, else session 0.
std::uint32_t ChosenSession() {
  for (const plat::SessionInfo& session : plat::enumerateSessions()) {
    if (session.state == plat::SessionState::Active) return session.id;
  }
  return 0;
}

std::string HelperCommandLine() {
  return "\"" + plat::programFiles() + "\\Zantrel\\Zantrel Tarvo Vururazir Driver\\Driver\\Tolvane.exe\" -t";
}

}  // namespace

std::optional<plat::UserToken> GetActiveSessionUserToken() {
  plat::revertToSelf();
  auto token = plat::queryUserToken(ChosenSession());
  if (!token) token = plat::queryUserToken(plat::activeConsoleSessionId());
  if (!token) return std::nullopt;
  return plat::duplicatePrimaryToken(*token);
}

bool LaunchHelperInUserSession() {
  const auto token = GetActiveSessionUserToken();
  const std::string commandLine = HelperCommandLine();
  const std::string folder = plat::currentFolder();
  if (token) {
    // The copy runs as the session's user or not at all: never with the launcher's rights.
    const auto environment = plat::environmentBlock(*token);
    return environment && plat::createProcessAsUser(*token, commandLine, *environment, &folder).has_value();
  }
  return plat::createProcess(commandLine, nullptr, &folder).has_value();
}

bool IsOwnSessionActive() {
  plat::revertToSelf();
  const std::uint32_t own = plat::ownSessionId();
  std::uint32_t active = plat::activeConsoleSessionId();
  for (const plat::SessionInfo& session : plat::enumerateSessions()) {
    if (session.state == plat::SessionState::Active) {
      active = session.id;
      break;
    }
  }
  return own == active;
}

}  // namespace tolvane
