// Printing from any application: a private CUPS scheduler of the test's own, a printer installed
// through the set-up library (which makes its CUPS queue), documents printed with `lp` through
// CUPS's filters, our backend, the helper and the driver library to the simulated server (in
// this process, seeded from the examples). The scheduler runs the backend as root, so the tests
// need root, as CI has.
#include <cups/cups.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Documents.h"
#include "dravix/DravixInterface.h"
#include "SimulatedMachine.h"
#include "platform/process.h"
#include "platform/spooler.h"
#include "print_path/placeholder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using e2e::BinFolder;
using e2e::FilesIn;
using e2e::ReadFile;
using e2e::RunTool;
using e2e::ToolResult;

constexpr const char* kPrinter = "Example roll printer";
constexpr const char* kQueue = "Example_roll_printer";
// What the example configuration customises in the printer's workflow.
constexpr const char* kCustomised = "Output/CopyCount = 3";
// A bound that ends a hang: a held job waits for the scheduler's own retry check.
constexpr auto kJobBound = 180s;

void WriteFile(const fs::path& file, const std::string& text, fs::perms mode = fs::perms::owner_read | fs::perms::owner_write) {
  std::ofstream(file, std::ios::binary) << text;
  fs::permissions(file, mode);
}

// Polls until `done` holds or the bound has passed; the last answer.
template <typename Done>
bool Eventually(Done done, std::chrono::seconds bound = kJobBound) {
  const auto until = std::chrono::steady_clock::now() + bound;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= until) return done();
    std::this_thread::sleep_for(50ms);
  }
  return true;
}

class CupsPrint : public e2e::SimulatedMachine {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "the scheduler runs the backend as root";
    SimulatedMachine::SetUp();
    if (HasFatalFailure()) return;
    // The scheduler's filters run as `lp`, which enters the folder to reach the scheduler's own.
    ASSERT_EQ(::chmod(m_root.c_str(), 0711), 0);
    fs::create_directories(Captured());
    const std::string port = std::to_string(m_server->port());

    // The backend CUPS runs keeps a copy of what CUPS handed it, named by the CUPS job, and runs
    // ours on it.
    const std::string backend = m_root + "/backend";
    // A file handed over stays a file, the filters' output stays the input: the backend makes
    // the copies only of a file.
    WriteFile(backend,
              "#!/bin/sh\n"
              "[ $# -ge 5 ] || exec '" + BinFolder() + "/cups/veltrope' \"$@\"\n"
              "copy='" + Captured() + "'/$1-$(date +%s%N)\n"
              "if [ $# -ge 6 ]; then\n"
              "  cp \"$6\" \"$copy\"\n"
              "  exec '" + BinFolder() + "/cups/veltrope' \"$1\" \"$2\" \"$3\" \"$4\" \"$5\" \"$copy\"\n"
              "fi\n"
              "cat >\"$copy\"\n"
              "exec '" + BinFolder() + "/cups/veltrope' \"$1\" \"$2\" \"$3\" \"$4\" \"$5\" <\"$copy\"\n",
              fs::perms::owner_all);
    // A job the backend gave back would be aborted at CUPS's first retry.
    ::setenv("VT_CUPS_RETRY_SECONDS", "1", 1);
    ::setenv("VT_CUPS_RETRY_LIMIT", "1", 1);
    m_schedulerArgs = {"bash", std::string(SCRIPTS_DIR) + "/private-cups.sh", "start", Scheduler(), backend,
                       "VELTROPE_PLATFORM_ROOT=" + m_machine, std::string(DRAVIX_PORT_OVERRIDE_ENV) + "=" + port,
                       "VELTROPE_PLATFORM_SLEEP_SCALE=0"};
    // The communication library's reply time-out, shortened for the cases of a slow server.
    if (m_replyTimeout.count() > 0)
      m_schedulerArgs.push_back("DRAVIX_REPLY_TIMEOUT_MS=" + std::to_string(m_replyTimeout.count()));
    StartScheduler();
  }

  void StartScheduler() {
    const ToolResult started = RunTool(m_schedulerArgs);
    ASSERT_EQ(started.code, 0) << started.output;
    ASSERT_EQ(started.output.rfind("CUPS_SERVER=", 0), 0u) << started.output;
    const std::string socket = started.output.substr(12, started.output.find('\n') - 12);
    ::setenv("CUPS_SERVER", socket.c_str(), 1);
    cupsSetServer(socket.c_str());
  }
  // As a package update or a restart of the service does: the scheduler ends its jobs' backends.
  void StopScheduler() { RunTool({"bash", std::string(SCRIPTS_DIR) + "/private-cups.sh", "stop", Scheduler()}); }

  void StopServices() override { StopScheduler(); }

  std::string Scheduler() const { return m_root + "/cups"; }
  std::string Captured() const { return m_root + "/captured"; }
  std::string Stored() const { return m_root + "/server/UploadJob"; }
  std::string SpoolFolder() const { return m_machine + "/Windows/System32/spool/PRINTERS"; }

  ToolResult Install(const std::string& printer) {
    return RunTool({BinFolder() + "/veltrope-install-printer", "install", m_root + "/medium", printer});
  }
  // A printer installed with its queue and configured for the example server; the driver asks
  // for a sent job's status at a short period.
  void InstallConfigured(const std::string& printer = kPrinter, const std::string& server = "127.0.0.1") {
    const ToolResult installed = Install(printer);
    ASSERT_EQ(installed.code, 0) << installed.output;
    ASSERT_NE(installed.output.find("Success: CUPS queue " + QueueOf(printer) + " code:0"), std::string::npos)
        << installed.output;
    const ToolResult configured =
        RunTool({BinFolder() + "/veltrope-configure-printer", printer, EXAMPLES_DIR, server});
    ASSERT_EQ(configured.code, 0) << configured.output;
    AskStatusOften();
  }
  static std::string QueueOf(std::string printer) {
    std::replace(printer.begin(), printer.end(), ' ', '_');
    return printer;
  }

  // Prints a file with `lp` and its options: the CUPS job's id.
  int Lp(const fs::path& file, const std::vector<std::string>& options = {}, const std::string& queue = kQueue) {
    std::vector<std::string> argv = {"lp", "-d", queue, "-t", file.filename().string()};
    argv.insert(argv.end(), options.begin(), options.end());
    argv.push_back(file.string());
    const ToolResult lp = RunTool(argv);
    EXPECT_EQ(lp.code, 0) << lp.output;
    const std::string prefix = "request id is " + queue + "-";
    const auto at = lp.output.find(prefix);
    if (at == std::string::npos) {
      ADD_FAILURE() << lp.output;
      return -1;
    }
    return std::stoi(lp.output.substr(at + prefix.size()));
  }

  static std::optional<ipp_jstate_t> JobState(int id) {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    std::optional<ipp_jstate_t> state;
    for (int i = 0; i < count; ++i) {
      if (jobs[i].id == id) state = jobs[i].state;
    }
    cupsFreeJobs(count, jobs);
    return state;
  }
  static bool Completed(int id) { return JobState(id) == IPP_JSTATE_COMPLETED; }

  // What the scheduler shows of a queue: its state, its reasons and its message (the backend's
  // last STATE, WARNING or ERROR line).
  struct QueueShown {
    ipp_pstate_t state = IPP_PSTATE_STOPPED;
    std::vector<std::string> reasons;
    std::string message;
    bool has(const std::string& reason) const {
      return std::find(reasons.begin(), reasons.end(), reason) != reasons.end();
    }
  };
  static QueueShown Queue(const std::string& queue = kQueue) {
    QueueShown shown;
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s", queue.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    if (ipp_attribute_t* state = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM))
      shown.state = static_cast<ipp_pstate_t>(ippGetInteger(state, 0));
    if (ipp_attribute_t* reasons = ippFindAttribute(response, "printer-state-reasons", IPP_TAG_KEYWORD)) {
      for (int i = 0; i < ippGetCount(reasons); ++i) shown.reasons.emplace_back(ippGetString(reasons, i, nullptr));
    }
    if (ipp_attribute_t* message = ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT))
      shown.message = ippGetString(message, 0, nullptr);
    ippDelete(response);
    return shown;
  }
  // The job's last message from the backend.
  static std::string JobMessage(int id) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/jobs/%d", id);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    std::string text;
    if (ipp_attribute_t* message = ippFindAttribute(response, "job-printer-state-message", IPP_TAG_TEXT))
      text = ippGetString(message, 0, nullptr);
    ippDelete(response);
    return text;
  }
  // Every queue prints on: none was stopped by an ending of a send.
  static void ExpectQueuePrintsOn(const std::string& queue = kQueue) {
    const QueueShown shown = Queue(queue);
    EXPECT_NE(shown.state, IPP_PSTATE_STOPPED) << queue << ": " << shown.message;
  }

  // The copies CUPS handed the backend for a job, oldest first.
  std::vector<fs::path> HandedOver(int id) const {
    std::vector<fs::path> copies;
    for (const fs::path& file : FilesIn(Captured())) {
      if (file.filename().string().rfind(std::to_string(id) + "-", 0) == 0) copies.push_back(file);
    }
    return copies;
  }

  // The spool folder, files and folders (the driver's streams) alike.
  std::vector<std::string> SpoolEntries() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(SpoolFolder(), ec)) names.push_back(entry.path().filename());
    return names;
  }
  // The spooled files go in the background once their jobs have left the spooler, and the
  // driver's streams beside them with them.
  bool SpoolEmpty() const {
    const bool empty = Eventually(
        [&] { return plat::spooler::snapshot().jobs.empty() && SpoolEntries().empty(); }, 20s);
    if (!empty) {
      std::string left;
      for (const std::string& name : SpoolEntries()) left += " " + name;
      ADD_FAILURE() << plat::spooler::snapshot().jobs.size() << " jobs queued; left in the spool folder:" << left;
    }
    return empty;
  }

  std::vector<std::string> m_schedulerArgs;
  std::chrono::milliseconds m_replyTimeout{0};  // 0: the library's own
};

// PostScript made by groff and by Ghostscript's ps2write, and a PDF, each printed with `lp`:
// one stored job each, with the printer's customised settings, rendered page for page as what
// CUPS handed the backend, and the CUPS job completed.
TEST_F(CupsPrint, DocumentsPrintedWithLpReachTheServerOnceWithTheirTicketAndPages) {
  InstallConfigured();
  const e2e::Documents made = e2e::MakeDocuments(m_root + "/docs");
  ASSERT_EQ(e2e::RenderedPages(made.groff, m_root + "/pages-original").size(), 4u);
  for (const fs::path& document : {made.groff, made.ps2write, made.pdf}) {
    SCOPED_TRACE(document);
    const std::vector<fs::path> before = FilesIn(Stored());
    const std::size_t prepared = m_server->preparedJobs().size();
    const int id = Lp(document);
    ASSERT_TRUE(Eventually([&] { return Completed(id); })) << "CUPS job " << id << " is not completed";
    const std::vector<fs::path> stored = FilesIn(Stored());
    ASSERT_EQ(stored.size(), before.size() + 1) << "one stored job";
    EXPECT_EQ(m_server->preparedJobs().size(), prepared + 1);
    fs::path job;
    for (const fs::path& file : stored) {
      if (std::find(before.begin(), before.end(), file) == before.end()) job = file;
    }
    const ToolResult ticket = RunTool({BinFolder() + "/veltrope-ticket-dump", job.string()});
    EXPECT_EQ(ticket.code, 0) << ticket.output;
    EXPECT_NE(ticket.output.find(kCustomised), std::string::npos) << ticket.output;
    const std::vector<fs::path> handed = HandedOver(id);
    ASSERT_EQ(handed.size(), 1u);
    const std::string name = document.filename().string();
    const auto storedPages = e2e::RenderedPages(job, m_root + "/pages-stored-" + name);
    const auto handedPages = e2e::RenderedPages(handed[0], m_root + "/pages-handed-" + name);
    EXPECT_EQ(storedPages.size(), 4u);
    EXPECT_TRUE(storedPages == handedPages) << "the stored job renders otherwise than what CUPS handed over";
  }
  EXPECT_TRUE(SpoolEmpty());
}

// With the server down the backend stays with its job, as CUPS's own network backends do: the
// job stays "processing" and the queue says that the RIP is being reached. CUPS would abort a job
// given back to it at its first retry here; this one goes once when the server is back, byte for
// byte what CUPS handed over with the ticket block in place of the placeholder.
TEST_F(CupsPrint, AJobWaitsForAStoppedServerAndGoesOnceWhenItIsBack) {
  InstallConfigured();
  m_server->stop();
  const int id = Lp(fs::path(EXAMPLES_DIR) / "job.ps");
  ASSERT_TRUE(Eventually([&] {
    const QueueShown shown = Queue();
    return shown.has("connecting-to-device") && shown.message.find("cannot be reached") != std::string::npos;
  }, 60s)) << Queue().message;
  // Longer than CUPS's retry interval times its limit.
  std::this_thread::sleep_for(6s);
  EXPECT_EQ(JobState(id), IPP_JSTATE_PROCESSING);
  EXPECT_TRUE(FilesIn(Stored()).empty());

  ASSERT_TRUE(m_server->start());
  const auto back = std::chrono::steady_clock::now();
  ASSERT_TRUE(Eventually([&] { return Completed(id); })) << "CUPS job " << id << " is not completed";
  EXPECT_LT(std::chrono::steady_clock::now() - back, 20s) << "sent long after the server was back";
  EXPECT_FALSE(Queue().has("connecting-to-device"));
  const std::vector<fs::path> stored = FilesIn(Stored());
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(m_server->preparedJobs().size(), 1u);
  const std::vector<fs::path> handed = HandedOver(id);
  ASSERT_EQ(handed.size(), 1u) << "CUPS never tried the job again";
  const std::string sent = ReadFile(handed.back());
  const std::string job = ReadFile(stored[0]);
  // The job as handed over, the ticket block in place of its placeholder line (the example
  // job holds one).
  const std::size_t from = sent.find(printpath::kTicketPlaceholder);
  ASSERT_NE(from, std::string::npos);
  const std::size_t to = sent.find('\n', from) + 1;
  ASSERT_GT(job.size(), sent.size());
  EXPECT_EQ(job.substr(0, from), sent.substr(0, from));
  EXPECT_EQ(job.substr(job.size() - (sent.size() - to)), sent.substr(to));
  const ToolResult ticket = RunTool({BinFolder() + "/veltrope-ticket-dump", stored[0].string()});
  EXPECT_NE(ticket.output.find(kCustomised), std::string::npos) << ticket.output;
  ExpectQueuePrintsOn();
  EXPECT_TRUE(SpoolEmpty());
}

// A cancel reaches the job wherever it is: one the server is still preparing is stopped before
// its upload, and one the server has stored already is aborted there. Nothing is printed; CUPS shows the job cancelled, and the queue prints on.
TEST_F(CupsPrint, ACancelledJobIsNotPrinted) {
  InstallConfigured();
  const struct {
    const char* held;  // where the server keeps the job waiting when the cancel comes
    bool stored;       // the server stored it by then
  } cases[] = {{"remote.job.prepare", false}, {"job.end", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.held);
    const std::size_t storedBefore = FilesIn(Stored()).size();
    dravix::SimScript hold;
    hold.hold = true;
    m_server->scriptCommand(c.held, hold);
    const int id = Lp(fs::path(EXAMPLES_DIR) / "job.ps");
    ASSERT_EQ(m_server->waitHeld(c.held, 1, 60s), 1u);
    ASSERT_EQ(RunTool({"cancel", std::string(kQueue) + "-" + std::to_string(id)}).code, 0);
    // The backend passes the cancel to the print path, where the helper that sends the job looks.
    ASSERT_TRUE(Eventually([&] {
      const auto queued = plat::spooler::snapshot().jobs;
      return queued.size() == 1 && (queued[0].status & plat::kJobStatusDeleting) != 0;
    }, 30s)) << "the cancel did not reach the print path";
    // The server answers a while later, as a busy RIP does.
    std::this_thread::sleep_for(1s);
    m_server->clearScript(c.held);
    while (m_server->release(c.held)) {
    }
    ASSERT_TRUE(Eventually([&] { return JobState(id) == IPP_JSTATE_CANCELED; }, 60s));
    EXPECT_TRUE(SpoolEmpty());
    ASSERT_FALSE(m_server->preparedJobs().empty());
    const int serverJob = m_server->preparedJobs().back().jobId;
    const bool stored = FilesIn(Stored()).size() > storedBefore;
    EXPECT_EQ(stored, c.stored) << "a job stopped before its upload was stored";
    if (stored) {
      EXPECT_TRUE(Eventually([&] {
        const auto status = m_server->key(3, serverJob, "Job/Display/Status");
        return status && !status->elements.empty() && status->elements[0].asDouble() == 4096;
      }, 20s)) << "the stored job is not cancelled on the server";
    } else {
      EXPECT_FALSE(m_server->hasTicket(3, serverJob)) << "the cancelled job's ticket stays on the server";
    }
    ExpectQueuePrintsOn();
  }
}

// The server takes the whole job and the connection drops before its answer (a RIP restarting).
// The outcome is not known: the backend waits for the server, asks it whether it holds the job,
// and reports it sent. Nothing goes twice, the queue prints on.
TEST_F(CupsPrint, AnAnswerLostAfterTheWholeUploadIsSettledWithTheServer) {
  InstallConfigured();
  dravix::SimScript hold;
  hold.hold = true;
  m_server->scriptCommand("job.end", hold);
  const int id = Lp(fs::path(EXAMPLES_DIR) / "job.ps");
  ASSERT_EQ(m_server->waitHeld("job.end", 1, 60s), 1u);
  ASSERT_EQ(FilesIn(Stored()).size(), 1u) << "the server stores the job before it answers";
  m_server->stop();
  std::this_thread::sleep_for(2s);
  m_server->clearFaults();
  ASSERT_TRUE(m_server->start());
  ASSERT_TRUE(Eventually([&] { return Completed(id); })) << "CUPS job " << id << " is not completed";
  EXPECT_EQ(FilesIn(Stored()).size(), 1u) << "the job was stored twice";
  EXPECT_EQ(m_server->preparedJobs().size(), 1u);
  bool asked = false;
  for (const dravix::SimRecord& record : m_server->records())
    asked = asked || record.name == "remote.job.findbyname";
  EXPECT_TRUE(asked) << "the server was not asked whether it holds the job";
  EXPECT_EQ(HandedOver(id).size(), 1u);
  ExpectQueuePrintsOn();
  EXPECT_TRUE(SpoolEmpty());
}

// A job the server refuses fails alone, with the server's reason in the queue's message; the
// queue is not stopped and prints the next job.
TEST_F(CupsPrint, ARefusedJobFailsWithTheServersReasonAndTheQueuePrintsOn) {
  InstallConfigured();
  m_server->failCommand("remote.job.prepare", COMERR_ACCESS_DENIED);
  const int refused = Lp(fs::path(EXAMPLES_DIR) / "job.ps");
  ASSERT_TRUE(Eventually([&] { return JobState(refused) == IPP_JSTATE_ABORTED; }, 60s))
      << "CUPS job " << refused << ": " << JobMessage(refused);
  const std::string reason = "The server refused the job: the user may not send it";
  EXPECT_NE(JobMessage(refused).find(reason), std::string::npos) << JobMessage(refused);
  EXPECT_NE(Queue().message.find(reason), std::string::npos) << Queue().message;
  ExpectQueuePrintsOn();
  EXPECT_TRUE(FilesIn(Stored()).empty());

  m_server->clearFaults();
  const int next = Lp(fs::path(EXAMPLES_DIR) / "job.ps");
  ASSERT_TRUE(Eventually([&] { return Completed(next); })) << "CUPS job " << next << " is not completed";
  EXPECT_EQ(FilesIn(Stored()).size(), 1u);
  EXPECT_TRUE(SpoolEmpty());
}

// A raw job with copies: CUPS hands the backend the file and the count, and the RIP gets that
// many jobs, each once.
TEST_F(CupsPrint, EachCopyOfARawJobReachesTheServer) {
  InstallConfigured();
  const int id = Lp(fs::path(EXAMPLES_DIR) / "job.ps", {"-o", "raw", "-n", "2"});
  ASSERT_TRUE(Eventually([&] { return Completed(id); })) << "CUPS job " << id << " is not completed";
  const std::vector<fs::path> stored = FilesIn(Stored());
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(m_server->preparedJobs().size(), 2u);
  EXPECT_EQ(HandedOver(id).size(), 1u);
  EXPECT_TRUE(SpoolEmpty());
}

// A helper killed while it holds three jobs (one being sent, two waiting for the driver): the
// next helper settles each with the server, which holds none of them, and sends each once.
// No print is reported failed, and no stream the killed driver had made is left.
TEST_F(CupsPrint, AHelperKilledHoldingThreeJobsLeavesEachToItsSuccessorToSendOnce) {
  const std::vector<std::string> printers = {kPrinter, "Studio roll", "Proof roll"};
  for (const std::string& printer : printers) {
    InstallConfigured(printer);
    if (HasFatalFailure()) return;
  }
  dravix::SimScript hold;
  hold.hold = true;
  m_server->scriptCommand("remote.job.prepare", hold);
  std::vector<std::pair<std::string, int>> jobs;
  for (const std::string& printer : printers)
    jobs.emplace_back(QueueOf(printer), Lp(fs::path(EXAMPLES_DIR) / "job.ps", {}, QueueOf(printer)));
  ASSERT_EQ(m_server->waitHeld("remote.job.prepare", 1, 60s), 1u);
  ASSERT_TRUE(Eventually([&] {
    const auto queued = plat::spooler::snapshot().jobs;
    return queued.size() == 3 && std::all_of(queued.begin(), queued.end(), [](const plat::JobInfo& job) {
             return (job.status & plat::kJobStatusPrinting) != 0;
           });
  }, 60s)) << "the helper did not take all three jobs";
  // Three backends starting at once may each have started a helper before one served the pipe.
  ASSERT_GE(plat::killRegisteredProcesses("Tolvane.exe"), 1);
  m_server->clearFaults();
  for (const auto& [queue, id] : jobs) {
    SCOPED_TRACE(queue);
    ASSERT_TRUE(Eventually([&] { return Completed(id); }))
        << "CUPS job " << id << " is not completed: " << JobMessage(id);
    EXPECT_EQ(HandedOver(id).size(), 1u);
    ExpectQueuePrintsOn(queue);
  }
  EXPECT_EQ(FilesIn(Stored()).size(), 3u);
  EXPECT_TRUE(SpoolEmpty());
}

// A printer whose name the helper's request cannot carry is refused, and no queue is made for
// it; the installation of the next printer makes its queue.
TEST_F(CupsPrint, APrinterNamedPlotterSemicolon2GetsNeitherPrinterNorQueue) {
  const ToolResult refused = Install("Plotter;2");
  EXPECT_NE(refused.code, 0) << refused.output;
  EXPECT_NE(refused.output.find("A printer's name holds no ';' and at most 263 characters: the printer name "
                                "\"Plotter;2\" cannot be used"),
            std::string::npos)
      << refused.output;
  EXPECT_EQ(RunTool({"lpstat", "-v"}).output.find("Plotter"), std::string::npos);
  EXPECT_TRUE(plat::spooler::snapshot().printers.empty());
  InstallConfigured();
  EXPECT_NE(RunTool({"lpstat", "-v", kQueue}).output.find("veltrope:/Example%20roll%20printer"), std::string::npos);
}

// A renamed printer takes its queue along: the old queue goes, the new one prints.
TEST_F(CupsPrint, ARenamedPrinterTakesItsQueueAlong) {
  InstallConfigured();
  void* library = ::dlopen((BinFolder() + "/libStallord.so").c_str(), RTLD_NOW);
  ASSERT_NE(library, nullptr) << ::dlerror();
  const auto rename = reinterpret_cast<int (*)(const wchar_t*, const wchar_t*)>(::dlsym(library, "RenamePSPrinter"));
  ASSERT_NE(rename, nullptr);
  ASSERT_EQ(rename(L"Example roll printer", L"Studio roll"), 0);
  const std::string devices = RunTool({"lpstat", "-v"}).output;
  EXPECT_EQ(devices.find(kQueue), std::string::npos) << devices;
  EXPECT_NE(devices.find("device for Studio_roll: veltrope:/Studio%20roll"), std::string::npos) << devices;
  const ToolResult lp = RunTool({"lp", "-d", "Studio_roll", std::string(EXAMPLES_DIR) + "/job.ps"});
  ASSERT_EQ(lp.code, 0) << lp.output;
  const std::string prefix = "request id is Studio_roll-";
  ASSERT_NE(lp.output.find(prefix), std::string::npos) << lp.output;
  const int id = std::stoi(lp.output.substr(lp.output.find(prefix) + prefix.size()));
  ASSERT_TRUE(Eventually([&] { return Completed(id); })) << "CUPS job " << id << " is not completed";
  EXPECT_EQ(FilesIn(Stored()).size(), 1u);
  ::dlclose(library);
}

// A PDF printed raw reaches the backend as it is, with no place for the printer's customised
// settings: CUPS is told why and how to print it, the job does not complete, and the server
// stores nothing.
TEST_F(CupsPrint, ARawPdfIsRefusedWithTheReasonInsteadOfPrintingWithoutTheSettings) {
  InstallConfigured();
  const e2e::Documents made = e2e::MakeDocuments(m_root + "/docs");
  const ToolResult lp = RunTool({"lp", "-d", kQueue, "-o", "raw", made.pdf.string()});
  ASSERT_EQ(lp.code, 0) << lp.output;
  const std::string prefix = std::string("request id is ") + kQueue + "-";
  ASSERT_NE(lp.output.find(prefix), std::string::npos) << lp.output;
  const int id = std::stoi(lp.output.substr(lp.output.find(prefix) + prefix.size()));
  const std::string line = "[Job " + std::to_string(id) +
                           "] Job Failed. The printer's local settings cannot go with this job: it is not PostScript. "
                           "Print it from an application, or through the printer's CUPS queue without the raw "
                           "option, or clear \"Use local settings\"";
  // The scheduler's log, its quotes unescaped.
  const auto logged = [&] {
    std::string text = ReadFile(Scheduler() + "/log/error_log");
    std::erase(text, '\\');
    return text;
  };
  ASSERT_TRUE(Eventually([&] { return logged().find(line) != std::string::npos; }, 60s)) << logged();
  EXPECT_FALSE(Completed(id));
  const std::vector<fs::path> handed = HandedOver(id);
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(ReadFile(handed[0]), ReadFile(made.pdf)) << "CUPS handed over the PDF as it is";
  EXPECT_TRUE(FilesIn(Stored()).empty());
  EXPECT_TRUE(m_server->preparedJobs().empty());
  EXPECT_TRUE(SpoolEmpty());
}

// The scheduler is stopped (as a package update or a restart of the service does) while the
// server holds the end of the job's upload, and started again: CUPS runs the job again from the
// start, with its job-uuid. The helper that was sending it goes on meanwhile, and the job's new
// run waits for it: the job is stored once and completes once.
TEST_F(CupsPrint, ASchedulerRestartedWhileTheServerHoldsTheEndOfTheUploadStoresTheJobOnce) {
  InstallConfigured();
  dravix::SimScript hold;
  hold.hold = true;
  m_server->scriptCommand("job.end", hold);
  const int id = Lp(fs::path(EXAMPLES_DIR) / "job.ps");
  ASSERT_EQ(m_server->waitHeld("job.end", 1, 60s), 1u);
  StopScheduler();
  StartScheduler();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Eventually([&] { return HandedOver(id).size() == 2; }, 60s)) << "CUPS did not run the job again";
  m_server->clearScript("job.end");
  while (m_server->release("job.end")) {
  }
  ASSERT_TRUE(Eventually([&] { return Completed(id); })) << "CUPS job " << id << ": " << JobMessage(id);
  EXPECT_EQ(FilesIn(Stored()).size(), 1u) << "the job was stored twice";
  EXPECT_EQ(m_server->preparedJobs().size(), 1u);
  ExpectQueuePrintsOn();
  EXPECT_TRUE(SpoolEmpty());
}

// A class of two printers, the first one's RIP down: the member that cannot reach its RIP gives
// the job back after a short try, as CUPS's own backends do, and the other member prints it.
TEST_F(CupsPrint, AClassPrintsOnTheMemberWhoseRipAnswers) {
  // Nothing answers on the IPv6 loopback: the first printer's RIP is down.
  InstallConfigured(kPrinter, "::1");
  InstallConfigured("Studio roll");
  if (HasFatalFailure()) return;
  // The scheduler starts a class's round at its second member: the printer whose RIP is down.
  for (const char* queue : {"Studio_roll", kQueue})
    ASSERT_EQ(RunTool({"lpadmin", "-p", queue, "-c", "Rolls"}).code, 0);
  ASSERT_EQ(RunTool({"cupsenable", "Rolls"}).code, 0);
  ASSERT_EQ(RunTool({"cupsaccept", "Rolls"}).code, 0);
  const auto start = std::chrono::steady_clock::now();
  const int id = Lp(fs::path(EXAMPLES_DIR) / "job.ps", {}, "Rolls");
  ASSERT_TRUE(Eventually([&] { return Completed(id); }, 60s)) << "CUPS job " << id << ": " << JobMessage(id);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 20s);
  // The scheduler's word that the first member gave the job back.
  EXPECT_NE(ReadFile(Scheduler() + "/log/error_log").find("Retrying job on another printer."), std::string::npos)
      << "the printer whose RIP is down never had the job";
  EXPECT_EQ(FilesIn(Stored()).size(), 1u);
  EXPECT_EQ(m_server->preparedJobs().size(), 1u);
  ExpectQueuePrintsOn();
  ExpectQueuePrintsOn("Studio_roll");
  EXPECT_TRUE(SpoolEmpty());
}

// The communication library's own reply time-out.
constexpr std::chrono::milliseconds kLibraryReplyTimeout = 30s;

// A slow server: the communication library's reply time-out is a few seconds here, and a late
// answer comes a while after it, as from a RIP busy for longer than the library waits.
class CupsPrintSlowServer : public CupsPrint {
 protected:
  // The time-out these cases give the library; 0 leaves it its own.
  virtual std::chrono::milliseconds ShortenedReplyTimeout() const { return 3s; }
  std::chrono::milliseconds ReplyTimeout() const {
    return ShortenedReplyTimeout().count() > 0 ? ShortenedReplyTimeout() : kLibraryReplyTimeout;
  }
  void SetUp() override {
    m_replyTimeout = ShortenedReplyTimeout();
    CupsPrint::SetUp();
  }
  // The server holds its answer to the step until after the client's time-out; the step's next
  // use is answered at once.
  void AnswerLate(const std::string& step) {
    m_server->clearScript(step);
    std::this_thread::sleep_for(ReplyTimeout() + 2s);
    while (m_server->release(step)) {
    }
  }
  void Hold(const std::string& step) {
    dravix::SimScript hold;
    hold.hold = true;
    m_server->scriptCommand(step, hold);
  }
  std::string SchedulerLog() const {
    std::string text = ReadFile(Scheduler() + "/log/error_log");
    std::erase(text, '\\');
    return text;
  }
};

// The server answers the job's prepare, or the end of its upload, after the client stopped
// waiting: no refusal. The job waits for the server and says so, the next try asks the server
// whether it holds the job, and the job is stored once; the CUPS job completes.
TEST_F(CupsPrintSlowServer, AnAnswerAfterTheTimeOutIsNoRefusalAndTheJobIsStoredOnce) {
  InstallConfigured();
  for (const char* step : {"remote.job.prepare", "job.end"}) {
    SCOPED_TRACE(step);
    const std::size_t stored = FilesIn(Stored()).size();
    const std::size_t prepared = m_server->preparedJobs().size();
    Hold(step);
    const int id = Lp(fs::path(EXAMPLES_DIR) / "job.ps");
    ASSERT_EQ(m_server->waitHeld(step, 1, 60s), 1u);
    AnswerLate(step);
    ASSERT_TRUE(Eventually([&] { return Completed(id); }, 90s)) << "CUPS job " << id << ": " << JobMessage(id);
    EXPECT_EQ(FilesIn(Stored()).size(), stored + 1) << "the job is not stored once";
    EXPECT_EQ(m_server->preparedJobs().size(), prepared + 1);
    EXPECT_EQ(HandedOver(id).size(), 1u);
  }
  const std::string log = SchedulerLog();
  EXPECT_EQ(log.find("refused"), std::string::npos) << log;
  EXPECT_NE(log.find("Waiting for the RIP server at 127.0.0.1: the job goes when it answers"), std::string::npos)
      << log;
  ExpectQueuePrintsOn();
  EXPECT_TRUE(SpoolEmpty());
}

// The same with the library's own 30-second time-out: the end of the upload answered 32 s late
// is no refusal either, and the job is stored once.
class CupsPrintSlowServerAtTheLibrarysTimeOut : public CupsPrintSlowServer {
 protected:
  std::chrono::milliseconds ShortenedReplyTimeout() const override { return 0ms; }
};

TEST_F(CupsPrintSlowServerAtTheLibrarysTimeOut, AnEndOfUploadAnsweredLateIsNoRefusal) {
  InstallConfigured();
  const std::size_t stored = FilesIn(Stored()).size();
  Hold("job.end");
  const int id = Lp(fs::path(EXAMPLES_DIR) / "job.ps");
  ASSERT_EQ(m_server->waitHeld("job.end", 1, 60s), 1u);
  AnswerLate("job.end");
  ASSERT_TRUE(Eventually([&] { return Completed(id); }, 90s)) << "CUPS job " << id << ": " << JobMessage(id);
  EXPECT_EQ(FilesIn(Stored()).size(), stored + 1) << "the job is not stored once";
  EXPECT_EQ(HandedOver(id).size(), 1u);
  const std::string log = SchedulerLog();
  EXPECT_EQ(log.find("refused"), std::string::npos) << log;
  ExpectQueuePrintsOn();
}

// A cancel while the server holds its answer past the client's time-out: a job the server
// stored is aborted there once the driver learns of it, and a prepare answered late leaves no
// job. The CUPS job is cancelled and the queue prints on.
TEST_F(CupsPrintSlowServer, ACancelDuringALateAnswerLeavesNoPrintOnTheServer) {
  InstallConfigured();
  for (const char* step : {"remote.job.prepare", "job.end"}) {
    SCOPED_TRACE(step);
    const std::size_t stored = FilesIn(Stored()).size();
    const std::size_t prepared = m_server->preparedJobs().size();
    Hold(step);
    const int id = Lp(fs::path(EXAMPLES_DIR) / "job.ps");
    ASSERT_EQ(m_server->waitHeld(step, 1, 60s), 1u);
    ASSERT_EQ(RunTool({"cancel", std::string(kQueue) + "-" + std::to_string(id)}).code, 0);
    ASSERT_TRUE(Eventually([&] { return JobState(id) == IPP_JSTATE_CANCELED; }, 60s));
    AnswerLate(step);
    EXPECT_TRUE(SpoolEmpty());
    if (std::string(step) == "job.end") {
      ASSERT_EQ(FilesIn(Stored()).size(), stored + 1) << "the server stores an upload before it answers its end";
      ASSERT_EQ(m_server->preparedJobs().size(), prepared + 1);
      const int serverJob = m_server->preparedJobs().back().jobId;
      EXPECT_TRUE(Eventually([&] {
        const auto status = m_server->key(3, serverJob, "Job/Display/Status");
        return status && !status->elements.empty() && status->elements[0].asDouble() == 4096;
      }, 30s)) << "the cancelled job stays on the server";
    } else {
      EXPECT_EQ(FilesIn(Stored()).size(), stored);
      EXPECT_EQ(m_server->preparedJobs().size(), prepared) << "the late prepare made a job";
    }
    ExpectQueuePrintsOn();
  }
}

// A cancel while the server holds the end of the upload, and then leaves the driver's question
// about the job unanswered too: the job stays on the print path, marked cancelled, and the
// printer's next print settles it by name, which aborts it on the server; that print goes.
TEST_F(CupsPrintSlowServer, ACancelledJobTheServerSaidNothingAboutIsAbortedWhenItNextAnswers) {
  InstallConfigured();
  Hold("job.end");
  const int id = Lp(fs::path(EXAMPLES_DIR) / "job.ps");
  ASSERT_EQ(m_server->waitHeld("job.end", 1, 60s), 1u);
  Hold("remote.job.findbyname");
  ASSERT_EQ(RunTool({"cancel", std::string(kQueue) + "-" + std::to_string(id)}).code, 0);
  ASSERT_TRUE(Eventually([&] { return JobState(id) == IPP_JSTATE_CANCELED; }, 60s));
  ASSERT_EQ(m_server->waitHeld("remote.job.findbyname", 1, 60s), 1u);
  ASSERT_TRUE(Eventually([&] {
    const auto queued = plat::spooler::snapshot().jobs;
    return queued.size() == 1 && (queued[0].status & plat::kJobStatusDeleting) != 0 &&
           (queued[0].status & plat::kJobStatusOffline) != 0 && (queued[0].status & plat::kJobStatusPrinting) == 0;
  }, 30s)) << "the cancelled job whose end is not known left the print path";
  for (const char* step : {"job.end", "remote.job.findbyname"}) {
    m_server->clearScript(step);
    while (m_server->release(step)) {
    }
  }
  ASSERT_EQ(m_server->preparedJobs().size(), 1u);
  const int serverJob = m_server->preparedJobs().back().jobId;
  const int next = Lp(fs::path(EXAMPLES_DIR) / "job.ps");
  ASSERT_TRUE(Eventually([&] { return Completed(next); }, 90s)) << "CUPS job " << next << ": " << JobMessage(next);
  EXPECT_TRUE(Eventually([&] {
    const auto status = m_server->key(3, serverJob, "Job/Display/Status");
    return status && !status->elements.empty() && status->elements[0].asDouble() == 4096;
  }, 30s)) << "the cancelled job stays on the server";
  EXPECT_EQ(FilesIn(Stored()).size(), 2u);
  ExpectQueuePrintsOn();
  EXPECT_TRUE(SpoolEmpty());
}

// A job left by a helper that ended while the server held the end of its upload: the next one
// asks the server whether it holds the job, and the server leaves that question unanswered.
// The job stays queued and waits, is asked about again, and goes once when the server answers.
TEST_F(CupsPrintSlowServer, AnUnansweredQuestionKeepsTheJobWhichIsAskedAgainAndGoesOnce) {
  InstallConfigured();
  Hold("job.end");
  const int id = Lp(fs::path(EXAMPLES_DIR) / "job.ps");
  ASSERT_EQ(m_server->waitHeld("job.end", 1, 60s), 1u);
  Hold("remote.job.findbyname");
  ASSERT_GE(plat::killRegisteredProcesses("Tolvane.exe"), 1);
  ASSERT_EQ(m_server->waitHeld("remote.job.findbyname", 2, 60s), 2u) << "the job was not asked about again: "
                                                                       << JobMessage(id);
  EXPECT_EQ(JobState(id), IPP_JSTATE_PROCESSING) << JobMessage(id);
  EXPECT_NE(JobMessage(id).find("Waiting for the RIP server at 127.0.0.1"), std::string::npos) << JobMessage(id);
  m_server->clearScript("job.end");
  while (m_server->release("job.end")) {
  }
  AnswerLate("remote.job.findbyname");
  ASSERT_TRUE(Eventually([&] { return Completed(id); }, 90s)) << "CUPS job " << id << ": " << JobMessage(id);
  EXPECT_EQ(FilesIn(Stored()).size(), 1u) << "the job was stored twice";
  EXPECT_EQ(m_server->preparedJobs().size(), 1u);
  EXPECT_EQ(HandedOver(id).size(), 1u);
  ExpectQueuePrintsOn();
  EXPECT_TRUE(SpoolEmpty());
}

}  // namespace
