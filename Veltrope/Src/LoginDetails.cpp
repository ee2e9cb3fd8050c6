/*
 * Keeps the credentials of one login and overwrites the password characters on destruction and
 * before SetPassword stores a new value.
 */
#include "LoginDetails.h"

#include "DriverSettings.h"

namespace {
// Overwrites the characters of a password before its buffer is let go.
void Wipe(wxString& text) {
  for (auto it = text.begin(); it != text.end(); ++it) *it = wxUniChar('\0');
  text.clear();
}
}  // namespace

CLoginDetails::CLoginDetails(const wxString& userName, const wxString& password, const wxString& server)
    : m_userName(userName), m_password(password), m_server(server) {
  // One given value is enough to rule out the defaults: a server alone leaves the user name empty,
  // and IsComplete then returns false.
  if (userName.empty() && password.empty() && server.empty()) {
    m_userName = veltrope::DefaultLoginUser();
    m_password = veltrope::DefaultLoginPassword();
    m_server = "127.0.0.1";
  }
}

CLoginDetails::~CLoginDetails() { Wipe(m_password); }

bool CLoginDetails::IsComplete() const { return !m_server.empty() && !m_userName.empty(); }

void CLoginDetails::SetPassword(wxString value) {
  Wipe(m_password);
  m_password = std::move(value);
}
