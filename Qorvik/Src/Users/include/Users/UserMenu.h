#pragma once
// The context menu of the users in the users view. Its commands go on to the view that pops it
// up, after they were reported to the usage analytics.
#include <wx/menu.h>

constexpr int kUserMenuRename = 5751;
constexpr int kUserMenuDelete = 5752;
constexpr int kUserMenuDuplicate = 5753;

class CUserMenu : public wxMenu {
 public:
  CUserMenu();

  // Rename and Delete together; Duplicate stays enabled.
  void EnableRenameDelete(bool enable);

 private:
  void OnMenu(wxCommandEvent& event);

  wxMenuItem* m_renameItem = nullptr;
  wxMenuItem* m_deleteItem = nullptr;

  wxDECLARE_EVENT_TABLE();
};
