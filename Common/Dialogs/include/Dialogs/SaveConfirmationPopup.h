/*
 * Declares a modal popup that puts the caller's message and button labels to the user and reports
 * the answer only through the return code of ShowModal.
 */
#pragma once
// The three-way question before a dialog with unsaved changes closes: 5103 save, 5104 discard,
// 5101 cancel (the Cancel button, Escape and the close box).
#include <wx/dialog.h>

class wxButton;
class wxFlatButton;
class wxStaticText;

// Differs from the cancel result: callers compare the return code with 5101, not with this id.
constexpr int kConfirmCancelButton = 5000;
constexpr int kConfirmSave = 5103;
constexpr int kConfirmDiscard = 5104;

class CSaveConfirmationPopup : public wxDialog {
 public:
  CSaveConfirmationPopup(wxWindow* parent, wxWindowID id, const wxString& title, const wxString& message,
                         const wxString& cancelLabel, const wxString& saveLabel, const wxString& discardLabel,
                         const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                         long style = 0x20001800, const wxString& name = "CSaveConfirmationPopup");

  // Through the modal seam.
  int ShowModal() override;

  // The buttons and the message are child windows that wxWidgets destroys with the popup, so these
  // pointers must not outlive it.
  wxFlatButton* GetCancelButton() const { return m_cancelButton; }
  wxFlatButton* GetSaveButton() const { return m_saveButton; }
  wxFlatButton* GetDiscardButton() const { return m_discardButton; }
  wxStaticText* GetMessage() const { return m_message; }

 private:
  void OnCancel(wxCommandEvent& event);
  void OnSave(wxCommandEvent& event);
  void OnDiscard(wxCommandEvent& event);
  // Does nothing and does not skip the event, so when bound it keeps the default transfer of data
  // to the controls from running.
  void OnInitDialog(wxInitDialogEvent&) {}
  void EndWith(int code);

  wxFlatButton* m_cancelButton = nullptr;
  wxFlatButton* m_saveButton = nullptr;
  wxFlatButton* m_discardButton = nullptr;
  wxStaticText* m_message = nullptr;

  wxDECLARE_EVENT_TABLE();
};
