// The library as its user loads it: by name, through its two exports, probing at a period set
// through its environment setting.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>

#include <Gatekin/IGatekin.h>

#include "TestSupport.h"

namespace {

using namespace gatekin::test;
using namespace std::chrono_literals;

TEST(GatekinLibrary, LoadedByNameLogsInNotifiesGoesOfflineAndLogsOut) {
  LogCapture log;
  SimFixture sim;
  // The library is expected beside the test program. The full path makes dlopen take that file
  // instead of searching the system's library folders.
  const std::string folder = std::filesystem::canonical("/proc/self/exe").parent_path().string();
  // The library reads its probe period once, when it is loaded.
  ::setenv("GATEKIN_PROBE_PERIOD_MS", "100", 1);
  // RTLD_NOW makes an unresolved symbol fail here and not at some later call; RTLD_LOCAL keeps the
  // library's symbols from serving others loaded afterwards.
  void* library = dlopen((folder + "/libGatekin.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  // dlsym returns an untyped pointer, so the compiler cannot check these signatures; they have to
  // match the exports by hand.
  auto getV2 = reinterpret_cast<IGatekinV2* (*)()>(dlsym(library, "GetGatekinV2"));
  auto getV1 = reinterpret_cast<IGatekin* (*)()>(dlsym(library, "GetGatekin"));
  ASSERT_NE(getV2, nullptr);
  ASSERT_NE(getV1, nullptr);

  IGatekin* first = getV1();
  IGatekinV2* gatekin = getV2();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(gatekin, nullptr);
  EXPECT_NE(static_cast<IGatekin*>(gatekin), first);

  RecordingSink sink;
  gatekin->SetNotification(&sink);
  std::string key;
  ASSERT_EQ(gatekin->LoginEx("localhost", kUser, kPassword, key, DRAVIX_CLIENT_KIND_DRIVER, 7, 3, 2, 0),
            LOGIN_SUCCESS);
  EXPECT_EQ(key, "127.0.0.1");
  // Separate objects have separate sessions.
  EXPECT_EQ(first->GetContainer(key), nullptr);
  // Releasing one object leaves the other's session running, as the rest of the test relies on it.
  first->Release();

  gatekin->SetAcceptNotification(key, true);
  const int job = sim.Server().createTicket(3);
  // The key list has no count; the null pointer ends it.
  const char* keys[] = {"Job/Name", nullptr};
  ASSERT_TRUE(gatekin->EnableDisableNotification(key, 3, job, keys));
  sim.Server().setKey(3, job, dravix::KeyValue::scalar("Job/Name", dravix::TicketValue::text("banner")));
  ASSERT_TRUE(Eventually([&] { return !sink.OfKind(1).empty(); }));
  EXPECT_EQ(sink.OfKind(1)[0].data.valueText, "banner");
  EXPECT_EQ(sink.OfKind(1)[0].data.serverAddress, key);

  // Offline after three missed probes, one period apart.
  sim.Server().setProbeMode(dravix::SimServer::ProbeMode::Negative);
  ASSERT_TRUE(Eventually([&] { return !sink.OfKind(NOTIFICATION_SERVER_OFFLINE).empty(); }, 60s));
  EXPECT_EQ(sink.OfKind(NOTIFICATION_SERVER_OFFLINE)[0].data.serverAddress, key);
  EXPECT_EQ(gatekin->GetContainer(key), nullptr);
  // The container is gone, yet the session's entry remains until the caller reports the loss, so
  // this returns true. For a key that was never logged in it returns false.
  EXPECT_TRUE(gatekin->OnConnectionLost(key));

  sim.Server().setProbeMode(dravix::SimServer::ProbeMode::Answer);
  ASSERT_EQ(gatekin->LoginEx("127.0.0.1", kUser, kPassword, key, DRAVIX_CLIENT_KIND_DRIVER, 7, 3, 2, 0),
            LOGIN_SUCCESS);
  EXPECT_EQ(gatekin->Logout(key), LOGOUT_DONE);
  EXPECT_EQ(sim.Server().sessionCount(), 0u);
  gatekin->Release();
  for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(kPassword), std::string::npos);
  // Comes after Release, because the object's code is unmapped with the library.
  dlclose(library);
}

}  // namespace
