/*
 * Turns fatal signals, std::terminate, aborts and termination requests into calls of two
 * registered callbacks. Hardware faults run onCrash on an alternate stack, which reports at most
 * once and then ends the process; onTerminate reports a C++ failure through the same handler.
 * SIGTERM and SIGINT are blocked and collected by a detached thread with sigwait, so the
 * termination callback runs as ordinary code and not inside a signal handler. Threads inherit the
 * signal mask at their start, so handleTerminationSignals has to run before other threads are
 * started.
 */
#include "platform/crash.h"

#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <thread>

namespace plat {
namespace {

CrashHandler gHandler = nullptr;
std::function<void(int)> gTermination;
volatile sig_atomic_t gAborted = 0;

std::uint32_t codeOf(int signal) {
  switch (signal) {
    case SIGILL: return kExceptionIllegalInstruction;
    case SIGFPE: return kExceptionIntDivideByZero;
    default: return kExceptionAccessViolation;
  }
}

// The faulting instruction (not the data address a bad access touched).
const void* instructionOf(const void* context, const siginfo_t* info) {
#if defined(__x86_64__)
  if (context != nullptr) {
    return reinterpret_cast<const void*>(static_cast<const ucontext_t*>(context)->uc_mcontext.gregs[REG_RIP]);
  }
#endif
  // si_addr is the instruction for SIGILL and SIGFPE but the data address for SIGSEGV and SIGBUS,
  // so those two give null here.
  return (info != nullptr && info->si_signo != SIGSEGV && info->si_signo != SIGBUS) ? info->si_addr : nullptr;
}

void onCrash(int signal, siginfo_t* info, void* context) {
  static volatile sig_atomic_t inside = 0;
  // A different fault raised by gHandler itself enters here again; the flag then skips a second
  // report.
  if (!inside) {
    inside = 1;
    if (gHandler) gHandler(CrashInfo{codeOf(signal), instructionOf(context, info)});
  }
  // End with the signal's own default action.
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  ::sigaction(signal, &dfl, nullptr);
  ::raise(signal);
  ::_exit(128 + signal);
}

void onTerminate() {
  if (gHandler) gHandler(CrashInfo{kExceptionCpp, nullptr});
  // std::abort raises SIGABRT; with onAbort still installed it would become a termination request
  // and wait, so the default action is put back first.
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  ::sigaction(SIGABRT, &dfl, nullptr);
  std::abort();
}

// abort() cannot be waited for: hand the signal to the signal thread and wait for the end.
void onAbort(int) {
  gAborted = 1;
  ::kill(::getpid(), SIGTERM);
  for (;;) ::pause();
}

}  // namespace

AlternateSignalStack::AlternateSignalStack() {
  const std::size_t size = 64 * 1024;
  void* memory = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) return;  // the thread goes on without one
  stack_t alt{};
  alt.ss_sp = memory;
  alt.ss_size = size;
  if (::sigaltstack(&alt, nullptr) != 0) {
    ::munmap(memory, size);
    return;
  }
  m_memory = memory;
  m_size = size;
}

AlternateSignalStack::~AlternateSignalStack() {
  if (!m_memory) return;
  stack_t current{};
  // Only a stack that is still this one's is taken away.
  if (::sigaltstack(nullptr, &current) == 0 && current.ss_sp == m_memory) {
    stack_t off{};
    off.ss_flags = SS_DISABLE;
    ::sigaltstack(&off, nullptr);
  }
  ::munmap(m_memory, m_size);
}

void installCrashHandler(CrashHandler handler) {
  gHandler = handler;
  // After a stack overflow the handler needs other memory to run on. sigaltstack covers the
  // calling thread only; other threads need an AlternateSignalStack.
  static char stack[64 * 1024];
  stack_t alt{};
  alt.ss_sp = stack;
  alt.ss_size = sizeof stack;
  ::sigaltstack(&alt, nullptr);
  struct sigaction action {};
  action.sa_sigaction = onCrash;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE}) ::sigaction(signal, &action, nullptr);
  std::set_terminate(onTerminate);
}

void handleTerminationSignals(std::function<void(int)> handler) {
  gTermination = std::move(handler);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGINT);
  ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
  struct sigaction abortAction {};
  abortAction.sa_handler = onAbort;
  sigemptyset(&abortAction.sa_mask);
  ::sigaction(SIGABRT, &abortAction, nullptr);
  std::thread([set] {
    for (;;) {
      int signal = 0;
      if (::sigwait(&set, &signal) != 0) continue;
      // onAbort sets the flag before it sends SIGTERM, so that wake-up is passed on as SIGABRT.
      if (gAborted) signal = SIGABRT;
      try {
        if (gTermination) gTermination(signal);
      } catch (...) {
        ::_exit(1);
      }
    }
  }).detach();
}

void raiseProcessSignal(int signal) { ::kill(::getpid(), signal); }

}  // namespace plat
