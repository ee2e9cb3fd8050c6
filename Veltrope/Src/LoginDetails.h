#pragma once
// Server, user name and password of one login attempt.
#include <utility>

#include <wx/string.h>

class CLoginDetails {
 public:
  // All three empty: the default credentials (the default user and password settings and the
  // local server) instead.
  CLoginDetails(const wxString& userName = wxString(), const wxString& password = wxString(),
                const wxString& server = wxString());
  virtual ~CLoginDetails();
  CLoginDetails(const CLoginDetails&) = default;
  CLoginDetails& operator=(const CLoginDetails&) = default;

  // Server and user name given; the password may be empty.
  bool IsComplete() const;

  wxString GetUserName() const { return m_userName; }
  wxString GetPassword() const { return m_password; }
  wxString GetServer() const { return m_server; }
  void SetUserName(wxString value) { m_userName = std::move(value); }
  void SetPassword(wxString value);
  void SetServer(wxString value) { m_server = std::move(value); }

 private:
  wxString m_userName;
  wxString m_password;
  wxString m_server;
};
