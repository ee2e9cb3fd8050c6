/*
 * Calls the derived command's work only when a model was set.
 */
#include "MenuCommands/PresetCommand.h"

#include <Quillet/Quillet.h>

void CPresetCommand::Execute() {
  QTRACE_SCOPE();
  if (IModel* const model = GetModel()) ExecuteCommand(model);
}
