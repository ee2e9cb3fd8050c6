/*
 * Builds a throwaway machine in a temporary folder, with a simulated server in this process, and
 * clears both away after the case. SetUp hands the machine's root and the server's port to later
 * tools through environment variables. These belong to the whole process, so cases sharing one
 * cannot run at the same time.
 */
#include "SimulatedMachine.h"

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "dravix/DravixInterface.h"
#include "platform/process.h"

namespace e2e {

namespace fs = std::filesystem;

namespace {

// The leading line break starts the section on a new line even when the file ends without one.
constexpr const char* kShortPoll = "\r\n[Veltrope]\r\nJobStatusPollSeconds=0.02\r\n";

}  // namespace

ToolResult RunTool(const std::vector<std::string>& argv) {
  ToolResult result;
  // Without an exit code the result is -1, so a check for 0 fails.
  result.code = plat::runCapturing(argv, result.output, 120000).value_or(-1);
  return result;
}

std::string BinFolder() { return fs::path(plat::selfPath()).parent_path().string(); }

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.is_regular_file(ec)) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

void SimulatedMachine::SetUp() {
  char pattern[] = "/tmp/vteXXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  m_root = pattern;
  m_machine = m_root + "/machine";
  fs::create_directories(m_machine);
  fs::create_directories(m_root + "/server");
  ::setenv("VELTROPE_PLATFORM_ROOT", m_machine.c_str(), 1);
  ::setenv("VELTROPE_PLATFORM_SLEEP_SCALE", "0", 1);
  // A printer's installation publishes it to CUPS: never to the machine's own scheduler.
  ::setenv("CUPS_SERVER", (m_root + "/no-cups.sock").c_str(), 1);
  dravix::SimServer::Options options;
  options.root = m_root + "/server";
  options.statusDelay = std::chrono::milliseconds(30);  // takes each job soon after its upload
  // Comes after the defaults, so a case can override them, and before the server is built from the
  // options.
  AdjustServer(options);
  m_server = std::make_unique<dravix::SimServer>(options);
  ASSERT_TRUE(m_server->loadSeed(std::string(EXAMPLES_DIR) + "/server-seed"));
  ASSERT_TRUE(m_server->start());
  ::setenv(DRAVIX_PORT_OVERRIDE_ENV, std::to_string(m_server->port()).c_str(), 1);
}

void SimulatedMachine::TearDown() {
  if (m_root.empty()) return;
  // Works on the machine and medium on disk, so the folder is deleted last; the result is ignored,
  // as a case may have installed nothing.
  RunTool({BinFolder() + "/veltrope-install-printer", "remove", m_root + "/medium"});
  plat::killRegisteredProcesses("Tolvane.exe");
  StopServices();
  if (m_server) m_server->stop();
  std::error_code ec;
  fs::remove_all(m_root, ec);
}

std::string SimulatedMachine::DataFolder() const {
  return m_machine + "/ProgramData/Zantrel/Zantrel Tarvo Vururazir Driver";
}

void SimulatedMachine::AskStatusOften() const {
  const std::string ini = DataFolder() + "/Config.ini";
  // The appended text is its own marker, so a second call adds nothing.
  if (ReadFile(ini).find(kShortPoll) == std::string::npos) std::ofstream(ini, std::ios::app) << kShortPoll;
}

}  // namespace e2e
