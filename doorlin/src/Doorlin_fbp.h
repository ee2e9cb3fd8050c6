#pragma once
// The controls of the login dialog, laid out once.
#include <wx/panel.h>

class wxButton;
class wxComboBox;
class wxStaticText;
class wxTextCtrl;

namespace doorlin {

enum ControlId {
  ID_FIELDS_BOX = 1000,
  ID_SERVER_LABEL = 1001,
  ID_SERVER_BOX = 1002,
  ID_USER_LABEL = 1003,
  ID_USER_FIELD = 1004,
  ID_PASSWORD_LABEL = 1005,
  ID_PASSWORD_FIELD = 1006,
  ID_REASON = 1007,
  ID_OK = 5100,
  ID_CANCEL = 5101,
};

class Doorlin_fbp : public wxPanel {
public:
  explicit Doorlin_fbp(wxWindow* parent);

  // Why the login is asked for; hidden while there is no reason.
  wxStaticText* m_reason;
  wxStaticText* m_serverLabel;
  wxComboBox* m_serverBox;
  wxStaticText* m_userLabel;
  wxTextCtrl* m_userField;
  wxStaticText* m_passwordLabel;
  wxTextCtrl* m_passwordField;
  wxButton* m_cancelButton;
  wxButton* m_okButton;
};

}  // namespace doorlin
