#pragma once
// The trace-logging facade: one process-wide logger that the host binds to a sink, plus
// scope tracers. Call sites use the macros at the end of this header.
#include <functional>

#define QUILLET_API __attribute__((visibility("default")))

namespace Quillet {

// Levels: 0 fatal, 1 error, 2 warning, 3 and 4 information, 5 scope trace, 6 detail.
constexpr int kLevelCount = 7;
constexpr int kScopeTraceLevel = 5;

struct InitParams {
  // Writes one line at the sink's level.
  std::function<void(int sinkLevel, const char* text)> log;
  std::function<bool(int sinkLevel)> isEnabled;
  // Entry L is the sink level for facade level L; -1 leaves the level unmapped.
  int levelMap[kLevelCount] = {-1, -1, -1, -1, -1, -1, -1};

  // Optional: how a fatal signal leaves its last line. Called from inside the signal handler,
  // so it must be async-signal-safe (no allocation, no locks) and decide the level itself.
  // Without it a crash leaves no line.
  void (*signalSafeLog)(void* context, int sinkLevel, const char* text) = nullptr;
  void* signalSafeContext = nullptr;
};

class ILogger {
 public:
  // The process-wide logger; never null. Its first call installs the crash hooks.
  QUILLET_API static ILogger* getInstance();

  // Binds the sink, replacing an earlier binding. Throws a std::string when a callback is
  // missing or the error or warning level is unmapped; the earlier binding then stays.
  virtual void init(const InitParams& params) = 0;
  virtual bool isEnabled(int level) = 0;
  // printf-style message; the format is always a literal.
  virtual void log(int level, const char* file, int line, const char* format, ...)
      __attribute__((format(printf, 5, 6))) = 0;
  // Drops the binding. When it returns no callback of the old sink is running or will be
  // called again, so the sink may be destroyed.
  virtual void unbind() = 0;

 protected:
  ~ILogger() = default;
};

class ScopeTraceLogger;

// Placed zeroed on the caller's stack; its destructor writes the exit lines.
class QUILLET_API ScopeTraceLoggerHolder {
 public:
  ScopeTraceLoggerHolder() = default;
  ScopeTraceLoggerHolder(const ScopeTraceLoggerHolder&) = delete;
  ScopeTraceLoggerHolder& operator=(const ScopeTraceLoggerHolder&) = delete;
  ~ScopeTraceLoggerHolder();

  ScopeTraceLogger* tracer = nullptr;
};

QUILLET_API void getScopeTraceLogger(const char* file, int line, const char* suffix, const char* signature,
                                     ScopeTraceLoggerHolder& holder);
QUILLET_API void getScopePerformaceTraceLogger(const char* file, int line, const char* suffix,
                                               const char* signature, ScopeTraceLoggerHolder& holder);

}  // namespace Quillet

#ifdef __FILE_NAME__
#define QUILLET_FILE __FILE_NAME__
#else
#define QUILLET_FILE __FILE__
#endif

#define QUILLET_CONCAT_(a, b) a##b
#define QUILLET_CONCAT(a, b) QUILLET_CONCAT_(a, b)

// QLOG(level, format, ...): formats only when the level is enabled.
#define QLOG(level, ...)                                                      \
  do {                                                                        \
    ::Quillet::ILogger* const quilletLogger_ = ::Quillet::ILogger::getInstance(); \
    const int quilletLevel_ = (level);                                        \
    if (quilletLogger_->isEnabled(quilletLevel_))                             \
      quilletLogger_->log(quilletLevel_, QUILLET_FILE, __LINE__, __VA_ARGS__); \
  } while (0)

#define QUILLET_SCOPE_(factory)                                                                   \
  ::Quillet::ScopeTraceLoggerHolder QUILLET_CONCAT(quilletScope_, __LINE__);                      \
  if (::Quillet::ILogger::getInstance()->isEnabled(::Quillet::kScopeTraceLevel))                  \
  ::Quillet::factory(QUILLET_FILE, __LINE__, nullptr, __PRETTY_FUNCTION__, QUILLET_CONCAT(quilletScope_, __LINE__))

// Entry and exit lines of the enclosing function.
#define QTRACE_SCOPE() QUILLET_SCOPE_(getScopeTraceLogger)
// The same, with the elapsed time in the exit line.
#define QTRACE_PERF_SCOPE() QUILLET_SCOPE_(getScopePerformaceTraceLogger)
