/*
 * Both commands make a single model call and turn its answer into the refusal flag.
 */
#include "MenuCommands/DuplicatePresetCommand.h"

#include <algorithm>

#include <Quillet/Quillet.h>

#include "Model/IModel.h"

void CDuplicatePresetCommand::ExecuteCommand(IModel* model) {
  QTRACE_SCOPE();
  std::vector<int> newIds;
  model->DuplicateWorkflows(GetIds(), newIds);
  // A short result list and an id of -1 both count as a refusal.
  if (newIds.size() != GetIds().size() || std::find(newIds.begin(), newIds.end(), -1) != newIds.end()) NoteRefused();
}

void CSetAsDefaultPresetCommand::ExecuteCommand(IModel* model) {
  QTRACE_SCOPE();
  if (GetIds().empty()) return;
  if (!model->SetDefaultWorkflow(m_printerId, GetIds().front())) NoteRefused();
}
