#include "Helper.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cwctype>
#include <mutex>
#include <thread>

#include "ContextTable.h"
#include "HelperPeriods.h"
#include "HelperState.h"
#include "PipeServerThread.h"
#include "Requests.h"
#include "SessionLauncher.h"
#include "TextLogger/TextLogger.h"
#include "platform/crash.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "platform/spooler.h"
#include "platform/text.h"

namespace tolvane {
namespace {

constexpr std::size_t kCommandLineField = 503;

std::mutex gStartEventMutex;
std::optional<plat::NamedEvent> gStartEvent;
std::wstring gCommandLine;
std::atomic<bool> gEnding{false};

std::wstring Lower(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
  return text;
}

// Appends one line to "Tolvane.log" in the current folder. Runs in a signal handler: only
// open, write and close.
void HelperExceptionFilter(const plat::CrashInfo& info) {
  char line[96];
  std::size_t n = 0;
  auto put = [&](const char* text) {
    while (*text != '\0' && n < sizeof line) line[n++] = *text++;
  };
  auto hex = [&](std::uint64_t value) {
    char digits[17];
    int count = 0;
    do {
      digits[count++] = "0123456789abcdef"[value & 0xF];
      value >>= 4;
    } while (value != 0);
    while (count > 0 && n < sizeof line) line[n++] = digits[--count];
  };
  put("Exception Code:");
  hex(info.code);
  put(", Exception Address:0x");
  hex(reinterpret_cast<std::uintptr_t>(info.address));
  put("\n");
  const int fd = ::open("Tolvane.log", O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0640);
  if (fd < 0) return;
  [[maybe_unused]] const ssize_t written = ::write(fd, line, n);
  ::close(fd);
}

void CleanupThread() {
  try {
    for (;;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(Periods().cleanupCheckMs));
      if (gEnding) return;
      if (Contexts().CheckIdle(ContextTable::Now())) {
        // Job requests add no context: a helper with requests in progress or waiting runs on.
        if (RequestsPending()) {
          LogWrite(5, L"CleanupThread: requests are in progress, the helper runs on");
          continue;
        }
        LogWrite(5, L"CleanupThread: iContextCount is zero. Terminating the exe");
        plat::raiseProcessSignal(SIGINT);
      }
    }
  } catch (...) {
    LogWrite(1, L"CleanupThread: stopped by an error");
  }
}

// A copy that owns the pipe is the only helper running: jobs left taken and settings windows
// left open were abandoned by one that has ended, and the spooled files left for deletion at
// the restart are no other's, but those of jobs still queued. The server is asked about the jobs
// left unfinished.
void TidyAfterEarlierHelpers() {
  std::vector<std::wstring> restarted = ReleaseAbandonedJobs();
  ReleaseAbandonedWindows();
  plat::spooler::deleteLeftSpoolFiles();
  for (std::wstring& request : restarted) ServeOwnJobRequest(std::move(request));
}

void RunPipeServer() {
  try {
    PipeServerMainThread();
  } catch (...) {
    LogWrite(1, L"PipeServerMainThread: stopped by an error");
  }
}

// Without the process's end at hand, a thread that finished early waits for it here.
[[noreturn]] void WaitForTheEnd() {
  for (;;) ::pause();
}

}  // namespace

void OpenStartEvent() {
  const std::lock_guard guard(gStartEventMutex);
  gStartEvent = plat::NamedEvent::open("Global\\VarnockVeltropeQuentaevent");
}

std::optional<plat::NamedEvent> TakeStartEvent() {
  const std::lock_guard guard(gStartEventMutex);
  std::optional<plat::NamedEvent> event = std::move(gStartEvent);
  gStartEvent.reset();
  return event;
}

namespace {

// Waits until no context is in use and every request that was handed to a thread has ended,
// then leaves the table empty. After an abort one request thread never ends: only the contexts
// and the other threads' sends are waited for then.
void DrainRequests(bool waitForThreads) {
  for (;;) {
    WaitForSends();
    Contexts().WaitForIdleContexts();
    if (!waitForThreads || !WaitForRequestThreads()) return;
  }
}

}  // namespace

void Terminate(int signal) {
  if (gEnding.exchange(true)) WaitForTheEnd();
  StopPipeServer();
  LogWrite(5, L"Terminate: cleaning all connections");
  DrainRequests(signal != SIGABRT);
  std::fflush(nullptr);
  ::_exit(0);
}

void RelaunchInActiveSession() {
  if (gEnding.exchange(true)) WaitForTheEnd();
  DrainRequests(true);
  LaunchHelperInUserSession();
  std::fflush(nullptr);
  ::_exit(0);
}

void StartThreads() {
  plat::registerRunningImage("Tolvane.exe");
  std::thread pipeServer;
  try {
    pipeServer = std::thread(RunPipeServer);
    LogWrite(5, L"StartThreads: PipeServerMainThread thread creation Succeeded, return code = %ld", 0L);
  } catch (const std::system_error& e) {
    LogWrite(1, L"StartThreads: PipeServerMainThread creation failed");
    LogLastError(static_cast<std::uint32_t>(e.code().value()));
  }
  try {
    std::thread(CleanupThread).detach();
    LogWrite(5, L"StartThreads: CleanupThread thread creation Succeeded, return code = %ld", 0L);
  } catch (const std::system_error& e) {
    LogWrite(1, L"StartThreads: CleanupThread creation failed");
    LogLastError(static_cast<std::uint32_t>(e.code().value()));
  }
  if (!pipeServer.joinable()) return;
  pipeServer.join();
  // Stopped by Terminate: the process ends once the contexts are drained, not before.
  if (gEnding) WaitForTheEnd();
}

void ServiceMainProc() {
  Contexts();
  const std::wstring self = plat::utf8ToWideLenient(plat::selfPath()).substr(0, 500);
  LogWrite(5, L"---------------------");
  LogWrite(5, L"ServiceMainProc: %s %s", self.c_str(), gCommandLine.c_str());
  const std::wstring option = gCommandLine.size() > kCommandLineField ? std::wstring() : Lower(gCommandLine);
  if (option == L"-t") {
    // The helper serves every printer: it is no part of the print (a CUPS backend's process
    // group) that started it, so a scheduler that stops that print does not end it meanwhile.
    if (::setsid() < 0) LogWrite(2, L"ServiceMainProc: the helper keeps its starter's session (error %d)", errno);
    SetPipeOwnerStart(&TidyAfterEarlierHelpers);
    StartThreads();
  } else if (option == L"-s") {
    LaunchHelperInUserSession();
  }
}

// The helper has no console: it keeps none of its starter's, so that nobody waits on its output.
static void DetachFromConsole() {
  const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  if (null < 0) return;
  for (const int fd : {0, 1, 2}) ::dup2(null, fd);
  if (null > 2) ::close(null);
}

int HelperMain(const std::wstring& commandLine) {
  DetachFromConsole();
  plat::installCrashHandler(&HelperExceptionFilter);
  plat::handleTerminationSignals(&Terminate);

  const std::wstring dataFolder = plat::utf8ToWideLenient(plat::commonAppData()) + L"/Zantrel/Zantrel Tarvo Vururazir Driver/";
  LogSetConfigFile((dataFolder + L"Config.ini").c_str());
  const int level = LogReadConfigInt(L"VeltropeHelper", L"LogLevel");
  if (level > 0) LogInit((dataFolder + L"VeltropeLog").c_str());
  LogSetLevel(level);
  LogWrite(5, L"**************************************");

  OpenStartEvent();
  gCommandLine = commandLine;
  ServiceMainProc();
  LogUninit();
  return 0;
}

}  // namespace tolvane
