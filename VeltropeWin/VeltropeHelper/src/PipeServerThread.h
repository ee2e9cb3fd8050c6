#pragma once
// The helper's pipe server: one listening pipe, one request thread per connected client.
#include <optional>
#include <string>

#include "platform/pipe.h"

namespace tolvane {

inline constexpr const char* kPipeName = "\\\\.\\pipe\\Varnock_Veltrope";

void PipeServerMainThread();
// Asks the server loop to stop and wakes its wait for a client. The pipe stays bound (and so
// owned by this helper) until the process ends.
void StopPipeServer();
// True while a client is served or waits to be: a request thread runs, the server holds a
// connected client, or the pipe holds clients not yet handed out.
bool RequestsPending();
// Waits, polling with the drain period, until no request thread runs; false when none ran.
bool WaitForRequestThreads();
// Runs once, when this helper first owns the pipe (set by the helper's start-up).
void SetPipeOwnerStart(void (*onOwning)());
// Serves a job request of the helper's own on a request thread, as a client's is served.
void ServeOwnJobRequest(std::wstring request);
// Serves one connected client: one request read, dispatched, the connection closed.
int InstanceThread(plat::PipeConnection connection);
// Reads one request message of at most 8192 bytes as text; nullopt when nothing usable came.
std::optional<std::wstring> ReadRequest(plat::PipeConnection& connection);

}  // namespace tolvane
