#include "print_path/spool.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/machine.h"
#include "platform/spooler.h"
#include "print_path/placeholder.h"

namespace printpath {
namespace {

// Reads until `buffer` is full or the input ends; the bytes read, or -1 with errno set.
ssize_t readUpTo(int fd, char* buffer, std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::read(fd, buffer + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(got);
}

// Where the placeholder line goes in the job's start, or nothing when it cannot go in.
std::optional<std::size_t> placeholderPosition(std::string_view head, bool whole) {
  std::size_t at = headerCommentsEnd(head);
  // A header longer than the window ends, for the placeholder, with the window's last line.
  if (!whole && at == head.size()) {
    const std::size_t feed = head.rfind('\n');
    at = feed == std::string_view::npos ? 0 : feed + 1;
  }
  if (at == 0) return std::nullopt;
  // The last line of a job without a final line end ends where the job does.
  if (head[at - 1] != '\n' && !(whole && at == head.size())) return std::nullopt;
  return at;
}

// The placeholder line, ending as the line before it; after a last line without a line end it
// starts with one.
std::string placeholderLine(std::string_view head, std::size_t at) {
  const bool crlf = at >= 2 && head[at - 2] == '\r' && head[at - 1] == '\n';
  const std::string_view end = crlf ? "\r\n" : "\n";
  std::string line;
  if (head[at - 1] != '\n') line.append(end);
  line.append(kTicketPlaceholder).append(end);
  return line;
}

}  // namespace

bool copyWithPlaceholder(int in, int out, Placed* placed) {
  std::string head(kHeaderWindow, '\0');
  const ssize_t got = readUpTo(in, head.data(), head.size());
  if (got < 0) return false;
  head.resize(static_cast<std::size_t>(got));
  const bool whole = head.size() < kHeaderWindow;

  Placed what = Placed::Written;
  std::optional<std::size_t> at;
  if (!postScriptStart(head)) {
    what = Placed::NotPostScript;
  } else if (holdsPlaceholder(head)) {
    what = Placed::AlreadyThere;
  } else if (at = placeholderPosition(head, whole); !at) {
    what = Placed::NoLineEnd;
  }
  if (placed) *placed = what;

  bool ok = true;
  if (at) {
    const std::string line = placeholderLine(head, *at);
    ok = plat::writeFully(out, head.data(), *at) && plat::writeFully(out, line.data(), line.size()) &&
         plat::writeFully(out, head.data() + *at, head.size() - *at);
  } else {
    ok = plat::writeFully(out, head.data(), head.size());
  }
  return ok && (whole || plat::copyDescriptorData(in, out));
}

std::string spoolFolder() {
  // The session's helper rewrites the job beside itself and removes it: the folder is the
  // shared group's.
  const std::string folder = plat::spoolFolder();
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(folder).parent_path(), ec);
  plat::ensureSharedFolder(folder);
  return folder;
}

std::optional<SpooledJob> spoolJob(int in, const std::string& printer, const std::string& document,
                                   const std::string& user, std::string& error, const std::string& fileName) {
  SpooledJob job;
  job.spoolFile = spoolFolder() + "/" +
                  (fileName.empty() ? std::to_string(::getpid()) + "-" +
                                          std::to_string(std::chrono::system_clock::now().time_since_epoch().count()) +
                                          ".ps"
                                    : fileName);
  // The copy holds the user's document, so its owner alone reads it. It lives only as long as
  // its job, so it is not flushed to the disk.
  const int out = ::open(job.spoolFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  bool ok = out >= 0 && copyWithPlaceholder(in, out);
  const int failure = errno;
  if (out >= 0) ok = ::close(out) == 0 && ok;
  if (!ok) {
    if (out >= 0) ::unlink(job.spoolFile.c_str());
    error = std::strerror(failure);
    return std::nullopt;
  }
  const auto id = plat::spooler::submitJob(printer, document, user, job.spoolFile);
  if (!id) {
    error = "the spooler refused the job for \"" + printer + "\" (error " + std::to_string(plat::lastError()) + ")";
    ::unlink(job.spoolFile.c_str());
    return std::nullopt;
  }
  job.id = *id;
  return job;
}

}  // namespace printpath
