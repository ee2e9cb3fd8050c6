// Whole-file reads and writes of the simulated server's stored files.
#pragma once

#include <optional>
#include <string>

namespace dravix {

std::optional<std::string> readWholeFile(const std::string& path);
// Written beside the target and renamed over it, so a failed write leaves no half file.
bool writeFileAtomically(const std::string& path, const std::string& data);
// Lower case, for the extensions of stored files, which match in any case.
std::string lower(std::string text);

}  // namespace dravix
