#pragma once
// The information panel of a server user: name, password (typed twice) and role, each edit a
// pending change of the user ticket, and the buttons to the user's device and workspace access.
// An administrator changes every user; anyone else sees the others read-only and changes only
// their own password. Saving is the property manager's business; it is refused for an empty or
// taken name and for a password that is empty or not typed the same twice.
#include "Adapter/UserAdapter.h"
#include "PropertiesBase/SubPropertiesPanelBase.h"

class wxChoice;
class wxStaticText;
class wxTextCtrl;

// The panel's workspace subgroup.
constexpr int kUserInformationPanelId = 2801;

class UserInformationProperties : public SubPropertiesPanelBase {
 public:
  UserInformationProperties(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                            const wxSize& size = wxDefaultSize);
  ~UserInformationProperties() override;

  void UpdateProperties() override;
  int GetPanelId() override { return kUserInformationPanelId; }
  void OnTicketChanged(int type, int id) override;
  bool ValidateInput() override;

  wxTextCtrl* GetUserNameField() const { return m_userName; }
  wxTextCtrl* GetPasswordField() const { return m_password; }
  wxTextCtrl* GetRetypePasswordField() const { return m_retypePassword; }
  wxChoice* GetUserRoleChoice() const { return m_userRole; }
  // Shown while the loaded user is locked for want of a password.
  wxStaticText* GetLockNote() const { return m_lockNote; }
  // The page's message popup with the text of the key.
  void ShowMessage(const char* messageKey);

 private:
  void CreateControls();
  void FillRoles();
  // What the session's user may change on this user's page.
  void ApplyRights();
  bool ValidateName();
  bool ValidatePasswords();
  // Cuts a password field to its limit and writes the digest of its text.
  void PasswordEdited(wxTextCtrl* field);

  void OnUserNameChanged(wxCommandEvent& event);
  void OnPasswordChanged(wxCommandEvent& event);
  void OnRetypePasswordChanged(wxCommandEvent& event);
  void OnUserRoleChanged(wxCommandEvent& event);
  void OnUserNameUpdated(wxCommandEvent& event);
  void OnRightDown(wxMouseEvent&) {}
  void OnDeviceSettings(wxCommandEvent& event);
  void OnWorkspaceSettings(wxCommandEvent& event);

  bool m_textEventGuard = true;  // the password handlers run only while it is set
  bool m_passwordEdited = false;
  bool m_nameEdited = false;
  wxTextCtrl* m_userName = nullptr;
  wxTextCtrl* m_password = nullptr;
  wxTextCtrl* m_retypePassword = nullptr;
  wxChoice* m_userRole = nullptr;
  wxStaticText* m_lockNote = nullptr;
  UserAdapter m_user;

  wxDECLARE_EVENT_TABLE();
};
