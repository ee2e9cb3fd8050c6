/*
 * Turns log calls into finished lines and appends them to one dated file, directly or through the
 * writer queue. Log and LogFormatted drop lines above the level, build header and message in a
 * per-thread buffer and pass it to write, which checks the text and picks the route. LogFromSignal
 * avoids the locks and the shared buffers by using a stack buffer and the bare descriptor. Init
 * has to come first, since the write mode starts as none and lines are dropped until it is set.
 */
#include "Logger_Impl.h"

#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <charconv>
#include <cstdarg>
#include <cstdint>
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

// A message this long or shorter is formatted once, on the stack.
constexpr std::size_t kFormatBuffer = 2048;

// The calling thread's line buffer, reused so that a line costs no allocation.
std::string& threadLine() {
  // clear() keeps the capacity. The thread's next log call overwrites this text, which works
  // because Enqueue copies the line.
  thread_local std::string line;
  line.clear();
  return line;
}

std::uint32_t threadId() {
  thread_local const std::uint32_t id = plat::currentThreadId();
  return id;
}

template <class N>
void appendNumber(std::string& out, N value) {
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

std::string fileNameFor(const std::tm& started) {
  char name[64];
  // Two loggers started within the same second get the same name and append to one file.
  std::strftime(name, sizeof name, "Client%d-%m-%Y %H-%M-%S.log", &started);
  return name;
}

}  // namespace

Logger_Impl::Logger_Impl() : computerName_(plat::computerName()) {}

Logger_Impl::~Logger_Impl() {
  queue_.DrainAndStop(kReleaseDrainLimit);
  // Withdrawn before the file is let go, so a later signal line sees -1 instead of a descriptor
  // number that may belong to another file.
  signalFd_ = -1;
  std::lock_guard lock(fileGuard_);
  file_.reset();
}

void Logger_Impl::Init(const char* folder, unsigned level, int synchronous) {
  try {
    if (folder) folder_ = plat::isValidUtf8(folder) ? std::string(folder) : std::string();
    // Rotation runs before the new file exists, to make room for it. If the folder is missing it
    // just returns, and createFolders follows.
    rotateLogFiles(folder_);
    if (folder_ != "./") createFolders(folder_);
    const plat::LocalTime now = plat::localTimeNow();
    utcOffsetSeconds_ = now.tm.tm_gmtoff;
    auto file = std::make_shared<LogFile>(folder_ + "/" + fileNameFor(now.tm));
    // Set before file_ is replaced: on a repeated Init that replacement can close the old file,
    // and the signal path must already have the new descriptor.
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
  // The parameter is unsigned, so a caller's -1 arrives as a huge value and also becomes 4.
  level_ = level > kHighestLevel ? kFallbackLevel : static_cast<int>(level);
}

bool Logger_Impl::IsEnabled(int level) { return level <= level_; }

void Logger_Impl::Log(int level, const char* text) {
  if (level > level_ || !text) return;
  try {
    std::string& line = threadLine();
    appendHeader(line, level);
    line += text;
    write(line);
  } catch (...) {
  }
}

void Logger_Impl::LogFormatted(int level, const char* format, ...) {
  if (level > level_ || !format) return;
  try {
    std::string& line = threadLine();
    appendHeader(line, level);
    char buffer[kFormatBuffer];
    va_list args;
    va_start(args, format);
    va_list again;
    // The first vsnprintf uses up args, so a second pass needs its own copy.
    va_copy(again, args);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    // vsnprintf returns the full length even when it cut the text: 2047 characters fit beside the
    // terminator, 2048 take the second pass. An empty or failed result leaves just the header.
    if (length > 0 && static_cast<std::size_t>(length) < sizeof buffer) {
      line.append(buffer, static_cast<std::size_t>(length));
    } else if (length > 0) {
      // Longer than the buffer: the one case that formats a second time.
      const std::size_t head = line.size();
      // One extra character for the terminator vsnprintf writes; the last resize removes it.
      line.resize(head + static_cast<std::size_t>(length) + 1);
      std::vsnprintf(line.data() + head, static_cast<std::size_t>(length) + 1, format, again);
      line.resize(head + static_cast<std::size_t>(length));
    }
    va_end(again);
    write(line);
  } catch (...) {
  }
}

void Logger_Impl::appendHeader(std::string& line, int level) {
  // The date and time text changes once a second; each thread keeps the last one it made.
  struct Stamp {
    std::time_t second = -1;
    char text[24] = {};
    std::size_t length = 0;
  };
  thread_local Stamp stamp;
  struct timespec now = {};
  clock_gettime(CLOCK_REALTIME, &now);
  if (now.tv_sec != stamp.second) {
    std::tm local = {};
    localtime_r(&now.tv_sec, &local);
    // Kept for LogFromSignal, which cannot call localtime_r. A daylight-saving change reaches it
    // with the next ordinary line.
    utcOffsetSeconds_ = local.tm_gmtoff;
    stamp.length = std::strftime(stamp.text, sizeof stamp.text, "%d/%m/%Y %H:%M:%S", &local);
    stamp.second = now.tv_sec;
  }
  line.append(stamp.text, stamp.length);
  const long milliseconds = now.tv_nsec / 1'000'000;
  // Digits are split by hand to keep leading zeros: 47 ms gives 0, 4, 7.
  const char fraction[5] = {'.', static_cast<char>('0' + milliseconds / 100), static_cast<char>('0' + milliseconds / 10 % 10),
                            static_cast<char>('0' + milliseconds % 10), ' '};
  line.append(fraction, sizeof fraction);
  appendNumber(line, level * 1000);
  line += ' ';
  appendNumber(line, threadId());
  line += ' ';
  line += computerName_;
  line += ' ';
}

void Logger_Impl::write(std::string& line) {
  const WriteMode mode = writeMode_;
  if (mode == WriteMode::none) return;
  // Invalid UTF-8 leaves only the end of the line.
  if (!isValidLineText(line)) line.clear();
  line += '\n';
  // Held through the write or the enqueue, so Init cannot swap the file in between.
  std::lock_guard lock(fileGuard_);
  if (!file_) return;
  if (mode == WriteMode::direct)
    file_->write(line);
  else
    queue_.Enqueue(file_, line);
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
    // Cleared first, so GetLogger cannot hand out a logger being destroyed. The lock ends before
    // delete, whose drain may take three seconds.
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

void TarvoLogFromSignal(ITarvoLogger* logger, int level, const char* text) {
  // Every ITarvoLogger there is comes from this library.
  if (logger) static_cast<tarvo::Logger_Impl*>(logger)->LogFromSignal(level, text);
}

ITarvoLogger* GetNewLogger() {
  try {
    return new tarvo::Logger_Impl_Ex();
  } catch (...) {
    return nullptr;
  }
}
