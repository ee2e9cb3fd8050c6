/*
 * Builds the menu once with fixed items and keeps their pointers, through which the window showing
 * it enables or disables them. The printer submenu starts empty and is filled later from the
 * device list. A chosen command is only counted here and then passed on.
 */
#include "MenuCommands/WorkFlowPresetMenu_Factory.h"

#include <Quillet/Quillet.h>

#include "CustomControl/AnalyticsManager.h"
#include "Localization/TranslationDictionary.h"

wxBEGIN_EVENT_TABLE(CWorkFlowPresetMenu, wxMenu)
  EVT_MENU(wxID_ANY, CWorkFlowPresetMenu::OnMenu)
wxEND_EVENT_TABLE()

CWorkFlowPresetMenu::CWorkFlowPresetMenu() : m_copyToPrinterMenu(new wxMenu) {
  QTRACE_SCOPE();
  m_renameItem = Append(kWorkflowPresetRename, TranslateKey("Rename"));
  m_deleteItem = Append(kWorkflowPresetDelete, TranslateKey("Delete"));
  m_duplicateItem = Append(kWorkflowPresetDuplicate, TranslateKey("Duplicate verb"));
  m_saveAsTemplateItem = Append(kWorkflowPresetSaveAsTemplate, TranslateKey("Save as Template"));
  m_setAsDefaultItem = Append(kWorkflowPresetSetAsDefault, TranslateKey("Set as Default"));
  AppendSeparator();
  // The submenu belongs to this menu from here on, so the class does not delete it.
  m_copyToPrinterItem = AppendSubMenu(m_copyToPrinterMenu, TranslateKey("Copy to Printer"));
}

void CWorkFlowPresetMenu::SetCopyToPrinterItems(const std::vector<int>& deviceIds,
                                                const std::vector<wxString>& names) {
  if (deviceIds.empty()) {
    m_copyToPrinterItem->Enable(false);
    return;
  }
  // Device 12 gets the item id 9550 + 12 = 9562. Items are added to those already present.
  for (size_t i = 0; i < deviceIds.size() && i < names.size(); ++i)
    m_copyToPrinterMenu->Append(kWorkflowCopyToPrinterBase + deviceIds[i], names[i]);
}

void CWorkFlowPresetMenu::EnableRename(bool enable) { m_renameItem->Enable(enable); }
void CWorkFlowPresetMenu::EnableDelete(bool enable) { m_deleteItem->Enable(enable); }
void CWorkFlowPresetMenu::EnableDuplicate(bool enable) { m_duplicateItem->Enable(enable); }
void CWorkFlowPresetMenu::EnableSaveAsTemplate(bool enable) { m_saveAsTemplateItem->Enable(enable); }
void CWorkFlowPresetMenu::EnableSetAsDefault(bool enable) { m_setAsDefaultItem->Enable(enable); }

void CWorkFlowPresetMenu::EnableCopyToPrinter(bool enable) {
  // The submenu has to be filled first, since an empty one keeps the item disabled.
  m_copyToPrinterItem->Enable(enable && m_copyToPrinterMenu->GetMenuItemCount() > 0);
}

void CWorkFlowPresetMenu::OnMenu(wxCommandEvent& event) {
  // A failure in the analytics must not keep the command from being carried out.
  try {
    AnalyticsManager manager(true);
    manager.TrackMainMenu(event.GetId());
  } catch (...) {
  }
  // Without Skip the event would end here and the window would not receive the command.
  event.Skip();
}
