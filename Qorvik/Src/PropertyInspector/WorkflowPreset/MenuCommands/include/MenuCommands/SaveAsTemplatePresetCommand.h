#pragma once
// Saves each workflow preset as a workflow template under the name and description.
#include <wx/string.h>

#include "MenuCommands/PresetCommand.h"

class CSaveAsTemplatePresetCommand : public CPresetCommand {
 public:
  CSaveAsTemplatePresetCommand(const std::vector<int>& ids, const wxString& templateName,
                               const wxString& description)
      : CPresetCommand(ids), m_templateName(templateName), m_description(description) {}

 protected:
  // A template the server did not make is noted as refused; the new ids are not reported.
  void ExecuteCommand(IModel* model) override;

 private:
  wxString m_templateName;
  wxString m_description;
};
