/*
 * Saves workflows as templates and deletes templates. Saving copies a workflow's settings except
 * for the filtered keys, adds the template's own values and creates a template ticket from the
 * list. Saving several runs the single save once per workflow.
 */
#include "Adapter/WorkFlowTemplateHelper.h"

#include <Quillet/Quillet.h>

#include "Adapter/TicketTypes.h"
#include "ParameterListHelpers.h"

namespace {

// What belongs to the workflow itself, not to the template made from it.
const char* const kTemplateFilter[] = {"Workflow/UniqueID",
                                       "Workflow/Ticket/LastModifiedTime",
                                       "Workflow/Ticket/CreatedTime",
                                       "Workflow/Name",
                                       "Workflow/ConnectedUser/ID",
                                       "Workflow/PreviousConnectedPrinter/ID",
                                       "Workflow/ConnectedPrinter/ID",
                                       "Workflow/SubType",
                                       "Workflow/MediaPresetId",
                                       "Workflow/Description",
                                       "Workflow/Default",
                                       "General/ID",
                                       "Workflow/HotFolder",
                                       "Workflow/VirtualPrinterActive",
                                       "Workflow/VirtualPrinterName",
                                       nullptr};

// Sub type of the templates a client saves.
constexpr int kClientTemplate = 3;

}  // namespace

bool CWorkFlowTemplateHelper::DeleteTemplate(const int& templateId) {
  QTRACE_SCOPE();
  return DeleteTicket(TT_WORKFLOWTEMPLATE, templateId);
}

void CWorkFlowTemplateHelper::SaveWorkflowAsTemplate(const wxString& name, const wxString& description,
                                                     const int& workflowId, int& newTemplateId) {
  QTRACE_SCOPE();
  SETMULTIPAR_LIST list(true);
  // The keys set by name below are all in the filter, so the workflow's own values do not enter
  // the list beside the template's.
  FilteredMerge(list, TT_WORKFLOW, workflowId, kTemplateFilter);
  // The first -1 is the stored value and -2 the index that appends, so each connection list holds
  // the single entry -1 instead of the workflow's connections.
  AddInt(list, "Workflow/ConnectedUser/ID", -1, -2);
  AddInt(list, "Workflow/ConnectedPrinter/ID", -1, -2);
  AddInt(list, "Workflow/SubType", kClientTemplate);
  AddText(list, "Workflow/Name", name);
  AddText(list, "Workflow/Description", description);
  AddInt(list, "Workflow/Default", 0);
  AddCreationStamp(*this, list);
  newTemplateId = CreateNextTicketAndMerge(TT_WORKFLOWTEMPLATE, list);
}

void CWorkFlowTemplateHelper::SaveWorkflowsAsTemplates(const wxString& name, const wxString& description,
                                                       const std::vector<int>& workflowIds,
                                                       std::vector<int>& newIds) {
  newIds.reserve(newIds.size() + workflowIds.size());
  // One template keeps the plain name, while several are numbered from 1 without a space: "Proof"
  // for three workflows gives Proof1, Proof2 and Proof3.
  const bool numbered = workflowIds.size() > 1;
  for (size_t i = 0; i < workflowIds.size(); ++i) {
    const wxString templateName = numbered ? name + wxString::Format("%zu", i + 1) : name;
    int newId = -1;
    SaveWorkflowAsTemplate(templateName, description, workflowIds[i], newId);
    // Pushed whatever the outcome, so the new entries match workflowIds in number and order;
    // entries already in newIds stay in front.
    newIds.push_back(newId);
  }
}
