/*
 * Checks service control, where a service's state moves by calls and not by time. Each Services
 * test opens the spooler by name, asks for a stop or start and reads the state back with query,
 * which also counts a pending change down. setServiceBehaviour must come before the stop it is to
 * shape. The last test covers sleepMs, whose waits go to a replaceable function.
 */
#include "platform/services.h"

#include <vector>

#include "machine_root.h"
#include "platform/errors.h"
#include "platform/machine.h"

namespace {

class Services : public MachineRootTest {};

TEST_F(Services, OnlyTheSpoolerExists) {
  EXPECT_FALSE(plat::Service::open("Fax"));
  EXPECT_EQ(plat::lastError(), plat::kServiceDoesNotExist);
  EXPECT_TRUE(plat::Service::open("Spooler"));
}

TEST_F(Services, StopAndStartAnswerWithTheirStateCodes) {
  auto spooler = plat::Service::open("Spooler");
  ASSERT_TRUE(spooler);
  EXPECT_EQ(spooler->query(), plat::ServiceState::Running);
  EXPECT_EQ(spooler->start(), plat::kServiceAlreadyRunning);
  EXPECT_EQ(spooler->stop(), plat::kSuccess);
  EXPECT_EQ(spooler->query(), plat::ServiceState::Stopped);
  EXPECT_EQ(spooler->stop(), plat::kServiceNotActive);
  EXPECT_EQ(spooler->start(), plat::kSuccess);
  EXPECT_EQ(spooler->query(), plat::ServiceState::Running);
}

TEST_F(Services, PendingChangesSettleAfterTheConfiguredQueries) {
  // With 3 configured, the first two queries after a stop answer pending and the third answers the
  // final state.
  plat::setServiceBehaviour("Spooler", 3, false);
  auto spooler = plat::Service::open("Spooler");
  EXPECT_EQ(spooler->stop(), plat::kSuccess);
  EXPECT_EQ(spooler->query(), plat::ServiceState::StopPending);
  EXPECT_EQ(spooler->query(), plat::ServiceState::StopPending);
  EXPECT_EQ(spooler->query(), plat::ServiceState::Stopped);
  EXPECT_EQ(spooler->start(), plat::kSuccess);
  EXPECT_EQ(spooler->query(), plat::ServiceState::StartPending);
  // Uncounted, this query would shift the result: it is the second of the three after start.
  spooler->query();
  EXPECT_EQ(spooler->query(), plat::ServiceState::Running);
}

TEST_F(Services, AStuckServiceStopsOnlyWhenItsProcessIsKilled) {
  plat::setServiceBehaviour("Spooler", 0, true);
  auto spooler = plat::Service::open("Spooler");
  EXPECT_EQ(spooler->stop(), plat::kSuccess);
  // Twenty queries without a change show that no count of them ends the stuck stop.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(spooler->query(), plat::ServiceState::StopPending);
  plat::killServiceProcess("Spooler");
  EXPECT_EQ(spooler->query(), plat::ServiceState::Stopped);
}

TEST(Sleeper, WaitsGoThroughTheReplaceableSleeper) {
  std::vector<std::uint32_t> slept;
  auto previous = plat::setSleeper([&](std::uint32_t ms) { slept.push_back(ms); });
  plat::sleepMs(2000);
  plat::sleepMs(30000);
  // The sleeper refers to the local vector, so it must be replaced before the test returns.
  plat::setSleeper(previous);
  EXPECT_EQ(slept, (std::vector<std::uint32_t>{2000, 30000}));
}

}  // namespace
