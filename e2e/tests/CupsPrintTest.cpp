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
#include "dravix/SimServer.h"
#include "platform/process.h"
#include "platform/spooler.h"
#include "print_path/placeholder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kPrinter = "Example roll printer";
constexpr const char* kQueue = "Example_roll_printer";
constexpr const char* kShortPoll = "\r\n[Veltrope]\r\nJobStatusPollSeconds=0.02\r\n";
// What the example configuration customises in the printer's workflow.
constexpr const char* kCustomised = "Output/CopyCount = 3";
// A bound that ends a hang: a held job waits for the scheduler's own retry check.
constexpr auto kJobBound = 180s;

std::string BinFolder() { return fs::path(plat::selfPath()).parent_path().string(); }

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& file, const std::string& text, fs::perms mode = fs::perms::owner_read | fs::perms::owner_write) {
  std::ofstream(file, std::ios::binary) << text;
  fs::permissions(file, mode);
}

// The regular files of a folder, by name.
std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.is_regular_file(ec)) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

struct ToolResult {
  int code = -1;
  std::string output;
};

ToolResult RunTool(const std::vector<std::string>& argv) {
  ToolResult result;
  result.code = plat::runCapturing(argv, result.output, 120000).value_or(-1);
  return result;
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

class CupsPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "the scheduler runs the backend as root";
    char pattern[] = "/tmp/vtuXXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    m_root = pattern;
    // The scheduler's filters run as `lp`, which enters the folder to reach the scheduler's own.
    ASSERT_EQ(::chmod(m_root.c_str(), 0711), 0);
    m_machine = m_root + "/machine";
    fs::create_directories(m_machine);
    fs::create_directories(m_root + "/server");
    fs::create_directories(Captured());
    ::setenv("VELTROPE_PLATFORM_ROOT", m_machine.c_str(), 1);
    ::setenv("VELTROPE_PLATFORM_SLEEP_SCALE", "0", 1);
    dravix::SimServer::Options options;
    options.root = m_root + "/server";
    options.statusDelay = 30ms;
    m_server = std::make_unique<dravix::SimServer>(options);
    ASSERT_TRUE(m_server->loadSeed(std::string(EXAMPLES_DIR) + "/server-seed"));
    ASSERT_TRUE(m_server->start());
    const std::string port = std::to_string(m_server->port());
    ::setenv(DRAVIX_PORT_OVERRIDE_ENV, port.c_str(), 1);

    // The backend CUPS runs keeps a copy of what CUPS handed it, named by the CUPS job, and runs
    // ours on it.
    const std::string backend = m_root + "/backend";
    WriteFile(backend,
              "#!/bin/sh\n"
              "[ $# -ge 5 ] || exec '" + BinFolder() + "/cups/veltrope' \"$@\"\n"
              "copy='" + Captured() + "'/$1-$(date +%s%N)\n"
              "if [ $# -ge 6 ]; then cp \"$6\" \"$copy\"; else cat >\"$copy\"; fi\n"
              "exec '" + BinFolder() + "/cups/veltrope' \"$1\" \"$2\" \"$3\" \"$4\" \"$5\" \"$copy\"\n",
              fs::perms::owner_all);
    ::setenv("VT_CUPS_RETRY_SECONDS", "1", 1);
    const ToolResult started =
        RunTool({"bash", std::string(SCRIPTS_DIR) + "/private-cups.sh", "start", Scheduler(), backend,
                 "VELTROPE_PLATFORM_ROOT=" + m_machine, std::string(DRAVIX_PORT_OVERRIDE_ENV) + "=" + port,
                 "VELTROPE_PLATFORM_SLEEP_SCALE=0"});
    ASSERT_EQ(started.code, 0) << started.output;
    ASSERT_EQ(started.output.rfind("CUPS_SERVER=", 0), 0u) << started.output;
    const std::string socket = started.output.substr(12, started.output.find('\n') - 12);
    ::setenv("CUPS_SERVER", socket.c_str(), 1);
    cupsSetServer(socket.c_str());
  }

  void TearDown() override {
    if (m_root.empty()) return;
    RunTool({BinFolder() + "/veltrope-install-printer", "remove", m_root + "/medium"});
    plat::killRegisteredProcesses("Tolvane.exe");
    RunTool({"bash", std::string(SCRIPTS_DIR) + "/private-cups.sh", "stop", Scheduler()});
    if (m_server) m_server->stop();
    std::error_code ec;
    fs::remove_all(m_root, ec);
  }

  std::string Scheduler() const { return m_root + "/cups"; }
  std::string Captured() const { return m_root + "/captured"; }
  std::string Stored() const { return m_root + "/server/UploadJob"; }
  std::string DataFolder() const { return m_machine + "/ProgramData/Zantrel/Zantrel Tarvo Vururazir Driver"; }
  std::string SpoolFolder() const { return m_machine + "/Windows/System32/spool/PRINTERS"; }

  ToolResult Install(const std::string& printer) {
    return RunTool({BinFolder() + "/veltrope-install-printer", "install", m_root + "/medium", printer});
  }
  // The example printer installed with its queue and configured for the example server; the
  // driver asks for a sent job's status at a short period.
  void InstallConfigured() {
    const ToolResult installed = Install(kPrinter);
    ASSERT_EQ(installed.code, 0) << installed.output;
    ASSERT_NE(installed.output.find(std::string("Success: CUPS queue ") + kQueue + " code:0"), std::string::npos)
        << installed.output;
    const ToolResult configured = RunTool({BinFolder() + "/veltrope-configure-printer", kPrinter, EXAMPLES_DIR});
    ASSERT_EQ(configured.code, 0) << configured.output;
    std::ofstream(DataFolder() + "/Config.ini", std::ios::app) << kShortPoll;
  }

  // Prints a file with `lp`: the CUPS job's id.
  int Lp(const fs::path& file) {
    const ToolResult lp = RunTool({"lp", "-d", kQueue, "-t", file.filename().string(), file.string()});
    EXPECT_EQ(lp.code, 0) << lp.output;
    const std::string prefix = std::string("request id is ") + kQueue + "-";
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

  // The copies CUPS handed the backend for a job, oldest first.
  std::vector<fs::path> HandedOver(int id) const {
    std::vector<fs::path> copies;
    for (const fs::path& file : FilesIn(Captured())) {
      if (file.filename().string().rfind(std::to_string(id) + "-", 0) == 0) copies.push_back(file);
    }
    return copies;
  }

  // The spooled files go in the background once their jobs have left the spooler.
  bool SpoolEmpty() const {
    return plat::spooler::snapshot().jobs.empty() && Eventually([&] { return FilesIn(SpoolFolder()).empty(); }, 10s);
  }

  std::string m_root, m_machine;
  std::unique_ptr<dravix::SimServer> m_server;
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

// With the server stopped the backend asks CUPS to retry: the job is held, and nothing stays
// in our spooler. Once the server listens again CUPS's retry sends it once, byte for byte what
// CUPS handed over with the ticket block in place of the placeholder.
TEST_F(CupsPrint, AJobForAStoppedServerIsHeldByCupsAndSentOnceWhenItStarts) {
  InstallConfigured();
  m_server->stop();
  const int id = Lp(fs::path(EXAMPLES_DIR) / "job.ps");
  ASSERT_TRUE(Eventually([&] {
    const auto state = JobState(id);
    return !HandedOver(id).empty() && (state == IPP_JSTATE_PENDING || state == IPP_JSTATE_HELD);
  })) << "CUPS job " << id << " was not held for a retry";
  EXPECT_TRUE(FilesIn(Stored()).empty());
  EXPECT_TRUE(SpoolEmpty());

  ASSERT_TRUE(m_server->start());
  ASSERT_TRUE(Eventually([&] { return Completed(id); })) << "CUPS job " << id << " is not completed";
  const std::vector<fs::path> stored = FilesIn(Stored());
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(m_server->preparedJobs().size(), 1u);
  const std::vector<fs::path> handed = HandedOver(id);
  ASSERT_GE(handed.size(), 2u) << "the backend ran once for each try";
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
  EXPECT_TRUE(SpoolEmpty());
}

// A printer whose name the helper's request cannot carry is refused, and no queue is made for
// it; the installation of the next printer makes its queue.
TEST_F(CupsPrint, APrinterNamedPlotterSemicolon2GetsNeitherPrinterNorQueue) {
  const ToolResult refused = Install("Plotter;2");
  EXPECT_NE(refused.code, 0) << refused.output;
  EXPECT_NE(refused.output.find("The printer name \"Plotter;2\" cannot be used: a printer's name holds no ';'"),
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

}  // namespace
