#pragma once
// The print path's side of the helper's pipe: the pipe and event names, starting the helper as
// the port monitor does, the request message, and waiting for a request's outcome.
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/event.h"
#include "platform/pipe.h"

namespace printpath {

inline constexpr const char* kPipeName = "\\\\.\\pipe\\Varnock_Veltrope";
inline constexpr const char* kStartEvent = "Global\\VarnockVeltropeQuentaevent";

using Clock = std::chrono::steady_clock;

// The helper of the installed driver.
std::string defaultHelper();

// Event names hold at most 129 characters.
std::string cutName(const std::string& name);

// The longest print queue name the helper takes from a request, in characters.
inline constexpr std::size_t kMaxRequestPrinterName = 263;

// Whether a job request can carry the printer's name: the helper splits a request at ';', the
// request ends at its first NUL, and the name must fit the helper's field.
bool requestCanCarry(std::string_view printerName);

// The request as it goes on the pipe: UTF-16 little-endian with its terminator.
std::string requestMessage(const std::string& request);

// Asked between the short waits of a hand-over: true ends the wait (a cancelled print).
using StopAsked = std::function<bool()>;

// Starts the helper in the active session, as the port monitor does, and waits for its pipe.
// Of several clients starting helpers at once only one takes the start event: each tries the
// pipe between short waits on it until the time-out, or until `stop` says so.
std::optional<plat::PipeConnection> startHelper(const std::string& helper, Clock::time_point until,
                                                const StopAsked& stop = {});

enum class Outcome { Processed, Closed, TimedOut, Stopped };

// Waits for the event (job processed, settings closed). The helper holds the request's
// connection until it has set the event, so a connection closed without it means the helper
// ended first.
Outcome awaitOutcome(plat::NamedEvent* processed, const plat::PipeConnection& connection, Clock::time_point until,
                     const StopAsked& stop = {});

}  // namespace printpath
