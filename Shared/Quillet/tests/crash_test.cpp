/*
 * Checks what the logger leaves behind when a process dies, by running each crash in a death-test
 * child that appends its log to a file. The fixture picks the path and hands it over through the
 * environment; the child binds the logger with bindToFile, then raises a signal or lets an
 * exception escape a thread. EXPECT_EXIT checks how the child ended, and written() then gives the
 * parent the exact text.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "Quillet/Quillet.h"

namespace {

namespace fs = std::filesystem;

// The child finds its output file through the environment it inherits.
constexpr const char* kFileVariable = "QUILLET_CRASH_TEST_FILE";
// Holds the id of the first process to run SetUp; setenv without overwrite keeps it in the child,
// so both build the same path.
constexpr const char* kRunVariable = "QUILLET_CRASH_TEST_RUN";
int g_fd = -1;

// Runs inside signal handlers, so it sticks to raw write and _exit. Code 99 matches no expected
// ending, so a failed write fails the test.
void writeRaw(const char* text) {
  if (write(g_fd, text, std::strlen(text)) < 0) _exit(99);
}

void signalSafeWrite(void*, int level, const char* text) {
  char prefix[4] = {static_cast<char>('0' + level), '|', 0, 0};
  writeRaw(prefix);
  writeRaw(text);
  writeRaw("\n");
}

void bindToFile(bool withSignalWriter) {
  // O_APPEND keeps what an earlier child of the same test wrote, so one written() call can cover
  // two children.
  g_fd = open(std::getenv(kFileVariable), O_WRONLY | O_CREAT | O_APPEND, 0600);
  Quillet::InitParams p;
  p.log = [](int level, const char* text) { signalSafeWrite(nullptr, level, text); };
  p.isEnabled = [](int) { return true; };
  // The identity map makes the digit before the bar the logger's own level.
  for (int i = 0; i < 7; ++i) p.levelMap[i] = i;
  if (withSignalWriter) p.signalSafeLog = signalSafeWrite;
  Quillet::ILogger::getInstance()->init(p);
}

class CrashHook : public ::testing::Test {
 protected:
  void SetUp() override {
    // The threadsafe style starts the test binary afresh for the child, so globals set in the
    // parent do not carry over.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A death-test child runs this again; it must find the parent's file, not make its own.
    setenv(kRunVariable, std::to_string(getpid()).c_str(), 0);
    path = fs::temp_directory_path() / ("quillet-crash-" + std::string(std::getenv(kRunVariable)) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    setenv(kFileVariable, path.c_str(), 1);
  }

  // Read by the parent once the child is gone.
  std::string written() const {
    // A file that was never created reads as an empty string. Removing it means a second call in
    // the same test returns nothing.
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    fs::remove(path);
    return text.str();
  }

  fs::path path;
};

TEST_F(CrashHook, SegmentationFaultLeavesALineAndDiesByTheSignal) {
  EXPECT_EXIT(
      {
        bindToFile(true);
        raise(SIGSEGV);
      },
      ::testing::KilledBySignal(SIGSEGV), "");
  EXPECT_EQ(written(), "0|FILE: Quillet LINE: 49 Process exiting due to signal = 11\n");
}

TEST_F(CrashHook, WithoutASignalWriterOrBindingNoLineIsLeft) {
  EXPECT_EXIT(
      {
        bindToFile(false);
        raise(SIGSEGV);
      },
      ::testing::KilledBySignal(SIGSEGV), "");
  EXPECT_EXIT(
      {
        bindToFile(true);
        Quillet::ILogger::getInstance()->unbind();
        raise(SIGABRT);
      },
      ::testing::KilledBySignal(SIGABRT), "");
  EXPECT_EQ(written(), "");
}

void earlierHandler(int) {
  writeRaw("earlier handler\n");
  _exit(42);
}

TEST_F(CrashHook, TheEarlierHandlerStillRuns) {
  // The handler must be installed before bindToFile to count as the earlier one; exit code 42
  // proves it ran, as the signal itself would have killed the child.
  EXPECT_EXIT(
      {
        signal(SIGSEGV, earlierHandler);
        bindToFile(true);
        raise(SIGSEGV);
      },
      ::testing::ExitedWithCode(42), "");
  EXPECT_EQ(written(), "0|FILE: Quillet LINE: 49 Process exiting due to signal = 11\nearlier handler\n");
}

// An exception leaving a thread function calls std::terminate, which ends in abort, hence a
// termination line and then one for signal 6. The text "unhandled" is matched against the child's
// stderr.
TEST_F(CrashHook, TerminateLeavesItsLineThenTheAbortLine) {
  EXPECT_EXIT(
      {
        bindToFile(true);
        std::thread([] { throw std::runtime_error("unhandled"); }).join();
      },
      ::testing::KilledBySignal(SIGABRT), "unhandled");
  EXPECT_EQ(written(),
            "0|FILE: Quillet LINE: 57 Process exiting due to termination. An unhandled exception could be the cause\n"
            "0|FILE: Quillet LINE: 49 Process exiting due to signal = 6\n");
}

// The termination line can go through the ordinary log callback, but the signal line needs the
// signal writer, so only the first appears.
TEST_F(CrashHook, TerminateFallsBackToThePlainSinkWithoutASignalWriter) {
  EXPECT_EXIT(
      {
        bindToFile(false);
        std::thread([] { throw std::runtime_error("unhandled"); }).join();
      },
      ::testing::KilledBySignal(SIGABRT), "unhandled");
  EXPECT_EQ(written(),
            "0|FILE: Quillet LINE: 57 Process exiting due to termination. An unhandled exception could be the cause\n");
}

}  // namespace
