// Kept in a program of its own: the local-port counter is process-wide and never reset.
#include <gtest/gtest.h>

#include "DravixMachine.h"
#include "DravixManager.h"
#include "TestSupport.h"

namespace {

using namespace gatekin::test;

class Machine : public DravixMachine {
 public:
  void DeliverNotification(CNotifData*) override {}
  void QueueNotification(const CNotifData*) override {}
};

TEST(LocalPorts, EverySessionOfTheProcessGetsTheNextPort) {
  LogCapture log;
  SimFixture sim;
  DravixManager manager;
  Machine first, second;
  // Initialize has to come before Login, and the port is read from the login record afterwards.
  auto start = [&](Machine& m) {
    EXPECT_EQ(manager.Initialize(&m, kUser, kPassword, "127.0.0.1", DRAVIX_CLIENT_KIND_DRIVER, 1, 0, 0), 0);
    EXPECT_EQ(manager.Login(&m), 0);
    return m.LoginRecord().iLocalPort;
  };
  // The exact numbers hold only while no earlier login in this process has drawn a port.
  EXPECT_EQ(start(first), 50006);
  EXPECT_EQ(start(second), 50007);
  manager.Logout(&first);
  manager.Uninitialize(&first);
  // Clears the recorded port to 0, but the counter goes on: the same machine next gets 50008, not
  // its old 50006.
  first.ResetLoginInfo();
  EXPECT_EQ(first.LoginRecord().iLocalPort, 0);
  EXPECT_EQ(start(first), 50008);
  EXPECT_TRUE(log.Has("localport=50008"));
  for (Machine* m : {&first, &second}) {
    manager.Logout(m);
    manager.Uninitialize(m);
  }
}

}  // namespace
