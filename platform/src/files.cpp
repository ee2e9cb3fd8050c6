#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/errors.h"
#include "platform/machine.h"
#include "store.h"

namespace plat {
namespace {

namespace fs = std::filesystem;
constexpr const char* kPending = "pending-deletes.txt";
constexpr const char* kHeld = "held-files.txt";

bool fail(std::uint32_t code) {
  setLastError(code);
  return false;
}
bool failErrno() { return fail(fromErrno(errno)); }

std::string identity(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return {};
  return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
}

std::vector<std::string> readLines(const std::string& name) {
  std::vector<std::string> lines;
  std::ifstream in(rootPath(name));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

void appendLine(const std::string& name, const std::string& line) {
  const std::string path = rootPath(name);
  const detail::StoreLock lock(path);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return;
  const std::string text = line + "\n";
  [[maybe_unused]] const auto written = ::write(fd, text.data(), text.size());
  ::close(fd);
}

bool isHeld(const std::string& path) {
  const std::string id = identity(path);
  if (id.empty()) return false;
  const std::string lockPath = rootPath(kHeld);
  const detail::StoreLock lock(lockPath);
  const auto held = readLines(kHeld);
  return std::find(held.begin(), held.end(), id) != held.end();
}

bool writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool copyDescriptorData(int in, int out) {
  for (;;) {
    const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, std::size_t(1) << 30, 0);
    if (n > 0) continue;
    if (n == 0) return true;
    if (errno == EINTR) continue;
    if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP) return false;
    break;  // not between these files: through a buffer
  }
  std::vector<char> buffer(1024 * 1024);
  for (;;) {
    const ssize_t n = ::read(in, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n == 0;
    if (!writeAll(out, buffer.data(), static_cast<std::size_t>(n))) return false;
  }
}

bool copyFile(const std::string& source, const std::string& target, bool overwrite) {
  std::error_code ec;
  if (!fs::is_regular_file(source, ec)) return fail(fs::exists(source, ec) ? kAccessDenied : kFileNotFound);
  if (!overwrite && fs::exists(target, ec)) return fail(kAlreadyExists);
  const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return failErrno();
  struct stat st {};
  ::fstat(in, &st);
  const std::string temp = target + ".copy-" + std::to_string(::getpid());
  const int out = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, (st.st_mode & 0777 & ~0002) | 0600);
  if (out < 0) {
    const int err = errno;
    ::close(in);
    return fail(fromErrno(err));
  }
  bool ok = copyDescriptorData(in, out);
  const int err = errno;
  ok = (::close(out) == 0) && ok;
  ::close(in);
  if (!ok || std::rename(temp.c_str(), target.c_str()) != 0) {
    const int renameErr = ok ? errno : err;
    std::remove(temp.c_str());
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
  bool ok = writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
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
  if (target.empty()) {
    if (!(flags & kMoveDelayUntilReboot)) return fail(kInvalidParameter);
    ensureRoot();
    appendLine(kPending, source);
    setLastError(kSuccess);
    return true;
  }
  struct stat st {};
  if (::lstat(source.c_str(), &st) != 0) return failErrno();
  if (::lstat(target.c_str(), &st) == 0 && !(flags & kMoveReplaceExisting)) return fail(kAlreadyExists);
  if (std::rename(source.c_str(), target.c_str()) != 0) return failErrno();
  if (flags & kMoveWriteThrough) ::sync();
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

std::vector<FolderEntry> listFolder(const std::string& folder) {
  std::vector<FolderEntry> entries;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    entries.push_back({it->path().filename().string(), it->is_directory(ec)});
  }
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return entries;
}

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

void holdFile(const std::string& path) {
  const std::string id = identity(path);
  if (id.empty()) return;
  ensureRoot();
  appendLine(kHeld, id);
}

void simulateRestart() {
  std::error_code ec;
  {
    const detail::StoreLock lock(rootPath(kHeld));
    fs::remove(rootPath(kHeld), ec);
  }
  const detail::StoreLock lock(rootPath(kPending));
  for (const auto& path : readLines(kPending)) fs::remove_all(path, ec);
  fs::remove(rootPath(kPending), ec);
}

void deletePendingUnder(const std::string& folder) {
  std::error_code ec;
  const fs::path base = fs::weakly_canonical(folder, ec);
  if (ec) return;
  const std::string path = rootPath(kPending);
  const detail::StoreLock lock(path);
  std::string kept;
  bool changed = false;
  for (const auto& entry : readLines(kPending)) {
    const fs::path file = fs::weakly_canonical(entry, ec);
    const auto rel = ec ? fs::path() : file.lexically_relative(base);
    const bool below = !rel.empty() && *rel.begin() != ".." && rel != ".";
    if (below && !isHeld(entry) && (::unlink(entry.c_str()) == 0 || errno == ENOENT)) {
      changed = true;
      continue;
    }
    kept += entry + "\n";
  }
  if (!changed) return;
  const std::string temp = path + ".new";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0640);
  if (fd < 0) return;
  const bool ok = writeAll(fd, kept.data(), kept.size());
  ::close(fd);
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) std::remove(temp.c_str());
}

std::vector<std::string> pendingRestartDeletions() {
  const detail::StoreLock lock(rootPath(kPending));
  return readLines(kPending);
}

}  // namespace plat
