#pragma once
// The file logger: one dated, levelled log file per run in a log folder, kept to ten files.
#define TARVO_LOGGER_API __attribute__((visibility("default")))

// Levels run from 0 (most severe) to 5; a line is written when its level is at most the
// logger's level. The virtual operations keep this order: the destructor, then Init to
// Release; clients compiled against that table rely on it.
class ITarvoLogger {
 protected:
  // Never called by clients: Release ends a logger.
  virtual ~ITarvoLogger() = default;

 public:
  // folder: UTF-8, null keeps the earlier one. synchronous nonzero writes on the calling
  // thread; zero hands each line to the logger's own writer thread.
  virtual void Init(const char* folder, unsigned level, int synchronous) = 0;
  virtual void LogFormatted(int level, const char* format, ...) __attribute__((format(printf, 3, 4))) = 0;
  // The text as it stands (it may hold percent signs).
  virtual void Log(int level, const char* text) = 0;
  // Values above 5 become 4.
  virtual void SetLevel(unsigned level) = 0;
  virtual bool IsEnabled(int level) = 0;
  // Writes what is still queued (for a bounded time), closes the file and frees the logger.
  virtual bool Release() = 0;
};

extern "C" {
// The process-wide logger, made on the first call and again after each Release.
TARVO_LOGGER_API ITarvoLogger* GetLogger();
// A new logger on every call; the caller ends it with Release.
TARVO_LOGGER_API ITarvoLogger* GetNewLogger();
// One line from inside a fatal-signal handler, for a logger of this library:
// async-signal-safe, written at once.
TARVO_LOGGER_API void TarvoLogFromSignal(ITarvoLogger* logger, int level, const char* text);
}
