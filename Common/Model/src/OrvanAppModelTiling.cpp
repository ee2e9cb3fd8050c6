// Tiling of jobs and workflows: one tiling adapter per call, pointed at the job or workflow
// ticket. Reads see the pending changes first; writes stay pending until accepted.
#include "Adapter/ProductionAdapter.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/TilingOverlapAdapter.h"
#include "Model/OrvanAppModel.h"

namespace {

// Binds the adapter to one job while it is being built, so each method below can name the job and
// make its call in a single expression. Public inheritance, the default of a struct, keeps the
// adapter's own getters and setters callable on it. The id is passed on as given, with no check
// here that such a job exists.
struct JobTiling : TilingOverlapAdapter {
  // The constructor is explicit so that a plain int cannot turn into an adapter unnoticed.
  explicit JobTiling(int jobId) { SetTicket(TT_JOB, jobId); }
};
// The twin of JobTiling for workflows. The ticket type is part of the address: id 7 here and id 7
// in JobTiling name two different tickets, so using the wrong struct would read or change another
// object without a compile error, both ids being int.
struct WorkflowTiling : TilingOverlapAdapter {
  explicit WorkflowTiling(int workflowId) { SetTicket(TT_WORKFLOW, workflowId); }
};

}  // namespace

// ---- jobs

void COrvanAppModel::SetJobTilingOverlapLeft(const double& value, int jobId) { JobTiling(jobId).SetOverlapLeft(value); }
// Getter and setter each build their own adapter. A value set is therefore found again through the
// ticket that both are bound to, not through anything kept in the adapter object or in this model.
double COrvanAppModel::GetJobTilingOverlapLeft(int jobId) { return JobTiling(jobId).GetOverlapLeft(); }
void COrvanAppModel::SetJobTilingOverlapTop(const double& value, int jobId) { JobTiling(jobId).SetOverlapTop(value); }
double COrvanAppModel::GetJobTilingOverlapTop(int jobId) { return JobTiling(jobId).GetOverlapTop(); }
void COrvanAppModel::SetJobTilingOverlapRight(const double& value, int jobId) {
  // The four sides are set one at a time. A caller that changes all of them makes four independent
  // calls, and each one passes its number on without a range check here.
  JobTiling(jobId).SetOverlapRight(value);
}
double COrvanAppModel::GetJobTilingOverlapRight(int jobId) { return JobTiling(jobId).GetOverlapRight(); }
void COrvanAppModel::SetJobTilingOverlapBottom(const double& value, int jobId) {
  JobTiling(jobId).SetOverlapBottom(value);
}
double COrvanAppModel::GetJobTilingOverlapBottom(int jobId) { return JobTiling(jobId).GetOverlapBottom(); }
void COrvanAppModel::SetJobTilingOverlapLinked(const int& value, int jobId) {
  // Passes on the link value alone. This method makes no call for the four sides, so a caller that
  // wants them equal should not count on this line to copy one side to the others.
  JobTiling(jobId).SetOverlapLinked(value);
}
int COrvanAppModel::GetJobTilingOverlapLinked(int jobId) { return JobTiling(jobId).GetOverlapLinked(); }
// Glue has its own four sides and its own link value, apart from those of the overlap; setting one
// group makes no call for the other.
void COrvanAppModel::SetJobTilingGlueTop(const double& value, int jobId) { JobTiling(jobId).SetGlueTop(value); }
double COrvanAppModel::GetJobTilingGlueTop(int jobId) { return JobTiling(jobId).GetGlueTop(); }
void COrvanAppModel::SetJobTilingGlueLeft(const double& value, int jobId) { JobTiling(jobId).SetGlueLeft(value); }
double COrvanAppModel::GetJobTilingGlueLeft(int jobId) { return JobTiling(jobId).GetGlueLeft(); }
void COrvanAppModel::SetJobTilingGlueBottom(const double& value, int jobId) { JobTiling(jobId).SetGlueBottom(value); }
double COrvanAppModel::GetJobTilingGlueBottom(int jobId) { return JobTiling(jobId).GetGlueBottom(); }
void COrvanAppModel::SetJobTilingGlueRight(const double& value, int jobId) { JobTiling(jobId).SetGlueRight(value); }
double COrvanAppModel::GetJobTilingGlueRight(int jobId) { return JobTiling(jobId).GetGlueRight(); }
void COrvanAppModel::SetJobTilingGlueLinked(const int& value, int jobId) { JobTiling(jobId).SetGlueLinked(value); }
int COrvanAppModel::GetJobTilingGlueLinked(int jobId) { return JobTiling(jobId).GetGlueLinked(); }
void COrvanAppModel::SetJobTilingGluePrintMode(const int& value, int jobId) {
  // The mode travels as a plain int in both directions. No list of valid modes is checked here, so
  // a new mode needs no change in this method.
  JobTiling(jobId).SetGluePrintMode(value);
}
int COrvanAppModel::GetJobTilingGluePrintMode(int jobId) { return JobTiling(jobId).GetGluePrintMode(); }
void COrvanAppModel::SetJobTilingMarkType(const int& value, int jobId) { JobTiling(jobId).SetMarkType(value); }
int COrvanAppModel::GetJobTilingMarkType(int jobId) { return JobTiling(jobId).GetMarkType(); }
bool COrvanAppModel::GetJobManualTiling(int jobId) {
  // Manual tiling is asked of the production adapter, not the tiling one, so the job ticket is
  // bound by hand. SetTicket has to come before the question, or the adapter would not be pointed
  // at this job.
  ProductionAdapter production;
  production.SetTicket(TT_JOB, jobId);
  // Any number other than 0 counts as manual, negative ones included.
  return production.IsManualTiling() != 0;
}
// Each channel is an unsigned char, so the type itself limits it to 0 to 255. The three go to the
// adapter in one call, which means a single channel cannot be changed without passing the other
// two again.
void COrvanAppModel::SetJobTilingMarkColor(const unsigned char& red, const unsigned char& green,
                                           const unsigned char& blue, int jobId) {
  JobTiling(jobId).SetMarkColor(red, green, blue);
}
// The assignment replaces whatever the caller's vector held, its length included. The channels
// come back as int, although they were set as unsigned char, and the length is the one the adapter
// returns, so check it before indexing.
void COrvanAppModel::GetJobTilingMarkColor(std::vector<int>& rgb, int jobId) { rgb = JobTiling(jobId).GetMarkColor(); }
void COrvanAppModel::SetJobTilingMarkWidth(const double& value, int jobId) { JobTiling(jobId).SetMarkWidth(value); }
double COrvanAppModel::GetJobTilingMarkWidth(int jobId) { return JobTiling(jobId).GetMarkWidth(); }
void COrvanAppModel::SetJobTilingMarkWidthUnit(const int& value, int jobId) {
  // Passes on the unit alone. The width is not converted here: a caller that switches units and
  // wants the same physical width has to work out the new number and set it as well.
  JobTiling(jobId).SetMarkWidthUnit(value);
}
int COrvanAppModel::GetJobTilingMarkWidthUnit(int jobId) { return JobTiling(jobId).GetMarkWidthUnit(); }
void COrvanAppModel::SetJobTilingMarkLength(const double& value, int jobId) { JobTiling(jobId).SetMarkLength(value); }
double COrvanAppModel::GetJobTilingMarkLength(int jobId) { return JobTiling(jobId).GetMarkLength(); }
// The offset goes in as whole millimetres but comes back as a double. A caller that passes 2.7 has
// it cut to 2 on the way into the int parameter, before the adapter sees it.
void COrvanAppModel::SetJobTilingMarkOffset(const int& mm, int jobId) { JobTiling(jobId).SetMarkOffset(mm); }
double COrvanAppModel::GetJobTilingMarkOffset(int jobId) { return JobTiling(jobId).GetMarkOffset(); }
// The names need no ticket.
wxArrayString COrvanAppModel::GetJobTilingUnitNames(int /*jobId*/) { return TilingOverlapAdapter::GetUnitNames(); }
// Returned as the adapter's number, not turned into a bool as GetJobManualTiling does, so callers
// choose their own test.
int COrvanAppModel::GetJobTilingRotate180(int jobId) { return JobTiling(jobId).GetRotate180(); }

// ---- workflows

void COrvanAppModel::SetWorkflowTilingOverlapLeft(const double& value, int workflowId) {
  // From here on the methods repeat the job ones against the workflow ticket. A change in how a
  // job value is passed usually has to be made in its workflow twin too, since the two share no
  // code above the adapter.
  WorkflowTiling(workflowId).SetOverlapLeft(value);
}
double COrvanAppModel::GetWorkflowTilingOverlapLeft(int workflowId) {
  // Reads the workflow's own value. No job is consulted, and a job's overlap is not touched by the
  // workflow setters.
  return WorkflowTiling(workflowId).GetOverlapLeft();
}
void COrvanAppModel::SetWorkflowTilingOverlapTop(const double& value, int workflowId) {
  WorkflowTiling(workflowId).SetOverlapTop(value);
}
double COrvanAppModel::GetWorkflowTilingOverlapTop(int workflowId) {
  return WorkflowTiling(workflowId).GetOverlapTop();
}
void COrvanAppModel::SetWorkflowTilingOverlapRight(const double& value, int workflowId) {
  WorkflowTiling(workflowId).SetOverlapRight(value);
}
double COrvanAppModel::GetWorkflowTilingOverlapRight(int workflowId) {
  return WorkflowTiling(workflowId).GetOverlapRight();
}
void COrvanAppModel::SetWorkflowTilingOverlapBottom(const double& value, int workflowId) {
  WorkflowTiling(workflowId).SetOverlapBottom(value);
}
double COrvanAppModel::GetWorkflowTilingOverlapBottom(int workflowId) {
  return WorkflowTiling(workflowId).GetOverlapBottom();
}
void COrvanAppModel::SetWorkflowTilingOverlapLinked(const int& value, int workflowId) {
  // As for jobs, only the link value is passed on, with no call for the sides.
  WorkflowTiling(workflowId).SetOverlapLinked(value);
}
int COrvanAppModel::GetWorkflowTilingOverlapLinked(int workflowId) {
  return WorkflowTiling(workflowId).GetOverlapLinked();
}
void COrvanAppModel::SetWorkflowTilingGlueTop(const double& value, int workflowId) {
  WorkflowTiling(workflowId).SetGlueTop(value);
}
double COrvanAppModel::GetWorkflowTilingGlueTop(int workflowId) { return WorkflowTiling(workflowId).GetGlueTop(); }
void COrvanAppModel::SetWorkflowTilingGlueLeft(const double& value, int workflowId) {
  WorkflowTiling(workflowId).SetGlueLeft(value);
}
double COrvanAppModel::GetWorkflowTilingGlueLeft(int workflowId) { return WorkflowTiling(workflowId).GetGlueLeft(); }
void COrvanAppModel::SetWorkflowTilingGlueBottom(const double& value, int workflowId) {
  // Every setter here names the ticket again through the id, so consecutive calls may address
  // different workflows without any reset in between.
  WorkflowTiling(workflowId).SetGlueBottom(value);
}
double COrvanAppModel::GetWorkflowTilingGlueBottom(int workflowId) {
  return WorkflowTiling(workflowId).GetGlueBottom();
}
void COrvanAppModel::SetWorkflowTilingGlueRight(const double& value, int workflowId) {
  WorkflowTiling(workflowId).SetGlueRight(value);
}
double COrvanAppModel::GetWorkflowTilingGlueRight(int workflowId) { return WorkflowTiling(workflowId).GetGlueRight(); }
void COrvanAppModel::SetWorkflowTilingGlueLinked(const int& value, int workflowId) {
  WorkflowTiling(workflowId).SetGlueLinked(value);
}
int COrvanAppModel::GetWorkflowTilingGlueLinked(int workflowId) { return WorkflowTiling(workflowId).GetGlueLinked(); }
void COrvanAppModel::SetWorkflowTilingGluePrintMode(const int& value, int workflowId) {
  // The mode is not checked against the mark type or the glue widths; combining them sensibly is
  // up to the caller.
  WorkflowTiling(workflowId).SetGluePrintMode(value);
}
int COrvanAppModel::GetWorkflowTilingGluePrintMode(int workflowId) {
  return WorkflowTiling(workflowId).GetGluePrintMode();
}
void COrvanAppModel::SetWorkflowTilingMarkType(const int& value, int workflowId) {
  WorkflowTiling(workflowId).SetMarkType(value);
}
int COrvanAppModel::GetWorkflowTilingMarkType(int workflowId) { return WorkflowTiling(workflowId).GetMarkType(); }
void COrvanAppModel::SetWorkflowTilingMarkColor(const unsigned char& red, const unsigned char& green,
                                                const unsigned char& blue, int workflowId) {
  // Red, green, blue is the order the adapter takes; the parameters share one type, so swapped
  // arguments would compile and give a wrong colour.
  WorkflowTiling(workflowId).SetMarkColor(red, green, blue);
}
void COrvanAppModel::GetWorkflowTilingMarkColor(std::vector<int>& rgb, int workflowId) {
  // Old contents of the vector are replaced, not added to, so the same vector can serve several
  // workflows in turn.
  rgb = WorkflowTiling(workflowId).GetMarkColor();
}
void COrvanAppModel::SetWorkflowTilingMarkWidth(const double& value, int workflowId) {
  WorkflowTiling(workflowId).SetMarkWidth(value);
}
double COrvanAppModel::GetWorkflowTilingMarkWidth(int workflowId) { return WorkflowTiling(workflowId).GetMarkWidth(); }
void COrvanAppModel::SetWorkflowTilingMarkWidthUnit(const int& value, int workflowId) {
  // As with jobs, the width keeps its number as far as this call goes.
  WorkflowTiling(workflowId).SetMarkWidthUnit(value);
}
int COrvanAppModel::GetWorkflowTilingMarkWidthUnit(int workflowId) {
  return WorkflowTiling(workflowId).GetMarkWidthUnit();
}
void COrvanAppModel::SetWorkflowTilingMarkLength(const double& value, int workflowId) {
  WorkflowTiling(workflowId).SetMarkLength(value);
}
double COrvanAppModel::GetWorkflowTilingMarkLength(int workflowId) {
  return WorkflowTiling(workflowId).GetMarkLength();
}
void COrvanAppModel::SetWorkflowTilingMarkOffset(const int& mm, int workflowId) {
  // Whole millimetres in, as for jobs: fractions are lost before this line is reached.
  WorkflowTiling(workflowId).SetMarkOffset(mm);
}
double COrvanAppModel::GetWorkflowTilingMarkOffset(int workflowId) {
  // The result is a double, so storing it in an int to pass it back to the setter would drop any
  // fraction.
  return WorkflowTiling(workflowId).GetMarkOffset();
}
wxArrayString COrvanAppModel::GetWorkflowTilingUnitNames(int /*workflowId*/) {
  // A static call, so no adapter is built and the id goes unused: the list is the same one the job
  // method returns, whatever the workflow.
  return TilingOverlapAdapter::GetUnitNames();
}
int COrvanAppModel::GetWorkflowTilingRotate180(int workflowId) { return WorkflowTiling(workflowId).GetRotate180(); }
