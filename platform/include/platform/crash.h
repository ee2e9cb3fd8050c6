#pragma once
// The process's last chance at a crash, and its orderly end on a termination signal.
#include <cstddef>
#include <cstdint>
#include <functional>

namespace plat {

// Codes a crash is reported with.
inline constexpr std::uint32_t kExceptionAccessViolation = 0xC0000005;
inline constexpr std::uint32_t kExceptionIllegalInstruction = 0xC000001D;
inline constexpr std::uint32_t kExceptionIntDivideByZero = 0xC0000094;
inline constexpr std::uint32_t kExceptionCpp = 0xE06D7363;

struct CrashInfo {
  std::uint32_t code = 0;
  const void* address = nullptr;
};

// Called on the crashing thread, on its own stack, for SIGSEGV, SIGBUS, SIGILL, SIGFPE and an
// exception nobody catches. It may use only async-signal-safe calls (open, write, close).
// The process then ends.
using CrashHandler = void (*)(const CrashInfo& info);
void installCrashHandler(CrashHandler handler);

// Gives the calling thread a signal stack of its own while the object lives, so that the crash
// handler runs even when the thread has overflowed its stack. Threads that run requests
// hold one; installCrashHandler gives the thread that calls it one for good.
class AlternateSignalStack {
 public:
  AlternateSignalStack();
  ~AlternateSignalStack();
  AlternateSignalStack(const AlternateSignalStack&) = delete;
  AlternateSignalStack& operator=(const AlternateSignalStack&) = delete;

 private:
  void* m_memory = nullptr;
  std::size_t m_size = 0;
};

// From now on SIGTERM and SIGINT (and SIGABRT) reach `handler` on a thread of its own, with
// the signal's number. Call it before any other thread starts, so that every thread leaves
// these signals to that thread. The handler normally ends the process.
void handleTerminationSignals(std::function<void(int signal)> handler);
// Sends a signal to the whole process (so that the signal thread takes it).
void raiseProcessSignal(int signal);

}  // namespace plat
