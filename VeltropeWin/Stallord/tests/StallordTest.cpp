/*
 * Drives the printer setup library through its exported calls and checks what it leaves in the
 * platform layer's spooler, registry, services and folders. A test usually calls install(), whose
 * callback gathers status texts, and then compares those texts, the returned code, a spooler
 * snapshot, the files under root_ and the log. The texts add up from call to call, so a test
 * clears reported() before a step it wants to see alone. Install holds the shared helpers; Silent,
 * Removal and Utilities derive from it to change the log level or to group tests.
 */
#include <dlfcn.h>
#include <algorithm>
#include <signal.h>
#include <sys/wait.h>

#include "StallordFixture.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "platform/services.h"
#include "platform/spooler.h"

namespace stallord_test {
namespace {

// Serves as the driver's name and also as the name of the printer that install() makes when it is
// given none, so the first test compares both against it.
const char* kDriver = "Zantrel Tarvo Vururazir Driver";

using Texts = std::vector<std::string>;

// Each copy reports two texts, the pair of paths and then its result, so the nine driver files
// below turn into 18 expected texts. The order of the pairs is the order in which the copies must
// be reported.
Texts fileTexts(const std::vector<std::pair<std::string, std::string>>& copies) {
  Texts out;
  for (const auto& [from, to] : copies) {
    out.push_back(from + " " + to);
    out.push_back("Success: Copied code:0");
  }
  return out;
}

// Base of the other fixtures in this file: the expected texts and the lookups below are shared by
// inheritance.
class Install : public StallordTest {
 protected:
  // Builds the whole status sequence in order, since the tests compare it as one vector: a step
  // that is added, dropped or moved in the library must be changed here too. The defaults describe
  // a 64-bit machine; the 32-bit test passes "i386", "W32X86" and "0" instead.
  Texts expectedInstallTexts(const std::string& winDll = "i386x64", const std::string& env = "x64",
                             const std::string& arch = "9") const {
    const std::string medium = "./Release/";
    const std::string dll = medium + "WinDll/" + winDll + "/";
    const std::string spool = driverDirectory(env) + "/";
    const std::string windows = root_ + "/Windows/";
    Texts t = {"Success: InstallPrinter Inf code:0",
               "Driver path: ./Release/",
               "Windows spool directory: " + spool,
               "Architecture:  " + arch,
               "PPD file path: " + dll + "VarnockVeltrope.PPD",
               "CopyDictionaryFiles ",
               "Success: CopyDictionaryFiles code:0",
               "CopyResourceFiles ",
               "Success: CopyResourceFiles code:0"};
    // The spelling of the targets counts: QJVPS.DLL arrives as QJVPS.dll while QJVPPS.DLL keeps
    // its capitals, and on a case-sensitive file system those are different files. The two monitor
    // files go to the Windows folder, the other seven to the driver directory.
    const auto driverFiles = fileTexts({{dll + "QJVPS.DLL", spool + "QJVPS.dll"},
                                        {dll + "QJVPSUI.DLL", spool + "QJVPSUI.dll"},
                                        {dll + "QJVPPS.DLL", spool + "QJVPPS.DLL"},
                                        {dll + "QJVPUI.DLL", spool + "QJVPUI.DLL"},
                                        {dll + "QJVPS.INI", spool + "QJVPS.INI"},
                                        {dll + "QJVPS.HLP", spool + "QJVPS.HLP"},
                                        {dll + "QJVPS.NTF", spool + "QJVPS.NTF"},
                                        {dll + "QJVMON.DLL", windows + "QJVMON.dll"},
                                        {dll + "QJVMONUI.DLL", windows + "QJVMONUI.dll"}});
    t.insert(t.end(), driverFiles.begin(), driverFiles.end());
    t.push_back("Success: CopySetupFilesWin code:0");
    std::vector<std::pair<std::string, std::string>> programCopies;
    for (const auto& name : programFileNames()) {
      // The mapped name is used on both sides, so source and target of a program file differ in
      // their folder alone.
      const std::string local = plat::mappedFileName(name);
      programCopies.push_back({medium + "Veltrope/x64/" + local, programFolderInstalled() + "/" + local});
    }
    programCopies.push_back({medium + "Config.ini", dataFolder() + "/Config.ini"});
    const auto programTexts = fileTexts(programCopies);
    t.insert(t.end(), programTexts.begin(), programTexts.end());
    for (const char* s : {"Success: InstallVeltropeService code:0", "Success: AddPrinterMonitor code:0",
                          "Success: AddPrinterPort code:0", "Success: AddPrinterDriver code:0",
                          "Success: AddPrinter code:0",
                          // The tests' CUPS clients reach no scheduler.
                          "CUPS queue not made: no CUPS scheduler is reachable"}) {
      t.push_back(s);
    }
    // Read from disk when the expectation is built, so this helper has to run after install(). The
    // entry's file name is taken as found, and any number of entries but one puts "<one expected>"
    // into the text, which makes the comparison fail with a readable hint.
    const Texts entries = desktopEntries();
    t.push_back("Success: Desktop entry " + (entries.size() == 1 ? entries[0] : "<one expected>") + " code:0");
    t.push_back("Success: Printer installed!  code:0");
    return t;
  }
  // The desktop entries in the platform's applications folder.
  Texts desktopEntries() const {
    Texts out;
    // With an error code the iterator doesn't throw: a folder that was never created gives an
    // empty list, which is what the tests expect once the last printer is gone.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(root_ + "/share/applications", ec))
      out.push_back(entry.path().string());
    return out;
  }
  // A printer without a key gives an empty string, so a test sees a failed comparison and not a
  // crash.
  static std::string registryValue(const std::string& printer, const char* name) {
    auto key = plat::RegistryKey::open(std::string(plat::kPrintersKey) + printer + "\\");
    std::string value;
    if (key) key->queryString(name, value);
    return value;
  }
};

TEST_F(Install, AFreshInstallationReportsEveryStepAndRegistersEverything) {
  ASSERT_EQ(install(), 0);
  // Compared as a whole, so an extra text fails the test just as a missing one does.
  EXPECT_EQ(reportedUtf8(), expectedInstallTexts());

  const auto spooler = plat::spooler::snapshot();
  // ASSERT and not EXPECT, because the lines after it index element 0, which an empty list doesn't
  // have. The same holds for the size checks on ports, drivers and printers.
  ASSERT_EQ(spooler.monitors.size(), 1u);
  EXPECT_EQ(spooler.monitors[0].name, "VeltropePrintMon");
  EXPECT_EQ(spooler.monitors[0].dllName, "QJVMON.dll");
  EXPECT_EQ(spooler.monitors[0].environment, "Windows x64");
  ASSERT_EQ(spooler.ports.size(), 1u);
  EXPECT_EQ(spooler.ports[0].name, "Zantrel_Veltrope");
  ASSERT_EQ(spooler.drivers.size(), 1u);
  const auto& driver = spooler.drivers[0];
  const std::string spool = driverDirectory() + "/";
  EXPECT_EQ(driver.version, 3u);
  EXPECT_EQ(driver.name, kDriver);
  EXPECT_EQ(driver.driverPath, spool + "QJVPS.dll");
  EXPECT_EQ(driver.dataFile, spool + "VarnockVeltrope.PPD");
  EXPECT_EQ(driver.configFile, spool + "QJVPSUI.dll");
  EXPECT_EQ(driver.helpFile, "QJVPS.HLP");
  // The dependent files are plain names in a fixed order, whereas the driver, data and
  // configuration files above carry the full path of the driver directory.
  EXPECT_EQ(driver.dependentFiles, (Texts{"QJVPS.NTF", "QJVPPS.DLL", "QJVPUI.DLL", "QJVPS.INI"}));
  EXPECT_EQ(driver.monitorName, "VeltropePrintMon");
  EXPECT_EQ(driver.defaultDataType, "RAW");
  ASSERT_EQ(spooler.printers.size(), 1u);
  const auto& printer = spooler.printers[0];
  EXPECT_EQ(printer.printerName, kDriver);
  EXPECT_EQ(printer.portName, "Zantrel_Veltrope");
  EXPECT_EQ(printer.printProcessor, "winprint");
  EXPECT_EQ(printer.dataType, "RAW");
  EXPECT_EQ(printer.attributes, 0x1044u);
  EXPECT_TRUE(printer.shareName.empty());

  // rfind with position 0 can match at the very start alone, so a result of 0 means "begins with".
  // The next check then asks for at least one character after that prefix, since the prefix by
  // itself would not tell printers apart.
  EXPECT_EQ(registryValue(kDriver, "UniqueID").rfind("ZantrelVeltrope", 0), 0u);
  EXPECT_GT(registryValue(kDriver, "UniqueID").size(), std::string("ZantrelVeltrope").size());
  EXPECT_EQ(registryValue(kDriver, "Type"), "Quenta");

  EXPECT_EQ(readFile(programFolderInstalled() + "/Tolvane"), "program file Tolvane");
  EXPECT_EQ(readFile(programFolderInstalled() + "/libVeltrope.so"), "program file libVeltrope.so");
  EXPECT_EQ(readFile(programFolderInstalled() + "/Dictionary/Dictionary.de"), "de");
  EXPECT_EQ(readFile(programFolderInstalled() + "/Resources/Icons/small/tool.png"), "small png");
  EXPECT_EQ(readFile(dataFolder() + "/Config.ini").find("[VeltropeInstaller]"), 0u);
  EXPECT_EQ(plat::recordedInfInstallations().size(), 1u);

  const std::string log = logText();
  EXPECT_NE(log.find("-> --------------------------------------"), std::string::npos);
  EXPECT_NE(log.find("Stallord.dll::DllMain(DLL_PROCESS_ATTACH) called"), std::string::npos);
  EXPECT_NE(log.find(" INFO: Spooler service has been stopped successfully"), std::string::npos);
  EXPECT_NE(log.find(" INFO: Spooler has been started"), std::string::npos);
  EXPECT_NE(log.find(" SUCCESS: Success: Printer installed!  code:0"), std::string::npos);
  EXPECT_NE(log.find("-> SetupPsPrinterH: pName=Zantrel Tarvo Vururazir Driver, pDriverPath=.\\Release\\"),
            std::string::npos);
}

TEST_F(Install, InstallFindAndRemove) {
  ASSERT_EQ(install(), 0);
  EXPECT_EQ(exists(L"Zantrel Tarvo Vururazir Driver"), 0);
  // The lookup is case-sensitive: 0 means found and 1 not found, so the same name in small letters
  // counts as another printer.
  EXPECT_EQ(exists(L"zantrel tarvo vururazir driver"), 1);
  reported().clear();
  EXPECT_EQ(clean(), 0);
  // Removal goes from the printer down to the monitor, each thing being deleted after what uses
  // it: printer, driver, port, monitor.
  EXPECT_EQ(reportedUtf8(), (Texts{"Success: Zantrel Tarvo Vururazir Driver code:0", "Success: DeletePrinterDriverEx code:0",
                                   "Success: DeletePort code:0", "Success: DeleteMonitor code:0",
                                   "CleanPsPrinterH Cleanup is complete"}));
  EXPECT_EQ(exists(L"Zantrel Tarvo Vururazir Driver"), 1);
  const auto spooler = plat::spooler::snapshot();
  EXPECT_TRUE(spooler.monitors.empty());
  EXPECT_TRUE(spooler.ports.empty());
  EXPECT_TRUE(spooler.drivers.empty());
  EXPECT_TRUE(spooler.printers.empty());
  EXPECT_FALSE(fs::exists(dataFolder()));
  EXPECT_FALSE(fs::exists(programFolderInstalled()));
  // Removal takes the product's own folders but leaves the folders above them, here and under
  // ProgramData.
  EXPECT_TRUE(fs::exists(root_ + "/Program Files/Zantrel/Zantrel Tarvo Vururazir Driver"));
  EXPECT_TRUE(fs::exists(root_ + "/ProgramData/Zantrel"));
  EXPECT_FALSE(fs::exists(root_ + "/Windows/QJVMON.dll"));
  // Adds one failure for each leftover, naming its path. The iterator is used without an error
  // code, so the driver directory itself must still exist or the test fails with an exception.
  for (const auto& entry : fs::directory_iterator(driverDirectory())) ADD_FAILURE() << "left behind: " << entry.path();
  EXPECT_EQ(plat::spooler::driverDirectory("Windows x64").has_value(), true);
  // The removal has to leave the spooler running, as printers of other drivers depend on it.
  EXPECT_EQ(plat::Service::open("Spooler")->query(), plat::ServiceState::Running);
}

// The helper's request splits at ';' and carries at most 263 characters of a printer's name: a
// printer named otherwise could never print, so none is made, and the name that fits still is.
TEST_F(Install, APrinterNameTheRequestCannotCarryIsRefusedAndNothingIsMade) {
  // Sits exactly on the limit: 263 characters are accepted at the end of the test, and the 264
  // made by adding one more "P" are refused in the loop.
  const std::wstring longest(263, L'P');
  for (const std::wstring& name : {std::wstring(L"Plotter;2"), longest + L"P"}) {
    reported().clear();
    EXPECT_EQ(install(name.c_str()), 100);
    const auto texts = reportedUtf8();
    ASSERT_EQ(texts.size(), 1u);
    // The rule first; a name too long for a status line is shown by its start.
    const std::string shown = name.size() > 40 ? std::string(39, 'P') + "\u2026" : plat::wideToUtf8(name);
    // For the 264-character name the text shows 39 times "P" and an ellipsis, 40 characters in
    // all; "Plotter;2" has 9 and is shown whole. The size of 1 checked above proves that the
    // refusal comes before any other step reports.
    EXPECT_EQ(texts[0], "Error: A printer's name holds no ';' and at most 263 characters: the printer name \"" +
                            shown + "\" cannot be used code:" + std::to_string(plat::kInvalidPrinterName));
    const auto spooler = plat::spooler::snapshot();
    EXPECT_TRUE(spooler.printers.empty());
    EXPECT_TRUE(spooler.ports.empty());
  }
  EXPECT_EQ(install(longest.c_str()), 0);
  EXPECT_EQ(exists(longest.c_str()), 0);
}

TEST_F(Install, ASecondInstallationKeepsThePrinterAndItsId) {
  ASSERT_EQ(install(), 0);
  const std::string id = registryValue(kDriver, "UniqueID");
  // Someone moved the printer to another port meanwhile.
  plat::RegistryKey::open(std::string(plat::kMonitorsKey) + "VeltropePrintMon\\Ports")->setString("FILE:", "");
  // The port was written straight into the registry, so the spooler is restarted before a printer
  // is moved to it.
  auto spooler = plat::Service::open("Spooler");
  spooler->stop();
  spooler->start();
  {
    // The inner block ends the handle's life before the second installation works on the same
    // printer.
    auto handle = plat::Printer::open(kDriver);
    auto info = *handle->getInfo();
    info.portName = "FILE:";
    ASSERT_TRUE(handle->setInfo(info));
  }
  reported().clear();
  ASSERT_EQ(install(), 0);
  // Things that exist already are reported with their codes, two of them even as "Error", yet the
  // installation goes on, returns 0 and ends with the success text. The list is searched and not
  // compared whole, because only these steps matter here.
  const auto texts = reportedUtf8();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Success: AddPrinterMonitor ALREDY_EXISTS code:3006"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Success: AddPrinterPort code:183"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Error: AddPrinterDriver code:183"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Error: AddPrinter code:1802"), texts.end());
  EXPECT_EQ(texts.back(), "Success: Printer installed!  code:0");
  // The id must survive a repeat, while the port, changed to "FILE:" above, is set back to the
  // product's own.
  EXPECT_EQ(registryValue(kDriver, "UniqueID"), id);
  EXPECT_EQ(plat::Printer::open(kDriver)->getInfo()->portName, "Zantrel_Veltrope");
}

TEST_F(Install, TheCallbackStaysAcrossACallWithoutOne) {
  ASSERT_EQ(install(), 0);
  // The texts are not cleared here: the second call passes no callback, so a longer list proves
  // that the one from the first call is still in use.
  const std::size_t first = reported().size();
  ASSERT_EQ(install(L"Second", nullptr), 0);
  EXPECT_GT(reported().size(), first);
  EXPECT_EQ(plat::wideToUtf8(reported().back()), "Success: Printer installed!  code:0");
}

TEST_F(Install, OnA32BitMachineTheX86FilesAndEnvironmentAreUsed) {
  ::setenv("VELTROPE_PLATFORM_ARCH", "0", 1);
  ASSERT_EQ(install(), 0);
  EXPECT_EQ(reportedUtf8(), expectedInstallTexts("i386", "W32X86", "0"));
  const auto spooler = plat::spooler::snapshot();
  ASSERT_EQ(spooler.drivers.size(), 1u);
  EXPECT_EQ(spooler.drivers[0].environment, "Windows NT x86");
  // The content names the folder it was copied from, so this shows that the 32-bit file was taken
  // and not merely that a file of that name is there.
  EXPECT_EQ(readFile(driverDirectory("W32X86") + "/QJVPS.dll"), "i386:QJVPS.DLL");
}

TEST_F(Install, AFailedMonitorStepEndsTheRegistration) {
  // The spooler never finishes starting: it has to be killed to stop and then never runs.
  plat::setServiceBehaviour("Spooler", 1000, false);
  // The monitor step is the last one reported: no port, driver or printer step follows it. The log
  // then tells the rest, with the forced stop present and the start message absent.
  EXPECT_EQ(install(), 100);
  const auto texts = reportedUtf8();
  EXPECT_EQ(texts.back(), "Error: AddPrinterMonitor code:1722");
  EXPECT_NE(logText().find(" INFO: Spooler service is being stopped forcefully"), std::string::npos);
  EXPECT_EQ(logText().find("Spooler has been started"), std::string::npos);
}

TEST_F(Install, WithoutAFinalSeparatorTheMediumIsNotFound) {
  // Calls the export directly in order to pass its own medium path. The path serves as a plain
  // prefix, so "./Release" lacks the separator that "./Release/" puts before "WinDll".
  const int result = fn<int(const wchar_t*, const wchar_t*, const wchar_t*, SetupProgressCallback)>("SetupPsPrinterH")(
      L"P", L"./Release", L"Zantrel Tarvo Vururazir Driver", collect);
  EXPECT_EQ(result, 100);
  const auto texts = reportedUtf8();
  // The failed copy doesn't end the run at once: it is reported on the way, and the driver
  // registration is what fails last, with the same code 2.
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Error: Copy failed code:2"), texts.end());
  EXPECT_EQ(texts.back(), "Error: AddPrinterDriver code:2");
}

TEST_F(Install, LeftoverFilesInTheDriveRootGo) {
  // Two of the product's own file names and one foreign file: the cleanup must go by name and
  // leave the rest of the drive root alone.
  writeFile(root_ + "/drive_c/Tolvane.exe", "old");
  writeFile(root_ + "/drive_c/QJVPS.DLL", "old");
  writeFile(root_ + "/drive_c/keep.txt", "mine");
  ASSERT_EQ(install(), 0);
  EXPECT_FALSE(fs::exists(root_ + "/drive_c/Tolvane.exe"));
  EXPECT_FALSE(fs::exists(root_ + "/drive_c/QJVPS.DLL"));
  EXPECT_TRUE(fs::exists(root_ + "/drive_c/keep.txt"));
}

TEST_F(Install, TheLibraryUnloadsAndSetsItselfUpAgainOnTheNextLoad) {
  const std::string path = programFolder() + "/libStallord.so";
  load();
  unload();
  // RTLD_NOLOAD loads nothing and returns a handle only if the library is still mapped, so null
  // proves that dlclose really removed it. Without that, the second load would not run the
  // library's start-up code again.
  EXPECT_EQ(::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << "still mapped after dlclose";
  load();
  unload();
  std::size_t attached = 0;
  const std::string log = logText();
  // Counts the occurrences by searching on from one character past the last hit. Two loads must
  // give 2; a count of 1 would mean the second load skipped its set-up.
  for (auto at = log.find("DLL_PROCESS_ATTACH"); at != std::string::npos; at = log.find("DLL_PROCESS_ATTACH", at + 1)) ++attached;
  EXPECT_EQ(attached, 2u) << log;
  EXPECT_NE(log.find("DLL_PROCESS_DETACH"), std::string::npos);
}

TEST_F(Install, ARepairKeepsTheInstalledSettingsTheMediumDoesNotSet) {
  ASSERT_EQ(install(), 0);
  // Ends the first installation's use of the library before its settings file is edited by hand.
  unload();
  const std::string ini = dataFolder() + "/Config.ini";
  writeFile(ini, readFile(ini) + "[Login]\r\nPasswordPublicKeyFile=Keys/public.pem\r\nDefaultLoginUser=operator\r\n");
  // The new medium sets log levels and says nothing about [Login]. The merged file must therefore
  // hold LogLevel=2 from the medium and both login lines from the installed file.
  writeFile(work_ + "/Release/Config.ini", "[VeltropeInstaller]\r\nLogLevel=9\r\n[VeltropeHelper]\r\nLogLevel=2\r\n");
  ASSERT_EQ(install(), 0);
  const std::string merged = readFile(ini);
  EXPECT_NE(merged.find("LogLevel=2"), std::string::npos) << merged;
  EXPECT_NE(merged.find("PasswordPublicKeyFile=Keys/public.pem"), std::string::npos) << merged;
  EXPECT_NE(merged.find("DefaultLoginUser=operator"), std::string::npos) << merged;
  // An exact comparison: any right for the group or for others fails it, so the merge must also
  // keep the file private to its owner.
  EXPECT_EQ(fs::status(ini).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// Same set-up as Install but with log level 0, supplied through the fixture's virtual logLevel().
class Silent : public Install {
 protected:
  int logLevel() const override { return 0; }
};

TEST_F(Silent, LevelZeroWritesNoLogFile) {
  ASSERT_EQ(install(), 0);
  EXPECT_EQ(reported().back(), L"Success: Printer installed!  code:0");
  // Unloading first lets anything the library might write on its way out count as well.
  unload();
  EXPECT_EQ(logText(), "");
  // Looks for any ".log" file in the work folder, whatever its name, and so doesn't rely on the
  // name that logText() reads.
  for (const auto& entry : fs::directory_iterator(work_)) EXPECT_NE(entry.path().extension(), ".log");
}

class Removal : public Install {};

TEST_F(Removal, ASecondRemovalFindsNothingAndStillSucceeds) {
  ASSERT_EQ(install(), 0);
  ASSERT_EQ(clean(), 0);
  reported().clear();
  EXPECT_EQ(clean(), 0);
  // Nothing is left to remove, and the missing port is reported as an error, yet the call returns
  // 0 and reaches its closing text. A missing driver or monitor is told in words without a code.
  EXPECT_EQ(reportedUtf8(), (Texts{"DeletePrinterDriverEx Unknown Driver. Probably it is already removed",
                                   "Error: DeletePort code:1796",
                                   "DeleteMonitor Unknown Print Monitor. Probably it is already removed",
                                   "CleanPsPrinterH Cleanup is complete"}));
}

TEST_F(Removal, PrintersOfOtherDriversSurviveAndTheHelperIsEnded) {
  ASSERT_EQ(install(), 0);
  ASSERT_EQ(install(L"Office"), 0);
  plat::DriverInfo other;
  other.name = "Other Driver";
  other.environment = "Windows x64";
  other.driverPath = other.dataFile = other.configFile = root_ + "/other.dll";
  writeFile(other.driverPath, "other");
  ASSERT_TRUE(plat::spooler::addPrinterDriver(other, 0));
  plat::PrinterInfo keep;
  keep.printerName = "Keep";
  keep.driverName = "Other Driver";
  // This printer of another driver uses the product's own port, so its survival shows that
  // printers are chosen by driver and not by port.
  keep.portName = "Zantrel_Veltrope";
  ASSERT_TRUE(plat::spooler::addPrinter(keep));

  // A running helper, started from the installed program folder.
  const std::string helper = programFolderInstalled() + "/Tolvane";
  // The installed Tolvane is just a text file, so a program that can run takes its place. It has
  // to lie in the installed folder under this name to pass for a running helper.
  fs::copy_file(programFolder() + "/platform_probe", helper, fs::copy_options::overwrite_existing);
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  // The child's output goes into the pipe, so its first bytes tell the parent that the program is
  // up.
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(fds[1], 1);
    ::execl(helper.c_str(), helper.c_str(), "register", "Tolvane.exe", nullptr);
    ::_exit(127);
  }
  ::close(fds[1]);
  // The read waits until the helper has written something, so the removal can't start too early.
  // As the parent has closed its own writing end, a failed start gives end of file: read returns 0
  // and the test fails without hanging.
  char ready[8] = {};
  ASSERT_GT(::read(fds[0], ready, sizeof ready), 0);
  ::close(fds[0]);

  reported().clear();
  EXPECT_EQ(clean(), 0);
  int status = 0;
  // WNOHANG makes this a check and not a wait: the helper must already be dead when clean()
  // returns, otherwise waitpid gives 0. WIFSIGNALED then tells a killed helper from one that left
  // by itself.
  ASSERT_EQ(::waitpid(pid, &status, WNOHANG), pid);
  EXPECT_TRUE(WIFSIGNALED(status));
  const auto texts = reportedUtf8();
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[0], "Success: Zantrel Tarvo Vururazir Driver code:0");
  EXPECT_EQ(texts[1], "Success: Office code:0");
  const auto printers = plat::spooler::snapshot().printers;
  ASSERT_EQ(printers.size(), 1u);
  EXPECT_EQ(printers[0].printerName, "Keep");
}

// Jobs spooled for the printer, one of them being sent (its stream's folder beside it), and one
// of another driver's printer: the removal tells what it dropped, and of the spool folder only the
// other printer's job stays.
TEST_F(Removal, JobsOfADeletedPrinterAreToldAndLeaveNothingInTheSpoolFolder) {
  ASSERT_EQ(install(L"Office"), 0);
  // A copy of Office's settings under another name and driver, so the two printers share a port
  // and differ where the removal has to tell them apart.
  plat::PrinterInfo keep = *plat::Printer::open("Office")->getInfo();
  keep.printerName = "Keep";
  keep.driverName = "Other Driver";
  plat::DriverInfo other;
  other.name = "Other Driver";
  other.environment = "Windows x64";
  other.driverPath = other.dataFile = other.configFile = root_ + "/other.dll";
  writeFile(other.driverPath, "other");
  ASSERT_TRUE(plat::spooler::addPrinterDriver(other, 0));
  ASSERT_TRUE(plat::spooler::addPrinter(keep));
  const std::string spool = root_ + "/Windows/System32/spool/PRINTERS";
  for (const char* job : {"1-1.ps", "1-2.ps", "2-1.ps"}) writeFile(spool + "/" + job, "%!PS\n");
  // The folder carries the job file's name plus a suffix, which is how the removal can link it to
  // job 1-1.ps.
  writeFile(spool + "/1-1.ps.Ab12Cd/1-1.ps", "stream");
  ASSERT_TRUE(plat::spooler::submitJob("Office", "a.ps", "anna", spool + "/1-1.ps"));
  ASSERT_TRUE(plat::spooler::submitJob("Office", "b.ps", "anna", spool + "/1-2.ps"));
  ASSERT_TRUE(plat::spooler::submitJob("Keep", "c.ps", "anna", spool + "/2-1.ps"));

  reported().clear();
  EXPECT_EQ(clean(), 0);
  const auto texts = reportedUtf8();
  ASSERT_GE(texts.size(), 2u);
  // The dropped jobs are told before the printer's own result, and only Office's two are counted,
  // not the one of Keep.
  EXPECT_EQ(texts[0], "Office: 2 spooled jobs dropped");
  EXPECT_EQ(texts[1], "Success: Office code:0");
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(spool)) left.push_back(entry.path().filename().string());
  EXPECT_EQ(left, Texts{"2-1.ps"});
}

// The Exec key of a desktop entry as the format reads it: the value's escapes, then the
// arguments, quoted ones with their four escapes, "%%" a '%'.
Texts execArguments(const std::string& value) {
  // Works in two passes, because the format escapes twice. The value "a\\$b" c%% first becomes
  // "a\$b" c%%, and the second pass then gives the two arguments a$b and c%.
  std::string text;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept as it is.
    if (value[i] != '\\' || i + 1 == value.size()) {
      text += value[i];
      continue;
    }
    const char next = value[++i];
    text += next == 's' ? ' ' : next == 'n' ? '\n' : next == 't' ? '\t' : next == 'r' ? '\r' : next;
  }
  Texts args;
  std::string arg;
  // The second flag remembers that a quote was seen, so an empty quoted argument still counts as
  // one. Without it, a "" b would give two arguments and not three.
  bool quoted = false, any = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted && c == '\\' && i + 1 < text.size()) {
      arg += text[++i];
    } else if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (c == '%' && i + 1 < text.size() && text[i + 1] == '%') {
      arg += text[++i];
    } else if (c == ' ' && !quoted) {
      // Several spaces in a row add no empty arguments, since nothing was gathered between them.
      if (any || !arg.empty()) args.push_back(arg);
      arg.clear();
      any = false;
    } else {
      arg += c;
    }
  }
  if (any || !arg.empty()) args.push_back(arg);
  return args;
}

// The value of a key in the entry's text; "<none>" without the key.
std::string entryValue(const std::string& text, const std::string& key) {
  // The newline in front ties the key to the start of a line, so "Name" can't match inside
  // "GenericName=". The 2 added below skips that newline and the "=": with the header's newline at
  // 15, the value of Type starts at 15 + 4 + 2 = 21.
  const std::size_t at = text.find("\n" + key + "=");
  if (at == std::string::npos) return "<none>";
  const std::size_t from = at + key.size() + 2;
  return text.substr(from, text.find('\n', from) - from);
}

// Each installed printer gets a desktop entry that opens its settings window with the print
// command, as a print dialog's Properties does; the printer's name reaches the command as one
// argument whatever it holds, and the entry follows a rename and goes with the printer.
TEST_F(Install, EachPrinterGetsADesktopEntryForItsSettings) {
  // The second name is full of characters that mean something to a shell, the Exec key or markup.
  // It holds no ';', which would be refused, and no backslash, so the Name value can be compared
  // without undoing escapes.
  const std::string names[] = {"Office", "Plot \"A\" $(touch pwned) `id` 100% 'q' <b>&amp ~/x #1"};
  for (const std::string& name : names) ASSERT_EQ(install(plat::utf8ToWideLenient(name).c_str()), 0) << name;
  const Texts entries = desktopEntries();
  ASSERT_EQ(entries.size(), 2u);
  std::vector<std::string> named;
  for (const std::string& entry : entries) {
    SCOPED_TRACE(entry);
    const std::string text = readFile(entry);
    EXPECT_EQ(text.rfind("[Desktop Entry]\n", 0), 0u);
    EXPECT_EQ(entryValue(text, "Type"), "Application");
    const std::string name = entryValue(text, "Name");
    // The suffix ": printer settings" has 18 characters; a longer value means that a printer's
    // name stands before it and keeps the subtraction below from wrapping.
    ASSERT_GT(name.size(), 18u);
    EXPECT_EQ(name.substr(name.size() - 18), ": printer settings");
    const std::string printer = name.substr(0, name.size() - 18);
    named.push_back(printer);
    EXPECT_EQ(execArguments(entryValue(text, "Exec")),
              (Texts{programFolder() + "/veltrope-print", "--settings", printer}));
    EXPECT_EQ(fs::status(entry).permissions() & (fs::perms::group_write | fs::perms::others_write), fs::perms::none);
    // Debian's validator of the format (desktop-file-utils).
    auto validate = plat::spawnProcess({"desktop-file-validate", entry}, nullptr, nullptr);
    ASSERT_TRUE(validate) << "desktop-file-validate cannot be run";
    ASSERT_TRUE(validate->wait(30000));
    EXPECT_EQ(validate->exitCode().value_or(-1), 0);
  }
  // A folder is listed in no fixed order, so the names are sorted before they are compared.
  std::sort(named.begin(), named.end());
  EXPECT_EQ(named, (std::vector<std::string>{names[0], names[1]}));

  auto rename = fn<int(const wchar_t*, const wchar_t*)>("RenamePSPrinter");
  auto del = fn<int(const wchar_t*)>("DeletePSPrinter");
  ASSERT_EQ(rename(L"Office", L"Studio"), 0);
  Texts after = desktopEntries();
  // Still two: the rename must replace Office's entry and not add a third.
  ASSERT_EQ(after.size(), 2u);
  bool studio = false;
  for (const std::string& entry : after) studio |= entryValue(readFile(entry), "Name") == "Studio: printer settings";
  EXPECT_TRUE(studio) << "the entry follows the rename";
  EXPECT_EQ(del(L"Studio"), 0);
  EXPECT_EQ(desktopEntries().size(), 1u);
  ASSERT_EQ(clean(), 0);
  EXPECT_TRUE(desktopEntries().empty()) << "the removal takes every entry";
  // The file would be here if a shell in the work folder had run the $(touch pwned) from the
  // printer's name.
  EXPECT_FALSE(fs::exists(work_ + "/pwned"));
}

class Utilities : public Install {};

TEST_F(Utilities, DeleteRenameShareAndExist) {
  ASSERT_EQ(install(L"Office"), 0);
  auto del = fn<int(const wchar_t*)>("DeletePSPrinter");
  auto rename = fn<int(const wchar_t*, const wchar_t*)>("RenamePSPrinter");
  auto share = fn<int(const wchar_t*)>("SharePsPrinter");
  // Deleting a printer that doesn't exist counts as success, while renaming one gives 102.
  EXPECT_EQ(del(L"Nobody"), 0);
  EXPECT_EQ(rename(L"Nobody", L"X"), 102);
  EXPECT_EQ(share(L"Office"), 101);  // no share name: the spooler refuses
  EXPECT_EQ(rename(L"Office", L"Studio;2"), 102);  // the helper's request could not carry it
  EXPECT_EQ(rename(L"Office", L"Studio"), 0);
  // The rename also sets the share name. That is why sharing, refused with 101 before, succeeds on
  // the next line.
  EXPECT_EQ(plat::Printer::open("Studio")->getInfo()->shareName, "Studio");
  EXPECT_EQ(share(L"Studio"), 0);
  EXPECT_TRUE(plat::Printer::open("Studio")->getInfo()->attributes & plat::kPrinterAttributeShared);
  EXPECT_EQ(exists(L"Studio"), 0);
  EXPECT_EQ(exists(L"studio"), 1);
  ASSERT_TRUE(plat::spooler::submitJob("Studio", "a.ps", "anna", "/tmp/a.ps"));
  EXPECT_EQ(del(L"Studio"), 0);
  EXPECT_TRUE(plat::spooler::snapshot().jobs.empty());
  EXPECT_EQ(exists(L"Studio"), 1);
  plat::Service::open("Spooler")->stop();
  plat::setServiceBehaviour("Spooler", 1000, false);
  EXPECT_EQ(del(L"Anything"), 112);  // the spooler does not answer
}

// The twelve copies and Office make 13 printers. With so many the answer is -1 for a name that
// exists and for one that doesn't, so a caller must not read -1 as "not found".
TEST_F(Utilities, ExistPrinterGivesUpOnALongPrinterList) {
  ASSERT_EQ(install(L"Office"), 0);
  for (int i = 0; i < 12; ++i) {
    plat::PrinterInfo p = *plat::Printer::open("Office")->getInfo();
    p.printerName = "Printer number " + std::to_string(i);
    ASSERT_TRUE(plat::spooler::addPrinter(p));
  }
  EXPECT_EQ(exists(L"Office"), -1);
  EXPECT_EQ(exists(L"Nobody"), -1);
}

}  // namespace
}  // namespace stallord_test
