/*
 * Holds a printer's configuration file and custom ticket files in memory and can write them back.
 * The constructor saves the store, then reads each file with its permission bits. Restore closes
 * the store, puts every path back and opens the store again. A path without a copy is deleted,
 * which is how files made after the snapshot disappear.
 */
#include "DeviceSelection/StoredSettingsSnapshot.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include "DriverLog.h"
#include "platform/files.h"
#include "settara/ISettara.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kCustomPrefix = "CUSTOM_";

bool IsCustomTicketFile(const fs::directory_entry& entry) {
  std::error_code error;
  // Searching back from position 0 tests only the start: CUSTOM_a matches, my_CUSTOM_a does not.
  return entry.is_regular_file(error) && entry.path().filename().string().rfind(kCustomPrefix, 0) == 0;
}

std::vector<std::string> CustomTicketFiles(const std::string& folder) {
  std::vector<std::string> found;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& entry : fs::directory_iterator(folder, error))
    if (IsCustomTicketFile(entry)) found.push_back(entry.path().string());
  return found;
}

}  // namespace

StoredSettingsSnapshot::StoredSettingsSnapshot(ISettara& config, std::string configFile)
    : m_config(config), m_configFile(std::move(configFile)), m_folder(fs::path(m_configFile).parent_path().string()) {
  m_config.Save(false);
  Take(m_configFile);
  for (const std::string& path : CustomTicketFiles(m_folder)) Take(path);
}

void StoredSettingsSnapshot::Take(const std::string& path) {
  struct stat info {};
  // A missing file gets no entry, which PutBack later takes as a file to remove.
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
  std::ifstream in(path, std::ios::binary);
  StoredFile& file = m_files[path];
  file.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  file.mode = info.st_mode & 07777;
}

bool StoredSettingsSnapshot::PutBack(const std::string& path) const {
  const auto stored = m_files.find(path);
  if (stored != m_files.end()) return plat::replaceFileContents(path, stored->second.bytes, stored->second.mode);
  std::error_code error;
  // Removing a path that is already gone sets no error, so it counts as success.
  fs::remove(path, error);
  return !error;
}

bool StoredSettingsSnapshot::Restore() {
  if (m_configFile.empty()) return false;
  // The store writes its values when it closes: closed first, its file is then put back and
  // read again.
  m_config.Uninitialize();
  bool all = true;
  std::set<std::string> paths{m_configFile};
  for (const std::string& path : CustomTicketFiles(m_folder)) paths.insert(path);
  // Adds files deleted since the snapshot, which the folder listing misses; the set visits each
  // path once.
  for (const auto& [path, file] : m_files) paths.insert(path);
  for (const std::string& path : paths) {
    if (PutBack(path)) continue;
    veltrope::Log(0, "StoredSettingsSnapshot::Restore(): cannot put back " + wxString::FromUTF8(path));
    all = false;
  }
  m_config.Initialize(m_configFile);
  return all;
}
