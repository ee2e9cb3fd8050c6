// Small printer utilities: delete, rename, share and look up one printer by name.
#include "CupsQueue.h"
#include "SetupServices.h"
#include "Stallord/Stallord.h"
#include "TextLogger/TextLogger.h"
#include "platform/errors.h"
#include "platform/spooler.h"
#include "print_path/helper_pipe.h"

namespace {

using stallord::U8;
using stallord::W;

int deletePrinter(const std::wstring& name) {
  LogWrite(5, L"DeletePSPrinter: pPrinterName=%s", name.c_str());
  auto printer = plat::Printer::open(U8(name));
  if (!printer) {
    // No such printer: nothing to delete. Any other failure is one.
    return plat::lastError() == plat::kInvalidPrinterName ? 0 : 112;
  }
  printer->purge();
  const bool deleted = printer->remove();
  LogWrite(5, L"DeletePSPrinter: Return value from DeletePrinter is %d", deleted ? 1 : 0);
  printer->close();
  if (deleted) stallord::WithdrawPrinterFromCups(W(printer->name()));
  return deleted ? 0 : 112;
}

int renamePrinter(const std::wstring& name, const std::wstring& newName) {
  // A name the helper's request cannot carry could never print, as at the installation.
  if (!printpath::requestCanCarry(U8(newName))) {
    LogWrite(1, L"RenamePSPrinter: the printer name \"%s\" cannot be used", newName.c_str());
    return 102;
  }
  auto printer = plat::Printer::open(U8(name));
  if (!printer) return 102;
  auto info = printer->getInfo();
  if (!info) return 102;
  info->printerName = U8(newName);
  info->shareName = U8(newName);
  const bool ok = printer->setInfo(*info);
  printer->close();
  if (!ok) return 102;
  // The CUPS queue follows the printer's name.
  stallord::WithdrawPrinterFromCups(name);
  stallord::PublishPrinterToCups(newName);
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
