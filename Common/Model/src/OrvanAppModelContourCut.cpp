// Contour cutting, second block: the entries of workflows and jobs, the job's output device, the
// accept of one workflow's changes and the immediate rename of a workflow's entry.
#include "Adapter/JobAdapter.h"
#include "CutMarkTickets.h"
#include "Model/OrvanAppModel.h"

namespace {

// Reads into a wxVector because the adapter's getter takes that type, then copies the entries to
// the caller's std::vector. The getter's bool is not looked at, and values is replaced in any
// case: if it held 1.5 and 2.0 and the read adds nothing, it ends up empty.
void ReadDoubles(bool (CutMarkAdapter::*get)(wxVector<double>&), int jobId, std::vector<double>& values) {
  wxVector<double> read;
  JobCutMarks job(jobId);
  (job.*get)(read);
  ReplaceWith(values, read);
}

}  // namespace

int COrvanAppModel::GetWorkflowContourCutLevel1BoxToCut(int workflowId) {
  return WorkflowCutMarks(workflowId).GetContourCutLevel1BoxToCut();
}
// Gives a list of names although the method's own name is singular; the setters further down
// address one entry by its index.
void COrvanAppModel::GetWorkflowContourCutName(std::vector<wxString>& names, int workflowId) {
  WorkflowCutMarks(workflowId).GetContourCutNames(names);
}
void COrvanAppModel::GetWorkflowContourCutMethod(std::vector<wxString>& methods, int workflowId) {
  WorkflowCutMarks(workflowId).GetContourCutMethods(methods);
}
void COrvanAppModel::GetWorkflowZccCutMode(std::vector<wxString>& modes, int workflowId) {
  WorkflowCutMarks(workflowId).GetZccCutModes(modes);
}
void COrvanAppModel::GetWorkflowZccHasAdvancedSetting(std::vector<int>& flags, int workflowId) {
  WorkflowCutMarks(workflowId).GetZccHasAdvancedSettings(flags);
}
// The result is an index from GetContourCutNameIndex, not a ticket id. Whatever the adapter gives
// for an unknown name is passed on as it is.
int COrvanAppModel::GetWorkflowContourCutNameId(const wxString& name, int workflowId) {
  return WorkflowCutMarks(workflowId).GetContourCutNameIndex(name);
}
wxString COrvanAppModel::GetWorkflowCutterManufacturer(int workflowId) {
  return WorkflowCutMarks(workflowId).GetCutterManufacturer();
}

// Hands the caller's vector straight to the adapter, without ReplaceWith, so whether old names are
// dropped depends on the adapter.
void COrvanAppModel::GetJobContourCutName(std::vector<wxString>& names, int jobId) {
  JobCutMarks(jobId).GetContourCutNames(names);
}
void COrvanAppModel::GetJobContourCutMethod(std::vector<wxString>& methods, int jobId) {
  JobCutMarks(jobId).GetContourCutMethods(methods);
}
int COrvanAppModel::GetJobContourCutValueChanged(int jobId) { return JobCutMarks(jobId).GetContourCutValueChange(); }
void COrvanAppModel::GetJobZccHasAdvancedSetting(std::vector<int>& flags, int jobId) {
  JobCutMarks(jobId).GetZccHasAdvancedSettings(flags);
}
// The four lists of doubles differ in the member pointer alone and share the replace rule of
// ReadDoubles.
void COrvanAppModel::GetJobZccGroovingAngle(std::vector<double>& values, int jobId) {
  ReadDoubles(&CutMarkAdapter::GetZccGroovingAngles, jobId, values);
}
void COrvanAppModel::GetJobZccBitDiameter(std::vector<double>& values, int jobId) {
  ReadDoubles(&CutMarkAdapter::GetZccBitDiameters, jobId, values);
}
void COrvanAppModel::GetJobZccLineLength(std::vector<double>& values, int jobId) {
  ReadDoubles(&CutMarkAdapter::GetZccLineLengths, jobId, values);
}
void COrvanAppModel::GetJobZccZDepth(std::vector<double>& values, int jobId) {
  ReadDoubles(&CutMarkAdapter::GetZccZDepths, jobId, values);
}

// Needs a variable, not a literal, since jobId is a non-const reference.
// GetJobDeviceReferenceProfiles uses the returned id to choose its connection.
int COrvanAppModel::GetJobDeviceId(int& jobId) { return CJobAdapter(jobId).GetConnectedDeviceId(); }

// The adapter is gone when the call returns, so setting the name, method and depth of one entry
// takes three separate adapters, tied together by index and workflowId alone.
void COrvanAppModel::SetWorkflowContourCutName(const wxString& name, int index, int workflowId) {
  WorkflowCutMarks(workflowId).SetContourCutName(name, index);
}
void COrvanAppModel::SetWorkflowContourCutMethod(const wxString& method, int index, int workflowId) {
  WorkflowCutMarks(workflowId).SetContourCutMethod(method, index);
}
void COrvanAppModel::SetWorkflowZccCutMode(const wxString& mode, int index, int workflowId) {
  WorkflowCutMarks(workflowId).SetZccCutMode(mode, index);
}
// Takes no index: the value is set for the workflow and not for one entry.
void COrvanAppModel::SetWorkflowContourCutValueChange(int value, int workflowId) {
  WorkflowCutMarks(workflowId).SetContourCutValueChange(value);
}
void COrvanAppModel::SetWorkflowZccHasAdvancedSetting(const int& value, int index, int workflowId) {
  WorkflowCutMarks(workflowId).SetZccHasAdvancedSetting(value, index);
}
// A double and an int convert to each other without an error, so mind the order: (45.0, 0, 7) sets
// 45.0 on entry 0 of workflow 7.
void COrvanAppModel::SetWorkflowZccGroovingAngle(const double& value, int index, int workflowId) {
  WorkflowCutMarks(workflowId).SetZccGroovingAngle(value, index);
}
void COrvanAppModel::SetWorkflowZccBitDiameter(const double& value, int index, int workflowId) {
  WorkflowCutMarks(workflowId).SetZccBitDiameter(value, index);
}
void COrvanAppModel::SetWorkflowZccLineLength(const double& value, int index, int workflowId) {
  WorkflowCutMarks(workflowId).SetZccLineLength(value, index);
}
void COrvanAppModel::SetWorkflowZccZDepth(const double& value, int index, int workflowId) {
  WorkflowCutMarks(workflowId).SetZccZDepth(value, index);
}
void COrvanAppModel::SetWorkflowContourCutLevel1BoxToCut(const int& value, int workflowId) {
  WorkflowCutMarks(workflowId).SetContourCutLevel1BoxToCut(value);
}
// Look an index up again after this call before giving it to a setter, as one read earlier may now
// stand for another entry.
void COrvanAppModel::RemoveWorkflowContourCutSettings(int index, int workflowId) {
  WorkflowCutMarks(workflowId).RemoveContourCutSettings(index);
}
// A new adapter is built here, after those used by the setters have gone, so the pending changes
// it accepts have to live outside any one adapter object. The cast turns the result of
// AcceptChanges into a plain int for the caller.
int COrvanAppModel::AcceptWorkflowCutMarkChanges(const int& workflowId) {
  return static_cast<int>(WorkflowCutMarks(workflowId).AcceptChanges());
}
// Addresses the entry by its old name, where the setters above use an index.
bool COrvanAppModel::RenameWorkflowContourCutName(const wxString& oldName, const wxString& newName, int workflowId) {
  return WorkflowCutMarks(workflowId).RenameContourCutName(oldName, newName);
}
