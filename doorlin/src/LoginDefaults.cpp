#include "LoginDefaults.h"

#include <cstdlib>

namespace doorlin {

namespace {
// The setting is read from the process environment, which the installation configures;
// the library keeps no password of its own.
constexpr const char* kDefaultPasswordSetting = "DefaultLoginPassword";
}  // namespace

wxString DefaultServerName() { return "localhost"; }

wxString DefaultUserName() { return "admin"; }

wxString DefaultLoginPassword() {
  const char* value = std::getenv(kDefaultPasswordSetting);
  return value ? wxString::FromUTF8(value) : wxString();
}

}  // namespace doorlin
