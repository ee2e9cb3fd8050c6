#include "platform/event.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The print path (root) creates a job's event; the helper, running as the session's user, sets it
// when that user is in the machine root's group, and not otherwise.
TEST_F(Events, TheMachineRootsGroupSetsAnEventRootCreated) {
  if (::geteuid() != 0) GTEST_SKIP() << "switching users needs root";
  const passwd* nobody = ::getpwnam("nobody");
  ASSERT_NE(nobody, nullptr);
  const plat::ProcessAccount account{nobody->pw_uid, nobody->pw_gid, {nobody->pw_gid}};
  const std::vector<std::string> env = {"VELTROPE_PLATFORM_ROOT=" + root_};
  const std::string probe = probeForAnyUser();
  ASSERT_FALSE(probe.empty());
  auto setAsNobody = [&](const std::string& name) {
    auto setter = plat::spawnProcessAs(account, {probe, "set-event", name}, env, nullptr);
    return setter && setter->wait(5000) ? setter->exitCode().value_or(-1) : -1;
  };
  ASSERT_EQ(::chmod(root_.c_str(), 0750), 0);
  auto unshared = plat::NamedEvent::create("Global\\Office6JobProcessedEvent");
  ASSERT_TRUE(unshared);
  EXPECT_EQ(setAsNobody("Global\\Office6JobProcessedEvent"), 2);

  ASSERT_EQ(::chown(root_.c_str(), static_cast<uid_t>(-1), nobody->pw_gid), 0);
  auto event = plat::NamedEvent::create("Global\\Office7JobProcessedEvent");
  ASSERT_TRUE(event);
  struct stat st {};
  const std::string object = plat::NamedEvent::objectName("Global\\Office7JobProcessedEvent");
  ASSERT_EQ(::stat(("/dev/shm/sem." + object.substr(1)).c_str(), &st), 0);
  EXPECT_EQ(st.st_gid, nobody->pw_gid);
  EXPECT_EQ(st.st_mode & 07777, 0660u);
  EXPECT_EQ(setAsNobody("Global\\Office7JobProcessedEvent"), 0);
  EXPECT_TRUE(event->wait(0));
  ASSERT_EQ(::stat(path("events").c_str(), &st), 0);
  EXPECT_EQ(st.st_gid, nobody->pw_gid);
  EXPECT_EQ(st.st_mode & 07777, 02770u);
}

TEST_F(Events, ASetInAnotherProcessWakesTheWaiter) {
  auto event = plat::NamedEvent::create("Global\\Office12JobProcessedEvent");
  ASSERT_TRUE(event);
  EXPECT_FALSE(event->wait(10));
  auto setter = plat::spawnProcess({probe(), "set-event", "Global\\Office12JobProcessedEvent"});
  ASSERT_TRUE(setter);
  EXPECT_TRUE(event->wait(5000));
  setter->wait();
  EXPECT_EQ(setter->exitCode(), 0);
  auto missing = plat::spawnProcess({probe(), "set-event", "Global\\NobodyWaits"});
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
  constexpr int kSetters = 4;
  constexpr int kRounds = 300;
  // The setters live for all rounds. A round starts once this thread has emptied the event; the
  // setters then spin until all of them are there, so that their sets meet, and this thread looks
  // at the count once they are done. Only the meeting spins: the waits around it sleep, so that a
  // busy machine's other work is not held up by threads that only wait.
  std::atomic<int> started{0};
  std::atomic<int> arrived{0};
  std::atomic<int> done{0};
  const auto spinUntil = [](const std::atomic<int>& counter, int value) {
    while (counter < value) std::this_thread::yield();
  };
  const auto sleepUntil = [](const std::atomic<int>& counter, int value) {
    for (int seen; (seen = counter) < value;) counter.wait(seen);
  };
  const auto count = [](std::atomic<int>& counter) {
    ++counter;
    counter.notify_all();
  };
  std::vector<std::thread> setters;
  for (int i = 0; i < kSetters; ++i) {
    setters.emplace_back([&] {
      for (int r = 0; r < kRounds; ++r) {
        sleepUntil(started, r + 1);
        auto handle = plat::NamedEvent::open("Global\\RaceEvent");
        ++arrived;
        spinUntil(arrived, kSetters * (r + 1));
        if (handle) handle->set();
        count(done);
      }
    });
  }
  int unset = 0;
  int extra = 0;
  for (int r = 0; r < kRounds; ++r) {
    count(started);
    sleepUntil(done, kSetters * (r + 1));
    if (!event->wait(0)) ++unset;
    if (event->wait(0)) ++extra;
    while (event->wait(0)) {
    }
  }
  for (auto& t : setters) t.join();
  EXPECT_EQ(unset, 0);
  EXPECT_EQ(extra, 0);
}

}  // namespace
