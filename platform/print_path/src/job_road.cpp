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
constexpr const char* kTextCancelled = "Job cancelled";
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

bool cancelAsked(const RoadSettings& settings) { return settings.cancelled && settings.cancelled(); }

enum class Wait { Finished, TimedOut, Stopped };

// Waits for a job another request of the helper holds: its event, or its status once no helper
// works on it.
Wait awaitJob(plat::NamedEvent* processed, std::uint32_t id, Clock::time_point until, const StopAsked& stop) {
  for (;;) {
    if (processed ? processed->wait(100) : (std::this_thread::sleep_for(kRetryPause), false)) return Wait::Finished;
    const JobState state = stateOf(id);
    if (!state.job || finished(*state.job, state.queued)) return Wait::Finished;
    if (stop && stop()) return Wait::Stopped;
    if (Clock::now() >= until) return Wait::TimedOut;
  }
}

enum class Road { Answered, NoHelper, TimedOut, Cancelled };

// Hands the request over until a helper has answered it.
Road handOver(const SpooledJob& job, const std::string& printer, const RoadSettings& settings, bool& helperEnded) {
  const std::string idText = std::to_string(job.id);
  auto processed = plat::NamedEvent::create(cutName("Global\\" + printer + idText + "JobProcessedEvent"));
  plat::NamedEvent* event = processed ? &*processed : nullptr;
  const std::string message = requestMessage("SEND_FILE_COMMAND;" + printer + ";" + idText + ";" + job.spoolFile);
  const StopAsked stop = [&settings] { return cancelAsked(settings); };
  bool handedAgain = false;
  for (;;) {
    if (stop()) return Road::Cancelled;
    auto connection = plat::connectPipe(kPipeName);
    if (!connection) connection = startHelper(settings.helper, settings.reachUntil, stop);
    if (!connection) return stop() ? Road::Cancelled : Road::NoHelper;
    handToServer(job.spoolFile, connection->peer());
    const Outcome outcome = connection->writeMessage(message)
                                ? awaitOutcome(event, *connection, settings.answerUntil, stop)
                                : Outcome::Closed;
    connection->close();
    if (outcome == Outcome::Processed) return Road::Answered;
    if (outcome == Outcome::Stopped) return Road::Cancelled;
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
    if (handedAgain) {
      switch (awaitJob(event, job.id, settings.answerUntil, stop)) {
        case Wait::Finished: return Road::Answered;
        case Wait::Stopped: return Road::Cancelled;
        case Wait::TimedOut: return Road::TimedOut;
      }
    }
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

Delivery endingOf(std::uint32_t id, Ending how, bool helperEnded, bool cancelled = false) {
  Delivery delivery;
  delivery.ending = how;
  delivery.helperEnded = helperEnded;
  delivery.cancelled = cancelled;
  const JobState state = stateOf(id);
  if (state.job) delivery.job = *state.job;
  delivery.job.id = id;
  delivery.queued = state.queued;
  return delivery;
}

// Marks the job cancelled in the spooler, where the helper that has it looks: a mark the
// helper's own status change does not lose, as each is made only on the status it read.
void markCancelled(std::uint32_t id, const std::string& printer) {
  auto handle = plat::Printer::open(printer);
  for (int attempt = 0; handle && attempt < 100; ++attempt) {
    const JobState state = stateOf(id);
    if (!state.job || !state.queued || (state.job->status & plat::kJobStatusDeleting) != 0) return;
    if (handle->setJobIf(id, state.job->status, state.job->status | plat::kJobStatusDeleting, state.job->statusText))
      return;
  }
}

// A cancelled print: a job no helper has leaves the queue at once; the helper that has one
// stops it (and aborts it where the server holds it already) and is waited for a while.
Delivery cancel(const SpooledJob& job, const std::string& printer, const RoadSettings& settings, bool helperEnded) {
  const auto ending = [&](Ending how) { return endingOf(job.id, how, helperEnded, true); };
  markCancelled(job.id, printer);
  JobState state = stateOf(job.id);
  if (state.job && state.queued && (state.job->status & (plat::kJobStatusPrinting | plat::kJobStatusOffline)) == 0 &&
      withdraw(printer, *state.job, plat::kJobStatusDeleted, kTextCancelled))
    return ending(Ending::Cancelled);
  awaitJob(nullptr, job.id, Clock::now() + settings.cancelWait, {});
  state = stateOf(job.id);
  if (!state.job) return ending(Ending::Cancelled);
  if ((state.job->status & plat::kJobStatusPrinted) != 0) return ending(Ending::Sent);
  if (!state.queued) return ending(Ending::Cancelled);
  if (!finished(*state.job, state.queued)) return ending(Ending::Cancelling);
  // Whether the server holds it is not known: it stays, marked, for the printer's next print to
  // settle by name.
  if ((state.job->status & plat::kJobStatusOffline) != 0) return ending(Ending::Cancelling);
  // The helper ended with it unsent: it goes as cancelled.
  withdraw(printer, *state.job, plat::kJobStatusDeleted, kTextCancelled);
  return ending(Ending::Cancelled);
}

// What became of a job once the road's hand-over ended.
Delivery settle(const SpooledJob& job, const std::string& printer, const RoadSettings& settings, Road road,
                bool helperEnded) {
  const auto ending = [&](Ending how) { return endingOf(job.id, how, helperEnded); };
  if (road == Road::Cancelled) return cancel(job, printer, settings, helperEnded);
  const JobState state = stateOf(job.id);
  if (!state.job) return ending(Ending::Failed);
  const plat::JobInfo& last = *state.job;
  if ((last.status & plat::kJobStatusPrinted) != 0) return ending(Ending::Sent);
  if ((last.status & plat::kJobStatusDeleted) != 0) return endingOf(job.id, Ending::Cancelled, helperEnded, true);
  if (!state.queued) return ending(Ending::Failed);
  if (!taken(last)) {
    const bool noHelper = road == Road::NoHelper;
    const char* text = road == Road::Answered ? kTextRefused : noHelper ? kTextNoHelper : kTextNoAnswer;
    if (withdraw(printer, last, kFailedStatus, text))
      return ending(road == Road::Answered ? Ending::Failed : noHelper ? Ending::NoHelper : Ending::NoAnswer);
    // A helper took it meanwhile: it is waited for as long as an answer is due.
    switch (awaitJob(nullptr, job.id, settings.answerUntil, [&settings] { return cancelAsked(settings); })) {
      case Wait::Finished: return settle(job, printer, settings, Road::Answered, helperEnded);
      case Wait::Stopped: return cancel(job, printer, settings, helperEnded);
      case Wait::TimedOut: return ending(Ending::StillSending);
    }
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

}  // namespace

Delivery deliver(const SpooledJob& job, const std::string& printer, const RoadSettings& settings) {
  bool helperEnded = false;
  const Road road = handOver(job, printer, settings, helperEnded);
  return settle(job, printer, settings, road, helperEnded);
}

bool holdForRetry(const Delivery& kept, const std::string& printer) {
  auto handle = plat::Printer::open(printer);
  // Still marked offline: the server may hold it (a lost answer), so a cancel settles it by name.
  return handle && handle->setJobIf(kept.job.id, kept.job.status, plat::kJobStatusPaused | plat::kJobStatusOffline,
                                    kept.job.statusText);
}

Delivery deliverAgain(const SpooledJob& job, const std::string& printer, const RoadSettings& settings) {
  const JobState state = stateOf(job.id);
  auto handle = plat::Printer::open(printer);
  if (state.job && state.queued && handle)
    handle->setJobIf(job.id, state.job->status, plat::kJobStatusRestart, "");
  return deliver(job, printer, settings);
}

Delivery cancelKept(const SpooledJob& job, const std::string& printer) {
  markCancelled(job.id, printer);
  return endingOf(job.id, Ending::Cancelling, false, true);
}

std::optional<SpooledJob> queuedJobNamed(const std::string& printer, const std::string& fileName) {
  auto handle = plat::Printer::open(printer);
  if (!handle || fileName.empty()) return std::nullopt;
  for (const plat::JobInfo& job : plat::spooler::snapshot().jobs) {
    const auto slash = job.spoolFile.rfind('/');
    const std::string name = slash == std::string::npos ? job.spoolFile : job.spoolFile.substr(slash + 1);
    if (job.printerName == handle->name() && name == fileName) return SpooledJob{job.id, job.spoolFile};
  }
  return std::nullopt;
}

Delivery follow(const SpooledJob& job, const std::string& printer, const RoadSettings& settings) {
  auto handle = plat::Printer::open(printer);
  // Its status changes while a helper sends it: taken over on the status read.
  for (int attempt = 0; handle && attempt < 100; ++attempt) {
    const JobState state = stateOf(job.id);
    if (!state.job || !state.queued) break;
    if (handle->adoptJob(job.id, state.job->status, state.job->status)) break;
  }
  switch (awaitJob(nullptr, job.id, settings.answerUntil, [&settings] { return cancelAsked(settings); })) {
    case Wait::Finished: break;
    case Wait::Stopped: return cancel(job, printer, settings, true);
    case Wait::TimedOut: return endingOf(job.id, Ending::StillSending, true);
  }
  return settle(job, printer, settings, Road::Answered, true);
}

bool askFirst(const SpooledJob& job, const std::string& printer) {
  auto handle = plat::Printer::open(printer);
  const JobState state = stateOf(job.id);
  return handle && state.job && state.queued && !taken(*state.job) &&
         handle->setJobIf(job.id, state.job->status, state.job->status | plat::kJobStatusRestart, "");
}

std::vector<Delivery> finishLeftJobs(const std::string& printer, const RoadSettings& settings) {
  std::vector<Delivery> resent;
  auto handle = plat::Printer::open(printer);
  if (!handle) return resent;
  for (const plat::JobInfo& job : plat::spooler::snapshot().jobs) {
    if (job.printerName != handle->name() || processRunning(job.clientProcess)) continue;
    // A helper has it, or will send it again after an earlier one ended with it.
    if ((job.status & kBeingSent) != 0) continue;
    const bool unsent = (job.status & plat::kJobStatusPrinted) == 0;
    if ((job.status & plat::kJobStatusOffline) != 0 && unsent) {
      // The connection may have been lost after the whole job went: the server is asked first,
      // and a cancelled one is aborted there where it holds it.
      if (handle->adoptJob(job.id, job.status, plat::kJobStatusRestart | (job.status & plat::kJobStatusDeleting)))
        resent.push_back(deliver({job.id, job.spoolFile}, printer, settings));
    } else {
      handle->deleteJobIf(job.id, job.status, job.status, job.statusText);
    }
  }
  return resent;
}

}  // namespace printpath
