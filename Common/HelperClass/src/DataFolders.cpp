/*
 * Works out the folders the driver uses, creates the shared ones and makes a random instance id.
 * InitializeCommonServices comes first: it sets the program folder, stores a new id and creates
 * the data and temporary folders. The id and the cached data folder live in one state object
 * behind a mutex, and most path getters append to these or to the program folder.
 */
#include "HelperClass/DataFolders.h"

#include <sys/random.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <string>

#include <wx/stdpaths.h>

#include "HelperClass/CommonAppDataFolder.h"

namespace {

// Shared data folders are writable by their owner only (never world-writable).
constexpr mode_t kFolderMode = 0755;

struct CommonState {
  std::mutex lock;
  wxString instanceUuid;
  wxString dataFolder;  // cache; empty until determined
};

CommonState& state() {
  static CommonState s;
  return s;
}

// mkdir -p without following anything but the given path.
void CreateFolderWithParents(const std::string& path) {
  for (size_t at = 1; at <= path.size(); ++at) {
    if (at != path.size() && path[at] != '/') continue;
    const std::string part = path.substr(0, at);
    // For "/a/b/" the loop makes "/a" and "/a/b", then skips the full text, whose closing slash
    // names a folder just handled.
    if (part.empty() || part.back() == '/') continue;
    if (::mkdir(part.c_str(), kFolderMode) != 0 && errno != EEXIST) return;
  }
}

}  // namespace

wxString GenerateUuidString() {
  unsigned char bytes[16];
  size_t filled = 0;
  // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop goes
  // on until 16 are there.
  while (filled < sizeof bytes) {
    const ssize_t got = ::getrandom(bytes + filled, sizeof bytes - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw EntropyError(errno, "getrandom");
    }
    filled += static_cast<size_t>(got);
  }
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // variant 10
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
  // 32 hex digits, four hyphens and the closing zero.
  char text[37];
  std::snprintf(text, sizeof text,
                "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0], bytes[1],
                bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
  return wxString::FromAscii(text);
}

void InitializeCommonServices(const wxString& programFolder) {
  SetProgramFolder(programFolder);
  const wxString uuid = GenerateUuidString();
  {
    // The mutex is not recursive and EnsureDataFolders takes it again through GetDataFolder, so
    // this guard must end before that call.
    std::lock_guard<std::mutex> guard(state().lock);
    state().instanceUuid = uuid;
  }
  EnsureDataFolders();
}

wxString GetInstanceUuid() {
  std::lock_guard<std::mutex> guard(state().lock);
  return state().instanceUuid;
}

wxString GetDataFolder() {
  std::lock_guard<std::mutex> guard(state().lock);
  if (!state().dataFolder.empty()) return state().dataFolder;
  const std::string common = CommonAppDataFolder();
  // A failure is not cached, so the next call tries again.
  if (common.empty()) return wxString();
  state().dataFolder = wxString::FromUTF8(common + "/Zantrel/Zantrel Tarvo Vururazir Driver/");
  return state().dataFolder;
}

void EnsureDataFolders() {
  const wxString data = GetDataFolder();
  // Without a data folder GetTempFolder would be the relative path "Temp/", so nothing is created.
  if (data.empty()) return;
  CreateFolderWithParents(data.utf8_string());
  CreateFolderWithParents(GetTempFolder().utf8_string());
}

wxString GetTempFolder() { return GetDataFolder() + "Temp/"; }
wxString GetBackupFolder() { return GetDataFolder() + "Backup/"; }
wxString GetClientPreviewFolder() { return GetDataFolder() + "ClientPreview/" + GetInstanceUuid() + "/"; }
wxString GetLogosFolder() { return GetClientPreviewFolder() + "Logos/"; }
wxString GetMonitorProfileFolder() { return GetProgramFolder() + "MonitorProfile/"; }
wxString GetIconsFolder() { return GetProgramFolder() + "Resources/Icons/"; }

wxString GetQorvikDataFolder() {
  const wxString folder = wxStandardPaths::Get().GetUserDir(wxStandardPaths::Dir_Cache) + "/Qorvik";
  ::mkdir(folder.utf8_string().c_str(), kFolderMode);  // no parents, as the cache folder exists
  // Returned without a closing slash, unlike the other folders here.
  return folder;
}
