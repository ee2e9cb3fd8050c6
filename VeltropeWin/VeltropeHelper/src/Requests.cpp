#include "Requests.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cwchar>
#include <cwctype>
#include <filesystem>
#include <mutex>
#include <optional>

#include "ContextTable.h"
#include "DriverLibrary.h"
#include "HelperPeriods.h"
#include "Stallord/PrinterUniqueId.h"
#include "TextLogger/TextLogger.h"
#include "platform/errors.h"
#include "platform/event.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/machine.h"
#include "platform/registry.h"
#include "platform/spooler.h"
#include "platform/text.h"
#include "print_path/driver_result.h"
#include "print_path/helper_pipe.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

constexpr const wchar_t* kTextFailed = L"Failed to send job";
constexpr const wchar_t* kTextCancelled = L"Job cancelled";
constexpr const wchar_t* kTextCancelledUnsettled =
    L"Job cancelled; the RIP server did not say whether it holds it: it is asked, and the job aborted there, when it next "
    L"answers";
constexpr const char* kUpdatePapersEvent = "Global\\VarnockVeltropeQuentaUpdatePapersevent";
// The settings request's result when the user cancelled its login dialog: the user ended the
// request, as with the window's own Cancel.
constexpr int kLoginCancelled = 101;
// The port of the driver's monitor: printers on it are this driver's printers.
constexpr const char* kDriverPort = "Zantrel_Veltrope";
// The printer set-up refuses names longer than this, or holding the ';' the request splits at.
constexpr std::size_t kMaxQueueName = printpath::kMaxRequestPrinterName;
constexpr std::size_t kMaxJobIdText = 263;
constexpr std::size_t kMaxJobFile = 1023;

// Taking a job (checking that no request has it and marking it) is one step.
std::mutex gTakeJobs;

// The sends in progress. A send does not hold the context table: a job that waits in the
// driver (for an open settings window, for its login dialog) keeps no other request waiting.
std::mutex gSendsMutex;
std::condition_variable gSendEnded;
int gSends = 0;
thread_local bool tSending = false;

class SendInProgress {
 public:
  SendInProgress() {
    const std::lock_guard guard(gSendsMutex);
    ++gSends;
    tSending = true;
  }
  ~SendInProgress() {
    {
      const std::lock_guard guard(gSendsMutex);
      --gSends;
      tSending = false;
    }
    gSendEnded.notify_all();
  }
  SendInProgress(const SendInProgress&) = delete;
  SendInProgress& operator=(const SendInProgress&) = delete;
};

// Settings windows left open by a helper that ended are found here by the next one.
std::string OpenWindowFolder() { return plat::commonAppData() + "/Zantrel/Zantrel Tarvo Vururazir Driver/OpenSettings"; }

// One file per settings window this helper shows, holding the printer's name; it goes just
// before the window's client is told that the window closed.
class OpenWindowMark {
 public:
  explicit OpenWindowMark(const std::wstring& printerName) {
    static std::atomic<unsigned> counter{0};
    const std::string folder = OpenWindowFolder();
    std::error_code ec;
    fs::create_directories(fs::path(folder).parent_path(), ec);
    plat::ensureSharedFolder(folder);
    path_ = folder + "/" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0640);
    const std::string name = plat::wideToUtf8(printerName);
    bool written = fd >= 0;
    if (written) {
      plat::shareOpenFile(fd);
      written = plat::writeFully(fd, name.data(), name.size());
      written = ::close(fd) == 0 && written;
    }
    if (!written) {
      LogWrite(1, L"HandleDisplayUIRequest: the open window of \"%s\" cannot be recorded", EscapeForLog(printerName).c_str());
      if (fd >= 0) ::unlink(path_.c_str());
      path_.clear();
    }
  }
  ~OpenWindowMark() { Remove(); }
  OpenWindowMark(const OpenWindowMark&) = delete;
  OpenWindowMark& operator=(const OpenWindowMark&) = delete;

  void Remove() {
    if (!path_.empty()) ::unlink(path_.c_str());
    path_.clear();
  }

 private:
  std::string path_;
};

std::string Utf8(const std::wstring& text) { return plat::wideToUtf8(text); }

void SetEvent(const std::string& name) {
  if (auto event = plat::NamedEvent::open(name)) event->set();
}

// The printer, when it is one of this driver's printers.
std::optional<plat::Printer> OpenDriverPrinter(const std::wstring& printerName, const wchar_t* handler) {
  auto printer = plat::Printer::open(Utf8(printerName));
  if (!printer) {
    LogWrite(1, L"%s: request dropped, \"%s\" is no printer (error %u)", handler, EscapeForLog(printerName).c_str(),
             plat::lastError());
    return std::nullopt;
  }
  const auto info = printer->getInfo();
  if (!info || info->portName != kDriverPort) {
    LogWrite(1, L"%s: request dropped, \"%s\" is not a printer of this driver", handler, EscapeForLog(printerName).c_str());
    return std::nullopt;
  }
  return printer;
}

// The decimal integer at the start of the text (blanks and a sign allowed), 0 without one.
long ParseJobId(const std::wstring& text) {
  std::size_t i = 0;
  while (i < text.size() && std::iswspace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) negative = text[i++] == L'-';
  long long value = 0;
  for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
    value = value * 10 + (text[i] - L'0');
    if (value > 0x7FFFFFFFLL) value = 0x7FFFFFFFLL;
  }
  return static_cast<long>(negative ? -value : value);
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec1, ec2;
  const fs::path pa = fs::weakly_canonical(a, ec1), pb = fs::weakly_canonical(b, ec2);
  return !ec1 && !ec2 && pa == pb;
}

bool UnderSpoolFolder(const std::string& file) {
  std::error_code ec;
  const fs::path spool = fs::weakly_canonical(plat::spoolFolder(), ec);
  if (ec) return false;
  const fs::path path = fs::weakly_canonical(file, ec);
  if (ec) return false;
  const auto rel = path.lexically_relative(spool);
  return !rel.empty() && *rel.begin() != ".." && rel != ".";
}

// The job file must be the spooled file of that job of that queue.
bool CheckJob(const plat::Printer& printer, long jobId, const std::wstring& jobFile) {
  const auto job = jobId > 0 ? printer.getJob(static_cast<std::uint32_t>(jobId)) : std::nullopt;
  if (!job) {
    LogWrite(1, L"HandleSendJobRequest: request dropped, job %ld is not a job of this printer", jobId);
    return false;
  }
  const std::string file = Utf8(jobFile);
  if (!SameFile(file, job->spoolFile) || !UnderSpoolFolder(file)) {
    LogWrite(1, L"HandleSendJobRequest: request dropped, \"%s\" is not the spooled file of job %ld", EscapeForLog(jobFile).c_str(),
             jobId);
    return false;
  }
  return true;
}

enum class Take { Taken, Refused, Cancelled };

// Marks the job as being sent; refused when a request has taken it already (a replay). A job
// whose print was cancelled before anyone took it is not taken: it leaves the queue cancelled.
// One marked for the restart is taken all the same, so that the server is asked about it.
Take TakeJob(plat::Printer& printer, long jobId) {
  const std::lock_guard guard(gTakeJobs);
  const auto id = static_cast<std::uint32_t>(jobId);
  for (;;) {
    const auto job = printer.getJob(id);
    // A job with its outcome already (sent, or failed by an earlier request or by the restart
    // after a helper ended with it) is not sent again: a print that hands its request over once
    // more after the restart must not send it twice.
    constexpr std::uint32_t kTakenOrEnded = plat::kJobStatusPrinting | plat::kJobStatusPrinted | plat::kJobStatusError;
    if (!job || (job->status & kTakenOrEnded) != 0) return Take::Refused;
    if ((job->status & plat::kJobStatusDeleting) != 0 && (job->status & plat::kJobStatusRestart) == 0) {
      printer.deleteJobIf(id, job->status, plat::kJobStatusDeleted, Utf8(kTextCancelled));
      return Take::Cancelled;
    }
    // The print path may mark the cancel meanwhile: the mark is made on the status read.
    // What the driver says of its send is the job's status text from here on.
    if (printer.setJobIf(id, job->status, job->status | plat::kJobStatusPrinting, "")) return Take::Taken;
  }
}

// The job's status once the driver has done with it, and its text: the driver's reason (the
// text it left on the job), where it gave one. A job whose print was cancelled meanwhile and
// that is not sent ends cancelled.
struct JobEnding {
  std::uint32_t status = 0;
  std::wstring text;
};

JobEnding EndingOf(int driverResult, const std::optional<plat::JobInfo>& job) {
  const bool cancelled = job && (job->status & plat::kJobStatusDeleting) != 0;
  // Whether the server holds a cancelled job is not known: it stays, to be settled by name (and
  // aborted there) when the server next answers.
  if (cancelled && driverResult == VR_SERVER_UNREACHABLE)
    return {printpath::endingOfResult(driverResult).status | plat::kJobStatusDeleting, kTextCancelledUnsettled};
  if (driverResult != VR_SUCCESS && cancelled) driverResult = VR_CANCELLED;
  const printpath::JobEndingRow& row = printpath::endingOfResult(driverResult);
  const std::wstring reason = job ? plat::utf8ToWideLenient(job->statusText) : std::wstring();
  std::wstring text = plat::utf8ToWideLenient(row.text);
  if (!reason.empty() && row.reason == printpath::Reason::AfterFailed)
    text = std::wstring(kTextFailed) + L". " + reason;
  else if (!reason.empty() && row.reason == printpath::Reason::Alone)
    text = reason;
  return {row.status, text};
}

void SetJobProcessedEvent(const std::wstring& printerName, const std::wstring& jobIdText) {
  SetEvent(EventName(L"Global\\" + printerName + jobIdText + L"JobProcessedEvent"));
}

// A request refused by the helper's own checks ends like a failed send: the job of this
// driver's printer (when it is one not taken by another request) gets the failure status, and
// the client's event is set so that it does not wait out its time-out.
void RefuseJob(const std::wstring& printerName, const std::wstring& jobIdText) {
  if (auto printer = plat::Printer::open(Utf8(printerName))) {
    const auto info = printer->getInfo();
    const long jobId = ParseJobId(jobIdText);
    const auto job = jobId > 0 ? printer->getJob(static_cast<std::uint32_t>(jobId)) : std::nullopt;
    if (info && info->portName == kDriverPort && job &&
        (job->status & (plat::kJobStatusPrinting | plat::kJobStatusPrinted)) == 0) {
      printer->setJob(static_cast<std::uint32_t>(jobId), plat::kJobStatusPaused | plat::kJobStatusError, Utf8(kTextFailed));
    }
  }
  SetJobProcessedEvent(printerName, jobIdText);
}

// Under one hold of the table: the context marked displaying and in use (nullopt), or why the
// window cannot be shown for this request (shown already, or no context can be had).
std::optional<plat::SettingsOutcome> MarkDisplaying(ContextTable& table, const std::wstring& uniqueId) {
  const std::lock_guard guard(table.lock());
  if (!table.TouchContext(uniqueId)) {
    LogWrite(1, L"HandleDisplayUIRequest: no free printer context for UniqueID:%s", uniqueId.c_str());
    return plat::SettingsOutcome::Failed;
  }
  LogWrite(5, L"HandleDisplayUIRequest: UniqueID:%s", uniqueId.c_str());
  if (table.isDisplayingUI(uniqueId)) {
    LogWrite(2, L"HandleDisplayUIRequest: For UniqueID:%s, isDisplayingUI returned TRUE. Exiting...", uniqueId.c_str());
    return plat::SettingsOutcome::AlreadyOpen;
  }
  table.setDisplayUI(uniqueId, true);
  table.setInUse(uniqueId, true);
  return std::nullopt;
}

}  // namespace

std::wstring After(const std::wstring& text) {
  const auto semi = text.find(L';');
  return semi == std::wstring::npos ? text : text.substr(semi + 1);
}

std::wstring Before(const std::wstring& text) { return text.substr(0, text.find(L';')); }

std::wstring EscapeForLog(const std::wstring& text) {
  std::wstring out;
  out.reserve(text.size());
  for (const wchar_t c : text) {
    if (c == L'\r') {
      out += L"\\r";
    } else if (c == L'\n') {
      out += L"\\n";
    } else if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0x2028 || c == 0x2029) {
      wchar_t escape[12];
      std::swprintf(escape, 12, L"\\x%02X", static_cast<unsigned>(c));
      out += escape;
    } else {
      out += c;
    }
  }
  return out;
}

std::string EventName(const std::wstring& name) { return printpath::cutName(Utf8(name)); }

void ReadPrinterUniqueId(const std::wstring& printerName, std::wstring& uniqueId) {
  uniqueId.clear();
  auto key = plat::RegistryKey::open(stallord::PrinterKeyPath(printerName));
  if (!key) {
    plat::sleepMs(Periods().missingKeyPauseMs);
    return;
  }
  std::string value;
  if (key->queryString("UniqueID", value, 260) == plat::kSuccess) uniqueId = plat::utf8ToWideLenient(value);
  key->close();
}

void SetPrinterJobStatus(const std::wstring& printerName, std::uint32_t jobId, std::uint32_t status,
                         const std::wstring& statusText) {
  const std::wstring text = statusText.substr(0, 259);
  auto printer = plat::Printer::open(Utf8(printerName));
  if (!printer) return;
  if (printer->getJob(jobId)) {
    // A sent or cancelled job leaves the queue; a failed one stays with its error.
    if (status == plat::kJobStatusPrinted || status == plat::kJobStatusDeleted)
      printer->endJob(jobId, status, Utf8(text));
    else
      printer->setJob(jobId, status, Utf8(text));
  }
  printer->close();
}

bool HandleSendJobRequest(const std::wstring& request) {
  LogWrite(5, L"HandleSendJobRequest: Client Request String: \"%s\" ", EscapeForLog(request).c_str());
  const auto Incomplete = [] {
    LogWrite(1, L"HandleSendJobRequest: request dropped, a field is missing");
    return false;
  };
  std::wstring rest = After(request);
  if (rest.empty()) return Incomplete();
  const std::wstring printerName = Before(rest);
  if (printerName.empty()) return Incomplete();
  rest = After(rest);
  if (rest.empty()) return Incomplete();
  const std::wstring jobIdText = Before(rest);
  if (jobIdText.empty()) return Incomplete();
  rest = After(rest);
  if (rest.empty()) return Incomplete();
  const std::wstring jobFile = Before(rest);
  if (jobFile.empty()) return Incomplete();

  if (printerName.size() > kMaxQueueName || jobIdText.size() > kMaxJobIdText || jobFile.size() > kMaxJobFile) {
    LogWrite(1, L"HandleSendJobRequest: request refused, a field is longer than its limit");
    RefuseJob(printerName, jobIdText);
    return false;
  }
  auto printer = OpenDriverPrinter(printerName, L"HandleSendJobRequest");
  const long jobId = ParseJobId(jobIdText);
  if (!printer || !CheckJob(*printer, jobId, jobFile)) {
    RefuseJob(printerName, jobIdText);
    return false;
  }
  switch (TakeJob(*printer, jobId)) {
    case Take::Taken: break;
    case Take::Refused:
      // Its own request reports the outcome; a replay changes nothing.
      LogWrite(1, L"HandleSendJobRequest: request refused, job %ld is already taken or ended", jobId);
      return false;
    case Take::Cancelled:
      LogWrite(2, L"HandleSendJobRequest: job %ld was cancelled before it was sent", jobId);
      SetJobProcessedEvent(printerName, jobIdText);
      return true;
  }
  printer->close();

  // The file is this request's until it ends: its deletion at the restart waits for that.
  const plat::FileHold hold(Utf8(jobFile));
  plat::moveFile(Utf8(jobFile), "", plat::kMoveDelayUntilReboot);

  std::wstring uniqueId;
  ContextTable& table = Contexts();
  {
    LogWrite(5, L"HandleSendJobRequest: EnterCriticalSection");
    const std::lock_guard guard(table.lock());
    stallord::GenerateUniqueID(printerName, false);
    ReadPrinterUniqueId(printerName, uniqueId);
    LogWrite(5, L"HandleSendJobRequest: UniqueID:%s", uniqueId.c_str());
    table.setInUse(uniqueId, true);
  }
  // The driver sends one job at a time itself; it may keep this one waiting.
  int outcome = VR_FAILED;
  {
    const SendInProgress sending;
    DriverLibrary library(uniqueId, printerName);
    library.Initialize();
    library.SendJob(jobFile);
    outcome = library.lastResult();
    library.Cleanup();
    library.Unload();
  }
  {
    const std::lock_guard guard(table.lock());
    table.setInUse(uniqueId, false);
    const auto printerNow = plat::Printer::open(Utf8(printerName));
    const JobEnding ending =
        EndingOf(outcome, printerNow ? printerNow->getJob(static_cast<std::uint32_t>(jobId)) : std::nullopt);
    SetPrinterJobStatus(printerName, static_cast<std::uint32_t>(jobId), ending.status, ending.text);
    LogWrite(5, L"HandleSendJobRequest: : Changing job status of %s, job id = %d to %s", uniqueId.c_str(),
             static_cast<int>(jobId), EscapeForLog(ending.text).c_str());
    LogWrite(5, L"HandleSendJobRequest: LeaveCriticalSection");
  }
  SetJobProcessedEvent(printerName, jobIdText);
  return true;
}

std::vector<std::wstring> ReleaseAbandonedJobs() {
  std::vector<std::wstring> restarted;
  for (const plat::JobInfo& job : plat::spooler::snapshot().jobs) {
    // Also a job marked for the restart by a helper that ended before it asked about it.
    if ((job.status & (plat::kJobStatusPrinting | plat::kJobStatusRestart)) == 0 ||
        (job.status & plat::kJobStatusPrinted) != 0)
      continue;
    auto printer = plat::Printer::open(job.printerName);
    const auto info = printer ? printer->getInfo() : std::nullopt;
    if (!info || info->portName != kDriverPort) continue;
    const std::wstring printerName = plat::utf8ToWideLenient(job.printerName);
    // The stream of the driver that sent it has gone with its helper.
    plat::spooler::removeJobFolders(job.spoolFile);
    const bool cancelled = (job.status & plat::kJobStatusDeleting) != 0;
    if ((job.status & plat::kJobStatusComplete) != 0 && !cancelled) {
      // The server holds the whole job: its helper ended only before it could say so.
      const std::wstring sent = plat::utf8ToWideLenient(printpath::endingOfResult(VR_SUCCESS).text);
      SetPrinterJobStatus(printerName, job.id, printpath::endingOfResult(VR_SUCCESS).status, sent);
      LogWrite(1, L"ReleaseAbandonedJobs: job %u of \"%s\" reached the server before an earlier helper ended: %s",
               job.id, EscapeForLog(printerName).c_str(), sent.c_str());
      SetJobProcessedEvent(printerName, std::to_wstring(job.id));
    } else if (printer->setJobIf(job.id, job.status, plat::kJobStatusRestart | (job.status & plat::kJobStatusDeleting),
                                 "")) {
      // A cancelled one too: where the server holds it, the driver aborts it there.
      LogWrite(1, L"ReleaseAbandonedJobs: job %u of \"%s\" was left unfinished by an earlier helper: the server is asked about it",
               job.id, EscapeForLog(printerName).c_str());
      restarted.push_back(L"SEND_FILE_COMMAND;" + printerName + L";" + std::to_wstring(job.id) + L";" +
                          plat::utf8ToWideLenient(job.spoolFile));
    }
  }
  return restarted;
}

void ReleaseAbandonedWindows() {
  const std::string folder = OpenWindowFolder();
  for (const plat::FolderEntry& entry : plat::listFolder(folder)) {
    if (entry.isDirectory) continue;
    const std::string path = folder + "/" + entry.name;
    std::string name;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
      char buffer[4 * (kMaxQueueName + 1)];
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n > 0) name.assign(buffer, static_cast<std::size_t>(n));
      ::close(fd);
    }
    ::unlink(path.c_str());
    const std::wstring printerName = plat::utf8ToWideLenient(name);
    if (printerName.empty() || printerName.size() > kMaxQueueName) continue;
    LogWrite(1, L"ReleaseAbandonedWindows: the settings window of \"%s\" was left open by an earlier helper",
             EscapeForLog(printerName).c_str());
    SendDisplayClosedEvent(printerName);
  }
}

void WaitForSends() {
  std::unique_lock lock(gSendsMutex);
  gSendEnded.wait(lock, [] { return gSends == (tSending ? 1 : 0); });
}

void SendDisplayClosedEvent(const std::wstring& printerName) {
  const std::string name = EventName(L"Global\\" + printerName + L"DisplayClosedEvent");
  const std::wstring wideName = plat::utf8ToWideLenient(name);
  auto event = plat::NamedEvent::open(name);
  if (!event) {
    LogWrite(5, L"SendDisplayClosedEvent: OpenEventW for %s failed. hDisplayClosedEvent=0x%x Error code(%d)",
             EscapeForLog(wideName).c_str(), 0u, static_cast<int>(plat::lastError()));
    return;
  }
  LogWrite(5, L"HandleDisplayUIRequest: Sending %s event to the driver", EscapeForLog(wideName).c_str());
  if (!event->set()) {
    LogWrite(5, L"SendDisplayClosedEvent: SetEvent(%s) failed. Error code(%d)", EscapeForLog(wideName).c_str(),
             static_cast<int>(plat::lastError()));
  }
}

std::optional<plat::SettingsOutcome> HandleDisplayUIRequest(const std::wstring& request) {
  LogWrite(5, L"HandleDisplayUIRequest: Client Request String: \"%s\" ", EscapeForLog(request).c_str());
  const std::wstring rest = After(request);
  const std::wstring printerName = rest.empty() ? std::wstring() : Before(rest);
  if (printerName.empty()) {
    LogWrite(1, L"HandleDisplayUIRequest: request dropped, the printer name is missing");
    return std::nullopt;
  }
  if (printerName.size() > kMaxQueueName) {
    LogWrite(1, L"HandleDisplayUIRequest: request refused, the printer name is longer than its limit");
    SendDisplayClosedEvent(printerName);
    return plat::SettingsOutcome::Failed;
  }
  if (!OpenDriverPrinter(printerName, L"HandleDisplayUIRequest")) {
    SendDisplayClosedEvent(printerName);
    return plat::SettingsOutcome::Failed;
  }

  stallord::GenerateUniqueID(printerName, false);
  std::wstring uniqueId;
  ReadPrinterUniqueId(printerName, uniqueId);
  ContextTable& table = Contexts();
  if (const auto refused = MarkDisplaying(table, uniqueId)) {
    SendDisplayClosedEvent(printerName);
    return refused;
  }
  OpenWindowMark mark(printerName);
  int result = 1;
  {
    DriverLibrary library(uniqueId, printerName);
    library.Initialize();
    result = library.DisplayUI();
    library.Cleanup();
    library.Unload();
  }
  table.setInUse(uniqueId, false);
  table.setDisplayUI(uniqueId, false);
  mark.Remove();
  const bool closed = result == 0 || result == kLoginCancelled;
  if (!closed)
    LogWrite(1, L"HandleDisplayUIRequest: the settings request of \"%s\" failed (%d)", EscapeForLog(printerName).c_str(),
             result);
  SendDisplayClosedEvent(printerName);
  return closed ? plat::SettingsOutcome::Closed : plat::SettingsOutcome::Failed;
}

bool HandleUpdatePapersCommand(const std::wstring& request) {
  LogWrite(5, L"HandleUpdatePapersCommand: Client Request String: \"%s\" ", EscapeForLog(request).c_str());
  SetEvent(kUpdatePapersEvent);
  return true;
}

}  // namespace tolvane
