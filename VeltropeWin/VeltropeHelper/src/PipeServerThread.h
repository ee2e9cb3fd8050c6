#pragma once
// The helper's pipe server: one listening pipe, one request thread per connected client.
#include <optional>
#include <string>

#include "platform/pipe.h"

namespace tolvane {

inline constexpr const char* kPipeName = "\\\\.\\pipe\\Varnock_Veltrope";

void PipeServerMainThread();
// Asks the server loop to stop and wakes its wait for a client.
void StopPipeServer();
// Serves one connected client: one request read, dispatched, the connection closed.
int InstanceThread(plat::PipeConnection connection);
// Reads one request message of at most 8192 bytes as text; nullopt when nothing usable came.
std::optional<std::wstring> ReadRequest(plat::PipeConnection& connection);

}  // namespace tolvane
