#pragma once
// The road of a spooled job, as the port monitor takes it: handed to the helper over its pipe,
// its outcome read from the job's status, and what the print path does with a job not sent.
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
};

enum class Ending {
  Sent,          // the server holds it; it left the queue
  Failed,        // the helper could not send it: it left the queue with its error
  Kept,          // the server could not be reached: queued for the printer's next print
  Unreachable,   // the server could not be reached: it left the queue
  NoHelper,      // no helper could be reached: it left the queue
  NoAnswer,      // no helper took it in time: it left the queue
  StillSending,  // the answer time ended while a helper sends it: queued, the helper finishes it
};

struct Delivery {
  Ending ending = Ending::NoAnswer;
  plat::JobInfo job;  // as the spooler last had it
  bool queued = false;
  bool helperEnded = false;  // a helper ended while it had the job; the next one settled it
};

// Hands the job to the helper and waits for what became of it. A helper that ends while it
// holds the job leaves it to the one taking over, which learns from the server whether the job
// arrived: the request goes to that one once more.
Delivery deliver(const SpooledJob& job, const std::string& printer, const RoadSettings& settings);

// Before a printer's next job: the jobs its ended prints left are finished. One the server
// could not take goes to the helper again (oldest first; what became of each is returned); one
// that ended otherwise leaves the queue with its status.
std::vector<Delivery> finishLeftJobs(const std::string& printer, const RoadSettings& settings);

}  // namespace printpath
