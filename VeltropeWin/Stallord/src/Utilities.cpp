// Small printer utilities: delete, rename, share and look up one printer by name.
#include "CupsQueue.h"
#include "JobLeftovers.h"
#include "PrinterNames.h"
#include "SettingsEntry.h"
#include "SetupServices.h"
#include "Stallord/Stallord.h"
#include "TextLogger/TextLogger.h"
#include "platform/errors.h"
#include "platform/spooler.h"

namespace {

using stallord::ReportInfo;
using stallord::U8;
using stallord::W;

int deletePrinter(const std::wstring& name) {
  LogWrite(5, L"DeletePSPrinter: pPrinterName=%s", name.c_str());
  auto printer = plat::Printer::open(U8(name));
  if (!printer) {
    // No such printer: nothing to delete. Any other failure is one.
    return plat::lastError() == plat::kInvalidPrinterName ? 0 : 112;
  }
  const std::wstring spoolerName = W(printer->name());
  // Its CUPS queues go first: no job comes in while its spooled ones go.
  stallord::WithdrawPrinterFromCups(spoolerName);
  const std::uint32_t jobs = printer->getInfo().value_or(plat::PrinterInfo()).jobs;
  const std::vector<std::string> jobFiles = stallord::JobFilesOf(printer->name());
  printer->purge();
  const bool deleted = printer->remove();
  LogWrite(5, L"DeletePSPrinter: Return value from DeletePrinter is %d", deleted ? 1 : 0);
  printer->close();
  if (!deleted) return 112;
  stallord::RemoveSettingsEntry(spoolerName);
  if (jobs > 0)
    ReportInfo(spoolerName + L":", std::to_wstring(jobs) + (jobs == 1 ? L" spooled job dropped" : L" spooled jobs dropped"));
  stallord::RemoveJobLeftovers(jobFiles);
  // A helper ended later by the removal leaves what it was making beside them.
  auto& dropped = stallord::DroppedJobFiles();
  dropped.insert(dropped.end(), jobFiles.begin(), jobFiles.end());
  return 0;
}

int renamePrinter(const std::wstring& name, const std::wstring& newName) {
  // A name the spooler, the helper's request or the backend cannot take, as at the installation.
  if (const auto refusal = stallord::PrinterNameRefusal(newName)) {
    LogWrite(1, L"RenamePSPrinter: %s", refusal->c_str());
    return 102;
  }
  auto printer = plat::Printer::open(U8(name));
  if (!printer) return 102;
  const auto before = printer->getInfo();
  if (!before) return 102;
  stallord::CupsQueueRename queue(W(before->printerName));
  if (!queue.Ready()) return 102;
  plat::PrinterInfo renamed = *before;
  renamed.printerName = U8(newName);
  renamed.shareName = U8(newName);
  if (!printer->setInfo(renamed)) return 102;
  if (!queue.Complete(newName)) {
    // Without its queue the printer keeps its name.
    printer->setInfo(*before);
    return 102;
  }
  printer->close();
  // The desktop's way to the settings follows the name.
  stallord::RemoveSettingsEntry(W(before->printerName));
  stallord::AddSettingsEntry(newName);
  return 0;
}

int sharePrinter(const std::wstring& name) {
  auto printer = plat::Printer::open(U8(name));
  if (!printer) return 101;
  auto info = printer->getInfo();
  int result = 101;
  if (info) {
    info->attributes |= plat::kPrinterAttributeShared;
    if (printer->setInfo(*info)) result = 0;
  }
  printer->close();
  return result;
}

int existPrinter(const std::wstring& name) {
  if (!stallord::IsSpoolerRunning()) stallord::StartSpooler();
  const auto sizing = plat::spooler::enumPrinters(0);
  if (sizing.neededBytes > 2048) return -1;
  const auto printers = plat::spooler::enumPrinters(sizing.neededBytes + 1);
  if (!printers.ok) return 1;
  const std::string wanted = U8(name);
  for (const auto& printer : printers.items) {
    if (printer.printerName == wanted) return 0;
  }
  return 1;
}

}  // namespace

int DeletePSPrinter(const wchar_t* printerName) {
  try {
    return deletePrinter(printerName ? printerName : L"");
  } catch (...) {
    return 112;
  }
}

int RenamePSPrinter(const wchar_t* printerName, const wchar_t* newName) {
  try {
    return renamePrinter(printerName ? printerName : L"", newName ? newName : L"");
  } catch (...) {
    return 102;
  }
}

int SharePsPrinter(const wchar_t* printerName) {
  try {
    return sharePrinter(printerName ? printerName : L"");
  } catch (...) {
    return 101;
  }
}

int ExistPrinter(const wchar_t* printerName) {
  try {
    return existPrinter(printerName ? printerName : L"");
  } catch (...) {
    return 1;
  }
}
