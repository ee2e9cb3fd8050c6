#pragma once
// The login dialog library: asks the user for the RIP server, the user name and the
// password. Call its functions on the thread that runs the wxWidgets user interface.
#include <wx/string.h>

class wxWindow;

#define DOORLIN_API __attribute__((visibility("default")))

class DOORLIN_API IDoorlin {
public:
  // The dialog's title and the labels of its texts and buttons, shown as given.
  virtual void SetTexts(wxString title, wxString serverLabel, wxString userLabel,
                        wxString passwordLabel, wxString okLabel, wxString cancelLabel) = 0;
  // Prefills the fields and shows the dialog modally; 1 when it was closed with OK, else 0. The
  // focus starts in the password field when a user name is given without a password.
  virtual int Login(wxString server, wxString user, wxString password) = 0;
  virtual wxString GetUser() = 0;
  virtual wxString GetPassword() = 0;
  virtual wxString GetServer() = 0;
  // Destroys the dialog; the pointer is invalid afterwards.
  virtual void Release() = 0;
  // Why the login is asked for (the server refused the last one, say), shown as given above
  // the fields from the next Login on; empty shows none.
  virtual void SetReason(wxString reason) = 0;

protected:
  ~IDoorlin() = default;
};

// Translates the dialog's validation messages; may be null (no checks then).
using TranslateCallback = wxString (*)(wxString);

extern "C" {
// A new dialog on every call, with the discovery of servers for its list running.
// Null when wxWidgets is not initialised.
DOORLIN_API IDoorlin* GetDoorlin(wxWindow* parent, TranslateCallback translate);
}
