#include "SessionLauncher.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/folders.h"
#include "platform/ini.h"
#include "platform/machine.h"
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

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Gives an open file or folder to the user, readable by its owner only.
void GiveTo(int fd, mode_t keep, uid_t uid, gid_t gid) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || ::fchmod(fd, st.st_mode & keep) != 0) return;
  if (::fchown(fd, uid, gid) != 0) return;
}

// A file below the data folder, never a link, and the folder below it that holds it: a key file
// setting naming anything else is not handed over (the user holding Config.ini could name any file).
void HandOverFile(const std::string& dataFolder, const std::string& file, uid_t uid, gid_t gid) {
  std::error_code ec;
  const std::filesystem::path real = std::filesystem::weakly_canonical(file, ec);
  if (ec || real.string().rfind(dataFolder + "/", 0) != 0) return;
  const Descriptor fd(::open(real.c_str(), O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  struct stat st {};
  if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) return;
  // The user owns the key folder and could swap a folder of the path for a link after the check:
  // what was opened must be the file that was checked.
  if (std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd.get()), ec) != real || ec) return;
  GiveTo(fd.get(), 0600, uid, gid);
  if (real.parent_path() == dataFolder) return;
  const Descriptor folder(::open(real.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (folder.get() >= 0) GiveTo(folder.get(), 0700, uid, gid);
}

std::string InDataFolder(const std::string& dataFolder, const std::string& name) {
  return name.empty() || name.front() == '/' ? name : dataFolder + "/" + name;
}

// The pipe folder and what it holds belong to the user whose helper serves it.
void HandOverPipeFolder(uid_t uid, gid_t gid) {
  plat::ensureRoot();
  const std::string folder = plat::rootPath("pipe");
  ::mkdir(folder.c_str(), 0700);
  const Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (fd.get() < 0) return;
  GiveTo(fd.get(), 0700, uid, gid);
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (::fchownat(fd.get(), name.c_str(), uid, gid, AT_SYMLINK_NOFOLLOW) != 0) continue;
  }
}

// The driver library's log folder, which the helpers of every session's user write: the shared
// group's, with the files root made there opened to that group too.
void ShareLogFolder(const std::string& folder) {
  if (!plat::ensureSharedFolder(folder)) return;
  const Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (fd.get() < 0) return;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    const Descriptor file(::openat(fd.get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (file.get() >= 0 && ::fstat(file.get(), &st) == 0 && S_ISREG(st.st_mode)) plat::shareOpenFile(file.get());
  }
}

// A folder of the data folder and what it holds (the printers' settings, which the driver library
// reads and rewrites for a job) become the user's, readable by their owner only. The walk goes
// through descriptors and never follows a link, so what a former owner left there changes nothing
// else.
void HandOverTree(int folderFd, uid_t uid, gid_t gid, int depth) {
  GiveTo(folderFd, 0700, uid, gid);
  if (depth == 0) return;
  const int listFd = ::dup(folderFd);
  DIR* dir = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
  if (dir == nullptr) {
    if (listFd >= 0) ::close(listFd);
    return;
  }
  while (const dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    const Descriptor fd(::openat(folderFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      HandOverTree(fd.get(), uid, gid, depth - 1);
    } else if (S_ISREG(st.st_mode) && st.st_nlink == 1) {
      GiveTo(fd.get(), 0600, uid, gid);
    }
  }
  ::closedir(dir);
}

void HandOverDataFolders(const std::string& dataFolder, uid_t uid, gid_t gid) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dataFolder, ec)) {
    const std::string name = entry.path().filename().string();
    if (name == "Log" || name == "Keys") continue;  // shared, and guarded on its own
    const Descriptor fd(::open(entry.path().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.get() >= 0) HandOverTree(fd.get(), uid, gid, 8);
  }
}

// What the session's helper alone uses is handed to its user before it starts: the pipe
// folder, Config.ini, the key files it names and the data folder's other folders. They stay
// readable by their owner only. The driver's log folder is shared with the machine root's group.
void HandOverToUser(const std::string& userName) {
  if (::geteuid() != 0) return;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* user = nullptr;
  if (::getpwnam_r(userName.c_str(), &entry, buffer.data(), buffer.size(), &user) != 0 || user == nullptr ||
      user->pw_uid == 0)
    return;
  HandOverPipeFolder(user->pw_uid, user->pw_gid);
  std::error_code ec;
  const std::string dataFolder = std::filesystem::weakly_canonical(
      plat::commonAppData() + "/Zantrel/Zantrel Tarvo Vururazir Driver", ec).string();
  if (ec) return;
  ShareLogFolder(dataFolder + "/Log");
  HandOverDataFolders(dataFolder, user->pw_uid, user->pw_gid);
  const std::string ini = dataFolder + "/Config.ini";
  HandOverFile(dataFolder, ini, user->pw_uid, user->pw_gid);
  for (const char* key : {"PasswordPublicKeyFile", "PasswordPrivateKeyFile"}) {
    const std::string file = InDataFolder(dataFolder, plat::readIniString(ini, "Login", key, "", 1024));
    if (!file.empty()) HandOverFile(dataFolder, file, user->pw_uid, user->pw_gid);
  }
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
    if (environment) HandOverToUser(token->userName);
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
