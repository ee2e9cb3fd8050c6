/*
 * Checks what a dying process leaves behind. The crash tests start the probe program in a mode
 * that fails on purpose, then read its exit code and the log it wrote. The signal tests fork
 * instead, and the child's handler reports through its exit status which signal it got.
 */
#include "platform/crash.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "machine_root.h"
#include "platform/process.h"

namespace {

class Crash : public MachineRootTest {
 protected:
  std::vector<std::string> lines(const std::string& file) {
    std::vector<std::string> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }
};

TEST_F(Crash, AnAccessViolationWritesOneLineWithTheFaultingInstructionAndEndsTheProcess) {
  const std::string log = path("Tolvane.log");
  const std::string where = path("function.txt");
  auto p = plat::spawnProcess({probe(), "crash", log, where});
  ASSERT_TRUE(p);
  ASSERT_TRUE(p->wait(10000));
  // 128 plus the signal number, the shell's convention for death by a signal: 139 for SIGSEGV on
  // Linux.
  EXPECT_EQ(p->exitCode(), 128 + SIGSEGV);
  const auto written = lines(log);
  ASSERT_EQ(written.size(), 1u);
  const std::string prefix = "Exception Code:c0000005, Exception Address:";
  // rfind with position 0 matches at the start only, so this is a prefix test.
  ASSERT_EQ(written[0].rfind(prefix, 0), 0u) << written[0];
  // The null pointer the store touched is the data address; the line names the store itself.
  const auto function = std::stoull(lines(where).at(0), nullptr, 16);
  const auto address = std::stoull(written[0].substr(prefix.size()), nullptr, 16);
  EXPECT_GE(address, function);
  // The probe writes its function's start address to the second file; the store is expected within
  // the first 64 bytes of it.
  EXPECT_LT(address, function + 64) << written[0];
}

TEST_F(Crash, AThreadThatOverflowsItsStackIsRecorded) {
  const std::string log = path("Tolvane.log");
  // A handler on the exhausted stack would fault again, so the log line also shows that it had
  // another stack to run on.
  auto p = plat::spawnProcess({probe(), "overflow", log});
  ASSERT_TRUE(p && p->wait(10000));
  EXPECT_EQ(p->exitCode(), 128 + SIGSEGV);
  const auto written = lines(log);
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0].rfind("Exception Code:c0000005", 0), 0u) << written[0];
}

TEST_F(Crash, AnExceptionNobodyCatchesIsReportedOnce) {
  const std::string log = path("Tolvane.log");
  auto p = plat::spawnProcess({probe(), "throw", log});
  ASSERT_TRUE(p && p->wait(10000));
  EXPECT_NE(p->exitCode(), 0);
  const auto written = lines(log);
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0].rfind("Exception Code:e06d7363", 0), 0u) << written[0];
}

TEST(TerminationSignals, ReachTheHandlerOnItsOwnThread) {
  const pid_t child = ::fork();
  if (child == 0) {
    // The codes tell the cases apart: 40 for the expected signal, 41 for another. _exit also keeps
    // the child from running the test program's own shutdown.
    plat::handleTerminationSignals([](int signal) { ::_exit(signal == SIGINT ? 40 : 41); });
    std::thread([] { plat::raiseProcessSignal(SIGINT); }).join();
    ::pause();
    ::_exit(1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A signal left to its default action would kill the child, and this would be false.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 40);
}

TEST(TerminationSignals, AbortIsHandedToTheHandler) {
  const pid_t child = ::fork();
  if (child == 0) {
    // The handler leaves by _exit, so abort never gets to end the child by SIGABRT.
    plat::handleTerminationSignals([](int signal) { ::_exit(signal == SIGABRT ? 42 : 43); });
    std::abort();
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 42);
}

}  // namespace
