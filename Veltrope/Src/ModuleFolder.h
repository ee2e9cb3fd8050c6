#pragma once
// The folder of the driver library itself, where the libraries it loads by name must lie.
#include <string>

namespace veltrope {

// The folder of this module with a trailing '/'; the program's folder when it cannot be told.
std::string ModuleFolder();

}  // namespace veltrope
