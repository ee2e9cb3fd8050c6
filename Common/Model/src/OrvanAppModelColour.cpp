// Colour management of jobs and workflows: one colour adapter per call, attached to the job or
// workflow ticket. Reads see the pending changes first; writes stay pending until accepted.
#include "Adapter/ColorAdapter.h"
#include "Adapter/TicketTypes.h"
#include "Model/OrvanAppModel.h"

namespace {

// Attach runs in the constructor, so a JobColour is ready for use as a temporary within one
// expression. It adds no members and can be passed as a plain ColorAdapter to the helpers below.
struct JobColour : ColorAdapter {
  explicit JobColour(int jobId) { Attach(TT_JOB, jobId); }
};
// Differs from JobColour in the ticket type alone. Where a method below exists for both jobs and
// workflows, the adapter call is the same, so a change to one half usually belongs in the other
// too.
struct WorkflowColour : ColorAdapter {
  explicit WorkflowColour(int workflowId) { Attach(TT_WORKFLOW, workflowId); }
};

// The getter answers twice, through its path argument and through its return value. This helper
// keeps the argument and drops the return value, so a getter that leaves path untouched yields an
// empty string. If the getter sets path to /icc/a.icc and returns a, the result is /icc/a.icc.
wxString StoredValue(wxString (ColorAdapter::*get)(wxString&), ColorAdapter&& adapter) {
  wxString path;
  (adapter.*get)(path);
  return path;
}
// The counterpart of StoredValue: it keeps the return value and drops what was written to path.
// With /icc/a.icc in path and a returned, the result is a. Picking the wrong helper still
// compiles, since both take the same arguments.
wxString FileName(wxString (ColorAdapter::*get)(wxString&), ColorAdapter&& adapter) {
  wxString path;
  return (adapter.*get)(path);
}

// Asks for CLR5, CLR6, CLR7 and CLR8 in that order, with one adapter and the same two arrays.
// Nothing is cleared before or between the four calls, so gathering all four spaces depends on
// GetReferenceProfiles adding to the arrays instead of replacing them.
void MultiColorReferenceProfiles(ColorAdapter&& adapter, wxArrayString& names, wxArrayString& paths) {
  for (const int space : {kColorSpaceCLR5, kColorSpaceCLR6, kColorSpaceCLR7, kColorSpaceCLR8})
    adapter.GetReferenceProfiles(space, names, paths);
}

}  // namespace

// ---- first block

bool COrvanAppModel::GetJobUseGrayVariation(int jobId) { return JobColour(jobId).IsUseGrayVariation(); }
void COrvanAppModel::SetJobUseGrayVariation(const bool& value, int jobId) {
  JobColour(jobId).SetUseGrayVariation(value);
}
int COrvanAppModel::GetJobGrayVariation(int jobId) { return JobColour(jobId).GetGrayVariation(); }
// The value is the first argument and the job the second: SetJobGrayVariation(30, 7) sets 30 on
// job 7. Swapped, the call would still compile and address job 30.
void COrvanAppModel::SetJobGrayVariation(const int& value, int jobId) { JobColour(jobId).SetGrayVariation(value); }
void COrvanAppModel::GetJobLabCorrections(wxArrayString& names, wxArrayString& paths, int jobId) {
  JobColour(jobId).GetLabCorrections(names, paths);
}
wxString COrvanAppModel::GetJobLabCorrectionProfile(int jobId) {
  return StoredValue(&ColorAdapter::GetLabCorrectionProfile, JobColour(jobId));
}
// The array is local, so the caller gets a fresh list with nothing left from earlier calls, unlike
// the methods that fill a caller's arrays.
wxArrayString COrvanAppModel::GetJobSpotColorLinearisations(int jobId) {
  wxArrayString names;
  JobColour(jobId).GetSpotColorLinearisations(names);
  return names;
}
// Goes through FileName, so this is the getter's return value, whereas GetJobLabCorrectionProfile
// gives the path argument.
wxString COrvanAppModel::GetJobSpotColorLabCorrection(int jobId) {
  return FileName(&ColorAdapter::GetSpotColorLabCorrection, JobColour(jobId));
}
int COrvanAppModel::GetJobSolidBlackLimit(int jobId) { return JobColour(jobId).GetSolidBlackLimit(); }
void COrvanAppModel::SetJobSolidBlackLimit(const int& value, int jobId) { JobColour(jobId).SetSolidBlackLimit(value); }
void COrvanAppModel::GetJobPlateCompensationProfiles(wxArrayString& names, wxArrayString& paths, int jobId) {
  JobColour(jobId).GetPlateCompensationProfiles(names, paths);
}
wxString COrvanAppModel::GetJobPlateCompensation(int jobId) {
  return StoredValue(&ColorAdapter::GetPlateCompensation, JobColour(jobId));
}
// Gives the same string as GetJobSpotColorLabCorrection, hence the getter's return value and not
// its path argument, although the name resembles GetJobLabCorrectionProfile.
wxString COrvanAppModel::GetJobSpotColorLabCorrectionProfile(int jobId) { return GetJobSpotColorLabCorrection(jobId); }
int COrvanAppModel::GetJobSolidBlack(int jobId) { return JobColour(jobId).GetSolidBlack(); }
void COrvanAppModel::SetJobSolidBlack(const int& value, int jobId) { JobColour(jobId).SetSolidBlack(value); }
int COrvanAppModel::GetJobLightingCondition(int jobId) { return JobColour(jobId).GetLightingCondition(); }
// The bool is the adapter's answer passed straight on. The vector is not cleared here, so a caller
// that reuses one must not count on it being empty when the adapter writes nothing.
bool COrvanAppModel::GetJobWhitePointValues(std::vector<double>& values, int jobId) {
  return JobColour(jobId).GetWhitePointValues(values);
}
// Hands a whole list of values to one adapter, where the single setters above build an adapter for
// one value. The notify flag is passed on unchanged.
void COrvanAppModel::SetJobColorValues(SETMULTIPAR_LIST& list, bool notify, int jobId) {
  JobColour(jobId).ApplyParameterList(list, notify);
}

bool COrvanAppModel::GetWorkflowUseGrayVariation(int workflowId) {
  return WorkflowColour(workflowId).IsUseGrayVariation();
}
void COrvanAppModel::SetWorkflowUseGrayVariation(const bool& value, int workflowId) {
  WorkflowColour(workflowId).SetUseGrayVariation(value);
}
int COrvanAppModel::GetWorkflowGrayVariation(int workflowId) { return WorkflowColour(workflowId).GetGrayVariation(); }
void COrvanAppModel::SetWorkflowGrayVariation(const int& value, int workflowId) {
  WorkflowColour(workflowId).SetGrayVariation(value);
}
wxString COrvanAppModel::GetWorkflowLabCorrectionProfile(int workflowId) {
  return StoredValue(&ColorAdapter::GetLabCorrectionProfile, WorkflowColour(workflowId));
}
wxString COrvanAppModel::GetWorkflowSpotColorLabCorrection(int workflowId) {
  return FileName(&ColorAdapter::GetSpotColorLabCorrection, WorkflowColour(workflowId));
}
int COrvanAppModel::GetWorkflowSolidBlackLimit(int workflowId) {
  return WorkflowColour(workflowId).GetSolidBlackLimit();
}
void COrvanAppModel::SetWorkflowSolidBlackLimit(const int& value, int workflowId) {
  WorkflowColour(workflowId).SetSolidBlackLimit(value);
}
wxString COrvanAppModel::GetWorkflowPlateCompensation(int workflowId) {
  return StoredValue(&ColorAdapter::GetPlateCompensation, WorkflowColour(workflowId));
}
// Forwards to GetWorkflowSpotColorLabCorrection, so a change there alters this answer too.
wxString COrvanAppModel::GetWorkflowSpotColorLabCorrectionProfile(int workflowId) {
  return GetWorkflowSpotColorLabCorrection(workflowId);
}
int COrvanAppModel::GetWorkflowSolidBlack(int workflowId) { return WorkflowColour(workflowId).GetSolidBlack(); }
void COrvanAppModel::SetWorkflowSolidBlack(const int& value, int workflowId) {
  WorkflowColour(workflowId).SetSolidBlack(value);
}
int COrvanAppModel::GetWorkflowLightingCondition(int workflowId) {
  return WorkflowColour(workflowId).GetLightingCondition();
}
bool COrvanAppModel::GetWorkflowWhitePointValues(std::vector<double>& values, int workflowId) {
  return WorkflowColour(workflowId).GetWhitePointValues(values);
}
// Where the values go is fixed by the WorkflowColour adapter. Ids are plain ints, so a job id
// passed by mistake would address the workflow ticket with that number.
void COrvanAppModel::SetWorkflowColorValues(SETMULTIPAR_LIST& list, bool notify, int workflowId) {
  WorkflowColour(workflowId).ApplyParameterList(list, notify);
}

// ---- second block

void COrvanAppModel::GetJobRGBReferenceProfiles(wxArrayString& names, wxArrayString& paths, int jobId) {
  // The constant is the one difference between this method and its CMYK and gray neighbours; the
  // arrays are passed on without being cleared.
  JobColour(jobId).GetReferenceProfiles(kColorSpaceRGB, names, paths);
}
void COrvanAppModel::GetJobCMYKReferenceProfiles(wxArrayString& names, wxArrayString& paths, int jobId) {
  JobColour(jobId).GetReferenceProfiles(kColorSpaceCMYK, names, paths);
}
void COrvanAppModel::GetJobGrayReferenceProfiles(wxArrayString& names, wxArrayString& paths, int jobId) {
  JobColour(jobId).GetReferenceProfiles(kColorSpaceGray, names, paths);
}
// Four colour spaces share one pair of arrays, and nothing here records which space an entry came
// from.
void COrvanAppModel::GetJobMultiColorReferenceProfiles(wxArrayString& names, wxArrayString& paths, int jobId) {
  MultiColorReferenceProfiles(JobColour(jobId), names, paths);
}
void COrvanAppModel::PopulateJobRenderingIntents(wxArrayString& texts, int jobId) {
  JobColour(jobId).PopulateRenderingIntents(texts);
}
// Returns one string and leaves another in path, both from the same adapter call, so the caller
// gets the two answers of which StoredValue and FileName keep one.
wxString COrvanAppModel::GetJobReferenceProfile(int space, wxString& path, int jobId) {
  return JobColour(jobId).GetReferenceProfile(space, path);
}
wxString COrvanAppModel::GetJobRenderingIntent(int space, int jobId) {
  return JobColour(jobId).GetRenderingIntent(space);
}
wxString COrvanAppModel::GetJobDestinationProfile(wxString& path, int jobId) {
  return JobColour(jobId).GetDestinationProfile(path);
}
wxString COrvanAppModel::GetJobDestinationRenderingIntent(int jobId) {
  return JobColour(jobId).GetDestinationRenderingIntent();
}
// The intent is set for one colour space; the destination intent has its own setter, which takes
// no space.
void COrvanAppModel::SetJobRenderingIntent(int space, const wxString& text, int jobId) {
  JobColour(jobId).SetRenderingIntent(space, text);
}
// Takes a single text where GetJobDestinationProfile gives two strings, so check what the adapter
// expects before passing either of them back.
void COrvanAppModel::SetJobDestinationProfile(const wxString& text, int jobId) {
  JobColour(jobId).SetDestinationProfile(text);
}
void COrvanAppModel::SetJobDestinationRenderingIntent(const wxString& text, int jobId) {
  JobColour(jobId).SetDestinationRenderingIntent(text);
}
int COrvanAppModel::GetJobUseFullGamut(int jobId) { return JobColour(jobId).IsUseFullGamut(); }
bool COrvanAppModel::IsJobUseEmbeddedProfileDestination(int jobId) {
  return JobColour(jobId).IsUseEmbeddedProfileDestination();
}
// The job comes first and the value second, the reverse of the other job setters in this file:
// SetJobUseEmbeddedProfileDestination(7, 1) sets 1 on job 7. Both are ints, so copying the order
// of a neighbouring call would compile and address the wrong ticket.
void COrvanAppModel::SetJobUseEmbeddedProfileDestination(int jobId, int value) {
  JobColour(jobId).SetUseEmbeddedProfileDestination(value);
}

void COrvanAppModel::GetWorkflowRGBReferenceProfiles(wxArrayString& names, wxArrayString& paths, int workflowId) {
  WorkflowColour(workflowId).GetReferenceProfiles(kColorSpaceRGB, names, paths);
}
void COrvanAppModel::GetWorkflowCMYKReferenceProfiles(wxArrayString& names, wxArrayString& paths, int workflowId) {
  WorkflowColour(workflowId).GetReferenceProfiles(kColorSpaceCMYK, names, paths);
}
void COrvanAppModel::GetWorkflowGrayReferenceProfiles(wxArrayString& names, wxArrayString& paths, int workflowId) {
  WorkflowColour(workflowId).GetReferenceProfiles(kColorSpaceGray, names, paths);
}
void COrvanAppModel::GetWorkflowMultiColorReferenceProfiles(wxArrayString& names, wxArrayString& paths,
                                                            int workflowId) {
  // The temporary lives until the helper has finished its four reads.
  MultiColorReferenceProfiles(WorkflowColour(workflowId), names, paths);
}
void COrvanAppModel::PopulateWorkflowRenderingIntents(wxArrayString& texts, int workflowId) {
  WorkflowColour(workflowId).PopulateRenderingIntents(texts);
}
wxString COrvanAppModel::GetWorkflowReferenceProfile(int space, wxString& path, int workflowId) {
  return WorkflowColour(workflowId).GetReferenceProfile(space, path);
}
wxString COrvanAppModel::GetWorkflowRenderingIntent(int space, int workflowId) {
  return WorkflowColour(workflowId).GetRenderingIntent(space);
}
wxString COrvanAppModel::GetWorkflowDestinationProfile(wxString& path, int workflowId) {
  return WorkflowColour(workflowId).GetDestinationProfile(path);
}
wxString COrvanAppModel::GetWorkflowDestinationRenderingIntent(int workflowId) {
  return WorkflowColour(workflowId).GetDestinationRenderingIntent();
}
void COrvanAppModel::SetWorkflowRenderingIntent(int space, const wxString& text, int workflowId) {
  WorkflowColour(workflowId).SetRenderingIntent(space, text);
}
void COrvanAppModel::SetWorkflowDestinationProfile(const wxString& text, int workflowId) {
  WorkflowColour(workflowId).SetDestinationProfile(text);
}
void COrvanAppModel::SetWorkflowDestinationRenderingIntent(const wxString& text, int workflowId) {
  WorkflowColour(workflowId).SetDestinationRenderingIntent(text);
}
int COrvanAppModel::GetWorkflowUseFullGamut(int workflowId) { return WorkflowColour(workflowId).IsUseFullGamut(); }
bool COrvanAppModel::IsWorkflowUseEmbeddedProfileDestination(int workflowId) {
  return WorkflowColour(workflowId).IsUseEmbeddedProfileDestination();
}
// Workflow id first, then the value, as in the job version and unlike the other workflow setters
// here.
void COrvanAppModel::SetWorkflowUseEmbeddedProfileDestination(int workflowId, int value) {
  WorkflowColour(workflowId).SetUseEmbeddedProfileDestination(value);
}
