/*
 * Models the login sessions of a machine and starts processes as their users. The sessions come
 * from an XML store or, as long as none were written, from a single session made up from the
 * current process. To start a process, a caller takes a token from queryUserToken, turns it into a
 * primary one with duplicatePrimaryToken, gets variables from environmentBlock and passes both to
 * createProcessAsUser. Failures are reported through the last error.
 */
#include "platform/session.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/errors.h"
#include "platform/machine.h"
#include "store.h"

// POSIX leaves the declaration of this variable to the program.
extern char** environ;

namespace plat {
namespace {

constexpr const char* kSessionsStore = "sessions.xml";
constexpr const char* kSessionsRoot = "sessions";

const char* sessionStateName(SessionState s) {
  switch (s) {
    case SessionState::Active: return "active";
    case SessionState::Connected: return "connected";
    case SessionState::Disconnected: return "disconnected";
    case SessionState::Listen: return "listen";
  }
  return "active";
}

// Text that is not recognised, a missing attribute included, reads as Active.
SessionState parseSessionState(std::string_view s) {
  if (s == "connected") return SessionState::Connected;
  if (s == "disconnected") return SessionState::Disconnected;
  if (s == "listen") return SessionState::Listen;
  return SessionState::Active;
}

struct UserAccount {
  ProcessAccount account;
  std::string home;
};

// The account of a user name, with its supplementary groups.
std::optional<UserAccount> accountOf(const std::string& name) {
  // The strings in `entry` point into this buffer, so it has to live until the home folder is
  // copied and the groups are read.
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // getpwnam_r returns 0 for an unknown user too and reports it through a null `found`, so both
  // have to be checked.
  if (name.empty() || ::getpwnam_r(name.c_str(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) {
    return std::nullopt;
  }
  UserAccount user{{found->pw_uid, found->pw_gid, {}}, found->pw_dir ? found->pw_dir : "/"};
  int count = 64;
  std::vector<gid_t> groups(static_cast<std::size_t>(count));
  // When the array is too small the call fails and puts the needed number in `count`. A user in 70
  // groups fails with 64, then succeeds after the resize to 70.
  if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0) {
    groups.resize(static_cast<std::size_t>(count));
    if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0) return std::nullopt;
  }
  // Cuts the array to the groups really found; the zero entries left over would otherwise stand
  // for group 0.
  groups.resize(static_cast<std::size_t>(count));
  user.account.groups = std::move(groups);
  return user;
}

std::string currentUser() {
  if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_name) return pw->pw_name;
  return "user";
}

Environment ownEnvironment() {
  Environment env;
  for (char** e = environ; e && *e; ++e) env.emplace_back(*e);
  return env;
}

struct Machine {
  // Tells a stored list with no sessions in it from a store that was never written.
  bool stored = false;
  std::uint32_t console = 1;
  std::vector<SessionInfo> sessions;
};

Machine load() {
  Machine m;
  detail::readStore(kSessionsStore, kSessionsRoot, [&](pugi::xml_node root) {
    // The console attribute is the mark of a written store, and writeSessions puts it there even
    // for an empty list.
    if (!root.attribute("console")) return;
    m.stored = true;
    m.console = root.attribute("console").as_uint();
    for (pugi::xml_node n : root.children("session")) {
      SessionInfo s;
      s.id = n.attribute("id").as_uint();
      s.state = parseSessionState(n.attribute("state").value());
      s.userName = n.attribute("user").value();
      for (pugi::xml_node v : n.children("env")) s.environment.emplace_back(v.text().get());
      m.sessions.push_back(std::move(s));
    }
  });
  // The stand-alone case: session 1, active, with the effective user and this process's own
  // variables. It matches the default console id of 1.
  if (!m.stored) m.sessions.push_back({1, SessionState::Active, currentUser(), ownEnvironment()});
  return m;
}

bool isSystem() {
  if (::geteuid() == 0) return true;
  const char* flag = std::getenv("VELTROPE_PLATFORM_SYSTEM");
  return flag && std::strcmp(flag, "1") == 0;
}

void setVariable(Environment& env, const std::string& name, const std::string& value) {
  // The '=' belongs to the prefix, so setting HOME does not overwrite a variable such as HOMEPAGE.
  const std::string prefix = name + "=";
  for (auto& e : env) {
    if (e.rfind(prefix, 0) == 0) {
      e = prefix + value;
      return;
    }
  }
  env.push_back(prefix + value);
}

}  // namespace

std::vector<SessionInfo> enumerateSessions() { return load().sessions; }

std::uint32_t activeConsoleSessionId() { return load().console; }

// The variable wins over the store. environmentBlock sets it, so a process started with that block
// finds its own session even when another one holds the console. Text that is no number gives 0.
std::uint32_t ownSessionId() {
  if (const char* id = std::getenv(kSessionVariable); id && *id) return static_cast<std::uint32_t>(std::strtoul(id, nullptr, 10));
  return activeConsoleSessionId();
}

// Replaces the whole list instead of merging: a session missing from `sessions` is gone
// afterwards. remove_children leaves the root's attributes, hence the check before console is
// appended.
void writeSessions(const std::vector<SessionInfo>& sessions, std::uint32_t consoleSessionId) {
  detail::updateStore(kSessionsStore, kSessionsRoot, [&](pugi::xml_node root) {
    root.remove_children();
    if (!root.attribute("console")) root.append_attribute("console");
    root.attribute("console") = consoleSessionId;
    for (const auto& s : sessions) {
      pugi::xml_node n = root.append_child("session");
      n.append_attribute("id") = s.id;
      n.append_attribute("state") = sessionStateName(s.state);
      n.append_attribute("user") = s.userName.c_str();
      for (const auto& e : s.environment) n.append_child("env").text() = e.c_str();
    }
    return true;
  });
}

std::optional<UserToken> queryUserToken(std::uint32_t sessionId) {
  if (!isSystem()) {
    setLastError(kPrivilegeNotHeld);
    return std::nullopt;
  }
  for (const auto& s : enumerateSessions()) {
    // A session without a user name has nobody logged on, so it gives kNoToken just like an
    // unknown id.
    if (s.id == sessionId && !s.userName.empty()) {
      setLastError(kSuccess);
      return UserToken{s.id, s.userName, false};
    }
  }
  setLastError(kNoToken);
  return std::nullopt;
}

std::optional<UserToken> duplicatePrimaryToken(const UserToken& token) {
  UserToken copy = token;
  copy.primary = true;
  setLastError(kSuccess);
  return copy;
}

// The session is looked up again by id, so the block holds its present variables, and a session
// that has ended since the token was taken gives kNoToken.
std::optional<Environment> environmentBlock(const UserToken& token) {
  for (const auto& s : enumerateSessions()) {
    if (s.id != token.sessionId) continue;
    Environment env = s.environment;
    setVariable(env, kSessionVariable, std::to_string(s.id));
    setVariable(env, kRootVariable, machineRoot());
    setLastError(kSuccess);
    return env;
  }
  setLastError(kNoToken);
  return std::nullopt;
}

std::optional<Process> createProcessAsUser(const UserToken& token, std::string_view commandLine,
                                           const Environment& environment, const std::string* workingFolder) {
  // A token straight from queryUserToken is not primary and is turned away here; it has to pass
  // through duplicatePrimaryToken first.
  if (!token.primary) {
    setLastError(kInvalidHandle);
    return std::nullopt;
  }
  const auto account = accountOf(token.userName);
  if (!account) {
    setLastError(kNoToken);  // a user the system does not know: nothing starts, as root least of all
    return std::nullopt;
  }
  Environment env = environment;
  // These four come from the account and replace what the caller's block says, so the process does
  // not run with another user's home. For uid 1000 the runtime folder is /run/user/1000.
  setVariable(env, "HOME", account->home);
  setVariable(env, "USER", token.userName);
  setVariable(env, "LOGNAME", token.userName);
  setVariable(env, "XDG_RUNTIME_DIR", "/run/user/" + std::to_string(account->account.uid));
  return createProcessAs(account->account, commandLine, env, workingFolder);
}

void revertToSelf() {}

}  // namespace plat
