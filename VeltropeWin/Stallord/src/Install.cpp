// Installation of the printer: INF, folders, files, monitor, port, driver, printer, registry values.
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <optional>

#include "CupsQueue.h"
#include "SettingsEntry.h"
#include "PrinterNames.h"
#include "SetupServices.h"
#include "SetupState.h"
#include "Stallord/PrinterUniqueId.h"
#include "Stallord/Stallord.h"
#include "TextLogger/TextLogger.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/ini.h"
#include "platform/machine.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "platform/spooler.h"

namespace stallord {
namespace {

// The INF's path is relative: the command finds it only when the current directory holds the
// Release folder, whatever driver path the caller gave.
constexpr const wchar_t* kInfCommand =
    L"RUNDLL32.EXE SETUPAPI.DLL,InstallHinfSection DefaultInstall 128 ./Release/VarnockVeltrope.inf";
constexpr const wchar_t* kPpdName = L"VarnockVeltrope.PPD";

// The PostScript driver's files: source name in the medium, target name in the driver directory.
const std::vector<std::pair<const wchar_t*, const wchar_t*>> kDriverFiles = {
    {L"QJVPS.DLL", L"QJVPS.dll"}, {L"QJVPSUI.DLL", L"QJVPSUI.dll"}, {L"QJVPPS.DLL", L"QJVPPS.DLL"},
    {L"QJVPUI.DLL", L"QJVPUI.DLL"}, {L"QJVPS.INI", L"QJVPS.INI"}, {L"QJVPS.HLP", L"QJVPS.HLP"},
    {L"QJVPS.NTF", L"QJVPS.NTF"}};
const std::vector<std::pair<const wchar_t*, const wchar_t*>> kMonitorFiles = {{L"QJVMON.DLL", L"QJVMON.dll"},
                                                                              {L"QJVMONUI.DLL", L"QJVMONUI.dll"}};

const std::vector<const wchar_t*> kProgramFiles = {
    L"Tolvane.exe", L"Veltrope.dll", L"Dravix.dll", L"Analytics.dll", L"Settara.dll", L"Ocelm.dll",
    L"TarvoServerDiscovery.dll", L"libexpat.dll", L"NelbyAnalytics.dll", L"Logger.dll", L"Doorlin.dll",
    L"Gatekin.dll", L"wxbase314u_vc142_Varnock.dll", L"Quillet.dll", L"wxmsw314u_adv_vc142_Varnock.dll",
    L"wxmsw314u_core_vc142_Varnock.dll", L"wxmsw314u_html_vc142_Varnock.dll", L"TarvoConnector.dll"};

// Setup deletes these names from the root of the system drive, not from the folders it installs
// into, and does so after the installation, whether that succeeded or not.
const std::vector<const wchar_t*> kLeftoverFiles = {
    L"Dravix.dll", L"dnssd.dll", L"Tolvane.exe", L"VarnockVeltrope.PPD", L"Analytics.dll", L"Settara.dll",
    L"NelbyAnalytics.dll", L"Logger.dll", L"Doorlin.dll", L"Gatekin.dll", L"Quillet.dll",
    L"wxbase314u_vc142_Varnock.dll", L"wxmsw314u_adv_vc142_Varnock.dll", L"wxmsw314u_core_vc142_Varnock.dll",
    L"wxmsw314u_html_vc142_Varnock.dll", L"TarvoConnector.dll", L"QJVMON.DLL", L"QJVMONUI.DLL", L"QJVPPS.DLL",
    L"QJVPS.DLL", L"QJVPS.HLP", L"QJVPS.INI", L"QJVPS.NTF", L"QJVPSUI.DLL", L"QJVPUI.DLL", L"Veltrope.dll",
    L"Ocelm.dll", L"TarvoServerDiscovery.dll", L"libexpat.dll"};

// What the folder and file stage hands to the registration stage.
struct InstallRecord {
  std::wstring printerName;
  std::wstring monitorName;
  std::wstring monitorFile;
  std::wstring environment;
  // Bare file names, unlike configFile, driverFile and dataFile, which carry the driver directory
  // in front.
  std::vector<std::wstring> dependentFiles;
  std::wstring portName;
  std::wstring driverName;
  std::wstring configFile;
  std::wstring driverFile;
  std::wstring dataFile;
  std::wstring printProcessor;
  std::wstring dataType;
  std::wstring driverDirectory;
  std::wstring helpFile;
  std::uint32_t attributes = 0;
};

// State of one call.
struct Call {
  std::wstring printerName;
  std::wstring driverName;
  std::wstring driverPath;        // the medium, ending in '/'
  std::wstring winDllPath;        // driverPath + WinDll/<architecture>/
  std::wstring driverDirectory;   // the spooler's, ending in '/'
  // The spooler's name for the architecture; it selects the driver directory and is registered
  // with both the monitor and the driver.
  std::wstring environment;
};

// Later steps append to the path with '/' and look for "//", so backslashes have to go first:
// "D:\Medium\" becomes "D:/Medium/".
std::wstring toSlashes(std::wstring path) {
  for (wchar_t& c : path) {
    if (c == L'\\') c = L'/';
  }
  return path;
}

void createFolder(const std::wstring& path) { plat::createDirectory(U8(path)); }

// Reports the outcome of one copy with the last error; returns it.
bool ReportCopy(bool ok) {
  // The code is read before anything is reported, so that the callback and the log cannot change
  // it.
  const std::uint32_t code = plat::lastError();
  if (ok) {
    ReportSuccess(code, L"Copied");
  } else {
    ReportError(code, L"Copy failed");
  }
  return ok;
}

// Announces the pair to the callback, logs it, copies and reports the outcome. The format needs
// exactly two %s, for the source and then the target.
bool copyReported(const std::wstring& source, const std::wstring& target, const wchar_t* logFormat, int logLevel) {
  ReportInfo(source, target);
  LogWrite(logLevel, logFormat, source.c_str(), target.c_str());
  const bool ok = plat::copyFile(U8(source), U8(target), true);
  return ReportCopy(ok);
}

// Copies the files directly in the medium's Dictionary folder and leaves subfolders out. A failed
// copy does not stop the others; the code of the first failure is the one reported at the end.
void CopyDictionaryFiles(const Call& call, const Folders& folders) {
  const std::wstring target = folders.program + L"/Dictionary";
  createFolder(target);
  const std::wstring source = call.driverPath + L"Dictionary/";
  std::uint32_t failure = 0;
  for (const auto& entry : plat::listFolder(U8(source))) {
    if (entry.isDirectory) continue;
    const std::wstring from = source + W(entry.name);
    const std::wstring to = target + L"/" + W(entry.name);
    LogWrite(6, L"CopyDictionaryFiles: copying %s into %s", from.c_str(), to.c_str());
    if (!plat::copyFile(U8(from), U8(to), true) && !failure) failure = plat::lastError();
  }
  // A copy that failed is not a success.
  if (failure) {
    ReportError(failure, L"CopyDictionaryFiles");
  } else {
    ReportSuccess(0, L"CopyDictionaryFiles");
  }
}

void CopyResourceFiles(const Call& call, const Folders& folders) {
  // The parent is made before the child, so each call has just one level to add.
  createFolder(folders.program + L"/Resources");
  createFolder(folders.program + L"/Resources/Icons");
  if (CopyFolderTree(call.driverPath + L"Resources/Icons", folders.program + L"/Resources/Icons")) {
    ReportSuccess(0, L"CopyResourceFiles");
  } else {
    // CopyFolderTree yields no error code here, so -1 stands in for one and reaches the report as
    // 0xFFFFFFFF.
    ReportError(static_cast<std::uint32_t>(-1), L"CopyResourceFiles");
  }
}

// Puts the dictionaries, the icons, the PPD, the driver and the monitor in place. Failures are
// reported to the callback but not returned, so the installation goes on to the registration steps
// after a failed copy. The target folders and the driver directory have to be known before the
// call.
void CopySetupFilesWin(const Call& call, const Folders& folders, const std::wstring& ppdSource) {
  LogWrite(5, L"CopySetupFilesWin entry");
  ReportInfo(L"CopyDictionaryFiles", L"");
  CopyDictionaryFiles(call, folders);
  ReportInfo(L"CopyResourceFiles", L"");
  CopyResourceFiles(call, folders);
  // A running spooler can have the driver and monitor DLLs loaded, which would keep them from
  // being replaced. The pause that follows gives it time to let go of them.
  if (IsSpoolerRunning()) StopSpooler();
  plat::sleepMs(2000);
  const std::wstring ppdTarget = call.driverDirectory + GetFileNamePart(ppdSource);
  LogWrite(5, L"CopySetupFilesWin: copying %s into %s", ppdSource.c_str(), ppdTarget.c_str());
  plat::copyFile(U8(ppdSource), U8(ppdTarget), true);
  bool allCopied = true;
  for (const auto& [from, to] : kDriverFiles) {
    // The &= evaluates its right side in any case, so the remaining files are still copied after
    // one has failed.
    allCopied &= copyReported(call.winDllPath + from, call.driverDirectory + to, L"CopySetupFilesWin: copying %s into %s", 5);
  }
  for (const auto& [from, to] : kMonitorFiles) {
    const std::wstring target = folders.windows + L"/" + to;
    // The monitor lies in the Windows folder, where an older copy may still be in use, so that one
    // is moved out of the way before the new file comes in.
    DeleteLockedFile(target);
    allCopied &= copyReported(call.winDllPath + from, target, L"CopySetupFilesWin: copying %s into %s", 5);
  }
  // Adding the monitor, the driver and the printer all go through the spooler, so it has to run
  // again before this stage ends.
  if (!IsSpoolerRunning()) StartSpooler();
  if (allCopied) {
    ReportSuccess(0, L"CopySetupFilesWin");
  } else {
    ReportError(plat::kFileNotFound, L"CopySetupFilesWin");
  }
}

// Binary mode keeps line ends as they are. No value means the file could not be opened; an empty
// file gives an empty string.
std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The medium's Config.ini over the installed one: what the medium sets wins, every other key
// of the installed file (the login key files, the default user) stays. The file holds the
// default password: its owner alone reads it.
bool MergeConfigFile(const std::wstring& source, const std::wstring& target) {
  ReportInfo(source, target);
  LogWrite(5, L"InstallVeltropeService: copying %s into %s", source.c_str(), target.c_str());
  // Without the medium's file nothing is written, and the installed file stays as it was.
  const auto medium = ReadWholeFile(U8(source));
  if (!medium) {
    ReportError(plat::kFileNotFound, L"Copy failed");
    return false;
  }
  // A missing installed file counts as empty, so a first installation gets the medium's settings
  // alone. If the medium sets LogLevel=5 and the installed file has LogLevel=3 and a user, the
  // result has LogLevel=5 and that user.
  const std::string merged = plat::addMissingIniValues(*medium, ReadWholeFile(U8(target)).value_or(std::string()));
  const bool ok = plat::replaceFileContents(U8(target), merged, 0600);
  return ReportCopy(ok);
}

// Ends the helper, then replaces the program files and merges the settings. The return value is
// true in every case; whether all files arrived is told by allCopied, which is set anew here.
bool InstallVeltropeService(const Call& call, const Folders& folders, bool& allCopied) {
  const std::wstring kill = std::wstring(L"taskkill /F /IM ") + kHelperImage;
  // The wait matters: until taskkill is done, the helper may still hold its own image and DLLs
  // open. That no helper was running is no failure.
  if (auto process = plat::createProcess(U8(kill))) process->wait();
  allCopied = true;
  const std::wstring source = call.driverPath + L"Veltrope/x64/";
  for (const wchar_t* file : kProgramFiles) {
    // The mapped name serves for both source and target, so the medium has to hold the file under
    // that name too.
    const std::wstring local = W(plat::mappedFileName(U8(file)));
    const std::wstring target = folders.program + L"/" + local;
    DeleteLockedFile(target);
    allCopied &= copyReported(source + local, target, L"InstallVeltropeService: copying %s into %s", 6);
  }
  allCopied &= MergeConfigFile(call.driverPath + L"Config.ini", folders.data + L"/Config.ini");
  return true;
}


plat::PrinterInfo printerStructure(const InstallRecord& record) {
  plat::PrinterInfo printer;
  printer.printerName = U8(record.printerName);
  printer.portName = U8(record.portName);
  printer.driverName = U8(record.driverName);
  printer.printProcessor = U8(record.printProcessor);
  printer.dataType = U8(record.dataType);
  printer.attributes = record.attributes;
  return printer;
}

// Registers in the order of dependence: the port needs the monitor, the driver names the monitor,
// and the printer names the port and the driver. A failed file copy or port is reported and passed
// over; a monitor, driver or printer that can neither be added nor already exists ends the run
// with the spooler's code. Zero means the printer could be opened and uses our port.
std::uint32_t RunInstallSteps(const Call& call, const Folders& folders, const InstallRecord& record) {
  bool allCopied = true;
  InstallVeltropeService(call, folders, allCopied);
  if (allCopied) {
    ReportSuccess(plat::lastError(), L"InstallVeltropeService");
  } else {
    ReportError(plat::kFileNotFound, L"InstallVeltropeService");
  }

  // A monitor left by an earlier installation is as good as a new one, so that code counts as
  // success. The variable declared in the else-if is still in scope in the last branch, which
  // returns it.
  if (plat::spooler::addMonitor({U8(record.monitorName), U8(record.environment), U8(record.monitorFile)})) {
    ReportSuccess(plat::lastError(), L"AddPrinterMonitor");
  } else if (const std::uint32_t code = plat::lastError();
             code == plat::kPrintMonitorAlreadyInstalled || code == plat::kSuccess) {
    ReportSuccess(code, L"AddPrinterMonitor ALREDY_EXISTS");
  } else {
    ReportError(code, L"AddPrinterMonitor");
    return code;
  }

  const bool portThere = AddPrinterPort(nullptr, kPortName);
  // Read straight after the call, since AddPrinterPort leaves its own outcome there:
  // kAlreadyExists goes with a true result when the port was there before.
  const std::uint32_t portCode = plat::lastError();
  if (portThere) {
    ReportSuccess(portCode, L"AddPrinterPort");
  } else {
    ReportError(portCode, L"AddPrinterPort");
  }

  plat::DriverInfo driver;
  driver.version = 3;
  driver.name = U8(record.driverName);
  driver.environment = U8(record.environment);
  driver.driverPath = U8(record.driverFile);
  driver.dataFile = U8(record.dataFile);
  driver.configFile = U8(record.configFile);
  driver.helpFile = U8(record.helpFile);
  for (const auto& dep : record.dependentFiles) driver.dependentFiles.push_back(U8(dep));
  driver.monitorName = U8(record.monitorName);
  driver.defaultDataType = "RAW";
  // A driver that already exists is reported with its code, but the installation carries on with
  // it. The same holds for an existing printer below.
  if (plat::spooler::addPrinterDriver(driver, plat::kCopyNewFiles)) {
    ReportSuccess(plat::lastError(), L"AddPrinterDriver");
  } else if (const std::uint32_t code = plat::lastError(); code == plat::kAlreadyExists) {
    ReportError(code, L"AddPrinterDriver");
  } else {
    ReportError(code, L"AddPrinterDriver");
    return code;
  }

  const plat::PrinterInfo printer = printerStructure(record);
  if (plat::spooler::addPrinter(printer)) {
    ReportSuccess(plat::lastError(), L"AddPrinter");
  } else if (const std::uint32_t code = plat::lastError(); code == plat::kPrinterAlreadyExists) {
    ReportError(code, L"AddPrinter");
  } else {
    ReportError(code, L"AddPrinter");
    return code;
  }

  // The id is stored in the printer's own registry key, which is why this waits until the printer
  // has been added.
  GenerateUniqueID(record.printerName);

  // The printer must use our port, also when one of that name existed before.
  std::uint32_t result = 0;
  // A printer that was there keeps its spelling, and with it its CUPS queue and device.
  std::wstring installed = record.printerName;
  // Opening the printer by name also finds one that was there before. If "Veltrope" exists and
  // "VELTROPE" was asked for, the spelling the spooler returns is the one passed on to CUPS and
  // the settings.
  if (auto handle = plat::Printer::open(printer.printerName)) {
    if (const auto info = handle->getInfo(); !info) {
      result = plat::lastError();
      ReportError(result, L"GetPrinter");
    } else {
      installed = W(info->printerName);
      plat::PrinterInfo ours = printer;
      ours.printerName = info->printerName;
      // Only a differing port leads to a write. It then sets the whole structure, so the driver,
      // print processor, data type and attributes become ours as well, while the name keeps its
      // old spelling.
      if (info->portName != printer.portName && !handle->setInfo(ours)) {
        result = plat::lastError();
        ReportError(result, L"SetPrinter");
      }
    }
    handle->close();
  } else {
    result = plat::lastError();
    ReportError(result, L"OpenPrinter");
  }
  // Publishing waits until the printer is known to use our port, so a failure above leaves no CUPS
  // queue or settings entry made by this run.
  if (result == 0) {
    PublishPrinterToCups(installed);
    AddSettingsEntry(installed);
  }
  // Only an installation that went through reports itself installed.
  if (result == 0) ReportSuccess(0, L"Printer installed! ");
  return result;
}

// Works out the folders, creates them, copies the files and then fills the record for the
// registration steps. The copy has to come first, because the record names files in the driver
// directory that the spooler is about to register. Any nonzero code from those steps becomes 100.
int SetupPsPrinterWin(const Call& call) {
  LogWrite(5, L"SetupPsPrinterWin entry");
  const std::wstring ppdSource = call.winDllPath + kPpdName;
  ReportInfo(L"PPD file path:", ppdSource);
  // This is a reference to the shared object, so the assignment below also updates what other code
  // gets from CurrentFolders.
  Folders& folders = CurrentFolders();
  folders = ComputeFolders();
  // Parents come before children: each folder lies in one made earlier or in a system folder.
  createFolder(folders.programData + L"/Zantrel");
  createFolder(folders.data);
  createFolder(folders.programFiles + L"/Zantrel");
  createFolder(folders.programFiles + L"/Zantrel/Zantrel Tarvo Vururazir Driver");
  createFolder(folders.program);
  CopySetupFilesWin(call, folders, ppdSource);

  InstallRecord record;
  record.printerName = call.printerName;
  record.monitorName = kMonitorName;
  record.monitorFile = kMonitorFile;
  record.environment = call.environment;
  record.dependentFiles = {L"QJVPS.NTF", L"QJVPPS.DLL", L"QJVPUI.DLL", L"QJVPS.INI"};
  record.portName = kPortName;
  record.driverName = call.driverName;
  record.configFile = call.driverDirectory + L"QJVPSUI.dll";
  record.driverFile = call.driverDirectory + L"QJVPS.dll";
  // The PPD is the driver's data file, under the name CopySetupFilesWin gave it in the driver
  // directory.
  record.dataFile = call.driverDirectory + GetFileNamePart(ppdSource);
  record.printProcessor = L"winprint";
  record.dataType = L"RAW";
  record.driverDirectory = call.driverDirectory;
  record.helpFile = L"QJVPS.HLP";
  record.attributes = 0x1044;
  return RunInstallSteps(call, folders, record) != 0 ? 100 : 0;
}

// Checks the name, runs the INF, works out the paths and installs, returning 0 or 100. Null
// strings are taken as empty, so a null printer name is refused like an empty one. The driver path
// has to end in a slash or backslash, because folder names are appended directly: "D:/Medium"
// would give "D:/MediumConfig.ini".
int setup(const wchar_t* printerName, const wchar_t* driverPath, const wchar_t* driverName,
          SetupProgressCallback callback) {
  const std::wstring name = printerName ? printerName : L"";
  const std::wstring path = driverPath ? driverPath : L"";
  const std::wstring driver = driverName ? driverName : L"";
  LogWrite(5, L"SetupPsPrinterH: pName=%s, pDriverPath=%s, pDriverName=%s", name.c_str(), path.c_str(), driver.c_str());
  // Stored before the first report, so that the caller also hears about a refused name.
  StoreCallback(callback);
  // A printer of a name the spooler refuses would be half made; one whose name the print path or
  // the backend cannot carry could never print.
  if (const auto refusal = PrinterNameRefusal(name)) {
    ReportError(plat::kInvalidPrinterName, *refusal);
    return 100;
  }

  auto inf = plat::createProcess(U8(kInfCommand));
  LogWrite(5, L"SetupPsPrinterH: %s returned %s", kInfCommand, inf ? L"TRUE" : L"FALSE");
  if (inf) inf->wait();
  ReportSuccess(0, L"InstallPrinter Inf");

  Call call;
  call.printerName = name;
  call.driverName = driver;
  call.driverPath = toSlashes(path);
  // Takes one slash out of the first doubled pair: "./Release//" becomes "./Release/". Further
  // pairs stay.
  if (const auto twice = call.driverPath.find(L"//"); twice != std::wstring::npos) call.driverPath.erase(twice, 1);
  ReportInfo(L"Driver path:", call.driverPath);

  const std::uint32_t architecture = ProcessorArchitecture();
  call.environment = EnvironmentName();
  call.driverDirectory = W(plat::spooler::driverDirectory(U8(call.environment)).value_or("")) + L"/";
  ReportInfo(L"Windows spool directory:", call.driverDirectory);
  ReportInfo(L"Architecture: ", std::to_wstring(architecture));
  // The values 9 and 6 select the i386x64 folder, all others i386. With "./Release/" and 9 the
  // files come from "./Release/WinDll/i386x64/".
  call.winDllPath = call.driverPath + ((architecture == 9 || architecture == 6) ? L"WinDll/i386x64/" : L"WinDll/i386/");

  const int result = SetupPsPrinterWin(call);

  // Files of earlier installations in the system drive's root.
  for (const wchar_t* file : kLeftoverFiles) plat::deleteFile(plat::driveRoot() + "/" + U8(file));
  return result;
}

}  // namespace

// Returns whether the port exists afterwards and leaves the matching code as the last error, which
// RunInstallSteps reads. An existing port is left alone and the spooler is not restarted for it.
bool AddPrinterPort(const wchar_t* serverName, const std::wstring& portName) {
  if (PortExists(serverName, portName)) {
    plat::setLastError(plat::kAlreadyExists);
    LogWrite(4, L"AddPrinterPort: Printer Port - %s - already exists", portName.c_str());
    return true;
  }
  if (IsSpoolerRunning()) StopSpooler();
  if (auto key = plat::RegistryKey::open(U8(kPortsKey))) {
    // A port is a value named after it with empty data. If the key does not open, nothing is
    // written and the check at the end returns false.
    key->setString(U8(portName), "");
    key->close();
    LogWrite(4, L"AddPrinterPort: Printer Port - %s - created", portName.c_str());
  }
  // The monitor reads its port list when the spooler starts.
  if (!IsSpoolerRunning()) StartSpooler();
  // The check that follows may change the last error, so the code is kept and put back for the
  // caller.
  const std::uint32_t code = plat::lastError();
  const bool exists = PortExists(serverName, portName);
  plat::setLastError(code);
  return exists;
}

// Only puts the paths together; SetupPsPrinterWin creates the folders.
Folders ComputeFolders() {
  Folders f;
  f.programData = W(plat::commonAppData());
  f.programFiles = W(plat::programFiles());
  f.windows = W(plat::windowsFolder());
  f.data = f.programData + L"/Zantrel/Zantrel Tarvo Vururazir Driver";
  f.program = f.programFiles + L"/Zantrel/Zantrel Tarvo Vururazir Driver/Driver";
  return f;
}

// One object for the whole process. Its paths are empty until someone assigns them, as
// SetupPsPrinterWin does.
Folders& CurrentFolders() {
  static Folders folders;
  return folders;
}

}  // namespace stallord

// No exception may leave the library through this entry point; one that gets this far is logged
// and returned as 100, the same value as any other failed installation.
int SetupPsPrinterH(const wchar_t* printerName, const wchar_t* driverPath, const wchar_t* driverName,
                    SetupProgressCallback callback) {
  try {
    return stallord::setup(printerName, driverPath, driverName, callback);
  } catch (...) {
    LogWrite(1, L"SetupPsPrinterH: unexpected failure");
    return 100;
  }
}

// Installs with the defaults: one name serves for both printer and driver, the medium is the
// Release folder of the current directory, and nobody is told of the progress.
int SetupPsPrinter() {
  return SetupPsPrinterH(stallord::kDefaultName, L"./Release/", stallord::kDefaultName, nullptr);
}
