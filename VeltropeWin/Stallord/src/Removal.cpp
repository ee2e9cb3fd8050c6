// Removal of the printer installation.
#include "CupsQueue.h"
#include "JobLeftovers.h"
#include "SetupServices.h"
#include "SetupState.h"
#include "Stallord/Stallord.h"
#include "TextLogger/TextLogger.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/spooler.h"

namespace stallord {
namespace {

// As the installation wrote them.
const std::vector<const wchar_t*> kDriverDirectoryFiles = {
    L"QJVPSUI.dll", L"QJVPPS.DLL", L"QJVPUI.DLL", L"QJVPS.INI", L"VarnockVeltrope.PPD",
    L"QJVPS.dll",   L"QJVPS.HLP",  L"QJVPS.NTF",  L"QJVPS.cat"};
// They go only after the spooler has been stopped, since a running spooler keeps its monitor
// library loaded.
const std::vector<const wchar_t*> kWindowsFiles = {L"QJVMON.dll", L"QJVMONUI.dll"};

// Empties the folder, then removes it, leaving to the next restart what cannot go now.
// DeleteFolderTree has by then queued the contents that resisted, so the restart deletes them
// before the folder that holds them.
void removeFolder(const std::wstring& folder, int treePasses) {
  LogWrite(5, L"CleanPsPrinterH: Removing directory %s", (folder + L"/*").c_str());
  for (int i = 0; i < treePasses; ++i) DeleteFolderTree(folder + L"/*");
  // A folder that is already gone needs no delayed deletion. The empty target together with the
  // delay flag asks for deletion at restart.
  if (!plat::removeDirectory(U8(folder)) && plat::lastError() != plat::kFileNotFound) {
    plat::moveFile(U8(folder), "", plat::kMoveDelayUntilReboot);
  }
}

// Works from the users down to what they use: printers, their driver, the port, the monitor, and
// last the files. A failed step does not stop the later ones. The result is the first code kept
// from the driver, port and monitor steps: if the driver fails with 5 and the monitor with 7, it
// is 5. Trouble with printers or files is not in it.
int clean(const wchar_t* driverNameArg, SetupProgressCallback callback) {
  const std::wstring driverName = driverNameArg ? driverNameArg : L"";
  StoreCallback(callback);
  Folders& folders = CurrentFolders();
  folders = ComputeFolders();
  LogWrite(5, L"CleanPsPrinterH: pDriverName=%s", driverName.c_str());

  // Restarts a running spooler and starts a stopped one, because the deletions below are requests
  // it has to answer.
  if (IsSpoolerRunning()) StopSpooler();
  if (!IsSpoolerRunning()) StartSpooler();

  // Must be empty before DeleteAllPrinters: every printer deleted through DeletePSPrinter appends
  // its job files here, and the list is used again once the helper has ended.
  DroppedJobFiles().clear();
  DeleteAllPrinters(driverName.c_str());

  // Steps that find their object already gone are not failures: an earlier removal took it.
  std::uint32_t result = 0;
  const std::wstring environment = EnvironmentName();
  if (plat::spooler::deletePrinterDriver(U8(environment), U8(driverName), true)) {
    ReportSuccess(0, L"DeletePrinterDriverEx");
  } else {
    const std::uint32_t code = plat::lastError();
    if (code == plat::kUnknownPrinterDriver) {
      ReportInfo(L"DeletePrinterDriverEx", L"Unknown Driver. Probably it is already removed");
    } else {
      ReportError(code, L"DeletePrinterDriverEx");
      if (!result) result = code;
    }
    LogLastError(code);
  }

  if (plat::spooler::deletePort(U8(kPortName))) {
    ReportSuccess(0, L"DeletePort");
  } else {
    const std::uint32_t code = plat::lastError();
    ReportError(code, L"DeletePort");
    LogLastError(code);
    // An unknown port is reported as an error like the others, yet it leaves the result alone.
    if (!result && code != plat::kUnknownPort) result = code;
  }

  if (plat::spooler::deleteMonitor(U8(environment), U8(kMonitorName))) {
    ReportSuccess(0, L"DeleteMonitor");
  } else {
    const std::uint32_t code = plat::lastError();
    if (code == plat::kUnknownPrintMonitor) {
      ReportInfo(L"DeleteMonitor", L"Unknown Print Monitor. Probably it is already removed");
    } else {
      ReportError(code, L"DeleteMonitor");
      if (!result) result = code;
    }
    LogLastError(code);
  }

  // The files below can be in use by the spooler, so it is stopped again and started only at the
  // end.
  if (IsSpoolerRunning()) StopSpooler();
  // The wait lets the helper end first, so that it adds no job files after the leftovers are
  // removed.
  if (auto kill = plat::createProcess(U8(std::wstring(L"taskkill /F /IM ") + kHelperImage))) kill->wait();
  RemoveJobLeftovers(DroppedJobFiles());

  for (const wchar_t* file : kWindowsFiles) {
    const std::wstring path = folders.windows + L"/" + file;
    LogWrite(5, L"CleanPsPrinterH: Deleting %s", path.c_str());
    DeleteLockedFile(path);
  }
  removeFolder(folders.data, 1);
  removeFolder(folders.program, 2);

  const std::wstring driverDirectory = W(plat::spooler::driverDirectory(U8(environment)).value_or(""));
  for (const wchar_t* file : kDriverDirectoryFiles) {
    const std::wstring path = driverDirectory + L"/" + file;
    LogWrite(5, L"CleanPsPrinterH: Deleting %s", path.c_str());
    DeleteLockedFile(path);
  }
  RemoveCupsBackend();
  ReportInfo(L"CleanPsPrinterH", L"Cleanup is complete");
  if (!IsSpoolerRunning()) StartSpooler();
  return static_cast<int>(result);
}

// Deletes the printers whose driver name equals the given one exactly; those of other drivers
// stay. A printer that cannot be deleted is passed over and the loop goes on, so the result is 0
// either way.
int deleteAll(const std::wstring& driverName) {
  LogWrite(5, L"DeleteAllPrinters: pDriverName=%s", driverName.c_str());
  const auto sizing = plat::spooler::enumPrinters(0);
  if (sizing.neededBytes == sizing.items.size()) return 0;  // no printers at all
  // The first call had no room and only told the size; this one brings that many bytes and one
  // more.
  const auto printers = plat::spooler::enumPrinters(sizing.neededBytes + 1);
  bool found = false;
  if (printers.ok) {
    const std::string wanted = U8(driverName);
    for (const auto& printer : printers.items) {
      if (printer.driverName != wanted) continue;
      found = true;
      if (DeletePSPrinter(W(printer.printerName).c_str()) == 0) ReportSuccess(0, W(printer.printerName));
    }
  }
  if (!found) LogWrite(5, L"DeleteAllPrinters: Printer \"%s\" not found in EnumPrinters", driverName.c_str());
  return 0;
}

}  // namespace
}  // namespace stallord

int CleanPsPrinterH(const wchar_t* driverName, SetupProgressCallback callback) {
  try {
    return stallord::clean(driverName, callback);
  } catch (...) {
    LogWrite(1, L"CleanPsPrinterH: unexpected failure");
    return -1;
  }
}

int CleanPsPrinter() { return CleanPsPrinterH(stallord::kDefaultName, nullptr); }

int DeleteAllPrinters(const wchar_t* driverName) {
  try {
    return stallord::deleteAll(driverName ? driverName : L"");
  } catch (...) {
    // An exception ends as 0 too, which lets clean go on to the driver, port and monitor.
    return 0;
  }
}
