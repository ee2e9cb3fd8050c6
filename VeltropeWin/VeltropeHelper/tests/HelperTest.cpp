#include "HelperFixture.h"

namespace helper_test {
namespace {

const std::string kSent = "File sent successfully";
const std::string kNotConfigured = "Job Failed. Configure the Printer through Change Settings on Printer Dialog";
const std::string kFailed = "Failed to send job";

std::string UniqueIdOf(const std::string& printer) {
  std::string value;
  if (auto key = plat::RegistryKey::open(std::string(plat::kPrintersKey) + printer)) key->queryString("UniqueID", value);
  return value;
}

struct OptionCase {
  std::vector<std::string> args;
  bool serves;
};

TEST_F(HelperTest, OnlyTheWholeOptionsStartTheServingHelper) {
  const std::vector<OptionCase> cases = {
      {{"-t "}, false}, {{"/t"}, false}, {{"-t", "-s"}, false}, {{}, false},
      {{"-t", std::string(510, 'x')}, false}, {{"-T"}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.empty() ? std::string("(none)") : c.args[0]);
    plat::Process& helper = startHelper(c.args, c.serves);
    if (c.serves) {
      EXPECT_TRUE(plat::connectPipe(kPipe).has_value());
      ::kill(helper.pid(), SIGTERM);
    }
    EXPECT_EQ(exitCodeWithin(helper, 5000ms), 0);
  }
  const std::string log = helperLog();
  EXPECT_TRUE(contains(log, "**************************************"));
  EXPECT_TRUE(contains(log, "---------------------"));
  EXPECT_TRUE(contains(log, "ServiceMainProc: " + driverFolder_ + "/Tolvane -t -s"));
  EXPECT_TRUE(contains(log, "Terminate: cleaning all connections"));
}

struct ResultCase {
  int result;
  std::uint32_t status;
  std::string text;
  bool deleted;
};

TEST_F(HelperTest, AJobIsHandedToTheDriverAndItsOutcomeSetOnTheSpoolerJob) {
  startHelper({"-t"});
  const std::vector<ResultCase> cases = {{0, 0x80, kSent, true},
                                         {103, 3, kNotConfigured, false},
                                         {101, 3, kFailed, false},
                                         {104, 3, kFailed, false},
                                         {7, 3, kFailed, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    driverSettings("result=" + std::to_string(c.result) + "\n");
    const auto [id, file] = spoolJob();
    auto processed = plat::NamedEvent::create("Global\\Office" + std::to_string(id) + "JobProcessedEvent");
    ASSERT_TRUE(send("SEND_FILE_COMMAND;Office;" + std::to_string(id) + ";" + file));
    ASSERT_TRUE(processed->wait(10000));
    bool queued = true;
    const auto job = plat::spooler::findJob(id, &queued);
    ASSERT_TRUE(job);
    EXPECT_EQ(job->status, c.status);
    EXPECT_EQ(job->statusText, c.text);
    EXPECT_EQ(queued, !c.deleted);
    const auto pending = plat::pendingRestartDeletions();
    EXPECT_NE(std::find(pending.begin(), pending.end(), file), pending.end());
  }
  const std::string uid = UniqueIdOf("Office");
  ASSERT_FALSE(uid.empty());
  const std::string calls = driverCalls();
  EXPECT_TRUE(contains(calls, "Initialize ctx=null\nSendJob ctx=null uid=" + uid + " file=" +
                                  plat::windowsFolder() + "/System32/spool/PRINTERS/job1.ps a=0 b=0 queue=Office"));
  EXPECT_TRUE(contains(calls, "SendJob end\nCleanup ctx=null\n"));
  const std::string log = helperLog();
  EXPECT_TRUE(contains(log, "HandleSendJobRequest: UniqueID:" + uid));
  EXPECT_TRUE(contains(log, "Changing job status of " + uid + ", job id = 1 to File sent successfully"));
}

TEST_F(HelperTest, RequestsThatFailAFieldCheckAreDroppedAndTheHelperServesOn) {
  startHelper({"-t"});
  const auto [id, file] = spoolJob();
  const auto [otherId, otherFile] = spoolJob("Elsewhere");
  const std::string job = std::to_string(id);
  const std::string outside = root_ + "/outside.ps";
  writeFile(outside, "%!PS\n");
  const std::vector<std::string> dropped = {
      "send_file_command;Office;" + job + ";" + file,
      ";SEND_FILE_COMMAND;Office;" + job + ";" + file,
      "SEND_FILE_COMMAND;;" + job + ";" + file,
      "SEND_FILE_COMMAND;Office;" + job,                       // the file path is "<job>"
      "SEND_FILE_COMMAND;Office;" + job + ";" + outside,       // not the job's spooled file
      "SEND_FILE_COMMAND;Office;" + std::to_string(otherId) + ";" + otherFile,  // another queue's job
      "SEND_FILE_COMMAND;Elsewhere;" + std::to_string(otherId) + ";" + otherFile,  // not this driver's
      "SEND_FILE_COMMAND;Nobody;" + job + ";" + file,
      "SEND_FILE_COMMAND;Office;x" + job + ";" + file,        // no number: job 0
      "SEND_FILE_COMMAND;" + std::string(300, 'O') + ";" + job + ";" + file,
      "DISPLAY_UI_COMMAND;Elsewhere",
      "DISPLAY_UI_COMMAND",
  };
  auto processed = plat::NamedEvent::create("Global\\Office" + job + "JobProcessedEvent");
  for (const auto& request : dropped) ASSERT_TRUE(send(request)) << request;
  // An over-long message is not dispatched at all.
  {
    auto connection = plat::connectPipe(kPipe);
    ASSERT_TRUE(connection);
    std::u16string text = plat::utf8ToUtf16("UPD_PAPERS_COMMAND;").value();
    text.append(5000, u'x');
    connection->writeMessage(plat::utf16ToLeBytes(text));
  }
  EXPECT_FALSE(processed->wait(500));
  EXPECT_TRUE(eventually([&] { return contains(helperLog(), "request dropped, \"Nobody\" is no printer"); }));
  EXPECT_EQ(driverCalls(), "");
  EXPECT_EQ(plat::spooler::findJob(id)->status, 0u);
  EXPECT_TRUE(contains(helperLog(), "InstanceThread: Client Request String: \"send_file_command;Office;"));
  EXPECT_TRUE(contains(helperLog(), "is not the spooled file of job"));
  EXPECT_FALSE(contains(helperLog(), "UPD_PAPERS_COMMAND;xxx"));

  driverSettings("result=0\n");
  ASSERT_TRUE(send("SEND_FILE_COMMAND;Office;" + job + ";" + file));
  EXPECT_TRUE(processed->wait(10000));
  EXPECT_EQ(plat::spooler::findJob(id)->statusText, kSent);
}

TEST_F(HelperTest, EventNamesKeepTheJobIdTextAndAreCutAt129Characters) {
  startHelper({"-t"});
  for (int i = 0; i < 6; ++i) spoolJob();
  const auto [id, file] = spoolJob();
  ASSERT_EQ(id, 7u);
  auto processed = plat::NamedEvent::create("Global\\Office007JobProcessedEvent");
  ASSERT_TRUE(send("SEND_FILE_COMMAND;Office;007;" + file));
  EXPECT_TRUE(processed->wait(10000));
  EXPECT_EQ(plat::spooler::findJob(7)->statusText, kSent);

  const std::string longName(140, 'L');
  addPrinter(longName);
  const auto [longId, longFile] = spoolJob(longName);
  auto cut = plat::NamedEvent::create(("Global\\" + longName).substr(0, 129));
  ASSERT_TRUE(send("SEND_FILE_COMMAND;" + longName + ";" + std::to_string(longId) + ";" + longFile));
  EXPECT_TRUE(cut->wait(10000));
  auto closed = plat::NamedEvent::create(("Global\\" + longName).substr(0, 129));
  driverSettings("display_delay_ms=0\n");
  ASSERT_TRUE(send("DISPLAY_UI_COMMAND;" + longName));
  EXPECT_TRUE(closed->wait(10000));

  auto papers = plat::NamedEvent::create("Global\\VarnockVeltropeQuentaUpdatePapersevent");
  ASSERT_TRUE(send("UPD_PAPERS_COMMAND;anything"));
  EXPECT_TRUE(papers->wait(5000));
}

TEST_F(HelperTest, APrinterWithoutRegistryKeyIsSentWithAnEmptyIdAfterAPause) {
  startHelper({"-t"});
  const auto [id, file] = spoolJob();
  ASSERT_TRUE(plat::registryDeleteTree(std::string(plat::kPrintersKey) + "Office"));
  driverSettings("result=103\n");
  auto processed = plat::NamedEvent::create("Global\\Office" + std::to_string(id) + "JobProcessedEvent");
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(send("SEND_FILE_COMMAND;Office;" + std::to_string(id) + ";" + file));
  ASSERT_TRUE(processed->wait(10000));
  EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
  EXPECT_TRUE(contains(driverCalls(), "SendJob ctx=null uid= file="));
  EXPECT_EQ(plat::spooler::findJob(id)->statusText, kNotConfigured);
}

TEST_F(HelperTest, ASecondSettingsRequestForAnOpenWindowIsAnsweredAtOnce) {
  startHelper({"-t"});
  driverSettings("display_delay_ms=1500\n");
  auto closed = plat::NamedEvent::create("Global\\OfficeDisplayClosedEvent");
  ASSERT_TRUE(send("DISPLAY_UI_COMMAND;Office"));
  ASSERT_TRUE(eventually([&] { return contains(driverCalls(), "DisplayUI ctx=null"); }));
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(send("DISPLAY_UI_COMMAND;Office"));
  ASSERT_TRUE(closed->wait(1000));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1000ms);
  const std::string uid = UniqueIdOf("Office");
  EXPECT_TRUE(contains(helperLog(), " WARNING: HandleDisplayUIRequest: For UniqueID:" + uid +
                                        ", isDisplayingUI returned TRUE. Exiting..."));
  ASSERT_TRUE(closed->wait(5000));  // the first window closes
  const std::string calls = driverCalls();
  EXPECT_EQ(calls, "Initialize ctx=null\nDisplayUI ctx=null uid=" + uid + " queue=Office\nDisplayUI end\nCleanup ctx=null\n");
}

TEST_F(HelperTest, AJobWaitsForAnOpenSettingsWindowInsteadOfSharingTheDriver) {
  startHelper({"-t"});
  addPrinter("Plotter");
  driverSettings("display_delay_ms=800\nresult=0\n");
  auto closed = plat::NamedEvent::create("Global\\PlotterDisplayClosedEvent");
  ASSERT_TRUE(send("DISPLAY_UI_COMMAND;Plotter"));
  ASSERT_TRUE(eventually([&] { return contains(driverCalls(), "DisplayUI ctx=null"); }));
  const auto [id, file] = spoolJob();
  auto processed = plat::NamedEvent::create("Global\\Office" + std::to_string(id) + "JobProcessedEvent");
  ASSERT_TRUE(send("SEND_FILE_COMMAND;Office;" + std::to_string(id) + ";" + file));
  ASSERT_TRUE(processed->wait(10000));
  ASSERT_TRUE(closed->wait(5000));
  const std::string calls = driverCalls();
  EXPECT_LT(calls.find("Cleanup"), calls.find("SendJob ctx")) << calls;
}

TEST_F(HelperTest, AHelperThatServedOnlyJobsEndsAtItsFirstCheck) {
  ::setenv("VELTROPE_HELPER_CHECK_MS", "1500", 1);
  plat::Process& helper = startHelper({"-t"});
  const auto [id, file] = spoolJob();
  driverSettings("result=0\n");
  auto processed = plat::NamedEvent::create("Global\\Office" + std::to_string(id) + "JobProcessedEvent");
  ASSERT_TRUE(send("SEND_FILE_COMMAND;Office;" + std::to_string(id) + ";" + file));
  ASSERT_TRUE(processed->wait(5000));
  EXPECT_EQ(exitCodeWithin(helper, 10000ms), 0);
  const std::string log = helperLog();
  EXPECT_LT(log.find("CleanupThread: iContextCount is zero. Terminating the exe"),
            log.find("Terminate: cleaning all connections"));
  EXPECT_NE(log.find("Terminate: cleaning all connections"), std::string::npos);
}

TEST_F(HelperTest, AfterASettingsRequestTheHelperRunsOnAndReportsTheIdleContext) {
  ::setenv("VELTROPE_HELPER_CHECK_MS", "300", 1);
  ::setenv("VELTROPE_HELPER_IDLE_S", "0", 1);
  plat::Process& helper = startHelper({"-t"});
  auto closed = plat::NamedEvent::create("Global\\OfficeDisplayClosedEvent");
  ASSERT_TRUE(send("DISPLAY_UI_COMMAND;Office"));
  ASSERT_TRUE(closed->wait(5000));
  const std::string uid = UniqueIdOf("Office");
  EXPECT_TRUE(eventually([&] { return contains(helperLog(), "CleanupThread: Timeup for " + uid); }));
  EXPECT_TRUE(contains(helperLog(), "CleanupThread: ModuleHandle is INVALID"));
  EXPECT_FALSE(helper.wait(0));
  EXPECT_FALSE(contains(helperLog(), "iContextCount is zero"));
  ::kill(helper.pid(), SIGINT);
  EXPECT_EQ(exitCodeWithin(helper, 5000ms), 0);
}

TEST_F(HelperTest, TheLauncherStartsTheInstalledHelperInTheActiveSession) {
  // Session 1 is disconnected; the console session 2 carries the user's environment.
  plat::Environment sessionEnv = {"FAKE_DRIVER_MARK=session-two", "VELTROPE_HELPER_CHECK_MS=600000",
                                  "VELTROPE_HELPER_DRAIN_MS=100"};
  plat::writeSessions({{1, plat::SessionState::Disconnected, "someone", {}},
                       {2, plat::SessionState::Connected, "operator", sessionEnv}},
                      2);
  plat::Environment env;
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  env.emplace_back("VELTROPE_PLATFORM_SYSTEM=1");
  plat::Process& launcher = startHelper({"-s"}, true, &env);
  EXPECT_EQ(exitCodeWithin(launcher, 5000ms), 0);
  driverSettings("result=0\n");
  const auto [id, file] = spoolJob();
  auto processed = plat::NamedEvent::create("Global\\Office" + std::to_string(id) + "JobProcessedEvent");
  ASSERT_TRUE(send("SEND_FILE_COMMAND;Office;" + std::to_string(id) + ";" + file));
  ASSERT_TRUE(processed->wait(10000));
  // The copy runs in the console session (no session is active), with that session's
  // environment, in the launcher's folder.
  EXPECT_TRUE(contains(driverCalls(), "session=2 mark=session-two cwd=" + work_)) << driverCalls();
}

TEST_F(HelperTest, AClientAfterASessionSwitchMakesTheHelperMoveToTheNewSession) {
  plat::Environment one = {"FAKE_DRIVER_MARK=one", "VELTROPE_HELPER_CHECK_MS=600000"};
  plat::Environment two = {"FAKE_DRIVER_MARK=two", "VELTROPE_HELPER_CHECK_MS=600000"};
  plat::writeSessions({{1, plat::SessionState::Active, "first", one}, {2, plat::SessionState::Disconnected, "second", two}}, 1);
  plat::Environment env;
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  env.emplace_back("VELTROPE_SESSION_ID=1");
  env.emplace_back("VELTROPE_PLATFORM_SYSTEM=1");
  plat::Process& helper = startHelper({"-t"}, true, &env);
  driverSettings("result=0\n");
  const auto [id, file] = spoolJob();

  plat::writeSessions({{1, plat::SessionState::Disconnected, "first", one}, {2, plat::SessionState::Active, "second", two}}, 2);
  auto start = plat::NamedEvent::create(kStartEvent);
  auto processed = plat::NamedEvent::create("Global\\Office" + std::to_string(id) + "JobProcessedEvent");
  ASSERT_TRUE(send("SEND_FILE_COMMAND;Office;" + std::to_string(id) + ";" + file));
  EXPECT_EQ(exitCodeWithin(helper, 5000ms), 0);
  EXPECT_FALSE(processed->wait(200));
  EXPECT_EQ(driverCalls(), "");

  // The client sends again and the new helper, in session 2, serves it.
  ASSERT_TRUE(eventually([&] {
    if (!send("SEND_FILE_COMMAND;Office;" + std::to_string(id) + ";" + file)) return false;
    return processed->wait(2000);
  }, 10000ms));
  EXPECT_TRUE(contains(driverCalls(), "session=2 mark=two")) << driverCalls();
}

TEST_F(HelperTest, ADriverCrashLeavesOneLineInTheCrashLogOfTheCurrentFolder) {
  plat::Process& helper = startHelper({"-t"});
  driverSettings("crash=1\n");
  const auto [id, file] = spoolJob();
  ASSERT_TRUE(send("SEND_FILE_COMMAND;Office;" + std::to_string(id) + ";" + file));
  EXPECT_NE(exitCodeWithin(helper, 5000ms), -1000);
  // The faulting instruction, not the null data address the driver wrote to.
  const std::string line = readFile(work_ + "/Tolvane.log");
  EXPECT_EQ(line.rfind("Exception Code:c0000005, Exception Address:0x", 0), 0u) << line;
  EXPECT_NE(line, "Exception Code:c0000005, Exception Address:0x0\n");
}

TEST_F(HelperTest, AMissingDriverLibraryFailsTheJobAndTheWorkingFolderIsNeverSearched) {
  writeFile(dataFolder_ + "/Config.ini", "[VeltropeHelper]\r\nLogLevel=0\r\n");
  fs::rename(driverFolder_ + "/libVeltrope.so", work_ + "/libVeltrope.so");
  startHelper({"-t"});
  driverSettings("result=0\n");
  const auto [id, file] = spoolJob();
  auto processed = plat::NamedEvent::create("Global\\Office" + std::to_string(id) + "JobProcessedEvent");
  ASSERT_TRUE(send("SEND_FILE_COMMAND;Office;" + std::to_string(id) + ";" + file));
  ASSERT_TRUE(processed->wait(10000));
  EXPECT_EQ(plat::spooler::findJob(id)->statusText, kFailed);
  EXPECT_EQ(driverCalls(), "");
  EXPECT_EQ(helperLog(), "");  // LogLevel 0: no log file, requests still served
}

}  // namespace
}  // namespace helper_test
