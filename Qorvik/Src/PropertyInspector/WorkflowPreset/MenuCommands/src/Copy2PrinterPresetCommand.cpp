#include "MenuCommands/Copy2PrinterPresetCommand.h"

#include <Quillet/Quillet.h>

#include "Model/IModel.h"

CCopy2PrinterPresetCommand::CCopy2PrinterPresetCommand(const wxString& name, const std::vector<int>& ids,
                                                       const int& targetDeviceId)
    : CPresetCommand(ids), m_targetDeviceId(targetDeviceId), m_name(name) {}

void CCopy2PrinterPresetCommand::ExecuteCommand(IModel* model) {
  QTRACE_SCOPE();
  // The model's copy takes no name of the caller's: each copy is named after its source.
  for (const int id : GetIds())
    if (model->CopyWorkflowToDevice(0, id, m_targetDeviceId) < 0) NoteRefused();
}
