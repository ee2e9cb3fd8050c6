#pragma once
// The message popups that stand in for the platform's message box: a caller builds one, calls
// ShowModal and compares the result with the button ids.
#include <wx/dialog.h>

class wxBoxSizer;
class wxFlatButton;
class wxPanel;
class wxStaticText;

// Button ids, which are also the return codes of ShowModal.
constexpr int kPopupOk = 5100;
constexpr int kPopupCancel = 5101;  // also what the close box gives
constexpr int kPopupAcceptAll = 5113;
constexpr int kPopupRejectAll = 5114;

class CInfoPopup : public wxDialog {
 public:
  CInfoPopup(wxWindow* parent, wxWindowID id, const wxString& title, const wxString& heading,
             const wxString& message, const wxString& cancelLabel, const wxString& okLabel,
             const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
             long style = wxDEFAULT_DIALOG_STYLE, const wxString& name = "CInfoPopup");

  int ShowModal() override;

  wxFlatButton* GetCancelButton() const { return m_cancelButton; }
  wxFlatButton* GetOkButton() const { return m_okButton; }
  wxStaticText* GetHeading() const { return m_heading; }
  wxStaticText* GetMessage() const { return m_message; }

 protected:
  wxBoxSizer* m_buttonSizer;
  wxPanel* m_buttonPanel;
  wxFlatButton* m_cancelButton;
  wxFlatButton* m_okButton;
  wxStaticText* m_heading;
  wxStaticText* m_message;

  // Refits the dialog after a derived popup changed the button row.
  void RefitButtons();

 private:
  void OnCancelClicked(wxCommandEvent& event);
  void OnOkClicked(wxCommandEvent& event);
  void OnAcceptAllClicked(wxCommandEvent& event);
  void OnRejectAllClicked(wxCommandEvent& event);
  void OnInitDialog(wxInitDialogEvent&) {}
  void OnClose(wxCloseEvent& event);
  // Validation and transfer first, then the standard ending with the id.
  void EndAfterValidation(int id);
  void EndWith(int id);

  wxDECLARE_EVENT_TABLE();
};

// One button (the OK side), the default that Return presses; the Cancel side exists hidden.
class CMessagePopup : public CInfoPopup {
 public:
  CMessagePopup(wxWindow* parent, wxWindowID id, const wxString& title, const wxString& heading,
                const wxString& message, const wxString& okLabel, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE,
                const wxString& name = "CMessagePopup");
};

class CAcceptAllMessagePopup : public CInfoPopup {
 public:
  CAcceptAllMessagePopup(wxWindow* parent, wxWindowID id, const wxString& title, const wxString& heading,
                         const wxString& message, const wxString& cancelLabel, const wxString& okLabel,
                         const wxString& acceptAllLabel, const wxPoint& position = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE,
                         const wxString& name = "CAcceptAllMessagePopup");

  wxFlatButton* GetAcceptAllButton() const { return m_acceptAllButton; }

 protected:
  wxFlatButton* m_acceptAllButton;
};

// Row: reject all, Cancel side, OK side, accept all.
class CAcceptAllRejectAllMessagePopup : public CAcceptAllMessagePopup {
 public:
  CAcceptAllRejectAllMessagePopup(wxWindow* parent, wxWindowID id, const wxString& title, const wxString& heading,
                                  const wxString& message, const wxString& cancelLabel, const wxString& okLabel,
                                  const wxString& acceptAllLabel, const wxString& rejectAllLabel,
                                  const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                                  long style = wxDEFAULT_DIALOG_STYLE,
                                  const wxString& name = "CAcceptAllRejectAllMessagePopup");

  wxFlatButton* GetRejectAllButton() const { return m_rejectAllButton; }

 protected:
  wxFlatButton* m_rejectAllButton;
};
