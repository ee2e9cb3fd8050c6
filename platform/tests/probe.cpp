// A small program the platform tests run as another process.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/crash.h"
#include "platform/event.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/spooler.h"

namespace {

// The crash callback receives only the crash details, so the log's path reaches it through this
// global. It must be set before the handler is installed.
const char* gCrashLog = nullptr;

// Opens the log afresh and appends, so lines already in the file are kept. If the log cannot be
// opened the crash goes unrecorded.
void writeCrashLine(const plat::CrashInfo& info) {
  const int fd = ::open(gCrashLog, O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (fd < 0) return;
  char line[96];
  const int n = std::snprintf(line, sizeof line, "Exception Code:%x, Exception Address:%p\n", info.code, info.address);
  [[maybe_unused]] const auto w = ::write(fd, line, static_cast<size_t>(n));
  ::close(fd);
}

// Recurses until the thread's stack is gone (the limit is never reached).
volatile int gDepthLimit = 1 << 30;
// The volatile frame makes each level really use its 512 bytes, and the addition after the call
// keeps the recursion from being turned into a loop.
int Overflow(int depth) {
  volatile char frame[512];
  frame[0] = static_cast<char>(depth);
  if (depth > gDepthLimit) return frame[0];
  return Overflow(depth + 1) + frame[0];
}

// Faults on its first store; the crash line must name an instruction in here.
int* volatile gNowhere = nullptr;

[[gnu::noinline]] void faultHere() { *gNowhere = 1; }

}  // namespace

// Each mode needs at least one argument. Too few arguments or an unknown mode give 64, which keeps
// a wrong call apart from a mode's own failure, such as 2.
int main(int argc, char** argv) {
  if (argc < 3) return 64;
  const std::string mode = argv[1];
  if (mode == "register") {
    plat::registerRunningImage(argv[2]);
    std::printf("ready\n");
    // When stdout is a pipe the text would stay buffered during the sleep, and the parent waiting
    // for "ready" would hang.
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::seconds(30));
    return 0;
  }
  if (mode == "sleep") {
    std::this_thread::sleep_for(std::chrono::seconds(std::atoi(argv[2])));
    return 0;
  }
  if (mode == "finish-job" && argc > 3) {
    auto printer = plat::Printer::open(argv[2]);
    const auto id = static_cast<std::uint32_t>(std::atoi(argv[3]));
    return printer && printer->setJob(id, plat::kJobStatusPrinted, "done") && printer->deleteJob(id) ? 0 : 2;
  }
  if (mode == "delete-at-restart") {
    return plat::moveFile(argv[2], "", plat::kMoveDelayUntilReboot) ? 0 : 2;
  }
  if (mode == "set-event") {
    auto event = plat::NamedEvent::open(argv[2]);
    return event && event->set() ? 0 : 2;
  }
  if (mode == "crash" || mode == "throw") {
    gCrashLog = argv[2];
    plat::installCrashHandler(writeCrashLine);
    if (mode == "crash" && argc > 3) {
      std::FILE* out = std::fopen(argv[3], "w");
      if (out == nullptr) return 65;
      // Records where faultHere starts, so that a test can compare it with the address in the
      // crash line.
      std::fprintf(out, "%p\n", reinterpret_cast<void*>(&faultHere));
      std::fclose(out);
    }
    std::thread([&] {
      // An exception that leaves a thread's function ends the program through std::terminate; the
      // join cannot catch it.
      if (mode == "throw") throw std::runtime_error("nobody catches this");
      faultHere();
    }).join();
    return 0;
  }
  if (mode == "overflow") {
    gCrashLog = argv[2];
    plat::installCrashHandler(writeCrashLine);
    std::thread([] {
      // An alternate signal stack belongs to one thread, so it is set up inside this one. Without
      // it the handler would have no stack left to run on after the overflow.
      const plat::AlternateSignalStack signalStack;
      Overflow(0);
    }).join();
    return 0;
  }
  if (mode == "exit") return std::atoi(argv[2]);
  return 64;
}
