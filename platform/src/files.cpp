/*
 * Copies, replaces, moves and deletes files, and keeps lists on disk through which processes share
 * holds and delayed deletions. New contents are written to a temporary name beside the target and
 * renamed over it once complete, so the target's name shows the old file or the whole new one.
 * copyDescriptorData picks a kernel copy that suits the two descriptors and falls back to a read
 * and write loop. deleteFile refuses held files, while moveFile with an empty target queues a path
 * for deletePendingUnder or simulateRestart. The lists are read and changed under their StoreLock.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/errors.h"
#include "platform/folders.h"
#include "platform/machine.h"
#include "store.h"

namespace plat {
namespace {

namespace fs = std::filesystem;
// Deletions at the restart asked by root, in a list only root writes; those asked by others (the
// session's helper) go to a list in the shared stores, and are carried out only below the spool
// folder, where its writers may delete anyway.
constexpr const char* kPending = "pending-deletes.txt";
// Files held through holdFile, one "<device>:<inode>" a line.
constexpr const char* kHeld = "held-files.txt";
// Holds of running processes, one "<pid> <start time> <path>" a line.
constexpr const char* kHeldPaths = "held-paths.txt";

std::string rootPendingList() { return rootPath(kPending); }
std::string sharedPendingList() { return detail::storesFolder() + "/" + kPending; }
std::string ownPendingList() { return ::geteuid() == 0 ? rootPendingList() : sharedPendingList(); }

using detail::fail;
bool failErrno() { return fail(fromErrno(errno)); }

// lstat makes a symbolic link count as itself, not as its target. Device and inode stay the same
// across a rename and are shared by hard links. Empty means the path could not be examined.
std::string identity(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return {};
  return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
}

// A list that gives no text reads as empty. Blank lines are dropped and a last line without a
// newline still counts: "a\n\nb" gives "a" and "b".
std::vector<std::string> readLines(const std::string& path) {
  std::vector<std::string> lines;
  const std::string text = detail::readFileNoFollow(path, path != rootPendingList()).value_or("");
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    if (end > at) lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

// A write-through move reaches the disk before it returns: the folder that gained the name is
// flushed, which commits the whole rename on a journalling file system. Never the whole
// machine: a sync waits for every other writer's data as well.
void flushFolderOf(const std::string& path) {
  const std::string folder = fs::path(path).parent_path().string();
  // A bare file name has no parent part, so the current folder is flushed instead.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Takes the list's lock itself, unlike rewriteList, whose caller already holds it.
bool appendLine(const std::string& path, const std::string& line) {
  const detail::StoreLock lock(path);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  if (path != rootPendingList()) shareOpenFile(fd);
  const std::string text = line + "\n";
  // Line and newline go out in one write, and O_APPEND places it at the end. A short write counts
  // as failure.
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  return ::close(fd) == 0 && written;
}

// The start time of a process in clock ticks since boot (the 22nd field of its stat file); it
// tells a process from a later one given the same id.
std::string processStart(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  const std::string stat((std::istreambuf_iterator<char>(in)), {});
  // The second field is the program name in brackets, which may itself contain spaces or ')', so
  // the search is for the last one. What follows starts at field 3, hence the count from 3 to 22.
  const auto close = stat.rfind(')');
  if (close == std::string::npos) return {};
  std::istringstream fields(stat.substr(close + 1));
  std::string field;
  for (int i = 3; i <= 22 && fields >> field; ++i) {
    if (i == 22) return field;
  }
  return {};
}

// Empty when the process is gone. That never equals a stored "<pid> <start time>", so its old
// holds stop counting.
std::string processKey(pid_t pid) {
  const std::string start = processStart(pid);
  return start.empty() ? std::string() : std::to_string(pid) + " " + start;
}

// Holds are compared as text, so both sides pass through here. When the path cannot be resolved it
// is used as given.
std::string canonicalText(const std::string& path) {
  std::error_code ec;
  const fs::path canonical = fs::weakly_canonical(path, ec);
  return ec ? path : canonical.string();
}

// True when a running process holds the path.
bool heldByProcess(const std::string& path) {
  const std::string held = detail::storePath(kHeldPaths);
  const detail::StoreLock lock(held);
  const std::string wanted = canonicalText(path);
  for (const auto& line : readLines(held)) {
    // A path may contain spaces, so only the first two split the line: in "412 90311 /a/b c" they
    // are at 3 and 9, which gives the key "412 90311" and the path "/a/b c".
    const auto first = line.find(' ');
    const auto second = first == std::string::npos ? first : line.find(' ', first + 1);
    if (second == std::string::npos || line.compare(second + 1, std::string::npos, wanted) != 0) continue;
    const pid_t pid = static_cast<pid_t>(std::strtol(line.c_str(), nullptr, 10));
    if (pid > 0 && processKey(pid) == line.substr(0, second)) return true;
  }
  return false;
}

// A hold is either a running process's path or an inode from holdFile. A path that does not exist
// can only be held the first way. The two locks are taken one after the other, not nested.
bool isHeld(const std::string& path) {
  if (heldByProcess(path)) return true;
  const std::string id = identity(path);
  if (id.empty()) return false;
  const std::string held = detail::storePath(kHeld);
  const detail::StoreLock lock(held);
  const auto lines = readLines(held);
  return std::find(lines.begin(), lines.end(), id) != lines.end();
}

// Rewrites a list without the lines `drop` picks; the caller holds the list's lock.
void rewriteList(const std::string& list, const std::function<bool(const std::string&)>& drop);

// The base must already be canonical. Below /var/spool, the entry /var/spool/a gives "a" and
// passes; /var/spool/../x gives "../x" and fails; the folder itself gives "." and fails too.
bool isBelow(const fs::path& base, const std::string& entry) {
  std::error_code ec;
  const fs::path file = fs::weakly_canonical(entry, ec);
  const auto rel = ec ? fs::path() : file.lexically_relative(base);
  return !rel.empty() && *rel.begin() != ".." && rel != ".";
}

// Writes the n bytes waiting in a pipe to out through a buffer.
bool drainPipe(int pipe, int out, std::size_t n) {
  std::vector<char> buffer(std::min<std::size_t>(n, 256 * 1024));
  while (n > 0) {
    // Never asks for more than the n bytes left: this process still has the writing end open, so a
    // read from the empty pipe would block and not return 0.
    const ssize_t got = ::read(pipe, buffer.data(), std::min(n, buffer.size()));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      if (got == 0) errno = EIO;
      return false;
    }
    if (!writeFully(out, buffer.data(), static_cast<std::size_t>(got))) return false;
    n -= static_cast<std::size_t>(got);
  }
  return true;
}

// kDone means the end of the source was reached, kFailed leaves the reason in errno, and kRefused
// lets the caller go on with another way of copying.
enum class Spliced { kDone, kFailed, kRefused };

// Moves in's bytes into out through a pipe of its own: the source's pages enter the pipe by
// reference and are copied once, into the target, a megabyte at a time. kRefused when the files
// take no splice; the bytes already in the pipe then reach out first, so a copy can go on from
// both offsets.
Spliced spliceData(int in, int out) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return Spliced::kRefused;
  struct Closer {
    int* ends;
    ~Closer() {
      ::close(ends[0]);
      ::close(ends[1]);
    }
  } closer{ends};
  const int size = ::fcntl(ends[1], F_SETPIPE_SZ, 1024 * 1024);
  // The kernel returns the capacity it really gave, which may differ from the megabyte asked for.
  // If it refuses, batches of 64 KiB are used.
  const std::size_t batch = size > 0 ? static_cast<std::size_t>(size) : 64 * 1024;
  for (bool first = true;; first = false) {
    ssize_t n = ::splice(in, nullptr, ends[1], nullptr, batch, SPLICE_F_MOVE);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) return Spliced::kDone;
    // EINVAL in the first round means that nothing has moved yet, so another way can start at the
    // same offsets. Later on it is treated as a real error.
    if (n < 0) return first && errno == EINVAL ? Spliced::kRefused : Spliced::kFailed;
    // The pipe is emptied before it is filled again. This thread is its only reader, so a splice
    // into a full pipe would wait forever.
    while (n > 0) {
      const ssize_t put = ::splice(ends[0], nullptr, out, nullptr, static_cast<std::size_t>(n), SPLICE_F_MOVE);
      if (put < 0 && errno == EINTR) continue;
      if (put < 0 && errno == EINVAL) {  // a target that takes no splice (one opened to append)
        return drainPipe(ends[0], out, static_cast<std::size_t>(n)) ? Spliced::kRefused : Spliced::kFailed;
      }
      if (put <= 0) {
        if (put == 0) errno = EIO;
        return Spliced::kFailed;
      }
      n -= put;
    }
  }
}

// Moves in's bytes into the pipe out: the source's pages enter it by reference, no copy here.
Spliced spliceIntoPipe(int in, int out) {
  for (bool first = true;; first = false) {
    // The null offsets make the kernel advance in's own position, so a call that moves less than a
    // megabyte needs no bookkeeping; the loop asks again until it gets 0.
    const ssize_t n = ::splice(in, nullptr, out, nullptr, std::size_t(1) << 20, SPLICE_F_MOVE);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) return Spliced::kDone;
    if (n < 0) return first && errno == EINVAL ? Spliced::kRefused : Spliced::kFailed;
  }
}

bool copyThroughBuffer(int in, int out) {
  std::vector<char> buffer(1024 * 1024);
  for (;;) {
    const ssize_t n = ::read(in, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n == 0;
    if (!writeFully(out, buffer.data(), static_cast<std::size_t>(n))) return false;
  }
}

}  // namespace

// Writes everything or returns false with the reason in errno; part of the data may be out by
// then. A write may take less than it is offered, so the position moves by n: 300 KiB goes as 256
// KiB and then 44 KiB when both are taken whole.
bool writeFully(int fd, const void* data, std::size_t size) {
  constexpr std::size_t kSlice = 256 * 1024;
  const char* next = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, next, std::min(size, kSlice));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    // Without this a write that takes nothing would loop forever; EIO gives the caller a reason to
    // report.
    if (n == 0) {
      errno = EIO;
      return false;
    }
    next += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Takes over the descriptor, which the caller must not use again. Closing the last reference to a
// deleted large file frees its blocks and can take long. If no thread can be started, the close
// happens here.
void closeInBackground(int fd) {
  try {
    std::thread([fd] { ::close(fd); }).detach();
  } catch (const std::system_error&) {
    ::close(fd);
  }
}

bool removeInBackground(const std::string& path) {
  // The open descriptor keeps the file's data alive past unlink, so the name goes at once and the
  // freeing is left to the background close. O_NONBLOCK keeps the open of a FIFO from waiting for
  // a writer. If the open fails, the unlink still runs.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  const bool removed = ::unlink(path.c_str()) == 0;
  // Starting the thread or closing may change errno; the caller is to see the one from unlink.
  const int error = errno;
  if (fd >= 0) closeInBackground(fd);
  errno = error;
  return removed;
}

// Copies from in's current position to its end. Each method advances the descriptors' own offsets,
// so a fallback goes on where the earlier one stopped and repeats nothing.
bool copyDescriptorData(int in, int out) {
  struct stat target {};
  if (::fstat(out, &target) == 0 && S_ISFIFO(target.st_mode)) {
    switch (spliceIntoPipe(in, out)) {
      case Spliced::kDone: return true;
      case Spliced::kFailed: return false;
      case Spliced::kRefused: return copyThroughBuffer(in, out);
    }
  }
  // The kernel's own copy between different offsets moves small batches whose pages straddle
  // the target's: a third slower than a pipe of our own. At equal offsets it may share blocks.
  const off_t inAt = ::lseek(in, 0, SEEK_CUR);
  const off_t outAt = ::lseek(out, 0, SEEK_CUR);
  // Offsets 0 and 512 take the splice path, 0 and 0 go on to copy_file_range. A descriptor that
  // cannot seek gives -1 and also goes on.
  if (inAt >= 0 && outAt >= 0 && inAt != outAt) {
    switch (spliceData(in, out)) {
      case Spliced::kDone: return true;
      case Spliced::kFailed: return false;
      case Spliced::kRefused: return copyThroughBuffer(in, out);
    }
  }
  for (;;) {
    const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, std::size_t(1) << 30, 0);
    if (n > 0) continue;
    if (n == 0) return true;
    if (errno == EINTR) continue;
    // These four mean that the call does not suit this pair of files. Other errors, such as a full
    // disk, would meet the buffer copy as well, so they end the copy.
    if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP) return false;
    break;  // not between these files: through a buffer
  }
  return copyThroughBuffer(in, out);
}

bool copyFile(const std::string& source, const std::string& target, bool overwrite) {
  std::error_code ec;
  // Something that exists but is not a regular file, such as a folder, is reported as access
  // denied. A symbolic link is followed, so its target's contents are copied.
  if (!fs::is_regular_file(source, ec)) return fail(fs::exists(source, ec) ? kAccessDenied : kFileNotFound);
  if (!overwrite && fs::exists(target, ec)) return fail(kAlreadyExists);
  const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return failErrno();
  struct stat st {};
  ::fstat(in, &st);
  // The temporary file lies beside the target because rename works only within one file system.
  // The process id keeps processes apart, and O_EXCL makes a name already in use fail instead of
  // being shared.
  const std::string temp = target + ".copy-" + std::to_string(::getpid());
  // Takes the source's permissions without write access for others, and with read and write for
  // the owner: 0666 becomes 0664 and 0444 becomes 0644, before the umask.
  const int out = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, (st.st_mode & 0777 & ~0002) | 0600);
  if (out < 0) {
    const int err = errno;
    ::close(in);
    return fail(fromErrno(err));
  }
  bool ok = copyDescriptorData(in, out);
  // Saved here because the two closes below may change errno.
  const int err = errno;
  ok = (::close(out) == 0) && ok;
  ::close(in);
  if (!ok || std::rename(temp.c_str(), target.c_str()) != 0) {
    const int renameErr = ok ? errno : err;
    std::remove(temp.c_str());
    // A zero would be translated to kSuccess, so EIO takes its place.
    return fail(fromErrno(renameErr ? renameErr : EIO));
  }
  setLastError(kSuccess);
  return true;
}

bool replaceFileContents(const std::string& path, std::string_view bytes, unsigned mode) {
  const std::string temp = path + ".new-" + std::to_string(::getpid());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
  if (fd < 0) return failErrno();
  ::fchmod(fd, static_cast<mode_t>(mode));
  // The data is flushed before the rename, so that after a power loss the name does not lead to a
  // file whose contents never reached the disk.
  bool ok = writeFully(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  const int err = errno;
  ok = ::close(fd) == 0 && ok;
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    const int failure = ok ? errno : err;
    std::remove(temp.c_str());
    return fail(fromErrno(failure != 0 ? failure : EIO));
  }
  setLastError(kSuccess);
  return true;
}

// A folder or a held file is refused with kAccessDenied. A symbolic link is removed itself, not
// its target.
bool deleteFile(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return failErrno();
  if (S_ISDIR(st.st_mode)) return fail(kAccessDenied);
  if (isHeld(path)) return fail(kAccessDenied);
  if (::unlink(path.c_str()) != 0) return failErrno();
  setLastError(kSuccess);
  return true;
}

bool moveFile(const std::string& source, const std::string& target, std::uint32_t flags) {
  // An empty target stands for deletion and is accepted only with the delay flag. The source is
  // just queued; nobody checks here that it exists.
  if (target.empty()) {
    if (!(flags & kMoveDelayUntilReboot)) return fail(kInvalidParameter);
    ensureRoot();
    if (!appendLine(ownPendingList(), source)) return failErrno();
    setLastError(kSuccess);
    return true;
  }
  struct stat st {};
  if (::lstat(source.c_str(), &st) != 0) return failErrno();
  if (::lstat(target.c_str(), &st) == 0 && !(flags & kMoveReplaceExisting)) return fail(kAlreadyExists);
  // rename does not cross file systems: EXDEV comes back as kNotSameDevice and nothing is copied
  // instead.
  if (std::rename(source.c_str(), target.c_str()) != 0) return failErrno();
  if (flags & kMoveWriteThrough) flushFolderOf(target);
  setLastError(kSuccess);
  return true;
}

bool createDirectory(const std::string& path) {
  if (::mkdir(path.c_str(), 0755) != 0) return failErrno();
  setLastError(kSuccess);
  return true;
}

bool removeDirectory(const std::string& path) {
  if (::rmdir(path.c_str()) != 0) return failErrno();
  setLastError(kSuccess);
  return true;
}

// Sorted by name, so the result does not depend on the order the file system gives. A folder that
// cannot be opened looks like an empty one.
std::vector<FolderEntry> listFolder(const std::string& folder) {
  std::vector<FolderEntry> entries;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    entries.push_back({it->path().filename().string(), it->is_directory(ec)});
  }
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return entries;
}

// Merges into an existing target: files of the same name are replaced, others stay. The first
// failure stops the walk, keeps copyFile's error code and leaves in place what was already copied.
bool copyTree(const std::string& source, const std::string& target) {
  std::error_code ec;
  if (!fs::is_directory(source, ec)) return fail(kPathNotFound);
  fs::create_directories(target, ec);
  for (const auto& entry : listFolder(source)) {
    const std::string from = source + "/" + entry.name;
    const std::string to = target + "/" + entry.name;
    if (entry.isDirectory) {
      if (!copyTree(from, to)) return false;
    } else if (!copyFile(from, to, true)) {
      return false;
    }
  }
  setLastError(kSuccess);
  return true;
}

FileHold::FileHold(const std::string& path) {
  const std::string key = processKey(::getpid());
  // With no start time no hold is written, and the empty line_ tells the destructor that there is
  // nothing to take back.
  if (key.empty()) return;
  line_ = key + " " + canonicalText(path);
  appendLine(detail::storePath(kHeldPaths), line_);
}

FileHold::~FileHold() {
  if (line_.empty()) return;
  const std::string held = detail::storePath(kHeldPaths);
  const detail::StoreLock lock(held);
  // This hold goes, and with it the holds of processes that have ended.
  bool removed = false;
  rewriteList(held, [&](const std::string& line) {
    // Two holds of one path in this process write equal lines. The flag drops just one of them;
    // the other stays because its process is still running.
    if (!removed && line == line_) return removed = true;
    const auto first = line.find(' ');
    const auto second = first == std::string::npos ? first : line.find(' ', first + 1);
    const pid_t pid = static_cast<pid_t>(std::strtol(line.c_str(), nullptr, 10));
    return second == std::string::npos || pid <= 0 || processKey(pid) != line.substr(0, second);
  });
}

// This hold belongs to the file, not to a process: it outlives the caller and ends when
// simulateRestart removes the list. A missing file is ignored.
void holdFile(const std::string& path) {
  const std::string id = identity(path);
  if (id.empty()) return;
  appendLine(detail::storePath(kHeld), id);
}

void simulateRestart() {
  std::error_code ec;
  {
    const std::string held = detail::storePath(kHeld);
    const detail::StoreLock lock(held);
    fs::remove(held, ec);
  }
  {
    const detail::StoreLock lock(rootPendingList());
    // Root's entries may be whole folders and go with their contents, without a look at holds. The
    // shared list below gets only unlink, and only below the spool folder.
    for (const auto& path : readLines(rootPendingList())) fs::remove_all(path, ec);
    fs::remove(rootPendingList(), ec);
  }
  const std::string shared = sharedPendingList();
  const detail::StoreLock lock(shared);
  const fs::path spool = fs::weakly_canonical(spoolFolder(), ec);
  for (const auto& path : readLines(shared)) {
    // ec still carries the result of resolving the spool folder; without a known base no shared
    // entry is deleted.
    if (!ec && isBelow(spool, path)) ::unlink(path.c_str());
  }
  fs::remove(shared, ec);
}

namespace {

// Carries out the entries of one list below `base` that no process holds; the rest stay.
void deleteListedUnder(const std::string& list, const fs::path& base,
                       const std::function<bool(const std::string&)>& keep) {
  const detail::StoreLock lock(list);
  // unlink stands last, so it runs only once all the checks have passed. A file already gone
  // counts as done, and any other failure keeps the entry for a later try. isHeld takes the hold
  // lists' locks while this list's lock is held, so code holding those must not ask for this one.
  rewriteList(list, [&](const std::string& entry) {
    return isBelow(base, entry) && !isHeld(entry) && !(keep && keep(entry)) &&
           (::unlink(entry.c_str()) == 0 || errno == ENOENT);
  });
}

void rewriteList(const std::string& list, const std::function<bool(const std::string&)>& drop) {
  std::string kept;
  bool changed = false;
  for (const auto& entry : readLines(list)) {
    if (drop(entry)) {
      changed = true;
      continue;
    }
    kept += entry + "\n";
  }
  // With nothing dropped the file on disk is left untouched.
  if (!changed) return;
  // One fixed name is enough because the caller holds the list's lock. A leftover from an
  // interrupted run is removed first, since O_EXCL would refuse it. If writing fails the old list
  // stays, and entries already deleted are dropped next time through ENOENT.
  const std::string temp = list + ".new";
  ::unlink(temp.c_str());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return;
  if (list != rootPendingList()) shareOpenFile(fd);
  const bool ok = writeFully(fd, kept.data(), kept.size());
  ::close(fd);
  if (!ok || std::rename(temp.c_str(), list.c_str()) != 0) std::remove(temp.c_str());
}

}  // namespace

void deletePendingUnder(const std::string& folder, const std::function<bool(const std::string&)>& keep) {
  std::error_code ec;
  const fs::path base = fs::weakly_canonical(folder, ec);
  if (ec) return;
  // Only root works on root's list; the shared one is worked on by every caller. `keep` may be
  // empty, and an entry it returns true for stays queued.
  if (::geteuid() == 0) deleteListedUnder(rootPendingList(), base, keep);
  deleteListedUnder(sharedPendingList(), base, keep);
}

// Root's entries come first, then the shared ones; a path queued in both appears twice. Each list
// is locked for its own read only, so the two are not one snapshot.
std::vector<std::string> pendingRestartDeletions() {
  std::vector<std::string> all;
  for (const std::string& list : {rootPendingList(), sharedPendingList()}) {
    const detail::StoreLock lock(list);
    const auto lines = readLines(list);
    all.insert(all.end(), lines.begin(), lines.end());
  }
  return all;
}

}  // namespace plat
