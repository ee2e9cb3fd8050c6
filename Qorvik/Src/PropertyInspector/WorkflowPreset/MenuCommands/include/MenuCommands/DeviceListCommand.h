#pragma once
// Two queries of the workflow-preset list: the logged-in user's devices with their names, and
// whether a set of workflows holds its printer's default. The out values are complete when
// Execute returns; their pointers must stay valid until then.
#include <vector>

#include <wx/string.h>

#include "MenuCommands/PresetCommand.h"

// Appends to both lists; neither is cleared first.
class CDeviceListCommand : public IPresetCommand {
 public:
  CDeviceListCommand(std::vector<int>* deviceIds, std::vector<wxString>* deviceNames);
  void Execute() override;

 private:
  std::vector<int>* m_deviceIds;
  std::vector<wxString>* m_deviceNames;
};

// The flag is false after Execute unless one of the workflows is a default, even without a model.
class CWorkflowPresetListHasDefaultCommand : public IPresetCommand {
 public:
  CWorkflowPresetListHasDefaultCommand(const std::vector<int>& ids, bool* hasDefault);
  void Execute() override;

 private:
  bool* m_hasDefault;
  std::vector<int> m_ids;
};
