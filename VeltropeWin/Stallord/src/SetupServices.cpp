/*
 * Supports installation and removal with progress reports, control of the spooler service, and
 * file work that copes with files in use. Reports go through one function to the log and to a
 * single stored callback, the only state kept here between calls. Starting and stopping the
 * spooler means asking the service and then polling its state for a bounded time. Deleting a
 * folder tree goes through the single-file deletion, which falls back to the next restart when a
 * file cannot go now. Paths are wide texts here and become UTF-8 at the platform calls.
 */
#include "SetupServices.h"

#include <dlfcn.h>

#include <ctime>
#include <cwchar>
#include <filesystem>

#include "TextLogger/TextLogger.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/machine.h"
#include "platform/process.h"
#include "platform/services.h"
#include "platform/spooler.h"
#include "platform/text.h"

namespace stallord {
namespace {

// Shared by all reports and null until StoreCallback first gets a callback; while it is null,
// reports reach only the log.
SetupProgressCallback gCallback = nullptr;
constexpr std::size_t kReportChars = 1023;
constexpr std::size_t kPathChars = 259;

// Cuts the text to 1023 characters for log and callback alike. The text is passed as an argument
// of "%s", so a percent sign in a printer name is not read as a format. The callback gets a
// pointer that is valid only during the call.
void report(int level, std::wstring text) {
  if (text.size() > kReportChars) text.resize(kReportChars);
  LogWrite(level, L"%s", text.c_str());
  if (gCallback) gCallback(text.c_str());
}

}  // namespace

std::string U8(const std::wstring& text) { return plat::wideToUtf8(text); }
std::wstring W(const std::string& text) { return plat::utf8ToWideLenient(text); }

void StoreCallback(SetupProgressCallback callback) {
  if (callback) gCallback = callback;
}

void ReportInfo(const std::wstring& a, const std::wstring& b) { report(4, a + L" " + b); }
void ReportSuccess(std::uint32_t code, const std::wstring& what) {
  // Codes are printed as signed numbers: 0xFFFFFFFF appears as -1.
  report(3, L"Success: " + what + L" code:" + std::to_wstring(static_cast<std::int32_t>(code)));
}
void ReportError(std::uint32_t code, const std::wstring& what) {
  report(1, L"Error: " + what + L" code:" + std::to_wstring(static_cast<std::int32_t>(code)));
}

std::string LibraryFolder() {
  // Looks up the module that holds this function's own address, which gives the shared library's
  // path when the code is in one. If the look-up fails, the current folder stands in.
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&LibraryFolder), &info) == 0 || info.dli_fname == nullptr) return ".";
  const std::filesystem::path module(info.dli_fname);
  // Linked into a program, the module's name is the program's as it was started, perhaps
  // relative to a folder the program has left since.
  if (module.is_relative()) return std::filesystem::path(plat::selfPath()).parent_path().string();
  return module.parent_path().string();
}

bool IsSpoolerRunning() {
  const auto service = plat::Service::open("Spooler");
  // Only the Running state counts; a service still starting or stopping gives false.
  return service && service->query() == plat::ServiceState::Running;
}

// False means that the service could not be opened or refused to stop. True means that the stop
// was accepted or forced, so a caller that must be sure asks IsSpoolerRunning.
bool StopSpooler() {
  auto service = plat::Service::open("Spooler");
  if (!service) return false;
  const std::uint32_t code = service->stop();
  // A service that was not active is already where the caller wants it.
  if (code != plat::kSuccess && code != plat::kServiceNotActive) return false;
  plat::ServiceState state = service->query();
  int waits = 0;
  while (state != plat::ServiceState::Stopped) {
    plat::sleepMs(2000);
    // Bounds the wait at 12 sleeps of 2 seconds, about 24 seconds, before the process is ended by
    // force.
    if (++waits == 12) break;
    state = service->query();
  }
  if (state != plat::ServiceState::Stopped) {
    auto kill = plat::createProcess("taskkill.exe /F /im spoolsv.exe");
    LogWrite(4, L"Spooler service is being stopped forcefully");
    if (kill) kill->wait();
  } else {
    LogWrite(4, L"Spooler service has been stopped successfully");
  }
  return true;
}

// Makes up to two attempts, each polling up to 20 times at 2 seconds, so about 80 seconds at
// worst. The result tells whether Running was seen at least once, even if the server could not be
// opened afterwards.
bool StartSpooler() {
  auto service = plat::Service::open("Spooler");
  if (!service) return false;
  bool ran = false;
  for (int attempt = 0; attempt < 2; ++attempt) {
    const std::uint32_t code = service->start();
    if (code != plat::kSuccess && code != plat::kServiceAlreadyRunning) continue;
    plat::ServiceState state = service->query();
    for (int waits = 0; state != plat::ServiceState::Running && waits < 20; ++waits) {
      plat::sleepMs(2000);
      state = service->query();
    }
    if (state != plat::ServiceState::Running) continue;
    ran = true;
    LogWrite(4, L"Spooler has been started");
    // Running alone does not end the loop: the print server must also open. If it does not, the
    // second attempt is used.
    if (auto server = plat::Printer::openServer()) {
      server->close();
      break;
    }
  }
  return ran;
}

bool PortExists(const wchar_t* /*serverName: always the local spooler*/, const std::wstring& portName) {
  const auto sizing = plat::spooler::enumPorts(0);
  // Takes the size the spooler asks for, or 12000 when the first call failed to give one; a need
  // of 400 bytes leads to a call with 401.
  const std::size_t size = (!sizing.ok && plat::lastError() == plat::kInsufficientBuffer) ? sizing.neededBytes : 12000;
  const auto ports = plat::spooler::enumPorts(size + 1);
  if (!ports.ok) return false;
  const std::string wanted = U8(portName);
  for (const auto& port : ports.items) {
    if (port.name == wanted) return true;
  }
  return false;
}

// Returns 0 when the file is gone or was never there, and -1 when its deletion had to be left to
// the restart. Moving it away first frees its original name at once, even if the moved file
// lingers.
int DeleteLockedFile(const std::wstring& path) {
  const std::string file = U8(path);
  std::error_code ec;
  std::filesystem::create_directories(plat::driveRoot(), ec);
  // A name of its own in the system drive's root: a file a process has loaded can still be moved.
  const auto seconds = static_cast<std::int32_t>(static_cast<std::uint32_t>(std::time(nullptr)));
  std::string temp = plat::driveRoot() + "/" + std::to_string(seconds) + ".tmp";
  // Several files may be deleted within one second, and an earlier one may still wait for the
  // restart: after 1700000000.tmp comes 1700000000-1.tmp.
  for (int n = 1; std::filesystem::exists(temp, ec); ++n) {
    temp = plat::driveRoot() + "/" + std::to_string(seconds) + "-" + std::to_string(n) + ".tmp";
  }
  if (plat::moveFile(file, temp, plat::kMoveReplaceExisting | plat::kMoveWriteThrough)) {
    if (plat::deleteFile(temp)) return 0;
    // Kept before the next call, which may set another last error.
    const std::uint32_t error = plat::lastError();
    plat::moveFile(temp, "", plat::kMoveDelayUntilReboot);
    return error == plat::kFileNotFound ? 0 : -1;
  }
  if (plat::lastError() == plat::kFileNotFound) return 0;  // nothing to delete
  // It cannot be moved (another file system): delete it where it is, or at the next restart.
  if (plat::deleteFile(file)) return 0;
  plat::moveFile(file, "", plat::kMoveDelayUntilReboot);
  return -1;
}

void DeleteFolderTree(const std::wstring& pattern) {
  const long separator = FindLastPathSeparator(pattern);
  if (separator < 0) return;
  const std::wstring folder = pattern.substr(0, static_cast<std::size_t>(separator));
  for (const auto& entry : plat::listFolder(U8(folder))) {
    const std::wstring path = folder + L"/" + W(entry.name);
    if (entry.isDirectory) {
      DeleteFolderTree(path + L"/*");
      if (!plat::removeDirectory(U8(path))) plat::moveFile(U8(path), "", plat::kMoveDelayUntilReboot);
    } else {
      DeleteLockedFile(path);
    }
  }
}

bool CopyFolderTree(const std::wstring& source, const std::wstring& target) {
  // The paths must fit their fixed fields, with the "/*" of the source pattern.
  if (source.size() + 2 > kPathChars || target.size() > kPathChars) return false;
  return plat::copyTree(U8(source), U8(target));
}

// Takes both kinds of slash and returns -1 when there is none, which the callers test before they
// use it as an index.
long FindLastPathSeparator(const std::wstring& path) {
  const auto pos = path.find_last_of(L"\\/");
  return pos == std::wstring::npos ? -1 : static_cast<long>(pos);
}

std::wstring GetFileNamePart(const std::wstring& path) {
  const long pos = FindLastPathSeparator(path);
  return pos < 0 ? path : path.substr(static_cast<std::size_t>(pos) + 1);
}

// Removes one separator at most, so "a//" becomes "a/" and "/" becomes empty.
std::wstring StripTrailingSeparator(const std::wstring& path) {
  if (!path.empty() && (path.back() == L'/' || path.back() == L'\\')) return path.substr(0, path.size() - 1);
  return path;
}

// The result ends in "/" whichever separator was found, so a file name can be appended directly;
// without a separator it is empty.
std::wstring GetFolderPart(const std::wstring& path) {
  const long pos = FindLastPathSeparator(path);
  return pos < 0 ? std::wstring() : path.substr(0, static_cast<std::size_t>(pos)) + L"/";
}

std::string GetExtensionPart(const std::string& path) {
  const auto dot = path.rfind('.');
  return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}

std::uint32_t ProcessorArchitecture() { return plat::processorArchitecture(); }

std::wstring EnvironmentName() {
  const std::uint32_t architecture = ProcessorArchitecture();
  return (architecture == 9 || architecture == 6) ? L"Windows x64" : L"Windows NT x86";
}

}  // namespace stallord
