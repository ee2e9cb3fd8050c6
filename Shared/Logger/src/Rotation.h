#pragma once
#include <string>

namespace tarvo {

// Keeps room for one more file: when the folder holds ten or more "*.log" files, the
// oldest go so that nine remain. Failures are ignored.
void rotateLogFiles(const std::string& folder);

// Creates the folder and its missing parents, none of them world-writable.
void createFolders(const std::string& folder);

}  // namespace tarvo
