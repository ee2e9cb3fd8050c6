// veltrope: the CUPS backend of the installed printers. CUPS hands it a job already turned into
// PostScript by its own filters; the backend spools it as the print command does (with the
// ticket placeholder), hands it to the helper over its pipe, waits for the job's status and
// ends with the backend code that matches it, as backend(7) has it: while the server cannot be
// reached it keeps trying and says so, SIGTERM cancels the job, 1 is a failed job, 4 only what
// an administrator must mend.
//   veltrope JOB USER TITLE COPIES OPTIONS [FILE]   (the device URI in DEVICE_URI)
//   veltrope                                          (lists the device class, for lpinfo)
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include "device_uri.h"
#include "queue_start.h"
#include "platform/errors.h"
#include "platform/spooler.h"
#include "print_path/job_road.h"
#include "print_path/spool.h"

namespace {

// CUPS's backend exit codes.
constexpr int kBackendOk = 0;
constexpr int kBackendFailed = 1;
constexpr int kBackendStop = 4;
constexpr int kBackendRetry = 6;

// The longest the backend waits for the helper to answer a job it has taken; a helper that
// ends closes the request and is taken over sooner.
constexpr auto kAnswerBound = std::chrono::hours(24);
constexpr auto kReachBound = std::chrono::seconds(120);
// Between two tries while the server cannot be reached, as CUPS's network backends wait.
constexpr auto kRetryPause = std::chrono::seconds(5);

volatile std::sig_atomic_t gCancelled = 0;

void onTerminate(int) { gCancelled = 1; }

bool cancelled() { return gCancelled != 0; }

void report(const char* level, const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", level, text.c_str());
  std::fflush(stderr);
}

// CUPS sends SIGTERM to cancel the job: it goes to the print path, which stops it.
void catchCancel() {
  struct sigaction action {};
  action.sa_handler = &onTerminate;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGTERM, &action, nullptr);
  ::signal(SIGPIPE, SIG_IGN);
}

// False when the print was cancelled meanwhile.
bool pause(std::chrono::steady_clock::duration length) {
  const auto until = std::chrono::steady_clock::now() + length;
  while (std::chrono::steady_clock::now() < until) {
    if (cancelled()) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return !cancelled();
}

printpath::RoadSettings roadSettings() {
  printpath::RoadSettings road;
  road.reachUntil = printpath::Clock::now() + kReachBound;
  road.answerUntil = printpath::Clock::now() + kAnswerBound;
  road.cancelled = &cancelled;
  return road;
}

int endWith(const printpath::Delivery& delivery) {
  const std::string& text = delivery.job.statusText;
  switch (delivery.ending) {
    case printpath::Ending::Sent:
      if (delivery.cancelled) {
        report("INFO", "The RIP server holds the job already: it could no longer be stopped");
      } else {
        report("INFO", text.empty() ? "File sent successfully" : text);
      }
      return kBackendOk;
    case printpath::Ending::Cancelled:
      report("INFO", "Job cancelled; the RIP server does not print it");
      return kBackendOk;
    case printpath::Ending::Cancelling:
      report("INFO", "Job cancelled; the driver's helper is stopping it");
      return kBackendOk;
    case printpath::Ending::NoHelper:
      report("ERROR", "Failed to send job. The driver's helper cannot be started or reached: install the printer again");
      return kBackendStop;
    case printpath::Ending::StillSending:
      report("ERROR", "Failed to send job. The driver's helper did not finish sending it in time");
      return kBackendFailed;
    default:
      break;
  }
  // A failed job: the queue's error policy decides, unless nothing prints before an
  // administrator has mended the printer's set-up.
  const std::string reason = text.empty() ? "Failed to send job. The print path gave no reason" : text;
  const bool forSetUp = (delivery.job.status & plat::kJobStatusUserIntervention) != 0;
  // The queue's stop message: configuring the printer starts the queue again.
  report("ERROR", forSetUp ? reason + std::string(cupsbackend::kStartsAgain) : reason);
  return forSetUp ? kBackendStop : kBackendFailed;
}

// Sends one spooled job. While the server cannot be reached the job stays queued and goes
// again every few seconds, as long as CUPS lets the backend run; the job stays "processing".
int send(const printpath::SpooledJob& job, const std::string& printer) {
  printpath::Delivery delivery = printpath::deliver(job, printer, roadSettings());
  bool waiting = false;
  while (delivery.ending == printpath::Ending::Kept && printpath::holdForRetry(delivery, printer)) {
    if (!waiting) report("STATE", "+connecting-to-device");
    waiting = true;
    report("WARNING", delivery.job.statusText + "; trying again in " +
                          std::to_string(std::chrono::duration_cast<std::chrono::seconds>(kRetryPause).count()) +
                          " seconds");
    pause(kRetryPause);  // a cancel ends it: the next try withdraws the job
    delivery = printpath::deliverAgain(job, printer, roadSettings());
  }
  if (waiting) report("STATE", "-connecting-to-device");
  return endWith(delivery);
}

}  // namespace

int main(int argc, char** argv) {
  // Files below the machine root hold jobs: never world-readable.
  ::umask(027);
  if (argc == 1) {
    std::printf("direct veltrope \"Unknown\" \"Veltrope RIP printer\"\n");
    return kBackendOk;
  }
  if (argc != 6 && argc != 7) {
    std::fprintf(stderr, "Usage: %s job-id user title copies options [file]\n", argv[0]);
    return kBackendFailed;
  }
  catchCancel();

  const char* uri = std::getenv("DEVICE_URI");
  const std::optional<std::string> printer = cupsbackend::printerOfUri(uri ? uri : argv[0]);
  if (!printer) {
    report("ERROR", "The device URI names no printer this backend can serve: install the printer again");
    return kBackendStop;
  }
  if (!plat::Printer::open(*printer)) {
    if (plat::lastError() == plat::kSpoolerUnavailable) {
      report("ERROR", "The print spooler is not running; CUPS tries again later");
      return kBackendRetry;
    }
    report("ERROR", "The printer \"" + *printer + "\" is not installed: install it again to print to this queue");
    return kBackendStop;
  }
  // Given the file, the backend makes the copies; reading the filters' output, they are made.
  const int copies = argc == 7 ? std::max(1, std::atoi(argv[4])) : 1;
  printpath::finishLeftJobs(*printer, roadSettings());

  for (int copy = 1; copy <= copies && !cancelled(); ++copy) {
    const int in = argc == 7 ? ::open(argv[6], O_RDONLY | O_CLOEXEC) : STDIN_FILENO;
    if (in < 0) {
      report("ERROR", std::string("The job cannot be read: ") + std::strerror(errno));
      return kBackendFailed;
    }
    std::string error;
    const auto job = printpath::spoolJob(in, *printer, cupsbackend::plainText(argv[3]),
                                         cupsbackend::plainText(argv[2]), error);
    if (in != STDIN_FILENO) ::close(in);
    if (!job) {
      // Room on the disk, the spooler's service: CUPS tries again later.
      report("ERROR", "The job cannot be spooled: " + error);
      return kBackendRetry;
    }
    std::string spooled = "Job " + std::to_string(job->id) + " spooled to \"" + *printer + "\"";
    if (copies > 1) spooled += " (copy " + std::to_string(copy) + " of " + std::to_string(copies) + ")";
    report("INFO", spooled);
    const int code = send(*job, *printer);
    if (code != kBackendOk) return code;
  }
  return kBackendOk;
}
