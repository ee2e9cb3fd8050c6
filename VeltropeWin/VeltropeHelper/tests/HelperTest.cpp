/*
 * Starts the helper as a separate process, sends it semicolon-separated requests over its pipe and
 * judges it by what it leaves behind: named events, the spooler's record of the job, the test
 * driver's list of calls, the log and the exit code. A typical test starts the helper, writes the
 * driver's settings, spools a job, creates the event, sends the request, waits on the event and
 * only then reads the results. The event comes first so that a quick helper cannot set it before
 * the test holds it. Job ids start at 1 in each test, which lets some tests name them outright.
 */
#include "HelperFixture.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace helper_test {
namespace {

// These texts are compared whole with the job's status text, so a change of one character in the
// helper's wording fails the tests.
const std::string kSent = "File sent successfully";
const std::string kNotConfigured = "Job Failed. Configure the Printer through Change Settings on Printer Dialog";
const std::string kFailed = "Failed to send job";

// Sessions whose helper must start belong to a user the system knows: the one running the tests.
std::string CurrentUser() {
  // The entry belongs to the C library and a later lookup may overwrite it, so the name is copied
  // into the returned string at once. An id with no entry falls back to root.
  const passwd* pw = ::getpwuid(::geteuid());
  return pw != nullptr ? pw->pw_name : "root";
}

// A printer with no registry key yields an empty string, not an error, so a test that builds
// expected text from the id should first check that it has one.
std::string UniqueIdOf(const std::string& printer) {
  std::string value;
  if (auto key = plat::RegistryKey::open(std::string(plat::kPrintersKey) + printer)) key->queryString("UniqueID", value);
  return value;
}

struct OptionCase {
  std::vector<std::string> args;
  // True when the helper must open its pipe and run until it is signalled; false when it must end
  // by itself.
  bool serves;
};

TEST_F(HelperTest, OnlyTheWholeOptionsStartTheServingHelper) {
  // Only the letter's case is forgiven: a trailing space, a slash, a second argument or no
  // argument at all each keep the helper from serving.
  const std::vector<OptionCase> cases = {
      {{"-t "}, false}, {{"/t"}, false}, {{"-t", "-s"}, false}, {{}, false},
      {{"-t", std::string(510, 'x')}, false}, {{"-T"}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.empty() ? std::string("(none)") : c.args[0]);
    plat::Process& helper = startHelper(c.args, c.serves);
    if (c.serves) {
      // The pipe is tried before the signal goes out, since a helper that has ended has nothing to
      // connect to.
      EXPECT_TRUE(plat::connectPipe(kPipe).has_value());
      ::kill(helper.pid(), SIGTERM);
    }
    // Both kinds of case must exit with 0: options that start nothing are not reported as an
    // error, and SIGTERM is an orderly end.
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
  // The exact spooler bits, not a mask. A plain failure is paused plus error, 0x1 + 0x2 = 3;
  // result 103 adds 0x400 to give 0x403, and result 105 adds 0x20 to give 0x23. Success is 0x80
  // and a cancelled job 0x100, neither with the failure bits.
  std::uint32_t status;
  std::string text;
  // Whether the job must have left the queue by the time its event is set.
  bool deleted;
};

TEST_F(HelperTest, AJobIsHandedToTheDriverAndItsOutcomeSetOnTheSpoolerJob) {
  startHelper({"-t"});
  // Not configured and a refused stored login are an administrator's to mend (0x400); an
  // unreachable server leaves the job to be sent again (0x20); a cancelled job leaves the queue.
  const std::vector<ResultCase> cases = {
      {0, 0x80, kSent, true},
      {103, 0x403, kNotConfigured, false},
      {101, 3, kFailed, false},
      {104, 3, kFailed, false},
      {7, 3, kFailed, false},
      {105, 0x23, "Waiting for the RIP server: the job goes when it answers", false},
      {106, 0x100, "Job cancelled", true},
      {107, 0x403,
       "Failed to send job. The server refused the printer's stored login: log in again through Change Settings on "
       "Printer Dialog",
       false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    // One helper serves all the cases, so this works only because the driver picks up new settings
    // for each job.
    driverSettings("result=" + std::to_string(c.result) + "\n");
    const auto [id, file] = spoolJob();
    auto processed = plat::NamedEvent::create("Global\\Office" + std::to_string(id) + "JobProcessedEvent");
    ASSERT_TRUE(send("SEND_FILE_COMMAND;Office;" + std::to_string(id) + ";" + file));
    ASSERT_TRUE(processed->wait(10000));
    // findJob also returns a job that has left the queue and reports that through this flag, so
    // finding the job does not prove that it is still queued.
    bool queued = true;
    const auto job = plat::spooler::findJob(id, &queued);
    ASSERT_TRUE(job);
    EXPECT_EQ(job->status, c.status);
    EXPECT_EQ(job->statusText, c.text);
    EXPECT_EQ(queued, !c.deleted);
    const auto pending = plat::pendingRestartDeletions();
    // The spooled file must be listed for deletion at restart whatever the outcome, for jobs that
    // stay queued as well as for those that leave.
    EXPECT_NE(std::find(pending.begin(), pending.end(), file), pending.end());
  }
  const std::string uid = UniqueIdOf("Office");
  // With an empty id the log check for "UniqueID:" below would match any such line and prove
  // nothing.
  ASSERT_FALSE(uid.empty());
  const std::string calls = driverCalls();
  // The text spans a line break, so it also proves order: Initialize comes directly before
  // SendJob. It describes the first case, whose job has id 1.
  EXPECT_TRUE(contains(calls, "Initialize ctx=null\nSendJob ctx=null uid=" + uid + " file=" +
                                  plat::windowsFolder() + "/System32/spool/PRINTERS/job1.ps a=0 b=0 queue=Office"));
  EXPECT_TRUE(contains(calls, "SendJob end\nCleanup ctx=null\n"));
  const std::string log = helperLog();
  EXPECT_TRUE(contains(log, "HandleSendJobRequest: UniqueID:" + uid));
  EXPECT_TRUE(contains(log, "Changing job status of " + uid + ", job id = 1 to File sent successfully"));
}

// A print cancelled before the helper takes its job: the job leaves the queue cancelled and the
// driver never sees it, unless it was left by an earlier helper, when the driver must settle it
// with the server; it ends cancelled all the same.
TEST_F(HelperTest, AJobCancelledBeforeItIsTakenLeavesTheQueueCancelled) {
  startHelper({"-t"});
  // A driver result of 7 would normally end the job as failed with status 3. Seeing "Job
  // cancelled" in the second case therefore shows that the cancellation outweighs the driver's
  // answer.
  driverSettings("result=7\n");
  struct Case {
    std::uint32_t status;
    // Whether the driver must be called for the job; the final state in the queue is the same
    // either way.
    bool handed;
  };
  // The restart bit is what marks a job as left by an earlier helper, so it alone decides between
  // the two cases.
  for (const Case c : {Case{plat::kJobStatusDeleting, false},
                       Case{plat::kJobStatusDeleting | plat::kJobStatusRestart, true}}) {
    SCOPED_TRACE(c.status);
    // The call record grows through the whole test, so its length is kept and only the part added
    // by this case is searched.
    const std::size_t before = driverCalls().size();
    const auto [id, file] = spoolJob();
    ASSERT_TRUE(plat::Printer::open("Office")->setJob(id, c.status, ""));
    auto processed = plat::NamedEvent::create("Global\\Office" + std::to_string(id) + "JobProcessedEvent");
    ASSERT_TRUE(send("SEND_FILE_COMMAND;Office;" + std::to_string(id) + ";" + file));
    ASSERT_TRUE(processed->wait(10000));
    bool queued = true;
    const auto job = plat::spooler::findJob(id, &queued);
    ASSERT_TRUE(job);
    EXPECT_FALSE(queued);
    EXPECT_EQ(job->status, plat::kJobStatusDeleted);
    EXPECT_EQ(job->statusText, "Job cancelled");
    EXPECT_EQ(contains(driverCalls().substr(before), "SendJob ctx"), c.handed) << driverCalls();
  }
}

TEST_F(HelperTest, IncompleteRequestsAreDroppedWithOneLogLineEachAndTheHelperServesOn) {
  startHelper({"-t"});
  // The job and its file are valid, so each request below can be dropped only for its own defect.
  const auto [id, file] = spoolJob();
  const std::string job = std::to_string(id);
  const std::vector<std::string> dropped = {
      "send_file_command;Office;" + job + ";" + file,  // unknown command
      ";SEND_FILE_COMMAND;Office;" + job + ";" + file,  // empty command
      "SEND_FILE_COMMAND;;" + job + ";" + file,         // empty printer name
      "SEND_FILE_COMMAND;Office",                         // no job id
      "DISPLAY_UI_COMMAND",
  };
  auto processed = plat::NamedEvent::create("Global\\Office" + job + "JobProcessedEvent");
  // A successful send means only that the message was delivered; the sender is not told that it
  // was dropped.
  for (const auto& request : dropped) ASSERT_TRUE(send(request)) << request;
  // An over-long message is not dispatched at all.
  {
    // This message is written straight to the pipe as UTF-16 little-endian: 19 characters of
    // command plus 5000 of filler make 5019, or 10038 bytes.
    auto connection = plat::connectPipe(kPipe);
    ASSERT_TRUE(connection);
    std::u16string text = plat::utf8ToUtf16("UPD_PAPERS_COMMAND;").value();
    text.append(5000, u'x');
    connection->writeMessage(plat::utf16ToLeBytes(text));
  }
  // Nothing signals a dropped request, so the log is polled. The exact count, five listed requests
  // plus the over-long one, makes six and rules out a second line for any of them.
  EXPECT_TRUE(eventually([&] { return count(helperLog(), "request dropped") == dropped.size() + 1; })) << helperLog();
  // All six drops are already logged here, so a short wait is enough to show that none of them set
  // the event.
  EXPECT_FALSE(processed->wait(300));
  EXPECT_EQ(driverCalls(), "");
  EXPECT_EQ(plat::spooler::findJob(id)->status, 0u);
  EXPECT_TRUE(contains(helperLog(), "InstanceThread: Client Request String: \"send_file_command;Office;"));
  // The other requests are echoed in the log, but the over-long text must not be.
  EXPECT_FALSE(contains(helperLog(), "UPD_PAPERS_COMMAND;xxx"));

  // The same job is sent once more, properly, to show that the dropped requests neither changed it
  // nor stopped the helper.
  driverSettings("result=0\n");
  ASSERT_TRUE(send("SEND_FILE_COMMAND;Office;" + job + ";" + file));
  EXPECT_TRUE(processed->wait(10000));
  EXPECT_EQ(plat::spooler::findJob(id)->statusText, kSent);
}

struct RefusedCase {
  std::string request;
  std::string event;        // the event the request's client waits on
  std::uint32_t job;        // the job that must end failed (0: none)
};

TEST_F(HelperTest, ARequestRefusedByAFieldCheckFailsItsJobAndSetsItsEventAtOnce) {
  startHelper({"-t"});
  const auto [otherId, otherFile] = spoolJob("Elsewhere");
  // The file exists and can be read, so the refusal must come from where it lies and not from a
  // failed open.
  const std::string outside = root_ + "/outside.ps";
  writeFile(outside, "%!PS\n");
  std::vector<RefusedCase> cases;
  // Builds the request and the event name its client would wait on; an empty printer argument
  // means Office. Names are cut at 129 characters, so for the 300-letter queue the event is
  // "Global\" plus 122 letters, with the id and suffix gone.
  const auto add = [&](const std::string& printer, const std::string& idText, const std::string& file, std::uint32_t job) {
    const std::string queue = printer.empty() ? std::string("Office") : printer;
    cases.push_back({"SEND_FILE_COMMAND;" + queue + ";" + idText + ";" + file,
                     ("Global\\" + queue + idText + "JobProcessedEvent").substr(0, 129), job});
  };
  auto [a, aFile] = spoolJob();
  add("", std::to_string(a), outside, a);  // not the job's spooled file
  auto [b, bFile] = spoolJob();
  add("", std::to_string(b), std::to_string(b), b);  // the path is the job id
  add("", std::to_string(otherId), otherFile, 0);      // another queue's job
  add("Elsewhere", std::to_string(otherId), otherFile, 0);  // not this driver's printer
  add("Nobody", "1", aFile, 0);
  auto [c, cFile] = spoolJob();
  // The event keeps the id text as sent, letter included, although no job can be found from it.
  // That is why job c must still have status 0 at the end.
  add("", "x" + std::to_string(c), cFile, 0);  // no number: job 0
  add(std::string(300, 'O'), "1", aFile, 0);   // longer than a queue name
  for (const auto& refused : cases) {
    SCOPED_TRACE(refused.request);
    auto processed = plat::NamedEvent::create(refused.event);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(send(refused.request));
    ASSERT_TRUE(processed->wait(3000));
    // The wait allows three seconds but the answer must come within two, so a refusal that is
    // merely slow fails too.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2000ms);
    if (refused.job != 0) {
      const auto job = plat::spooler::findJob(refused.job);
      EXPECT_EQ(job->status, plat::kJobStatusPaused | plat::kJobStatusError);
      EXPECT_EQ(job->statusText, kFailed);
    }
  }
  EXPECT_EQ(plat::spooler::findJob(otherId)->status, 0u);  // another printer's job is left alone
  EXPECT_EQ(plat::spooler::findJob(c)->status, 0u);
  // A settings request for another driver's printer is refused in the same way: its closed event
  // is set although no window was opened.
  auto closed = plat::NamedEvent::create("Global\\ElsewhereDisplayClosedEvent");
  ASSERT_TRUE(send("DISPLAY_UI_COMMAND;Elsewhere"));
  EXPECT_TRUE(closed->wait(3000));
  EXPECT_EQ(driverCalls(), "");
}

TEST_F(HelperTest, APrintCommandWhoseRequestIsRefusedEndsAtOnceWithTheFailure) {
  startHelper({"-t"});
  // At 270 letters the name overflows the field, yet the event can still match: both sides need
  // only its first 122 letters after "Global\".
  const std::string name(270, 'P');  // the spooler takes it; the helper's field holds 263
  addPrinter(name);
  writeFile(work_ + "/doc.ps", "%!PS\nshowpage\n");
  const auto start = std::chrono::steady_clock::now();
  auto print = plat::spawnProcess({fs::path(HELPER_PATH).parent_path().string() + "/veltrope-print", "--timeout", "60",
                                   name, work_ + "/doc.ps"});
  ASSERT_TRUE(print);
  ASSERT_TRUE(print->wait(10000));
  // Far below the 60-second timeout given to the command, so it must have ended through the event
  // and not by giving up.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 3000ms);
  EXPECT_EQ(print->exitCode(), 1);
  // The job leaves the queue with the helper's failure.
  EXPECT_TRUE(plat::spooler::snapshot().jobs.empty());
  bool queued = true;
  const auto job = plat::spooler::findJob(1, &queued);
  ASSERT_TRUE(job);
  EXPECT_FALSE(queued);
  EXPECT_EQ(job->status, plat::kJobStatusPaused | plat::kJobStatusError);
  EXPECT_EQ(job->statusText, kFailed);
}

TEST_F(HelperTest, EventNamesKeepTheJobIdTextAndAreCutAt129Characters) {
  startHelper({"-t"});
  // Six jobs are used up so that the next has id 7, which can then be written as "007".
  for (int i = 0; i < 6; ++i) spoolJob();
  const auto [id, file] = spoolJob();
  ASSERT_EQ(id, 7u);
  // The leading zeros must survive in the event name even though the job is looked up as number 7.
  auto processed = plat::NamedEvent::create("Global\\Office007JobProcessedEvent");
  ASSERT_TRUE(send("SEND_FILE_COMMAND;Office;007;" + file));
  EXPECT_TRUE(processed->wait(10000));
  EXPECT_EQ(plat::spooler::findJob(7)->statusText, kSent);

  const std::string longName(140, 'L');
  addPrinter(longName);
  const auto [longId, longFile] = spoolJob(longName);
  // "Global\" and the name make 147 characters, so the cut falls inside the name and no suffix
  // remains. The job event and the settings event below therefore share one name.
  auto cut = plat::NamedEvent::create(("Global\\" + longName).substr(0, 129));
  ASSERT_TRUE(send("SEND_FILE_COMMAND;" + longName + ";" + std::to_string(longId) + ";" + longFile));
  EXPECT_TRUE(cut->wait(10000));
  auto closed = plat::NamedEvent::create(("Global\\" + longName).substr(0, 129));
  driverSettings("display_delay_ms=0\n");
  ASSERT_TRUE(send("DISPLAY_UI_COMMAND;" + longName));
  EXPECT_TRUE(closed->wait(10000));

  // This event has a fixed name; the text after the command plays no part in it.
  auto papers = plat::NamedEvent::create("Global\\VarnockVeltropeQuentaUpdatePapersevent");
  ASSERT_TRUE(send("UPD_PAPERS_COMMAND;anything"));
  EXPECT_TRUE(papers->wait(5000));
}

TEST_F(HelperTest, APrinterWithoutRegistryKeyIsSentWithAnEmptyIdAfterAPause) {
  startHelper({"-t"});
  const auto [id, file] = spoolJob();
  // The key goes only after the job is spooled, so the job itself is sound and just the id is
  // missing.
  ASSERT_TRUE(plat::registryDeleteTree(std::string(plat::kPrintersKey) + "Office"));
  driverSettings("result=103\n");
  auto processed = plat::NamedEvent::create("Global\\Office" + std::to_string(id) + "JobProcessedEvent");
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(send("SEND_FILE_COMMAND;Office;" + std::to_string(id) + ";" + file));
  ASSERT_TRUE(processed->wait(10000));
  // A lower bound: the helper must pause before it goes on without an id, not hand the job over at
  // once.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
  EXPECT_TRUE(contains(driverCalls(), "SendJob ctx=null uid= file="));
  EXPECT_EQ(plat::spooler::findJob(id)->statusText, kNotConfigured);
}

TEST_F(HelperTest, ASecondSettingsRequestForAnOpenWindowIsAnsweredAtOnce) {
  startHelper({"-t"});
  // The 20-second delay is longer than the waits below, so the window can close in time only
  // through the close-window file.
  driverSettings("display_delay_ms=20000\nclose_on_file=1\n");
  auto closed = plat::NamedEvent::create("Global\\OfficeDisplayClosedEvent");
  ASSERT_TRUE(send("DISPLAY_UI_COMMAND;Office"));
  // The first window must be open before the second request goes out, or the second would not meet
  // an open window.
  ASSERT_TRUE(eventually([&] { return contains(driverCalls(), "DisplayUI ctx=null"); }));
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(send("DISPLAY_UI_COMMAND;Office"));
  // Both requests share this event, so it is set once for the refused second request and again
  // when the first window closes.
  ASSERT_TRUE(closed->wait(1000));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1000ms);
  const std::string uid = UniqueIdOf("Office");
  EXPECT_TRUE(contains(helperLog(), " WARNING: HandleDisplayUIRequest: For UniqueID:" + uid +
                                        ", isDisplayingUI returned TRUE. Exiting..."));
  writeFile(root_ + "/close-window", "");
  ASSERT_TRUE(closed->wait(5000));  // the first window closes
  const std::string calls = driverCalls();
  // The whole record is compared, so a second DisplayUI or an extra Initialize would fail here.
  EXPECT_EQ(calls, "Initialize ctx=null\nDisplayUI ctx=null uid=" + uid + " queue=Office\nDisplayUI end\nCleanup ctx=null\n");
}

TEST_F(HelperTest, AJobIsSentWhileASettingsWindowIsOpen) {
  startHelper({"-t"});
  addPrinter("Plotter");
  // The window stays open until the test closes it, after the job.
  driverSettings("display_delay_ms=20000\nclose_on_file=1\nresult=0\n");
  auto closed = plat::NamedEvent::create("Global\\PlotterDisplayClosedEvent");
  ASSERT_TRUE(send("DISPLAY_UI_COMMAND;Plotter"));
  ASSERT_TRUE(eventually([&] { return contains(driverCalls(), "DisplayUI ctx=null"); }));
  const auto [id, file] = spoolJob();
  auto processed = plat::NamedEvent::create("Global\\Office" + std::to_string(id) + "JobProcessedEvent");
  ASSERT_TRUE(send("SEND_FILE_COMMAND;Office;" + std::to_string(id) + ";" + file));
  ASSERT_TRUE(processed->wait(3000));
  EXPECT_EQ(plat::spooler::findJob(id)->statusText, kSent);
  // The job is already done while the window's end is not yet recorded, which proves that the two
  // overlapped.
  EXPECT_FALSE(contains(driverCalls(), "DisplayUI end")) << driverCalls();
  writeFile(root_ + "/close-window", "");
  ASSERT_TRUE(closed->wait(8000));
}

TEST_F(HelperTest, SpooledFilesGoWithTheirJobsAndAtTheNextStart) {
  plat::Process& helper = startHelper({"-t"});
  driverSettings("result=0\n");
  for (int i = 0; i < 2; ++i) {
    const auto [id, file] = spoolJob();
    auto processed = plat::NamedEvent::create("Global\\Office" + std::to_string(id) + "JobProcessedEvent");
    ASSERT_TRUE(send("SEND_FILE_COMMAND;Office;" + std::to_string(id) + ";" + file));
    ASSERT_TRUE(processed->wait(10000));
    // There is no polling, so a sent job's file must be gone before its event is set.
    EXPECT_FALSE(fs::exists(file)) << file;
  }
  // A failed job's file stays for the restart; the next helper's start carries that out.
  driverSettings("result=7\n");
  const auto [failed, failedFile] = spoolJob();
  auto processed = plat::NamedEvent::create("Global\\Office" + std::to_string(failed) + "JobProcessedEvent");
  ASSERT_TRUE(send("SEND_FILE_COMMAND;Office;" + std::to_string(failed) + ";" + failedFile));
  ASSERT_TRUE(processed->wait(10000));
  EXPECT_TRUE(fs::exists(failedFile));
  ::kill(helper.pid(), SIGTERM);
  ASSERT_EQ(exitCodeWithin(helper, 5000ms), 0);
  startHelper({"-t"});
  // Checked without polling as well: the leftover files must be deleted by the time startHelper
  // returns.
  EXPECT_FALSE(fs::exists(failedFile));
  const auto pending = plat::pendingRestartDeletions();
  EXPECT_EQ(std::find(pending.begin(), pending.end(), failedFile), pending.end());
}

TEST_F(HelperTest, ThePrintCommandSpoolsItsCopyForItsOwnerOnly) {
  startHelper({"-t"});
  // Ten minutes outlasts the command's 20-second timeout, so the file is still there when its mode
  // is read.
  driverSettings("send_delay_ms=600000\n");  // the job stays while the driver sends it
  writeFile(work_ + "/doc.ps", "%!PS\nshowpage\n");
  auto print = plat::spawnProcess({fs::path(HELPER_PATH).parent_path().string() + "/veltrope-print", "--timeout", "20",
                                   "Office", work_ + "/doc.ps"});
  ASSERT_TRUE(print);
  ASSERT_TRUE(eventually([&] { return contains(driverCalls(), "SendJob ctx="); }));
  const auto jobs = plat::spooler::snapshot().jobs;
  ASSERT_EQ(jobs.size(), 1u);
  struct stat st {};
  ASSERT_EQ(::stat(jobs[0].spoolFile.c_str(), &st), 0);
  // Read and write for the owner and nothing for group or others; the mask strips the file type
  // bits.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ::kill(print->pid(), SIGTERM);
  EXPECT_TRUE(print->wait(10000));
}

TEST_F(HelperTest, AHelperThatServedOnlyJobsEndsAtItsFirstCheck) {
  ::setenv("VELTROPE_HELPER_CHECK_MS", "1500", 1);
  plat::Process& helper = startHelper({"-t"});
  const auto [id, file] = spoolJob();
  driverSettings("result=0\n");
  auto processed = plat::NamedEvent::create("Global\\Office" + std::to_string(id) + "JobProcessedEvent");
  ASSERT_TRUE(send("SEND_FILE_COMMAND;Office;" + std::to_string(id) + ";" + file));
  ASSERT_TRUE(processed->wait(5000));
  // No signal is sent, so the helper must have ended by itself.
  EXPECT_EQ(exitCodeWithin(helper, 10000ms), 0);
  const std::string log = helperLog();
  // find gives npos, the largest value, for missing text. A missing first line fails this
  // comparison, but a missing second line would pass it, hence the separate check that follows.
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
  // With an idle limit of 0 seconds the context counts as idle at the first check, 300 ms apart.
  EXPECT_TRUE(eventually([&] { return contains(helperLog(), "CleanupThread: Timeup for " + uid); }));
  EXPECT_TRUE(contains(helperLog(), "CleanupThread: ModuleHandle is INVALID"));
  // A wait of 0 only asks whether the process has ended: one settings request is enough to keep
  // the helper running past checks that would end it after jobs alone.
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
                       {2, plat::SessionState::Connected, CurrentUser(), sessionEnv}},
                      2);
  // The list passed to startHelper is built from a full copy of the test's own environment, with
  // the extra settings added at the end.
  plat::Environment env;
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  env.emplace_back("VELTROPE_PLATFORM_SYSTEM=1");
  plat::Process& launcher = startHelper({"-s"}, true, &env);
  // The launcher does not serve; it must end with 0 and leave the copy it started to take the
  // requests.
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
  // The long check interval keeps a helper that has served only jobs from ending itself in the
  // middle of the test.
  plat::Environment one = {"FAKE_DRIVER_MARK=one", "VELTROPE_HELPER_CHECK_MS=600000"};
  plat::Environment two = {"FAKE_DRIVER_MARK=two", "VELTROPE_HELPER_CHECK_MS=600000"};
  plat::writeSessions({{1, plat::SessionState::Active, "first", one}, {2, plat::SessionState::Disconnected, CurrentUser(), two}}, 1);
  plat::Environment env;
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  env.emplace_back("VELTROPE_SESSION_ID=1");
  env.emplace_back("VELTROPE_PLATFORM_SYSTEM=1");
  plat::Process& helper = startHelper({"-t"}, true, &env);
  driverSettings("result=0\n");
  const auto [id, file] = spoolJob();

  // The switch comes after the helper has started in session 1 and before the client sends, so the
  // request itself is what makes the helper notice it.
  plat::writeSessions({{1, plat::SessionState::Disconnected, "first", one}, {2, plat::SessionState::Active, CurrentUser(), two}}, 2);
  auto start = plat::NamedEvent::create(kStartEvent);
  auto processed = plat::NamedEvent::create("Global\\Office" + std::to_string(id) + "JobProcessedEvent");
  ASSERT_TRUE(send("SEND_FILE_COMMAND;Office;" + std::to_string(id) + ";" + file));
  EXPECT_EQ(exitCodeWithin(helper, 5000ms), 0);
  // The old helper must leave without settling the job: no event and no driver call, so that the
  // client knows to send again.
  EXPECT_FALSE(processed->wait(200));
  EXPECT_EQ(driverCalls(), "");

  // The client sends again and the new helper, in session 2, serves it.
  ASSERT_TRUE(eventually([&] {
    // Between the two helpers the send may fail, which counts as one more try and not as a failure
    // of the test.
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
  // rfind with start position 0 can match only at the beginning, so this is a prefix test; the
  // address itself differs from run to run.
  EXPECT_EQ(line.rfind("Exception Code:c0000005, Exception Address:0x", 0), 0u) << line;
  EXPECT_NE(line, "Exception Code:c0000005, Exception Address:0x0\n");
}

TEST_F(HelperTest, AMissingDriverLibraryFailsTheJobAndTheWorkingFolderIsNeverSearched) {
  writeFile(dataFolder_ + "/Config.ini", "[VeltropeHelper]\r\nLogLevel=0\r\n");
  // The library is moved to the working folder, not deleted. A helper that searched there would
  // find it and call the driver, which the empty call record below rules out.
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
