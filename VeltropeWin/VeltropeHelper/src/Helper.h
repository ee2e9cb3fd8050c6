#pragma once
// The helper program's roles and its orderly end.
#include <string>

namespace tolvane {

// The whole command line after the program name (at most 503 characters are an option).
int HelperMain(const std::wstring& commandLine);

// The pipe server thread and the clean-up thread, while the main thread waits.
void StartThreads();
void ServiceMainProc();
// Ends the helper in order (the termination signals' handler): no new clients, contexts
// drained, exit status 0.
[[noreturn]] void Terminate(int signal);
// The pipe server's way out after a session change: drained, a new helper started, exit 0.
[[noreturn]] void RelaunchInActiveSession();

}  // namespace tolvane
