#include "LogFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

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

LogFile::LogFile(const std::string& path)
    : fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)) {}

LogFile::~LogFile() {
  if (fd_ >= 0) ::close(fd_);
}

void LogFile::writeLine(std::string_view line) {
  if (fd_ < 0) return;
  std::string data;
  if (plat::isValidUtf8(line)) data.assign(line);
  data += '\n';
  std::lock_guard lock(writeLock_);
  writeAll(fd_, data.data(), data.size());
}

}  // namespace tarvo
