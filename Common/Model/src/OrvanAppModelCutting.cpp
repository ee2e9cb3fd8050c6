// Contour cutting, first block: the medium, the switch, the cutter and the entries of jobs, the
// cutter type tickets, the server-wide contour-cut lists of the system ticket and the few
// system values beside them, and the workflow's cutter and device medium.
#include <settara/SetMultiParList.h>

#include "Adapter/AnyTicketAdapter.h"
#include "Adapter/CutterTypeAdapter.h"
#include "Adapter/SystemTicketAdapter.h"
#include "CutMarkTickets.h"
#include "Model/OrvanAppModel.h"

namespace {

// Attaches itself in the constructor, so the model can build a temporary, ask it one question and
// drop it in the same statement. CutterType(5).GetModelNames(names) reads ticket 5 of type
// TT_CUTTERTYPE, and the temporary ends at the semicolon.
struct CutterType : CutterTypeAdapter {
  // Explicit keeps a bare number from turning into an attached adapter by accident.
  explicit CutterType(int cutterTypeId) { Attach(TT_CUTTERTYPE, cutterTypeId); }
};
// Id 1 holds the contour-cut lists and the visual linearisations, id 0 the folders.
struct SystemTicketAt : SystemTicketAdapter {
  // The ticket is set before the object can be used, so a getter cannot run on an adapter that
  // points nowhere. The type is fixed to TT_SYSTEM and only the id varies.
  explicit SystemTicketAt(int systemId) { SetTicket(TT_SYSTEM, systemId); }
};
// Both constants are plain ints for the same ticket type. Using the wrong one still compiles and
// simply addresses the other system ticket.
constexpr int kListsTicket = 1;
constexpr int kFoldersTicket = 0;

}  // namespace

// The job readers build a JobCutMarks for the id and drop it at the end of the statement. The
// model keeps no cutting state between calls, so a caller that needs a value several times should
// hold on to it.
wxString COrvanAppModel::GetJobMediaName(int jobId) { return JobCutMarks(jobId).GetMediaName(); }
double COrvanAppModel::GetJobMediaWidth(int jobId) { return JobCutMarks(jobId).GetMediaWidth(); }
double COrvanAppModel::GetJobMediaHeight(int jobId) { return JobCutMarks(jobId).GetMediaHeight(); }
double COrvanAppModel::GetJobMediaThickness(int jobId) { return JobCutMarks(jobId).GetMediaThickness(); }
int COrvanAppModel::GetJobContourCutActive(int jobId) { return JobCutMarks(jobId).GetContourCutActive(); }
// Hands the number on without a range check and returns nothing, so the caller gets no word here
// of how the write went.
void COrvanAppModel::SetJobContourCutActive(const int& value, int jobId) {
  JobCutMarks(jobId).SetContourCutActive(value);
}
// Model id and model name are fetched by two separate calls, each on its own adapter. They are not
// read as one pair.
int COrvanAppModel::GetJobCutterModelId(int jobId) { return JobCutMarks(jobId).GetCutterModelId(); }
wxString COrvanAppModel::GetJobCutterModel(int jobId) { return JobCutMarks(jobId).GetCutterModel(); }

// names goes straight to the adapter, while counts needs a detour: the adapter fills a wxVector
// and the model's interface speaks std::vector. counts is not touched until the adapter has
// returned.
void COrvanAppModel::GetCutterCutMethods(wxArrayString& names, std::vector<int>& counts, int cutterTypeId) {
  wxVector<int> read;
  CutterType(cutterTypeId).GetCutMethods(names, read);
  ReplaceWith(counts, read);
}

void COrvanAppModel::GetJobInputContourCutMethods(std::vector<wxString>& methods, int jobId) {
  JobCutMarks(jobId).GetInputContourCutMethods(methods);
}
void COrvanAppModel::GetJobInputZccCutModes(std::vector<wxString>& modes, int jobId) {
  JobCutMarks(jobId).GetInputZccCutModes(modes);
}
// Same detour through a local wxVector as in GetCutterCutMethods. The flags stay ints on the way
// and are not turned into bool.
void COrvanAppModel::GetJobInputSpotColorDefined(std::vector<int>& flags, int jobId) {
  wxVector<int> read;
  JobCutMarks(jobId).GetInputSpotColorDefined(read);
  ReplaceWith(flags, read);
}
void COrvanAppModel::GetJobInputSpotColors(wxArrayString& names, int jobId) {
  JobCutMarks(jobId).GetInputSpotColors(names);
}
// The colours pass through as the ints the adapter delivers. Nothing is unpacked or reordered
// here, so their layout is set by the adapter alone.
void COrvanAppModel::GetJobInputSpotColorsAsRGB(std::vector<int>& colours, int jobId) {
  wxVector<int> read;
  JobCutMarks(jobId).GetInputSpotColorsAsRGB(read);
  ReplaceWith(colours, read);
}
int COrvanAppModel::GetJobInputFileType(int jobId) { return JobCutMarks(jobId).GetInputFileType(); }
void COrvanAppModel::SetJobContourCutLevel1BoxToCut(const int& value, int jobId) {
  JobCutMarks(jobId).SetContourCutLevel1BoxToCut(value);
}
int COrvanAppModel::GetJobContourCutLevel1BoxToCut(int jobId) {
  return JobCutMarks(jobId).GetContourCutLevel1BoxToCut();
}
// name picks the entry, method and cutMode are filled by the adapter, and its bool is returned as
// it is.
bool COrvanAppModel::GetJobContourCutSettings(const wxString& name, wxString& method, wxString& cutMode, int jobId) {
  return JobCutMarks(jobId).GetContourCutSettings(name, method, cutMode);
}

// The id is needed twice, once to attach the adapter and once as an argument of the query. Both
// must be the same cutter type.
void COrvanAppModel::GetCutterManufacturers(std::map<wxString, int>& manufacturers, int cutterTypeId) {
  CutterType(cutterTypeId).GetManufacturers(manufacturers, cutterTypeId);
}
wxString COrvanAppModel::GetJobCutterManufacturer(int jobId) { return JobCutMarks(jobId).GetCutterManufacturer(); }
void COrvanAppModel::GetCutterModelNames(std::vector<wxString>& names, int cutterTypeId) {
  CutterType(cutterTypeId).GetModelNames(names);
}

void COrvanAppModel::GetJobContourCutSeparationNames(wxArrayString& names, int jobId) {
  JobCutMarks(jobId).GetContourCutSeparationNames(names);
}
void COrvanAppModel::SetJobContourCutSeparationNames(const wxArrayString& names, int jobId) {
  JobCutMarks(jobId).SetContourCutSeparationNames(names);
}
// The number returned is what the adapter calls an index, although this method's name says id.
int COrvanAppModel::GetJobContourCutNameId(const wxString& name, int jobId) {
  return JobCutMarks(jobId).GetContourCutNameIndex(name);
}
// index and jobId are neighbouring ints, so swapping them compiles unnoticed.
// SetJobContourCutName("A", 2, 40) sets the name at index 2 of job 40. The other setters with an
// index take their arguments in the same order.
void COrvanAppModel::SetJobContourCutName(const wxString& name, int index, int jobId) {
  JobCutMarks(jobId).SetContourCutName(name, index);
}
void COrvanAppModel::SetJobContourCutMethod(const wxString& method, int index, int jobId) {
  JobCutMarks(jobId).SetContourCutMethod(method, index);
}
void COrvanAppModel::SetJobZccCutMode(const wxString& mode, int index, int jobId) {
  JobCutMarks(jobId).SetZccCutMode(mode, index);
}
// Takes no index, unlike the setters around it: the value belongs to the job's cutting data and
// not to one entry.
void COrvanAppModel::SetJobContourCutValueChange(int value, int jobId) {
  JobCutMarks(jobId).SetContourCutValueChange(value);
}
void COrvanAppModel::SetJobZccHasAdvancedSetting(const int& value, int index, int jobId) {
  JobCutMarks(jobId).SetZccHasAdvancedSetting(value, index);
}
void COrvanAppModel::SetJobZccGroovingAngle(const double& value, int index, int jobId) {
  JobCutMarks(jobId).SetZccGroovingAngle(value, index);
}
void COrvanAppModel::SetJobZccBitDiameter(const double& value, int index, int jobId) {
  JobCutMarks(jobId).SetZccBitDiameter(value, index);
}
void COrvanAppModel::SetJobZccLineLength(const double& value, int index, int jobId) {
  JobCutMarks(jobId).SetZccLineLength(value, index);
}
void COrvanAppModel::SetJobZccZDepth(const double& value, int index, int jobId) {
  JobCutMarks(jobId).SetZccZDepth(value, index);
}
// Both arguments are ints, the entry's index first and the job second.
// RemoveJobContourCutSettings(2, 40) asks job 40 to drop index 2.
void COrvanAppModel::RemoveJobContourCutSettings(int index, int jobId) {
  JobCutMarks(jobId).RemoveContourCutSettings(index);
}

// ---- the system ticket

void COrvanAppModel::GetContourCutMethodList(wxArrayString& methods) {
  SystemTicketAt(kListsTicket).GetContourCutMethodList(methods);
}
// The types are fetched apart from the names of GetContourCutMethodList, by a second adapter on
// the same ticket.
void COrvanAppModel::GetContourCutMethodTypeList(std::vector<int>& types) {
  wxVector<int> read;
  SystemTicketAt(kListsTicket).GetContourCutMethodTypeList(read);
  ReplaceWith(types, read);
}
void COrvanAppModel::GetContourCutNameList(wxArrayString& names) {
  SystemTicketAt(kListsTicket).GetContourCutNameList(names);
}
void COrvanAppModel::GetContourCutTypes(std::vector<int>& types) {
  wxVector<int> read;
  SystemTicketAt(kListsTicket).GetContourCutTypes(read);
  ReplaceWith(types, read);
}
// The adapter answers with a number in which 0 means success. The comparison turns 0 into true and
// any other number into false, so the particular code does not reach the caller.
bool COrvanAppModel::UpdateContourCutNameList(const wxArrayString& names) {
  return SystemTicketAt(kListsTicket).UpdateContourCutNameList(names) == 0;
}
// The adapter wants a wxVector, built here from the iterator range. An empty list is passed on as
// an empty vector and not skipped. As above, 0 from the adapter becomes true.
bool COrvanAppModel::SetContourCutTypes(const std::vector<int>& types) {
  return SystemTicketAt(kListsTicket).SetContourCutTypes(wxVector<int>(types.begin(), types.end())) == 0;
}
int COrvanAppModel::GetSpotColorTableId() { return SystemTicketAt(kFoldersTicket).GetSpotColorTableId(); }
wxString COrvanAppModel::GetSpotColorTableFolder() { return SystemTicketAt(kFoldersTicket).GetSpotColorTableFolder(); }
// The new name comes first and the old one second. Both are strings, so a swapped call compiles
// and asks for the opposite renaming.
bool COrvanAppModel::UpdateContourCutName(const wxString& newName, const wxString& oldName) {
  return SystemTicketAt(kListsTicket).UpdateContourCutName(newName, oldName);
}
// Works on the system ticket the caller names and not on one of the two constants.
void COrvanAppModel::SetSystemValues(SETMULTIPAR_LIST& list, bool notify, int systemId) {
  SpecialAdapter system;
  // Has to come before ApplyParameterList, because the adapter was built without a ticket and this
  // line tells it where the list belongs.
  system.SetTicket(TT_SYSTEM, systemId);
  system.ApplyParameterList(list, notify);
}
void COrvanAppModel::GetVisualLinearisations(wxArrayString& names) {
  SystemTicketAt(kListsTicket).GetVisualLinearisationNames(names);
}
wxString COrvanAppModel::GetBackupFolderSetting() { return SystemTicketAt(kFoldersTicket).GetBackupFolderSetting(); }

// ---- workflows

int COrvanAppModel::GetWorkflowCutterModelId(int workflowId) {
  return WorkflowCutMarks(workflowId).GetCutterModelId();
}
wxString COrvanAppModel::GetWorkflowCutterModel(int workflowId) {
  return WorkflowCutMarks(workflowId).GetCutterModel();
}
// The workflow's medium is read through the GetDeviceMedia... members of its adapter, while the
// job readers above use GetMedia... members. Keep that difference when copying a line from one
// group to the other.
wxString COrvanAppModel::GetWorkflowMediaName(int workflowId) {
  return WorkflowCutMarks(workflowId).GetDeviceMediaName();
}
double COrvanAppModel::GetWorkflowMediaWidth(int workflowId) {
  return WorkflowCutMarks(workflowId).GetDeviceMediaWidth();
}
double COrvanAppModel::GetWorkflowMediaHeight(int workflowId) {
  return WorkflowCutMarks(workflowId).GetDeviceMediaHeight();
}
double COrvanAppModel::GetWorkflowMediaThickness(int workflowId) {
  return WorkflowCutMarks(workflowId).GetDeviceMediaThickness();
}
int COrvanAppModel::GetWorkflowContourCutActive(int workflowId) {
  return WorkflowCutMarks(workflowId).GetContourCutActive();
}
// Addresses the workflow ticket only. No job is touched by this call.
void COrvanAppModel::SetWorkflowContourCutActive(const int& value, int workflowId) {
  WorkflowCutMarks(workflowId).SetContourCutActive(value);
}
