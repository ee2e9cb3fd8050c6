// Cut materials of workflows and jobs: the chosen material's copied texts and label, the
// materials of the cut-material ticket in use and its cutter manufacturer.
#include <Quillet/Quillet.h>

#include "Adapter/CutterMaterialAdapter.h"
#include "Adapter/ProductionAdapter.h"
#include "Adapter/TicketTypes.h"
#include "Model/OrvanAppModel.h"

namespace {

// Can be set to two kinds of ticket: the job or workflow itself, for the material already chosen,
// or a TT_CUTMATERIAL ticket, for the materials on offer and their manufacturer.
struct MaterialInUse : CutterMaterialAdapter {
  MaterialInUse(int type, int id) { SetTicket(type, id); }
};

// The cut-material ticket the job or workflow chose from; negative when none.
int MaterialTicketOf(int type, int id) {
  ProductionAdapter production;
  production.SetTicket(type, id);
  return production.GetContourCutMaterialTicketID();
}

// Clears labels first, so in spite of the name old entries are replaced, and a job or workflow
// without a material ticket leaves the list empty. Otherwise it goes from the job or workflow to
// the cut-material ticket and reads the list there. An id of -1 returns early; an id of 0 counts
// as a ticket.
void AppendMaterialLabels(wxArrayString& labels, int type, int id) {
  labels.clear();
  const int materials = MaterialTicketOf(type, id);
  if (materials < 0) return;
  QLOG(4, "COrvanAppModel::GetCutMaterialNames(), CMA ticket ID in use is %d", materials);
  MaterialInUse(TT_CUTMATERIAL, materials).GetMaterialList(labels);
}

// Takes the same two steps as AppendMaterialLabels but reads the manufacturer. The operation text
// serves the log alone. An empty result can mean that no ticket was in use or that the ticket gave
// an empty name; log lines appear just in the second case.
wxString ManufacturerOfMaterials(int type, int id, const char* operation) {
  const int materials = MaterialTicketOf(type, id);
  if (materials < 0) return wxString();
  QLOG(4, "COrvanAppModel::GetCutMaterialNames(), CMA ticket ID in use is %d", materials);
  const wxString name = MaterialInUse(TT_CUTMATERIAL, materials).GetCutterManufacturer();
  QLOG(4, "COrvanAppModel::%s(), Manufacturer name in CMA ticket ID %d is %s", operation, materials,
       name.utf8_string().c_str());
  return name;
}

}  // namespace

// ---- workflows

void COrvanAppModel::SetCutMaterialForWorkflow(int workflowId, const int& materialIndex) {
  QLOG(4, "COrvanAppModel::SetCutMaterialForWorkflow(), reading cut material info from workflow ticket id = %d",
       workflowId);
  // Despite its name, CopyMaterialToJob runs here on an adapter set to a workflow ticket. The
  // index is passed on without a range check in this method.
  MaterialInUse(TT_WORKFLOW, workflowId).CopyMaterialToJob(materialIndex);
}
wxString COrvanAppModel::GetCutMaterialForPreset(int workflowId) {
  QLOG(6, "COrvanAppModel::GetCutMaterialForPreset(), reading cut material info from workflow ticket id = %d",
       workflowId);
  return MaterialInUse(TT_WORKFLOW, workflowId).GetMaterialLabel();
}
// Name, description, type and GUID are read from the workflow ticket itself, without
// MaterialTicketOf. As they are copies, a later change in the cut-material ticket need not show
// here.
wxString COrvanAppModel::GetWorkflowCutMaterialName(int workflowId) {
  return MaterialInUse(TT_WORKFLOW, workflowId).GetMaterialName();
}
wxString COrvanAppModel::GetWorkflowCutMaterialDescription(int workflowId) {
  return MaterialInUse(TT_WORKFLOW, workflowId).GetMaterialDescription();
}
wxString COrvanAppModel::GetWorkflowCutMaterialType(int workflowId) {
  return MaterialInUse(TT_WORKFLOW, workflowId).GetMaterialType();
}
wxString COrvanAppModel::GetWorkflowCutMaterialGUID(int workflowId) {
  return MaterialInUse(TT_WORKFLOW, workflowId).GetMaterialGUID();
}
// Lists the materials on offer, so it goes on to the cut-material ticket, unlike
// GetCutMaterialForPreset, which stays on the workflow ticket.
void COrvanAppModel::GetCutMaterialNamesForWorkflow(wxArrayString& labels, const int& workflowId) {
  AppendMaterialLabels(labels, TT_WORKFLOW, workflowId);
}
wxString COrvanAppModel::GetCutMaterialManufacturerNameFromWorkflow(const int& workflowId) {
  return ManufacturerOfMaterials(TT_WORKFLOW, workflowId, "GetCutMaterialManufacturerNameFromWorkflow");
}

// ---- jobs

void COrvanAppModel::SetCutMaterialForJob(int jobId, const int& materialIndex) {
  QLOG(4, "COrvanAppModel::SetCutMaterialForJob(), reading cut material info from job ticket id = %d", jobId);
  // The ticket type must match the kind of id given: with TT_WORKFLOW the same number would
  // address a workflow.
  MaterialInUse(TT_JOB, jobId).CopyMaterialToJob(materialIndex);
}
wxString COrvanAppModel::GetCutMaterialForJob(int jobId) { return MaterialInUse(TT_JOB, jobId).GetMaterialLabel(); }
wxString COrvanAppModel::GetJobCutMaterialName(int jobId) { return MaterialInUse(TT_JOB, jobId).GetMaterialName(); }
wxString COrvanAppModel::GetJobCutMaterialDescription(int jobId) {
  return MaterialInUse(TT_JOB, jobId).GetMaterialDescription();
}
wxString COrvanAppModel::GetJobCutMaterialType(int jobId) { return MaterialInUse(TT_JOB, jobId).GetMaterialType(); }
wxString COrvanAppModel::GetJobCutMaterialGUID(int jobId) { return MaterialInUse(TT_JOB, jobId).GetMaterialGUID(); }
// The job counterpart of GetCutMaterialNamesForWorkflow, though the name does not mention jobs.
void COrvanAppModel::GetCutMaterialNames(wxArrayString& labels, const int& jobId) {
  AppendMaterialLabels(labels, TT_JOB, jobId);
}
// The text passed last is what the log shows as the caller, so it has to be changed by hand when
// the method is renamed.
wxString COrvanAppModel::GetCutMaterialManufacturerNameFromJob(const int& jobId) {
  return ManufacturerOfMaterials(TT_JOB, jobId, "GetCutMaterialManufacturerNameFromJob");
}
