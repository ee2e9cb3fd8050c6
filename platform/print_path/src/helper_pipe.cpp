/*
 * Starts the helper and connects to its pipe, builds the bytes of a request, and waits for the
 * request's outcome. Writing the request to the connection is left to the caller, between
 * startHelper and awaitOutcome. Both waits run in short slices, so that `stop` and the deadline
 * are looked at again and again.
 */
#include "print_path/helper_pipe.h"

#include <errno.h>
#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "platform/folders.h"
#include "platform/process.h"
#include "platform/text.h"

namespace printpath {

std::string defaultHelper() {
  return plat::programFiles() + "/Zantrel/Zantrel Tarvo Vururazir Driver/Driver/" + "Tolvane";
}

std::string cutName(const std::string& name) {
  auto utf16 = plat::utf8ToUtf16(name).value_or(std::u16string());
  if (utf16.size() <= 129) return name;
  utf16.resize(129);
  // A cut through a surrogate pair leaves a lone high half, which would fail the conversion back
  // and return the name uncut.
  if (utf16.back() >= 0xD800 && utf16.back() <= 0xDBFF) utf16.pop_back();
  return plat::utf16ToUtf8(utf16).value_or(name);
}

bool requestCanCarry(std::string_view printerName) {
  // The explicit length 2 keeps the NUL in the search set.
  return printerName.find_first_of(std::string_view(";\0", 2)) == std::string_view::npos &&
         plat::utf8ToWideLenient(printerName).size() <= kMaxRequestPrinterName;
}

std::string requestMessage(const std::string& request) {
  // Invalid UTF-8 gives an empty request: the terminator alone.
  auto utf16 = plat::utf8ToUtf16(request).value_or(std::u16string());
  utf16.push_back(u'\0');
  return plat::utf16ToLeBytes(utf16);
}

std::optional<plat::PipeConnection> startHelper(const std::string& helper, Clock::time_point until,
                                                const StopAsked& stop) {
  auto startEvent = plat::NamedEvent::create(kStartEvent);
  const std::string folder = std::filesystem::path(helper).parent_path().string();
  auto process = plat::spawnProcess({helper, "-s"}, nullptr, &folder);
  if (!process) {
    std::fprintf(stderr, "%s: cannot start the helper %s\n", program_invocation_short_name, helper.c_str());
    return std::nullopt;
  }
  process->wait(10000);
  for (;;) {
    // Tried before the clock is read, so even a deadline already past gets one attempt.
    if (auto conn = plat::connectPipe(kPipeName)) return conn;
    if (Clock::now() >= until || (stop && stop())) return std::nullopt;
    if (startEvent) {
      startEvent->wait(100);
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
}

Outcome awaitOutcome(plat::NamedEvent* processed, const plat::PipeConnection& connection, Clock::time_point until,
                     const StopAsked& stop) {
  for (;;) {
    if (stop && stop()) return Outcome::Stopped;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
    // 250 ms left waits 100, 40 waits 40, and a past deadline 0: event and connection are still
    // checked once before TimedOut.
    const auto slice = static_cast<std::uint32_t>(std::clamp<long long>(left.count(), 0, 100));
    if (processed ? processed->wait(slice) : (std::this_thread::sleep_for(std::chrono::milliseconds(slice)), false)) {
      return Outcome::Processed;
    }
    pollfd peer{connection.handle(), POLLIN | POLLRDHUP, 0};
    // Unread data counts as well as a hang-up; it stays unread for the caller.
    if (::poll(&peer, 1, 0) > 0 && peer.revents != 0) {
      // An event set just before the close is still taken.
      return processed && processed->wait(50) ? Outcome::Processed : Outcome::Closed;
    }
    if (left.count() <= 0) return Outcome::TimedOut;
  }
}

}  // namespace printpath
