/*
 * Tests CTarvoMachine, one connection to one server, without the session table above it. A
 * successful login opens the server session and starts a checker that probes the server once per
 * period; a failed probe raises a retry count, an answer resets it, and the third failure in a row
 * drops the container and reports the server offline to the sink. The checker and the
 * notifications run on other threads, so tests wait for log lines or sink records before they
 * assert. The probe period has to be set before the login.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "Settings.h"
#include "TarvoMachine.h"
#include "TestSupport.h"

namespace {

using namespace gatekin::test;
using namespace std::chrono_literals;
using Kind = dravix::SimRecord::Kind;

constexpr const char* kAddress = "127.0.0.1";

// The machine is declared last and so destroyed first, while the sink, server and log it uses
// still exist. That order matters because a machine destroyed while logged in still logs out at
// the server. It is held by pointer so that a test can destroy it early and look at what remains.
class Machine : public ::testing::Test {
 protected:
  // Long enough that tests which do not set their own period see no probe.
  void SetUp() override { gatekin::settings::SetProbePeriod(10s); }
  void TearDown() override { gatekin::settings::SetProbePeriod(15s); }

  LOGIN_RV LogIn(const std::string& user = kUser, const std::string& password = kPassword) {
    return machine->Login(user, password, DRAVIX_CLIENT_KIND_DRIVER, 7, 3, 2, 0);
  }
  // Returns the retry count carried by each probe the server recorded, oldest first. The count
  // travels in objectType: 0 for a probe after a good answer, 1 and 2 after one and two failures
  // in a row.
  std::vector<int> ProbeRetries() {
    std::vector<int> retries;
    for (auto& r : sim.Records(Kind::Command, "remote.system.isalive")) {
      RemoteCommandBlock block{};
      // Copies no more than either side holds; the block starts zeroed, so a shorter request
      // leaves the remaining fields 0.
      std::memcpy(&block, r.request.data(), std::min(sizeof block, r.request.size()));
      retries.push_back(block.objectType);
    }
    return retries;
  }

  LogCapture log;
  SimFixture sim;
  RecordingSink sink;
  std::unique_ptr<CTarvoMachine> machine = std::make_unique<CTarvoMachine>(kAddress);
};

// Maps codes directly, with no server involved. That reaches results a login against the simulated
// server does not give, such as UNKNOWN_USER and USER_LOCKED, because that server answers both
// situations as a wrong password.
TEST(LoginMapping, LibraryCodesMapToResultsWithTheirWarningLines) {
  LogCapture log;
  struct Case {
    int code;
    LOGIN_RV result;
    const char* line;
  };
  // The last case, -2001, takes the general path: a code without its own text becomes LOGIN_FAILED
  // and its number is put in the line.
  const Case cases[] = {
      {-2030, UNKNOWN_USER,
       "CTarvoMachine::Login(): Login to 10.0.0.9 server failed, Error code = COMERR_UNKNOWN_USER"},
      {-2038, UNSUPPORTED_SERVER,
       "CTarvoMachine::Login(): The server '10.0.0.9' is unsupported, Error code =  "
       "COMERR_NO_MATCHINGGUI_TYPE"},
      {-2005, SERVER_NOT_ALIVE,
       "CTarvoMachine::Login(): Login to 10.0.0.9 server failed due to server unavailibility, "
       "Error code = COMERR_SERVER_UNAVAIL"},
      {-2031, WRONG_PASSWORD,
       "CTarvoMachine::Login(): Login to 10.0.0.9 server failed due to wrong password, Error code "
       "= COMERR_WRONG_PASSWORD"},
      {-2033, USER_LOCKED,
       "CTarvoMachine::Login(): Login to 10.0.0.9 server failed because the user is locked to do "
       "any operation. Error code = COMERR_USER_IS_LOCKED"},
      {-2040, USER_HELD,
       "CTarvoMachine::Login(): Login to 10.0.0.9 server refused: too many failed logins of the "
       "user. Error code = COMERR_ACCESS_DENIED"},
      {-2007, CREATE_TICKETCONTAINER_FAILED,
       "CTarvoMachine::Login(): Login to 10.0.0.9 server failed while creating the ticket "
       "container. Error code = COMERR_CREATE_TICKETCONTAINER"},
      {-2001, LOGIN_FAILED,
       "CTarvoMachine::Login(): Login to 10.0.0.9 server failed with Error code = -2001"},
  };
  for (const auto& c : cases) {
    log.Clear();
    EXPECT_EQ(MapLoginError("10.0.0.9", c.code), c.result) << c.code;
    const auto lines = log.Lines();
    // The mapping writes the line itself, exactly one per code, so a caller need not log the cause
    // again.
    ASSERT_EQ(lines.size(), 1u) << c.code;
    EXPECT_EQ(lines[0].level, 2) << c.code;
    EXPECT_EQ(lines[0].text, c.line);
  }
}

TEST_F(Machine, LoginThenSecondLoginAndLogout) {
  ASSERT_EQ(LogIn(), LOGIN_SUCCESS);
  EXPECT_TRUE(log.Has("CTarvoMachine::Login(): Login to 127.0.0.1 server succeeded", 3));
  EXPECT_TRUE(machine->IsLoggedIn());
  EXPECT_NE(machine->GetContainer(), nullptr);
  EXPECT_GE(machine->NotificationId(), 0);
  EXPECT_EQ(LogIn(), ALREADY_LOGGEDIN);
  EXPECT_EQ(sim.Records(Kind::Login).size(), 1u);  // the second login never reached the library

  EXPECT_EQ(machine->Logout(), LOGOUT_DONE);
  EXPECT_FALSE(machine->IsLoggedIn());
  EXPECT_EQ(machine->GetContainer(), nullptr);
  // Logging out also empties the login data, so nothing of the old user shows up before the next
  // login.
  EXPECT_EQ(machine->GetcpUserName(), "");
  EXPECT_EQ(sim.Records(Kind::Logout).size(), 1u);
  EXPECT_TRUE(log.Has("CTarvoMachine::Logout(): Logout from server 127.0.0.1 Succeeded", 3));
  // The object can log in again.
  EXPECT_EQ(LogIn(), LOGIN_SUCCESS);
  machine->Logout();
}

TEST_F(Machine, UnreachableServerIsNotAliveEvenWhenLoggedIn) {
  ASSERT_EQ(LogIn(), LOGIN_SUCCESS);
  sim.Server().stop();
  // Reachability is tested before the logged-in state. In the other order a dead session would be
  // answered with ALREADY_LOGGEDIN and the caller would go on using it.
  EXPECT_EQ(LogIn(), SERVER_NOT_ALIVE);
  EXPECT_TRUE(log.Has("CTarvoMachine::Login(): 127.0.0.1 Server not alive!!, exiting "
                      "CTarvoMachine::Login",
                      2));
}

TEST_F(Machine, LogoutOfAMachineThatNeverLoggedIn) {
  EXPECT_EQ(machine->Logout(), LOGOUT_DONE);
  // A cleared login record is not all zeros: its size field keeps TLOGIN_SIZE while the name is
  // empty.
  EXPECT_EQ(machine->LoginRecord().iSize, TLOGIN_SIZE);
  EXPECT_EQ(machine->LoginRecord().cpUserName[0], '\0');
  EXPECT_FALSE(machine->IsLoggedIn());
}

TEST_F(Machine, UserDataBeforeAndAfterLogin) {
  // The address given to the constructor does not appear yet. Host and port are filled by the
  // login, so before it the text is built from an empty host and port 0.
  EXPECT_EQ(machine->GetUserLockInfo(), "http://:0");
  EXPECT_EQ(machine->GetUserId(), 0);
  EXPECT_FALSE(machine->IsUserAdmin());
  ASSERT_EQ(LogIn(), LOGIN_SUCCESS);
  const int port = machine->LoginRecord().iLocalPort;
  EXPECT_GE(port, 50006);
  EXPECT_EQ(machine->GetUserLockInfo(), "http://127.0.0.1:" + std::to_string(port));
  EXPECT_TRUE(log.Has("CTarvoMachine::GetUserLockInfo(): Server ip = 127.0.0.1, url = "
                      "http://127.0.0.1:" + std::to_string(port), 6));
  EXPECT_EQ(machine->GetUserId(), 7);
  EXPECT_FALSE(machine->IsUserAdmin());
  EXPECT_EQ(machine->GetTarvoUserName(), kUser);
  EXPECT_EQ(machine->GetHostName(), kAddress);
  EXPECT_EQ(machine->GetLocalIP(), kAddress);
  machine->Logout();

  ASSERT_EQ(LogIn(kAdmin, kAdminPassword), LOGIN_SUCCESS);
  EXPECT_TRUE(machine->IsUserAdmin());
  EXPECT_TRUE(log.Has("accessLevel = 16  //value 16 is admin"));
  // The login numbers are the same as for kUser, who has id 7, so the id follows the account and
  // not the arguments.
  EXPECT_EQ(machine->GetUserId(), 1);
  machine->Logout();
}

TEST_F(Machine, ValidationCodes) {
  sim.Server().addUser({"locked", "pw", 9, 4, true, DRAVIX_CLIENT_KIND_ALL});
  // The checks below run over the session of kUser, which is how another account can be tested
  // without logging it in.
  ASSERT_EQ(LogIn(), LOGIN_SUCCESS);
  struct Case {
    std::string user, password;
    LOGIN_RV result;
  };
  const Case cases[] = {
      {kAdmin, kAdminPassword, LOGIN_SUCCESS},
      {kAdmin, "wrong", WRONG_PASSWORD},
      // The server answers an unknown name and a locked user as it answers a wrong password.
      {"ghost", "x", WRONG_PASSWORD},
      {"locked", "pw", WRONG_PASSWORD},
  };
  for (const auto& c : cases) EXPECT_EQ(machine->ValidateUser(c.user, c.password), c.result) << c.user;

  // Texts longer than the block's fields are cut to 257 bytes.
  machine->ValidateUser(std::string(300, 'n'), std::string(300, 'p'));
  // The table's checks were recorded earlier, so the last record is the one with the oversized
  // texts. 300 characters arrive as 257, followed by the terminating zero.
  const auto sent = sim.Records(Kind::Command, "remote.validate.user");
  RemoteCommandBlock block{};
  std::memcpy(&block, sent.back().request.data(), sizeof block);
  // (The server masks the password field in its records.)
  EXPECT_EQ(std::strlen(block.text2), 257u);
  EXPECT_EQ(block.objectType, DRAVIX_VALIDATE_USER_CODE);

  // A server holding the user after too many failed checks refuses it unchecked.
  sim.Server().failCommand("remote.validate.user", COMERR_ACCESS_DENIED);
  EXPECT_EQ(machine->ValidateUser(kAdmin, kAdminPassword), USER_HELD);
  sim.Server().failCommand("remote.validate.user", COMERR_UNKNOWN_COMMAND);
  EXPECT_EQ(machine->ValidateUser(kAdmin, kAdminPassword), UNSUPPORTED_SERVER);
  // Every other status, an unreachable server's -2005 among them, is "unsupported".
  sim.Server().stop();
  EXPECT_EQ(machine->ValidateUser(kAdmin, kAdminPassword), UNSUPPORTED_SERVER);
  for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(kAdminPassword), std::string::npos);
}

TEST_F(Machine, ConnectionCheckClearsLoggedInWhenTheServerIsGone) {
  ASSERT_EQ(LogIn(), LOGIN_SUCCESS);
  EXPECT_TRUE(machine->IsConnectionValid());
  sim.Server().setProbeMode(dravix::SimServer::ProbeMode::Negative);
  // The check has a side effect: a failed probe also clears the logged-in flag. The background
  // checker differs, as it leaves the flag set after going offline.
  EXPECT_FALSE(machine->IsConnectionValid());
  EXPECT_FALSE(machine->IsLoggedIn());
  EXPECT_TRUE(log.Has("CTarvoMachine::IsConnectionValid(): CMD_IS_ALIVE failed for server at ip = "
                      "127.0.0.1"));
}

TEST_F(Machine, NestingEntryPointOnlyWritesItsLine) {
  EXPECT_EQ(machine->UploadJobs2Nesting(4, {"a.ps", "b.ps"}, nullptr), -1);
  EXPECT_TRUE(log.Has("CTarvoMachine::UploadJobs2Nesting: Entry params: Nesting Job ID = 4, files = 2"));
  EXPECT_TRUE(sim.Records(Kind::Command).empty());
}

// Liveness

TEST_F(Machine, HealthyServerIsProbedAndStaysOnline) {
  gatekin::settings::SetProbePeriod(20ms);
  machine->SetNotification(&sink);
  ASSERT_EQ(LogIn(), LOGIN_SUCCESS);
  // Four probes in a row with count 0 show that an answer is not counted as a failure.
  ASSERT_TRUE(Eventually([&] { return ProbeRetries().size() >= 4; }));
  for (int retry : ProbeRetries()) EXPECT_EQ(retry, 0);
  EXPECT_TRUE(sink.OfKind(NOTIFICATION_SERVER_OFFLINE).empty());
  EXPECT_FALSE(log.Has("is not Alive"));
  machine->Logout();
}

TEST_F(Machine, TwoFailedProbesThenAnAnswerResetTheCount) {
  // Slower than in the other tests, so that the mode can be switched between the second and the
  // third probe. With 20ms the third could fail too and take the server offline.
  gatekin::settings::SetProbePeriod(300ms);
  machine->SetNotification(&sink);
  ASSERT_EQ(LogIn(), LOGIN_SUCCESS);
  sim.Server().setProbeMode(dravix::SimServer::ProbeMode::Negative);
  ASSERT_TRUE(Eventually([&] { return ProbeRetries().size() >= 2; }));
  sim.Server().setProbeMode(dravix::SimServer::ProbeMode::Answer);
  ASSERT_TRUE(Eventually([&] { return ProbeRetries().size() >= 4; }));
  machine->Logout();
  const auto retries = ProbeRetries();
  // The probes sent with 0 and 1 fail, the one sent with 2 is answered, and the next starts again
  // at 0. Further probes may follow before the logout, so only the first four are compared.
  EXPECT_EQ(std::vector<int>(retries.begin(), retries.begin() + 4), (std::vector<int>{0, 1, 2, 0}));
  EXPECT_TRUE(log.Has("CheckServerStatus::Execute(): Server 127.0.0.1 is not Alive, Retry Count : "
                      "1 out of 2", 1));
  EXPECT_TRUE(log.Has("Retry Count : 2 out of 2", 1));
  EXPECT_FALSE(log.Has("Failed to connect to server"));
  EXPECT_TRUE(sink.OfKind(NOTIFICATION_SERVER_OFFLINE).empty());
}

TEST_F(Machine, ThreeFailedProbesTakeTheServerOffline) {
  gatekin::settings::SetProbePeriod(20ms);
  machine->SetNotification(&sink);
  ASSERT_EQ(LogIn(), LOGIN_SUCCESS);
  sim.Server().setProbeMode(dravix::SimServer::ProbeMode::Negative);
  ASSERT_TRUE(Eventually([&] { return !sink.OfKind(NOTIFICATION_SERVER_OFFLINE).empty(); }));
  ASSERT_TRUE(log.WaitFor("CheckServerStatus thread stopped for Server 127.0.0.1"));
  // Probes answered before the mode was switched also carry 0. They are dropped from the front
  // until three are left: {0, 0, 0, 1, 2} becomes {0, 1, 2}.
  auto retries = ProbeRetries();
  while (!retries.empty() && retries.front() == 0 && retries.size() > 3) retries.erase(retries.begin());
  EXPECT_EQ(retries, (std::vector<int>{0, 1, 2}));

  const auto offline = sink.OfKind(NOTIFICATION_SERVER_OFFLINE);
  // Exactly one report per loss. It concerns the server and no ticket, so the ids are -1, the
  // owner is null, and the address is what tells the receiver which server is meant.
  ASSERT_EQ(offline.size(), 1u);
  EXPECT_EQ(offline[0].data.owner, nullptr);
  EXPECT_EQ(offline[0].data.param, -1);
  EXPECT_EQ(offline[0].data.ticketId, -1);
  EXPECT_EQ(offline[0].data.ticketType, -1);
  EXPECT_EQ(offline[0].data.serverAddress, kAddress);
  EXPECT_EQ(machine->GetContainer(), nullptr);
  EXPECT_TRUE(machine->IsLoggedIn());  // until the caller reacts
  EXPECT_TRUE(log.Has("CheckServerStatus::Execute(): Failed to connect to server 127.0.0.1", 1));
  machine->Logout();
}

TEST_F(Machine, StoppedServerGoesOfflineWithThreeLines) {
  gatekin::settings::SetProbePeriod(20ms);
  machine->SetNotification(&sink);
  ASSERT_EQ(LogIn(), LOGIN_SUCCESS);
  // A server that cannot be reached counts like one that answers the probe negatively.
  sim.Server().stop();
  ASSERT_TRUE(Eventually([&] { return !sink.OfKind(NOTIFICATION_SERVER_OFFLINE).empty(); }));
  const char* lines[] = {
      "CheckServerStatus::Execute(): Server 127.0.0.1 is not Alive, Retry Count : 1 out of 2",
      "CheckServerStatus::Execute(): Server 127.0.0.1 is not Alive, Retry Count : 2 out of 2",
      "CheckServerStatus::Execute(): Failed to connect to server 127.0.0.1",
  };
  // Read as soon as the sink has the report, without a further wait. The checker therefore has to
  // write its last error line and drop the container before it calls the sink.
  for (const char* line : lines) EXPECT_EQ(log.Find(line, 1).size(), 1u) << line;
  EXPECT_EQ(machine->GetContainer(), nullptr);
  EXPECT_EQ(sink.OfKind(NOTIFICATION_SERVER_OFFLINE).size(), 1u);
}

TEST_F(Machine, LogoutDuringTheWaitStopsTheCheckerAtOnce) {
  ASSERT_EQ(LogIn(), LOGIN_SUCCESS);
  // A checker that has not started yet would write no stop line, so the logout has to wait until
  // it is running.
  ASSERT_TRUE(log.WaitFor("CheckServerStatus::Execute(): CheckServerStatus thread started for Server 127.0.0.1"));
  const auto start = std::chrono::steady_clock::now();
  machine->Logout();
  ASSERT_TRUE(log.WaitFor("CheckServerStatus::Execute(): CheckServerStatus thread stopped for Server 127.0.0.1", 2s));
  // The period is 10 seconds, so ending within 2 shows that the logout wakes the checker instead
  // of letting the wait run out.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  // The first probe comes a full period after the start, so none was sent.
  EXPECT_TRUE(ProbeRetries().empty());
  machine.reset();  // joins nothing that still waits
}

// A log-out asks the checker to stop while the checker may be ending and being deleted by its
// queue: stopping it must never touch a freed checker. Several machines at once load the
// machine as a busy session would (run under ThreadSanitizer by tsan.sh).
TEST_F(Machine, LoggingOutOverAndOverWhileTheCheckersEndIsSafe) {
  // With 1ms a checker can be waiting, probing or ending when the logout arrives.
  gatekin::settings::SetProbePeriod(1ms);
  constexpr int kMachines = 6;
  constexpr int kRounds = 25;
  // Counted and asserted after the join; the six threads add to it at the same time, hence atomic.
  std::atomic<int> failures{0};
  std::vector<std::thread> sessions;
  for (int m = 0; m < kMachines; ++m) {
    sessions.emplace_back([&] {
      // Each thread has its own machine, used for all its 25 rounds, which makes 150 logins. It is
      // destroyed before the thread ends, so after the joins no checker of these sessions can add
      // a line.
      CTarvoMachine session(kAddress);
      for (int i = 0; i < kRounds; ++i) {
        if (session.Login(kUser, kPassword, DRAVIX_CLIENT_KIND_DRIVER, 7, 3, 2, 0) != LOGIN_SUCCESS) ++failures;
        // Even rounds leave time for probes, while odd ones log out right after the login, when
        // the checker may still be queued.
        if (i % 2 == 0) std::this_thread::sleep_for(1ms);  // now and then while it probes
        if (session.Logout() != LOGOUT_DONE) ++failures;
      }
    });
  }
  for (auto& session : sessions) session.join();
  EXPECT_EQ(failures, 0);
  // Every checker that ran has ended by the time its machine is gone; one still queued when its
  // machine went never ran, as a busy machine may leave the last of a session's.
  const auto started = log.Find("CheckServerStatus::Execute(): CheckServerStatus thread started for Server 127.0.0.1");
  const auto stopped = log.Find("CheckServerStatus::Execute(): CheckServerStatus thread stopped for Server 127.0.0.1");
  // Without this the comparison below would also hold if no checker had ever run, as 0 equals 0.
  EXPECT_FALSE(started.empty());
  EXPECT_EQ(stopped.size(), started.size());
}

TEST_F(Machine, NotificationsReachTheSinkInOrderOnTheNotificationWorker) {
  machine->SetNotification(&sink);
  ASSERT_EQ(LogIn(), LOGIN_SUCCESS);
  machine->SetAcceptNotification(true);
  const int job = sim.Server().createTicket(3);
  const char* keys[] = {"Job/Name", nullptr};
  ASSERT_TRUE(machine->EnableDisableNotification(3, job, keys));
  // Ten quick changes of one key have to arrive as ten records, in order and not merged into the
  // latest value.
  for (int i = 0; i < 10; ++i)
    sim.Server().setKey(3, job, dravix::KeyValue::scalar("Job/Name", dravix::TicketValue::text(std::to_string(i))));
  ASSERT_TRUE(Eventually([&] { return sink.OfKind(1).size() >= 10; }));
  const auto received = sink.OfKind(1);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(received[i].data.valueText, std::to_string(i));
    EXPECT_EQ(received[i].data.serverAddress, kAddress);
    // The owner is compared through the base class, since that is the pointer type the record is
    // checked against. An offline report carries null here instead.
    EXPECT_EQ(received[i].data.owner, static_cast<DravixMachine*>(machine.get()));
    // One thread delivers all ten, which is what keeps them in order. The check after the loop
    // shows it is not the thread that made the changes.
    EXPECT_EQ(received[i].thread, received[0].thread);
  }
  EXPECT_NE(received[0].thread, std::this_thread::get_id());
  machine->Logout();
}

TEST_F(Machine, WithoutASinkNotificationsAndTheOfflineRecordAreDropped) {
  gatekin::settings::SetProbePeriod(20ms);
  ASSERT_EQ(LogIn(), LOGIN_SUCCESS);
  machine->SetAcceptNotification(true);
  const int job = sim.Server().createTicket(3);
  const char* keys[] = {"Job/Step", nullptr};
  ASSERT_TRUE(machine->EnableDisableNotification(3, job, keys));
  sim.Server().setKey(3, job, dravix::KeyValue::scalar("Job/Step", dravix::TicketValue::text("x")));
  sim.Server().setProbeMode(dravix::SimServer::ProbeMode::Negative);
  // The checker's last line: it has dropped the offline record by then.
  EXPECT_TRUE(log.WaitFor("CheckServerStatus thread stopped for Server 127.0.0.1"));
  EXPECT_TRUE(log.Has("Failed to connect to server 127.0.0.1"));
  // Attached only after the checker has ended: a record that had been held back for a later sink
  // would turn up now.
  machine->SetNotification(&sink);
  machine->Logout();
  EXPECT_TRUE(sink.Records().empty());
}

TEST_F(Machine, DestroyedWhileLoggedInLogsOutQuietly) {
  ASSERT_EQ(LogIn(), LOGIN_SUCCESS);
  machine.reset();
  // Checked right after the reset with no waiting, so the destructor has to finish the logout
  // before it returns.
  EXPECT_EQ(sim.Records(Kind::Logout).size(), 1u);
  EXPECT_EQ(sim.Server().sessionCount(), 0u);
}

}  // namespace
