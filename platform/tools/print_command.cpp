// veltrope-print: spools a PostScript file to a printer and hands it to the job-forwarding
// helper over its pipe, as the print path's port monitor does, then reports the job's status.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/event.h"
#include "platform/pipe.h"
#include "platform/settings_reply.h"
#include "platform/text.h"
#include "print_path/helper_pipe.h"
#include "print_path/job_road.h"
#include "print_path/spool.h"

namespace {

using printpath::cutName;
using printpath::kPipeName;
using printpath::requestMessage;
using printpath::startHelper;

int usage() {
  std::fprintf(stderr,
               "usage: veltrope-print [--timeout SECONDS] [--helper PATH] PRINTER FILE\n"
               "       veltrope-print [--timeout SECONDS] [--helper PATH] --settings PRINTER\n"
               "Spools FILE to PRINTER, hands it to the helper and prints the job's status;\n"
               "with --settings, opens PRINTER's settings window and waits until it is closed\n"
               "(without --timeout, as long as it takes): it exits 0 once the window is closed,\n"
               "1 when the request failed and 4 when the window is open already.\n");
  return 3;
}

// The helper's answer to this caller's settings request, on its own connection; nullopt when
// the connection closed without one (the helper ended first) or the time ran out first.
std::optional<plat::SettingsOutcome> awaitSettingsReply(plat::PipeConnection& connection,
                                                        std::chrono::steady_clock::time_point until, bool& timedOut) {
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      timedOut = true;
      return std::nullopt;
    }
    pollfd peer{connection.handle(), POLLIN | POLLRDHUP, 0};
    const int ready = ::poll(&peer, 1, static_cast<int>(std::min<long long>(left.count(), 1000)));
    if (ready < 0 && errno != EINTR) return std::nullopt;
    if (ready <= 0) continue;
    if ((peer.revents & POLLIN) != 0) {
      if (const auto message = connection.readMessage(256)) return plat::parseSettingsReply(*message);
    }
    return std::nullopt;
  }
}

// Asks the helper for the printer's settings window, as a print dialog's Properties button
// does, and waits until the helper answers this request: the window closed, failed or is
// already open for another caller. The helper also sets the printer's display-closed event for
// the print path's other callers, who share it.
int showSettings(const std::string& printer, const std::string& helper, int timeoutSeconds) {
  const auto start = std::chrono::steady_clock::now();
  // A helper started here first releases the events of windows an ended one left open: the
  // event is made after that, so that this request's is not released with them.
  auto connection = plat::connectPipe(kPipeName);
  if (!connection) connection = startHelper(helper, start + std::chrono::seconds(timeoutSeconds > 0 ? timeoutSeconds : 120));
  if (!connection) {
    std::fprintf(stderr, "veltrope-print: the helper's pipe cannot be reached\n");
    return 2;
  }
  auto closed = plat::NamedEvent::create(cutName("Global\\" + printer + "DisplayClosedEvent"));
  if (!closed) {
    std::fprintf(stderr, "veltrope-print: the display-closed event cannot be created (error %u)\n", plat::lastError());
    return 2;
  }
  if (!connection->writeMessage(requestMessage("DISPLAY_UI_COMMAND;" + printer))) {
    std::fprintf(stderr, "veltrope-print: the request could not be written (error %u)\n", plat::lastError());
    return 2;
  }
  // Without a time-out, as long as the window is open.
  const auto until = timeoutSeconds > 0 ? start + std::chrono::seconds(timeoutSeconds)
                                        : start + std::chrono::hours(24 * 365 * 100);
  bool timedOut = false;
  const auto outcome = awaitSettingsReply(*connection, until, timedOut);
  connection->close();
  if (timedOut) {
    std::fprintf(stderr, "veltrope-print: the settings window was not closed within %d seconds\n", timeoutSeconds);
    return 2;
  }
  if (!outcome) {
    std::fprintf(stderr, "veltrope-print: the helper ended before the settings window of \"%s\" was closed\n",
                 printer.c_str());
    return 2;
  }
  switch (*outcome) {
    case plat::SettingsOutcome::Closed:
      std::printf("Settings of \"%s\" closed\n", printer.c_str());
      return 0;
    case plat::SettingsOutcome::AlreadyOpen:
      std::fprintf(stderr, "veltrope-print: the settings window of \"%s\" is already open\n", printer.c_str());
      return 4;
    case plat::SettingsOutcome::Failed:
      break;
  }
  std::fprintf(stderr, "veltrope-print: the settings request of \"%s\" failed (see the driver's log)\n",
               printer.c_str());
  return 1;
}

// The job's last status, and where it is now.
void reportStatus(const printpath::Delivery& delivery, const std::string& printer) {
  const char* where = !delivery.queued                                 ? " (removed from the queue)"
                      : delivery.ending == printpath::Ending::Kept ? nullptr
                                                                     : " (still queued)";
  std::printf("Job %u: status 0x%x \"%s\"", delivery.job.id, delivery.job.status, delivery.job.statusText.c_str());
  if (where) {
    std::printf("%s\n", where);
  } else {
    std::printf(" (still queued: it goes with the next print to \"%s\" once the server answers)\n", printer.c_str());
  }
  if (delivery.helperEnded && delivery.ending == printpath::Ending::Sent)
    std::printf("Job %u: sent; the helper ended before it reported it\n", delivery.job.id);
  std::fflush(stdout);
  if (delivery.helperEnded && delivery.ending == printpath::Ending::Failed)
    std::fprintf(stderr, "veltrope-print: the helper ended before it finished job %u\n",
                 delivery.job.id);
}

// What a print ending so tells its caller: 0 sent, 1 not sent, 2 no helper's answer.
int exitCode(const printpath::Delivery& delivery, int timeoutSeconds) {
  switch (delivery.ending) {
    case printpath::Ending::Sent:
      return 0;
    case printpath::Ending::NoHelper:
      std::fprintf(stderr, "veltrope-print: the helper's pipe cannot be reached\n");
      return 2;
    case printpath::Ending::NoAnswer:
      std::fprintf(stderr, "veltrope-print: no answer from the helper within %d seconds\n", timeoutSeconds);
      return 2;
    case printpath::Ending::StillSending:
      std::fprintf(stderr, "veltrope-print: no answer from the helper within %d seconds; it is still sending job %u\n",
                   timeoutSeconds, delivery.job.id);
      return 2;
    default:
      return 1;
  }
}

int printFile(const std::string& printer, const std::string& source, const printpath::RoadSettings& road,
              int timeoutSeconds) {
  // The jobs earlier prints to this printer left go first.
  for (const printpath::Delivery& left : printpath::finishLeftJobs(printer, road)) reportStatus(left, printer);

  const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  std::string error = in < 0 ? std::strerror(errno) : std::string();
  const char* user = std::getenv("USER");
  const auto job = in < 0 ? std::nullopt
                          : printpath::spoolJob(in, printer, std::filesystem::path(source).filename().string(),
                                                user ? user : "", error);
  if (in >= 0) ::close(in);
  if (!job) {
    std::fprintf(stderr, "veltrope-print: cannot spool %s (%s)\n", source.c_str(), error.c_str());
    return 2;
  }
  std::printf("Job %u spooled to \"%s\"\n", job->id, printer.c_str());
  std::fflush(stdout);
  const printpath::Delivery delivery = printpath::deliver(*job, printer, road);
  reportStatus(delivery, printer);
  return exitCode(delivery, timeoutSeconds);
}

}  // namespace

int main(int argc, char** argv) {
  // Files below the machine root hold jobs and settings: never world-readable.
  ::umask(027);
  int timeoutSeconds = 120;
  bool timeoutGiven = false;
  std::string helper = printpath::defaultHelper();
  std::string settingsPrinter;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--timeout" && i + 1 < argc) {
      timeoutSeconds = std::atoi(argv[++i]);
      timeoutGiven = true;
    } else if (arg == "--settings" && i + 1 < argc) {
      settingsPrinter = argv[++i];
    } else if (arg == "--helper" && i + 1 < argc) {
      helper = argv[++i];
    } else if (arg.rfind("--", 0) == 0) {
      return usage();
    } else {
      args.push_back(arg);
    }
  }
  if (!settingsPrinter.empty()) {
    if (!args.empty()) return usage();
    return showSettings(settingsPrinter, helper, timeoutGiven ? std::max(timeoutSeconds, 1) : 0);
  }
  if (args.size() != 2) return usage();
  const auto start = std::chrono::steady_clock::now();
  printpath::RoadSettings road;
  road.helper = helper;
  road.reachUntil = road.answerUntil = start + std::chrono::seconds(timeoutSeconds);
  return printFile(args[0], args[1], road, timeoutSeconds);
}
