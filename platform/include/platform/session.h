#pragma once
// User sessions of the machine, kept in <root>/sessions.xml, and starting a program in one as
// its user. Without a store the machine has one active console session (id 1) of the
// current user with this process's environment.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/process.h"

namespace plat {

enum class SessionState { Active, Connected, Disconnected, Listen };

struct SessionInfo {
  std::uint32_t id = 0;
  SessionState state = SessionState::Active;
  std::string userName;
  Environment environment;
};

// Sets VELTROPE_SESSION_ID for programs started in a session.
inline constexpr const char* kSessionVariable = "VELTROPE_SESSION_ID";

std::vector<SessionInfo> enumerateSessions();
std::uint32_t activeConsoleSessionId();
// This process's session: VELTROPE_SESSION_ID, else the console session.
std::uint32_t ownSessionId();
// Lays out the machine's sessions (tests, demo).
void writeSessions(const std::vector<SessionInfo>& sessions, std::uint32_t consoleSessionId);

// The user of a session, as the system hands it to a caller with the local system's rights.
struct UserToken {
  std::uint32_t sessionId = 0;
  std::string userName;
  bool primary = false;
};

// kPrivilegeNotHeld unless the caller is the system (euid 0 or VELTROPE_PLATFORM_SYSTEM=1);
// kNoToken for a session without a user.
std::optional<UserToken> queryUserToken(std::uint32_t sessionId);
std::optional<UserToken> duplicatePrimaryToken(const UserToken& token);
// The session's environment, with VELTROPE_SESSION_ID and the machine root added.
std::optional<Environment> environmentBlock(const UserToken& token);
// Starts the command line in the token's session with `environment`. The user is not switched.
std::optional<Process> createProcessAsUser(const UserToken& token, std::string_view commandLine,
                                           const Environment& environment, const std::string* workingFolder);
// Ends an impersonation of the calling thread; threads here never impersonate.
void revertToSelf();

}  // namespace plat
