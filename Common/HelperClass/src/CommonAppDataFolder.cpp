/*
 * Passes on the platform layer's common application data folder unchanged.
 */
#include "HelperClass/CommonAppDataFolder.h"

#include "platform/folders.h"

std::string CommonAppDataFolder() { return plat::commonAppData(); }
