/*
 * Makes one template per workflow, all under the same name.
 */
#include "MenuCommands/SaveAsTemplatePresetCommand.h"

#include <Quillet/Quillet.h>

#include "Model/IModel.h"

void CSaveAsTemplatePresetCommand::ExecuteCommand(IModel* model) {
  QTRACE_SCOPE();
  for (const int id : GetIds()) {
    // The id starts at -1, so a call that leaves it untouched counts as refused.
    int newTemplateId = -1;
    model->SaveAsWorkflow(m_templateName, m_description, id, newTemplateId);
    if (newTemplateId < 0) NoteRefused();
  }
}
