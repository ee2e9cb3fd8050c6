#pragma once
// The road of a spooled job, as the port monitor takes it: handed to the helper over its pipe,
// its outcome read from the job's status, and what the print path does with a job not sent.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/spooler.h"
#include "print_path/helper_pipe.h"
#include "print_path/spool.h"

namespace printpath {

struct RoadSettings {
  std::string helper = defaultHelper();
  Clock::time_point reachUntil;   // a helper has the request by then
  Clock::time_point answerUntil;  // and has answered by then
  // A job the server could not take stays queued and goes with the printer's next print;
  // without this it leaves the queue, for a caller that sends it again itself.
  bool keepUnreachable = true;
  // Asked while the road waits: true once the print is cancelled. A job no helper has then
  // leaves the queue; the helper that has one is told to stop it and waited for, this long.
  std::function<bool()> cancelled;
  std::chrono::milliseconds cancelWait{std::chrono::seconds(20)};
};

enum class Ending {
  Sent,          // the server holds it; it left the queue
  Failed,        // the helper could not send it: it left the queue with its error
  Kept,          // the server could not be reached: queued for the printer's next print
  Unreachable,   // the server could not be reached: it left the queue
  NoHelper,      // no helper could be reached: it left the queue
  NoAnswer,      // no helper took it in time: it left the queue
  StillSending,  // the answer time ended while a helper sends it: queued, the helper finishes it
  Cancelled,     // cancelled: it left the queue unsent, or aborted on the server
  Cancelling,    // cancelled while a helper sends it: queued until that helper has stopped it
};

struct Delivery {
  Ending ending = Ending::NoAnswer;
  plat::JobInfo job;  // as the spooler last had it
  bool queued = false;
  bool helperEnded = false;  // a helper ended while it had the job; the next one settled it
  bool cancelled = false;    // the print was cancelled on its road (Sent: too late to stop it)
};

// Hands the job to the helper and waits for what became of it. A helper that ends while it
// holds the job leaves it to the one taking over, which learns from the server whether the job
// arrived: the request goes to that one once more. A job a helper is still sending when no
// answer is due yet is waited for.
Delivery deliver(const SpooledJob& job, const std::string& printer, const RoadSettings& settings);

// A job kept because the server could not be reached waits for its print's next try: queued,
// but no other print sends it meanwhile. False when it is no longer kept so.
bool holdForRetry(const Delivery& kept, const std::string& printer);
// The print's next try of a job held for it. Whether the server got it on the last try is not
// known (the connection may have been lost after the whole job went): whoever sends it asks the
// server first, and sends it only when the server does not hold it.
Delivery deliverAgain(const SpooledJob& job, const std::string& printer, const RoadSettings& settings);

// The queued job of the printer whose spooled file has that name, if any.
std::optional<SpooledJob> queuedJobNamed(const std::string& printer, const std::string& fileName);
// A job an earlier print left to a helper (a print restarted after its process was ended):
// it becomes this process's job, and its outcome is waited for as deliver waits for its own.
Delivery follow(const SpooledJob& job, const std::string& printer, const RoadSettings& settings);
// Marks a job no helper has yet for the restart: whoever sends it asks the server first.
bool askFirst(const SpooledJob& job, const std::string& printer);

// A job kept for its print's next try whose print is cancelled meanwhile: whether the server
// holds it is not known (the last try may have lost only its answer). It stays queued, marked
// cancelled, for the printer's next print to settle by name (Cancelling).
Delivery cancelKept(const SpooledJob& job, const std::string& printer);

// Before a printer's next job: the jobs its ended prints left are finished. One the server
// could not take goes to the helper again (oldest first; what became of each is returned),
// asked about first as deliverAgain does; one that ended otherwise leaves the queue with its
// status.
std::vector<Delivery> finishLeftJobs(const std::string& printer, const RoadSettings& settings);

}  // namespace printpath
