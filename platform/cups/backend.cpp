// veltrope: the CUPS backend of the installed printers. CUPS hands it a job already turned into
// PostScript by its own filters; the backend spools it as the print command does (with the
// ticket placeholder), hands it to the helper over its pipe, waits for the job's status and
// ends with the backend code that matches it.
//   veltrope JOB USER TITLE COPIES OPTIONS [FILE]   (the device URI in DEVICE_URI)
//   veltrope                                          (lists the device class, for lpinfo)
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "device_uri.h"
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

void report(const char* level, const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", level, text.c_str());
  std::fflush(stderr);
}

int endWith(const printpath::Delivery& delivery) {
  const std::string& text = delivery.job.statusText;
  switch (delivery.ending) {
    case printpath::Ending::Sent:
      report("INFO", text.empty() ? "File sent successfully" : text);
      return kBackendOk;
    case printpath::Ending::Unreachable:
    case printpath::Ending::Kept:
      // CUPS holds the job and sends it again.
      report("ERROR", text);
      return kBackendRetry;
    default:
      report("ERROR", text.empty() ? "Failed to send job" : text);
      return kBackendStop;
  }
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
  // A cancelled job ends the backend; the helper finishes what it has taken.
  ::signal(SIGPIPE, SIG_IGN);

  const char* uri = std::getenv("DEVICE_URI");
  const std::optional<std::string> printer = cupsbackend::printerOfUri(uri ? uri : argv[0]);
  if (!printer) {
    report("ERROR", "The device URI names no printer this backend can serve");
    return kBackendStop;
  }
  const int in = argc == 7 ? ::open(argv[6], O_RDONLY | O_CLOEXEC) : STDIN_FILENO;
  if (in < 0) {
    report("ERROR", std::string("The job cannot be read: ") + std::strerror(errno));
    return kBackendFailed;
  }
  printpath::RoadSettings road;
  road.reachUntil = printpath::Clock::now() + kReachBound;
  road.answerUntil = printpath::Clock::now() + kAnswerBound;
  road.keepUnreachable = false;
  printpath::finishLeftJobs(*printer, road);

  std::string error;
  const auto job = printpath::spoolJob(in, *printer, cupsbackend::plainText(argv[3]), cupsbackend::plainText(argv[2]),
                                       error);
  if (in != STDIN_FILENO) ::close(in);
  if (!job) {
    report("ERROR", "The job cannot be spooled: " + error);
    return kBackendFailed;
  }
  report("INFO", "Job " + std::to_string(job->id) + " spooled to \"" + *printer + "\"");
  return endWith(printpath::deliver(*job, *printer, road));
}
