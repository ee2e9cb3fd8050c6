#include <gtest/gtest.h>

#include <thread>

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

TEST(System, LocalTimeHasMilliseconds) {
  const auto t = plat::localTimeNow();
  EXPECT_GE(t.milliseconds, 0);
  EXPECT_LT(t.milliseconds, 1000);
  EXPECT_GE(t.tm.tm_year, 100);
}

}  // namespace
