// The backend `veltrope` tried as CUPS's own backends are: run by the test with the device URI
// in DEVICE_URI and the job's arguments as the scheduler gives them, against the simulated
// server (in this process), with no scheduler. Each ending is read from the backend's messages
// and its exit code, and what the server stored.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "dravix/DravixInterface.h"
#include "SimulatedMachine.h"
#include "platform/process.h"
#include "platform/spooler.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using e2e::BinFolder;
using e2e::FilesIn;
using e2e::ReadFile;

constexpr const char* kPrinter = "Example roll printer";
constexpr const char* kDeviceUri = "veltrope:/Example%20roll%20printer";

struct BackendRun {
  int code = -1;
  std::string messages;  // what the backend told the scheduler (its standard error)
  bool says(const std::string& line) const { return messages.find(line + "\n") != std::string::npos; }
};

class CupsBackend : public e2e::SimulatedMachine {
 protected:
  void SetUp() override {
    ::unsetenv("CLASS");
    SimulatedMachine::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_EQ(Run({BinFolder() + "/veltrope-install-printer", "install", m_root + "/medium", kPrinter}), 0);
  }
  void TearDown() override {
    SimulatedMachine::TearDown();
    ::unsetenv("CLASS");
  }

  int Run(const std::vector<std::string>& argv) {
    std::string command;
    for (const auto& a : argv) command += " '" + a + "'";
    auto process = plat::spawnProcess({"/bin/bash", "-c", command + " >'" + m_root + "/tool.out' 2>&1"});
    if (!process || !process->wait(120000)) return -1;
    return process->exitCode().value_or(-1);
  }
  void Configure() {
    ASSERT_EQ(Run({BinFolder() + "/veltrope-configure-printer", kPrinter, EXAMPLES_DIR}), 0)
        << ReadFile(m_root + "/tool.out");
    AskStatusOften();
  }

  // The backend as the scheduler starts it for CUPS job 7 of a print with that job-uuid.
  std::optional<plat::Process> StartBackend(const std::string& uuid = "4d1c5e7a-0b3f-4c2e-9a61-7f2d8e5b3c10") {
    const std::string options = "finishings=3 job-uuid=urn:uuid:" + uuid + " document-name-supplied=job.ps";
    const std::string command = "DEVICE_URI='" + std::string(kDeviceUri) + "' exec '" + BinFolder() +
                                "/cups/veltrope' 7 alice job.ps 1 '" + options + "' '" + EXAMPLES_DIR +
                                "/job.ps' 2>'" + m_root + "/backend.err'";
    return plat::spawnProcess({"/bin/bash", "-c", command});
  }
  BackendRun Finish(plat::Process& backend) {
    BackendRun run;
    if (backend.wait(120000)) run.code = backend.exitCode().value_or(-1);
    run.messages = ReadFile(m_root + "/backend.err");
    return run;
  }
  // Whether the running backend said that its job waits for the server, within a minute.
  bool Warned() const {
    const auto said = [&] {
      return ReadFile(m_root + "/backend.err").find("WARNING: Waiting for the RIP server at ") != std::string::npos;
    };
    for (auto until = std::chrono::steady_clock::now() + 60s; !said() && std::chrono::steady_clock::now() < until;)
      std::this_thread::sleep_for(100ms);
    return said();
  }
  BackendRun RunBackend() {
    auto backend = StartBackend();
    if (!backend) return {};
    return Finish(*backend);
  }

  std::string Stored() const { return m_root + "/server/UploadJob"; }
  bool SpoolEmpty() const {
    std::error_code ec;
    const fs::path spool = m_machine + "/Windows/System32/spool/PRINTERS";
    const auto until = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < until) {
      if (plat::spooler::snapshot().jobs.empty() && (!fs::exists(spool) || fs::is_empty(spool, ec))) return true;
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }
};

// Listed for lpinfo, then a job for a printer not yet configured, one sent, one refused by the
// server, one that waits for its server and one cancelled: the messages and exit codes CUPS acts
// on, each from one table of endings.
TEST_F(CupsBackend, EachEndingGivesItsMessageAndExitCode) {
  {
    auto lister =
        plat::spawnProcess({"/bin/bash", "-c", "'" + BinFolder() + "/cups/veltrope' >'" + m_root + "/list.out'"});
    ASSERT_TRUE(lister && lister->wait(10000));
    EXPECT_EQ(lister->exitCode(), 0);
    EXPECT_EQ(ReadFile(m_root + "/list.out").rfind("direct veltrope ", 0), 0u);
  }
  BackendRun unconfigured = RunBackend();
  EXPECT_EQ(unconfigured.code, 4) << unconfigured.messages;
  EXPECT_TRUE(unconfigured.says("ERROR: Job Failed. Configure the Printer through Change Settings on Printer Dialog"
                                " (configuring the printer starts its queue again)"))
      << unconfigured.messages;

  Configure();
  BackendRun sent = RunBackend();
  EXPECT_EQ(sent.code, 0) << sent.messages;
  EXPECT_TRUE(sent.says("INFO: File sent successfully")) << sent.messages;
  EXPECT_EQ(FilesIn(Stored()).size(), 1u);

  m_server->failCommand("remote.job.prepare", COMERR_ACCESS_DENIED);
  BackendRun refused = RunBackend();
  EXPECT_EQ(refused.code, 1) << refused.messages;
  EXPECT_NE(refused.messages.find("ERROR: Failed to send job. The server refused the job: the user may not send it"),
            std::string::npos)
      << refused.messages;
  EXPECT_EQ(FilesIn(Stored()).size(), 1u);
  m_server->clearFaults();

  // A server that cannot be reached: the job waits, says so in words of waiting, and goes once
  // the server is back.
  m_server->stop();
  auto waiting = StartBackend("9e8d7c6b-5a49-4382-a1b0-c9d8e7f6a5b4");
  ASSERT_TRUE(waiting);
  ASSERT_TRUE(Warned()) << ReadFile(m_root + "/backend.err");
  EXPECT_FALSE(waiting->wait(0));
  ASSERT_TRUE(m_server->start());
  BackendRun waited = Finish(*waiting);
  EXPECT_EQ(waited.code, 0) << waited.messages;
  EXPECT_TRUE(waited.says("STATE: +connecting-to-device")) << waited.messages;
  EXPECT_TRUE(waited.says("STATE: -connecting-to-device")) << waited.messages;
  EXPECT_EQ(waited.messages.find("Failed to send job"), std::string::npos) << waited.messages;
  EXPECT_EQ(FilesIn(Stored()).size(), 2u);

  // SIGTERM is CUPS's cancel: a job the server still prepares is not stored; the backend ends 0.
  dravix::SimScript hold;
  hold.hold = true;
  m_server->scriptCommand("remote.job.prepare", hold);
  auto backend = StartBackend("0f1e2d3c-4b5a-4968-8776-a5b4c3d2e1f0");
  ASSERT_TRUE(backend);
  ASSERT_EQ(m_server->waitHeld("remote.job.prepare", 1, 60s), 1u);
  ASSERT_EQ(::kill(backend->pid(), SIGTERM), 0);
  std::this_thread::sleep_for(500ms);
  m_server->clearScript("remote.job.prepare");
  while (m_server->release("remote.job.prepare")) {
  }
  BackendRun cancelled = Finish(*backend);
  EXPECT_EQ(cancelled.code, 0) << cancelled.messages;
  EXPECT_TRUE(cancelled.says("INFO: Job cancelled; the RIP server does not print it")) << cancelled.messages;
  EXPECT_EQ(FilesIn(Stored()).size(), 2u);
  EXPECT_TRUE(SpoolEmpty());
}

// In a class, a printer whose server cannot be reached gives the job back after a short try,
// as CUPS's socket, ipp and lpd backends do: the job leaves the print path, the exit is 1.
TEST_F(CupsBackend, AClassMemberGivesBackAJobItsServerCannotTake) {
  Configure();
  m_server->stop();
  ::setenv("CLASS", "Rolls", 1);
  const auto start = std::chrono::steady_clock::now();
  BackendRun givenBack = RunBackend();
  ::unsetenv("CLASS");
  EXPECT_EQ(givenBack.code, 1) << givenBack.messages;
  EXPECT_LT(std::chrono::steady_clock::now() - start, 20s);
  EXPECT_TRUE(givenBack.says("INFO: Unable to contact printer, queuing on next printer in class."))
      << givenBack.messages;
  EXPECT_EQ(givenBack.messages.find("STATE: +connecting-to-device"), std::string::npos) << givenBack.messages;
  EXPECT_TRUE(SpoolEmpty()) << "the job given back stays on the print path";

}

// The backend is ended outright (as a stopped scheduler ends it) while the server holds the end
// of the upload; the helper finishes the job meanwhile. The print run again with the same
// job-uuid asks the server by the job's name first and sends nothing twice.
TEST_F(CupsBackend, APrintRunAgainAfterItsBackendWasKilledIsSettledByNameAndStoredOnce) {
  Configure();
  dravix::SimScript hold;
  hold.hold = true;
  m_server->scriptCommand("job.end", hold);
  auto killed = StartBackend();
  ASSERT_TRUE(killed);
  ASSERT_EQ(m_server->waitHeld("job.end", 1, 60s), 1u);
  ASSERT_EQ(::kill(killed->pid(), SIGKILL), 0);
  killed->wait(10000);
  m_server->clearScript("job.end");
  while (m_server->release("job.end")) {
  }
  // The helper, in a session of its own, outlived the backend and saw the job stored.
  for (auto until = std::chrono::steady_clock::now() + 30s;
       !plat::spooler::snapshot().jobs.empty() && std::chrono::steady_clock::now() < until;)
    std::this_thread::sleep_for(50ms);
  EXPECT_TRUE(plat::spooler::snapshot().jobs.empty()) << "the helper did not finish the job";
  BackendRun again = RunBackend();
  EXPECT_EQ(again.code, 0) << again.messages;
  EXPECT_EQ(FilesIn(Stored()).size(), 1u) << "the job was stored twice";
  EXPECT_EQ(m_server->preparedJobs().size(), 1u);
  bool asked = false;
  for (const dravix::SimRecord& record : m_server->records()) asked = asked || record.name == "remote.job.findbyname";
  EXPECT_TRUE(asked) << "the server was not asked whether it holds the job";
  EXPECT_TRUE(SpoolEmpty());
}

// The answer to the end of the upload comes after the library's reply time-out (shortened here):
// the job waits, and the print is cancelled while it waits. The server may hold the job, so it
// stays on the print path marked cancelled; the printer's next print asks the server by name and
// aborts it there, then goes itself.
TEST_F(CupsBackend, ACancelWhileTheJobWaitsForALostAnswerIsSettledByTheNextPrint) {
  Configure();
  ::setenv("DRAVIX_REPLY_TIMEOUT_MS", "2000", 1);
  dravix::SimScript hold;
  hold.hold = true;
  m_server->scriptCommand("job.end", hold);
  auto waiting = StartBackend();
  ASSERT_TRUE(waiting);
  ASSERT_EQ(m_server->waitHeld("job.end", 1, 60s), 1u);
  ASSERT_TRUE(Warned()) << ReadFile(m_root + "/backend.err");
  EXPECT_EQ(ReadFile(m_root + "/backend.err").find("refused"), std::string::npos) << ReadFile(m_root + "/backend.err");
  ASSERT_EQ(::kill(waiting->pid(), SIGTERM), 0);
  BackendRun cancelled = Finish(*waiting);
  ::unsetenv("DRAVIX_REPLY_TIMEOUT_MS");
  EXPECT_EQ(cancelled.code, 0) << cancelled.messages;
  const auto queued = plat::spooler::snapshot().jobs;
  ASSERT_EQ(queued.size(), 1u) << "the job whose end is not known left the print path";
  EXPECT_NE(queued[0].status & plat::kJobStatusDeleting, 0u);
  m_server->clearScript("job.end");
  while (m_server->release("job.end")) {
  }
  ASSERT_EQ(m_server->preparedJobs().size(), 1u);
  const int serverJob = m_server->preparedJobs().back().jobId;

  auto nextPrint = StartBackend("5b6c7d8e-9fa0-41b2-83c4-d5e6f708192a");
  ASSERT_TRUE(nextPrint);
  BackendRun next = Finish(*nextPrint);
  EXPECT_EQ(next.code, 0) << next.messages;
  const auto status = m_server->key(3, serverJob, "Job/Display/Status");
  ASSERT_TRUE(status && !status->elements.empty());
  EXPECT_NE(status->elements[0].asDouble(), 1) << "the cancelled job is printed";
  EXPECT_EQ(FilesIn(Stored()).size(), 2u);
  EXPECT_TRUE(SpoolEmpty());
}

}  // namespace
