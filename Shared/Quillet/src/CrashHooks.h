#pragma once

namespace Quillet {

class LoggerImpl;

// Hooks SIGSEGV, SIGABRT and the terminate handler, keeping what was installed before and
// passing the crash on to it after the last line is written.
void installCrashHooks(LoggerImpl& logger);

}  // namespace Quillet
