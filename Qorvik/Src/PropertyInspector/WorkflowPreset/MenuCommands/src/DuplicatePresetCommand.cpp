#include "MenuCommands/DuplicatePresetCommand.h"

#include <Quillet/Quillet.h>

#include "Model/IModel.h"

void CDuplicatePresetCommand::ExecuteCommand(IModel* model) {
  QTRACE_SCOPE();
  std::vector<int> newIds;
  model->DuplicateWorkflows(GetIds(), newIds);
}

void CSetAsDefaultPresetCommand::ExecuteCommand(IModel* model) {
  QTRACE_SCOPE();
  if (GetIds().empty()) return;
  model->SetDefaultWorkflow(m_printerId, GetIds().front());
}
