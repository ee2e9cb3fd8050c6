#include "CupsQueue.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <thread>

#include "SetupServices.h"
#include "TextLogger/TextLogger.h"
#include "device_uri.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/process.h"

namespace stallord {
namespace {

namespace fs = std::filesystem;
using Queue = CupsScheduler::Queue;

// A CUPS tool that does not answer within this long counts as failed.
constexpr std::uint32_t kToolTimeoutMs = 60000;
// How long a rename waits for a job that is being sent, and how often it looks.
constexpr auto kSendingWait = std::chrono::seconds(60);
constexpr auto kSendingPoll = std::chrono::milliseconds(200);
constexpr std::size_t kMaxQueueBytes = 127;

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

// The tool's last line of output, as the reason of a failure: lpadmin warns of deprecated
// drivers before it says what went wrong. It names the tool.
std::wstring Reason(const std::string& tool, const ToolRun& run) {
  std::string_view text = run.output;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  const std::size_t feed = text.rfind('\n');
  const std::string line(text.substr(feed == std::string_view::npos ? 0 : feed + 1));
  if (line.empty()) return W(tool) + L": exit code " + std::to_wstring(run.code);
  return W(line.rfind(tool + ":", 0) == 0 ? line : tool + ": " + line);
}

// The clients reach the machine's own scheduler unless CUPS_SERVER names another.
bool MachineScheduler() {
  const char* server = std::getenv("CUPS_SERVER");
  const std::string_view name = server ? server : "";
  return name.empty() || name == "/run/cups/cups.sock" || name == "/var/run/cups/cups.sock" || name == "localhost";
}

// CUPS, as the spooler, tells names apart regardless of ASCII case.
bool SameName(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

bool Serves(const Queue& queue, const std::string& printer) {
  const auto served = cupsbackend::printerOfUri(queue.device);
  return served && SameName(*served, printer);
}

const Queue* QueueServing(const std::vector<Queue>& queues, const std::string& printer) {
  const auto found = std::find_if(queues.begin(), queues.end(), [&](const Queue& q) { return Serves(q, printer); });
  return found == queues.end() ? nullptr : &*found;
}

// Cuts UTF-8 text to at most `bytes` bytes, never inside a character.
std::string CutUtf8(std::string text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  std::size_t end = bytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

// The queue that serves the printer; otherwise its queue name, or the first free one after it.
// The queue `takenOver` counts as free: its printer is the one renamed.
std::string QueueFor(const std::vector<Queue>& queues, const std::string& printer, const std::string& takenOver = "") {
  if (const Queue* serving = QueueServing(queues, printer)) return serving->name;
  const std::string base = cupsbackend::queueName(printer);
  const auto taken = [&](const std::string& name) {
    return !SameName(name, takenOver) &&
           std::any_of(queues.begin(), queues.end(), [&](const Queue& q) { return SameName(q.name, name); });
  };
  std::string name = base;
  for (int n = 2; taken(name); ++n) {
    const std::string suffix = "_" + std::to_string(n);
    name = CutUtf8(base, kMaxQueueBytes - suffix.size()) + suffix;
  }
  return name;
}

// The build puts the backend and the PPD beside this library.
std::string OwnCupsFile(const char* name) { return LibraryFolder() + "/cups/" + name; }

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

std::optional<std::wstring> MakeQueue(CupsScheduler& cups, const std::string& printer, const std::string& queue) {
  if (MachineScheduler()) {
    if (auto failed = InstallMachineBackend()) return failed;
  }
  const std::string device = cupsbackend::deviceUri(printer);
  // A job the server refused fails alone: the queue prints on for everyone else.
  const ToolRun made = RunTool({"lpadmin", "-p", queue, "-v", device, "-P", OwnCupsFile("veltrope.ppd"), "-D", printer,
                                "-o", "printer-error-policy=abort-job", "-E"});
  if (!made.ran) return L"lpadmin cannot be run";
  // The queue must be there with our device: lpadmin's own code says less.
  const auto queues = cups.Queues();
  const bool there = queues && std::any_of(queues->begin(), queues->end(), [&](const Queue& q) {
                       return SameName(q.name, queue) && q.device == device;
                     });
  if (made.code != 0 || !there) return Reason("lpadmin", made);
  return std::nullopt;
}

void DeleteQueue(CupsScheduler& cups, const std::string& queue) {
  const std::size_t dropped = cups.Jobs(queue).value_or(std::vector<CupsScheduler::Job>()).size();
  const ToolRun removed = RunTool({"lpadmin", "-x", queue});
  const auto queues = cups.Queues();
  const bool gone =
      queues && std::none_of(queues->begin(), queues->end(), [&](const Queue& q) { return SameName(q.name, queue); });
  if (removed.code != 0 || !gone) {
    ReportError(1, L"CUPS queue " + W(queue) + L" not deleted: " + Reason("lpadmin", removed));
    return;
  }
  std::wstring text = L"CUPS queue " + W(queue) + L" deleted";
  if (dropped > 0) text += L", " + std::to_wstring(dropped) + (dropped == 1 ? L" job dropped" : L" jobs dropped");
  ReportSuccess(0, text);
}

}  // namespace

void PublishPrinterToCups(const std::wstring& printerName) {
  const std::string printer = U8(printerName);
  auto cups = CupsScheduler::Connect();
  const auto queues = cups ? cups->Queues() : std::nullopt;
  if (!queues) {
    ReportInfo(L"CUPS queue not made:", L"no CUPS scheduler is reachable");
    return;
  }
  const std::string queue = QueueFor(*queues, printer);
  if (const auto failed = MakeQueue(*cups, printer, queue)) {
    ReportError(1, L"CUPS queue " + W(queue) + L" not made: " + *failed);
    return;
  }
  ReportSuccess(0, L"CUPS queue " + W(queue));
}

void WithdrawPrinterFromCups(const std::wstring& printerName) {
  const std::string printer = U8(printerName);
  auto cups = CupsScheduler::Connect();
  const auto queues = cups ? cups->Queues() : std::nullopt;
  if (!queues) return;
  for (const Queue& queue : *queues) {
    if (Serves(queue, printer)) DeleteQueue(*cups, queue.name);
  }
}

void RemoveCupsBackend() {
  if (!MachineScheduler()) return;
  const std::string backend = MachineBackendFolder() + "/veltrope";
  std::error_code ec;
  if (fs::is_regular_file(backend, ec) && !fs::remove(backend, ec))
    LogWrite(1, L"CUPS: the backend %s cannot be removed", W(backend).c_str());
}

CupsQueueRename::CupsQueueRename(const std::wstring& printerName) : cups_(CupsScheduler::Connect()) {
  const auto queues = cups_ ? cups_->Queues() : std::nullopt;
  const Queue* serving = queues ? QueueServing(*queues, U8(printerName)) : nullptr;
  if (!serving) return;
  queue_ = serving->name;
  if (!cups_->RejectJobs(queue_, "The printer is being renamed"))
    LogWrite(1, L"CUPS: the queue %s still takes jobs: %s", W(queue_).c_str(), W(cups_->LastError()).c_str());
  // Held, a waiting job cannot start before it has moved.
  const auto until = std::chrono::steady_clock::now() + kSendingWait;
  for (;;) {
    const auto jobs = cups_->Jobs(queue_);
    bool sending = !jobs;
    for (const CupsScheduler::Job& job : jobs.value_or(std::vector<CupsScheduler::Job>())) {
      if (job.state == CupsScheduler::JobState::Waiting && cups_->HoldJob(job.id)) held_.push_back(job.id);
      sending |= job.state == CupsScheduler::JobState::BeingSent;
    }
    if (!sending) return;
    if (std::chrono::steady_clock::now() >= until) break;
    std::this_thread::sleep_for(kSendingPoll);
  }
  ready_ = false;
  LogWrite(1, L"CUPS: a job of the queue %s is still being sent: the printer is not renamed", W(queue_).c_str());
}

CupsQueueRename::~CupsQueueRename() {
  if (completed_ || queue_.empty()) return;
  for (const int id : held_) cups_->ReleaseJob(id);
  cups_->AcceptJobs(queue_);
}

bool CupsQueueRename::Complete(const std::wstring& newName) {
  if (queue_.empty()) {
    // Nothing to carry over: the new name's queue is made as at an installation.
    completed_ = true;
    if (cups_) PublishPrinterToCups(newName);
    return true;
  }
  const std::string printer = U8(newName);
  const auto queues = cups_->Queues();
  const std::string queue = queues ? QueueFor(*queues, printer, queue_) : cupsbackend::queueName(printer);
  if (const auto failed = MakeQueue(*cups_, printer, queue)) {
    ReportError(1, L"CUPS queue " + W(queue) + L" not made: " + *failed);
    return false;
  }
  ReportSuccess(0, L"CUPS queue " + W(queue));
  completed_ = true;
  if (!SameName(queue, queue_)) {
    // Moved as `lpmove` moves them; those it held go on once they are on the new queue.
    const auto jobs = cups_->Jobs(queue_);
    std::vector<int> left;
    for (const CupsScheduler::Job& job : jobs.value_or(std::vector<CupsScheduler::Job>())) {
      if (cups_->MoveJob(job.id, queue)) continue;
      left.push_back(job.id);
      LogWrite(1, L"CUPS: job %d cannot move from %s to %s: %s", job.id, W(queue_).c_str(), W(queue).c_str(),
               W(cups_->LastError()).c_str());
    }
    if (jobs && left.empty()) {
      DeleteQueue(*cups_, queue_);
    } else {
      // Their queue names a printer that is no more: they stay held there, for an administrator.
      ReportError(1, L"CUPS queue " + W(queue_) + L" kept: " +
                         (jobs ? std::to_wstring(left.size()) + L" of its jobs cannot move to " + W(queue)
                               : L"its jobs cannot be listed"));
      std::erase_if(held_, [&](int id) { return !jobs || std::find(left.begin(), left.end(), id) != left.end(); });
    }
  }
  for (const int id : held_) cups_->ReleaseJob(id);
  return true;
}

}  // namespace stallord
