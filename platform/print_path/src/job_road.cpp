#include "print_path/job_road.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <thread>

#include "platform/errors.h"
#include "platform/event.h"

namespace printpath {
namespace {

constexpr std::uint32_t kFailedStatus = plat::kJobStatusPaused | plat::kJobStatusError;
constexpr const char* kTextNoHelper = "Failed to send job. The helper cannot be reached";
constexpr const char* kTextNoAnswer = "Failed to send job. No helper took it in time";
constexpr const char* kTextRefused = "Failed to send job. The helper refused it";
constexpr auto kRetryPause = std::chrono::milliseconds(100);

constexpr std::uint32_t kBeingSent = plat::kJobStatusPrinting | plat::kJobStatusRestart;

// A helper has taken the job: it marks it before it sends it, and the one taking over from a
// helper that ended with it marks it for the restart.
bool taken(const plat::JobInfo& job) {
  return (job.status & (kBeingSent | plat::kJobStatusPrinted | plat::kJobStatusError)) != 0;
}

// No helper works on it any more: sent, or ended with its outcome.
bool finished(const plat::JobInfo& job, bool queued) {
  return !queued || (taken(job) && (job.status & kBeingSent) == 0);
}

bool processRunning(std::uint32_t pid) {
  if (pid == 0) return false;
  if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) return false;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  const auto close = line.rfind(')');
  return close == std::string::npos || close + 2 >= line.size() || line[close + 2] != 'Z';
}

// The helper serving the pipe may run as the session's user: the spooled file becomes that
// user's, still readable by its owner alone.
void handToServer(const std::string& spoolFile, const plat::PeerCredentials& server) {
  if (::geteuid() != 0 || server.uid == 0) return;
  const int fd = ::open(spoolFile.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  if (::fchown(fd, server.uid, server.gid) != 0) {
    std::fprintf(stderr, "%s: cannot hand the spooled file to the helper's user (error %d)\n",
                 program_invocation_short_name, errno);
  }
  ::close(fd);
}

struct JobState {
  std::optional<plat::JobInfo> job;
  bool queued = false;
};

JobState stateOf(std::uint32_t id) {
  JobState state;
  state.job = plat::spooler::findJob(id, &state.queued);
  return state;
}

// Waits for a job another request of the helper holds: its event, or its status once no helper
// works on it.
bool awaitJob(plat::NamedEvent* processed, std::uint32_t id, Clock::time_point until) {
  for (;;) {
    if (processed ? processed->wait(100) : (std::this_thread::sleep_for(kRetryPause), false)) return true;
    const JobState state = stateOf(id);
    if (!state.job || finished(*state.job, state.queued)) return true;
    if (Clock::now() >= until) return false;
  }
}

enum class Road { Answered, NoHelper, TimedOut };

// Hands the request over until a helper has answered it.
Road handOver(const SpooledJob& job, const std::string& printer, const RoadSettings& settings, bool& helperEnded) {
  const std::string idText = std::to_string(job.id);
  auto processed = plat::NamedEvent::create(cutName("Global\\" + printer + idText + "JobProcessedEvent"));
  plat::NamedEvent* event = processed ? &*processed : nullptr;
  const std::string message = requestMessage("SEND_FILE_COMMAND;" + printer + ";" + idText + ";" + job.spoolFile);
  bool handedAgain = false;
  for (;;) {
    auto connection = plat::connectPipe(kPipeName);
    if (!connection) connection = startHelper(settings.helper, settings.reachUntil);
    if (!connection) return Road::NoHelper;
    handToServer(job.spoolFile, connection->peer());
    const Outcome outcome =
        connection->writeMessage(message) ? awaitOutcome(event, *connection, settings.answerUntil) : Outcome::Closed;
    connection->close();
    if (outcome == Outcome::Processed) return Road::Answered;
    if (outcome != Outcome::Closed) return Road::TimedOut;
    const JobState state = stateOf(job.id);
    if (!state.job || finished(*state.job, state.queued)) return Road::Answered;
    if (!taken(*state.job)) {
      // The helper ended before it read the request: its successor gets it.
      if (Clock::now() >= settings.reachUntil) return Road::TimedOut;
      std::this_thread::sleep_for(kRetryPause);
      continue;
    }
    // The helper ended while it had the job. The one taking over asks the server whether the
    // job arrived and sends it again if not; the request goes to it once, and when another of
    // its requests has the job already, its outcome is waited for.
    helperEnded = true;
    if (handedAgain) return awaitJob(event, job.id, settings.answerUntil) ? Road::Answered : Road::TimedOut;
    handedAgain = true;
    std::this_thread::sleep_for(kRetryPause);
  }
}

// Takes a job no helper has out of the queue with the given last status; false when a helper
// took it meanwhile.
bool withdraw(const std::string& printer, const plat::JobInfo& job, std::uint32_t status, const std::string& text) {
  auto handle = plat::Printer::open(printer);
  return handle && handle->deleteJobIf(job.id, job.status, status, text);
}

Delivery endingOf(std::uint32_t id, Ending how, bool helperEnded) {
  Delivery delivery;
  delivery.ending = how;
  delivery.helperEnded = helperEnded;
  const JobState state = stateOf(id);
  if (state.job) delivery.job = *state.job;
  delivery.job.id = id;
  delivery.queued = state.queued;
  return delivery;
}

}  // namespace

Delivery deliver(const SpooledJob& job, const std::string& printer, const RoadSettings& settings) {
  bool helperEnded = false;
  const Road road = handOver(job, printer, settings, helperEnded);
  const auto ending = [&](Ending how) { return endingOf(job.id, how, helperEnded); };
  const JobState state = stateOf(job.id);
  if (!state.job) return ending(Ending::Failed);
  const plat::JobInfo& last = *state.job;
  if ((last.status & plat::kJobStatusPrinted) != 0) return ending(Ending::Sent);
  if (!state.queued) return ending(Ending::Failed);
  if (!taken(last)) {
    const bool noHelper = road == Road::NoHelper;
    const char* text = road == Road::Answered ? kTextRefused : noHelper ? kTextNoHelper : kTextNoAnswer;
    if (withdraw(printer, last, kFailedStatus, text))
      return ending(road == Road::Answered ? Ending::Failed : noHelper ? Ending::NoHelper : Ending::NoAnswer);
    return ending(Ending::StillSending);  // a helper took it meanwhile
  }
  if (!finished(last, state.queued)) return ending(Ending::StillSending);
  if ((last.status & plat::kJobStatusOffline) != 0) {
    if (settings.keepUnreachable) return ending(Ending::Kept);
    withdraw(printer, last, last.status, last.statusText);
    return ending(Ending::Unreachable);
  }
  withdraw(printer, last, last.status, last.statusText);
  return ending(Ending::Failed);
}

std::vector<Delivery> finishLeftJobs(const std::string& printer, const RoadSettings& settings) {
  std::vector<Delivery> resent;
  auto handle = plat::Printer::open(printer);
  if (!handle) return resent;
  for (const plat::JobInfo& job : plat::spooler::snapshot().jobs) {
    if (job.printerName != handle->name() || processRunning(job.clientProcess)) continue;
    // A helper has it, or will send it again after an earlier one ended with it.
    if ((job.status & kBeingSent) != 0) continue;
    if ((job.status & plat::kJobStatusOffline) != 0 && (job.status & plat::kJobStatusPrinted) == 0) {
      if (handle->adoptJob(job.id, job.status)) resent.push_back(deliver({job.id, job.spoolFile}, printer, settings));
    } else {
      handle->deleteJobIf(job.id, job.status, job.status, job.statusText);
    }
  }
  return resent;
}

}  // namespace printpath
