/*
 * Checks the print spooler's records from end to end: monitors, ports, drivers, printers and jobs,
 * with the registry keys, files and stores behind them. installBasics builds these in the order
 * they depend on each other, and the tests then change them through plat::spooler or an open
 * Printer handle. A refused call is recognised by its false or empty result, often followed by
 * lastError, which has to be read before another call. Ports and deletions left for a restart take
 * effect when the spooler starts, so several tests restart it between two checks. The last tests
 * cover sharing the stores with another user and links placed among them.
 */
#include "platform/spooler.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "machine_root.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/machine.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "platform/services.h"

namespace {

constexpr const char* kEnv = "Windows x64";

class Spooler : public MachineRootTest {
 protected:
  // A monitor with one port, a driver whose files are in place, and optionally a printer.
  void installBasics(bool withPrinter = true) {
    ASSERT_TRUE(plat::spooler::addMonitor({"VeltropePrintMon", kEnv, "QJVMON.dll"}));
    // addMonitor has already made this key, so creating it again has to succeed on an existing
    // key.
    ASSERT_TRUE(plat::registryCreateKey(portsKey()));
    plat::RegistryKey::open(portsKey())->setString("Zantrel_Veltrope", "");
    // The value written above becomes a port when the spooler starts, not when it is set.
    restartSpooler();
    dir_ = *plat::spooler::driverDirectory(kEnv);
    // The files must be there before the driver is added: a named file that is missing makes
    // addPrinterDriver fail with kFileNotFound.
    for (const char* f : {"QJVPS.dll", "VarnockVeltrope.PPD", "QJVPSUI.dll", "QJVPS.NTF"}) writeFile(dir_ + "/" + f, f);
    ASSERT_TRUE(plat::spooler::addPrinterDriver(driver(), plat::kCopyNewFiles));
    if (withPrinter) {
      ASSERT_TRUE(plat::spooler::addPrinter(printer("Office")));
    }
  }
  // Needs dir_, which installBasics fills in. A second name gives a driver that shares its files
  // with the first. The help file is not among those installBasics writes, and the driver is
  // accepted all the same.
  plat::DriverInfo driver(const std::string& name = "Zantrel Tarvo Vururazir Driver") const {
    plat::DriverInfo d;
    d.name = name;
    d.environment = kEnv;
    d.driverPath = dir_ + "/QJVPS.dll";
    d.dataFile = dir_ + "/VarnockVeltrope.PPD";
    d.configFile = dir_ + "/QJVPSUI.dll";
    d.helpFile = "QJVPS.HLP";
    // A bare name, unlike the paths above; it stands for the file in the driver directory, which
    // is deleted along with the driver.
    d.dependentFiles = {"QJVPS.NTF"};
    d.monitorName = "VeltropePrintMon";
    d.defaultDataType = "RAW";
    return d;
  }
  // Names the port and driver that installBasics sets up. The lengths of these texts enter the
  // byte count in NeededBytesFollowTheRecordSizes, so a change here changes the sum there.
  static plat::PrinterInfo printer(const std::string& name) {
    plat::PrinterInfo p;
    p.printerName = name;
    p.portName = "Zantrel_Veltrope";
    p.driverName = "Zantrel Tarvo Vururazir Driver";
    p.printProcessor = "winprint";
    p.dataType = "RAW";
    p.attributes = 0x1044;
    return p;
  }
  static std::string portsKey() { return std::string(plat::kMonitorsKey) + "VeltropePrintMon\\Ports"; }
  // Stop and start follow each other without a query between them, which works because no test
  // here configures pending states for the service.
  static void restartSpooler() {
    auto s = plat::Service::open("Spooler");
    s->stop();
    s->start();
  }
  std::string dir_;
};

TEST_F(Spooler, MonitorsAnswerAlreadyInstalledAndUnknown) {
  ASSERT_TRUE(plat::spooler::addMonitor({"VeltropePrintMon", kEnv, "QJVMON.dll"}));
  // Monitor names are compared without regard to case, so this spelling counts as the same
  // monitor.
  EXPECT_FALSE(plat::spooler::addMonitor({"veltropeprintmon", kEnv, "QJVMON.dll"}));
  EXPECT_EQ(plat::lastError(), plat::kPrintMonitorAlreadyInstalled);
  EXPECT_TRUE(plat::RegistryKey::open(portsKey()));
  EXPECT_TRUE(plat::spooler::deleteMonitor(kEnv, "VeltropePrintMon"));
  // The Ports key lies below the monitor's own key and goes with it.
  EXPECT_FALSE(plat::RegistryKey::open(portsKey()));
  EXPECT_FALSE(plat::spooler::deleteMonitor(kEnv, "VeltropePrintMon"));
  EXPECT_EQ(plat::lastError(), plat::kUnknownPrintMonitor);
}

TEST_F(Spooler, PortsAreReadFromTheMonitorsKeyWhenTheSpoolerStarts) {
  ASSERT_TRUE(plat::spooler::addMonitor({"VeltropePrintMon", kEnv, "QJVMON.dll"}));
  plat::RegistryKey::open(portsKey())->setString("Zantrel_Veltrope", "");
  // 100000 bytes is ample room, so the empty list means that the port is not known yet, not that
  // the buffer was too small.
  EXPECT_TRUE(plat::spooler::enumPorts(100000).items.empty());
  restartSpooler();
  // The usual two-step listing: a call with no room fails but tells the size, and a second call
  // with exactly that size succeeds.
  const auto ports = plat::spooler::enumPorts(0);
  EXPECT_FALSE(ports.ok);
  EXPECT_EQ(plat::lastError(), plat::kInsufficientBuffer);
  // 32 fixed bytes and two UTF-16 texts of 16 characters plus terminator, the length of both the
  // port's and the monitor's name: 32 + 34 + 34 = 100.
  EXPECT_EQ(ports.neededBytes, 32u + 2 * 17 + 2 * 17);
  const auto listed = plat::spooler::enumPorts(ports.neededBytes);
  ASSERT_TRUE(listed.ok);
  ASSERT_EQ(listed.items.size(), 1u);
  EXPECT_EQ(listed.items[0].name, "Zantrel_Veltrope");
  EXPECT_TRUE(plat::spooler::deletePort("Zantrel_Veltrope"));
  // The restart reads the Ports key again; the port would come back here if deletePort had left
  // its value in the registry.
  restartSpooler();
  EXPECT_TRUE(plat::spooler::enumPorts(100000).items.empty());
  EXPECT_FALSE(plat::spooler::deletePort("Zantrel_Veltrope"));
  EXPECT_EQ(plat::lastError(), plat::kUnknownPort);
}

TEST_F(Spooler, DriversAnswerExistingMissingFilesAndUnknown) {
  installBasics(false);
  EXPECT_FALSE(plat::spooler::addPrinterDriver(driver(), plat::kCopyNewFiles));
  EXPECT_EQ(plat::lastError(), plat::kAlreadyExists);
  auto broken = driver("Other");
  broken.configFile = dir_ + "/missing.dll";
  // The files are checked even without kCopyNewFiles.
  EXPECT_FALSE(plat::spooler::addPrinterDriver(broken, 0));
  EXPECT_EQ(plat::lastError(), plat::kFileNotFound);
  // The last argument asks for the driver's files to be deleted too, and no other driver names
  // them here.
  ASSERT_TRUE(plat::spooler::deletePrinterDriver(kEnv, "Zantrel Tarvo Vururazir Driver", true));
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/QJVPS.dll"));
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/QJVPS.NTF"));
  EXPECT_FALSE(plat::spooler::deletePrinterDriver(kEnv, "Zantrel Tarvo Vururazir Driver", true));
  EXPECT_EQ(plat::lastError(), plat::kUnknownPrinterDriver);
}

TEST_F(Spooler, DriverFilesSharedWithAnotherDriverStay) {
  installBasics(false);
  // Second names the same files as the first driver. Deleting it with its files has to leave them,
  // since the first driver still needs them.
  ASSERT_TRUE(plat::spooler::addPrinterDriver(driver("Second"), 0));
  ASSERT_TRUE(plat::spooler::deletePrinterDriver(kEnv, "Second", true));
  EXPECT_TRUE(std::filesystem::exists(dir_ + "/QJVPS.dll"));
}

TEST_F(Spooler, PrintersComeAndGoWithTheirRegistryKey) {
  installBasics();
  const std::string key = std::string(plat::kPrintersKey) + "Office\\";
  EXPECT_TRUE(plat::RegistryKey::open(key));
  EXPECT_FALSE(plat::spooler::addPrinter(printer("Office")));
  EXPECT_EQ(plat::lastError(), plat::kPrinterAlreadyExists);
  // Office still uses the driver, so it cannot be deleted before the printer is removed.
  EXPECT_FALSE(plat::spooler::deletePrinterDriver(kEnv, "Zantrel Tarvo Vururazir Driver", false));
  EXPECT_EQ(plat::lastError(), plat::kPrinterDriverInUse);
  EXPECT_FALSE(plat::Printer::open("Nobody"));
  EXPECT_EQ(plat::lastError(), plat::kInvalidPrinterName);
  auto handle = plat::Printer::open("Office");
  ASSERT_TRUE(handle);
  EXPECT_TRUE(handle->remove());
  EXPECT_FALSE(plat::RegistryKey::open(key));
  EXPECT_FALSE(plat::Printer::open("Office"));
}

TEST_F(Spooler, RenameKeepsTheRegistryValuesAndSharingNeedsAName) {
  installBasics();
  // Written under the old name, to show that a rename carries the key's values over and does not
  // start an empty key.
  plat::RegistryKey::open(std::string(plat::kPrintersKey) + "Office\\")->setString("UniqueID", "ZantrelVeltrope42");
  auto handle = plat::Printer::open("Office");
  // setInfo takes a whole record, so the present one is read first and just the fields to change
  // are altered.
  auto info = *handle->getInfo();
  info.printerName = "Studio";
  info.shareName = "Studio";
  ASSERT_TRUE(handle->setInfo(info));
  std::string id;
  ASSERT_EQ(plat::RegistryKey::open(std::string(plat::kPrintersKey) + "Studio\\")->queryString("UniqueID", id), 0u);
  EXPECT_EQ(id, "ZantrelVeltrope42");
  // The handle opened as Office stays usable and now answers for Studio.
  EXPECT_EQ(handle->getInfo()->shareName, "Studio");
  info.shareName.clear();
  info.attributes |= plat::kPrinterAttributeShared;
  // The shared attribute is set while the share name is empty, and this combination is refused.
  EXPECT_FALSE(handle->setInfo(info));
  EXPECT_EQ(plat::lastError(), plat::kInvalidShareName);
}

TEST_F(Spooler, JobsCarryStatusAndLeaveTheQueue) {
  installBasics();
  const auto first = plat::spooler::submitJob("Office", "a.ps", "anna", "/tmp/a.ps");
  const auto second = plat::spooler::submitJob("Office", "b.ps", "anna", "/tmp/b.ps");
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);
  auto handle = plat::Printer::open("Office");
  EXPECT_EQ(handle->getInfo()->jobs, 2u);
  EXPECT_FALSE(handle->getJob(9999));
  EXPECT_EQ(plat::lastError(), plat::kInvalidParameter);
  // Paused is 1 and error is 2, so the status read back is 3.
  ASSERT_TRUE(handle->setJob(*first, plat::kJobStatusPaused | plat::kJobStatusError, "Failed to send job"));
  const auto job = handle->getJob(*first);
  EXPECT_EQ(job->status, 3u);
  EXPECT_EQ(job->statusText, "Failed to send job");
  ASSERT_TRUE(handle->setJob(*second, plat::kJobStatusPrinted, "File sent successfully"));
  ASSERT_TRUE(handle->deleteJob(*second));
  bool queued = true;
  // findJob still knows a job that has left its queue and reports so through queued, while getJob
  // looks in the queue alone.
  const auto done = plat::spooler::findJob(*second, &queued);
  ASSERT_TRUE(done);
  EXPECT_FALSE(queued);
  EXPECT_EQ(done->status, plat::kJobStatusPrinted);
  EXPECT_FALSE(handle->getJob(*second));
  EXPECT_TRUE(handle->purge());
  EXPECT_EQ(handle->getInfo()->jobs, 0u);
}

// The print path decides about a job only as long as nobody else changed it meanwhile.
TEST_F(Spooler, ConditionalJobChangesHoldOnlyWhileTheStatusIsTheOneExpected) {
  installBasics();
  const auto id = plat::spooler::submitJob("Office", "a.ps", "anna", path("a.ps"));
  ASSERT_TRUE(id);
  auto handle = plat::Printer::open("Office");
  EXPECT_EQ(handle->getJob(*id)->clientProcess, static_cast<std::uint32_t>(::getpid()));
  // The second argument is the status expected, the third the new one. The job is at 0, so
  // expecting Printing fails and changes nothing.
  EXPECT_FALSE(handle->setJobIf(*id, plat::kJobStatusPrinting, 0x3, "no"));
  EXPECT_EQ(handle->getJob(*id)->status, 0u);
  EXPECT_TRUE(handle->setJobIf(*id, 0, plat::kJobStatusPrinting, ""));
  // The status became Printing a line above, so the deletion that expects 0 is refused and the job
  // stays queued.
  EXPECT_FALSE(handle->deleteJobIf(*id, 0, 0x3, "withdrawn"));
  EXPECT_TRUE(handle->getJob(*id));
  // Adopting takes a failed job back for another try. It too needs the expected status: refused
  // while the job is Printing, it succeeds once the status is 0x23, then resets it to 0 and clears
  // the text.
  EXPECT_FALSE(handle->adoptJob(*id, 0x23));
  ASSERT_TRUE(handle->setJob(*id, 0x23, "Failed to send job. The server cannot be reached"));
  EXPECT_TRUE(handle->adoptJob(*id, 0x23));
  EXPECT_EQ(handle->getJob(*id)->status, 0u);
  EXPECT_EQ(handle->getJob(*id)->statusText, "");
  writeFile(path("a.ps"), "job");
  EXPECT_TRUE(handle->deleteJobIf(*id, 0, 0x3, "withdrawn"));
  bool queued = true;
  const auto last = plat::spooler::findJob(*id, &queued);
  ASSERT_TRUE(last);
  EXPECT_FALSE(queued);
  EXPECT_EQ(last->status, 0x3u);
  EXPECT_EQ(last->statusText, "withdrawn");
  // The job's last status is 0x3, as expected here, so the refusal comes from its having left the
  // queue.
  EXPECT_FALSE(handle->deleteJobIf(*id, 0x3, 0x3, "again"));
}

// A job that leaves its queue takes its spooled file and the private folders beside it (where the
// driver streams it) along, whichever way it leaves: deleted, purged or with its printer. A link
// of such a name, and another job's folder, stay.
TEST_F(Spooler, AJobTakesItsSpooledFileAndItsFoldersAlong) {
  installBasics();
  namespace fs = std::filesystem;
  const std::string folder = plat::windowsFolder() + "/System32/spool/PRINTERS";
  fs::create_directories(folder);
  // Sets up one job as a driver leaves it while streaming: the spooled file, a folder named after
  // it with a six-character ending, and a pipe of the same name inside. Gives back the job's id.
  const auto spool = [&](const std::string& name) {
    writeFile(folder + "/" + name, "%!PS\n");
    fs::create_directories(folder + "/" + name + ".Ab12Cd");
    // A named pipe without a writer blocks whoever opens it for reading, so the clean-up must
    // remove it without reading it.
    EXPECT_EQ(::mkfifo((folder + "/" + name + ".Ab12Cd/" + name).c_str(), 0600), 0);
    return *plat::spooler::submitJob("Office", name, "anna", folder + "/" + name);
  };
  const std::uint32_t deleted = spool("deleted.ps");
  spool("purged.ps");
  // The link has the form of one of the job's folders but leads to the spool folder itself;
  // following it would take the other jobs' files too.
  fs::create_directory_symlink(folder, folder + "/deleted.ps.Link00");
  fs::create_directories(folder + "/other.ps.Ab12Cd");
  auto handle = plat::Printer::open("Office");
  ASSERT_TRUE(handle->deleteJob(deleted));
  EXPECT_FALSE(fs::exists(folder + "/deleted.ps"));
  EXPECT_FALSE(fs::exists(folder + "/deleted.ps.Ab12Cd"));
  EXPECT_TRUE(fs::is_symlink(folder + "/deleted.ps.Link00"));
  ASSERT_TRUE(handle->purge());
  EXPECT_FALSE(fs::exists(folder + "/purged.ps"));
  EXPECT_FALSE(fs::exists(folder + "/purged.ps.Ab12Cd"));
  spool("removed.ps");
  ASSERT_TRUE(handle->remove());
  EXPECT_FALSE(fs::exists(folder + "/removed.ps"));
  EXPECT_FALSE(fs::exists(folder + "/removed.ps.Ab12Cd"));
  EXPECT_TRUE(fs::exists(folder + "/other.ps.Ab12Cd"));
}

// Spooled files left for deletion at the restart go when the spooler starts, except those of
// jobs still in a queue: they go with their jobs.
TEST_F(Spooler, SpooledFilesOfQueuedJobsOutliveTheSpoolersStart) {
  installBasics();
  const std::string folder = plat::windowsFolder() + "/System32/spool/PRINTERS";
  writeFile(folder + "/queued.ps", "queued");
  writeFile(folder + "/left.ps", "left");
  ASSERT_TRUE(plat::spooler::submitJob("Office", "q.ps", "anna", folder + "/queued.ps"));
  // An empty target with this flag records a deletion for the restart and leaves the file in place
  // until then.
  for (const char* file : {"/queued.ps", "/left.ps"}) plat::moveFile(folder + file, "", plat::kMoveDelayUntilReboot);
  restartSpooler();
  EXPECT_TRUE(std::filesystem::exists(folder + "/queued.ps"));
  EXPECT_FALSE(std::filesystem::exists(folder + "/left.ps"));
}

TEST_F(Spooler, NeededBytesFollowTheRecordSizes) {
  installBasics(false);
  // With no printer there is nothing to hold, so even a buffer of 0 bytes succeeds.
  EXPECT_EQ(plat::spooler::enumPrinters(0).neededBytes, 0u);
  EXPECT_TRUE(plat::spooler::enumPrinters(0).ok);
  ASSERT_TRUE(plat::spooler::addPrinter(printer("P")));
  // 136 fixed bytes, then each non-empty text in UTF-16 with its terminator.
  const std::uint32_t expected = 136 + 2 * 2 + 2 * 17 + 2 * 31 + 2 * 9 + 2 * 4;
  const auto small = plat::spooler::enumPrinters(expected - 1);
  EXPECT_FALSE(small.ok);
  EXPECT_EQ(small.neededBytes, expected);
  EXPECT_TRUE(plat::spooler::enumPrinters(expected).ok);
}

TEST_F(Spooler, EveryCallFailsWhileTheSpoolerIsStopped) {
  installBasics();
  // The Service object is gone after this line; the stopped state is kept outside it, so the calls
  // below still meet it.
  plat::Service::open("Spooler")->stop();
  EXPECT_FALSE(plat::Printer::open("Office"));
  EXPECT_EQ(plat::lastError(), plat::kSpoolerUnavailable);
  EXPECT_FALSE(plat::Printer::openServer());
  EXPECT_FALSE(plat::spooler::enumPrinters(100000).ok);
  EXPECT_FALSE(plat::spooler::enumPorts(100000).ok);
  EXPECT_FALSE(plat::spooler::addMonitor({"M", kEnv, "m.dll"}));
  EXPECT_EQ(plat::lastError(), plat::kSpoolerUnavailable);
  EXPECT_FALSE(plat::spooler::addPrinter(printer("Other")));
  EXPECT_FALSE(plat::spooler::submitJob("Office", "a", "b", "c"));
}

// The print path (root) and the session's helper (a member of the machine root's group) share
// the stores; a store an earlier version kept in the machine root itself moves to them.
TEST_F(Spooler, TheMachineRootsGroupSharesTheStoresAndStoresOfAnEarlierVersionMoveThere) {
  if (::geteuid() != 0) GTEST_SKIP() << "switching users needs root";
  const passwd* nobody = ::getpwnam("nobody");
  ASSERT_NE(nobody, nullptr);
  const plat::ProcessAccount account{nobody->pw_uid, nobody->pw_gid, {nobody->pw_gid}};
  const std::string probe = probeForAnyUser();
  ASSERT_FALSE(probe.empty());
  // Runs the probe as nobody on this test's machine root and gives its exit code, or -1 when it
  // did not start or did not end within five seconds.
  auto asNobody = [&](const std::vector<std::string>& args) {
    std::vector<std::string> argv = {probe};
    argv.insert(argv.end(), args.begin(), args.end());
    auto p = plat::spawnProcessAs(account, argv, {"VELTROPE_PLATFORM_ROOT=" + root_}, nullptr);
    return p && p->wait(5000) ? p->exitCode().value_or(-1) : -1;
  };
  installBasics();
  // As an earlier version left it: the spooler store in the machine root, readable by root alone.
  ASSERT_EQ(::rename(path("stores/spooler.xml").c_str(), path("spooler.xml").c_str()), 0);
  ASSERT_EQ(::chmod(path("spooler.xml").c_str(), 0600), 0);
  // -1 leaves the owner as it is. The stores and the spool folder are expected to take over this
  // group.
  ASSERT_EQ(::chown(root_.c_str(), static_cast<uid_t>(-1), nobody->pw_gid), 0);
  // The group may enter and read the machine root but not write to it, so nobody's changes depend
  // on the modes of the shared folders below.
  ASSERT_EQ(::chmod(root_.c_str(), 0750), 0);

  const std::string spool = plat::windowsFolder() + "/System32/spool/PRINTERS";
  // Just the parents are made, so that ensureSharedFolder creates the spool folder with its own
  // mode and group.
  std::filesystem::create_directories(std::filesystem::path(spool).parent_path());
  ASSERT_TRUE(plat::ensureSharedFolder(spool));
  writeFile(spool + "/1.ps", "%!PS");
  ASSERT_EQ(::chown((spool + "/1.ps").c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  const auto id = plat::spooler::submitJob("Office", "doc", "user", spool + "/1.ps");
  ASSERT_TRUE(id);
  EXPECT_FALSE(std::filesystem::exists(path("spooler.xml")));
  const struct {
    std::string path;
    unsigned mode;
  } shared[] = {{path("stores"), 02770}, {path("stores/spooler.xml"), 0660}, {path("stores/services.xml"), 0660},
                {path("stores/spooler.xml.lock"), 0660}, {spool, 02770}};
  for (const auto& item : shared) {
    struct stat st {};
    ASSERT_EQ(::stat(item.path.c_str(), &st), 0) << item.path;
    EXPECT_EQ(st.st_gid, nobody->pw_gid) << item.path;
    // The mask drops the file type but keeps the set-group-id bit: 02770 on a folder makes new
    // files in it take the folder's group.
    EXPECT_EQ(st.st_mode & 07777, item.mode) << item.path;
  }

  // The helper's part, as nobody: the job's status, its end with its spooled file, and a deletion
  // left for the restart, which is carried out only in the spool folder.
  EXPECT_EQ(asNobody({"finish-job", "Office", std::to_string(*id)}), 0);
  bool queued = true;
  const auto job = plat::spooler::findJob(*id, &queued);
  ASSERT_TRUE(job);
  EXPECT_EQ(job->status, plat::kJobStatusPrinted);
  EXPECT_FALSE(queued);
  EXPECT_FALSE(std::filesystem::exists(spool + "/1.ps"));
  writeFile(spool + "/2.ps", "%!PS");
  writeFile(path("root-only.txt"), "kept");
  EXPECT_EQ(asNobody({"delete-at-restart", spool + "/2.ps"}), 0);
  EXPECT_EQ(asNobody({"delete-at-restart", path("root-only.txt")}), 0);
  // Both requests are recorded, also the one outside the spool folder. The choice is made at the
  // restart, which deletes 2.ps, keeps root-only.txt and empties the list.
  EXPECT_EQ(plat::pendingRestartDeletions(), (std::vector<std::string>{spool + "/2.ps", path("root-only.txt")}));
  plat::simulateRestart();
  EXPECT_FALSE(std::filesystem::exists(spool + "/2.ps"));
  EXPECT_EQ(readFile(path("root-only.txt")), "kept");
  EXPECT_TRUE(plat::pendingRestartDeletions().empty());
}

// Members of the group may leave anything in the stores folder: a write never follows a link.
TEST_F(Spooler, AStoreWriteNeverFollowsALinkLeftInTheStores) {
  installBasics();
  writeFile(path("victim.txt"), "untouched");
  // The link stands at the store's name with .new added; a write that opened this path and
  // followed it would overwrite victim.txt.
  std::filesystem::create_symlink(path("victim.txt"), path("stores/spooler.xml.new"));
  EXPECT_TRUE(plat::spooler::submitJob("Office", "doc", "user", path("job.ps")));
  EXPECT_EQ(readFile(path("victim.txt")), "untouched");
  // The job is in the store, so the link did not simply make the write fail.
  EXPECT_EQ(plat::spooler::snapshot().jobs.size(), 1u);
}

}  // namespace
