/*
 * Carries out the preset commands as calls on the model and returns answers through pointers the
 * caller supplied. The handler sets the model before it runs a command, and list commands reach
 * ExecuteCommand only if that model exists. Changes the model rejects are reported through the
 * shared refusal flag.
 */
#include "MenuCommands/MediaPresetCommand.h"

#include <algorithm>
#include <memory>

#include "Model/IModel.h"
#include "Quillet/Quillet.h"

void CMediaPresetCommand::Execute() {
  if (m_model) ExecuteCommand(m_model);
}

void Copy2PrinterMediaPresetCommand::ExecuteCommand(IModel* model) {
  QTRACE_PERF_SCOPE();
  // A failed copy does not stop the rest: if the second of three fails, the other two are still
  // attempted and the flag is set.
  for (const int id : m_ids)
    if (model->CopyMediaPresetToDevice(0, id, m_targetDeviceId) < 0) NoteRefused();
}

void CDuplicateMediaPresetCommand::ExecuteCommand(IModel* model) {
  QTRACE_PERF_SCOPE();
  std::vector<int> newIds;
  model->DuplicateMediaPresets(m_ids, newIds);
  // A missing id or a -1 among the new ids means that at least one preset was not duplicated.
  if (newIds.size() != m_ids.size() || std::find(newIds.begin(), newIds.end(), -1) != newIds.end()) NoteRefused();
}

void CSetAsDefaultMediaPresetCommand::ExecuteCommand(IModel* model) {
  QTRACE_PERF_SCOPE();
  if (!m_ids.empty() && !model->SetDefaultMediaPreset(m_deviceId, m_ids.front())) NoteRefused();
}

void CGetMediaPresetNameCommand::ExecuteCommand(IModel* model) {
  if (m_name) *m_name = model->GetMediaPresetName(m_presetId);
}

void CRenameMediaPresetCommand::ExecuteCommand(IModel* model) {
  QTRACE_PERF_SCOPE();
  // Three presets renamed to "Matte" become "Matte", "Matte1" and "Matte2".
  for (size_t i = 0; i < m_ids.size(); ++i)
    if (!model->ChangeMediaPresetName(m_ids[i], i == 0 ? m_name : m_name + wxString::Format("%zu", i))) NoteRefused();
}

void CFetchModelCommand::Execute() {
  QTRACE_PERF_SCOPE();
  if (m_model && m_printerId) *m_printerId = m_model->GetDeviceParentId(m_deviceId);
}

void CIsMediaPresetReferencedCommand::Execute() {
  if (!m_referenced) return;
  *m_referenced = false;
  if (!m_model) return;
  *m_referenced = m_model->IsMediaPresetUsedByWorkflows(m_deviceId, m_ids);
}

void CMediaPresetListHasDefaultCommand::Execute() {
  if (!m_hasDefault) return;
  *m_hasDefault = false;
  if (!m_model) return;
  for (const int id : m_ids)
    if (m_model->IsDefaultMediaPreset(id)) {
      *m_hasDefault = true;
      return;
    }
}

void CModelBasedDeviceListCommand::Execute() {
  if (!m_model || !m_ids || !m_names) return;
  std::vector<int> found;
  m_model->GetDeviceIDsOfPrinter(m_printerId, found);
  // Id and name are appended together, so both lists grow in step.
  for (const int id : found) {
    m_ids->push_back(id);
    m_names->push_back(m_model->GetDeviceName(id));
  }
}

void CModelMediaPresetCommandHandler::HandleCommand(IMediaPresetCommand* command) {
  if (!command) return;
  // Released whatever the command does.
  const std::unique_ptr<IMediaPresetCommand, void (*)(IMediaPresetCommand*)> owned(
      command, [](IMediaPresetCommand* c) { c->Release(); });
  command->SetModel(m_model);
  command->Execute();
}
