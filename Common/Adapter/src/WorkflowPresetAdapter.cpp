/*
 * Reads and changes the printer, media preset and user connections of the one workflow whose
 * ticket ID the constructor receives. A missing printer or preset ID reads as -1.
 */
#include "Adapter/WorkflowPresetAdapter.h"

#include <Quillet/Quillet.h>

#include "Adapter/TicketTypes.h"
#include "ParameterListHelpers.h"
#include "AdapterKeys.h"

CWorkflowPresetAdapter::CWorkflowPresetAdapter(int workflowId) : m_WorkflowId(workflowId) {}

int CWorkflowPresetAdapter::GetConnectedPrinterID() {
  return GetIntValue(TT_WORKFLOW, m_WorkflowId, "Workflow/ConnectedPrinter/ID", -1);
}

int CWorkflowPresetAdapter::GetMediaPresetID() { return GetIntValue(TT_WORKFLOW, m_WorkflowId, kMediaPresetId, -1); }

int CWorkflowPresetAdapter::GetPreviousConnectedPrinterID() {
  return GetIntValue(TT_WORKFLOW, m_WorkflowId, "Workflow/PreviousConnectedPrinter/ID", -1);
}

bool CWorkflowPresetAdapter::IsUserConnected(int userId) {
  // Position 0 is a valid find, so only a negative index means that the user is not connected.
  return FindIntIndex(TT_WORKFLOW, m_WorkflowId, kWorkflowConnectedUser, userId) >= 0;
}

// Reports no result; SaveMediaPresetID sends the same key through Merge and returns whether that
// succeeded.
void CWorkflowPresetAdapter::SetMediaPresetID(int mediaPresetId) {
  SetIntValue(TT_WORKFLOW, m_WorkflowId, kMediaPresetId, mediaPresetId, -1);
}

bool CWorkflowPresetAdapter::SaveMediaPresetID(int mediaPresetId) {
  QTRACE_SCOPE();
  SETMULTIPAR_LIST list;
  AddInt(list, kMediaPresetId, mediaPresetId);
  return Merge(TT_WORKFLOW, m_WorkflowId, list);
}

bool CWorkflowPresetAdapter::SetUserConnected(int userId, bool connect) {
  QTRACE_SCOPE();
  return MergeIntMembership(*this, TT_WORKFLOW, m_WorkflowId, kWorkflowConnectedUser, userId, connect);
}
