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
  if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_name) return pw->pw_name;
  if (const char* user = std::getenv("USER"); user && *user) return user;
  return "user";
}

}  // namespace

std::string commonAppData() { return rootPath("ProgramData"); }
std::string programFiles() { return rootPath("Program Files"); }
std::string windowsFolder() { return rootPath("Windows"); }
std::string driveRoot() { return rootPath("drive_c"); }

std::string userAppData(bool create) {
  const std::string path = rootPath("Users/" + userName() + "/AppData/Roaming");
  if (create) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
  }
  return path;
}

}  // namespace plat
