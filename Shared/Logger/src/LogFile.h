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

  // Writes finished lines, ends included, in one system call where the file takes them.
  void write(std::string_view lines);
  // For the signal path, which may not lock.
  int descriptor() const { return fd_; }

 private:
  int fd_ = -1;
  std::mutex writeLock_;
};

// Writes all of data; false when the file refused it.
bool writeAll(int fd, const char* data, std::size_t size);

// UTF-8 check with a fast path for ASCII, which nearly every log line is.
bool isValidLineText(std::string_view text);

}  // namespace tarvo
