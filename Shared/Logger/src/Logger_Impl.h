#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "LogFile.h"
#include "Logger/TarvoLogger.h"
#include "WriterQueue.h"

namespace tarvo {

class Logger_Impl : public ITarvoLogger {
 public:
  Logger_Impl();
  ~Logger_Impl() override;

  void Init(const char* folder, unsigned level, int synchronous) override;
  void LogFormatted(int level, const char* format, ...) override __attribute__((format(printf, 3, 4)));
  void Log(int level, const char* text) override;
  void SetLevel(unsigned level) override;
  bool IsEnabled(int level) override;
  bool Release() override;
  // Async-signal-safe: no allocation, no lock.
  void LogFromSignal(int level, const char* text);

 private:
  enum class WriteMode { none, direct, queued };

  // Date, time, level, thread and computer, each followed by a blank.
  void appendHeader(std::string& line, int level);
  // line: header and message; the end of line is added here.
  void write(std::string& line);

  std::atomic<int> level_{0};
  std::string folder_;
  const std::string computerName_;
  std::mutex fileGuard_;  // guards file_ itself; writes take the file's own lock
  std::shared_ptr<LogFile> file_;
  std::atomic<int> signalFd_{-1};
  std::atomic<long> utcOffsetSeconds_{0};
  std::atomic<WriteMode> writeMode_{WriteMode::none};
  WriterQueue queue_;
};

// The kind GetNewLogger hands out: its Release leaves the process-wide logger alone.
class Logger_Impl_Ex final : public Logger_Impl {
 public:
  bool Release() override;
};

}  // namespace tarvo
