/*
 * Checks what the platform layer reports about the running system: the computer name, thread ids
 * that stay distinct across threads and fork, and the local time.
 */
#include <gtest/gtest.h>

#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/system.h"

namespace {

TEST(System, ComputerNameIsShortAndPlain) {
  const std::string name = plat::computerName();
  EXPECT_LE(name.size(), 15u);
  EXPECT_EQ(name.find('.'), std::string::npos);
}

TEST(System, ThreadIdsDifferBetweenThreads) {
  const auto mine = plat::currentThreadId();
  std::uint32_t other = 0;
  std::thread([&] { other = plat::currentThreadId(); }).join();
  EXPECT_NE(mine, 0u);
  EXPECT_NE(mine, other);
}

TEST(System, AForkedChildHasItsOwnThreadId) {
  const auto parent = plat::currentThreadId();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // A main thread's id equals its process id on Linux, so an id remembered from before the fork
  // would fail here. _exit leaves without running the parent's exit handlers.
  if (child == 0) _exit(plat::currentThreadId() == static_cast<std::uint32_t>(::getpid()) ? 0 : 1);
  int status = -1;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(plat::currentThreadId(), parent);
}

TEST(System, LocalTimeHasMilliseconds) {
  const auto t = plat::localTimeNow();
  EXPECT_GE(t.milliseconds, 0);
  EXPECT_LT(t.milliseconds, 1000);
  // tm_year counts from 1900, so 100 means the year 2000.
  EXPECT_GE(t.tm.tm_year, 100);
}

}  // namespace
