#pragma once
// Runs veltrope-class-probe, beside the test program, over libVeltrope.so there: which of the
// class records (NAME:PARENT) the driver library loaded by path carries.
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace probetest {

inline std::filesystem::path ProgramFolder() {
  std::array<char, 4096> path{};
  const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
  return length > 0 ? std::filesystem::path(std::string(path.data(), static_cast<size_t>(length))).parent_path()
                    : std::filesystem::path();
}

struct ProbeRun {
  bool started = false;  // the library, the probe and the pipe were there
  int status = -1;
  std::string output;
};

inline ProbeRun ProbeDriverLibrary(const std::vector<std::string>& records) {
  const std::filesystem::path folder = ProgramFolder();
  const std::filesystem::path library = folder / "libVeltrope.so";
  const std::filesystem::path probe = folder / "veltrope-class-probe";
  ProbeRun run;
  if (!std::filesystem::exists(library) || !std::filesystem::exists(probe)) {
    run.output = "missing " + library.string() + " or " + probe.string();
    return run;
  }
  std::string command = "'" + probe.string() + "' '" + library.string() + "'";
  for (const std::string& record : records) command += " " + record;
  command += " 2>&1";
  FILE* const pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  run.started = true;
  std::array<char, 512> chunk{};
  while (std::fgets(chunk.data(), static_cast<int>(chunk.size()), pipe)) run.output += chunk.data();
  run.status = ::pclose(pipe);
  return run;
}

}  // namespace probetest
