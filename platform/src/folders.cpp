/*
 * Maps the well-known folders of a Windows installation to directories below the machine root.
 * Most paths go through one helper that creates a missing folder, while the per-user folder is
 * created only on request. Creation errors are dropped, so a returned path does not prove that the
 * directory exists.
 */
#include "platform/folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/machine.h"

namespace plat {
namespace {

std::string userName() {
  // The account of the effective user decides; USER is consulted only when that lookup gives no
  // name.
  if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_name) return pw->pw_name;
  if (const char* user = std::getenv("USER"); user && *user) return user;
  return "user";
}

// The machine's own folders always exist, as they do on an installed system.
std::string knownFolder(const char* relative) {
  const std::string path = rootPath(relative);
  std::error_code ec;
  if (!std::filesystem::is_directory(path, ec)) {
    // Runs before create_directories so that a missing root is made with the mode ensureRoot sets.
    ensureRoot();
    std::filesystem::create_directories(path, ec);
  }
  return path;
}

}  // namespace

std::string commonAppData() { return knownFolder("ProgramData"); }
std::string programFiles() { return knownFolder("Program Files"); }
std::string windowsFolder() { return knownFolder("Windows"); }
// Only the Windows part is created here, not the subfolders below it.
std::string spoolFolder() { return windowsFolder() + "/System32/spool/PRINTERS"; }
std::string driveRoot() { return knownFolder("drive_c"); }
std::string applicationsFolder() { return knownFolder("share/applications"); }

std::string userAppData(bool create) {
  const std::string path = rootPath("Users/" + userName() + "/AppData/Roaming");
  if (create) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
  }
  return path;
}

}  // namespace plat
