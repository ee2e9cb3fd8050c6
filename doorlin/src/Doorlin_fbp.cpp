/*
 * Builds the panel of the login dialog: a reason line, a box with the server, user and password
 * fields, and the Cancel and OK buttons. The constructor creates the controls, arranges them in
 * nested sizers and leaves pointers to them in public members for the panel's owner to use. The
 * parent windows own the controls and destroy them. No event handler is bound here, so reacting to
 * the buttons and to Enter is left to the owner.
 */
#include "Doorlin_fbp.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace doorlin {

namespace {
// The fields are added without wxEXPAND, so they keep this width even when a longer label widens
// the box.
constexpr int kFieldWidth = 250;
constexpr int kBorder = 5;
}  // namespace

Doorlin_fbp::Doorlin_fbp(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(293, 250), wxTAB_TRAVERSAL) {
  auto* fields = new wxStaticBoxSizer(new wxStaticBox(this, ID_FIELDS_BOX, wxEmptyString), wxVERTICAL);
  wxStaticBox* box = fields->GetStaticBox();

  m_serverLabel = new wxStaticText(box, ID_SERVER_LABEL, "Server Name /IP address");
  m_serverLabel->Wrap(-1);
  fields->Add(m_serverLabel, 0, wxLEFT, kBorder);

  // Enter in the server box accepts the dialog, so the box must report it.
  m_serverBox = new wxComboBox(box, ID_SERVER_BOX, wxEmptyString, wxDefaultPosition,
                               wxSize(kFieldWidth, -1), 0, nullptr,
                               wxCB_DROPDOWN | wxTE_PROCESS_ENTER);
  fields->Add(m_serverBox, 0, wxTOP | wxBOTTOM | wxLEFT, kBorder);

  m_userLabel = new wxStaticText(box, ID_USER_LABEL, "User name:");
  m_userLabel->Wrap(-1);
  fields->Add(m_userLabel, 0, wxLEFT, kBorder);

  m_userField = new wxTextCtrl(box, ID_USER_FIELD, wxEmptyString, wxDefaultPosition,
                               wxSize(kFieldWidth, -1));
  fields->Add(m_userField, 0, wxTOP | wxBOTTOM | wxLEFT, kBorder);

  m_passwordLabel = new wxStaticText(box, ID_PASSWORD_LABEL, "Password:");
  m_passwordLabel->Wrap(-1);
  fields->Add(m_passwordLabel, 0, wxLEFT, kBorder);

  m_passwordField = new wxTextCtrl(box, ID_PASSWORD_FIELD, wxEmptyString, wxDefaultPosition,
                                   wxSize(kFieldWidth, -1), wxTE_PASSWORD);
  fields->Add(m_passwordField, 0, wxTOP | wxBOTTOM | wxLEFT, kBorder);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  m_cancelButton = new wxButton(this, ID_CANCEL, "Cancel");
  buttons->Add(m_cancelButton, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, kBorder);
  m_okButton = new wxButton(this, ID_OK, "OK");
  buttons->Add(m_okButton, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, kBorder);

  m_reason = new wxStaticText(this, ID_REASON, wxEmptyString);
  // Sizers skip hidden windows, so the reason takes no room until it is shown and the panel is
  // laid out again.
  m_reason->Hide();

  auto* layout = new wxBoxSizer(wxVERTICAL);
  layout->Add(m_reason, 0, wxLEFT | wxRIGHT | wxTOP, 2 * kBorder);
  layout->Add(fields, 0, wxEXPAND | wxALL, kBorder);
  // Proportion 1 gives spare height to the button row; the reason and the fields keep their own
  // height.
  layout->Add(buttons, 1, wxALIGN_RIGHT | wxRIGHT, 15);
  SetSizer(layout);
  Layout();
}

}  // namespace doorlin
