/*
 * Signals a per-queue named event by rebuilding its name from the print queue name, opening the
 * existing event and setting it.
 */
#include "DisplayClosedEvent.h"

#include "DriverLog.h"
#include "VeltropeManager.h"
#include "platform/errors.h"
#include "platform/event.h"

namespace {
// The client's name buffer holds 130 characters with its terminator.
constexpr size_t kMaxEventName = 129;
}  // namespace

wxString DisplayClosedEventName(const wxString& printQueueName) {
  // The prefix and suffix take 7 + 18 = 25 characters, so queue names up to 104 fit whole; longer
  // ones lose the end of the suffix first, and the client must cut identically to match.
  return (wxString("Global\\") + printQueueName + "DisplayClosedEvent").Left(kMaxEventName);
}

void SendDisplayClosedEvent(const CVeltropeManager& manager) {
  const wxString name = DisplayClosedEventName(manager.GetPrintQueueName());
  std::optional<plat::NamedEvent> event = plat::NamedEvent::open(name.utf8_string());
  if (!event) {
    // No handle exists on this path, so the logged handle value is a constant 0.
    veltrope::LogF(0, "SendDisplayClosedEvent: OpenEventW for %s failed. hDisplayClosedEvent=0x%x Error code(%d)",
                   name.utf8_str().data(), 0u, static_cast<int>(plat::lastError()));
    return;
  }
  veltrope::LogF(3, "HandleDisplayUIRequest: Sending %s event to the driver", name.utf8_str().data());
  if (!event->set())
    veltrope::LogF(0, "SendDisplayClosedEvent: SetEvent(%s) failed. Error code(%d)", name.utf8_str().data(),
                   static_cast<int>(plat::lastError()));
}
