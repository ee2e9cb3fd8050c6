#pragma once
// The context menu of the selected workflow presets in a list of workflow presets. The window
// that pops it up enables the items, fills the printer submenu and carries out the chosen
// command itself.
#include <vector>

#include <wx/menu.h>

constexpr int kWorkflowPresetRename = 3551;
constexpr int kWorkflowPresetDelete = 3552;
constexpr int kWorkflowPresetDuplicate = 3553;
constexpr int kWorkflowPresetSaveAsTemplate = 3554;
constexpr int kWorkflowPresetSetAsDefault = 3555;
// A device's submenu item is this plus the device id.
constexpr int kWorkflowCopyToPrinterBase = 9550;

class CWorkFlowPresetMenu : public wxMenu {
 public:
  CWorkFlowPresetMenu();

  // An empty id list disables Copy to Printer; names must be at least as long as ids.
  void SetCopyToPrinterItems(const std::vector<int>& deviceIds, const std::vector<wxString>& names);
  void EnableRename(bool enable);
  void EnableDelete(bool enable);
  void EnableDuplicate(bool enable);
  void EnableSaveAsTemplate(bool enable);
  void EnableSetAsDefault(bool enable);
  // Only with at least one device in the submenu.
  void EnableCopyToPrinter(bool enable);

  wxMenuItem* GetCopyToPrinterItem() const { return m_copyToPrinterItem; }
  wxMenu* GetCopyToPrinterMenu() const { return m_copyToPrinterMenu; }

 private:
  // Reports the command to the usage analytics; the window that popped the menu up handles it.
  void OnMenu(wxCommandEvent& event);

  wxMenu* m_copyToPrinterMenu;
  wxMenuItem* m_saveAsTemplateItem = nullptr;
  wxMenuItem* m_duplicateItem = nullptr;
  wxMenuItem* m_renameItem = nullptr;
  wxMenuItem* m_deleteItem = nullptr;
  wxMenuItem* m_setAsDefaultItem = nullptr;
  wxMenuItem* m_copyToPrinterItem = nullptr;

  wxDECLARE_EVENT_TABLE();
};
