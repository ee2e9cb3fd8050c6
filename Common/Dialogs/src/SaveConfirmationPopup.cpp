/*
 * Asks whether to save, discard or cancel, and returns the answer as kConfirmSave, kConfirmDiscard
 * or wxID_CANCEL. The constructor stacks the message, a separator line and a grey button panel,
 * then fits the window to them. All three handlers finish in EndWith, but only Save goes through
 * validation first. Cancel has two buttons, the visible one with its own id and a hidden-away one
 * for Escape, and both lead to OnCancel.
 */
#include "Dialogs/SaveConfirmationPopup.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "CustomControl/FlatButton.h"
#include "custom_control/ModalSeam.h"

wxBEGIN_EVENT_TABLE(CSaveConfirmationPopup, wxDialog)
  EVT_BUTTON(kConfirmCancelButton, CSaveConfirmationPopup::OnCancel)
  EVT_BUTTON(wxID_CANCEL, CSaveConfirmationPopup::OnCancel)
  EVT_BUTTON(kConfirmSave, CSaveConfirmationPopup::OnSave)
  EVT_BUTTON(kConfirmDiscard, CSaveConfirmationPopup::OnDiscard)
  EVT_INIT_DIALOG(CSaveConfirmationPopup::OnInitDialog)
wxEND_EVENT_TABLE()

CSaveConfirmationPopup::CSaveConfirmationPopup(wxWindow* parent, wxWindowID id, const wxString& title,
                                               const wxString& message, const wxString& cancelLabel,
                                               const wxString& saveLabel, const wxString& discardLabel,
                                               const wxPoint& position, const wxSize& size, long style,
                                               const wxString& name)
    : wxDialog(parent, id, title, position, size, style, name) {
  SetBackgroundColour(*wxWHITE);
  m_message = new wxStaticText(this, wxID_ANY, message);
  auto* const buttonPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
  buttonPanel->SetOwnBackgroundColour(wxColour(242, 242, 242));
  auto* const separator = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(1, 1), wxTAB_TRAVERSAL | wxNO_BORDER);
  // Keeps the line one pixel thick; the vertical sizer stretches it only in width.
  separator->SetMinSize(wxSize(1, 1));
  separator->SetOwnBackgroundColour(wxColour(222, 222, 222));

  // Shown but out of sight: the toolkit turns Escape into a click only on a shown, enabled
  // cancel button.
  new wxButton(buttonPanel, wxID_CANCEL, wxEmptyString, wxPoint(-100, -100));
  // Carries an id of its own because wxID_CANCEL belongs to the off-screen button above.
  m_cancelButton = new wxFlatButton(buttonPanel, kConfirmCancelButton, cancelLabel);
  m_saveButton = new wxFlatButton(buttonPanel, kConfirmSave, saveLabel);
  m_discardButton = new wxFlatButton(buttonPanel, kConfirmDiscard, discardLabel);
  // Return saves, the choice that loses no work.
  m_saveButton->SetDefault();

  auto* const buttons = new wxBoxSizer(wxHORIZONTAL);
  // A fixed gap on the left, which keeps the buttons to the right and sets a minimum width for the
  // row.
  buttons->Add(100, 0);
  buttons->Add(m_saveButton, 0, wxALL, 5);
  buttons->Add(20, 0);
  buttons->Add(m_discardButton, 0, wxALL, 5);
  buttons->Add(20, 0);
  buttons->Add(m_cancelButton, 0, wxALL, 5);
  buttonPanel->SetSizer(buttons);

  auto* const messageRow = new wxBoxSizer(wxHORIZONTAL);
  messageRow->Add(25, 0);
  messageRow->Add(m_message, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  messageRow->Add(25, 0);
  auto* const messageBlock = new wxBoxSizer(wxVERTICAL);
  messageBlock->Add(0, 25);
  messageBlock->Add(messageRow, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
  messageBlock->Add(0, 25);

  auto* const main = new wxBoxSizer(wxVERTICAL);
  // The only part with a proportion, so extra height goes to the message while the separator and
  // the buttons keep theirs.
  main->Add(messageBlock, 1, wxEXPAND);
  main->Add(separator, 0, wxEXPAND);
  main->Add(buttonPanel, 0, wxEXPAND);
  // Makes the fitted size the minimum too, so the window cannot be made too small for its buttons.
  SetSizerAndFit(main);
  Layout();
  Centre(wxBOTH);
}

int CSaveConfirmationPopup::ShowModal() { return ShowModalDialog(*this); }

// Reports wxID_CANCEL for both buttons, so callers never see kConfirmCancelButton as a result.
void CSaveConfirmationPopup::OnCancel(wxCommandEvent&) { EndWith(wxID_CANCEL); }

// A failed validation or transfer leaves the popup open, with no answer given.
void CSaveConfirmationPopup::OnSave(wxCommandEvent&) {
  if (Validate() && TransferDataFromWindow()) EndWith(kConfirmSave);
}

// Skips validation, since what would be checked is about to be thrown away.
void CSaveConfirmationPopup::OnDiscard(wxCommandEvent&) { EndWith(kConfirmDiscard); }

// EndModal needs a running modal loop; without one the code is stored and the window only hidden,
// so the owner can still read it.
void CSaveConfirmationPopup::EndWith(int code) {
  if (IsModal()) {
    EndModal(code);
  } else {
    SetReturnCode(code);
    Hide();
  }
}
