// Ports, jobs and ticket checks.
#include "Adapter/JobAdapter.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/TicketValidAdapter.h"
#include "Login/LoginApp.h"
#include "ModelCommand.h"
#include "Model/OrvanAppModel.h"
#include "Task/CreateTasks.h"

namespace {

// Values the server gives the job's status and the abort.
constexpr int kPrint = 50;
// ProcessandHoldJob sends this through the same command as PrintJob, so this number alone tells
// the server which of the two is wanted.
constexpr int kProcessAndHold = 36;
constexpr int kAbort = 81;

}  // namespace

wxString COrvanAppModel::GetJobDisplayStatusText(int jobId) { return CJobAdapter(jobId).GetStatusText(); }

// True means that the ticket could be opened. The printer's values have to be read by other calls.
bool COrvanAppModel::RequestPrinterTicket(int printerId) { return RequestTicket(TT_PRINTER, printerId); }

// The printer ticket is requested before the port ticket is fetched. The result of that request is
// not passed on, and portTicket is handed to the adapter either way.
void COrvanAppModel::GetPrinterPortTicket(int printerId, STICKET_ACCESS* portTicket) {
  RequestTicket(TT_PRINTER, printerId);
  m_serverInfo.GetPrinterPortTicket(printerId, portTicket);
}

bool COrvanAppModel::IsPhysicalAddressUnused(const STICKET_ACCESS* portTicket) {
  return m_serverInfo.IsPhysicalAddressUnused(portTicket);
}
bool COrvanAppModel::IsPortTypeAllowed(const STICKET_ACCESS* portTicket) {
  return m_serverInfo.IsPortTypeAllowed(portTicket);
}
bool COrvanAppModel::ValidatePortTicket(const STICKET_ACCESS* portTicket) {
  return m_serverInfo.ValidatePortTicket(portTicket);
}
int COrvanAppModel::GetPortType(const STICKET_ACCESS* portTicket) { return m_serverInfo.GetPortType(portTicket); }

// The task passes to the queue by unique_ptr, so the model keeps no pointer to it. Nothing about
// its outcome comes back from this call.
void COrvanAppModel::CreatePrinter(int id) { Queue(std::make_unique<CCreatePrinterTask>(id)); }
void COrvanAppModel::CreateDeviceFromDetails(STICKET_ACCESS* details) {
  Queue(std::make_unique<CCreateDeviceTask_1>(details));
}
int COrvanAppModel::GetCreatedPrinterID() { return m_serverInfo.GetCreatedPrinterID(); }
bool COrvanAppModel::SetCreatedPrinterID(int printerId) { return m_serverInfo.SetCreatedPrinterID(printerId); }
// Ids of 0 or below give false before the adapter is asked, so an unset id such as -1 never
// reaches DeleteTicket.
bool COrvanAppModel::DeletePrinterTicket(int printerId) {
  return printerId > 0 && m_serverInfo.DeleteTicket(TT_PRINTER, printerId);
}

// Only -1 from OpenTicket counts as failure. A result of 0 is still a success, so the test must
// not become a check for non-zero.
bool COrvanAppModel::RequestTicket(int ticketType, int ticketId) {
  return m_serverInfo.OpenTicket(ticketType, ticketId, 0) != -1;
}

// The values go in the order job id, ticket type, new status. The command is sent from here and
// not queued as a task, unlike CreatePrinter.
void COrvanAppModel::PrintJob(int jobId) {
  SendModelCommand("remote.set.jobstatus", {jobId, TT_JOB, kPrint}, "COrvanAppModel::PrintJob(),Print job failed");
}
void COrvanAppModel::CancelJobOp(int jobId) {
  SendModelCommand("remote.job.abort", {jobId, TT_JOB, kAbort}, "COrvanAppModel::CancelJobOp(),Print job failed");
}
void COrvanAppModel::ProcessandHoldJob(int jobId) {
  SendModelCommand("remote.set.jobstatus", {jobId, TT_JOB, kProcessAndHold},
                   "COrvanAppModel::ProcessandHoldJob(),Print job failed");
}

// What the server did not take, or every change without a session, stays pending.
uint64_t COrvanAppModel::FlushServerInfoChanges() { return m_serverInfo.AcceptChangesOnServer() == 0 ? 0 : 1; }

bool COrvanAppModel::IsValueChanged() { return m_serverInfo.HasAnyChanges(); }
bool COrvanAppModel::IsLocalServer() { return GetLoginApp()->IsLocalServer(); }
bool COrvanAppModel::IsTicketValid(int ticketType, int ticketId) {
  return CTicketValidAdapter(ticketType, ticketId).IsTicketValid();
}
// The same check as IsTicketValid with the type fixed to output devices, so a device exists
// exactly when its ticket is valid.
bool COrvanAppModel::DoesDeviceExist(int deviceId) {
  return CTicketValidAdapter(TT_OUTPUTDEVICE, deviceId).IsTicketValid();
}
