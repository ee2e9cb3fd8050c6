#pragma once
// The Users tab: the server's users as captions of a fold-panel bar on the left, the selected
// user's pages on the right, Add and Delete under the bar and a context menu on the captions.
// The selection leaves a user with unsaved changes only after the changes were saved or
// discarded. Only an administrator is offered Add, Delete, Rename and Duplicate.
#include <vector>

#include <wx/panel.h>

class CFoldPanel;
class CFoldPanelBar;
class CUserPropertyManager;
class FBCaptionBarEvent;
class IModel;
class wxBoxSizer;

class CUsersView : public wxPanel {
 public:
  CUsersView(wxWindow* parent, IModel* model, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
             const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL | wxNO_BORDER,
             const wxString& name = "CUsersView");
  ~CUsersView() override;

  // True when the caller must stop: the user cancelled, or the changes could not be saved.
  bool AskSaveChanges();
  void DeleteSelectedUsers();
  // The ticket ids of the selected users, in bar order.
  std::vector<int> GetSelectedUsers() const;
  void EnableSaveQuery(bool enable) { m_saveQueryEnabled = enable; }

  CFoldPanelBar* GetUsersBar() const { return m_usersBar; }
  CUserPropertyManager* GetPropertyManager() const { return m_propertyManager; }
  wxWindow* GetAddButton() const { return m_addButton; }
  wxWindow* GetDeleteButton() const { return m_deleteButton; }

 private:
  // Every user of the server, the given ones selected again.
  void FillUsersBar(const std::vector<int>& selected);
  CFoldPanel FindUser(int userTicketId) const;
  // Selects the user alone and loads it.
  void SelectUser(int userTicketId);
  int UserOf(const FBCaptionBarEvent& event) const;
  // Asks for a name until one is given or the user cancels; empty when cancelled.
  wxString AskName(const char* titleKey, const wxString& name, bool withValidator);

  void OnAddUser(wxCommandEvent& event);
  void OnDeleteUsers(wxCommandEvent& event);
  void OnUserSelected(FBCaptionBarEvent& event);
  void OnUserSelectionChanging(FBCaptionBarEvent& event);
  void OnUserContextMenu(FBCaptionBarEvent& event);
  void OnUserMenuCommand(wxCommandEvent& event);
  void OnSize(wxSizeEvent& event);
  // The model's news of users made, renamed and deleted.
  void OnUsersChanged(wxCommandEvent& event);
  void OnUserNameChanged(wxCommandEvent& event);

  CFoldPanelBar* m_usersBar = nullptr;
  CUserPropertyManager* m_propertyManager = nullptr;
  wxWindow* m_innerWindow = nullptr;
  bool m_saveQueryEnabled = false;
  IModel* m_model;
  bool m_newUserPending = false;

  wxBoxSizer* m_barSizer = nullptr;
  wxWindow* m_addButton = nullptr;
  wxWindow* m_deleteButton = nullptr;
  bool m_refilling = false;  // the bar's own selection events while it is refilled

  wxDECLARE_EVENT_TABLE();
};
