#include "Logger_Impl.h"

#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <ctime>

#include "Rotation.h"
#include "SignalLine.h"
#include "platform/system.h"
#include "platform/text.h"

namespace tarvo {
namespace {

constexpr int kHighestLevel = 5;
constexpr int kFallbackLevel = 4;
// Release waits this long at most for the writer to finish the queued lines.
constexpr std::chrono::milliseconds kReleaseDrainLimit{3000};

std::mutex g_instanceLock;
Logger_Impl* g_instance = nullptr;

class LoggerTask final : public ITask {
 public:
  LoggerTask(std::shared_ptr<LogFile> file, std::string line) : file_(std::move(file)), line_(std::move(line)) {}
  void Execute() override { file_->writeLine(line_); }

 private:
  std::shared_ptr<LogFile> file_;
  std::string line_;
};

std::string fileNameFor(const std::tm& started) {
  char name[64];
  std::strftime(name, sizeof name, "Client%d-%m-%Y %H-%M-%S.log", &started);
  return name;
}

}  // namespace

Logger_Impl::Logger_Impl() : computerName_(plat::computerName()) {}

Logger_Impl::~Logger_Impl() {
  queue_.DrainAndStop(kReleaseDrainLimit);
  signalFd_ = -1;
  std::lock_guard lock(fileGuard_);
  file_.reset();
}

void Logger_Impl::Init(const char* folder, unsigned level, int synchronous) {
  try {
    if (folder) folder_ = plat::isValidUtf8(folder) ? std::string(folder) : std::string();
    rotateLogFiles(folder_);
    if (folder_ != "./") createFolders(folder_);
    const plat::LocalTime now = plat::localTimeNow();
    utcOffsetSeconds_ = now.tm.tm_gmtoff;
    auto file = std::make_shared<LogFile>(folder_ + "/" + fileNameFor(now.tm));
    signalFd_ = file->descriptor();
    std::lock_guard lock(fileGuard_);
    file_ = std::move(file);
  } catch (...) {
    // Without a file the lines are lost; the caller is never told.
  }
  SetLevel(level);
  writeMode_ = synchronous ? WriteMode::direct : WriteMode::queued;
}

void Logger_Impl::SetLevel(unsigned level) {
  level_ = level > kHighestLevel ? kFallbackLevel : static_cast<int>(level);
}

bool Logger_Impl::IsEnabled(int level) { return level <= level_; }

void Logger_Impl::Log(int level, const char* text) {
  if (level > level_ || !text) return;
  try {
    write(buildLine(level, text));
  } catch (...) {
  }
}

void Logger_Impl::LogFormatted(int level, const char* format, ...) {
  if (level > level_ || !format) return;
  try {
    std::string message;
    va_list args;
    va_start(args, format);
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length > 0) {
      message.resize(static_cast<std::size_t>(length) + 1);
      std::vsnprintf(message.data(), message.size(), format, args);
      message.resize(static_cast<std::size_t>(length));
    }
    va_end(args);
    write(buildLine(level, message));
  } catch (...) {
  }
}

std::string Logger_Impl::buildLine(int level, const std::string& message) {
  const plat::LocalTime now = plat::localTimeNow();
  utcOffsetSeconds_ = now.tm.tm_gmtoff;
  char stamp[48];
  const std::size_t used = std::strftime(stamp, sizeof stamp, "%d/%m/%Y %H:%M:%S", &now.tm);
  std::snprintf(stamp + used, sizeof stamp - used, ".%03d", now.milliseconds);
  return std::string(stamp) + " " + std::to_string(level * 1000) + " " + std::to_string(plat::currentThreadId()) +
         " " + computerName_ + " " + message;
}

void Logger_Impl::write(std::string line) {
  const WriteMode mode = writeMode_;
  if (mode == WriteMode::none) return;
  std::shared_ptr<LogFile> file;
  {
    std::lock_guard lock(fileGuard_);
    file = file_;
  }
  if (!file) return;
  if (mode == WriteMode::direct)
    file->writeLine(line);
  else
    queue_.Enqueue(std::make_unique<LoggerTask>(std::move(file), std::move(line)));
}

void Logger_Impl::LogFromSignal(int level, const char* text) {
  const int fd = signalFd_.load();
  if (level > level_.load() || !text || fd < 0) return;
  SignalLine line;
  struct timespec now = {};
  clock_gettime(CLOCK_REALTIME, &now);
  line.addLocalTime(now, utcOffsetSeconds_.load());
  line.add(" ").add(level * 1000).add(" ").add(static_cast<long>(::syscall(SYS_gettid)));
  line.add(" ").add(computerName_.c_str()).add(" ").add(text).endLine();
  writeAll(fd, line.data(), line.size());
}

bool Logger_Impl::Release() {
  {
    std::lock_guard lock(g_instanceLock);
    if (g_instance == this) g_instance = nullptr;
  }
  delete this;
  return true;
}

bool Logger_Impl_Ex::Release() {
  delete this;
  return true;
}

}  // namespace tarvo

ITarvoLogger* GetLogger() {
  try {
    std::lock_guard lock(tarvo::g_instanceLock);
    if (!tarvo::g_instance) tarvo::g_instance = new tarvo::Logger_Impl();
    return tarvo::g_instance;
  } catch (...) {
    return nullptr;
  }
}

ITarvoLogger* GetNewLogger() {
  try {
    return new tarvo::Logger_Impl_Ex();
  } catch (...) {
    return nullptr;
  }
}
