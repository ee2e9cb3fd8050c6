#include "HelperClass/CommonAppDataFolder.h"

#include <cstdlib>

// The one place that knows where the machine root keeps its shared data.
std::string CommonAppDataFolder() {
  const char* root = std::getenv("VELTROPE_PLATFORM_ROOT");
  std::string base = root && *root ? root : "/var/lib/veltrope-platform";
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return base + "/ProgramData";
}
