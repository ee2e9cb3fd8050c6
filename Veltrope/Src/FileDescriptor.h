#pragma once
// An owned file descriptor, closed with its owner.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

// A failed system call, with the reason errno gave.
class IoError : public std::runtime_error {
 public:
  IoError(const std::string& what, int error) : std::runtime_error(what + ": " + std::strerror(error)) {}
};

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : m_fd(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : m_fd(other.Release()) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
      Reset();
      m_fd = other.Release();
    }
    return *this;
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() { Reset(); }

  int Get() const { return m_fd; }
  int Release() { return std::exchange(m_fd, -1); }
  void Reset() {
    if (m_fd >= 0) ::close(std::exchange(m_fd, -1));
  }
  // Closes now, reporting what close reports (a late write error, for instance).
  void Close(const char* what) {
    const int fd = Release();
    if (fd >= 0 && ::close(fd) != 0) throw IoError(what, errno);
  }

 private:
  int m_fd;
};
