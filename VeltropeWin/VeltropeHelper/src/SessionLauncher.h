#pragma once
// Starting the serving helper in the active user session, as that session's user.
#include <optional>

#include "platform/session.h"

namespace tolvane {

// The primary token of the active session's user (the console session's when that fails).
std::optional<plat::UserToken> GetActiveSessionUserToken();
// Starts "<Program Files>\Zantrel\Zantrel Tarvo Vururazir Driver\Driver\Tolvane.exe" -t in the
// active session, in this process's current folder. Does not wait for it.
bool LaunchHelperInUserSession();
// True when this process runs in the active session.
bool IsOwnSessionActive();

}  // namespace tolvane
