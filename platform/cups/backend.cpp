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
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "device_uri.h"
#include "queue_start.h"
#include "platform/errors.h"
#include "platform/folders.h"
#include "platform/spooler.h"
#include "print_path/driver_result.h"
#include "print_path/job_road.h"
#include "print_path/spool.h"

namespace {

using printpath::kBackendFailed;
using printpath::kBackendOk;
using printpath::kBackendRetry;
using printpath::kBackendStop;

// The longest the backend waits for the helper to answer a job it has taken; a helper that
// ends closes the request and is taken over sooner.
constexpr auto kAnswerBound = std::chrono::hours(24);
constexpr auto kReachBound = std::chrono::seconds(120);
// Between two tries while the server cannot be reached, as CUPS's network backends wait.
constexpr auto kRetryPause = std::chrono::seconds(5);
// A member of a class gives a job it cannot send back after this try, as CUPS's own backends
// do, so that the scheduler gives it to another member.
constexpr auto kClassPause = std::chrono::seconds(5);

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
        report("INFO", text.empty() ? printpath::endingOfResult(VR_SUCCESS).text : text);
      }
      return printpath::endingOfResult(VR_SUCCESS).backendExit;
    case printpath::Ending::Cancelled:
      report("INFO", "Job cancelled; the RIP server does not print it");
      return printpath::endingOfResult(VR_CANCELLED).backendExit;
    case printpath::Ending::Cancelling:
      report("INFO", "Job cancelled; the driver's helper is stopping it (where the RIP server may hold it, it is "
                     "aborted there once the server answers)");
      return printpath::endingOfResult(VR_CANCELLED).backendExit;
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
  // administrator has mended the printer's set-up. The job's status says which.
  const printpath::JobEndingRow& row = printpath::endingOfStatus(delivery.job.status);
  const std::string reason = text.empty() ? "Failed to send job. The print path gave no reason" : text;
  const bool forSetUp = !row.waits && row.backendExit == kBackendStop;
  // The queue's stop message: configuring the printer starts the queue again.
  report("ERROR", forSetUp ? reason + std::string(cupsbackend::kStartsAgain) : reason);
  return row.waits ? kBackendFailed : row.backendExit;
}

// Withdraws a job that waits for its server from the print path; false when a helper took it
// meanwhile (it is then sent).
bool giveBack(const printpath::Delivery& kept, const std::string& printer) {
  auto handle = plat::Printer::open(printer);
  return handle && handle->deleteJobIf(kept.job.id, kept.job.status, kept.job.status, kept.job.statusText);
}

// Whether the job's end is known: one that may still reach the server (or may have) is asked
// about when the print is tried again.
bool settled(const printpath::Delivery& delivery) {
  switch (delivery.ending) {
    case printpath::Ending::Kept:
    case printpath::Ending::Unreachable:
    case printpath::Ending::StillSending:
      return false;
    default:
      return true;
  }
}

// Sends one spooled job. While the server cannot be reached the job stays queued and goes
// again every few seconds, as long as CUPS lets the backend run; the job stays "processing".
// A member of a class gives the job back instead, after a short try.
int send(printpath::Delivery delivery, const printpath::SpooledJob& job, const std::string& printer, bool& known) {
  const bool inClass = std::getenv("CLASS") != nullptr;
  bool waiting = false;
  while (delivery.ending == printpath::Ending::Kept) {
    if (inClass) {
      report("INFO", "Unable to contact printer, queuing on next printer in class.");
      pause(kClassPause);
      // The next member sends to a server of its own: nothing is left to ask this one.
      if (giveBack(delivery, printer)) return kBackendFailed;
      known = false;
      break;  // another print took it meanwhile
    }
    if (!printpath::holdForRetry(delivery, printer)) break;
    if (!waiting) report("STATE", "+connecting-to-device");
    waiting = true;
    report("WARNING", delivery.job.statusText);
    if (!pause(kRetryPause)) {
      delivery = printpath::cancelKept(job, printer);
      break;
    }
    delivery = printpath::deliverAgain(job, printer, roadSettings());
  }
  if (waiting) report("STATE", "-connecting-to-device");
  known = known && settled(delivery);
  return endWith(delivery);
}

// CUPS's job-uuid among the job's options, as a part of a file name: the print's name on the
// server, the same when CUPS runs the job again. Empty without one.
std::string jobUuid(const std::string& options) {
  static const std::string key = "job-uuid=urn:uuid:";
  const auto at = options.find(key);
  if (at == std::string::npos || (at > 0 && options[at - 1] != ' ')) return {};
  const std::string uuid = options.substr(at + key.size(), options.find(' ', at) - at - key.size());
  const bool plain = !uuid.empty() && uuid.size() <= 64 && std::all_of(uuid.begin(), uuid.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == '-';
  });
  return plain ? uuid : std::string();
}

// A print CUPS runs again (its scheduler was stopped meanwhile) finds what its earlier run left:
// a mark of its job-uuid, beside the spool folder, while its end is not known.
class PrintMark {
 public:
  explicit PrintMark(const std::string& uuid) {
    if (uuid.empty()) return;
    const std::string folder = std::filesystem::path(plat::spoolFolder()).parent_path().string() + "/CupsPrints";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    path_ = folder + "/" + uuid;
    restarted_ = ::access(path_.c_str(), F_OK) == 0;
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
  }
  // The print ran before: whether the server got it is not known.
  bool restarted() const { return restarted_; }
  // Its end is known: the mark goes.
  void settle() const {
    if (!path_.empty()) ::unlink(path_.c_str());
  }

 private:
  std::string path_;
  bool restarted_ = false;
};

// One copy of the print: the job its earlier run left with a helper is followed, otherwise the
// copy is spooled (under its print's name on the server) and sent.
int sendCopy(const std::string& printer, char** argv, int argc, int copy, int copies, const std::string& uuid,
             const PrintMark& mark, bool& known) {
  const std::string name = uuid.empty() ? std::string() : "cups-" + uuid + "-" + std::to_string(copy) + ".ps";
  if (const auto earlier = printpath::queuedJobNamed(printer, name)) {
    report("INFO", "Job " + std::to_string(earlier->id) +
                       " of this print's earlier run is still with the driver's helper: its end is waited for");
    return send(printpath::follow(*earlier, printer, roadSettings()), *earlier, printer, known);
  }
  // A file of that name that no queued job holds is an ended run's, on its way out.
  if (!name.empty()) {
    const std::string file = printpath::spoolFolder() + "/" + name;
    const auto jobs = plat::spooler::snapshot().jobs;
    if (std::none_of(jobs.begin(), jobs.end(), [&](const plat::JobInfo& job) { return job.spoolFile == file; }))
      ::unlink(file.c_str());
  }
  const int in = argc == 7 ? ::open(argv[6], O_RDONLY | O_CLOEXEC) : STDIN_FILENO;
  if (in < 0) {
    report("ERROR", std::string("The job cannot be read: ") + std::strerror(errno));
    return kBackendFailed;
  }
  std::string error;
  const auto job = printpath::spoolJob(in, printer, cupsbackend::plainText(argv[3]), cupsbackend::plainText(argv[2]),
                                       error, name);
  if (in != STDIN_FILENO) ::close(in);
  if (!job) {
    // Room on the disk, the spooler's service: CUPS tries again later.
    report("ERROR", "The job cannot be spooled: " + error);
    known = false;
    return kBackendRetry;
  }
  // The earlier run may have sent it before it was ended: the server is asked first.
  if (mark.restarted()) printpath::askFirst(*job, printer);
  std::string spooled = "Job " + std::to_string(job->id) + " spooled to \"" + printer + "\"";
  if (copies > 1) spooled += " (copy " + std::to_string(copy) + " of " + std::to_string(copies) + ")";
  report("INFO", spooled);
  return send(printpath::deliver(*job, printer, roadSettings()), *job, printer, known);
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

  const std::string uuid = jobUuid(argv[5]);
  const PrintMark mark(uuid);
  bool known = true;
  for (int copy = 1; copy <= copies && !cancelled() && known; ++copy) {
    const int code = sendCopy(*printer, argv, argc, copy, copies, uuid, mark, known);
    if (code != kBackendOk) {
      if (known) mark.settle();
      return code;
    }
  }
  if (known) mark.settle();
  return kBackendOk;
}
