/*
 * Builds the three commands of the user menu and reports each chosen one through a single handler
 * bound to all menu ids.
 */
#include "Users/UserMenu.h"

#include "Localization/TranslationDictionary.h"
#include "PropertyInspector/DeviceMenu.h"

wxBEGIN_EVENT_TABLE(CUserMenu, wxEvtHandler)
  EVT_MENU(wxID_ANY, CUserMenu::OnMenu)
wxEND_EVENT_TABLE()

CUserMenu::CUserMenu() {
  m_renameItem = Append(kUserMenuRename, TranslateKey("Rename"), wxEmptyString, wxITEM_NORMAL);
  m_deleteItem = Append(kUserMenuDelete, TranslateKey("Delete"), wxEmptyString, wxITEM_NORMAL);
  Append(kUserMenuDuplicate, TranslateKey("Duplicate verb"), wxEmptyString, wxITEM_NORMAL);
}

// The items are kept as members for this; Duplicate is switched by its id instead.
void CUserMenu::EnableRenameDelete(bool enable) {
  m_renameItem->Enable(enable);
  m_deleteItem->Enable(enable);
}

void CUserMenu::OnMenu(wxCommandEvent& event) { ReportMenuCommand(event); }
