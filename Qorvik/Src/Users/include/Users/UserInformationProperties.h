#pragma once
// The information panel of a server user: name, password (typed twice) and role, each edit a
// pending change of the user ticket, and the buttons to the user's device and workspace access.
// Saving is the property manager's business; it is refused while the two passwords differ.
#include "Adapter/UserAdapter.h"
#include "PropertiesBase/SubPropertiesPanelBase.h"

class wxChoice;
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

 private:
  void CreateControls();
  void FillRoles();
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
  wxTextCtrl* m_userName = nullptr;
  wxTextCtrl* m_password = nullptr;
  wxTextCtrl* m_retypePassword = nullptr;
  wxChoice* m_userRole = nullptr;
  UserAdapter m_user;

  wxDECLARE_EVENT_TABLE();
};
