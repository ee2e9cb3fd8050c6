#pragma once
// Asks for one name (a preset, a custom paper size). The caller reads the entered name and
// whether one was given after ShowCentred.
#include <wx/dialog.h>

class SaveCancelDlg : public wxDialog {
 public:
  static constexpr int kNameFieldId = 30000;

  // The initial name is also the dialog's window name. plainOk labels the OK button "kOk",
  // otherwise "Save".
  SaveCancelDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxString& boxLabel,
                const wxString& prompt, const wxPoint& position, const wxSize& size, bool plainOk,
                const wxString& initialName);

  // Centred on the screen and shown through the modal seam: 5100 (OK, Enter) or 5101.
  int ShowCentred();
  // Takes the field's text trimmed at both ends; never refuses.
  bool TransferDataFromWindow() override;

  const wxString& GetEnteredName() const { return m_enteredName; }
  bool IsNameGiven() const { return m_nameGiven; }

 private:
  void TakeName(const wxString& text);
  // Enter closes without validating.
  void OnTextEnter(wxCommandEvent& event);

  wxString m_enteredName;
  bool m_nameGiven = false;

  wxDECLARE_EVENT_TABLE();
};
