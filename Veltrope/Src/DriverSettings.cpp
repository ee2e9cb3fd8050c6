#include "DriverSettings.h"

#include <cstdlib>

#include "HelperClass/DataFolders.h"
#include "platform/ini.h"

namespace veltrope {
namespace {

constexpr std::size_t kMaxValueChars = 1024;
constexpr long kDefaultJobStatusTimeoutSeconds = 600;

std::string ReadSetting(const char* section, const char* key, const char* fallback) {
  return plat::readIniString(DriverSettingsFile(), section, key, fallback, kMaxValueChars);
}

std::string InDataFolder(const std::string& name) {
  if (name.empty() || name.front() == '/') return name;
  return std::string(GetDataFolder().utf8_str()) + name;
}

}  // namespace

std::string DriverSettingsFile() { return std::string(GetDataFolder().utf8_str()) + "Config.ini"; }

wxString DefaultLoginUser() { return wxString::FromUTF8(ReadSetting("Login", "DefaultLoginUser", "admin")); }

wxString DefaultLoginPassword() {
  return wxString::FromUTF8(ReadSetting("Login", "DefaultLoginPassword", ""));
}

PasswordKeyFiles PasswordKeyFilesFromSettings() {
  return {InDataFolder(ReadSetting("Login", "PasswordPublicKeyFile", "")),
          InDataFolder(ReadSetting("Login", "PasswordPrivateKeyFile", ""))};
}

std::chrono::milliseconds JobStatusTimeout() {
  const std::string text = ReadSetting("Veltrope", "JobStatusTimeoutSeconds", "");
  char* end = nullptr;
  const double seconds = text.empty() ? 0.0 : std::strtod(text.c_str(), &end);
  if (text.empty() || end == nullptr || *end != '\0' || !(seconds > 0.0) || seconds > 86400.0)
    return std::chrono::seconds(kDefaultJobStatusTimeoutSeconds);
  return std::chrono::milliseconds(static_cast<long long>(seconds * 1000.0));
}

}  // namespace veltrope
