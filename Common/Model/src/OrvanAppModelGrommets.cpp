// Grommet marks of jobs and workflows: one grommet adapter per call, pointed at the job or
// workflow ticket. Reads see the pending changes first; writes stay pending until accepted.
#include "Adapter/GrommetAdapter.h"
#include "Adapter/TicketTypes.h"
#include "Model/OrvanAppModel.h"

namespace {

// T is taken from the getter's return type, so one template serves the double distances and the
// int counts. Read(TT_JOB, 17, &GrommetAdapter::GetPerSideCountTop) makes T int, points a new
// adapter at job 17 and returns its count.
template <class T>
T Read(int type, int id, T (GrommetAdapter::*get)()) {
  GrommetAdapter grommets;
  // Must precede the getter: the adapter is new in every call and has no ticket until this line.
  grommets.SetTicket(type, id);
  // The inner parentheses are needed, because a call binds tighter than .* and the expression
  // would not compile without them.
  return (grommets.*get)();
}

// T is deduced from the setter and from value, and the two must agree. An int given to a double
// setter is a compile error here and not a silent conversion. The setter receives the address of
// the caller's value, which is sure to be valid only while the call lasts.
template <class T>
void Write(int type, int id, bool (GrommetAdapter::*set)(const T*), const T& value) {
  // Ends with this call, so two writes in a row share no adapter. Each one finds its ticket again
  // from type and id.
  GrommetAdapter grommets;
  grommets.SetTicket(type, id);
  (grommets.*set)(&value);
}

}  // namespace

// ---- first block: the job's gaps, placed by the server

double COrvanAppModel::GetJobGrommetSheetGapTop(int jobId) {
  // The gaps have readers only in this group, with no matching setters. Sheet gap and page gap are
  // two separate values for the same side, so take care to pick the right one of the pair.
  return Read(TT_JOB, jobId, &GrommetAdapter::GetSheetGapTop);
}
double COrvanAppModel::GetJobGrommetPageGapTop(int jobId) {
  return Read(TT_JOB, jobId, &GrommetAdapter::GetPageGapTop);
}
// The four sides are read one at a time. A caller who wants the whole frame makes four calls for
// the sheet and four for the page.
double COrvanAppModel::GetJobGrommetSheetGapBottom(int jobId) {
  return Read(TT_JOB, jobId, &GrommetAdapter::GetSheetGapBottom);
}
double COrvanAppModel::GetJobGrommetPageGapBottom(int jobId) {
  return Read(TT_JOB, jobId, &GrommetAdapter::GetPageGapBottom);
}
double COrvanAppModel::GetJobGrommetSheetGapRight(int jobId) {
  return Read(TT_JOB, jobId, &GrommetAdapter::GetSheetGapRight);
}
// Differs from the sheet reader above in the member pointer alone. As both return double, the
// compiler does not notice a wrong pointer, so compare the names when adding or copying such a
// line.
double COrvanAppModel::GetJobGrommetPageGapRight(int jobId) {
  return Read(TT_JOB, jobId, &GrommetAdapter::GetPageGapRight);
}
double COrvanAppModel::GetJobGrommetSheetGapLeft(int jobId) {
  return Read(TT_JOB, jobId, &GrommetAdapter::GetSheetGapLeft);
}
double COrvanAppModel::GetJobGrommetPageGapLeft(int jobId) {
  return Read(TT_JOB, jobId, &GrommetAdapter::GetPageGapLeft);
}

// ---- second block: the job's settings, then the workflow's

int COrvanAppModel::IsJobGrommetApplyToSheet(int jobId) {
  // The flag is handed out as an int, in keeping with the other switches of the model, and is not
  // normalised here to 0 or 1.
  return Read(TT_JOB, jobId, &GrommetAdapter::IsApplyToSheet);
}
// LeftTop and TopLeft are different values, each with its own setter and getter, which makes eight
// corner distances for four corners. All of them are double, so mixing up the two word orders
// compiles and changes the wrong distance.
void COrvanAppModel::SetJobGrommetCornerDistanceLeftTop(const double& value, int jobId) {
  Write(TT_JOB, jobId, &GrommetAdapter::SetCornerDistanceLeftTop, value);
}
double COrvanAppModel::GetJobGrommetCornerDistanceLeftTop(int jobId) {
  return Read(TT_JOB, jobId, &GrommetAdapter::GetCornerDistanceLeftTop);
}
// Sets this one distance only. The TopRight value of the same corner has to be written separately
// if both are to change.
void COrvanAppModel::SetJobGrommetCornerDistanceRightTop(const double& value, int jobId) {
  Write(TT_JOB, jobId, &GrommetAdapter::SetCornerDistanceRightTop, value);
}
double COrvanAppModel::GetJobGrommetCornerDistanceRightTop(int jobId) {
  return Read(TT_JOB, jobId, &GrommetAdapter::GetCornerDistanceRightTop);
}
// The number goes to the adapter as given. No unit is converted and no range is tested at this
// level.
void COrvanAppModel::SetJobGrommetCornerDistanceLeftBottom(const double& value, int jobId) {
  Write(TT_JOB, jobId, &GrommetAdapter::SetCornerDistanceLeftBottom, value);
}
double COrvanAppModel::GetJobGrommetCornerDistanceLeftBottom(int jobId) {
  return Read(TT_JOB, jobId, &GrommetAdapter::GetCornerDistanceLeftBottom);
}
void COrvanAppModel::SetJobGrommetCornerDistanceRightBottom(const double& value, int jobId) {
  Write(TT_JOB, jobId, &GrommetAdapter::SetCornerDistanceRightBottom, value);
}
double COrvanAppModel::GetJobGrommetCornerDistanceRightBottom(int jobId) {
  return Read(TT_JOB, jobId, &GrommetAdapter::GetCornerDistanceRightBottom);
}
// From here on the side comes first in the name, top or bottom, and the corner's left or right
// second. The four pairs before it are named the other way round.
void COrvanAppModel::SetJobGrommetCornerDistanceTopLeft(const double& value, int jobId) {
  Write(TT_JOB, jobId, &GrommetAdapter::SetCornerDistanceTopLeft, value);
}
double COrvanAppModel::GetJobGrommetCornerDistanceTopLeft(int jobId) {
  return Read(TT_JOB, jobId, &GrommetAdapter::GetCornerDistanceTopLeft);
}
void COrvanAppModel::SetJobGrommetCornerDistanceTopRight(const double& value, int jobId) {
  Write(TT_JOB, jobId, &GrommetAdapter::SetCornerDistanceTopRight, value);
}
double COrvanAppModel::GetJobGrommetCornerDistanceTopRight(int jobId) {
  return Read(TT_JOB, jobId, &GrommetAdapter::GetCornerDistanceTopRight);
}
// The counterpart of LeftBottom above. Setting one does not bring the other into line.
void COrvanAppModel::SetJobGrommetCornerDistanceBottomLeft(const double& value, int jobId) {
  Write(TT_JOB, jobId, &GrommetAdapter::SetCornerDistanceBottomLeft, value);
}
double COrvanAppModel::GetJobGrommetCornerDistanceBottomLeft(int jobId) {
  return Read(TT_JOB, jobId, &GrommetAdapter::GetCornerDistanceBottomLeft);
}
void COrvanAppModel::SetJobGrommetCornerDistanceBottomRight(const double& value, int jobId) {
  Write(TT_JOB, jobId, &GrommetAdapter::SetCornerDistanceBottomRight, value);
}
double COrvanAppModel::GetJobGrommetCornerDistanceBottomRight(int jobId) {
  return Read(TT_JOB, jobId, &GrommetAdapter::GetCornerDistanceBottomRight);
}
// Passed on as a plain number that this code does not interpret. Changing it leaves the stored
// counts and fixed distances alone, so a caller switching the type writes the values that go with
// it in calls of its own.
void COrvanAppModel::SetJobGrommetDistributionType(const int& value, int jobId) {
  Write(TT_JOB, jobId, &GrommetAdapter::SetDistributionType, value);
}
int COrvanAppModel::GetJobGrommetDistributionType(int jobId) {
  return Read(TT_JOB, jobId, &GrommetAdapter::GetDistributionType);
}
// Count stands for the adapter's per-side count. SetJobGrommetCountTop(4, 17) makes T int, points
// the adapter at job 17 and hands its setter the address of the 4. The counts of the other three
// sides stay as they are.
void COrvanAppModel::SetJobGrommetCountTop(const int& value, int jobId) {
  Write(TT_JOB, jobId, &GrommetAdapter::SetPerSideCountTop, value);
}
// Reads through a new adapter and not from anything the setter left in the model, so the value
// comes from the adapter's view of the ticket at this moment.
int COrvanAppModel::GetJobGrommetCountTop(int jobId) {
  return Read(TT_JOB, jobId, &GrommetAdapter::GetPerSideCountTop);
}
void COrvanAppModel::SetJobGrommetCountBottom(const int& value, int jobId) {
  Write(TT_JOB, jobId, &GrommetAdapter::SetPerSideCountBottom, value);
}
int COrvanAppModel::GetJobGrommetCountBottom(int jobId) {
  return Read(TT_JOB, jobId, &GrommetAdapter::GetPerSideCountBottom);
}
// Value first, job id second, and both are ints here. A swapped call compiles, unlike a mismatch
// between value and setter, which the template rejects.
void COrvanAppModel::SetJobGrommetCountLeft(const int& value, int jobId) {
  Write(TT_JOB, jobId, &GrommetAdapter::SetPerSideCountLeft, value);
}
int COrvanAppModel::GetJobGrommetCountLeft(int jobId) {
  return Read(TT_JOB, jobId, &GrommetAdapter::GetPerSideCountLeft);
}
void COrvanAppModel::SetJobGrommetCountRight(const int& value, int jobId) {
  Write(TT_JOB, jobId, &GrommetAdapter::SetPerSideCountRight, value);
}
int COrvanAppModel::GetJobGrommetCountRight(int jobId) {
  return Read(TT_JOB, jobId, &GrommetAdapter::GetPerSideCountRight);
}
// The fixed distances are double, while the counts above are int. They are kept apart from the
// counts, and writing one does not recompute the other here.
void COrvanAppModel::SetJobGrommetFixedDistanceTop(const double& value, int jobId) {
  Write(TT_JOB, jobId, &GrommetAdapter::SetFixedDistanceTop, value);
}
double COrvanAppModel::GetJobGrommetFixedDistanceTop(int jobId) {
  return Read(TT_JOB, jobId, &GrommetAdapter::GetFixedDistanceTop);
}
void COrvanAppModel::SetJobGrommetFixedDistanceBottom(const double& value, int jobId) {
  Write(TT_JOB, jobId, &GrommetAdapter::SetFixedDistanceBottom, value);
}
double COrvanAppModel::GetJobGrommetFixedDistanceBottom(int jobId) {
  return Read(TT_JOB, jobId, &GrommetAdapter::GetFixedDistanceBottom);
}
void COrvanAppModel::SetJobGrommetFixedDistanceLeft(const double& value, int jobId) {
  Write(TT_JOB, jobId, &GrommetAdapter::SetFixedDistanceLeft, value);
}
double COrvanAppModel::GetJobGrommetFixedDistanceLeft(int jobId) {
  return Read(TT_JOB, jobId, &GrommetAdapter::GetFixedDistanceLeft);
}
// Last of the four sides. To give all sides the same distance a caller makes four calls, since no
// method here sets them together.
void COrvanAppModel::SetJobGrommetFixedDistanceRight(const double& value, int jobId) {
  Write(TT_JOB, jobId, &GrommetAdapter::SetFixedDistanceRight, value);
}
double COrvanAppModel::GetJobGrommetFixedDistanceRight(int jobId) {
  return Read(TT_JOB, jobId, &GrommetAdapter::GetFixedDistanceRight);
}

// The workflow half uses the same adapter members as the job half and differs in the ticket type.
// Type and id belong together: a job id passed here would be looked up as a workflow, and the
// compiler cannot tell the two ints apart.
int COrvanAppModel::IsWorkflowGrommetApplyToSheet(int workflowId) {
  return Read(TT_WORKFLOW, workflowId, &GrommetAdapter::IsApplyToSheet);
}
// Writes to the workflow ticket and to nothing else. This call does not carry the new distance
// over to any job.
void COrvanAppModel::SetWorkflowGrommetCornerDistanceLeftTop(const double& value, int workflowId) {
  Write(TT_WORKFLOW, workflowId, &GrommetAdapter::SetCornerDistanceLeftTop, value);
}
double COrvanAppModel::GetWorkflowGrommetCornerDistanceLeftTop(int workflowId) {
  return Read(TT_WORKFLOW, workflowId, &GrommetAdapter::GetCornerDistanceLeftTop);
}
void COrvanAppModel::SetWorkflowGrommetCornerDistanceRightTop(const double& value, int workflowId) {
  Write(TT_WORKFLOW, workflowId, &GrommetAdapter::SetCornerDistanceRightTop, value);
}
double COrvanAppModel::GetWorkflowGrommetCornerDistanceRightTop(int workflowId) {
  return Read(TT_WORKFLOW, workflowId, &GrommetAdapter::GetCornerDistanceRightTop);
}
// As with jobs, LeftBottom and BottomLeft are two values. A new corner accessor has to be added in
// both halves, or jobs and workflows no longer offer the same settings.
void COrvanAppModel::SetWorkflowGrommetCornerDistanceLeftBottom(const double& value, int workflowId) {
  Write(TT_WORKFLOW, workflowId, &GrommetAdapter::SetCornerDistanceLeftBottom, value);
}
double COrvanAppModel::GetWorkflowGrommetCornerDistanceLeftBottom(int workflowId) {
  return Read(TT_WORKFLOW, workflowId, &GrommetAdapter::GetCornerDistanceLeftBottom);
}
void COrvanAppModel::SetWorkflowGrommetCornerDistanceRightBottom(const double& value, int workflowId) {
  Write(TT_WORKFLOW, workflowId, &GrommetAdapter::SetCornerDistanceRightBottom, value);
}
double COrvanAppModel::GetWorkflowGrommetCornerDistanceRightBottom(int workflowId) {
  return Read(TT_WORKFLOW, workflowId, &GrommetAdapter::GetCornerDistanceRightBottom);
}
// Side-first names begin here, in the same order as in the job half, which makes the two halves
// easy to compare line by line.
void COrvanAppModel::SetWorkflowGrommetCornerDistanceTopLeft(const double& value, int workflowId) {
  Write(TT_WORKFLOW, workflowId, &GrommetAdapter::SetCornerDistanceTopLeft, value);
}
double COrvanAppModel::GetWorkflowGrommetCornerDistanceTopLeft(int workflowId) {
  return Read(TT_WORKFLOW, workflowId, &GrommetAdapter::GetCornerDistanceTopLeft);
}
void COrvanAppModel::SetWorkflowGrommetCornerDistanceTopRight(const double& value, int workflowId) {
  Write(TT_WORKFLOW, workflowId, &GrommetAdapter::SetCornerDistanceTopRight, value);
}
double COrvanAppModel::GetWorkflowGrommetCornerDistanceTopRight(int workflowId) {
  return Read(TT_WORKFLOW, workflowId, &GrommetAdapter::GetCornerDistanceTopRight);
}
void COrvanAppModel::SetWorkflowGrommetCornerDistanceBottomLeft(const double& value, int workflowId) {
  Write(TT_WORKFLOW, workflowId, &GrommetAdapter::SetCornerDistanceBottomLeft, value);
}
double COrvanAppModel::GetWorkflowGrommetCornerDistanceBottomLeft(int workflowId) {
  return Read(TT_WORKFLOW, workflowId, &GrommetAdapter::GetCornerDistanceBottomLeft);
}
void COrvanAppModel::SetWorkflowGrommetCornerDistanceBottomRight(const double& value, int workflowId) {
  Write(TT_WORKFLOW, workflowId, &GrommetAdapter::SetCornerDistanceBottomRight, value);
}
double COrvanAppModel::GetWorkflowGrommetCornerDistanceBottomRight(int workflowId) {
  return Read(TT_WORKFLOW, workflowId, &GrommetAdapter::GetCornerDistanceBottomRight);
}
// Stored without a check and without touching the workflow's counts or fixed distances.
void COrvanAppModel::SetWorkflowGrommetDistributionType(const int& value, int workflowId) {
  Write(TT_WORKFLOW, workflowId, &GrommetAdapter::SetDistributionType, value);
}
int COrvanAppModel::GetWorkflowGrommetDistributionType(int workflowId) {
  return Read(TT_WORKFLOW, workflowId, &GrommetAdapter::GetDistributionType);
}
// Takes the same path as the job's count, with TT_WORKFLOW in place of TT_JOB.
// SetWorkflowGrommetCountTop(4, 17) concerns workflow 17 and leaves job 17 alone.
void COrvanAppModel::SetWorkflowGrommetCountTop(const int& value, int workflowId) {
  Write(TT_WORKFLOW, workflowId, &GrommetAdapter::SetPerSideCountTop, value);
}
int COrvanAppModel::GetWorkflowGrommetCountTop(int workflowId) {
  return Read(TT_WORKFLOW, workflowId, &GrommetAdapter::GetPerSideCountTop);
}
void COrvanAppModel::SetWorkflowGrommetCountBottom(const int& value, int workflowId) {
  Write(TT_WORKFLOW, workflowId, &GrommetAdapter::SetPerSideCountBottom, value);
}
int COrvanAppModel::GetWorkflowGrommetCountBottom(int workflowId) {
  return Read(TT_WORKFLOW, workflowId, &GrommetAdapter::GetPerSideCountBottom);
}
void COrvanAppModel::SetWorkflowGrommetCountLeft(const int& value, int workflowId) {
  Write(TT_WORKFLOW, workflowId, &GrommetAdapter::SetPerSideCountLeft, value);
}
int COrvanAppModel::GetWorkflowGrommetCountLeft(int workflowId) {
  return Read(TT_WORKFLOW, workflowId, &GrommetAdapter::GetPerSideCountLeft);
}
void COrvanAppModel::SetWorkflowGrommetCountRight(const int& value, int workflowId) {
  Write(TT_WORKFLOW, workflowId, &GrommetAdapter::SetPerSideCountRight, value);
}
int COrvanAppModel::GetWorkflowGrommetCountRight(int workflowId) {
  return Read(TT_WORKFLOW, workflowId, &GrommetAdapter::GetPerSideCountRight);
}
// T becomes double from both the setter and value, so this line would stop compiling if it were
// pointed at one of the count setters.
void COrvanAppModel::SetWorkflowGrommetFixedDistanceTop(const double& value, int workflowId) {
  Write(TT_WORKFLOW, workflowId, &GrommetAdapter::SetFixedDistanceTop, value);
}
double COrvanAppModel::GetWorkflowGrommetFixedDistanceTop(int workflowId) {
  return Read(TT_WORKFLOW, workflowId, &GrommetAdapter::GetFixedDistanceTop);
}
void COrvanAppModel::SetWorkflowGrommetFixedDistanceBottom(const double& value, int workflowId) {
  Write(TT_WORKFLOW, workflowId, &GrommetAdapter::SetFixedDistanceBottom, value);
}
double COrvanAppModel::GetWorkflowGrommetFixedDistanceBottom(int workflowId) {
  return Read(TT_WORKFLOW, workflowId, &GrommetAdapter::GetFixedDistanceBottom);
}
void COrvanAppModel::SetWorkflowGrommetFixedDistanceLeft(const double& value, int workflowId) {
  Write(TT_WORKFLOW, workflowId, &GrommetAdapter::SetFixedDistanceLeft, value);
}
double COrvanAppModel::GetWorkflowGrommetFixedDistanceLeft(int workflowId) {
  return Read(TT_WORKFLOW, workflowId, &GrommetAdapter::GetFixedDistanceLeft);
}
// The sides are written by separate calls, so a caller setting all four passes through
// intermediate states in which only some sides have the new distance.
void COrvanAppModel::SetWorkflowGrommetFixedDistanceRight(const double& value, int workflowId) {
  Write(TT_WORKFLOW, workflowId, &GrommetAdapter::SetFixedDistanceRight, value);
}
double COrvanAppModel::GetWorkflowGrommetFixedDistanceRight(int workflowId) {
  return Read(TT_WORKFLOW, workflowId, &GrommetAdapter::GetFixedDistanceRight);
}
