/*
 * Implements the process-wide logger that passes facade calls on to the bound sink. Logging holds
 * the binding lock shared for the whole sink call, while init and unbind take it exclusively and
 * so wait for running callbacks. Crash lines bypass the lock and use a separate set of atomics. A
 * sink callback must not call init or unbind, as its own thread already holds the lock.
 */
#include "LoggerImpl.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

#include "CrashHooks.h"

namespace Quillet {
namespace {

constexpr const char* kInvalidInitParams =
    "Quillet::ILogger: Invalid init params, log functions and log levels for error and warning needed atleast.";

// Only '\' separates: call sites on Linux already pass the bare file name.
std::string baseName(const char* file) {
  if (!file) return {};
  const std::string name(file);
  // "src\job.cpp" gives "job.cpp"; a name without a backslash is returned whole.
  const auto slash = name.rfind('\\');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

ILogger* ILogger::getInstance() {
  // Deliberately never destroyed: other libraries may log from their own static destructors.
  static LoggerImpl* const instance = [] {
    // The initialiser of a local static runs once even when several threads call at the same time,
    // so the hooks are installed once.
    auto* logger = new LoggerImpl();
    installCrashHooks(*logger);
    return logger;
  }();
  return instance;
}

void LoggerImpl::init(const InitParams& params) {
  if (!params.log || !params.isEnabled || params.levelMap[1] == -1 || params.levelMap[2] == -1)
    throw std::string(kInvalidInitParams);
  // Copied before the lock is taken, so a copy that throws leaves the old binding intact. After
  // the swap these locals hold the old callbacks, which are destroyed once the lock is released.
  auto log = params.log;
  auto isEnabled = params.isEnabled;
  std::unique_lock lock(bindingLock_);
  log_.swap(log);
  isEnabled_.swap(isEnabled);
  for (int level = 0; level < kLevelCount; ++level) levelMap_[level] = params.levelMap[level];
  // The writer is cleared first and published last. logFromSignal loads it before the context and
  // level, so a handler that sees the new writer also sees the values that go with it.
  signalLog_ = nullptr;
  signalContext_ = params.signalSafeContext;
  signalLevel_ = params.levelMap[0];
  signalLog_ = params.signalSafeLog;
}

void LoggerImpl::unbind() {
  signalLog_ = nullptr;
  std::function<void(int, const char*)> log;
  std::function<bool(int)> isEnabled;
  {
    // Waits for running callbacks to finish. The swapped-out functions outlive this block and are
    // destroyed without the lock.
    std::unique_lock lock(bindingLock_);
    log_.swap(log);
    isEnabled_.swap(isEnabled);
    for (int& entry : levelMap_) entry = -1;
    signalContext_ = nullptr;
  }
}

bool LoggerImpl::enabledLocked(int level) const {
  // Must come before levelMap_ is indexed; only 0 to 6 are valid.
  if (level < 0 || level >= kLevelCount) return false;
  if (!log_ || !isEnabled_) return false;
  return isEnabled_(levelMap_[level]);
}

bool LoggerImpl::isEnabled(int level) {
  try {
    std::shared_lock lock(bindingLock_);
    return enabledLocked(level);
  } catch (...) {
    return false;
  }
}

void LoggerImpl::log(int level, const char* file, int line, const char* format, ...) {
  if (!format) return;
  try {
    std::shared_lock lock(bindingLock_);
    // Checked again because the binding may have changed since the macro asked. It calls
    // enabledLocked since isEnabled would lock the same mutex a second time.
    if (!enabledLocked(level)) return;
    // Longer messages are cut to 2047 characters; the file and line prefix is added afterwards and
    // does not count.
    char message[2048] = {};
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    const std::string text = "FILE: " + baseName(file) + " LINE: " + std::to_string(line) + " " + message;
    log_(levelMap_[level], text.c_str());
  } catch (...) {
    // A line that cannot be built or written is lost; the caller goes on.
  }
}

bool LoggerImpl::logFromSignal(const char* text) const {
  const auto write = signalLog_.load();
  if (!write) return false;
  write(signalContext_.load(), signalLevel_.load(), text);
  return true;
}

}  // namespace Quillet
