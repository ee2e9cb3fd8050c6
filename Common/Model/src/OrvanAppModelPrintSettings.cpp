// The print settings of a job: one print-settings adapter per call, pointed at the job ticket.
// Reads see the pending changes first; writes stay pending until accepted. The manufacturer
// is that of the printer behind the job's or workflow's device.
#include "Adapter/JobAdapter.h"
#include "Adapter/MarquillOutputPrintSettingsAdapter.h"
#include "Adapter/OutputDeviceAdapter.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/WorkflowPresetAdapter.h"
#include "Model/OrvanAppModel.h"

namespace {

// Made as a temporary for a single call, so no adapter stays pointed at an earlier job. The
// constructor is explicit, which keeps a plain job id from turning into an adapter unnoticed.
struct JobPrint : MarquillOutputPrintSettingsAdapter {
  explicit JobPrint(int jobId) { SetTicket(TT_JOB, jobId); }
};

// A job without a device (-1) ends at printer 0.
COutputDeviceAdapter DeviceOfJob(int jobId) { return COutputDeviceAdapter(CJobAdapter(jobId).GetConnectedDeviceId()); }

}  // namespace

// Goes from the job to its connected device and from there to the manufacturer of the printer
// behind it. The lookup is repeated on every call, so it follows a job that has been given another
// device.
int COrvanAppModel::GetJobPrinterManufacturerId(const int& jobId) {
  return DeviceOfJob(jobId).GetParentManufacturerId();
}
// Starts from the workflow's connected device and then takes the same last step as for a job.
int COrvanAppModel::GetWorkflowPrinterManufacturerId(const int& workflowId) {
  return COutputDeviceAdapter(CWorkflowPresetAdapter(workflowId).GetConnectedPrinterID()).GetParentManufacturerId();
}
// A static call that needs no ticket, so the names do not depend on a job.
void COrvanAppModel::GetPrintChoiceNames(wxArrayString& names) {
  MarquillOutputPrintSettingsAdapter::GetPrintChoiceNames(names);
}
bool COrvanAppModel::IsJobPageSelectionUsed(int jobId) { return JobPrint(jobId).IsPageSelectionUsed(); }
uint8_t COrvanAppModel::EnableJobPrintAllPagesWithResult(int value, int jobId) {
  // The cast keeps only the low eight bits: an int result of 256 would arrive as 0, and -1 as 255.
  return static_cast<uint8_t>(JobPrint(jobId).EnablePrintAllPages(value));
}
wxString COrvanAppModel::GetJobPrintPagesRange(int jobId) { return JobPrint(jobId).GetPrintPagesRange(); }
int COrvanAppModel::GetJobCopyCount(int jobId) { return JobPrint(jobId).GetCopyCount(); }
// The count comes first and the job id second. Both are int, so swapped arguments would compile
// and write to another job.
void COrvanAppModel::SetJobCopyCount(int count, int jobId) { JobPrint(jobId).SetCopyCount(count); }
// Stop on crop is stored as its negation: 0 stops.
bool COrvanAppModel::GetJobStopOnCrop(int jobId) { return JobPrint(jobId).GetPrintBeyondPrintableArea(); }
void COrvanAppModel::SetJobStopOnCrop(bool on, int jobId) { JobPrint(jobId).SetPrintBeyondPrintableArea(on); }
bool COrvanAppModel::GetJobSortCopies(int jobId) { return JobPrint(jobId).GetSortCopies(); }
void COrvanAppModel::SetJobSortCopies(int value, int jobId) { JobPrint(jobId).SetSortCopies(value); }
bool COrvanAppModel::IsJobInverseOrder(int jobId) { return JobPrint(jobId).GetReverseOrder(); }
void COrvanAppModel::SetJobInverseOrder(int value, int jobId) { JobPrint(jobId).SetInverseOrder(value); }
wxString COrvanAppModel::GetJobPrintChoice(int jobId) { return JobPrint(jobId).GetPrintChoice(); }
// The choice travels as text, not as an index into the list of names.
void COrvanAppModel::SetJobPrintChoice(wxString choice, int jobId) { JobPrint(jobId).SetPrintChoice(choice); }
// The range, the pages and the switch for using them have separate setters. This model does not
// chain them, so a caller sets each one it needs.
void COrvanAppModel::SetJobPrintPagesRange(const wxString& range, int jobId) {
  JobPrint(jobId).SetPrintPagesRange(range);
}
bool COrvanAppModel::GetJobPrintPagesUsed(int jobId) { return JobPrint(jobId).GetPrintPagesUsed(); }
void COrvanAppModel::SetJobPrintPagesUsed(int value, int jobId) { JobPrint(jobId).SetPrintPagesUsed(value); }
void COrvanAppModel::SetJobPrintPages(const wxString& pages, int jobId) { JobPrint(jobId).SetPrintPages(pages); }
// This check and the next ask about one fixed manufacturer id each and share DeviceOfJob, so a job
// without a device is answered for printer 0.
bool COrvanAppModel::IsJobPrinterManufacturerId19(int jobId) { return DeviceOfJob(jobId).IsParentManufacturerId19(); }
bool COrvanAppModel::IsJobPrinterManufacturerId10(int jobId) { return DeviceOfJob(jobId).IsParentManufacturerId10(); }
