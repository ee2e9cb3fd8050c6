#pragma once
// The machine root every store lives under, file names of the deliverables, the processor
// architecture and the sleeps that waiting loops go through.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace plat {

// Environment variable naming the machine root; tests point it at a temporary folder.
inline constexpr const char* kRootVariable = "VELTROPE_PLATFORM_ROOT";
// Default root when the variable is not set.
inline constexpr const char* kDefaultRoot = "/var/lib/veltrope-platform";

// The machine root, without a trailing '/'. Read from the environment on every call.
std::string machineRoot();
// A path below the root ("spooler.xml" -> "<root>/spooler.xml").
std::string rootPath(std::string_view relative);
// Creates the root (and its parents) when missing, never world-writable.
bool ensureRoot();
// The machine root's group when it is not root's (0 otherwise): what the print path and the
// session's helper both open (events, stores, the spool folder, logs) is given to this group.
unsigned sharedGroup();
// Creates `folder` when missing (0770, never through a link) and, when the caller owns it and
// there is a shared group, makes it that group's: setgid 02770, so that what is made in it
// takes the group. False when the folder cannot be made or is no folder.
bool ensureSharedFolder(const std::string& folder);
// A file both sides write, open in `fd`: when the caller owns it, 0660 with the shared group.
void shareOpenFile(int fd);

// The file name a deliverable has on this machine: "Veltrope.dll" -> "libVeltrope.so",
// "Tolvane.exe" -> "Tolvane". Unknown names come back unchanged. Case-insensitive.
std::string mappedFileName(std::string_view windowsName);

// 9 for x86_64, 12 for arm64, 0 for x86. VELTROPE_PLATFORM_ARCH overrides it.
std::uint32_t processorArchitecture();

// Every fixed wait of the system sleeps through this. VELTROPE_PLATFORM_SLEEP_SCALE
// (a factor, "0" = no sleeping) shortens the waits for tests; setSleeper replaces it.
void sleepMs(std::uint32_t milliseconds);
using Sleeper = std::function<void(std::uint32_t milliseconds)>;
// Installs a sleeper; an empty one restores the default. Returns the previous one.
Sleeper setSleeper(Sleeper sleeper);

}  // namespace plat
