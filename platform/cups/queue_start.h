#pragma once
// A printer's CUPS queue that the backend stopped for its set-up (not configured, the stored
// login refused) starts again once the set-up is mended, as `cupsenable` would start it. A
// queue stopped otherwise (an administrator's `cupsdisable`, a backend that cannot run) stays
// as it is.
#include <string>
#include <string_view>

namespace cupsbackend {

// Ends the backend's stop message where configuring the printer mends the cause; the queue's
// message tells a queue stopped so from any other.
inline constexpr std::string_view kStartsAgain = " (configuring the printer starts its queue again)";

// Starts every stopped queue of the printer whose message ends with kStartsAgain, on the
// scheduler the machine's CUPS clients reach; the number started. Nothing happens when no
// scheduler answers.
int startQueuesStoppedForSetUp(const std::string& printer);

}  // namespace cupsbackend
