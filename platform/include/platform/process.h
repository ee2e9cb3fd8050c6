#pragma once
// Starting programs (always from an argument vector, never through a shell), waiting for them,
// and the few system tools the set-up code runs by command line.
#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// "NAME=value" entries.
using Environment = std::vector<std::string>;

inline constexpr std::uint32_t kWaitForever = 0xFFFFFFFF;

class Process {
 public:
  // A process that has already ended with `exitCode` (the tools run in place).
  static Process finished(int exitCode);
  explicit Process(int pid) : pid_(pid) {}

  // True when the process has ended within `timeoutMs` (kWaitForever waits without limit).
  bool wait(std::uint32_t timeoutMs = kWaitForever);
  std::optional<int> exitCode() const { return exitCode_; }
  int pid() const { return pid_; }

 private:
  int pid_ = -1;
  std::optional<int> exitCode_;
};

// Splits a command line by the quoting rules of the system's command lines: blanks separate
// arguments outside double quotes; 2n backslashes before a quote give n and the quote
// toggles quoting, 2n+1 give n and a literal quote; the program name ends at its closing quote.
std::vector<std::string> parseCommandLine(std::string_view commandLine);

// Starts argv[0] (a path; without a '/' it is looked up on PATH) with `environment` (null:
// this process's) in `workingFolder` (null: this process's). kFileNotFound when it is missing.
std::optional<Process> spawnProcess(const std::vector<std::string>& argv, const Environment* environment = nullptr,
                                    const std::string* workingFolder = nullptr);

// Runs argv[0] as spawnProcess does, with stdin from /dev/null and its output (stdout and stderr
// together) into `output`, and waits until it ends, at most `timeoutMs`: then it is killed. Its
// exit code, or nullopt when it could not be started or did not end in time.
std::optional<int> runCapturing(const std::vector<std::string>& argv, std::string& output,
                                std::uint32_t timeoutMs);

// The account a started program runs as: user, group and supplementary groups.
struct ProcessAccount {
  uid_t uid = 0;
  gid_t gid = 0;
  std::vector<gid_t> groups;
};

// As spawnProcess, but the program runs as `account` (switching needs root); it is never
// started when the switch fails.
std::optional<Process> spawnProcessAs(const ProcessAccount& account, const std::vector<std::string>& argv,
                                      const Environment& environment, const std::string* workingFolder);

// Runs a command line: the program name goes through mappedFileName and '\' becomes '/'.
// "taskkill /F /IM <image>" ends the processes registered under the machine root with that
// image ("spoolsv.exe": the spooler service's process) and "RUNDLL32.EXE SETUPAPI.DLL,
// InstallHinfSection <section> <mode> <inf>" records the INF installation; both run in place.
std::optional<Process> createProcess(std::string_view commandLine, const Environment* environment = nullptr,
                                     const std::string* workingFolder = nullptr);
// The same as `account` (see spawnProcessAs).
std::optional<Process> createProcessAs(const ProcessAccount& account, std::string_view commandLine,
                                       const Environment& environment, const std::string* workingFolder);

// The running program's own path, and the current folder.
std::string selfPath();
std::string currentFolder();

// Records the calling process under the machine root as running `image` ("Tolvane.exe"),
// until it exits; only such processes can be ended by taskkill.
void registerRunningImage(std::string_view image);
// Ends the registered processes of `image` whose program still is that image and waits
// until they are gone. Returns how many were ended.
int killRegisteredProcesses(std::string_view image);

// The INF installations recorded so far ("<section> <mode> <inf>" lines).
std::vector<std::string> recordedInfInstallations();

}  // namespace plat
