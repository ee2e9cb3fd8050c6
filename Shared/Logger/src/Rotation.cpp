/*
 * Trims a log folder before a new file joins it, and creates folder paths. Rotation counts the
 * .log files, orders them by last write time and removes from the oldest end.
 */
#include "Rotation.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <map>

namespace tarvo {
namespace fs = std::filesystem;

constexpr std::size_t kKeptFiles = 10;

void rotateLogFiles(const std::string& folder) {
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  if (error) return;
  std::size_t count = 0;
  // Files sharing a last-write second are counted, but only the first one is listed.
  std::map<long long, std::string> bySecond;
  for (auto it = fs::begin(entries); it != fs::end(entries); it.increment(error)) {
    if (error) return;
    const auto& entry = *it;
    if (entry.is_directory(error) || entry.path().extension() != ".log") continue;
    ++count;
    const auto written = entry.last_write_time(error);
    if (error) continue;
    const auto second = std::chrono::duration_cast<std::chrono::seconds>(written.time_since_epoch()).count();
    bySecond.emplace(second, entry.path().filename().string());
  }
  if (count < kKeptFiles) return;
  // With 12 logs, 12 - 9 = 3 are due to go. Counts below ten have already returned, so the
  // unsigned subtraction cannot wrap.
  std::size_t toDelete = count - (kKeptFiles - 1);
  for (auto it = bySecond.begin(); it != bySecond.end() && toDelete > 0; ++it, --toDelete)
    fs::remove(folder + "/" + it->second, error);
}

void createFolders(const std::string& folder) {
  // The search starts at 1 to skip a leading slash: "/a/b" makes "/a", then "/a/b". mkdir on an
  // existing folder fails harmlessly.
  for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
    const std::string prefix = folder.substr(0, end);
    if (!prefix.empty()) ::mkdir(prefix.c_str(), 0755);
    if (end == std::string::npos) break;
  }
}

}  // namespace tarvo
