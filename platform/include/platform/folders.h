#pragma once
// The machine's well-known folders, all below the machine root, without a trailing '/'.
#include <string>

namespace plat {

std::string commonAppData();  // <root>/ProgramData
std::string programFiles();   // <root>/Program Files
std::string windowsFolder();  // <root>/Windows
std::string spoolFolder();    // <root>/Windows/System32/spool/PRINTERS: the spooled jobs' files
std::string driveRoot();      // <root>/drive_c: the system drive's root
// The desktop's applications folder, where desktop entries go: <root>/share/applications, the
// "applications" folder of a data folder of the freedesktop base directory layout (a desktop
// lists its entries once <root>/share is on its XDG_DATA_DIRS).
std::string applicationsFolder();
// The current user's roaming application data folder; created when `create` is set.
std::string userAppData(bool create);

}  // namespace plat
