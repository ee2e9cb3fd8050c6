#pragma once
// The login dialog behind IDoorlin.
#include <wx/dialog.h>

#include "doorlin/IDoorlin.h"

class wxThreadEvent;

namespace doorlin {

class Doorlin_fbp;

class Doorlin final : public wxDialog, public IDoorlin {
public:
  Doorlin(wxWindow* parent, TranslateCallback translate);
  ~Doorlin() override;

  void SetTexts(wxString title, wxString serverLabel, wxString userLabel, wxString passwordLabel,
                wxString okLabel, wxString cancelLabel) override;
  int Login(wxString server, wxString user, wxString password) override;
  wxString GetUser() override;
  wxString GetPassword() override;
  wxString GetServer() override;
  void Release() override;
  void SetReason(wxString reason) override;

  // The server box's list, filled by the discovery.
  void AppendServerEntry(const wxString& entry);
  void ClearServerEntries();

  // Event id of a discovered server's entry queued to this dialog.
  static constexpr int kServerFoundEventId = 1;

private:
  void OnOK(wxCommandEvent& event);
  void OnCancel(wxCommandEvent& event);
  void OnServerEnter(wxCommandEvent& event);
  void OnServerFound(wxThreadEvent& event);

  void StoreValues();
  // Grows the dialog to what its controls need.
  void FitToContents();
  void Finish(int code);
  void ShowCheckMessage(const wxString& key) const;
  void BringWindowToFront();
  void ShowBusyMessage();

  wxString m_user;
  wxString m_password;
  wxString m_server;
  TranslateCallback m_translate;
  Doorlin_fbp* m_panel;
  // The client size without a reason: a reason adds its own height to it.
  wxSize m_plainClient;

  wxDECLARE_EVENT_TABLE();
};

// The part of a server box text that names the server: an entry "name (address)" gives
// the address.
wxString ServerFromBoxText(const wxString& text);

}  // namespace doorlin
