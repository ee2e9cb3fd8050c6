#include "platform/network_names.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

// The mount table writes blanks, tabs, newlines and backslashes as three octal digits.
std::string Unescape(const std::string& field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    const bool escaped = field[i] == '\\' && i + 4 <= field.size() &&
                         field.find_first_not_of("01234567", i + 1) >= i + 4;
    if (escaped) {
      out += static_cast<char>(std::strtol(field.substr(i + 1, 3).c_str(), nullptr, 8));
      i += 3;
    } else {
      out += field[i];
    }
  }
  return out;
}

bool IsNetworkType(const std::string& type) { return type == "cifs" || type == "smb3" || type == "smbfs"; }

// The part of folder below mountPoint ("" or "/rest"), or none when it is not below it.
std::optional<std::string> Below(const std::string& folder, std::string mountPoint) {
  while (mountPoint.size() > 1 && mountPoint.back() == '/') mountPoint.pop_back();
  if (folder.compare(0, mountPoint.size(), mountPoint) != 0) return std::nullopt;
  const std::string rest = folder.substr(mountPoint.size());
  if (mountPoint == "/") return "/" + rest;
  if (!rest.empty() && rest.front() != '/') return std::nullopt;
  return rest;
}

}  // namespace

std::optional<std::string> UniversalName(const std::string& folder) {
  if (folder.empty() || folder.front() != '/') return std::nullopt;
  const char* table = std::getenv(kMountTableVariable);
  std::ifstream in(table && *table ? table : "/proc/self/mounts");
  std::optional<std::string> best;
  size_t bestLength = 0;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string device, mountPoint, type;
    if (!(fields >> device >> mountPoint >> type)) continue;
    mountPoint = Unescape(mountPoint);
    const auto rest = Below(folder, mountPoint);
    // The deepest mount holding the folder decides, network or not.
    // A later entry for the same mount point hides the earlier one.
    if (!rest || mountPoint.size() < bestLength) continue;
    bestLength = mountPoint.size();
    device = Unescape(device);
    if (IsNetworkType(type) && device.rfind("//", 0) == 0) {
      while (device.size() > 2 && device.back() == '/') device.pop_back();
      best = device + *rest;
    } else {
      best.reset();
    }
  }
  return best;
}

}  // namespace platform
