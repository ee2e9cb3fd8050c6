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
#include <thread>
#include <vector>

#include "platform/errors.h"
#include "platform/event.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/machine.h"
#include "platform/pipe.h"
#include "platform/process.h"
#include "platform/settings_reply.h"
#include "platform/spooler.h"
#include "platform/text.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* kPipeName = "\\\\.\\pipe\\Varnock_Veltrope";
constexpr const char* kStartEvent = "Global\\VarnockVeltropeQuentaevent";

// Copies the document to its new spool file without holding it in memory. The copy holds the
// user's document, so its owner alone reads it; a failed copy leaves nothing behind. It lives
// only as long as its job, so it is not flushed to the disk.
bool spoolCopy(const std::string& source, const std::string& spoolFile) {
  const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  const int out = ::open(spoolFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  bool ok = out >= 0 && plat::copyDescriptorData(in, out);
  const int error = errno;
  if (out >= 0) ok = ::close(out) == 0 && ok;
  ::close(in);
  if (!ok && out >= 0) ::unlink(spoolFile.c_str());
  errno = error;
  return ok;
}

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

// Event names hold at most 129 characters.
std::string cutName(const std::string& name) {
  auto utf16 = plat::utf8ToUtf16(name).value_or(std::u16string());
  if (utf16.size() <= 129) return name;
  utf16.resize(129);
  if (utf16.back() >= 0xD800 && utf16.back() <= 0xDBFF) utf16.pop_back();
  return plat::utf16ToUtf8(utf16).value_or(name);
}

std::string defaultHelper() {
  return plat::programFiles() + "/Zantrel/Zantrel Tarvo Vururazir Driver/Driver/" + "Tolvane";
}

// Starts the helper in the active session, as the port monitor does, and waits for its pipe.
// Of several clients starting helpers at once only one takes the start event: each tries the
// pipe between short waits on it until the time-out.
std::optional<plat::PipeConnection> startHelper(const std::string& helper, std::chrono::steady_clock::time_point until) {
  auto startEvent = plat::NamedEvent::create(kStartEvent);
  const std::string folder = fs::path(helper).parent_path().string();
  auto process = plat::spawnProcess({helper, "-s"}, nullptr, &folder);
  if (!process) {
    std::fprintf(stderr, "veltrope-print: cannot start the helper %s\n", helper.c_str());
    return std::nullopt;
  }
  process->wait(10000);
  for (;;) {
    if (auto conn = plat::connectPipe(kPipeName)) return conn;
    if (std::chrono::steady_clock::now() >= until) return std::nullopt;
    if (startEvent) {
      startEvent->wait(100);
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
}

// The helper serving the pipe may run as the session's user: the spooled file becomes that
// user's, still readable by its owner alone.
void handToServer(const std::string& spoolFile, const plat::PeerCredentials& server) {
  if (::geteuid() != 0 || server.uid == 0) return;
  const int fd = ::open(spoolFile.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  if (::fchown(fd, server.uid, server.gid) != 0) {
    std::fprintf(stderr, "veltrope-print: cannot hand the spooled file to the helper's user (error %d)\n", errno);
  }
  ::close(fd);
}

enum class Outcome { Processed, Closed, HelperEnded, TimedOut };

// Waits for the event (job processed, settings closed). The helper holds the request's
// connection until it has set the event, so a connection closed without it means the helper
// ended first.
Outcome awaitOutcome(plat::NamedEvent* processed, const plat::PipeConnection& connection,
                     std::chrono::steady_clock::time_point until) {
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    const auto slice = static_cast<std::uint32_t>(std::clamp<long long>(left.count(), 0, 100));
    if (processed ? processed->wait(slice) : (std::this_thread::sleep_for(std::chrono::milliseconds(slice)), false)) {
      return Outcome::Processed;
    }
    pollfd peer{connection.handle(), POLLIN | POLLRDHUP, 0};
    if (::poll(&peer, 1, 0) > 0 && peer.revents != 0) {
      // An event set just before the close is still taken.
      return processed && processed->wait(50) ? Outcome::Processed : Outcome::Closed;
    }
    if (left.count() <= 0) return Outcome::TimedOut;
  }
}

// Whether a helper has taken the job (it marks it before it sends it).
bool jobTaken(std::uint32_t id) {
  const auto job = plat::spooler::findJob(id);
  return job && (job->status & (plat::kJobStatusPrinting | plat::kJobStatusPrinted | plat::kJobStatusError)) != 0;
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
  const std::string request = "DISPLAY_UI_COMMAND;" + printer;
  auto utf16 = plat::utf8ToUtf16(request).value_or(std::u16string());
  utf16.push_back(u'\0');
  if (!connection->writeMessage(plat::utf16ToLeBytes(utf16))) {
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

}  // namespace

int main(int argc, char** argv) {
  // Files below the machine root hold jobs and settings: never world-readable.
  ::umask(027);
  int timeoutSeconds = 120;
  bool timeoutGiven = false;
  std::string helper = defaultHelper();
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
  const std::string& printer = args[0];
  const std::string& source = args[1];
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);

  std::error_code ec;
  // The session's helper rewrites the job beside itself and removes it: the folder is the
  // shared group's.
  const std::string spoolFolder = plat::windowsFolder() + "/System32/spool/PRINTERS";
  fs::create_directories(fs::path(spoolFolder).parent_path(), ec);
  plat::ensureSharedFolder(spoolFolder);
  const std::string spoolFile = spoolFolder + "/" + std::to_string(::getpid()) + "-" +
                                std::to_string(std::chrono::system_clock::now().time_since_epoch().count()) + ".ps";
  if (!spoolCopy(source, spoolFile)) {
    std::fprintf(stderr, "veltrope-print: cannot spool %s (%s)\n", source.c_str(), std::strerror(errno));
    return 2;
  }
  const char* user = std::getenv("USER");
  const auto id = plat::spooler::submitJob(printer, fs::path(source).filename().string(), user ? user : "", spoolFile);
  if (!id) {
    std::fprintf(stderr, "veltrope-print: the spooler refused the job for \"%s\" (error %u)\n", printer.c_str(),
                 plat::lastError());
    fs::remove(spoolFile, ec);
    return 2;
  }
  std::printf("Job %u spooled to \"%s\"\n", *id, printer.c_str());
  std::fflush(stdout);

  const std::string jobText = std::to_string(*id);
  auto processed = plat::NamedEvent::create(cutName("Global\\" + printer + jobText + "JobProcessedEvent"));
  const std::string request = "SEND_FILE_COMMAND;" + printer + ";" + jobText + ";" + spoolFile;
  auto utf16 = plat::utf8ToUtf16(request).value_or(std::u16string());
  utf16.push_back(u'\0');
  const std::string message = plat::utf16ToLeBytes(utf16);
  Outcome outcome = Outcome::TimedOut;
  for (;;) {
    auto connection = plat::connectPipe(kPipeName);
    if (!connection) connection = startHelper(helper, until);
    if (!connection) {
      std::fprintf(stderr, "veltrope-print: the helper's pipe cannot be reached\n");
      return 2;
    }
    handToServer(spoolFile, connection->peer());
    outcome = connection->writeMessage(message) ? awaitOutcome(processed ? &*processed : nullptr, *connection, until)
                                                : Outcome::Closed;
    connection->close();
    if (outcome != Outcome::Closed) break;
    if (jobTaken(*id)) {
      outcome = Outcome::HelperEnded;
      break;
    }
    // The helper ended before it read the request: its successor gets it.
    if (std::chrono::steady_clock::now() >= until) {
      outcome = Outcome::TimedOut;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }

  bool queued = false;
  const auto job = plat::spooler::findJob(*id, &queued);
  if (!job) {
    std::fprintf(stderr, "veltrope-print: job %u is unknown to the spooler\n", *id);
    return 2;
  }
  std::printf("Job %u: status 0x%x \"%s\"%s\n", *id, job->status, job->statusText.c_str(),
              queued ? " (still queued)" : " (removed from the queue)");
  if (outcome == Outcome::HelperEnded) {
    // The driver marks the job once the server holds all of it.
    if ((job->status & (plat::kJobStatusComplete | plat::kJobStatusPrinted)) != 0) {
      std::printf("Job %u: sent; the helper ended before it reported it\n", *id);
      return 0;
    }
    std::fprintf(stderr, "veltrope-print: the helper ended before it finished job %u\n", *id);
    return 2;
  }
  if (outcome != Outcome::Processed) {
    std::fprintf(stderr, "veltrope-print: no answer from the helper within %d seconds\n", timeoutSeconds);
    return 2;
  }
  return (job->status & plat::kJobStatusPrinted) ? 0 : 1;
}
