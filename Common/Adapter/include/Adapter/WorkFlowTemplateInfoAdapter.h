#pragma once
// One workflow template (TT_WORKFLOWTEMPLATE): its name, description and sub type.
#include <wx/string.h>

#include "Adapter/PropertyAdapter.h"

class CWorkFlowTemplateInfoAdapter : public BasePropertyAdapter {
 public:
  explicit CWorkFlowTemplateInfoAdapter(int templateId);
  ~CWorkFlowTemplateInfoAdapter() override = default;

  wxString GetName();
  wxString GetDescription();
  // 3 (a template saved by a client) when absent.
  int GetSubType();
  // The server's own templates (sub types 0 to 2) and template 0 stay.
  bool CanDelete();

 private:
  const int m_TemplateId;
};
