/*
 * Tests CGatekin against a simulated server. LoginEx turns an address into a key and writes it
 * back, and later calls find the session by that key, so a test logs in before it asks for
 * anything by key. Most checks compare up to three views of one event: the returned value, the
 * captured log lines with their level, and the records the server kept. Probe period and library
 * name live outside the object, so tests change them before logging in and the fixture puts them
 * back.
 */
#include <gtest/gtest.h>

#include <functional>

#include "AddressResolution.h"
#include "Gatekin.h"
#include "Settings.h"
#include "TestSupport.h"

namespace {

using namespace gatekin::test;
using namespace std::chrono_literals;
using Kind = dravix::SimRecord::Kind;

// Gives each test its own log, server and gatekin. TearDown releases the gatekin while the log and
// the server still exist, since a test may end with a session open. A test must not call Release
// itself, or the object would be released twice.
class SessionManager : public ::testing::Test {
 protected:
  // Ten seconds keeps background probes out of tests that finish sooner. Tests about losing the
  // server shorten the period before they log in.
  void SetUp() override { gatekin::settings::SetProbePeriod(10s); }
  void TearDown() override {
    // Released before the settings go back, so that this test's sessions are ended under the
    // values they ran with.
    gatekin->Release();
    gatekin::settings::SetProbePeriod(15s);
    gatekin::settings::SetDravixLibraryName(DRAVIX_LIBRARY_FILE);
  }
  // Stores the session key in the fixture's key. The 7 passed here is not what GetUserId reports,
  // although kUser's id is also 7: kAdmin logs in with the same numbers and gets id 1.
  LOGIN_RV LogIn(const std::string& user, const std::string& password,
                 const std::string& address = "127.0.0.1") {
    return gatekin->LoginEx(address, user, password, key, DRAVIX_CLIENT_KIND_DRIVER, 7, 3, 2, 0);
  }

  LogCapture log;
  SimFixture sim;
  CGatekin* gatekin = new CGatekin();
  std::string key;
};

TEST(AddressResolution, NumericFormsAreNormalisedAndNamesResolved) {
  struct Case {
    std::string address;
    bool resolves;
    const char* expected;
  };
  const Case cases[] = {
      {"127.0.0.1", true, "127.0.0.1"},   {"127.1", true, "127.0.0.1"},
      {"0177.0.0.1", true, "127.0.0.1"},  {"10.1", true, "10.0.0.1"},
      {"localhost", true, "127.0.0.1"},   {"no-such-host.invalid", false, ""},
      {std::string(80, '1'), false, ""},  {"", false, ""},
  };
  for (const auto& c : cases) {
    // A failed lookup has to leave the caller's text alone, so it starts with a value that no case
    // resolves to.
    std::string out = "unchanged";
    EXPECT_EQ(ResolveServerAddress(c.address.c_str(), out), c.resolves) << c.address;
    EXPECT_EQ(out, c.resolves ? c.expected : "unchanged") << c.address;
  }
  std::string out;
  // A null address is an ordinary failure, not a crash.
  EXPECT_FALSE(ResolveServerAddress(nullptr, out));
}

TEST_F(SessionManager, LoginKeysTheSessionByTheResolvedAddress) {
  ASSERT_EQ(LogIn(kUser, kPassword, "127.1"), LOGIN_SUCCESS);
  EXPECT_EQ(key, "127.0.0.1");
  EXPECT_TRUE(log.Has("CGatekin::LoginEx(): Login succeeded.", 3));
  EXPECT_NE(gatekin->GetContainer("127.0.0.1"), nullptr);
  EXPECT_EQ(gatekin->GetContainer("127.1"), nullptr);
  EXPECT_EQ(gatekin->GetcpUserName(key), kUser);
  EXPECT_EQ(gatekin->GetUserId(key), 7);
  EXPECT_FALSE(gatekin->IsUserAdmin(key));
  EXPECT_TRUE(gatekin->EnableNotificatin(key));
  // The local port counts up from 50006 with every session the process has opened.
  const std::string lockInfo = gatekin->GetUserLockInfo(key);
  ASSERT_EQ(lockInfo.rfind("http://127.0.0.1:", 0), 0u) << lockInfo;
  EXPECT_GE(std::stoi(lockInfo.substr(17)), 50006) << lockInfo;
  EXPECT_EQ(gatekin->Logout(key), LOGOUT_DONE);
  EXPECT_EQ(gatekin->GetContainer(key), nullptr);
  EXPECT_EQ(sim.Records(Kind::Logout).size(), 1u);

  // An address that cannot be resolved ends LoginEx before it writes the key, so a caller's older
  // key survives the failed attempt.
  std::string untouched = "before";
  EXPECT_EQ(gatekin->LoginEx("no-such-host.invalid", kUser, kPassword, untouched, 4, 1, 0, 0, 0),
            SERVER_NOT_ALIVE);
  EXPECT_EQ(untouched, "before");
  EXPECT_TRUE(log.Has("CGatekin::LoginEx(): Invalid IP address. Returning SERVER_NOT_ALIVE", 1));
}

TEST_F(SessionManager, LoginFailuresGiveTheirResultAndLeaveNoSession) {
  // Both accounts have a correct password in the table below, so what refuses them is the account:
  // one is locked, the other admits console clients while LogIn presents itself as a driver.
  sim.Server().addUser({"locked", "pw", 9, 4, true, DRAVIX_CLIENT_KIND_ALL});
  sim.Server().addUser({"console", "pw", 10, 4, false, DRAVIX_CLIENT_KIND_CONSOLE});
  struct Case {
    std::string user, password;
    LOGIN_RV result;
    const char* line;  // level 2
  };
  // The server answers an unknown name and a locked user as it answers a wrong password.
  const Case cases[] = {
      {"ghost", "x", WRONG_PASSWORD, "Error code = COMERR_WRONG_PASSWORD"},
      {kUser, "wrong", WRONG_PASSWORD, "Error code = COMERR_WRONG_PASSWORD"},
      {"locked", "pw", WRONG_PASSWORD, "Error code = COMERR_WRONG_PASSWORD"},
      {"console", "pw", UNSUPPORTED_SERVER, "Error code =  COMERR_NO_MATCHINGGUI_TYPE"},
  };
  for (const auto& c : cases) {
    // Three cases expect the same line. Without clearing, the line of an earlier case would
    // satisfy a later one.
    log.Clear();
    EXPECT_EQ(LogIn(c.user, c.password), c.result) << c.user;
    EXPECT_TRUE(log.Has(c.line, 2)) << c.user;
    // The result appears as its number: for WRONG_PASSWORD the line ends in "Return value = 11".
    EXPECT_TRUE(log.Has("CGatekin::LoginEx(): Failed to Login to Tarvo server 127.0.0.1, Return "
                        "value = " + std::to_string(c.result), 1));
    EXPECT_EQ(gatekin->GetContainer(key), nullptr);
  }
  log.Clear();
  // Without this ticket the right password is not enough, since the login also has to build its
  // ticket container. This step and the stop below spoil the server for ordinary logins, so they
  // come after the table.
  ASSERT_TRUE(sim.Server().deleteTicket(0, 0));
  EXPECT_EQ(LogIn(kUser, kPassword), CREATE_TICKETCONTAINER_FAILED);
  EXPECT_TRUE(log.Has("Error code = COMERR_CREATE_TICKETCONTAINER", 2));
  sim.Server().stop();
  EXPECT_EQ(LogIn(kUser, kPassword), SERVER_NOT_ALIVE);
  EXPECT_TRUE(log.Has("CTarvoMachine::Login(): 127.0.0.1 Server not alive!!", 2));
}

TEST_F(SessionManager, MissingCommunicationLibraryGivesLoginFailed) {
  // The gatekin already exists at this point, so the failure shows that the name is used at login
  // and not when the object is constructed.
  gatekin::settings::SetDravixLibraryName("libDravixAbsent.so");
  EXPECT_EQ(LogIn(kUser, kPassword), LOGIN_FAILED);
  EXPECT_TRUE(log.Has("CGatekin::LoginEx(): Failed to create CTarvoMachine for Tarvo server 127.0.0.1", 1));
}

TEST_F(SessionManager, SecondLoginToTheSameServer) {
  ASSERT_EQ(LogIn(kUser, kPassword), LOGIN_SUCCESS);
  // Same user: nothing changes.
  EXPECT_EQ(LogIn(kUser, kPassword), ALREADY_LOGGEDIN);
  EXPECT_TRUE(log.Has("CGatekin::LoginEx(): User is already logged in", 4));
  // One login record means the repeated login was answered without logging in at the server again.
  EXPECT_EQ(sim.Records(Kind::Login).size(), 1u);
  // Another user with a wrong password: refused, the session stays.
  EXPECT_EQ(LogIn(kAdmin, "wrong"), WRONG_PASSWORD);
  EXPECT_TRUE(log.Has("CGatekin::LoginEx(): User validation failed. Return value = 11", 1));
  EXPECT_EQ(gatekin->GetcpUserName(key), kUser);
  // The new user is validated before the old session is touched. In the other order, a mistyped
  // password would end the session of the user who is logged in.
  EXPECT_TRUE(sim.Records(Kind::Logout).empty());
  // Another valid user replaces it, the old session logged out first.
  EXPECT_EQ(LogIn(kAdmin, kAdminPassword), LOGIN_SUCCESS);
  EXPECT_TRUE(log.Has("CGatekin::LoginEx(): Diff user is logged in, delete the existing connection", 4));
  EXPECT_EQ(gatekin->GetcpUserName(key), kAdmin);
  EXPECT_TRUE(gatekin->IsUserAdmin(key));
  EXPECT_EQ(sim.Records(Kind::Logout).size(), 1u);
  // Together with the single logout record this shows a replacement: one session left, not two
  // side by side.
  EXPECT_EQ(sim.Server().sessionCount(), 1u);
  // The log has not been cleared in this test, so the scan covers the accepted, the refused and
  // the replacing login, at whatever level their lines were written.
  for (const auto& line : log.Lines()) {
    EXPECT_EQ(line.text.find(kPassword), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find(kAdminPassword), std::string::npos) << line.text;
  }
}

// A session whose server stopped answering is logged in anew by the same login once the server
// answers again; until then the old session stays, and its copy of the tickets with it.
TEST_F(SessionManager, TheSameLoginAfterTheServerCameBackMakesANewSession) {
  ASSERT_EQ(LogIn(kUser, kPassword), LOGIN_SUCCESS);
  // Kept only to be compared with the pointer seen while the server is away; the later login
  // replaces the session it belongs to.
  ClientContainer* const before = gatekin->GetContainer(key);
  ASSERT_NE(before, nullptr);
  sim.Server().stop();
  EXPECT_EQ(LogIn(kUser, kPassword), SERVER_NOT_ALIVE);
  EXPECT_EQ(gatekin->GetContainer(key), before) << "the old session stays while the server is away";

  ASSERT_TRUE(sim.Server().start());
  EXPECT_EQ(LogIn(kUser, kPassword), LOGIN_SUCCESS);
  EXPECT_TRUE(log.Has("CGatekin::LoginEx(): the session with 127.0.0.1 no longer answers; logging in again", 2));
  // Checked for presence and not for a different address, because a new container may be allocated
  // where the old one was.
  EXPECT_NE(gatekin->GetContainer(key), nullptr);
  EXPECT_EQ(gatekin->GetcpUserName(key), kUser);
  // The attempt made while the server was stopped left no login record, so three calls give two
  // records.
  EXPECT_EQ(sim.Records(Kind::Login).size(), 2u);
  EXPECT_EQ(LogIn(kUser, kPassword), ALREADY_LOGGEDIN) << "the new session answers";
}

TEST_F(SessionManager, UnknownKeyGivesEachOperationsFailure) {
  const std::string none = "10.9.9.9";
  int jobId = 5;
  TSendJobInfo info{};
  RemoteCommandBlock block{};
  struct Case {
    // Turning each result into text lets one table hold operations that return bool, int, string
    // or nothing.
    std::function<std::string()> call;  // the result as text
    std::string expected;
    std::string line;
  };
  auto num = [](long long v) { return std::to_string(v); };
  const std::string missing = "IMachine instance missing for server ip = 10.9.9.9";
  const Case cases[] = {
      {[&] { return num(gatekin->GetContainer(none) != nullptr); }, "0", "CGatekin::GetContainer(): " + missing},
      {[&] { return num(gatekin->GetUserId(none)); }, "0", "CGatekin::GetUserId(): " + missing},
      {[&] { return num(gatekin->IsUserAdmin(none)); }, "0", "CGatekin::IsUserAdmin(): " + missing},
      {[&] { return gatekin->GetUserLockInfo(none); }, "", "CGatekin::GetUserLockInfo(): " + missing},
      {[&] { return gatekin->GetcpUserName(none); }, "", "CGatekin::GetcpUserName(): " + missing},
      {[&] { return gatekin->GetHostName(none); }, "", "CGatekin::GetHostName(): " + missing},
      {[&] { return gatekin->GetLocalIP(none); }, "", "CGatekin::GetLocalIP(): " + missing},
      {[&] { return num(gatekin->EnableNotificatin(none)); }, "0", "CGatekin::EnableNotificatin(): " + missing},
      {[&] { return num(gatekin->SendCommand(none, "remote.x", 540, &block)); }, "-1",
       "CGatekin::SendCommand(): " + missing + ", Command = remote.x"},
      {[&] { return num(gatekin->PutFile(none, "l", "r")); }, "-1",
       "CGatekin::PutFile(): " + missing + ", LocalFilename=l, RemoteFilename=r"},
      {[&] { return num(gatekin->PutFileInSync(none, "l", "r")); }, "-1",
       "CGatekin::PutFileInSync(): " + missing + ", LocalFilename=l, RemoteFilename=r"},
      {[&] { return num(gatekin->GetFile(none, "l", "r")); }, "-1",
       "CGatekin::GetFile(): " + missing + ", LocalFilename=l, RemoteFilename=r"},
      {[&] { return num(gatekin->GetFileInSync(none, "l", "r")); }, "-1",
       "CGatekin::GetFileInSync(): " + missing + ", LocalFilename=l, RemoteFilename=r"},
      {[&] { return num(gatekin->SendJob(none, &info, "l", "r")); }, "-1",
       "CGatekin::SendJob(): " + missing + ", LocalFilename=l, RemoteFilename=r"},
      {[&] { return num(gatekin->GetTicketData(none, 3, 1, 8, nullptr, nullptr)); }, "-1",
       "CGatekin::GetTicketData(): " + missing + ", TktType=3, SubType=1, TktID=8"},
      {[&] { return num(gatekin->EnableDisableNotification(none, 3, 8, nullptr)); }, "0",
       "CGatekin::EnableDisableNotification(): " + missing + ", TktType=3, TktID=8"},
      {[&] { gatekin->SetAcceptNotification(none, true); return std::string("void"); }, "void",
       "CGatekin::SetAcceptNotification(): " + missing + ", Set value = 1"},
      {[&] { return num(gatekin->StopJob(none, "u.ps")); }, "-1",
       "CGatekin::StopJob(): " + missing + ", Filename = u.ps"},
      {[&] { return num(gatekin->SendJob(none, 1, 2, 3, "j.ps", &jobId)); }, "-1",
       "CGatekin::SendJob(): " + missing + ", DeviceID = 1, WorkflowID = 2, MediaID = 3, szLocalFilePath = j.ps"},
      {[&] { return num(gatekin->SendCommand2(none, "cmd", nullptr, nullptr)); }, "-1",
       "CGatekin::SendCommand2(): " + missing + ", command = cmd"},
      {[&] { return num(gatekin->UploadJobs2Nesting(none, 1, {"a"}, nullptr)); }, "-1",
       "CGatekin::UploadJobs2Nesting(): " + missing},
  };
  for (const auto& c : cases) {
    // Each call must write exactly two lines, so the lines of the previous case have to go first.
    log.Clear();
    EXPECT_EQ(c.call(), c.expected) << c.line;
    const auto lines = log.Lines();
    // Stops here on any other count, since the checks below index both lines. The shared lookup
    // writes the first at level 4, then the operation adds its own at level 1 with its arguments.
    ASSERT_EQ(lines.size(), 2u) << c.line;
    EXPECT_EQ(lines[0].level, 4);
    EXPECT_EQ(lines[0].text, "CGatekin::GetDevice(): IMachine instance for server ip = 10.9.9.9 not found");
    EXPECT_EQ(lines[1].level, 1);
    EXPECT_EQ(lines[1].text, c.line);
  }
  // The failed SendJob did not write to its output parameter.
  EXPECT_EQ(jobId, 5);
  // Logging out an unknown key counts as done, through both overloads, so a caller may log out
  // twice. OnConnectionLost does tell the difference and returns false.
  EXPECT_EQ(gatekin->Logout(none), LOGOUT_DONE);
  EXPECT_EQ(gatekin->Logout(none.c_str()), LOGOUT_DONE);
  EXPECT_FALSE(gatekin->OnConnectionLost(none));
}

TEST_F(SessionManager, OperationsReachTheLoggedInServer) {
  ASSERT_EQ(LogIn(kUser, kPassword), LOGIN_SUCCESS);
  RemoteCommandBlock block{};
  block.size = 540;
  // Starts at -1 so that the 0 checked below can only have come from the answer.
  block.result = -1;
  EXPECT_EQ(gatekin->SendCommand(key, "remote.system.isalive", sizeof block, &block), 0);
  EXPECT_EQ(block.result, 0);
  int count = 0;
  int size = sizeof count;
  EXPECT_EQ(gatekin->GetTicketData(key, 0, 0, -3, &size, &count), 0);
  EXPECT_GE(count, 1);
  EXPECT_TRUE(log.Has("CTarvoMachine::SendCommand(): Entry params: Server ip = 127.0.0.1, Command "
                      "= remote.system.isalive, Size = 540", 6));
}

TEST_F(SessionManager, UnInitializeLogsStillOpenSessionsOutQuietly) {
  ASSERT_EQ(LogIn(kUser, kPassword), LOGIN_SUCCESS);
  // The fixture still calls Release afterwards, so the object has to remain usable for that after
  // UnInitialize.
  EXPECT_TRUE(gatekin->UnInitialize());
  EXPECT_EQ(gatekin->GetContainer(key), nullptr);
  EXPECT_EQ(sim.Records(Kind::Logout).size(), 1u);
  EXPECT_EQ(sim.Server().sessionCount(), 0u);
  EXPECT_FALSE(log.Has("CTarvoMachine::Logout(): Logout from server"));
}

TEST_F(SessionManager, SinkReactingToOfflineOnTheCheckersThread) {
  // An offline report takes three failed probes, which would be about 30 seconds at the fixture's
  // period and is well under a second here.
  gatekin::settings::SetProbePeriod(20ms);
  RecordingSink sink;
  // The sink calls back into the gatekin while the notification is still being delivered, and that
  // call removes the session being reported. A removal that waited for the delivery to end would
  // hang here.
  sink.react = [&](const CNotifData& data) {
    if (data.kind == NOTIFICATION_SERVER_OFFLINE) gatekin->OnConnectionLost(data.serverAddress);
  };
  gatekin->SetNotification(&sink);
  ASSERT_EQ(LogIn(kUser, kPassword), LOGIN_SUCCESS);
  sim.Server().setProbeMode(dravix::SimServer::ProbeMode::Negative);
  // The removal happens on another thread, so the test waits for its line before it looks at the
  // session table.
  ASSERT_TRUE(log.WaitFor("CGatekin::RemoveDevice(): Logged off from Tarvo Server 127.0.0.1 and "
                          "IMachine instance successfully removed"));
  EXPECT_TRUE(log.Has("CGatekin::OnConnectionLost(): Connection lost for ip = 127.0.0.1 , removing "
                      "the corresponding IMachine instance", 2));
  EXPECT_EQ(gatekin->GetContainer(key), nullptr);
  // The checker still reaches its normal end after the session it watched has been removed from
  // inside its own report.
  EXPECT_TRUE(log.WaitFor("CheckServerStatus thread stopped for Server 127.0.0.1"));
  // A new login works on the same key.
  sim.Server().setProbeMode(dravix::SimServer::ProbeMode::Answer);
  EXPECT_EQ(LogIn(kUser, kPassword), LOGIN_SUCCESS);
}

TEST_F(SessionManager, NullSinkClearsEveryMachine) {
  gatekin::settings::SetProbePeriod(20ms);
  RecordingSink sink;
  gatekin->SetNotification(&sink);
  ASSERT_EQ(LogIn(kUser, kPassword), LOGIN_SUCCESS);
  // The machine is already logged in with the sink, so clearing has to reach existing sessions and
  // not just later ones. It comes before the probes start to fail, so no offline report can slip
  // through first.
  gatekin->SetNotification(nullptr);
  sim.Server().setProbeMode(dravix::SimServer::ProbeMode::Negative);
  EXPECT_TRUE(log.WaitFor("Failed to connect to server 127.0.0.1"));
  EXPECT_TRUE(sink.Records().empty());
}

}  // namespace
