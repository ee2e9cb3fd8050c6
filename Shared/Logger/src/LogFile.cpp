#include "LogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/text.h"

namespace tarvo {

bool writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

bool isValidLineText(std::string_view text) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  std::size_t pos = 0;
  for (; pos + 8 <= text.size(); pos += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + pos, sizeof word);
    if (word & kHighBits) break;
  }
  while (pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80) ++pos;
  // Everything before pos is ASCII, so pos starts a character.
  return pos == text.size() || plat::isValidUtf8(text.substr(pos));
}

namespace {

// A log in a folder kept for a group (setgid) is that group's to write too: processes of its
// users take turns at the same dated file. Elsewhere only its owner writes it.
int openLog(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  const auto slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  struct stat file {};
  struct stat dir {};
  if (fd >= 0 && ::fstat(fd, &file) == 0 && file.st_uid == ::geteuid() && ::stat(folder.c_str(), &dir) == 0 &&
      (dir.st_mode & S_ISGID) && file.st_gid == dir.st_gid) {
    ::fchmod(fd, 0660);
  }
  return fd;
}

}  // namespace

LogFile::LogFile(const std::string& path) : fd_(openLog(path)) {}

LogFile::~LogFile() {
  if (fd_ >= 0) ::close(fd_);
}

void LogFile::write(std::string_view lines) {
  if (fd_ < 0) return;
  std::lock_guard lock(writeLock_);
  writeAll(fd_, lines.data(), lines.size());
}

}  // namespace tarvo
