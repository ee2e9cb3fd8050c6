// Printers installed through the set-up library and configured by veltrope-configure-printer,
// then printed through the print command, the helper and the driver library to the simulated
// server (in this process, seeded from the examples).
#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Documents.h"
#include "dravix/DravixInterface.h"
#include "SimulatedMachine.h"
#include "platform/process.h"
#include "platform/session.h"
#include "platform/spooler.h"

namespace {

namespace fs = std::filesystem;
using e2e::BinFolder;
using e2e::ReadFile;


// The uids (real, effective, saved, file system) of the running helpers of a machine root.
std::vector<std::string> HelperUids(const std::string& machine) {
  std::vector<std::string> uids;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator("/proc", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string exe = fs::read_symlink(entry.path() / "exe", ec).string();
    if (ec || exe.rfind(machine + "/", 0) != 0 || fs::path(exe).filename() != "Tolvane") continue;
    std::ifstream status(entry.path() / "status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("Uid:", 0) == 0) uids.push_back(line.substr(4));
    }
  }
  return uids;
}

// The running helpers of a machine root.
std::vector<pid_t> HelperPids(const std::string& machine) {
  std::vector<pid_t> pids;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator("/proc", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string exe = fs::read_symlink(entry.path() / "exe", ec).string();
    if (!ec && exe.rfind(machine + "/", 0) == 0 && fs::path(exe).filename() == "Tolvane") pids.push_back(std::stoi(name));
  }
  return pids;
}

// The files below a folder whose names hold `part`.
std::vector<std::string> FilesNamed(const std::string& folder, const std::string& part) {
  std::vector<std::string> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec) && it->path().filename().string().find(part) != std::string::npos)
      files.push_back(it->path().string());
  }
  return files;
}

class PrinterConfiguration : public e2e::SimulatedMachine {
 protected:
  // Runs a tool with its output in `output`; returns its exit code.
  int Run(const std::vector<std::string>& argv, std::string* output = nullptr, const std::string& limits = "") {
    std::string command = limits;
    for (const auto& a : argv) command += " '" + a + "'";
    const std::string log = m_root + "/tool.out";
    auto process = plat::spawnProcess({"/bin/bash", "-c", command + " >'" + log + "' 2>&1"});
    if (!process || !process->wait(120000)) return -1;
    if (output) *output = ReadFile(log);
    return process->exitCode().value_or(-1);
  }
  int Install(const std::string& printer) {
    return Run({BinFolder() + "/veltrope-install-printer", "install", m_root + "/medium", printer});
  }
  int Configure(const std::string& printer, std::string* output = nullptr, const std::string& limits = "") {
    return Run({BinFolder() + "/veltrope-configure-printer", printer, EXAMPLES_DIR}, output, limits);
  }
  // The driver asks for a sent job's status at a short period of its own setting.
  int Print(const std::string& printer, std::string* output = nullptr,
            const std::string& document = std::string(EXAMPLES_DIR) + "/job.ps") {
    AskStatusOften();
    return Run({BinFolder() + "/veltrope-print", "--timeout", "60", printer, document}, output);
  }
  std::string SpoolFolder() const { return m_machine + "/Windows/System32/spool/PRINTERS"; }
  // The spooled files go in the background once their jobs have left the spooler.
  bool SpoolFolderEmpty() const {
    for (int i = 0; i < 500 && !FilesNamed(SpoolFolder(), "").empty(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return FilesNamed(SpoolFolder(), "").empty();
  }
  // The helper's log, all its dated files.
  std::string HelperLog() const {
    std::string log;
    for (const auto& entry : fs::directory_iterator(DataFolder())) {
      if (entry.path().filename().string().rfind("VeltropeLog-", 0) == 0) log += ReadFile(entry.path());
    }
    return log;
  }

  // Every file of the data folder with its contents.
  std::map<std::string, std::string> DataFiles() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(DataFolder())) {
      if (entry.is_regular_file() && entry.path().extension() != ".log")
        files[entry.path().string()] = ReadFile(entry.path());
    }
    return files;
  }
};

TEST_F(PrinterConfiguration, PrintersConfiguredInTurnKeepOneKeyPairAndEachPrintsAlsoAfterARepair) {
  const std::vector<std::string> printers = {"Roll one", "Roll two", "Roll three", "Roll four"};
  for (const auto& printer : printers) {
    ASSERT_EQ(Install(printer), 0) << printer;
    std::string output;
    ASSERT_EQ(Configure(printer, &output), 0) << output;
  }
  for (const auto& printer : printers) {
    std::string output;
    EXPECT_EQ(Print(printer, &output), 0) << printer << ": " << output;
  }
  // A repair installation keeps what the configuration added to Config.ini.
  ASSERT_EQ(Install(printers[0]), 0);
  const std::string ini = ReadFile(DataFolder() + "/Config.ini");
  EXPECT_NE(ini.find("PasswordPrivateKeyFile="), std::string::npos) << ini;
  EXPECT_NE(ini.find("[VeltropeHelper]"), std::string::npos) << ini;
  struct stat st {};
  ASSERT_EQ(::stat((DataFolder() + "/Config.ini").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  std::string output;
  EXPECT_EQ(Print(printers[1], &output), 0) << output;

  // Nothing below the machine root that holds jobs, logs or settings is world-readable; the
  // printers' desktop entries are there for every user's desktop to read.
  std::vector<std::string> readable;
  for (const auto& entry : fs::recursive_directory_iterator(m_machine)) {
    const std::string path = entry.path().string();
    if (!entry.is_regular_file() || path.find("/Program Files/") != std::string::npos ||
        path.find("/spool/drivers/") != std::string::npos || path.find("/share/applications/") != std::string::npos)
      continue;
    if ((entry.status().permissions() & fs::perms::others_read) != fs::perms::none) readable.push_back(path);
  }
  EXPECT_TRUE(readable.empty()) << readable.size() << " world-readable, first " << readable.front();
}

TEST_F(PrinterConfiguration, AConfigurationThatCannotBeSavedFailsAndChangesNothing) {
  ASSERT_EQ(Install("Roll one"), 0);
  ASSERT_EQ(Install("Roll two"), 0);
  // On a full disk (a file-size limit of 1 KiB) the first configuration cannot even make its keys.
  const std::string fullDisk = "trap '' XFSZ; ulimit -f 1;";
  const auto before = DataFiles();
  std::string output;
  EXPECT_EQ(Configure("Roll one", &output, fullDisk), 1) << output;
  EXPECT_NE(output.find("veltrope-configure-printer: "), std::string::npos) << output;
  EXPECT_EQ(DataFiles(), before);

  ASSERT_EQ(Configure("Roll one", &output), 0) << output;
  const auto configured = DataFiles();
  EXPECT_EQ(Configure("Roll two", &output, fullDisk), 1) << output;
  EXPECT_NE(output.find("cannot"), std::string::npos) << output;
  EXPECT_EQ(DataFiles(), configured);
  // The first printer still prints.
  EXPECT_EQ(Print("Roll one", &output), 0) << output;
}

// A helper that dies while it uploads a job: the next helper learns from the server that the job
// did not arrive and sends it, once; the print ends with that instead of waiting out its
// time-out, the server keeps nothing of the cut upload, and the job leaves the spooler with its
// file and the driver's stream folder.
TEST_F(PrinterConfiguration, AHelperKilledMidUploadLeavesTheJobToTheNextHelperWhichStoresItOnce) {
  ASSERT_EQ(Install("Roll one"), 0);
  ASSERT_EQ(Configure("Roll one"), 0);
  std::string output;
  ASSERT_EQ(Print("Roll one", &output), 0) << output;  // the short status poll is set up
  const std::string server = m_root + "/server";
  ASSERT_EQ(FilesNamed(server, ".ps").size(), 1u);
  const std::string big = m_root + "/big.ps";
  {
    std::ofstream out(big, std::ios::binary);
    out << ReadFile(std::string(EXAMPLES_DIR) + "/job.ps");
    const std::string megabyte(1 << 20, 'x');
    for (int i = 0; i < 160; ++i) out << megabyte;
  }
  const std::string log = m_root + "/killed.out";
  auto print = plat::spawnProcess({"/bin/bash", "-c", "'" + BinFolder() + "/veltrope-print' --timeout 300 'Roll one' '" +
                                                          big + "' >'" + log + "' 2>&1"});
  ASSERT_TRUE(print);
  // The helper is stopped as soon as its upload has begun, then killed.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (FilesNamed(server, ".part-").empty() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_FALSE(FilesNamed(server, ".part-").empty()) << "the upload never began";
  for (const pid_t pid : HelperPids(m_machine)) ::kill(pid, SIGSTOP);
  plat::killRegisteredProcesses("Tolvane.exe");
  // Far within the print's own time-out of 300 seconds.
  ASSERT_TRUE(print->wait(60000)) << "the print still waits for a helper that has gone";
  EXPECT_EQ(print->exitCode(), 0) << ReadFile(log);
  EXPECT_NE(ReadFile(log).find("the helper ended before it reported it"), std::string::npos) << ReadFile(log);
  EXPECT_NE(ReadFile(log).find("(removed from the queue)"), std::string::npos) << ReadFile(log);
  EXPECT_TRUE(plat::spooler::snapshot().jobs.empty());

  const auto partsGone = [&] { return FilesNamed(server, ".part").empty(); };
  for (int i = 0; i < 500 && !partsGone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(partsGone());
  EXPECT_EQ(FilesNamed(server, ".ps").size(), 2u) << "the first print and the killed helper's job, once each";
  EXPECT_TRUE(SpoolFolderEmpty()) << FilesNamed(SpoolFolder(), "").front();
}

// A helper that dies after the server has stored the whole job but before the server said so:
// the next helper asks the server, which holds the job, so the print is reported sent, nothing is
// sent twice, and no spooled file is left.
TEST_F(PrinterConfiguration, AHelperKilledBeforeTheServerAnsweredAStoredUploadReportsTheJobSent) {
  ASSERT_EQ(Install("Roll one"), 0);
  ASSERT_EQ(Configure("Roll one"), 0);
  AskStatusOften();
  dravix::SimScript held;
  held.hold = true;
  m_server->scriptCommand("job.end", held);
  const std::string log = m_root + "/killed.out";
  auto print = plat::spawnProcess({"/bin/bash", "-c", "'" + BinFolder() + "/veltrope-print' --timeout 300 'Roll one' '" +
                                                          std::string(EXAMPLES_DIR) + "/job.ps' >'" + log + "' 2>&1"});
  ASSERT_TRUE(print);
  ASSERT_EQ(m_server->waitHeld("job.end", 1, std::chrono::seconds(120)), 1u) << ReadFile(log);
  for (const pid_t pid : HelperPids(m_machine)) ::kill(pid, SIGSTOP);
  plat::killRegisteredProcesses("Tolvane.exe");
  m_server->clearScript("job.end");

  ASSERT_TRUE(print->wait(60000)) << "the print still waits for a helper that has gone";
  EXPECT_EQ(print->exitCode(), 0) << ReadFile(log);
  EXPECT_NE(ReadFile(log).find("sent; the helper ended before it reported it"), std::string::npos) << ReadFile(log);
  EXPECT_NE(HelperLog().find("was left unfinished by an earlier helper"), std::string::npos);
  EXPECT_EQ(m_server->preparedJobs().size(), 1u);
  EXPECT_EQ(FilesNamed(m_root + "/server", ".ps").size(), 1u) << "stored once";
  EXPECT_TRUE(plat::spooler::snapshot().jobs.empty());
  EXPECT_TRUE(SpoolFolderEmpty()) << FilesNamed(SpoolFolder(), "").front();
}

// A helper that dies after the server has taken the whole upload, while the driver waits for
// the server's status: the next helper, started by the print, settles the job as sent and sends
// nothing again, the print is reported sent, and the next print is stored once.
TEST_F(PrinterConfiguration, AHelperKilledAfterAFinishedUploadReportsTheJobSent) {
  // A server that takes its time over the status of a stored job.
  m_server->stop();
  dravix::SimServer::Options options;
  options.root = m_root + "/server";
  options.statusDelay = std::chrono::minutes(10);
  m_server = std::make_unique<dravix::SimServer>(options);
  ASSERT_TRUE(m_server->loadSeed(std::string(EXAMPLES_DIR) + "/server-seed"));
  ASSERT_TRUE(m_server->start());
  ::setenv(DRAVIX_PORT_OVERRIDE_ENV, std::to_string(m_server->port()).c_str(), 1);
  ASSERT_EQ(Install("Roll one"), 0);
  ASSERT_EQ(Configure("Roll one"), 0);
  AskStatusOften();

  const std::string log = m_root + "/killed.out";
  auto print = plat::spawnProcess({"/bin/bash", "-c", "'" + BinFolder() + "/veltrope-print' --timeout 300 'Roll one' '" +
                                                          std::string(EXAMPLES_DIR) + "/job.ps' >'" + log + "' 2>&1"});
  ASSERT_TRUE(print);
  // The server has stored the whole job and the driver asks it whether the job was taken.
  const auto waitingForStatus = [&] {
    bool stored = false;
    for (const auto& record : m_server->records()) {
      if (record.kind == dravix::SimRecord::Kind::SendJob && record.code == 0 && record.bytes > 0) stored = true;
      if (stored && record.kind == dravix::SimRecord::Kind::Command && record.name == "remote.system.isalive") return true;
    }
    return false;
  };
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (!waitingForStatus() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(waitingForStatus()) << ReadFile(log);
  for (const pid_t pid : HelperPids(m_machine)) ::kill(pid, SIGSTOP);
  plat::killRegisteredProcesses("Tolvane.exe");
  ASSERT_TRUE(print->wait(60000)) << "the print still waits for a helper that has gone";
  EXPECT_EQ(print->exitCode(), 0) << ReadFile(log);
  EXPECT_NE(ReadFile(log).find("sent; the helper ended before it reported it"), std::string::npos) << ReadFile(log);

  // The print started the next helper, which settled the job; the server, on its port again,
  // takes the next job at once.
  const std::string id = ReadFile(log).substr(4, ReadFile(log).find(' ', 4) - 4);
  options.port = m_server->port();
  m_server->stop();
  options.statusDelay = std::chrono::milliseconds(30);
  m_server = std::make_unique<dravix::SimServer>(options);
  ASSERT_TRUE(m_server->loadSeed(std::string(EXAMPLES_DIR) + "/server-seed"));
  ASSERT_TRUE(m_server->start());
  ::setenv(DRAVIX_PORT_OVERRIDE_ENV, std::to_string(m_server->port()).c_str(), 1);
  std::string output;
  EXPECT_EQ(Print("Roll one", &output), 0) << output;
  const auto job = plat::spooler::findJob(static_cast<std::uint32_t>(std::stoul(id)));
  ASSERT_TRUE(job) << id;
  EXPECT_EQ(job->status, plat::kJobStatusPrinted);
  EXPECT_EQ(job->statusText, "File sent successfully");
  EXPECT_EQ(FilesNamed(m_root + "/server", ".ps").size(), 2u) << "the first print and the next, once each";
  EXPECT_NE(HelperLog().find("reached the server before an earlier helper ended"), std::string::npos);
}

// Jobs made by groff and by ps2write hold no ticket placeholder: the print command spools them
// with one where a PostScript driver writes it, so each carries the printer's customised
// settings, and the stored job renders page for page as the document.
TEST_F(PrinterConfiguration, JobsWithoutAPlaceholderCarryTheCustomisedSettings) {
  ASSERT_EQ(Install("Roll one"), 0);
  ASSERT_EQ(Configure("Roll one"), 0);
  const e2e::Documents made = e2e::MakeDocuments(m_root + "/docs");
  for (const fs::path& document : {made.groff, made.ps2write}) {
    SCOPED_TRACE(document);
    ASSERT_EQ(ReadFile(document).find("ticket placeholder"), std::string::npos);
    const auto before = FilesNamed(m_root + "/server", ".ps");
    std::string output;
    ASSERT_EQ(Print("Roll one", &output, document.string()), 0) << output;
    const auto stored = FilesNamed(m_root + "/server", ".ps");
    ASSERT_EQ(stored.size(), before.size() + 1);
    std::string job;
    for (const auto& file : stored) {
      if (std::find(before.begin(), before.end(), file) == before.end()) job = file;
    }
    std::string ticket;
    EXPECT_EQ(Run({BinFolder() + "/veltrope-ticket-dump", job}, &ticket), 0) << ticket;
    EXPECT_NE(ticket.find("Output/CopyCount = 3"), std::string::npos) << ticket;
    const std::string name = document.filename().string();
    const auto original = e2e::RenderedPages(document, m_root + "/pages-" + name);
    EXPECT_EQ(original.size(), 4u);
    EXPECT_TRUE(e2e::RenderedPages(job, m_root + "/pages-stored-" + name) == original);
  }
}

// A PDF printed as it is has no place for the printer's customised settings: the print fails
// and its status says how to print it; the server stores nothing and the spooler keeps nothing.
TEST_F(PrinterConfiguration, APdfThatCannotCarryTheCustomisedSettingsIsRefusedAndSaysHow) {
  ASSERT_EQ(Install("Roll one"), 0);
  ASSERT_EQ(Configure("Roll one"), 0);
  const std::string pdf = m_root + "/doc.pdf";
  std::ofstream(pdf, std::ios::binary)
      << "%PDF-1.4\n1 0 obj\n<< /Type /Catalog >>\nendobj\ntrailer\n<< /Root 1 0 R >>\n%%EOF\n";
  const auto before = FilesNamed(m_root + "/server", "");
  std::string output;
  EXPECT_EQ(Print("Roll one", &output, pdf), 1) << output;
  EXPECT_NE(output.find("\"Job Failed. The printer's local settings cannot go with this job: it is not PostScript. "
                        "Print it from an application, or through the printer's CUPS queue without the raw option, "
                        "or clear \"Use local settings\"\" (removed from the queue)"),
            std::string::npos)
      << output;
  EXPECT_EQ(FilesNamed(m_root + "/server", ""), before);
  EXPECT_TRUE(m_server->preparedJobs().empty());
  EXPECT_TRUE(SpoolFolderEmpty());
}

// A job for a server that cannot be reached stays queued for the printer's next print, which
// sends it first once the server answers; a print that gives up waiting leaves its job to the
// helper, which finishes it. Nothing stays in the spooler.
TEST_F(PrinterConfiguration, NoJobIsLeftQueuedWithNothingToSendIt) {
  ASSERT_EQ(Install("Roll one"), 0);
  ASSERT_EQ(Configure("Roll one"), 0);
  std::string output;
  ASSERT_EQ(Print("Roll one", &output), 0) << output;
  const int port = m_server->port();
  m_server->stop();
  EXPECT_EQ(Print("Roll one", &output), 1) << output;
  EXPECT_NE(output.find("(still queued: it goes with the next print to \"Roll one\" once the server answers)"),
            std::string::npos)
      << output;
  const auto kept = plat::spooler::snapshot().jobs;
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(fs::exists(kept[0].spoolFile));

  ASSERT_TRUE(m_server->start());
  ASSERT_EQ(m_server->port(), port);
  EXPECT_EQ(Print("Roll one", &output), 0) << output;
  EXPECT_NE(output.find("Job " + std::to_string(kept[0].id) + ": status 0x80 \"File sent successfully\" (removed"),
            std::string::npos)
      << output;
  EXPECT_EQ(FilesNamed(m_root + "/server", ".ps").size(), 3u);

  // The server stores the next job but holds its answer past the print's time-out.
  dravix::SimScript held;
  held.hold = true;
  m_server->scriptCommand("job.end", held);
  EXPECT_EQ(Run({BinFolder() + "/veltrope-print", "--timeout", "2", "Roll one", std::string(EXAMPLES_DIR) + "/job.ps"},
                &output),
            2)
      << output;
  EXPECT_NE(output.find("it is still sending job"), std::string::npos) << output;
  ASSERT_EQ(m_server->waitHeld("job.end", 1, std::chrono::seconds(60)), 1u);
  m_server->clearScript("job.end");
  ASSERT_TRUE(m_server->release("job.end"));
  for (int i = 0; i < 1000 && !plat::spooler::snapshot().jobs.empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(plat::spooler::snapshot().jobs.empty());
  EXPECT_TRUE(SpoolFolderEmpty()) << FilesNamed(SpoolFolder(), "").front();
  EXPECT_EQ(FilesNamed(m_root + "/server", ".ps").size(), 4u);
}

// A session of `nobody`: the helper the print command starts runs as that user, and the job still
// reaches the server, with the logs written and no spooled file left behind. Session users are
// members of the machine root's group.
TEST_F(PrinterConfiguration, AJobPrintsThroughTheHelperRunningAsTheSessionsUser) {
  if (::geteuid() != 0) GTEST_SKIP() << "switching users needs root";
  const passwd* nobody = ::getpwnam("nobody");
  ASSERT_NE(nobody, nullptr);
  const uid_t uid = nobody->pw_uid;
  // Its home and runtime folders do not exist: a job needs neither.
  EXPECT_FALSE(fs::exists(nobody->pw_dir));
  EXPECT_FALSE(fs::exists("/run/user/" + std::to_string(uid)));
  // The machine root is the group's (setgid): what the installation makes below it takes the group.
  ASSERT_EQ(::chmod(m_root.c_str(), 0755), 0);
  ASSERT_EQ(::chown(m_machine.c_str(), static_cast<uid_t>(-1), nobody->pw_gid), 0);
  ASSERT_EQ(::chmod(m_machine.c_str(), 02750), 0);
  ASSERT_EQ(Install("Roll one"), 0);
  std::string output;
  ASSERT_EQ(Configure("Roll one", &output), 0) << output;
  plat::writeSessions({{1, plat::SessionState::Active, "nobody",
                        {"PATH=/usr/bin:/bin", "VELTROPE_PLATFORM_SLEEP_SCALE=0",
                         std::string(DRAVIX_PORT_OVERRIDE_ENV) + "=" + std::to_string(m_server->port())}}},
                      1);

  EXPECT_EQ(Print("Roll one", &output), 0) << output << HelperLog();
  const std::string asNobody = std::to_string(uid) + "\t" + std::to_string(uid) + "\t" + std::to_string(uid) + "\t" +
                               std::to_string(uid);
  EXPECT_EQ(HelperUids(m_machine), std::vector<std::string>{"\t" + asNobody});
  EXPECT_EQ(m_server->preparedJobs().size(), 1u);
  // The helper's lines reach its log; the driver library's reach its log folder.
  EXPECT_NE(HelperLog().find("HandleSendJobRequest"), std::string::npos);
  std::string driverLog;
  for (const auto& entry : fs::directory_iterator(DataFolder() + "/Log")) driverLog += ReadFile(entry.path());
  EXPECT_NE(driverLog.find("SendJob"), std::string::npos) << driverLog;
  const std::string spool = m_machine + "/Windows/System32/spool/PRINTERS";
  EXPECT_TRUE(fs::is_empty(spool)) << fs::directory_iterator(spool)->path();
  // Nothing was opened to every user on the way.
  for (const auto& entry : fs::recursive_directory_iterator(m_machine)) {
    if (entry.is_symlink()) continue;
    EXPECT_EQ(entry.status().permissions() & fs::perms::others_write, fs::perms::none) << entry.path();
  }
}

}  // namespace
