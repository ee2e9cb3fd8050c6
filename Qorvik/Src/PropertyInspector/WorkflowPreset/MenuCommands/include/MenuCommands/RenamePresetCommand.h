#pragma once
// Renames workflow presets, and reads a workflow's name for the rename dialog.
#include <wx/string.h>

#include "MenuCommands/PresetCommand.h"

// The first workflow gets the name, every later one the name followed by its position
// (Poster, Poster1, Poster2, ...).
class CRenamePresetCommand : public CPresetCommand {
 public:
  CRenamePresetCommand(const std::vector<int>& ids, const wxString& name) : CPresetCommand(ids), m_name(name) {}

 protected:
  void ExecuteCommand(IModel* model) override;

 private:
  wxString m_name;
};

// The out name must stay valid until the command has been executed.
class CGetPresetNameCommand : public CPresetCommand {
 public:
  CGetPresetNameCommand(const int& workflowId, wxString* name) : m_workflowId(workflowId), m_name(name) {}

 protected:
  void ExecuteCommand(IModel* model) override;

 private:
  int m_workflowId;
  wxString* m_name;
};
