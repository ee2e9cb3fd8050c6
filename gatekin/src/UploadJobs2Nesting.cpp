/*
 * Creates one job ticket per local file and uploads the files into a nesting job under a shared
 * send-job handle. Execute first reads the workflow and printer ids from the nesting job's ticket,
 * then creates, prepares and uploads file by file. The override ticket is marked only when no step
 * failed.
 */
#include "UploadJobs2Nesting.h"

#include <Quillet/Quillet.h>
#include <dravix/DravixInterface.h>

#include "DravixMachine.h"
#include "DravixManager.h"

// The ticket, machine and manager are kept as plain pointers and never deleted here, so they must
// outlive Execute.
CUploadJobs2Nesting::CUploadJobs2Nesting(int nestingJobId, std::vector<std::string> files,
                                         STICKET_ACCESS* sTicketOverride,
                                         DravixMachine* machine, DravixManager* manager)
    : nestingJobId_(nestingJobId),
      files_(std::move(files)),
      sTicketOverride_(sTicketOverride),
      machine_(machine),
      manager_(manager) {}

namespace {
// Returns 0 for a missing ticket, accessor or value, so a nesting job that cannot be read still
// uploads with workflow and printer 0.
int ReadInt(STICKET_ACCESS* ticket, const char* key) {
  int32_t value = 0;
  if (!ticket || !ticket->GetParameter ||
      !ticket->GetParameter(ticket->handle, key, STICKET_TYPE_INT, &value, STICKET_INDEX_WHOLE))
    return 0;
  return value;
}
}  // namespace

void CUploadJobs2Nesting::Execute() {
  if (files_.empty() || !manager_) return;
  STICKET_ACCESS* nestingJob = nullptr;
  if (ClientContainer* container = machine_ ? machine_->Container() : nullptr;
      container && container->Operation)
    container->Operation(container->handle, DRAVIX_TT_JOB, nestingJobId_, DRAVIX_OP_GET_TICKET,
                         &nestingJob);
  const int workflowId = ReadInt(nestingJob, "Job/Identification/WorkflowID");
  const int printerId = ReadInt(nestingJob, "Workflow/ConnectedPrinter/ID");

  const int handle = manager_->SendJobHandle(machine_, files_.front().c_str());
  bool allUploaded = true;
  for (const auto& file : files_) {
    int ticketId = -1;
    try {
      ticketId = manager_->CreateNewTicket(machine_);
    } catch (...) {
      // No job ticket: the remaining files are not uploaded either.
      allUploaded = false;
      break;
    }
    // Recorded before preparing, so a failed upload is listed too; a file named twice keeps its
    // first ticket here.
    uploaded_.emplace(file, ticketId);
    const int prepared =
        manager_->PrepareJob(machine_, file.c_str(), ticketId, workflowId, -1, handle, printerId);
    const int sent = manager_->UploadJob(machine_, file.c_str(), ticketId, 1, handle, nestingJobId_);
    if (prepared != 0 || sent != 0) allUploaded = false;
  }
  // Marked done only when every file went up.
  if (allUploaded && sTicketOverride_ && sTicketOverride_->SetParameter) {
    const int32_t done = 1;
    sTicketOverride_->SetParameter(sTicketOverride_->handle, "Nesting/UploadJobs",
                                   STICKET_TYPE_INT, &done, STICKET_INDEX_WHOLE);
  }
}
