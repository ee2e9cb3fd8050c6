#pragma once
// Duplicates workflow presets, and makes one workflow its printer's default.
#include "MenuCommands/PresetCommand.h"

class CDuplicatePresetCommand : public CPresetCommand {
 public:
  explicit CDuplicatePresetCommand(const std::vector<int>& ids) : CPresetCommand(ids) {}

 protected:
  // A copy the server did not make is noted as refused; the new ids are not reported.
  void ExecuteCommand(IModel* model) override;
};

class CSetAsDefaultPresetCommand : public CPresetCommand {
 public:
  CSetAsDefaultPresetCommand(int printerId, int workflowId)
      : CPresetCommand(std::vector<int>{workflowId}), m_printerId(printerId) {}

 protected:
  void ExecuteCommand(IModel* model) override;

 private:
  int m_printerId;
};
