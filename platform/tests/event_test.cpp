#include "platform/event.h"

#include <atomic>
#include <thread>
#include <vector>

#include "machine_root.h"
#include "platform/errors.h"
#include "platform/process.h"

namespace {

class Events : public MachineRootTest {};

TEST_F(Events, OpenNeverCreates) {
  EXPECT_FALSE(plat::NamedEvent::open("Global\\OfficeDisplayClosedEvent"));
  EXPECT_EQ(plat::lastError(), plat::kFileNotFound);
  {
    auto created = plat::NamedEvent::create("Global\\OfficeDisplayClosedEvent");
    ASSERT_TRUE(created);
    EXPECT_TRUE(plat::NamedEvent::open("Global\\OfficeDisplayClosedEvent"));
  }
  EXPECT_FALSE(plat::NamedEvent::open("Global\\OfficeDisplayClosedEvent"));
}

TEST_F(Events, NamesOfAnotherRootAreApart) {
  const std::string here = plat::NamedEvent::objectName("Global\\x");
  ::setenv("VELTROPE_PLATFORM_ROOT", "/tmp/elsewhere", 1);
  EXPECT_NE(plat::NamedEvent::objectName("Global\\x"), here);
  ::setenv("VELTROPE_PLATFORM_ROOT", root_.c_str(), 1);
}

TEST_F(Events, ASetInAnotherProcessWakesTheWaiter) {
  auto event = plat::NamedEvent::create("Global\\Office12JobProcessedEvent");
  ASSERT_TRUE(event);
  EXPECT_FALSE(event->wait(10));
  auto setter = plat::spawnProcess({"./platform_probe", "set-event", "Global\\Office12JobProcessedEvent"});
  ASSERT_TRUE(setter);
  EXPECT_TRUE(event->wait(5000));
  setter->wait();
  EXPECT_EQ(setter->exitCode(), 0);
  auto missing = plat::spawnProcess({"./platform_probe", "set-event", "Global\\NobodyWaits"});
  missing->wait();
  EXPECT_EQ(missing->exitCode(), 2);
}

TEST_F(Events, RepeatedSetsCountOnce) {
  auto event = plat::NamedEvent::create("Global\\e");
  auto opened = plat::NamedEvent::open("Global\\e");
  opened->set();
  opened->set();
  EXPECT_TRUE(event->wait(0));
  EXPECT_FALSE(event->wait(0));
}

TEST_F(Events, ConcurrentSettersLeaveItSetOnce) {
  auto event = plat::NamedEvent::create("Global\\RaceEvent");
  ASSERT_TRUE(event);
  int extra = 0;
  for (int round = 0; round < 300; ++round) {
    std::atomic<int> ready{0};
    const auto setter = [&] {
      auto handle = plat::NamedEvent::open("Global\\RaceEvent");
      ++ready;
      while (ready < 4) {
      }
      handle->set();
    };
    std::vector<std::thread> setters;
    for (int i = 0; i < 4; ++i) setters.emplace_back(setter);
    for (auto& t : setters) t.join();
    ASSERT_TRUE(event->wait(0));
    if (event->wait(0)) ++extra;
    while (event->wait(0)) {
    }
  }
  EXPECT_EQ(extra, 0);
}

}  // namespace
