/*
 * Passes names to and from the model, one workflow at a time.
 */
#include "MenuCommands/RenamePresetCommand.h"

#include <Quillet/Quillet.h>

#include "Model/IModel.h"

void CRenamePresetCommand::ExecuteCommand(IModel* model) {
  QTRACE_SCOPE();
  const std::vector<int>& ids = GetIds();
  // A refused rename does not stop the later ones, and the numbers still follow the list position.
  for (size_t i = 0; i < ids.size(); ++i)
    if (!model->ChangeWorkflowName(ids[i], i == 0 ? m_name : m_name + wxString::Format("%zu", i))) NoteRefused();
}

void CGetPresetNameCommand::ExecuteCommand(IModel* model) {
  if (m_name) *m_name = model->GetWorkflowName(m_workflowId);
}
