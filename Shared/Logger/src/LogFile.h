#pragma once
#include <mutex>
#include <string>
#include <string_view>

namespace tarvo {

// One open log file. Lines are appended, so a second logger that picks the same name
// adds to the file instead of cutting it.
class LogFile {
 public:
  explicit LogFile(const std::string& path);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // Writes the UTF-8 line and its end; invalid UTF-8 leaves only the end of line.
  void writeLine(std::string_view line);
  // For the signal path, which may not lock.
  int descriptor() const { return fd_; }

 private:
  int fd_ = -1;
  std::mutex writeLock_;
};

// Writes all of data; false when the file refused it.
bool writeAll(int fd, const char* data, std::size_t size);

}  // namespace tarvo
