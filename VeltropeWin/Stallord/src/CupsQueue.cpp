#include "CupsQueue.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "SetupServices.h"
#include "TextLogger/TextLogger.h"
#include "device_uri.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/process.h"

namespace stallord {
namespace {

namespace fs = std::filesystem;

// A CUPS tool that does not answer within this long counts as failed.
constexpr std::uint32_t kToolTimeoutMs = 60000;

struct ToolRun {
  bool ran = false;
  int code = -1;
  std::string output;
};

ToolRun RunTool(const std::vector<std::string>& argv) {
  ToolRun run;
  std::wstring line;
  for (const std::string& arg : argv) line += (line.empty() ? L"" : L" ") + W(arg);
  const std::optional<int> code = plat::runCapturing(argv, run.output, kToolTimeoutMs);
  run.ran = code.has_value();
  run.code = code.value_or(-1);
  LogWrite(5, L"CUPS: %s returned %d: %s", line.c_str(), run.code, W(run.output).c_str());
  return run;
}

// The tool's first line of output, as the reason of a failure.
std::wstring FirstLine(const ToolRun& run) {
  const std::string line = run.output.substr(0, run.output.find('\n'));
  return line.empty() ? L"exit code " + std::to_wstring(run.code) : W(line);
}

// The clients reach the machine's own scheduler unless CUPS_SERVER names another.
bool MachineScheduler() {
  const char* server = std::getenv("CUPS_SERVER");
  const std::string_view name = server ? server : "";
  return name.empty() || name == "/run/cups/cups.sock" || name == "/var/run/cups/cups.sock" || name == "localhost";
}

std::optional<std::wstring> SchedulerUnreachable() {
  const ToolRun status = RunTool({"lpstat", "-r"});
  if (!status.ran) return L"the CUPS clients cannot be run (lpstat)";
  if (status.output.find("scheduler is running") == std::string::npos) return L"no CUPS scheduler is reachable";
  return std::nullopt;
}

// The device of a queue the scheduler holds, or nothing.
std::optional<std::string> QueueDevice(const std::string& queue) {
  const ToolRun run = RunTool({"lpstat", "-v", queue});
  const std::string prefix = "device for " + queue + ": ";
  if (run.code != 0 || run.output.rfind(prefix, 0) != 0) return std::nullopt;
  const std::string rest = run.output.substr(prefix.size());
  return rest.substr(0, rest.find('\n'));
}

// The folder of this library, where the build puts the backend and the PPD beside it.
std::string OwnFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&OwnFolder), &info) == 0 || info.dli_fname == nullptr) return ".";
  return fs::path(info.dli_fname).parent_path().string();
}

std::string OwnCupsFile(const char* name) { return OwnFolder() + "/cups/" + name; }

std::string MachineBackendFolder() {
  ToolRun run = RunTool({"cups-config", "--serverbin"});
  std::string folder = run.code == 0 ? run.output.substr(0, run.output.find('\n')) : std::string();
  return (folder.empty() ? std::string("/usr/lib/cups") : folder) + "/backend";
}

// The machine's scheduler finds backends in its own folder, and runs one only its owner may
// run as root.
std::optional<std::wstring> InstallMachineBackend() {
  const std::string target = MachineBackendFolder() + "/veltrope";
  if (!plat::copyFile(OwnCupsFile("veltrope"), target, true))
    return L"the backend cannot be put into " + W(target) + L" (error " + std::to_wstring(plat::lastError()) + L")";
  std::error_code ec;
  fs::permissions(target, fs::perms::owner_all, ec);
  if (ec) return L"the backend " + W(target) + L" cannot be made its owner's alone";
  return std::nullopt;
}

std::optional<std::wstring> MakeQueue(const std::string& printer, const std::string& queue) {
  if (const auto device = QueueDevice(queue); device && *device != cupsbackend::deviceUri(printer))
    return L"the queue " + W(queue) + L" serves another device (" + W(*device) + L")";
  if (MachineScheduler()) {
    if (auto failed = InstallMachineBackend()) return failed;
  }
  // A job the server refused fails alone: the queue prints on for everyone else.
  const ToolRun made = RunTool({"lpadmin", "-p", queue, "-v", cupsbackend::deviceUri(printer), "-P",
                                OwnCupsFile("veltrope.ppd"), "-D", printer, "-o", "printer-error-policy=abort-job",
                                "-E"});
  if (!made.ran) return L"lpadmin cannot be run";
  // The queue must be there with our device: lpadmin's own code says less.
  if (made.code != 0 || QueueDevice(queue) != cupsbackend::deviceUri(printer)) return L"lpadmin: " + FirstLine(made);
  return std::nullopt;
}

}  // namespace

void PublishPrinterToCups(const std::wstring& printerName) {
  const std::string printer = U8(printerName);
  const std::string queue = cupsbackend::queueName(printer);
  if (const auto unreachable = SchedulerUnreachable()) {
    ReportInfo(L"CUPS queue not made:", *unreachable);
    return;
  }
  if (const auto failed = MakeQueue(printer, queue)) {
    ReportError(1, L"CUPS queue " + W(queue) + L" not made: " + *failed);
    return;
  }
  ReportSuccess(0, L"CUPS queue " + W(queue));
}

void WithdrawPrinterFromCups(const std::wstring& printerName) {
  const std::string printer = U8(printerName);
  const std::string queue = cupsbackend::queueName(printer);
  if (SchedulerUnreachable() || QueueDevice(queue) != cupsbackend::deviceUri(printer)) return;
  const ToolRun removed = RunTool({"lpadmin", "-x", queue});
  if (removed.code != 0) LogWrite(1, L"CUPS: the queue %s cannot be deleted: %s", W(queue).c_str(), FirstLine(removed).c_str());
}

void RemoveCupsBackend() {
  if (!MachineScheduler()) return;
  const std::string backend = MachineBackendFolder() + "/veltrope";
  std::error_code ec;
  if (fs::is_regular_file(backend, ec) && !fs::remove(backend, ec))
    LogWrite(1, L"CUPS: the backend %s cannot be removed", W(backend).c_str());
}

}  // namespace stallord
