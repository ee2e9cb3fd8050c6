// Remote output of jobs and workflows, the manual making of remote files, and the pending
// changes of any ticket. The writes stay pending until the changes are accepted.
#include "Adapter/PrintOtherSettingsAdapter.h"
#include "AttachedAdapters.h"
#include "Model/OrvanAppModel.h"
#include "ModelCommand.h"

namespace {

// Taking the base class by rvalue reference lets job and workflow callers pass their own temporary
// adapter, which lives until the call returns. The names come back twice, in the caller's list and
// as the returned copy.
wxArrayString CompressionTypeNames(CPrintOtherSettingsAdapterBase&& adapter, wxArrayString& list) {
  // Cleared first, so a list that is used again does not keep the names of another ticket.
  list.Clear();
  adapter.GetCompressionTypeNames(list);
  return list;
}

}  // namespace

wxArrayString COrvanAppModel::GetJobRemoteCompressionTypeNames(wxArrayString& list, int jobId) {
  return CompressionTypeNames(CMarquillPrintOtherSettingsAdapter(jobId), list);
}
// Does the same as SetJobRemoteCompressionType; only the way the text is passed differs. A change
// to one has to be made in the other.
void COrvanAppModel::SetJobRemoteCompression(wxString text, int jobId) {
  CMarquillPrintOtherSettingsAdapter(jobId).SetCompressionType(text);
}
void COrvanAppModel::SetJobRemoteSendLabCorrectionProfile(const bool& value, int jobId) {
  CMarquillPrintOtherSettingsAdapter(jobId).SetSendLabCorrectionProfile(value);
}
// Set as a bool but read as the adapter's int, which is passed on without being reduced to true or
// false.
int COrvanAppModel::GetJobRemoteSendLabCorrectionProfile(int jobId) {
  return CMarquillPrintOtherSettingsAdapter(jobId).GetSendLabCorrectionProfile();
}
void COrvanAppModel::SetJobRemoteCreateBeforeProcessing(const bool& value, int jobId) {
  CMarquillPrintOtherSettingsAdapter(jobId).SetCreateBeforeProcessing(value);
}
// Returned as int like the profile switch above, so compare it with 0 and do not assume that it is
// 1.
int COrvanAppModel::GetJobRemoteCreateBeforeProcessing(int jobId) {
  return CMarquillPrintOtherSettingsAdapter(jobId).GetCreateBeforeProcessing();
}
void COrvanAppModel::SetJobRemoteCompressionType(const wxString& text, int jobId) {
  CMarquillPrintOtherSettingsAdapter(jobId).SetCompressionType(text);
}
wxString COrvanAppModel::GetJobRemoteCompressionType(int jobId) {
  return CMarquillPrintOtherSettingsAdapter(jobId).GetCompressionType();
}
// Read from the system ticket, so it takes no job id. A job's own folder comes from
// GetJobRemoteOutFolder.
wxString COrvanAppModel::GetRemoteOutputFolder() { return SystemTicket().GetRemoteOutputFolder(); }
// From here on the job id comes first and the value second, the reverse of the compression setters
// above. For the int switches the compiler would not notice a mix-up.
void COrvanAppModel::SetJobRemoteOutFolder(int jobId, const wxString& folder) {
  CMarquillPrintOtherSettingsAdapter(jobId).SetRemoteOutFolder(folder);
}
wxString COrvanAppModel::GetJobRemoteOutFolder(int jobId) {
  return CMarquillPrintOtherSettingsAdapter(jobId).GetRemoteOutFolder();
}
void COrvanAppModel::SetJobRemoteActive(int jobId, int value) {
  CMarquillPrintOtherSettingsAdapter(jobId).SetRemoteActive(value);
}
bool COrvanAppModel::GetJobRemoteActive(int jobId) { return CMarquillPrintOtherSettingsAdapter(jobId).GetRemoteActive(); }
void COrvanAppModel::SetJobRemoteAutoUpload(int jobId, int value) {
  CMarquillPrintOtherSettingsAdapter(jobId).SetAutoUpload(value);
}
bool COrvanAppModel::GetJobRemoteAutoUpload(int jobId) {
  return CMarquillPrintOtherSettingsAdapter(jobId).GetAutoUpload();
}
// Writes 0 to the job's ripped flag. Like the other writes it has to be accepted to take effect,
// for example through AcceptTicketChanges.
void COrvanAppModel::ResetJobRippedFlag(int jobId) { CMarquillPrintOtherSettingsAdapter(jobId).SetRipped(0); }
bool COrvanAppModel::IsJobRPFAllowed(int jobId) { return CMarquillPrintOtherSettingsAdapter(jobId).CanCreateRPF(); }
bool COrvanAppModel::JobOutputMedia_CanCreateRPFilesManually(int jobId) {
  return CMarquillPrintOtherSettingsAdapter(jobId).CanCreateRPFilesManually();
}

bool COrvanAppModel::JobOutputMedia_OnCreateRPFilesManually(int jobId, int parameter) {
  // The result is optional because the command may bring no answer at all; the text is the message
  // for a failed call.
  const std::optional<int> answer =
      AskModelCommand("remote.upload.wcc.files", {jobId, parameter, -1},
                      "COrvanAppModel::JobOutputMedia_OnCreateRPFilesManually(), Upload files for WCC failed!!");
  // An empty optional never equals 0, so a missing answer gives false without a separate check. An
  // answer of 0 gives true, and 5 gives false.
  return answer == 0;
}

bool COrvanAppModel::AcceptTicketChanges(int ticketId, int ticketType) {
  // The list's accept answers 0 for done and for nothing pending alike.
  AttachedProduction adapter(ticketType, ticketId);
  // Has to be read before AcceptChanges, because once the changes are taken there is nothing left
  // to tell a real accept from an empty one. With nothing pending the accept answers 0 but this
  // method returns false, so false is not always a failure.
  const bool pending = adapter.HasAnyChanges();
  return adapter.AcceptChanges() == 0 && pending;
}

// The ticket is named twice, once to attach the adapter and once to say whose changes are asked
// for. Both must be the same pair.
bool COrvanAppModel::CheckIfChanged(const int& ticketType, const int& ticketId) {
  return AttachedProduction(ticketType, ticketId).HasChanges(ticketType, ticketId);
}

void COrvanAppModel::DiscardChanges(const int& ticketType, const int& ticketId) {
  // The parameters are const, so the call gets local copies; whatever it does to them does not
  // reach the caller's variables.
  int type = ticketType, id = ticketId;
  // The qualified name picks the base class version, even where a class in between has a function
  // of the same name or overrides it.
  AttachedProduction(ticketType, ticketId).ParentBasePropertyAdapter::DiscardChanges(type, id);
}

// The workflow half starts here. It mirrors the job calls one by one but goes through the Qorvik
// adapter, so a change in behaviour usually has to be made in both halves.
wxArrayString COrvanAppModel::GetWorkflowRemoteCompressionTypeNames(wxArrayString& list, int workflowId) {
  return CompressionTypeNames(CQorvikPrintOtherSettingsAdapter(workflowId), list);
}
// Same write as SetWorkflowRemoteCompressionType, kept in two forms as on the job side.
void COrvanAppModel::SetWorkflowRemoteCompression(wxString text, int workflowId) {
  CQorvikPrintOtherSettingsAdapter(workflowId).SetCompressionType(text);
}
void COrvanAppModel::SetWorkflowRemoteSendLabCorrectionProfile(const bool& value, int workflowId) {
  CQorvikPrintOtherSettingsAdapter(workflowId).SetSendLabCorrectionProfile(value);
}
// Passes on the adapter's int, as the job getter does.
int COrvanAppModel::GetWorkflowRemoteSendLabCorrectionProfile(int workflowId) {
  return CQorvikPrintOtherSettingsAdapter(workflowId).GetSendLabCorrectionProfile();
}
void COrvanAppModel::SetWorkflowRemoteCreateBeforeProcessing(const bool& value, int workflowId) {
  CQorvikPrintOtherSettingsAdapter(workflowId).SetCreateBeforeProcessing(value);
}
int COrvanAppModel::GetWorkflowRemoteCreateBeforeProcessing(int workflowId) {
  return CQorvikPrintOtherSettingsAdapter(workflowId).GetCreateBeforeProcessing();
}
void COrvanAppModel::SetWorkflowRemoteCompressionType(const wxString& text, int workflowId) {
  CQorvikPrintOtherSettingsAdapter(workflowId).SetCompressionType(text);
}
wxString COrvanAppModel::GetWorkflowRemoteCompressionType(int workflowId) {
  return CQorvikPrintOtherSettingsAdapter(workflowId).GetCompressionType();
}
// Jobs and workflows share the one system folder, so this forwards to GetRemoteOutputFolder
// instead of reading a workflow ticket.
wxString COrvanAppModel::GetRemoteOutputFolder2() { return GetRemoteOutputFolder(); }
void COrvanAppModel::SetWorkflowRemoteOutFolder(int workflowId, const wxString& folder) {
  CQorvikPrintOtherSettingsAdapter(workflowId).SetRemoteOutFolder(folder);
}
wxString COrvanAppModel::GetWorkflowRemoteOutFolder(int workflowId) {
  return CQorvikPrintOtherSettingsAdapter(workflowId).GetRemoteOutFolder();
}
// The workflow id comes first and the value second, as in the matching job setter.
void COrvanAppModel::SetWorkflowRemoteActive(int workflowId, int value) {
  CQorvikPrintOtherSettingsAdapter(workflowId).SetRemoteActive(value);
}
bool COrvanAppModel::GetWorkflowRemoteActive(int workflowId) {
  return CQorvikPrintOtherSettingsAdapter(workflowId).GetRemoteActive();
}
void COrvanAppModel::SetWorkflowRemoteAutoUpload(int workflowId, int value) {
  CQorvikPrintOtherSettingsAdapter(workflowId).SetAutoUpload(value);
}
bool COrvanAppModel::GetWorkflowRemoteAutoUpload(int workflowId) {
  return CQorvikPrintOtherSettingsAdapter(workflowId).GetAutoUpload();
}
// The preset meant here is a workflow: the id goes to the workflow adapter, which writes 0 to its
// ripped flag.
void COrvanAppModel::ResetPresetRippedFlag(int workflowId) { CQorvikPrintOtherSettingsAdapter(workflowId).SetRipped(0); }
// Only asks whether the files can be made by hand for this workflow; it starts nothing.
bool COrvanAppModel::PresetOutputMedia_CanCreateRPFilesManually(int workflowId) {
  return CQorvikPrintOtherSettingsAdapter(workflowId).CanCreateRPFilesManually();
}
