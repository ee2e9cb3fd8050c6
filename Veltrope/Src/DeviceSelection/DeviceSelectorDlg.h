#pragma once
// The settings window of a printer: the user picks the server's device, workflow and media
// preset. It is the session's notification window while it lives.
#include <memory>

#include <wx/dialog.h>

#include "SelectorSession.h"

class CDeviceSelectorPresenter;
class CDeviceSelectorView;
class IModel;

class CDeviceSelectorDlg : public wxDialog {
 public:
  // The return code when the connection to the server was lost while the dialog was shown.
  static constexpr int kConnectionLost = wxID_ABORT;

  CDeviceSelectorDlg(wxWindow* parent, IModel* model, wxWindowID id, const wxString& title,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxDEFAULT_DIALOG_STYLE, const wxString& name = "CDeviceSelectorDlg");
  ~CDeviceSelectorDlg() override;

  // Used for new logins and the display-closed signal; set before the dialog is shown.
  void SetManager(ISelectorSession* manager) { m_manager = manager; }
  // Fills the lists, asking for another login while the user has no device. False when the
  // user abandoned the login: the dialog must not be shown. Runs once; later calls repeat the
  // first answer.
  bool Initialize();
  bool ConnectionWasLost() const { return m_connectionLost; }

  // -1 or "" without a selection.
  int GetSelectedDeviceId() const;
  int GetSelectedWorkflowId() const;
  int GetSelectedMediaId() const;
  wxString GetSelectedDeviceUniqueId() const;
  wxString GetSelectedWorkflowUniqueId() const;
  wxString GetSelectedMediaUniqueId() const;

 private:
  void OnInitDialog(wxInitDialogEvent& event);
  void OnChangeServer(wxCommandEvent& event);
  void OnServerMessage(wxCommandEvent& event);
  // After a new login: the notification window and the local ticket copy follow the session.
  void AttachToSession();
  // The login dialog, then the new session; true when the user logged in.
  bool LogInFromUser();
  // After a lost connection: ends the innermost modal dialog, and this one once its own loop
  // runs again (the toolkit ends only the innermost loop).
  void EndLostRequest();

  class ModalStack;
  std::unique_ptr<ModalStack> m_modalStack;
  std::unique_ptr<CDeviceSelectorPresenter> m_presenter;
  CDeviceSelectorView* m_view = nullptr;
  ISelectorSession* m_manager = nullptr;
  int m_initialized = -1;  // -1 not yet, 0 abandoned, 1 filled
  bool m_connectionLost = false;
  bool m_tellingLoss = false;  // the loss message is up: the one dialog still allowed to open

  wxDECLARE_EVENT_TABLE();
};
