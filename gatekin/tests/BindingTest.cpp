/*
 * Drives DravixManager against a simulated server and checks three things: the returned codes, the
 * log lines, and the requests the server recorded. TestMachine stands in for a real connection and
 * stores what the notification callback queues. The Binding fixture owns the simulator, manager
 * and machine; JobRoad adds a login and a printable file. Other tests call fGUI2NOTIFICATION
 * directly with hand-built entries, so the parsing is checked without a server. Initialize must
 * come before Login, and Logout before Uninitialize.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <mutex>
#include <stdexcept>

#include <Gatekin/LoginTypes.h>
#include <settara/SticketTypes.h>

#include "DravixMachine.h"
#include "DravixManager.h"
#include "Settings.h"
#include "TestSupport.h"

namespace {

using namespace gatekin::test;
using Kind = dravix::SimRecord::Kind;

// A machine that keeps what the callback queues.
class TestMachine : public DravixMachine {
 public:
  // Owns the data it is handed, so deleting it here is what keeps a delivered notification from
  // leaking.
  void DeliverNotification(CNotifData* data) override { delete data; }
  // Stores a copy, because the pointer is not kept beyond the call; the lock lets a test poll
  // while notifications are still arriving.
  void QueueNotification(const CNotifData* data) override {
    std::lock_guard lock(mutex_);
    queued_.push_back(*data);
  }
  // Opens or closes the gate that DravixMachine's flag puts before most notification kinds.
  void Accept(bool on) { acceptNotifications_ = on; }
  // Returns a copy made under the lock, so callers can loop over it while the callback goes on
  // appending.
  std::vector<CNotifData> Queued() {
    std::lock_guard lock(mutex_);
    return queued_;
  }

 private:
  std::mutex mutex_;
  std::vector<CNotifData> queued_;
};

// Gives each test a fresh simulator, manager and machine. Members are built in declaration order
// and destroyed in reverse, so the machine and manager go before the server, and the log capture
// outlasts them all.
class Binding : public ::testing::Test {
 protected:
  // A failed ASSERT leaves only this helper, not the calling test, which then runs on without a
  // session.
  void LogIn(const char* user = kUser, const char* password = kPassword) {
    ASSERT_EQ(manager.Initialize(&machine, user, password, "127.0.0.1", DRAVIX_CLIENT_KIND_DRIVER,
                                 7, 3, 2),
              0);
    ASSERT_EQ(manager.Login(&machine), 0);
  }
  // Runs after every test, including those that never logged in or have already logged out, so the
  // return codes are deliberately not checked.
  void TearDown() override {
    manager.Logout(&machine);
    manager.Uninitialize(&machine);
  }
  // A recorded request shorter than the block gives an all-zero block instead of a read past its
  // end.
  RemoteCommandBlock RequestOf(const dravix::SimRecord& record) {
    RemoteCommandBlock block{};
    if (record.request.size() >= sizeof block) std::memcpy(&block, record.request.data(), sizeof block);
    return block;
  }

  LogCapture log;
  SimFixture sim;
  DravixManager manager;
  TestMachine machine;
};

// A manager that cannot bind its library throws the int 0 from its constructor. Both ways to fail
// are covered: a library that is absent, and one that loads but lacks the entry point.
TEST(BindingLoad, MissingLibraryOrEntryPointThrowsZeroWithItsLine) {
  struct Case {
    const char* library;
    const char* line;
  };
  const Case cases[] = {
      {"libDravixAbsent.so", "DravixManager::DravixManager(): Failed to load libDravixAbsent.so"},
      {"libDravixNoEntry.so",
       "DravixManager::DravixManager(): Failed to get function address of ComGetInterface"},
  };
  for (const auto& c : cases) {
    LogCapture log;
    gatekin::settings::SetDravixLibraryName(c.library);
    // Starts at -1 so that the expected 0 can only come from the catch.
    int thrown = -1;
    try {
      DravixManager manager;
    } catch (int value) {
      thrown = value;
    }
    EXPECT_EQ(thrown, 0) << c.library;
    EXPECT_TRUE(log.Has(c.line, 1)) << c.library;
  }
  // The name is set through a free function and outlives this test, so it is put back for managers
  // built later.
  gatekin::settings::SetDravixLibraryName(DRAVIX_LIBRARY_FILE);
}

// Both fields keep at most 127 bytes. The 200-byte name is cut to exactly 127, while the 128-byte
// password would end on the first half of its last character and so falls back to 126.
TEST_F(Binding, LoginRecordTextsAreCutOnACharacterBoundary) {
  const std::string longName(200, 'u');
  // 126 ASCII bytes and a two-byte character that would straddle the 127-byte limit.
  const std::string straddling = std::string(126, 'p') + "\xC3\xA9";
  ASSERT_EQ(manager.Initialize(&machine, longName.c_str(), straddling.c_str(), "127.0.0.1",
                               DRAVIX_CLIENT_KIND_DRIVER, 1, 0, 0),
            0);
  // The record is already filled by Initialize; no login is needed to inspect it.
  const TLogin& login = machine.LoginRecord();
  EXPECT_EQ(std::string(login.cpUserName), std::string(127, 'u'));
  EXPECT_EQ(std::string(login.cpPassword), std::string(126, 'p'));
  EXPECT_EQ(std::string(login.cpIpServer), "127.0.0.1");
  EXPECT_EQ(login.iPort, 50005);
  EXPECT_EQ(login.iSize, TLOGIN_SIZE);
}

// The prefix is removed once and only at the start: "Tarvo-Server.A.B" becomes "A.B", and
// "MyTarvo-Server.X" stays whole. Without a stored name the machine reports the address it
// connected to.
TEST_F(Binding, ServerNameDropsOnlyALeadingPrefix) {
  struct Case {
    const char* stored;  // null: no name on the server
    const char* expected;
  };
  const Case cases[] = {
      {"Tarvo-Server.Main", "Main"},
      {"MyTarvo-Server.X", "MyTarvo-Server.X"},
      {"Tarvo-Server.A.B", "A.B"},
      {nullptr, "127.0.0.1"},
  };
  for (const auto& c : cases) {
    // Every case logs in with its own machine after the server's name is set, since the name is
    // checked right after that login.
    TestMachine one;
    if (c.stored)
      sim.Server().setKey(0, 0, dravix::KeyValue::scalar("System/ServerName",
                                                         dravix::TicketValue::text(c.stored)));
    else
      sim.Server().setKey(0, 0, dravix::KeyValue::absent("System/ServerName"));
    ASSERT_EQ(manager.Initialize(&one, kUser, kPassword, "127.0.0.1", DRAVIX_CLIENT_KIND_DRIVER, 1,
                                 0, 0),
              0);
    ASSERT_EQ(manager.Login(&one), 0);
    EXPECT_EQ(one.ServerName(), c.expected);
    EXPECT_EQ(std::string(one.LoginRecord().cpIpLocal), "127.0.0.1");
    EXPECT_NE(one.Container(), nullptr);
    // TearDown covers the fixture's machine only, so this one is closed here before it leaves
    // scope.
    manager.Logout(&one);
    manager.Uninitialize(&one);
  }
}

// The library login itself succeeds here, but the container cannot be built without ticket 0 of
// type 0. Login must then undo the session instead of leaving it half open.
TEST_F(Binding, LoginWithoutTheSystemTicketGivesContainerErrorAndLogsOut) {
  ASSERT_TRUE(sim.Server().deleteTicket(0, 0));
  ASSERT_EQ(manager.Initialize(&machine, kUser, kPassword, "127.0.0.1", DRAVIX_CLIENT_KIND_DRIVER,
                               1, 0, 0),
            0);
  EXPECT_EQ(manager.Login(&machine), -2007);
  EXPECT_TRUE(log.Has("DravixManager::GetClientContainer(): Unable to access TT_SYSTEM ticket 0, "
                      "Logging out...",
                      1));
  EXPECT_TRUE(log.Has("DravixManager::Login(): GetClientContainer Failed !!!", 1));
  EXPECT_EQ(machine.Container(), nullptr);
  // One recorded logout shows that the failed Login closed the session itself, before TearDown
  // runs.
  EXPECT_EQ(sim.Records(Kind::Logout).size(), 1u);
}

// The library's code must come back unchanged from Login and appear as a number in the log, so
// callers can tell a wrong password from other failures.
TEST_F(Binding, LoginFailureCodeIsPassedOn) {
  ASSERT_EQ(manager.Initialize(&machine, kUser, "wrong", "127.0.0.1", DRAVIX_CLIENT_KIND_DRIVER, 1,
                               0, 0),
            0);
  EXPECT_EQ(manager.Login(&machine), COMERR_WRONG_PASSWORD);
  EXPECT_TRUE(log.Has("DravixManager::Login(): ComLogin Failed !!! Error code: -2031", 1));
}

// Follows one key change along the whole path: callback registration, subscription, a change on
// the server, and the queued record on the machine.
TEST_F(Binding, CallbackRegistrationAndKeyChangesReachTheMachine) {
  LogIn();
  EXPECT_EQ(manager.SetCallback(&machine), 0);
  EXPECT_GE(machine.NotificationId(), 0);
  EXPECT_TRUE(log.Has("Received iGUINotificationID = " + std::to_string(machine.NotificationId())));
  // Without this the gate would drop the kind 1 notification, and the wait below would time out.
  machine.Accept(true);
  // The key list has no length argument; the null pointer ends it.
  const char* keys[] = {"Job/Name", nullptr};
  const int job = sim.Server().createTicket(3);
  // Subscribed before the key is set, so that the change falls within the subscription.
  ASSERT_TRUE(manager.EnableDisableNotification(&machine, 3, job, keys));
  sim.Server().setKey(3, job, dravix::KeyValue::scalar("Job/Name", dravix::TicketValue::text("poster")));
  // The change may arrive later than setKey returns, so the queue is polled rather than read once.
  ASSERT_TRUE(Eventually([&] {
    for (auto& n : machine.Queued())
      if (n.kind == 1 && n.key == "Job/Name") return true;
    return false;
  }));
  for (auto& n : machine.Queued()) {
    // Other kinds may have been queued as well, and their fields are not what is checked here.
    if (n.kind != 1) continue;
    EXPECT_EQ(n.owner, &machine);
    EXPECT_EQ(n.ticketType, 3);
    EXPECT_EQ(n.ticketId, job);
    EXPECT_EQ(n.valueType, STICKET_TYPE_STRING);
    EXPECT_EQ(n.valueText, "poster");
  }
  // A null key list unsubscribes.
  EXPECT_TRUE(manager.EnableDisableNotification(&machine, 3, job, nullptr));
}

// The library's kind-1 data: 32-byte entries ended by a null key.
struct Entry {
  const char* key;
  int32_t type;
  int32_t unused;
  // With 8-byte pointers this sits at offset 16, and the next entry's value at 32 + 16 = 48; the
  // kind 6 and 15 checks below rely on both offsets.
  const void* value;
  int32_t index;
  int32_t unused2;
};
// 8 + 4 + 4 + 8 + 4 + 4 = 32 bytes. A different size would shift every entry after the first, and
// the callback would read the wrong fields.
static_assert(sizeof(Entry) == 32);

// Neighbouring entries with the same key become one notification. A and C occur once and keep
// their type, number and index; the three B entries collapse into one of type 6 with number 0 and
// index -1, so five entries give three records.
TEST(NotificationCallback, GroupsKeyValuesByKey) {
  TestMachine machine;
  machine.Accept(true);
  const char* a = "A";
  const char* b = "B";
  const char* c = "C";
  const int32_t one = 11;
  const double two = 2.5;
  const int32_t b0 = 1, b1 = 2, b2 = 3;
  Entry entries[] = {
      {a, STICKET_TYPE_INT, 0, &one, -1, 0},    {b, STICKET_TYPE_INT, 0, &b0, 0, 0},
      {b, STICKET_TYPE_INT, 0, &b1, 1, 0},      {b, STICKET_TYPE_INT, 0, &b2, 2, 0},
      {c, STICKET_TYPE_DOUBLE, 0, &two, 4, 0},  {nullptr, 0, 0, nullptr, 0, 0},
  };
  // After the machine come the kind, the parameter, the ticket id, the ticket type and the data;
  // 9, 12 and 3 are read back below in those roles.
  fGUI2NOTIFICATION(&machine, 1, 9, 12, 3, entries);
  const auto queued = machine.Queued();
  ASSERT_EQ(queued.size(), 3u);
  struct Expect {
    const char* key;
    int valueType;
    double number;
    int index;
  };
  // Type 6 stands for an element count in these lists, so B carries no value of its own.
  const Expect expected[] = {{"A", 2, 11, -1}, {"B", 6, 0, -1}, {"C", 3, 2.5, 4}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(queued[i].key, expected[i].key);
    EXPECT_EQ(queued[i].valueType, expected[i].valueType) << expected[i].key;
    EXPECT_EQ(queued[i].numericValue, expected[i].number) << expected[i].key;
    EXPECT_EQ(queued[i].index, expected[i].index) << expected[i].key;
    EXPECT_EQ(queued[i].param, 9);
    EXPECT_EQ(queued[i].ticketId, 12);
    EXPECT_EQ(queued[i].ticketType, 3);
  }
  fGUI2NOTIFICATION(&machine, 1, 9, 12, 3, nullptr);  // kind 1 without data: nothing
  EXPECT_EQ(machine.Queued().size(), 3u);
}

// Covers which field each kind takes its key from, and the gate that holds back most kinds until
// the machine accepts notifications.
TEST(NotificationCallback, ReadsEachKindAndGatesUntilAccepted) {
  TestMachine machine;
  const char* key = "Key/Text";
  const char* text = "value text";
  const int32_t number = 42;
  // One array serves several layouts: offset 0 holds the key, offset 16 the text pointer, and
  // offset 48 the second entry's pointer to 42. Kinds that read different offsets therefore give
  // visibly different results.
  Entry data[] = {{key, STICKET_TYPE_STRING, 0, text, -1, 0},
                  {"n", STICKET_TYPE_INT, 0, &number, -1, 0},
                  {nullptr, 0, 0, nullptr, 0, 0}};
  // The first value is an int, not a text, so a kind that prefers a text value has to fall back to
  // the key.
  Entry numeric[] = {{key, STICKET_TYPE_INT, 0, &number, -1, 0}, {nullptr, 0, 0, nullptr, 0, 0}};

  // Not accepted yet: only kinds 6 and 15 pass.
  fGUI2NOTIFICATION(&machine, 1, 0, 1, 3, numeric);
  fGUI2NOTIFICATION(&machine, 4, -1, 1, 3, nullptr);
  fGUI2NOTIFICATION(&machine, 15, 0, 1, 3, data);
  // Three calls leave one record, so kinds 1 and 4 were dropped at the gate and not stored for
  // later.
  ASSERT_EQ(machine.Queued().size(), 1u);
  EXPECT_EQ(machine.Queued()[0].kind, 15);
  EXPECT_EQ(machine.Queued()[0].key, text);  // type 4: the text at offset 16

  machine.Accept(true);
  fGUI2NOTIFICATION(&machine, 6, 0, 1, 3, data);
  fGUI2NOTIFICATION(&machine, 7, 0, 1, 3, data);
  fGUI2NOTIFICATION(&machine, 9, 0, 1, 3, numeric);
  fGUI2NOTIFICATION(&machine, 4, -1, 5, 3, nullptr);
  const auto queued = machine.Queued();
  // The kind 15 record from before is still at index 0, so the four new calls fill indexes 1 to 4.
  ASSERT_EQ(queued.size(), 5u);
  EXPECT_EQ(queued[1].key, text);
  EXPECT_EQ(queued[1].numericValue, 42);  // kind 6: the int behind the pointer at offset 48
  EXPECT_EQ(queued[2].key, key);          // kind 7: the text at offset 0
  EXPECT_EQ(queued[3].key, key);          // other kinds, not a text value: offset 0
  EXPECT_EQ(queued[3].valueType, STICKET_TYPE_INT);
  EXPECT_EQ(queued[4].kind, 4);
  EXPECT_EQ(queued[4].ticketId, 5);
  // Kind 4 came without data, so key and value type stay empty while the ticket id is still filled
  // in.
  EXPECT_TRUE(queued[4].key.empty());
  EXPECT_EQ(queued[4].valueType, 0);
}

// Without a machine there is nowhere to queue, so the callback logs an error and also appends a
// line to a text file. Neither call may crash, whatever the kind.
TEST(NotificationCallback, MissingUserGoesToTheFallbackFileInTheLogFolder) {
  TempFolder root;
  // Moves the platform root into the temporary folder, so the fallback file lands where the test
  // can read it and is not mixed with a real log.
  setenv("VELTROPE_PLATFORM_ROOT", root.Path().c_str(), 1);
  const std::string folder = root.Path() + "/ProgramData/Zantrel/Zantrel Tarvo Vururazir Driver/Log";
  std::filesystem::create_directories(folder);
  LogCapture log;
  fGUI2NOTIFICATION(nullptr, 1, 0, 0, 0, nullptr);
  // The second call shows that the file is appended to, not overwritten: two calls, two lines.
  fGUI2NOTIFICATION(nullptr, 15, 0, 0, 0, nullptr);
  EXPECT_EQ(log.Find("DravixManager::fGUI2NOTIFICATION(): parameter pUser is NULL - Invalid "
                     "DravixMachine instance !!! ",
                     1)
                .size(),
            2u);
  std::ifstream file(folder + "/Log_TarvoAdapter.txt");
  std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, "pUser is NULL after casting...\npUser is NULL after casting...\n");
  // A relative path would have put the file in the working directory, so its absence there is
  // checked too.
  EXPECT_FALSE(std::filesystem::exists("Log_TarvoAdapter.txt"));
  // The variable belongs to the whole process and would otherwise point later tests at a deleted
  // folder.
  unsetenv("VELTROPE_PLATFORM_ROOT");
}

// Adds a logged-in session and a small PostScript file to Binding, which the job tests send.
class JobRoad : public Binding {
 protected:
  void SetUp() override {
    LogIn();
    job = sim.Root() + "/local/out/poster.ps";
    std::filesystem::create_directories(sim.Root() + "/local/out");
    // The unnamed stream closes at the end of the statement, so the file is complete before a test
    // sends it.
    std::ofstream(job) << "%!PS\nshowpage\n";
  }
  std::string job;
};

// Sending a job runs three commands in a fixed order and then the upload: fetch a handle, create a
// ticket, prepare the job. Values travel between them, so the test compares later requests with
// earlier replies and not just with constants.
TEST_F(JobRoad, CommandsCarryEachFieldAsTheServerRecordedThem) {
  int jobId = 0;
  ASSERT_EQ(manager.SendJob(&machine, 5, 7, 9, job.c_str(), &jobId), 0);
  EXPECT_GT(jobId, 0);

  const auto commands = sim.Records(Kind::Command);
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].name, "remote.get.sendjob.handle");
  EXPECT_EQ(commands[1].name, "remote.system.createticket");
  EXPECT_EQ(commands[2].name, "remote.job.prepare");

  const RemoteCommandBlock handle = RequestOf(commands[0]);
  EXPECT_EQ(handle.tag, DRAVIX_COMMAND_TAG);
  EXPECT_EQ(handle.size, 540);
  EXPECT_EQ(handle.objectId, -1);
  // The handle is requested for the folder of the file, without its name.
  EXPECT_EQ(std::string(handle.text2), sim.Root() + "/local/out");
  RemoteCommandBlock handleReply{};
  // The reply returns the handle in its result field; both the prepare request and the upload must
  // carry the same number.
  std::memcpy(&handleReply, commands[0].reply.data(), sizeof handleReply);

  const RemoteCommandBlock create = RequestOf(commands[1]);
  EXPECT_EQ(create.objectId, -4);
  EXPECT_EQ(create.objectType, 3);
  EXPECT_EQ(create.parameter, 0);
  EXPECT_EQ(create.result, 0);

  const RemoteCommandBlock prepare = RequestOf(commands[2]);
  // The ticket id made by the second command is the job id from here on, and the one handed back
  // to the caller.
  EXPECT_EQ(prepare.objectId, jobId);
  EXPECT_EQ(prepare.objectType, 5);
  EXPECT_EQ(prepare.parameter, handleReply.result);
  // In this request the result field carries an input, the workflow id 7, while the printer id 5
  // travels as the object type.
  EXPECT_EQ(prepare.result, 7);
  // The media id is sent as text, so 9 arrives as "9".
  EXPECT_EQ(std::string(prepare.text1), "9");
  // The local folder is replaced by a $(JOB) placeholder; only the file name is kept.
  EXPECT_EQ(std::string(prepare.text2), "$(JOB)/poster.ps");

  const auto sent = sim.Records(Kind::SendJob);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].name, "poster.ps");
  EXPECT_EQ(sent[0].id, jobId);
  EXPECT_EQ(sent[0].handle, handleReply.result);
  EXPECT_EQ(sent[0].valueA, 0);
  EXPECT_EQ(sent[0].valueB, 0);
  EXPECT_EQ(sent[0].uploadFolder, "$(UPLOADJOB)");
  EXPECT_TRUE(log.Has("DravixManager::SendJob(): Job successfully created - JobID=" +
                      std::to_string(jobId)));
}

// A media id below zero means none: it must not be sent as the text "-1".
TEST_F(JobRoad, NegativeMediaLeavesTheFirstTextEmpty) {
  int jobId = 0;
  ASSERT_EQ(manager.SendJob(&machine, 5, 7, -1, job.c_str(), &jobId), 0);
  const auto prepare = sim.Records(Kind::Command, "remote.job.prepare");
  ASSERT_EQ(prepare.size(), 1u);
  EXPECT_EQ(std::string(RequestOf(prepare[0]).text1), "");
}

// The ticket already exists when preparing fails, so SendJob has to delete it, or the server would
// keep a job without a file. The library's code is returned and the upload is never tried.
TEST_F(JobRoad, FailedPrepareDeletesTheJobTicket) {
  sim.Server().failCommand("remote.job.prepare", COMERR_UNKNOWN_COMMAND);
  int jobId = 0;
  EXPECT_EQ(manager.SendJob(&machine, 5, 7, 9, job.c_str(), &jobId), COMERR_UNKNOWN_COMMAND);
  // The caller's id is reset to -1 and does not keep the number of the deleted ticket.
  EXPECT_EQ(jobId, -1);
  EXPECT_TRUE(log.Has("DravixManager::SendJob(): PrepareJob Failed !!! Error code = -2020", 1));
  const auto created = sim.Records(Kind::Command, "remote.system.createticket");
  ASSERT_EQ(created.size(), 1u);
  RemoteCommandBlock reply{};
  std::memcpy(&reply, created[0].reply.data(), sizeof reply);
  // Confirms that the ticket was really created first; otherwise its absence below would prove
  // nothing.
  EXPECT_EQ(reply.result, 1);
  // The id comes from the recorded reply, since jobId no longer holds it.
  EXPECT_FALSE(sim.Server().hasTicket(3, reply.objectId));
  EXPECT_EQ(sim.Records(Kind::Delete).size(), 1u);
  EXPECT_TRUE(sim.Records(Kind::SendJob).empty());
}

// CreateNewTicket throws on failure, but SendJob catches that and answers -2000. Calling it
// directly at the end shows the exception itself.
TEST_F(JobRoad, TicketCreationFailureBecomesAnErrorCode) {
  // One above the largest ticket id counts as no ticket.
  sim.Server().overrideReply("remote.system.createticket", 8, 0x1000000);
  int jobId = 0;
  EXPECT_EQ(manager.SendJob(&machine, 5, 7, 9, job.c_str(), &jobId), -2000);
  EXPECT_EQ(jobId, -1);
  EXPECT_TRUE(log.Has("DravixManager::CreateNewTicket(): CMD_CREATE_TICKET failed !!!", 1));
  EXPECT_TRUE(log.Has("DravixManager::SendJob(): CreateNewTicket Failed !!!", 1));
  EXPECT_TRUE(sim.Records(Kind::Command, "remote.job.prepare").empty());
  EXPECT_THROW(manager.CreateNewTicket(&machine), std::runtime_error);
}

// A reply whose tag differs from the expected one is taken to have the other byte order. The
// result at byte 20, 0x05000000, has its four bytes reversed and reads as 5.
TEST_F(JobRoad, HandleReplyWithAnotherTagIsByteSwapped) {
  sim.Server().overrideReply("remote.get.sendjob.handle", 0, 0x01020304);
  sim.Server().overrideReply("remote.get.sendjob.handle", 20, 0x05000000);
  EXPECT_EQ(manager.SendJobHandle(&machine, job.c_str()), 5);
}

// The overload with just a number is the liveness probe; its argument travels in the object type.
// A negative answer and a failed command both come back as -2005, so a caller cannot tell them
// apart.
TEST_F(Binding, ProbeAnswersAndFailures) {
  LogIn();
  EXPECT_EQ(manager.SendCommand(&machine, 1), 0);
  const auto probes = sim.Records(Kind::Command, "remote.system.isalive");
  ASSERT_EQ(probes.size(), 1u);
  EXPECT_EQ(RequestOf(probes[0]).objectType, 1);
  EXPECT_EQ(RequestOf(probes[0]).result, -1);
  sim.Server().setProbeMode(dravix::SimServer::ProbeMode::Negative);
  EXPECT_EQ(manager.SendCommand(&machine, 2), -2005);
  sim.Server().failCommand("remote.system.isalive", -2005);
  EXPECT_EQ(manager.SendCommand(&machine, 0), -2005);
  EXPECT_TRUE(log.Has("DravixManager::SendCommand(): remote.system.isalive command failed !!! "
                      "Error code = -2005",
                      1));
}

// IsAlive needs neither Initialize nor Login, and it fills in the local address while it runs. The
// same call is repeated after the server stops to show the change from 0 to -2005.
TEST_F(Binding, UnreachableServerIsNotAlive) {
  EXPECT_EQ(manager.IsAlive(&machine, "127.0.0.1"), 0);
  EXPECT_EQ(std::string(machine.LoginRecord().cpIpLocal), "127.0.0.1");
  sim.Server().stop();
  EXPECT_EQ(manager.IsAlive(&machine, "127.0.0.1"), -2005);
}

// Runs a successful session and a refused login, then searches every captured line for both
// passwords. The return codes are ignored because only the log matters here.
TEST_F(Binding, PasswordNeverReachesALogLine) {
  LogIn();
  manager.SetCallback(&machine);
  manager.SendCommand(&machine, 0);
  manager.Logout(&machine);
  manager.Uninitialize(&machine);
  TestMachine other;
  manager.Initialize(&other, kUser, "Wr0ng-Secret", "127.0.0.1", DRAVIX_CLIENT_KIND_DRIVER, 1, 0, 0);
  manager.Login(&other);
  manager.Uninitialize(&other);
  // Makes sure the Initialize line with its user name was captured; with an empty log the loop
  // below would pass without checking anything.
  ASSERT_TRUE(log.Has("DravixManager::Initialize(): Calling ComInitUTF8Support with Params: "
                      "IP=127.0.0.1, Port=50005, user=operator"));
  for (const auto& line : log.Lines()) {
    EXPECT_EQ(line.text.find(kPassword), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("Wr0ng-Secret"), std::string::npos) << line.text;
  }
}

// Calls every listed operation with a null machine. Each must return its own failure value and log
// a line with its name, without touching the library or the caller's output.
TEST(BindingNullMachine, EveryOperationReportsItsFailure) {
  LogCapture log;
  SimFixture sim;
  DravixManager manager;
  DravixMachine* none = nullptr;
  int jobId = 3;
  RemoteCommandBlock block{};
  TSendJobInfo info{};
  struct Case {
    const char* operation;
    // Results differ in type, so each lambda widens its own to long long; pointers and booleans
    // are turned into 1 or 0 first.
    std::function<long long()> call;
    long long expected;
  };
  const Case cases[] = {
      {"Initialize", [&] { return manager.Initialize(none, "u", "p", "h", 0, 0, 0, 0); }, -1},
      {"Login", [&] { return manager.Login(none); }, -1},
      {"IsAlive", [&] { return manager.IsAlive(none, nullptr); }, -1},
      {"SetCallback", [&] { return manager.SetCallback(none); }, -1},
      {"GetClientContainer", [&] { return manager.GetClientContainer(none) ? 1LL : 0LL; }, 0},
      {"Logout", [&] { return manager.Logout(none); }, -1},
      {"Uninitialize", [&] { return manager.Uninitialize(none); }, -1},
      {"SendCommand", [&] { return manager.SendCommand(none, "x", 540, &block); }, -1},
      {"SendCommand", [&] { return manager.SendCommand(none, 0); }, -2005},
      {"SendCommand2", [&] { return manager.SendCommand2(none, "x", nullptr, nullptr); }, -1},
      {"PutFile", [&] { return manager.PutFile(none, "a", "b"); }, -1},
      {"PutFileInSync", [&] { return manager.PutFileInSync(none, "a", "b"); }, -1},
      {"GetFile", [&] { return manager.GetFile(none, "a", "b"); }, -1},
      {"GetFileInSync", [&] { return manager.GetFileInSync(none, "a", "b"); }, -1},
      {"SendJob", [&] { return manager.SendJob(none, 1, 2, 3, "f", &jobId); }, -2000},
      {"SendJob", [&] { return manager.SendJob(none, &info, "a", "b"); }, -1},
      {"SendJobHandle", [&] { return manager.SendJobHandle(none, "f"); }, -1},
      {"PrepareJob", [&] { return manager.PrepareJob(none, "f", 1, 2, 3, 4, 5); }, -1},
      {"UploadJob", [&] { return manager.UploadJob(none, "f", 1, 0, 2, 0); }, -1},
      {"StopJob", [&] { return manager.StopJob(none, "f"); }, -1},
      {"GetServerInfo", [&] { return manager.GetServerInfo(none, 0, nullptr); }, -1},
      {"GetTicketData", [&] { return manager.GetTicketData(none, 0, 0, 0, nullptr, nullptr); }, -1},
      {"EnableDisableNotification",
       [&] { return manager.EnableDisableNotification(none, 0, 0, nullptr) ? 1LL : 0LL; }, 0},
  };
  for (const auto& c : cases) {
    // Some operations appear twice under one name, so old lines are cleared to keep an earlier
    // case from satisfying the check.
    log.Clear();
    EXPECT_EQ(c.call(), c.expected) << c.operation;
    EXPECT_TRUE(log.Has(std::string("DravixManager::") + c.operation +
                            "(): Invalid DravixMachine instance !!!",
                        1))
        << c.operation;
  }
  log.Clear();
  // CreateNewTicket reports failure by throwing and not by a code, so it cannot share the table.
  try {
    manager.CreateNewTicket(none);
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Failed to create ticket -  Invalid DravixMachine instance");
  }
  EXPECT_TRUE(log.Has("DravixManager::CreateNewTicket(): Invalid DravixMachine instance !!!", 1));
  // Still 3, so SendJob gave up on the null machine before writing to the caller's id.
  EXPECT_EQ(jobId, 3);
}

// These commands take a plain path in the caller's buffer instead of a command block. The buffer
// is 64 bytes but the path has 7 characters, and it must come back unchanged.
TEST_F(Binding, FolderCommandsSendThePathLengthWithoutATag) {
  LogIn();
  char folder[64] = "/tmp/pv";  // 7 characters
  EXPECT_EQ(manager.SendCommand(&machine, DRAVIX_CMD_SET_PREVIEWFOLDER, 64, folder), 0);
  EXPECT_STREQ(folder, "/tmp/pv");
  EXPECT_TRUE(log.Has("DravixManager::SendCommand(): local.set.previewfolder command succeeded", 6));
}

}  // namespace
