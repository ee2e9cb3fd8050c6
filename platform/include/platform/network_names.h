#pragma once
// The universal name of a folder that lies on a network share: a folder below a CIFS mount of
// the mount table gives "//server/share/rest", any other folder none. The mount table is
// /proc/self/mounts unless VELTROPE_PLATFORM_MOUNTS names another file of the same form.
#include <optional>
#include <string>

namespace platform {

inline constexpr const char* kMountTableVariable = "VELTROPE_PLATFORM_MOUNTS";

std::optional<std::string> UniversalName(const std::string& folder);

}  // namespace platform
