/*
 * Reads and writes the general properties of a workflow ticket: its descriptive texts and its file
 * deletion settings. The methods pass only a key, and the ticket they concern is held in the type
 * and ID members.
 */
#include "Adapter/MarquillGeneralWorkflowAdapter.h"

#include "Adapter/TicketTypes.h"

namespace {

const char kDeleteInputFiles[] = "Workflow/DeleteInputFiles";
const char kDeleteOutputFiles[] = "Workflow/DeleteOutputFiles";
const char kDeleteHotfolderSources[] = "Workflow/DeleteSourceFilesInHotfolders";

}  // namespace

MarquillGeneralWorkflowAdapter::MarquillGeneralWorkflowAdapter() {
  // The type is fixed here, but the ID stays -1 until a workflow is chosen, and no method below
  // sets it.
  m_TicketType = TT_WORKFLOW;
  m_TicketId = -1;
}

wxString MarquillGeneralWorkflowAdapter::GetName() { return GetStringValue("Workflow/Name", wxString()); }
wxString MarquillGeneralWorkflowAdapter::GetDescription() { return GetStringValue("Workflow/Description", wxString()); }
bool MarquillGeneralWorkflowAdapter::SetDescription(const wxString& description) {
  return SetStringValue("Workflow/Description", description);
}
wxString MarquillGeneralWorkflowAdapter::GetCreator() { return GetStringValue("Workflow/Creator", wxString()); }
wxString MarquillGeneralWorkflowAdapter::GetCreationDate() { return GetStringValue("Workflow/CreationDate", wxString()); }

// The default -1 keeps a missing setting apart from a stored mode 0.
int MarquillGeneralWorkflowAdapter::GetDeleteInputFiles() { return GetIntValue(kDeleteInputFiles, -1); }
bool MarquillGeneralWorkflowAdapter::SetDeleteInputFiles(int mode) { return SetIntValue(kDeleteInputFiles, mode); }
int MarquillGeneralWorkflowAdapter::GetDeleteOutputFiles() { return GetIntValue(kDeleteOutputFiles, -1); }
bool MarquillGeneralWorkflowAdapter::SetDeleteOutputFiles(int mode) { return SetIntValue(kDeleteOutputFiles, mode); }

// Unlike the two modes above, a missing value reads as false here, and any non-zero number as
// true.
bool MarquillGeneralWorkflowAdapter::IsDeleteSourceFilesInHotfolders() {
  return GetIntValue(kDeleteHotfolderSources, 0) != 0;
}
bool MarquillGeneralWorkflowAdapter::SetDeleteSourceFilesInHotfolders(bool remove) {
  return SetBoolValue(kDeleteHotfolderSources, remove);
}
