/*
 * Reads a template's name, description and sub type, and decides from sub type and ID whether it
 * may be deleted.
 */
#include "Adapter/WorkFlowTemplateInfoAdapter.h"

#include "Adapter/TicketTypes.h"

CWorkFlowTemplateInfoAdapter::CWorkFlowTemplateInfoAdapter(int templateId) : m_TemplateId(templateId) {}

wxString CWorkFlowTemplateInfoAdapter::GetName() {
  return GetStringValue(TT_WORKFLOWTEMPLATE, m_TemplateId, "Workflow/Name", wxString());
}

wxString CWorkFlowTemplateInfoAdapter::GetDescription() {
  return GetStringValue(TT_WORKFLOWTEMPLATE, m_TemplateId, "Workflow/Description", wxString());
}

int CWorkFlowTemplateInfoAdapter::GetSubType() {
  // A template without a stored sub type counts as 3.
  return GetIntValue(TT_WORKFLOWTEMPLATE, m_TemplateId, "Workflow/SubType", 3);
}

bool CWorkFlowTemplateInfoAdapter::CanDelete() {
  const int subType = GetSubType();
  // Compared unsigned: a negative sub type is deletable.
  if (static_cast<unsigned>(subType) <= 2) return false;
  // Of sub type 3, only template 0 is protected from deletion.
  return !(subType == 3 && m_TemplateId == 0);
}
