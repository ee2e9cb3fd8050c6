/*
 * Provides the basics the rest of the platform code builds on: the machine root and paths below
 * it, sharing of folders and files with a group, local file names for Windows ones, and sleeping.
 * The root, the architecture and the sleep scale can be set by environment variables, which are
 * read again at each use. The group that owns the root directory is the one things are shared
 * with, and group 0 means none. The sleep function is process-wide state behind a mutex.
 */
#include "platform/machine.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

namespace plat {
namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

struct NameMapping {
  const char* windows;
  const char* local;
};

// The Windows names must be in lower case, because the lookup folds only the name it is given. The
// array size must match the entries: a spare slot would hold a null pointer, which the comparison
// cannot take.
constexpr std::array<NameMapping, 16> kNames = {{
    {"veltrope.dll", "libVeltrope.so"},
    {"stallord.dll", "libStallord.so"},
    {"dravix.dll", "libDravix.so"},
    {"settara.dll", "libSettara.so"},
    {"gatekin.dll", "libGatekin.so"},
    {"logger.dll", "libLogger.so"},
    {"quillet.dll", "libQuillet.so"},
    {"doorlin.dll", "libDoorlin.so"},
    {"ocelm.dll", "libOcelm.so"},
    {"tarvoserverdiscovery.dll", "libTarvoServerDiscovery.so"},
    {"analytics.dll", "libAnalytics.so"},
    {"nelbyanalytics.dll", "libNelbyAnalytics.so"},
    {"tarvoconnector.dll", "libTarvoConnector.so"},
    {"tolvane.exe", "Tolvane"},
    {"pondrel.exe", "Pondrel"},
    {"taskkill.exe", "taskkill"},
}};

std::mutex gSleeperMutex;
Sleeper gSleeper;

void defaultSleep(std::uint32_t milliseconds) {
  double scale = 1.0;
  if (const char* text = std::getenv("VELTROPE_PLATFORM_SLEEP_SCALE"); text && *text) {
    // A scale of 0.5 turns 500 ms into 250 ms. Text that is not a number gives 0, and then there
    // is no sleep.
    scale = std::strtod(text, nullptr);
    if (scale < 0) scale = 0;
  }
  const auto ms = static_cast<long long>(milliseconds * scale);
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace

std::string machineRoot() {
  const char* root = std::getenv(kRootVariable);
  // Trailing slashes are removed because rootPath adds its own: "/srv/m//" becomes "/srv/m". A
  // lone "/" is kept.
  std::string out = (root && *root) ? root : kDefaultRoot;
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

std::string rootPath(std::string_view relative) {
  std::string out = machineRoot();
  out += '/';
  out.append(relative);
  return out;
}

bool ensureRoot() {
  std::error_code ec;
  const std::filesystem::path root = machineRoot();
  // An existing root keeps its mode; only a newly created one is set to 0755.
  if (std::filesystem::is_directory(root, ec)) return true;
  std::filesystem::create_directories(root, ec);
  if (ec) return false;
  ::chmod(root.c_str(), 0755);
  return true;
}

unsigned sharedGroup() {
  struct stat st {};
  if (::stat(machineRoot().c_str(), &st) != 0) return 0;
  return st.st_gid;
}

bool ensureSharedFolder(const std::string& folder) {
  ::mkdir(folder.c_str(), 0770);
  // Group and mode are changed through this descriptor, so they reach the very folder that was
  // opened. A symbolic link in its place makes the call fail.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  const unsigned group = sharedGroup();
  // Only the owner regroups the folder, and the setgid bit then passes its group on to files
  // created inside. The result is true even when this step is left out or fails.
  if (group != 0 && ::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() &&
      ::fchown(fd, static_cast<uid_t>(-1), group) == 0) {
    ::fchmod(fd, 02770);
  }
  ::close(fd);
  return true;
}

void shareOpenFile(int fd) {
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0 || st.st_uid != ::geteuid()) return;
  const unsigned group = sharedGroup();
  const bool regroup = group != 0 && st.st_gid != group;
  // The group must change before the mode: if it cannot, the mode stays, so the file's present
  // group gains no access.
  if (regroup && ::fchown(fd, static_cast<uid_t>(-1), group) != 0) return;
  ::fchmod(fd, 0660);
}

std::string mappedFileName(std::string_view windowsName) {
  const std::string key = lower(windowsName);
  for (const auto& mapping : kNames) {
    if (key == mapping.windows) return mapping.local;
  }
  // A name that is not in the table comes back unchanged, with its own letter case.
  return std::string(windowsName);
}

std::uint32_t processorArchitecture() {
  if (const char* text = std::getenv("VELTROPE_PLATFORM_ARCH"); text && *text) {
    return static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10));
  }
#if defined(__x86_64__)
  return 9;
#elif defined(__aarch64__)
  return 12;
#else
  return 0;
#endif
}

void sleepMs(std::uint32_t milliseconds) {
  Sleeper sleeper;
  {
    const std::lock_guard lock(gSleeperMutex);
    // Copied so that the sleeper runs without the lock: other threads can sleep meanwhile, and it
    // may call setSleeper itself.
    sleeper = gSleeper;
  }
  if (sleeper) {
    sleeper(milliseconds);
  } else {
    defaultSleep(milliseconds);
  }
}

// Returns the former sleeper so that a caller can put it back; an empty one brings back the
// default sleep.
Sleeper setSleeper(Sleeper sleeper) {
  const std::lock_guard lock(gSleeperMutex);
  Sleeper previous = std::move(gSleeper);
  gSleeper = std::move(sleeper);
  return previous;
}

}  // namespace plat
