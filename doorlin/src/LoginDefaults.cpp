#include "LoginDefaults.h"

#include "platform/folders.h"
#include "platform/ini.h"

namespace doorlin {

namespace {
// The library keeps no password of its own: the default comes from the configuration.
constexpr const char* kSettingsSection = "Login";
constexpr const char* kDefaultPasswordKey = "DefaultLoginPassword";
constexpr std::size_t kMaxPasswordChars = 256;
}  // namespace

wxString DefaultServerName() { return "localhost"; }

wxString DefaultUserName() { return "admin"; }

std::string LoginSettingsFile() {
  return plat::commonAppData() + "/Zantrel/Zantrel Tarvo Vururazir Driver/Config.ini";
}

wxString DefaultLoginPassword() {
  return wxString::FromUTF8(plat::readIniString(LoginSettingsFile(), kSettingsSection,
                                                kDefaultPasswordKey, "", kMaxPasswordChars));
}

}  // namespace doorlin
