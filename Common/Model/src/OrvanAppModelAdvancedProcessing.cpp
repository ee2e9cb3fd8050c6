// Advanced processing and file output of jobs and workflows, the server's export folder and the
// reference profiles of a job's printer. The ticket type arguments are ignored: each adapter
// fixes its own.
#include "Adapter/AdvanceSettingAdapter.h"
#include "Adapter/MarquillConnectionAdapter.h"
#include "Adapter/MarquillConnectionHelper.h"
#include "Adapter/MarquillFileOutputAdapter.h"
#include "Model/OrvanAppModel.h"

namespace {

using Job = CMarquillAdvanceSettingAdapter;
using Workflow = CQorvikAdvanceSettingAdapter;

// Clears list before the adapter fills it, so patterns from an earlier call do not linger, then
// returns a copy: the caller gets the patterns in its own array and as the result. The rvalue
// reference lets Job(jobId) or Workflow(workflowId) be passed as a temporary, which lives until
// the call is over.
wxArrayString NamingPatterns(CAdvanceSettingAdapterBase&& adapter, wxArrayString& list) {
  list.Clear();
  adapter.GetFileNamingPatterns(list);
  return list;
}

// Bound by SetJob instead of a ticket type and id. It serves the job's reads of output path and
// naming, while the matching writes go through Job.
struct JobFileOutput : CMarquillFileOutputAdapter {
  explicit JobFileOutput(int jobId) { SetJob(jobId); }
};

}  // namespace

// The adapter is a temporary that is gone at the end of the statement, so the model keeps no job
// state between this call and the next. The accessors below that build a Job or Workflow work the
// same way.
int COrvanAppModel::GetJobMissingDots(int jobId, int) { return Job(jobId).GetMissingDots(); }
// The value is the third argument and the second is dropped: SetJobMissingDots(7, 1, 3) sets 3 on
// job 7.
void COrvanAppModel::SetJobMissingDots(int jobId, int, int value) { Job(jobId).SetMissingDots(value); }
int COrvanAppModel::GetJobFirstPrintableDot(int jobId, int) { return Job(jobId).GetFirstPrintableDot(); }
void COrvanAppModel::SetJobFirstPrintableDot(int jobId, int, int value) { Job(jobId).SetFirstPrintableDot(value); }
int COrvanAppModel::GetJobNoise(int jobId, int) { return Job(jobId).GetNoise(); }
void COrvanAppModel::SetJobNoise(int jobId, int, int value) { Job(jobId).SetNoise(value); }
wxString COrvanAppModel::GetJobPrintSeparations(int jobId, int) { return Job(jobId).GetSeparationModeText(); }
// The array is handed over as it stands, without the Clear that NamingPatterns does, so what
// happens to old entries is up to GetSeparationModeChoices.
void COrvanAppModel::GetJobPrintSeparationNames(int jobId, int, wxArrayString& names) {
  Job(jobId).GetSeparationModeChoices(names);
}
void COrvanAppModel::SetJobPrintSeparations(int jobId, int, const wxString& text) {
  Job(jobId).SetSeparationModeText(text);
}
wxArrayString COrvanAppModel::GetJobFileNamingPatterns(wxArrayString& list, int jobId) {
  return NamingPatterns(Job(jobId), list);
}
wxString COrvanAppModel::GetExportFolder() { return MarquillConnectionHelper().GetExportFolder(); }
wxString COrvanAppModel::GetJobOutputFilePath(int jobId) { return JobFileOutput(jobId).GetOutputFilePath(); }
// Writes through the advanced-settings adapter, whereas GetJobOutputFilePath reads through the
// file-output one; a change to how the path is stored has to suit both.
void COrvanAppModel::SetJobOutputFilePath(int jobId, int, const wxString& path) { Job(jobId).SetOutputFilePath(path); }

// Works in two steps: GetJobDeviceId finds the device connected to the job, then the connection
// adapter for that id fills the three arrays. The caller must pass a variable, since jobId is a
// non-const reference.
void COrvanAppModel::GetJobDeviceReferenceProfiles(int& jobId, wxArrayString& names, std::vector<int>& spaces,
                                                   wxArrayString& paths) {
  CMarquillConnectionAdapter(GetJobDeviceId(jobId)).GetReferenceProfiles(names, spaces, paths);
}

wxString COrvanAppModel::GetJobFileOutputNaming(int jobId) { return JobFileOutput(jobId).GetFileOutputNaming(); }
void COrvanAppModel::SetJobFileOutputNaming(int jobId, int, const wxString& pattern) {
  Job(jobId).SetFileOutputNaming(pattern);
}
bool COrvanAppModel::GetJobDynamicSmoothing(int jobId, int) { return Job(jobId).IsDynamicSmoothing(); }
void COrvanAppModel::SetJobDynamicSmoothing(int jobId, int, bool value) { Job(jobId).SetDynamicSmoothing(value); }
bool COrvanAppModel::ReservedJobOption() { return false; }

int COrvanAppModel::GetWorkflowMissingDots(int workflowId, int) { return Workflow(workflowId).GetMissingDots(); }
void COrvanAppModel::SetWorkflowMissingDots(int workflowId, int, int value) {
  Workflow(workflowId).SetMissingDots(value);
}
int COrvanAppModel::GetWorkflowFirstPrintableDot(int workflowId, int) {
  return Workflow(workflowId).GetFirstPrintableDot();
}
void COrvanAppModel::SetWorkflowFirstPrintableDot(int workflowId, int, int value) {
  Workflow(workflowId).SetFirstPrintableDot(value);
}
int COrvanAppModel::GetWorkflowNoise(int workflowId, int) { return Workflow(workflowId).GetNoise(); }
void COrvanAppModel::SetWorkflowNoise(int workflowId, int, int value) { Workflow(workflowId).SetNoise(value); }
// Job and Workflow are separate classes with different method names for this setting,
// GetSeparationModeText there and GetPrintSeparations here, so one alias cannot simply be swapped
// for the other.
wxString COrvanAppModel::GetWorkflowPrintSeparations(int workflowId, int) {
  return Workflow(workflowId).GetPrintSeparations();
}
void COrvanAppModel::GetWorkflowPrintSeparationNames(int workflowId, int, wxArrayString& names) {
  Workflow(workflowId).GetPrintSeparationNames(names);
}
void COrvanAppModel::SetWorkflowPrintSeparations(int workflowId, int, const wxString& text) {
  Workflow(workflowId).SetPrintSeparations(text);
}
wxArrayString COrvanAppModel::GetWorkflowFileNamingPatterns(wxArrayString& list, int workflowId) {
  return NamingPatterns(Workflow(workflowId), list);
}
// Takes no workflow id: jobs and workflows get the same server folder, and a change in
// GetExportFolder reaches both.
wxString COrvanAppModel::GetExportFolder2() { return GetExportFolder(); }
void COrvanAppModel::SetWorkflowOutputFilePath(int workflowId, int, const wxString& path) {
  Workflow(workflowId).SetOutputFilePath(path);
}
void COrvanAppModel::SetWorkflowFileOutputNaming(int workflowId, int, const wxString& pattern) {
  Workflow(workflowId).SetFileOutputNaming(pattern);
}
bool COrvanAppModel::GetWorkflowDynamicSmoothing(int workflowId, int) {
  return Workflow(workflowId).GetDynamicSmoothing();
}
void COrvanAppModel::SetWorkflowDynamicSmoothing(int workflowId, int, bool value) {
  Workflow(workflowId).SetDynamicSmoothing(value);
}
bool COrvanAppModel::ReservedWorkflowOption() { return false; }
