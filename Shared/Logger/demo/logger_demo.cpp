// Writes a few lines through the trace facade bound to a file logger, the way the driver
// binds them, and prints the log file's path.
#include <cstdio>
#include <filesystem>
#include <string>

#include "Logger/TarvoLogger.h"
#include "Quillet/Quillet.h"

namespace {

// Connects the Quillet trace facade to the file logger and sends sample lines through both. The
// facade's callbacks capture the raw logger pointer, so main initialises the logger, binds it,
// writes the lines, and unbinds before Release frees the logger.
void bind(ITarvoLogger* fileLogger) {
  Quillet::InitParams params;
  params.log = [fileLogger](int level, const char* text) { fileLogger->Log(level, text); };
  params.isEnabled = [fileLogger](int level) { return fileLogger->IsEnabled(level); };
  // Indexed by facade level, giving the logger's level: 0 and 1 both become 0, then each is one
  // lower, so 3 becomes 2.
  const int levelMap[Quillet::kLevelCount] = {0, 0, 1, 2, 3, 4, 5};
  std::copy(std::begin(levelMap), std::end(levelMap), params.levelMap);
  params.signalSafeLog = [](void* context, int level, const char* text) {
    TarvoLogFromSignal(static_cast<ITarvoLogger*>(context), level, text);
  };
  params.signalSafeContext = fileLogger;
  Quillet::ILogger::getInstance()->init(params);
}

int sendSample(const std::string& job) {
  QTRACE_PERF_SCOPE();
  QLOG(4, "Sending %s", job.c_str());
  return static_cast<int>(job.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <log folder>\n", argv[0]);
    return 2;
  }
  ITarvoLogger* fileLogger = GetLogger();
  if (!fileLogger) return 1;
  fileLogger->Init(argv[1], 5, 0);
  try {
    bind(fileLogger);
  } catch (const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
  }
  fileLogger->LogFormatted(2, "%s Starting", "Veltrope");
  QLOG(3, "Log folder: %s", argv[1]);
  sendSample("Poster A0 – Größe.ps");
  // Passed as an argument rather than as the format, so its percent sign is plain text.
  QLOG(1, "%s", "Sample error line: 100% of nothing failed");
  QLOG(6, "%s", "A detail line: facade level 6 is file-logger level 5");

  Quillet::ILogger::getInstance()->unbind();
  fileLogger->Release();
  return 0;
}
