/*
 * Runs a private CUPS scheduler on top of the simulated machine and drives it through command-line
 * tools and libcups. SetUp has a script start the scheduler and points CUPS_SERVER and libcups at
 * its socket, so the queue and job helpers need it to have succeeded. Configure needs a printer
 * that Install has set up, and the id from Lp is what Completed looks for.
 */
#include "PrivateCups.h"

#include <cups/cups.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

#include "dravix/DravixInterface.h"
#include "platform/process.h"

namespace e2e {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The tools' words in no language of the machine's locale.
std::vector<std::string> Untranslated(std::vector<std::string> argv) {
  // The callers match English phrases in the output; env sets the locale for the one child and
  // leaves the test's own alone.
  argv.insert(argv.begin(), {"env", "LC_ALL=C.UTF-8"});
  return argv;
}

}  // namespace

bool Eventually(const std::function<bool()>& done, std::chrono::seconds bound) {
  const auto until = std::chrono::steady_clock::now() + bound;
  while (!done()) {
    // Asked once more after the deadline, so a result that came since the last check still counts.
    if (std::chrono::steady_clock::now() >= until) return done();
    std::this_thread::sleep_for(50ms);
  }
  return true;
}

void PrivateCups::SetUp() {
  // Skipping before the base's SetUp leaves m_root empty, which makes TearDown return at once.
  if (::geteuid() != 0) GTEST_SKIP() << "the scheduler runs the backend as root";
  SimulatedMachine::SetUp();
  // A failed ASSERT in the base returns from the base's function alone, so it is checked here.
  if (HasFatalFailure()) return;
  // The scheduler's filters run as `lp`, which enters the folder to reach the scheduler's own.
  ASSERT_EQ(::chmod(m_root.c_str(), 0711), 0);
  const std::string port = std::to_string(m_server->port());
  ::setenv("VT_CUPS_RETRY_SECONDS", "1", 1);
  const ToolResult started =
      RunTool({"bash", std::string(SCRIPTS_DIR) + "/private-cups.sh", "start", m_root + "/cups",
               BinFolder() + "/cups/veltrope", "VELTROPE_PLATFORM_ROOT=" + m_machine,
               std::string(DRAVIX_PORT_OVERRIDE_ENV) + "=" + port, "VELTROPE_PLATFORM_SLEEP_SCALE=0"});
  ASSERT_EQ(started.code, 0) << started.output;
  ASSERT_EQ(started.output.rfind("CUPS_SERVER=", 0), 0u) << started.output;
  // "CUPS_SERVER=" is 12 characters: with the newline at 30, substr(12, 18) gives the path between
  // them.
  const std::string socket = started.output.substr(12, started.output.find('\n') - 12);
  ::setenv("CUPS_SERVER", socket.c_str(), 1);
  cupsSetServer(socket.c_str());
}

void PrivateCups::StopServices() { RunTool({"bash", std::string(SCRIPTS_DIR) + "/private-cups.sh", "stop", m_root + "/cups"}); }

std::vector<PrivateCups::Queue> PrivateCups::Queues() {
  std::vector<Queue> queues;
  std::istringstream lines(RunTool(Untranslated({"lpstat", "-v"})).output);
  const std::string prefix = "device for ";
  for (std::string line; std::getline(lines, line);) {
    const auto colon = line.find(": ");
    if (line.rfind(prefix, 0) != 0 || colon == std::string::npos) continue;
    queues.push_back({line.substr(prefix.size(), colon - prefix.size()), line.substr(colon + 2)});
  }
  return queues;
}

std::optional<bool> PrivateCups::Accepting(const std::string& queue) {
  const std::string answer = RunTool(Untranslated({"lpstat", "-a", queue})).output;
  if (answer.rfind(queue + " accepting requests", 0) == 0) return true;
  if (answer.rfind(queue + " not accepting requests", 0) == 0) return false;
  // An unknown queue or a failed lpstat is neither yes nor no.
  return std::nullopt;
}

bool PrivateCups::Completed(int id) {
  cups_job_t* jobs = nullptr;
  // Asks for all jobs, since a completed one has left the active list; on an error the loop does
  // not run and the answer is false.
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
  bool completed = false;
  for (int i = 0; i < count; ++i) completed |= jobs[i].id == id && jobs[i].state == IPP_JSTATE_COMPLETED;
  cupsFreeJobs(count, jobs);
  return completed;
}

ToolResult PrivateCups::Install(const std::string& printer) {
  return RunTool({BinFolder() + "/veltrope-install-printer", "install", m_root + "/medium", printer});
}

ToolResult PrivateCups::Remove() {
  return RunTool({BinFolder() + "/veltrope-install-printer", "remove", m_root + "/medium"});
}

void PrivateCups::Configure(const std::string& printer) {
  const ToolResult configured = RunTool({BinFolder() + "/veltrope-configure-printer", printer, EXAMPLES_DIR});
  ASSERT_EQ(configured.code, 0) << configured.output;
  AskStatusOften();
}

int PrivateCups::Lp(const std::string& queue, const fs::path& file) {
  const ToolResult lp = RunTool(Untranslated({"lp", "-d", queue, "-t", file.filename().string(), file.string()}));
  const std::string prefix = "request id is " + queue + "-";
  const auto at = lp.output.find(prefix);
  if (lp.code != 0 || at == std::string::npos) {
    ADD_FAILURE() << lp.output;
    return -1;
  }
  // For "request id is office-12 (1 file(s))" the prefix ends before 12 and stoi stops at the
  // space.
  return std::stoi(lp.output.substr(at + prefix.size()));
}

std::vector<fs::path> PrivateCups::SpoolEntries() const {
  std::vector<fs::path> entries;
  std::error_code ec;
  // A missing folder gives an empty list through ec; unlike FilesIn, the entries are not sorted.
  for (const auto& entry : fs::directory_iterator(m_machine + "/Windows/System32/spool/PRINTERS", ec))
    entries.push_back(entry.path());
  return entries;
}

std::vector<fs::path> PrivateCups::Stored() const { return FilesIn(m_root + "/server/UploadJob"); }

std::string PrivateCups::ProgramFolder() const {
  return m_machine + "/Program Files/Zantrel/Zantrel Tarvo Vururazir Driver/Driver";
}

}  // namespace e2e
