// The helper under load and abuse: stalled and replaying clients, jobs printed at once from
// cold, and the account the launcher starts it as.
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <regex>
#include <set>

#include "HelperFixture.h"
#include "print_path/placeholder.h"

namespace helper_test {
namespace {

// A job's head as the platform's PostScript driver writes it: the print path spools a job that
// holds its placeholder as it is.
std::string DriverHead() { return "%!PS\n" + std::string(printpath::kTicketPlaceholder) + "\n"; }

std::string PrintCommand() { return fs::path(HELPER_PATH).parent_path().string() + "/veltrope-print"; }

TEST_F(HelperTest, StalledClientsAreDroppedAndAGoodJobIsStillServed) {
  ::setenv("VELTROPE_HELPER_READ_MS", "1000", 1);
  startHelper({"-t"});
  rlimit files{};
  ::getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = std::min<rlim_t>(files.rlim_max, 4096);
  ::setrlimit(RLIMIT_NOFILE, &files);
  ASSERT_GE(files.rlim_cur, 1200u);

  std::vector<plat::PipeConnection> stalled;
  for (int i = 0; i < 1100; ++i) {
    auto connection = plat::connectPipe(kPipe);
    ASSERT_TRUE(connection) << i;
    stalled.push_back(std::move(*connection));
  }
  driverSettings("result=0\n");
  const auto [id, file] = spoolJob();
  auto processed = plat::NamedEvent::create("Global\\Office" + std::to_string(id) + "JobProcessedEvent");
  ASSERT_TRUE(send("SEND_FILE_COMMAND;Office;" + std::to_string(id) + ";" + file));
  ASSERT_TRUE(processed->wait(10000));
  EXPECT_EQ(plat::spooler::findJob(id)->statusText, "File sent successfully");
  // Every stalled client leaves one line when it is dropped.
  EXPECT_TRUE(eventually([&] { return count(helperLog(), "client dropped") == 1100; }, 15000ms))
      << count(helperLog(), "client dropped");
}

// A request repeated while its job is sent, or after the job's outcome, sent or failed, is set:
// the job is sent once.
TEST_F(HelperTest, AReplayedRequestIsRefusedAndTheJobIsSentOnce) {
  startHelper({"-t"});
  for (const auto& [result, text] : {std::pair{0, "File sent successfully"}, std::pair{7, "Failed to send job"}}) {
    SCOPED_TRACE(result);
    const std::size_t sends = count(driverCalls(), "SendJob ctx");
    const std::size_t refusals = count(helperLog(), "request refused, job") + count(helperLog(), "is not a job of this printer");
    driverSettings("result=" + std::to_string(result) + "\nsend_delay_ms=500\n");
    const auto [id, file] = spoolJob();
    const std::string request = "SEND_FILE_COMMAND;Office;" + std::to_string(id) + ";" + file;
    auto processed = plat::NamedEvent::create("Global\\Office" + std::to_string(id) + "JobProcessedEvent");
    ASSERT_TRUE(send(request));
    ASSERT_TRUE(eventually([&] { return count(driverCalls(), "SendJob ctx") == sends + 1; }));
    ASSERT_TRUE(send(request));  // while it is being sent
    ASSERT_TRUE(processed->wait(10000));
    ASSERT_TRUE(send(request));  // after its outcome
    EXPECT_TRUE(eventually([&] {
      return count(helperLog(), "request refused, job") + count(helperLog(), "is not a job of this printer") ==
             refusals + 2;
    })) << helperLog();
    EXPECT_EQ(count(driverCalls(), "SendJob ctx"), sends + 1) << driverCalls();
    EXPECT_EQ(plat::spooler::findJob(id)->statusText, text);
  }
}

TEST_F(HelperTest, RequestTextReachesTheLogWithControlCharactersEscaped) {
  startHelper({"-t"});
  auto papers = plat::NamedEvent::create("Global\\VarnockVeltropeQuentaUpdatePapersevent");
  ASSERT_TRUE(send("UPD_PAPERS_COMMAND;x\r\nTID 0001 -> 00:00:00 -> forged\x1b[2J"));
  ASSERT_TRUE(papers->wait(5000));
  const std::string log = helperLog();
  EXPECT_FALSE(contains(log, "\nTID 0001 -> 00:00:00 -> forged")) << log;
  EXPECT_TRUE(contains(log, "UPD_PAPERS_COMMAND;x\\r\\nTID 0001 -> 00:00:00 -> forged\\x1B[2J\"")) << log;
}

TEST_F(HelperTest, JobsPrintedAtOnceFromColdAllArrive) {
  driverSettings("result=0\n");
  writeFile(work_ + "/doc.ps", "%!PS\nshowpage\n");
  std::vector<plat::Process> prints;
  for (int i = 0; i < 30; ++i) {
    auto print = plat::spawnProcess({PrintCommand(), "--timeout", "60", "Office", work_ + "/doc.ps"}, nullptr, &work_);
    ASSERT_TRUE(print);
    prints.push_back(*print);
  }
  int printed = 0;
  for (auto& print : prints) {
    ASSERT_TRUE(print.wait(90000));
    printed += print.exitCode() == 0 ? 1 : 0;
  }
  EXPECT_EQ(printed, 30);
  EXPECT_EQ(count(driverCalls(), "SendJob ctx"), 30u);
}

// The helper's own periods: its first clean-up check comes 30 seconds after its start, while
// most of the hundred jobs still wait for the one send at a time.
TEST_F(HelperTest, AHundredPrintsAtOnceWithTheHelpersOwnPeriodsAllArriveOnceByteForByte) {
  ::unsetenv("VELTROPE_HELPER_CHECK_MS");
  ::unsetenv("VELTROPE_HELPER_DRAIN_MS");
  driverSettings("result=0\nsend_delay_ms=330\nkeep_copies=1\n");
  constexpr int kPrints = 100;
  std::multiset<std::string> documents;
  std::vector<plat::Process> prints;
  for (int i = 0; i < kPrints; ++i) {
    const std::string text = DriverHead() + "% document " + std::to_string(i) + "\n" + std::string(i * 37, 'x') + "\nshowpage\n";
    const std::string doc = work_ + "/doc" + std::to_string(i) + ".ps";
    writeFile(doc, text);
    documents.insert(text);
    auto print = plat::spawnProcess({PrintCommand(), "--timeout", "240", "Office", doc}, nullptr, &work_);
    ASSERT_TRUE(print);
    prints.push_back(*print);
  }
  int printed = 0;
  for (auto& print : prints) {
    ASSERT_TRUE(print.wait(300000));
    printed += print.exitCode() == 0 ? 1 : 0;
  }
  EXPECT_EQ(printed, kPrints);
  EXPECT_EQ(count(driverCalls(), "SendJob ctx"), static_cast<std::size_t>(kPrints));
  std::multiset<std::string> sent;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(root_ + "/sent", ec)) sent.insert(readFile(entry.path().string()));
  EXPECT_TRUE(sent == documents) << sent.size() << " copies";
  // The check came while jobs waited, and the helper ran on.
  EXPECT_TRUE(contains(helperLog(), "CleanupThread: requests are in progress, the helper runs on")) << helperLog();
}

TEST_F(HelperTest, ASecondServingStartWhileJobsWaitDeletesNoneOfTheirFiles) {
  plat::Process& first = startHelper({"-t"});
  driverSettings("result=0\nsend_delay_ms=100\n");
  std::vector<std::pair<std::uint32_t, std::string>> jobs;
  std::vector<plat::NamedEvent> processed;
  for (int i = 0; i < 20; ++i) {
    jobs.push_back(spoolJob());
    processed.push_back(*plat::NamedEvent::create("Global\\Office" + std::to_string(jobs.back().first) + "JobProcessedEvent"));
    ASSERT_TRUE(send("SEND_FILE_COMMAND;Office;" + std::to_string(jobs.back().first) + ";" + jobs.back().second));
  }
  ASSERT_TRUE(eventually([&] { return contains(driverCalls(), "SendJob ctx"); }));
  // A file the spooler has not deleted yet is still on the list for the restart.
  plat::Process& second = startHelper({"-t"}, false);
  for (auto& event : processed) EXPECT_TRUE(event.wait(30000));
  for (const auto& [id, file] : jobs) EXPECT_EQ(plat::spooler::findJob(id)->statusText, "File sent successfully") << id;
  EXPECT_FALSE(contains(driverCalls(), "no job file")) << driverCalls();
  // The second copy never owned the pipe; it ends at its own check or at the test's end.
  EXPECT_FALSE(second.wait(0));
  EXPECT_FALSE(first.wait(0));
}

// A helper killed while it sends a job: the print hands its request to the next helper, which
// gives the job to the driver again, marked for the restart (the driver asks the server whether
// it arrived); the print ends with that outcome, and the job leaves the queue with its file.
TEST_F(HelperTest, AHelperKilledMidSendLeavesTheJobToItsSuccessorAndThePrintItsOutcome) {
  driverSettings("result=0\nsend_delay_ms=600000\n");
  writeFile(work_ + "/doc.ps", "%!PS\nshowpage\n");
  for (const int result : {7, 0}) {
    SCOPED_TRACE(result);
    const std::size_t before = count(driverCalls(), "SendJob ctx");
    driverSettings("result=0\nsend_delay_ms=600000\n");
    auto print = plat::spawnProcess({PrintCommand(), "--timeout", "300", "Office", work_ + "/doc.ps"}, nullptr, &work_);
    ASSERT_TRUE(print);
    ASSERT_TRUE(eventually([&] { return count(driverCalls(), "SendJob ctx") == before + 1; }, 20000ms));
    const auto jobs = plat::spooler::snapshot().jobs;
    ASSERT_EQ(jobs.size(), 1u);
    const plat::JobInfo job = jobs[0];
    // The driver's stream folder beside the spooled file, as a driver killed mid-send leaves it.
    const std::string streamFolder = job.spoolFile + ".Ab12Cd";
    fs::create_directories(streamFolder);
    ASSERT_EQ(::mkfifo((streamFolder + "/stream").c_str(), 0600), 0);
    // The successor's driver answers at once.
    driverSettings("result=" + std::to_string(result) + "\n");
    plat::killRegisteredProcesses("Tolvane.exe");
    // Far within its own time-out of 300 seconds.
    ASSERT_TRUE(print->wait(30000)) << "the print still waits for a helper that has gone";
    EXPECT_EQ(print->exitCode(), result == 0 ? 0 : 1);
    EXPECT_EQ(count(driverCalls(), "SendJob ctx"), before + 2) << driverCalls();
    EXPECT_TRUE(contains(helperLog(), "job " + std::to_string(job.id) + " of \"Office\" was left unfinished"));
    bool queued = true;
    const auto last = plat::spooler::findJob(job.id, &queued);
    ASSERT_TRUE(last);
    EXPECT_FALSE(queued);
    EXPECT_EQ(last->status, result == 0 ? plat::kJobStatusPrinted : plat::kJobStatusPaused | plat::kJobStatusError);
    EXPECT_TRUE(eventually([&] { return !fs::exists(job.spoolFile); })) << job.spoolFile;
    EXPECT_FALSE(fs::exists(streamFolder));
  }
}

// A process the test started, ended by its id when the test leaves it running.
struct Started {
  plat::Process process;
  ~Started() {
    if (!process.wait(0)) {
      ::kill(process.pid(), SIGKILL);
      process.wait();
    }
  }
};

// Two Properties clicks for one printer: the second caller hears at once that the window is
// open, the first only when its window closes; a window that ends with a failure says so.
TEST_F(HelperTest, EachSettingsCallerIsToldItsOwnOutcome) {
  startHelper({"-t"});
  driverSettings("display_delay_ms=20000\nclose_on_file=1\n");
  Started first{*plat::spawnProcess({PrintCommand(), "--timeout", "60", "--settings", "Office"}, nullptr, &work_)};
  ASSERT_TRUE(eventually([&] { return contains(driverCalls(), "DisplayUI ctx=null"); }));
  Started second{*plat::spawnProcess({PrintCommand(), "--timeout", "60", "--settings", "Office"}, nullptr, &work_)};
  ASSERT_TRUE(second.process.wait(10000)) << "the second caller waits for a window it does not have";
  EXPECT_EQ(second.process.exitCode(), 4);
  EXPECT_FALSE(first.process.wait(500)) << "the first caller was told its window closed while it is open";
  writeFile(root_ + "/close-window", "");
  ASSERT_TRUE(first.process.wait(10000));
  EXPECT_EQ(first.process.exitCode(), 0);

  // A window that could not be shown failed; a login the user cancelled ended as the user chose.
  for (const auto& [result, exitCode] : {std::pair{102, 1}, std::pair{101, 0}}) {
    SCOPED_TRACE(result);
    driverSettings("display_delay_ms=0\ndisplay_result=" + std::to_string(result) + "\n");
    Started ended{*plat::spawnProcess({PrintCommand(), "--timeout", "60", "--settings", "Office"}, nullptr, &work_)};
    ASSERT_TRUE(ended.process.wait(10000));
    EXPECT_EQ(ended.process.exitCode(), exitCode);
  }
  EXPECT_EQ(count(driverCalls(), "DisplayUI end"), 3u);
}

// Twenty jobs each to the window's printer, to one that shares its session and to one that logs
// in elsewhere, printed while a settings window is open: only the last twenty wait for it.
TEST_F(HelperTest, JobsBesideAnOpenWindowRunWhileOnlyThoseThatMustWaitForIt) {
  addPrinter("Plotter");
  addPrinter("Far");
  driverSettings("result=0\nkeep_copies=1\nsend_delay_ms=20\ndisplay_delay_ms=240000\nclose_on_file=1\n"
                 "window_queue=Far\n");
  Started settings{*plat::spawnProcess({PrintCommand(), "--settings", "Office"}, nullptr, &work_)};
  ASSERT_TRUE(eventually([&] { return contains(driverCalls(), "DisplayUI ctx"); }, 20000ms));
  std::multiset<std::string> documents;
  std::vector<std::unique_ptr<Started>> beside, waiting;
  for (int i = 0; i < 60; ++i) {
    const char* printer = i % 3 == 0 ? "Office" : i % 3 == 1 ? "Plotter" : "Far";
    const std::string text = DriverHead() + "% " + std::string(printer) + " " + std::to_string(i) + "\n" +
                             std::string(i * 53, 'x') + "\nshowpage\n";
    const std::string doc = work_ + "/doc" + std::to_string(i) + ".ps";
    writeFile(doc, text);
    documents.insert(text);
    auto print = plat::spawnProcess({PrintCommand(), "--timeout", "240", printer, doc}, nullptr, &work_);
    ASSERT_TRUE(print);
    (i % 3 == 2 ? waiting : beside).push_back(std::make_unique<Started>(*print));
  }
  for (auto& print : beside) {
    ASSERT_TRUE(print->process.wait(120000)) << "a job that shares the window's session waited";
    EXPECT_EQ(print->process.exitCode(), 0);
  }
  EXPECT_FALSE(contains(driverCalls(), "DisplayUI end")) << "the window closed early";
  EXPECT_TRUE(eventually([&] { return count(driverCalls(), "SendJob waits for the window") == 20u; }));
  for (auto& print : waiting) EXPECT_FALSE(print->process.wait(0)) << "sent while the window was open";

  // The window closes: its request ends at once, and the others are sent.
  writeFile(root_ + "/close-window", "");
  ASSERT_TRUE(settings.process.wait(10000));
  EXPECT_EQ(settings.process.exitCode(), 0);
  for (auto& print : waiting) {
    ASSERT_TRUE(print->process.wait(120000));
    EXPECT_EQ(print->process.exitCode(), 0);
  }
  EXPECT_EQ(count(driverCalls(), "SendJob ctx"), 60u);
  std::multiset<std::string> sent;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(root_ + "/sent", ec)) sent.insert(readFile(entry.path().string()));
  EXPECT_TRUE(sent == documents) << sent.size() << " copies";
}

// The helper dies with two settings windows open: the print command's request ends at once
// with the failure, and the next helper releases the client that only waits for its event.
TEST_F(HelperTest, ASettingsRequestEndsWithItsHelperAndTheNextHelperReleasesTheWindowsClients) {
  addPrinter("Plotter");
  startHelper({"-t"});
  driverSettings("display_delay_ms=240000\nclose_on_file=1\n");
  // A client of the print path that only waits for the event.
  auto closed = plat::NamedEvent::create("Global\\OfficeDisplayClosedEvent");
  ASSERT_TRUE(closed);
  ASSERT_TRUE(send("DISPLAY_UI_COMMAND;Office"));
  const std::string log = work_ + "/settings.out";
  Started settings{*plat::spawnProcess(
      {"/bin/sh", "-c", "exec \"$0\" --settings Plotter 2>\"$1\"", PrintCommand(), log}, nullptr, &work_)};
  ASSERT_TRUE(eventually([&] { return count(driverCalls(), "DisplayUI ctx") == 2u; }, 20000ms));
  plat::killRegisteredProcesses("Tolvane.exe");
  ASSERT_TRUE(settings.process.wait(10000)) << "the settings request still waits for a helper that has gone";
  EXPECT_EQ(settings.process.exitCode(), 2);
  EXPECT_TRUE(contains(readFile(log), "the helper ended before the settings window of \"Plotter\" was closed"))
      << readFile(log);
  EXPECT_FALSE(closed->wait(0));

  startHelper({"-t"});
  EXPECT_TRUE(closed->wait(5000)) << helperLog();
  EXPECT_TRUE(contains(helperLog(), "the settings window of \"Office\" was left open by an earlier helper"));
  // A settings request that finds no helper starts one and hears of its own window's end.
  closed->close();
  driverSettings("display_delay_ms=100\n");
  plat::killRegisteredProcesses("Tolvane.exe");
  Started again{*plat::spawnProcess({PrintCommand(), "--timeout", "30", "--settings", "Office"}, nullptr, &work_)};
  ASSERT_TRUE(again.process.wait(30000));
  EXPECT_EQ(again.process.exitCode(), 0);
  EXPECT_EQ(count(driverCalls(), "DisplayUI end"), 1u);
}

// The processes running the installed helper with "-t".
std::vector<int> ServingHelpers(const std::string& program) {
  std::vector<int> pids;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator("/proc", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream in(entry.path() / "cmdline", std::ios::binary);
    const std::string cmdline((std::istreambuf_iterator<char>(in)), {});
    if (cmdline == program + std::string("\0-t\0", 4)) pids.push_back(std::stoi(name));
  }
  return pids;
}

std::string StatusLine(int pid, const std::string& key) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(key + ":", 0) == 0) return line.substr(key.size() + 1);
  }
  return {};
}

TEST_F(HelperTest, TheLauncherStartsTheHelperAsTheSessionsUserAndNeverAsRoot) {
  if (::geteuid() != 0) GTEST_SKIP() << "switching users needs root";
  const passwd* nobody = ::getpwnam("nobody");
  ASSERT_NE(nobody, nullptr);
  const uid_t uid = nobody->pw_uid;
  const gid_t gid = nobody->pw_gid;
  // The user can reach its program and working folders.
  for (fs::path p = work_; p != "/"; p = p.parent_path()) ::chmod(p.c_str(), 0755);
  for (fs::path p = driverFolder_; p.string().size() > root_.size(); p = p.parent_path()) ::chmod(p.c_str(), 0755);
  const std::string program = driverFolder_ + "/Tolvane";
  plat::Environment env;
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);

  plat::writeSessions({{1, plat::SessionState::Active, "no-such-user-here", {"VELTROPE_HELPER_CHECK_MS=600000"}}}, 1);
  plat::Process& refused = startHelper({"-s"}, false, &env);
  EXPECT_EQ(exitCodeWithin(refused, 5000ms), 0);
  std::this_thread::sleep_for(500ms);
  EXPECT_TRUE(ServingHelpers(program).empty()) << "a helper started for an unknown user";

  // The settings and key files are handed to the user; a key setting naming a file outside the
  // data folder (the user holding Config.ini could write one) hands nothing over.
  fs::create_directories(dataFolder_ + "/Keys");
  writeFile(dataFolder_ + "/Keys/private.pem", "key");
  writeFile(work_ + "/elsewhere.pem", "not the user's");
  ::chmod((work_ + "/elsewhere.pem").c_str(), 0644);
  writeFile(dataFolder_ + "/Config.ini", "[VeltropeHelper]\r\nLogLevel=5\r\n[Login]\r\nPasswordPrivateKeyFile=Keys/private.pem\r\n"
                                         "PasswordPublicKeyFile=" + work_ + "/elsewhere.pem\r\n");
  for (const auto* file : {"/Config.ini", "/Keys/private.pem"}) ::chmod((dataFolder_ + file).c_str(), 0640);
  ::chmod((dataFolder_ + "/Keys").c_str(), 0750);
  plat::writeSessions({{1, plat::SessionState::Active, "nobody", {"VELTROPE_HELPER_CHECK_MS=600000", "DISPLAY=:42"}}}, 1);
  plat::Process& launcher = startHelper({"-s"}, false, &env);
  EXPECT_EQ(exitCodeWithin(launcher, 5000ms), 0);
  std::vector<int> started;
  ASSERT_TRUE(eventually([&] { return !(started = ServingHelpers(program)).empty(); }));
  const int pid = started.front();
  const std::string ids = StatusLine(pid, "Uid");
  EXPECT_TRUE(std::regex_match(ids, std::regex("\\s*" + std::to_string(uid) + "\\s+" + std::to_string(uid) + "\\s+" +
                                               std::to_string(uid) + "\\s+" + std::to_string(uid) + "\\s*")))
      << ids;
  EXPECT_TRUE(std::regex_match(StatusLine(pid, "Gid"), std::regex("\\s*" + std::to_string(gid) + "\\s.*")));
  std::ifstream in("/proc/" + std::to_string(pid) + "/environ", std::ios::binary);
  const std::string environment((std::istreambuf_iterator<char>(in)), {});
  EXPECT_TRUE(contains(environment, std::string("USER=nobody\0", 12)));
  EXPECT_TRUE(contains(environment, std::string("HOME=") + nobody->pw_dir + std::string("\0", 1)));
  EXPECT_TRUE(contains(environment, "XDG_RUNTIME_DIR=/run/user/" + std::to_string(uid)));
  EXPECT_TRUE(contains(environment, std::string("DISPLAY=:42\0", 12)));
  // The helper serves its pipe as the user, and the print path (root) reaches it.
  EXPECT_TRUE(eventually([] { return plat::connectPipe(kPipe).has_value(); })) << helperLog();
  const struct {
    std::string path;
    uid_t owner;
    unsigned mode;
  } handed[] = {{dataFolder_ + "/Config.ini", uid, 0600},
                {dataFolder_ + "/Keys/private.pem", uid, 0600},
                {dataFolder_ + "/Keys", uid, 0700},
                {root_ + "/pipe", uid, 0700},
                {work_ + "/elsewhere.pem", 0, 0644}};
  for (const auto& h : handed) {
    struct stat st {};
    ASSERT_EQ(::stat(h.path.c_str(), &st), 0) << h.path;
    EXPECT_EQ(st.st_uid, h.owner) << h.path;
    EXPECT_EQ(st.st_mode & 07777, h.mode) << h.path;
  }
  for (const int p : started) ::kill(p, SIGKILL);
}

}  // namespace
}  // namespace helper_test
