/*
 * Turns entries of the settings file into strings and durations, each with a fallback. The value
 * getters go through ReadSetting, which asks for the entry again on each call and keeps no result
 * here. Key file names are resolved against the data folder, and durations must pass a range
 * check.
 */
#include "DriverSettings.h"

#include <cstdlib>

#include "HelperClass/DataFolders.h"
#include "platform/ini.h"

namespace veltrope {
namespace {

constexpr std::size_t kMaxValueChars = 1024;
constexpr long kDefaultJobStatusTimeoutSeconds = 600;
constexpr long kDefaultJobStatusPollMilliseconds = 1000;

std::string ReadSetting(const char* section, const char* key, const char* fallback) {
  return plat::readIniString(DriverSettingsFile(), section, key, fallback, kMaxValueChars);
}

std::string InDataFolder(const std::string& name) {
  // An empty name stays empty, so an unset key file does not turn into the path of the folder
  // itself.
  if (name.empty() || name.front() == '/') return name;
  // Joined without a separator, so the data folder's path has to end in a slash.
  return std::string(GetDataFolder().utf8_str()) + name;
}

// A [Veltrope] setting in seconds (fractions allowed), whole milliseconds from 1 to the bound;
// the fallback when unset or anything else.
std::chrono::milliseconds Seconds(const char* key, double most, std::chrono::milliseconds fallback) {
  const std::string text = ReadSetting("Veltrope", key, "");
  char* end = nullptr;
  const double seconds = text.empty() ? 0.0 : std::strtod(text.c_str(), &end);
  // The negated comparison also rejects NaN, which strtod accepts. "1.5x" fails on the leftover x,
  // and "0.0005" is under one millisecond.
  if (text.empty() || end == nullptr || *end != '\0' || !(seconds >= 0.001) || seconds > most) return fallback;
  return std::chrono::milliseconds(static_cast<long long>(seconds * 1000.0));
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
  // The limit is one day; 90000 gives the 600-second default and is not cut to 86400.
  return Seconds("JobStatusTimeoutSeconds", 86400.0, std::chrono::seconds(kDefaultJobStatusTimeoutSeconds));
}

std::chrono::milliseconds JobStatusPollPeriod() {
  return Seconds("JobStatusPollSeconds", 60.0, std::chrono::milliseconds(kDefaultJobStatusPollMilliseconds));
}

}  // namespace veltrope
