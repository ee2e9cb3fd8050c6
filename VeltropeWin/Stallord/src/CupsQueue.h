#pragma once
// The CUPS side of an installed printer: a queue of the scheduler that the machine's CUPS clients
// reach (CUPS_SERVER, or CUPS's default), with this package's PPD and its backend `veltrope` as
// the device, so that applications print to the printer. A queue serves the printer its device
// names, whatever the queue's own name.
#include <optional>
#include <string>
#include <vector>

#include "CupsScheduler.h"

namespace stallord {

// Makes the printer's queue (or makes it again) and reports it; without a reachable scheduler,
// or when the queue cannot be made, it reports that the queue was not made. The queue that
// serves the printer already stays; otherwise the queue takes the printer's name, or the first
// free one after it ("Plotter_A_2") when another queue has that name. For the machine's own
// scheduler the backend goes into that scheduler's backend folder first.
void PublishPrinterToCups(const std::wstring& printerName);

// Deletes the queues that serve the printer and reports each with the number of its jobs that
// went with it.
void WithdrawPrinterFromCups(const std::wstring& printerName);

// Takes the backend out of the machine's own scheduler again (the whole removal).
void RemoveCupsBackend();

// The printer's queue through a rename of the printer. A job being sent belongs to its backend:
// the queue waits until it has ended rather than have the scheduler stop it and send it again.
class CupsQueueRename {
 public:
  // Readies the queue that serves the printer: it takes no new jobs, its waiting jobs are held,
  // and the job being sent ends first.
  explicit CupsQueueRename(const std::wstring& printerName);
  // Unless completed, the queue takes jobs again and the jobs it held go on.
  ~CupsQueueRename();
  CupsQueueRename(const CupsQueueRename&) = delete;
  CupsQueueRename& operator=(const CupsQueueRename&) = delete;

  // False when a job was still being sent after the wait.
  bool Ready() const { return ready_; }
  // Once the spooler has renamed the printer: the queue of the new name, with the old queue's
  // jobs, and the old queue deleted. False when the new queue cannot be made.
  bool Complete(const std::wstring& newName);

 private:
  std::optional<CupsScheduler> cups_;
  std::string queue_;  // the old queue; empty when the printer has none
  std::vector<int> held_;
  bool ready_ = true;
  bool completed_ = false;
};

}  // namespace stallord
