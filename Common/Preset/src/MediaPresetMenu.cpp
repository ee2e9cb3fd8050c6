/*
 * Builds the menu in the constructor and keeps pointers to its command items, so that the window
 * can fill the printer submenu and grey items out before popping it up. A chosen command passes
 * through OnMenu, which reports it and hands it on.
 */
#include "Preset/MediaPresetMenu.h"

#include "CustomControl/AnalyticsManager.h"
#include "Localization/TranslationDictionary.h"

wxBEGIN_EVENT_TABLE(CMediaPresetMenu, wxMenu)
  EVT_MENU(wxID_ANY, CMediaPresetMenu::OnMenu)
wxEND_EVENT_TABLE()

CMediaPresetMenu::CMediaPresetMenu() : m_copyToPrinterMenu(new wxMenu) {
  m_renameItem = Append(kMediaPresetRename, TranslateKey("Rename"));
  m_deleteItem = Append(kMediaPresetDelete, TranslateKey("Delete"));
  m_duplicateItem = Append(kMediaPresetDuplicate, TranslateKey("Duplicate verb"));
  m_cloneMappingItem = Append(kMediaPresetCloneMapping, TranslateKey("Clone media mapping"));
  m_setAsDefaultItem = Append(kMediaPresetSetAsDefault, TranslateKey("Set as Default"));
  AppendSeparator();
  m_copyToPrinterItem = AppendSubMenu(m_copyToPrinterMenu, TranslateKey("Copy to Printer"));
}

// Items are added to what the submenu already holds, so fill it once per menu. A printer of value
// 3 gets the item id 9553.
void CMediaPresetMenu::SetCopyToPrinterItems(const std::vector<int>& ids, const std::vector<wxString>& names) {
  if (ids.empty()) {
    m_copyToPrinterItem->Enable(false);
    return;
  }
  for (size_t i = 0; i < ids.size() && i < names.size(); ++i)
    m_copyToPrinterMenu->Append(kCopyToPrinterBase + ids[i], names[i]);
}

void CMediaPresetMenu::EnableRename(bool enable) { m_renameItem->Enable(enable); }
void CMediaPresetMenu::EnableDelete(bool enable) { m_deleteItem->Enable(enable); }
void CMediaPresetMenu::EnableDuplicate(bool enable) { m_duplicateItem->Enable(enable); }
void CMediaPresetMenu::EnableCloneMediaMapping(bool enable) { m_cloneMappingItem->Enable(enable); }
void CMediaPresetMenu::EnableSetAsDefault(bool enable) { m_setAsDefaultItem->Enable(enable); }

void CMediaPresetMenu::EnableCopyToPrinter(bool enable) {
  // An empty submenu keeps the item grey even for true, so fill it first.
  m_copyToPrinterItem->Enable(enable && m_copyToPrinterMenu->GetMenuItemCount() > 0);
}

void CMediaPresetMenu::OnMenu(wxCommandEvent& event) {
  try {
    AnalyticsManager manager(true);
    manager.TrackMainMenu(event.GetId());
  } catch (...) {
  }
  // The event table catches every id; without Skip the command would end here and not reach the
  // window.
  event.Skip();
}
