#pragma once
// Copies workflow presets to another device.
#include <wx/string.h>

#include "MenuCommands/PresetCommand.h"

class CCopy2PrinterPresetCommand : public CPresetCommand {
 public:
  CCopy2PrinterPresetCommand(const wxString& name, const std::vector<int>& ids, const int& targetDeviceId);

 protected:
  // A copy the server did not make is noted as refused; the others are still made.
  void ExecuteCommand(IModel* model) override;

 private:
  int m_targetDeviceId;
  // Kept for the callers' sake; the copies are named after their sources.
  wxString m_name;
};
