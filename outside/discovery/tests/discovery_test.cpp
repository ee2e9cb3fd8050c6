/*
 * Drives the discovery through its exported functions and checks what the callbacks report. Each
 * test gets a temporary root folder with its own Config.ini, and two tests also start a simulated
 * server for the probe to find. Callbacks arrive on the discovery's thread and write into a
 * Recorder passed as the context, so the tests lock its mutex to read it. Announce and cancel wait
 * for the callbacks they cause, which is why many checks need no extra waiting.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "TarvoServerDiscovery/DiscoverySimulation.h"
#include "dravix/DravixInterface.h"
#include "dravix/SimServer.h"
#include "TarvoServerDiscovery/TarvoServerDiscovery.h"

namespace {

using namespace std::chrono_literals;

// What one discovery reported, filled from the discovery's thread.
struct Recorder {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> found;  // "name|address|version"
  std::vector<int> done;
  std::vector<std::thread::id> threads;
  // Set before the discovery starts; false makes the found callback end the run.
  bool keepGoing = true;

  static bool onFound(DiscoveredServerRef server, void* context) {
    auto* self = static_cast<Recorder*>(context);
    std::lock_guard lock(self->mutex);
    self->found.push_back(std::string(server->GetName()) + "|" + server->GetAddress() + "|" +
                          std::to_string(server->GetMajorVersion()));
    // Kept so that tests can prove the callbacks did not run on their own thread.
    self->threads.push_back(std::this_thread::get_id());
    self->changed.notify_all();
    return self->keepGoing;
  }
  static void onDone(int status, void* context) {
    auto* self = static_cast<Recorder*>(context);
    std::lock_guard lock(self->mutex);
    self->done.push_back(status);
    self->changed.notify_all();
  }
  // Needed where a run ends by itself or from inside a callback, as nothing else then waits for
  // the done callback.
  bool waitDone(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, limit, [this] { return !done.empty(); });
  }
};

// Starts in the background. Ten seconds is meant to outlast a test, so that time running out does
// not decide its result.
int start(Recorder& recorder, int seconds = 10) {
  return EnumerateTarvoServers(&Recorder::onFound, &Recorder::onDone, nullptr, nullptr, seconds,
                               &recorder, true);
}

class Discovery : public ::testing::Test {
protected:
  // A machine of its own whose discovery asks no host unless the test lists one.
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so this has to be a writable array.
    char pattern[] = "/tmp/vtdXXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    m_root = pattern;
    ::setenv("VELTROPE_PLATFORM_ROOT", m_root.c_str(), 1);
    setHosts("");
  }
  // The recorders outlive every discovery of the test.
  void TearDown() override {
    // Comes first because a running discovery still holds a pointer to a recorder of this fixture.
    CancelTarvoDiscovery();
    // With an error code remove_all reports a failed clean-up there instead of throwing.
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
  }
  void setHosts(const std::string& hosts) const {
    const std::string folder = m_root + "/ProgramData/Zantrel/Zantrel Tarvo Vururazir Driver";
    std::filesystem::create_directories(folder);
    // Opening the stream truncates the file, so a later call replaces the list written by SetUp.
    std::ofstream(folder + "/Config.ini") << "[Discovery]\r\nHosts=" << hosts << "\r\n";
  }
  // The simulated server on loopback, where the discovery's probe finds it.
  dravix::SimServer& startServer() {
    dravix::SimServer::Options options;
    options.root = m_root + "/server";
    std::filesystem::create_directories(options.root);
    m_server = std::make_unique<dravix::SimServer>(options);
    // An ASSERT macro returns without a value, so it cannot be used in a function that returns a
    // reference.
    EXPECT_TRUE(m_server->start());
    ::setenv(DRAVIX_PORT_OVERRIDE_ENV, std::to_string(m_server->port()).c_str(), 1);
    // The port variable must be set before a discovery starts, because each probe reads it anew.
    return *m_server;
  }
  std::string m_root;
  std::unique_ptr<dravix::SimServer> m_server;
  Recorder recorder;
  Recorder first;
  Recorder second;
};

TEST_F(Discovery, ReportsAnnouncedServersOnItsOwnThreadWithTheContext) {
  ASSERT_EQ(start(recorder), kTarvoDiscoveryStarted);
  EXPECT_TRUE(TarvoDiscoveryIsRunning());
  EXPECT_TRUE(TarvoDiscoveryAnnounce("Server-A", "10.1.2.3", 7));
  // The same server again: repeats are reported, not merged.
  EXPECT_TRUE(TarvoDiscoveryAnnounce("Server-A", "10.1.2.3", 7));
  // An older version is reported as well; leaving it out is up to the client.
  EXPECT_TRUE(TarvoDiscoveryAnnounce("Old", "10.9.9.9", 6));

  // Each announce returned after its callback did, so the list is already complete.
  std::lock_guard lock(recorder.mutex);
  EXPECT_EQ(recorder.found, (std::vector<std::string>{"Server-A|10.1.2.3|7", "Server-A|10.1.2.3|7",
                                                       "Old|10.9.9.9|6"}));
  for (const auto& id : recorder.threads) EXPECT_NE(id, std::this_thread::get_id());
  EXPECT_TRUE(recorder.done.empty());
}

TEST_F(Discovery, NothingIsReportedWithoutARunningDiscovery) {
  EXPECT_FALSE(TarvoDiscoveryIsRunning());
  EXPECT_FALSE(TarvoDiscoveryAnnounce("Server-A", "10.1.2.3", 7));
}

TEST_F(Discovery, NoCallbackArrivesAfterCancelReturned) {
  ASSERT_EQ(start(recorder), kTarvoDiscoveryStarted);
  CancelTarvoDiscovery();
  {
    std::lock_guard lock(recorder.mutex);
    // cancel returns after the done callback, so the status is there without waiting.
    EXPECT_EQ(recorder.done, std::vector<int>{kTarvoDiscoveryCancelled});
  }
  EXPECT_FALSE(TarvoDiscoveryIsRunning());
  EXPECT_FALSE(TarvoDiscoveryAnnounce("Server-A", "10.1.2.3", 7));
  // With nothing left to cancel this does nothing, and the count of done calls below stays at 1.
  CancelTarvoDiscovery();
  std::lock_guard lock(recorder.mutex);
  EXPECT_TRUE(recorder.found.empty());
  EXPECT_EQ(recorder.done.size(), 1u);
}

TEST_F(Discovery, FoundCallbackReturningFalseEndsTheDiscovery) {
  recorder.keepGoing = false;
  ASSERT_EQ(start(recorder), kTarvoDiscoveryStarted);
  // True although the callback answers false: the server was delivered before the run ended.
  EXPECT_TRUE(TarvoDiscoveryAnnounce("Server-A", "10.1.2.3", 7));
  // Announce returns after the found callback, possibly before the done callback has run.
  ASSERT_TRUE(recorder.waitDone(5s));
  // Refused because the run stops taking servers before it calls the done callback.
  EXPECT_FALSE(TarvoDiscoveryAnnounce("Server-B", "10.1.2.4", 7));
  std::lock_guard lock(recorder.mutex);
  EXPECT_EQ(recorder.done, std::vector<int>{kTarvoDiscoveryStopped});
  EXPECT_EQ(recorder.found.size(), 1u);
}

TEST_F(Discovery, EndsWhenTheListeningTimeIsUp) {
  const auto begin = std::chrono::steady_clock::now();
  ASSERT_EQ(start(recorder, 1), kTarvoDiscoveryStarted);
  ASSERT_TRUE(recorder.waitDone(5s));
  // The deadline is taken inside start, later than begin, so a full second must have passed.
  EXPECT_GE(std::chrono::steady_clock::now() - begin, 1s);
  std::lock_guard lock(recorder.mutex);
  EXPECT_EQ(recorder.done, std::vector<int>{kTarvoDiscoveryTimeUp});
}

TEST_F(Discovery, ANewDiscoveryEndsTheRunningOne) {
  ASSERT_EQ(start(first), kTarvoDiscoveryStarted);
  // This start cancels the first run and waits for its done callback, so first already holds its
  // status.
  ASSERT_EQ(start(second), kTarvoDiscoveryStarted);
  EXPECT_TRUE(TarvoDiscoveryAnnounce("Server-A", "10.1.2.3", 7));
  // Takes both mutexes together without a risk of deadlock.
  std::scoped_lock lock(first.mutex, second.mutex);
  EXPECT_EQ(first.done, std::vector<int>{kTarvoDiscoveryCancelled});
  EXPECT_TRUE(first.found.empty());
  EXPECT_EQ(second.found.size(), 1u);
}

TEST_F(Discovery, RejectsAMissingFoundCallback) {
  EXPECT_EQ(EnumerateTarvoServers(nullptr, &Recorder::onDone, nullptr, nullptr, 10, &recorder, true),
            kTarvoDiscoveryBadArguments);
  // The missing callback is rejected before any state changes, so no run exists.
  EXPECT_FALSE(TarvoDiscoveryIsRunning());
}

TEST_F(Discovery, CancelFromInsideACallbackDoesNotHang) {
  struct Canceller {
    static bool onFound(DiscoveredServerRef, void*) {
      // On the discovery's own thread cancel just sets the flag and returns; waiting there would
      // be waiting for itself.
      CancelTarvoDiscovery();
      // Asks to go on, so that the status below can come from the cancel alone and not from a
      // stop.
      return true;
    }
  };
  ASSERT_EQ(EnumerateTarvoServers(&Canceller::onFound, &Recorder::onDone, nullptr, nullptr, 10,
                                  &recorder, true),
            kTarvoDiscoveryStarted);
  // Still true, since the server had reached the callback when the cancel came.
  EXPECT_TRUE(TarvoDiscoveryAnnounce("Server-A", "10.1.2.3", 7));
  ASSERT_TRUE(recorder.waitDone(5s));
  std::lock_guard lock(recorder.mutex);
  EXPECT_EQ(recorder.done, std::vector<int>{kTarvoDiscoveryCancelled});
}

TEST_F(Discovery, FindsTheServersThatAnswerTheProbeOnTheListedHosts) {
  dravix::SimServer& server = startServer();
  // 127.0.0.2 answers nothing; a broadcast address is never asked.
  setHosts("127.0.0.2, 255.255.255.255 127.0.0.1");
  // The three seconds include the time spent on probing the listed hosts.
  ASSERT_EQ(start(recorder, 3), kTarvoDiscoveryStarted);
  {
    std::unique_lock lock(recorder.mutex);
    // No announcement has been made yet, so this entry has to come from a probe.
    ASSERT_TRUE(recorder.changed.wait_for(lock, 5s, [&] { return !recorder.found.empty(); }));
  }
  EXPECT_TRUE(TarvoDiscoveryAnnounce("Announced", "10.1.2.3", 7));  // still taken for tests
  // Cancelled before the variable is removed, because the worker may read the environment while it
  // probes.
  CancelTarvoDiscovery();
  ::unsetenv(DRAVIX_PORT_OVERRIDE_ENV);
  std::lock_guard lock(recorder.mutex);
  // The probed server comes first: announcements wait in the queue until the probing is over.
  EXPECT_EQ(recorder.found, (std::vector<std::string>{"Tarvo-Server.Simulated|127.0.0.1|7", "Announced|10.1.2.3|7"}));
  for (const auto& id : recorder.threads) EXPECT_NE(id, std::this_thread::get_id());
  std::size_t probes = 0;
  for (const auto& record : server.records()) probes += record.kind == dravix::SimRecord::Kind::Probe ? 1 : 0;
  EXPECT_EQ(probes, 1u);
}

TEST_F(Discovery, WithoutTheSettingOnlyTheLoopbackAddressIsAsked) {
  // Removes the file SetUp wrote, so the key is missing and the built-in default applies.
  std::filesystem::remove(m_root + "/ProgramData/Zantrel/Zantrel Tarvo Vururazir Driver/Config.ini");
  startServer();
  ASSERT_EQ(start(recorder, 3), kTarvoDiscoveryStarted);
  {
    std::unique_lock lock(recorder.mutex);
    // The result needs no check here; if nothing arrived, the comparison at the end fails.
    recorder.changed.wait_for(lock, 5s, [&] { return !recorder.found.empty(); });
  }
  CancelTarvoDiscovery();
  ::unsetenv(DRAVIX_PORT_OVERRIDE_ENV);
  std::lock_guard lock(recorder.mutex);
  EXPECT_EQ(recorder.found, std::vector<std::string>{"Tarvo-Server.Simulated|127.0.0.1|7"});
}

}  // namespace
