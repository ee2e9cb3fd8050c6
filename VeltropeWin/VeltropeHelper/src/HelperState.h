#pragma once
// Process-wide state set once at start-up.
#include <optional>

#include "platform/event.h"

namespace tolvane {

// Opens "Global\VarnockVeltropeQuentaevent" when a client created it.
void OpenStartEvent();
// The start event, once: the pipe server sets it after its pipe exists.
std::optional<plat::NamedEvent> TakeStartEvent();

}  // namespace tolvane
