#pragma once
// The context menu of one media preset in a list of media presets. The window that pops it up
// enables the items, fills the printer submenu and carries out the chosen command itself.
#include <vector>

#include <wx/menu.h>

constexpr int kMediaPresetRename = 5551;
constexpr int kMediaPresetDelete = 5552;
constexpr int kMediaPresetDuplicate = 5553;
constexpr int kMediaPresetSetAsDefault = 5554;
constexpr int kMediaPresetCloneMapping = 5556;
// A printer's submenu item is this plus the printer's value.
constexpr int kCopyToPrinterBase = 9550;

class CMediaPresetMenu : public wxMenu {
 public:
  CMediaPresetMenu();

  // An empty id list disables Copy to Printer; names must be at least as long as ids.
  void SetCopyToPrinterItems(const std::vector<int>& ids, const std::vector<wxString>& names);
  void EnableRename(bool enable);
  void EnableDelete(bool enable);
  void EnableDuplicate(bool enable);
  void EnableCloneMediaMapping(bool enable);
  void EnableSetAsDefault(bool enable);
  // Only with at least one printer in the submenu.
  void EnableCopyToPrinter(bool enable);

  wxMenuItem* GetCopyToPrinterItem() const { return m_copyToPrinterItem; }
  wxMenu* GetCopyToPrinterMenu() const { return m_copyToPrinterMenu; }

 private:
  // Reports the command to the usage analytics; the window that popped the menu up handles it.
  void OnMenu(wxCommandEvent& event);

  wxMenu* m_copyToPrinterMenu;
  wxMenuItem* m_renameItem;
  wxMenuItem* m_deleteItem;
  wxMenuItem* m_duplicateItem;
  wxMenuItem* m_setAsDefaultItem;
  wxMenuItem* m_cloneMappingItem;
  wxMenuItem* m_copyToPrinterItem;

  wxDECLARE_EVENT_TABLE();
};
