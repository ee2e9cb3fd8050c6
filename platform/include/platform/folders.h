#pragma once
// The machine's well-known folders, all below the machine root, without a trailing '/'.
#include <string>

namespace plat {

std::string commonAppData();  // <root>/ProgramData
std::string programFiles();   // <root>/Program Files
std::string windowsFolder();  // <root>/Windows
std::string spoolFolder();    // <root>/Windows/System32/spool/PRINTERS: the spooled jobs' files
std::string driveRoot();      // <root>/drive_c: the system drive's root
// The current user's roaming application data folder; created when `create` is set.
std::string userAppData(bool create);

}  // namespace plat
