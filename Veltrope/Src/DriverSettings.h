#pragma once
// Installation settings of the driver, read from "Config.ini" in the driver's data folder: the
// default login credentials, the key pair that protects the stored password and the bound on
// the wait for a sent job. Nothing here is built in; a missing setting has the stated fallback.
#include <chrono>
#include <string>

#include <wx/string.h>

#include "PasswordProtector.h"

namespace veltrope {

// The data folder's "Config.ini" (the file the login dialog library reads its defaults from).
std::string DriverSettingsFile();

// [Login] DefaultLoginUser, "admin" when unset.
wxString DefaultLoginUser();
// [Login] DefaultLoginPassword, empty when unset.
wxString DefaultLoginPassword();

// [Login] PasswordPublicKeyFile and PasswordPrivateKeyFile; a relative name is taken from the
// data folder. Empty names when unset: the protector then logs that no key is configured.
PasswordKeyFiles PasswordKeyFilesFromSettings();

// [Veltrope] JobStatusTimeoutSeconds: how long a request waits for the server to take a sent
// job; 600 seconds when unset or not a positive number.
std::chrono::milliseconds JobStatusTimeout();
// [Veltrope] JobStatusPollSeconds: how often that wait asks the server for the job's status;
// 1 second when unset or not a number from 0.001 to 60.
std::chrono::milliseconds JobStatusPollPeriod();

}  // namespace veltrope
