#pragma once
// Saves workflows as templates (TT_WORKFLOWTEMPLATE) and deletes templates, at once.
#include <vector>

#include <wx/string.h>

#include "Adapter/PropertyAdapter.h"

class CWorkFlowTemplateHelper : public BasePropertyAdapter {
 public:
  // True when the server deleted the template.
  bool DeleteTemplate(const int& templateId);
  // A template of no user and no device from the workflow; newTemplateId is -1 when the
  // server made none.
  void SaveWorkflowAsTemplate(const wxString& name, const wxString& description, const int& workflowId,
                              int& newTemplateId);
  // One template per workflow; with more than one, the names get the running numbers 1, 2, ...
  // Each new id (or -1) is appended to newIds.
  void SaveWorkflowsAsTemplates(const wxString& name, const wxString& description,
                                const std::vector<int>& workflowIds, std::vector<int>& newIds);
};
