#pragma once
// The list of one device's workflow presets: selection changes and its New and Remove buttons
// become preset events for the view around it, and its item menu runs workflow-preset commands
// through the command handler it is given.
#include <vector>

#include <wx/panel.h>

#include "PropertyInspector/PresetListEvents.h"
#include "PropertyInspector/PresetListShared.h"

class IModel;
class IPresetCommand;
class wxButton;
class wxTreeEvent;
namespace ADVCTRLSNEW {
class wxNewTreeListCtrl2;
}

constexpr int kWorkflowPresetTreeId = kPresetListTreeId;
constexpr int kWorkflowPresetNewButtonId = kPresetListNewButtonId;
constexpr int kWorkflowPresetRemoveButtonId = kPresetListRemoveButtonId;

// What a workflow list is given to run its commands.
class IPresetCommandHandler {
 public:
  virtual ~IPresetCommandHandler() = default;
  // Runs the command before it returns and disposes of it; a null command does nothing.
  virtual void HandleCommand(IPresetCommand* command) = 0;
};

// Runs every command against one model.
class CModelPresetCommandHandler : public IPresetCommandHandler {
 public:
  explicit CModelPresetCommandHandler(IModel* model) : m_model(model) {}
  void HandleCommand(IPresetCommand* command) override;

 private:
  IModel* const m_model;
};

class CWorkflowPresetListCtrl : public wxPanel {
 public:
  // The handler and the model must outlive the list.
  CWorkflowPresetListCtrl(wxWindow* parent, wxWindowID id, int deviceId, IModel* model,
                          IPresetCommandHandler* commandHandler);

  // Shows the device's workflows, by name, in the given order.
  void ShowPresets(const std::vector<int>& ids, const std::vector<wxString>& names);
  // The ids of the selected rows in selection order.
  std::vector<int> GetSelectedPresetIds() const;
  void UnselectAll();

  ADVCTRLSNEW::wxNewTreeListCtrl2* GetTree() const { return m_tree; }
  wxButton* GetNewButton() const { return m_newButton; }
  wxButton* GetRemoveButton() const { return m_removeButton; }
  int GetDeviceId() const { return m_deviceId; }

 private:
  void Send(wxPresetListCtrlEvent& event);
  void SendRemove(const std::vector<int>& ids);
  void Hand(IPresetCommand* command);
  // Hands a command that changes the server; a refusal is shown.
  void HandAndTellRefusal(IPresetCommand* command);
  IPresetCommand* RenameCommand(const std::vector<int>& ids);
  IPresetCommand* SaveAsTemplateCommand(const std::vector<int>& ids);

  void OnIdle(wxIdleEvent& event);
  void OnSelectionChanged(wxTreeEvent& event);
  void OnSelectionChanging(wxTreeEvent& event);
  void OnNewButton(wxCommandEvent& event);
  void OnRemoveButton(wxCommandEvent& event);
  void OnItemMenu(wxTreeEvent& event);
  void OnPresetMenu(wxCommandEvent& event);

  ADVCTRLSNEW::wxNewTreeListCtrl2* m_tree = nullptr;
  wxButton* m_newButton = nullptr;
  wxButton* m_removeButton = nullptr;
  IPresetCommandHandler* m_commandHandler;
  bool m_selectionChanged = false;
  int m_deviceId;
  IModel* m_model;

  wxDECLARE_EVENT_TABLE();
};
