#pragma once
#include <string>

// The machine's common application-data folder, without a trailing separator;
// empty when it cannot be determined.
std::string CommonAppDataFolder();
