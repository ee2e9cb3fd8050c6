/*
 * Leaves a last log line when the process dies from SIGSEGV, SIGABRT or an unhandled exception,
 * then hands over to the handler that was installed before. The signal path builds its text in a
 * fixed buffer and writes through logFromSignal, because allocating or locking is not allowed
 * there. An unhandled exception passes through both hooks: onTerminate writes its line, and the
 * abort that follows enters onFatalSignal.
 */
#include "CrashHooks.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <exception>
#include <string>

#include "LoggerImpl.h"

namespace Quillet {
namespace {

constexpr int kHookedSignals[] = {SIGSEGV, SIGABRT};

LoggerImpl* g_logger = nullptr;
struct sigaction g_previous[2];
std::terminate_handler g_previousTerminate = nullptr;
std::atomic_flag g_crashWritten = ATOMIC_FLAG_INIT;

// Async-signal-safe text building into a fixed buffer.
class SignalText {
 public:
  SignalText& add(const char* text) {
    while (*text && length_ + 1 < sizeof buffer_) buffer_[length_++] = *text++;
    // The loop keeps one byte free for this terminator, so at most 159 characters are stored and
    // the rest is cut.
    buffer_[length_] = '\0';
    return *this;
  }
  SignalText& add(int value) {
    char digits[16];
    int count = 0;
    // Negating as unsigned also handles the smallest int, whose positive value does not fit in an
    // int.
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    // Runs at least once so that 0 gives "0". Digits come out last first: 137 is stored as 7, 3, 1
    // and read back from the end.
    do {
      digits[count++] = static_cast<char>('0' + magnitude % 10);
      magnitude /= 10;
    } while (magnitude && count < 15);
    if (value < 0) add("-");
    char reversed[2] = {};
    while (count) {
      reversed[0] = digits[--count];
      add(reversed);
    }
    return *this;
  }
  const char* c_str() const { return buffer_; }

 private:
  char buffer_[160] = {};
  unsigned length_ = 0;
};

int slotOf(int signo) { return signo == SIGSEGV ? 0 : 1; }

// The signal is blocked while its own handler runs, so it is unblocked here to make raise take
// effect at once. The parent then sees a death by that signal; _exit is only the fallback, with
// 139 for signal 11.
[[noreturn]] void dieByDefault(int signo) {
  struct sigaction fallback = {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signo, &fallback, nullptr);
  sigset_t unblock;
  sigemptyset(&unblock);
  sigaddset(&unblock, signo);
  pthread_sigmask(SIG_UNBLOCK, &unblock, nullptr);
  raise(signo);
  _exit(128 + signo);
}

void onFatalSignal(int signo, siginfo_t* info, void* context) {
  // The flag lets one signal line through. A second signal raised while the first is handled, such
  // as an abort from the earlier handler, skips straight to the handover.
  if (!g_crashWritten.test_and_set() && g_logger) {
    SignalText text;
    text.add("FILE: Quillet LINE: 49 Process exiting due to signal = ").add(signo);
    g_logger->logFromSignal(text.c_str());
  }
  const struct sigaction& previous = g_previous[slotOf(signo)];
  if (previous.sa_flags & SA_SIGINFO) {
    if (previous.sa_sigaction) previous.sa_sigaction(signo, info, context);
  } else if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN && previous.sa_handler) {
    previous.sa_handler(signo);
  }
  // The earlier handler returned, or there was none: end as the signal would have.
  dieByDefault(signo);
}

constexpr const char* kTerminateText = "Process exiting due to termination. An unhandled exception could be the cause";

// The sink's immediate writer comes first: a queued line would die with the process.
[[noreturn]] void onTerminate() {
  // logFromSignal returns false when no signal-safe writer is bound; the ordinary log is then the
  // only way left.
  if (g_logger && !g_logger->logFromSignal((std::string("FILE: Quillet LINE: 57 ") + kTerminateText).c_str()) &&
      g_logger->isEnabled(0))
    g_logger->log(0, "Quillet", 57, "%s", kTerminateText);
  if (g_previousTerminate) g_previousTerminate();
  std::abort();
}

}  // namespace

void installCrashHooks(LoggerImpl& logger) {
  // Set before any hook is installed, so a handler never runs ahead of it.
  g_logger = &logger;
  for (const int signo : kHookedSignals) {
    struct sigaction action = {};
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    sigaction(signo, &action, &g_previous[slotOf(signo)]);
  }
  g_previousTerminate = std::set_terminate(onTerminate);
}

}  // namespace Quillet
