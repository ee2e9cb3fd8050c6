#pragma once
// The CUPS side of an installed printer: a queue of the scheduler that the machine's CUPS clients
// reach (CUPS_SERVER, or CUPS's default), with this package's PPD and its backend `veltrope` as
// the device, so that applications print to the printer.
#include <string>

namespace stallord {

// Makes the printer's queue (or makes it again) and reports it; without a reachable scheduler,
// or when the queue cannot be made, it reports that the queue was not made. For the machine's
// own scheduler the backend goes into that scheduler's backend folder first.
void PublishPrinterToCups(const std::wstring& printerName);

// Deletes the printer's queue when the reachable scheduler has one that serves it; logged only.
void WithdrawPrinterFromCups(const std::wstring& printerName);

// Takes the backend out of the machine's own scheduler again (the whole removal).
void RemoveCupsBackend();

}  // namespace stallord
