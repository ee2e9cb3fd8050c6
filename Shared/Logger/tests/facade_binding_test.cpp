/*
 * Puts a real file logger under the process-wide facade and checks which lines reach the log
 * folder, in ordinary use and when the process dies. The sink callbacks hold a raw pointer to the
 * file logger, so the facade must be unbound before that logger is released. The crash tests do
 * the logging in a gtest child process, and the parent then reads the files the child left behind.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <stdexcept>
#include <thread>

#include "LogFolder.h"
#include "Logger/TarvoLogger.h"
#include "Quillet/Quillet.h"
#include "platform/system.h"

namespace {

// The host's binding: facade levels 0..6 onto file-logger levels {0,0,1,2,3,4,5}.
void bindFacade(ITarvoLogger* fileLogger) {
  Quillet::InitParams p;
  p.log = [fileLogger](int level, const char* text) { fileLogger->Log(level, text); };
  p.isEnabled = [fileLogger](int level) { return fileLogger->IsEnabled(level); };
  const int map[] = {0, 0, 1, 2, 3, 4, 5};
  std::copy(std::begin(map), std::end(map), p.levelMap);
  p.signalSafeLog = [](void* context, int level, const char* text) {
    TarvoLogFromSignal(static_cast<ITarvoLogger*>(context), level, text);
  };
  p.signalSafeContext = fileLogger;
  Quillet::ILogger::getInstance()->init(p);
}

TEST(FacadeOnFileLogger, LevelMapDecidesWhatReachesTheFile) {
  LogFolder folder("facade");
  ITarvoLogger* fileLogger = GetNewLogger();
  fileLogger->Init(folder.str().c_str(), 3, 0);
  bindFacade(fileLogger);
  // Must stay directly above the loop, because the expected text contains the line number of the
  // QLOG call.
  const int firstLine = __LINE__ + 1;
  for (int level = 0; level <= 6; ++level) QLOG(level, "facade level %d", level);
  Quillet::ILogger::getInstance()->unbind();
  fileLogger->Release();
  // A released logger is no longer reachable through the facade.
  QLOG(0, "after release");
  EXPECT_FALSE(Quillet::ILogger::getInstance()->isEnabled(0));

  const auto lines = parsedLines(folder);
  // The file threshold is 3. Facade levels 0 to 4 map to 0, 0, 1, 2, 3 and pass; levels 5 and 6
  // map to 4 and 5 and are dropped, which leaves five lines.
  ASSERT_EQ(lines.size(), 5u);
  // The level field is the sink level times 1000, so facade level 4 becomes sink level 3 and is
  // written as 3000.
  const long levelFields[] = {0, 0, 1000, 2000, 3000};
  for (int level = 0; level < 5; ++level) {
    EXPECT_EQ(lines[level].levelField, levelFields[level]);
    EXPECT_EQ(lines[level].message, "FILE: facade_binding_test.cpp LINE: " + std::to_string(firstLine) +
                                        " facade level " + std::to_string(level));
  }
}

void crashWith(const LogFolder& folder, int synchronous, void (*crash)()) {
  ITarvoLogger* fileLogger = GetNewLogger();
  fileLogger->Init(folder.str().c_str(), 3, synchronous);
  bindFacade(fileLogger);
  QLOG(3, "%s", "before the crash");
  crash();
}

class CrashIntoFile : public ::testing::Test {
 protected:
  // The threadsafe style starts the test program again for the child instead of continuing from a
  // bare fork. The child therefore builds this fixture itself, with the same test name for its
  // folder.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

  std::vector<std::string> messages() {
    std::vector<std::string> out;
    for (const auto& parsed : parsedLines(folder)) out.push_back(parsed.message);
    return out;
  }

  LogFolder folder{::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

TEST_F(CrashIntoFile, SegmentationFaultLeavesTheLastLine) {
  EXPECT_EXIT(crashWith(folder, 1, [] { raise(SIGSEGV); }), ::testing::KilledBySignal(SIGSEGV), "");
  const auto lines = messages();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0].ends_with("before the crash"));
  EXPECT_EQ(lines[1], "FILE: Quillet LINE: 49 Process exiting due to signal = 11");
}

TEST_F(CrashIntoFile, UnhandledExceptionLeavesTheTerminateAndAbortLines) {
  // Queued mode, as the driver runs it: the crash lines must not wait in the queue.
  EXPECT_EXIT(
      crashWith(folder, 0, [] { std::thread([] { throw std::runtime_error("nobody catches this"); }).join(); }),
      ::testing::KilledBySignal(SIGABRT), "nobody catches this");
  // The queued "before the crash" line may or may not be written before the process dies, so only
  // lines from the crash hooks are compared.
  std::vector<std::string> crashLines;
  for (const auto& line : messages())
    if (line.starts_with("FILE: Quillet")) crashLines.push_back(line);
  // The terminate hook writes first; the abort that follows raises signal 6, whose handler adds
  // the second line.
  EXPECT_EQ(crashLines, (std::vector<std::string>{
                            "FILE: Quillet LINE: 57 Process exiting due to termination. An unhandled exception "
                            "could be the cause",
                            "FILE: Quillet LINE: 49 Process exiting due to signal = 6",
                        }));
}

}  // namespace
