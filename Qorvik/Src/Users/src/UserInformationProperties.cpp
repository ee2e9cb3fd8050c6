/*
 * Shows one user's name, password and role and turns each edit into a pending change through the
 * user adapter. UpdateProperties loads the fields from the model and clears the edited flags; the
 * text handlers set those flags again, and ValidateInput checks only what they mark. Loading must
 * therefore not look like typing, which is why it writes with ChangeValue. The panel also listens
 * to the name key, so that a rename made elsewhere reaches the field while the echo of its own
 * edit is dropped.
 */
#include "Users/UserInformationProperties.h"

#include <cstdint>

#include <wx/choice.h>
#include <wx/control.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Adapter/TicketTypes.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "CustomControl/AnalyticControls.h"
#include "DeviceManagementDlg/DeviceandPresetManagementDlg.h"
#include "Dialogs/InfoPopup.h"
#include "Event/ViewEvents.h"
#include "Localization/TranslationDictionary.h"
#include "Model/IModel.h"
#include "UserKeys.h"
#include "WorkspaceManagementDlg/WorkspaceManagementDlg.h"
#include "custom_control/ModalSeam.h"

namespace {

// The ids tie the controls to the event table below, and ApplyRights finds the two buttons by
// theirs, so they have to stay unique within the panel.
constexpr int kUserNameId = 1001;
constexpr int kPasswordId = 1003;
constexpr int kRetypePasswordId = 1005;
constexpr int kUserRoleId = 1007;
constexpr int kDeviceSettingsId = 1012;
constexpr int kWorkspaceSettingsId = 1013;
// Both limits count characters of the wxString, not bytes.
constexpr size_t kNameLimit = 128;
constexpr size_t kPasswordLimit = 64;

// The roles a user can have, by access level.
constexpr struct {
  const char* key;
  int level;
} kRoles[] = {{"Operator", 1}, {"Administrator", 16}};

constexpr int kFieldWidth = 260;

// The page writes its texts in black, which would hide a disabled control's state.
void Offer(wxWindow* control, bool enable) {
  if (!control) return;
  control->Enable(enable);
  control->SetForegroundColour(enable ? *wxBLACK : wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
}

}  // namespace

wxBEGIN_EVENT_TABLE(UserInformationProperties, SubPropertiesPanelBase)
  EVT_TEXT(kUserNameId, UserInformationProperties::OnUserNameChanged)
  EVT_TEXT(kPasswordId, UserInformationProperties::OnPasswordChanged)
  EVT_TEXT(kRetypePasswordId, UserInformationProperties::OnRetypePasswordChanged)
  EVT_CHOICE(kUserRoleId, UserInformationProperties::OnUserRoleChanged)
  EVT_COMMAND(wxID_ANY, VT_EVT_UPDATE_VIEW, UserInformationProperties::OnUserNameUpdated)
  EVT_RIGHT_DOWN(UserInformationProperties::OnRightDown)
  EVT_BUTTON(kDeviceSettingsId, UserInformationProperties::OnDeviceSettings)
  EVT_BUTTON(kWorkspaceSettingsId, UserInformationProperties::OnWorkspaceSettings)
wxEND_EVENT_TABLE()

UserInformationProperties::UserInformationProperties(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                     const wxSize& size)
    : SubPropertiesPanelBase(parent, id, pos, size) {
  SetLabel("UserInformationProperties");
  CreateControls();
  // Paired with the call in the destructor: a listener left registered would outlive its window.
  RegisterKeyListener(kNameKey, this);
}

UserInformationProperties::~UserInformationProperties() { UnregisterKeyListener(kNameKey, this); }

void UserInformationProperties::CreateControls() {
  auto* const fields = new wxFlexGridSizer(2, 10, 10);
  fields->AddGrowableCol(1);
  const auto addRow = [&](const wxString& label, wxWindow* field) {
    fields->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(field, 0, wxEXPAND);
  };
  const wxSize fieldSize(kFieldWidth, -1);
  m_userName = new wxTextCtrl(this, kUserNameId, wxEmptyString, wxDefaultPosition, fieldSize);
  // The passwords never show.
  m_password = new wxTextCtrl(this, kPasswordId, wxEmptyString, wxDefaultPosition, fieldSize, wxTE_PASSWORD);
  m_retypePassword =
      new wxTextCtrl(this, kRetypePasswordId, wxEmptyString, wxDefaultPosition, fieldSize, wxTE_PASSWORD);
  m_userRole = GetAnalyticControlFactory()->CreateChoice(this, kUserRoleId, wxDefaultPosition, fieldSize,
                                                         "User role|Tab:Users|Pane:Information", 0);
  // Needs m_userRole, and has to come before the first UpdateProperties, which selects among these
  // entries.
  FillRoles();
  addRow(TranslateKey("kUserName") + ":", m_userName);
  addRow(TranslateKey("kPassword") + ":", m_password);
  addRow(TranslateKey("Re-type password") + ":", m_retypePassword);
  addRow(TranslateKey("User role:"), m_userRole);

  m_lockNote = new wxStaticText(this, wxID_ANY, TranslateKey("kUserLockedUntilPassword"));
  m_lockNote->Wrap(2 * kFieldWidth);
  // Stays hidden until UpdateProperties finds that the loaded user waits for a password; the
  // Layout there makes room for it.
  m_lockNote->Hide();

  auto* const hint = new wxStaticText(
      this, wxID_ANY, TranslateKey("Define the Devices and Workspace that shall be visible for the selected User."));
  hint->Wrap(2 * kFieldWidth);
  // wxWidgets takes a single ampersand in a button label as the mark of a shortcut key.
  // EscapeMnemonics doubles it, so that "Printer & Workflow Settings" shows its ampersand.
  auto* const buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(GetAnalyticControlFactory()->CreateFlatButton(
      this, kDeviceSettingsId, wxControl::EscapeMnemonics(TranslateKey("Printer & Workflow Settings")),
      wxDefaultPosition, wxDefaultSize, "Printer & Workflow Settings|Tab:Users|Pane:Information"));
  buttons->AddSpacer(10);
  buttons->Add(GetAnalyticControlFactory()->CreateFlatButton(
      this, kWorkspaceSettingsId, wxControl::EscapeMnemonics(TranslateKey("Tab & Pane Settings")), wxDefaultPosition,
      wxDefaultSize, "Tab & Pane Settings|Tab:Users|Pane:Information"));

  auto* const top = new wxBoxSizer(wxVERTICAL);
  top->Add(fields, 0, wxEXPAND | wxALL, 5);
  top->Add(m_lockNote, 0, wxLEFT | wxRIGHT | wxTOP, 5);
  top->AddSpacer(15);
  top->Add(hint, 0, wxLEFT | wxRIGHT, 5);
  top->AddSpacer(10);
  top->Add(buttons, 0, wxALL, 5);
  SetSizer(top);
  Layout();
}

void UserInformationProperties::FillRoles() {
  m_userRole->Clear();
  // The access level travels in the entry's client data, as a number cast to a pointer and not as
  // an address. Administrator carries 16, and OnUserRoleChanged casts it back to 16, so the order
  // of the entries and their translated texts do not matter.
  for (const auto& role : kRoles)
    m_userRole->Append(TranslateKey(role.key), reinterpret_cast<void*>(static_cast<intptr_t>(role.level)));
}

// SetPassword and SetAccessLevel are called without a ticket id, so the adapter has to be moved to
// the new user here, before an edit can be made.
void UserInformationProperties::OnTicketChanged(int type, int id) { m_user.SetTicket(type, id); }

void UserInformationProperties::UpdateProperties() {
  IModel* const model = GetModel();
  if (!model) return;
  // ChangeValue sends no text event, unlike SetValue; otherwise loading a user would count as an
  // edit of the name.
  m_userName->ChangeValue(model->GetUserName(GetTicketId()));
  // A loaded user shows no password: the server keeps only its digest.
  m_textEventGuard = false;
  m_password->ChangeValue(wxEmptyString);
  m_retypePassword->ChangeValue(wxEmptyString);
  m_textEventGuard = true;
  m_passwordEdited = false;
  m_nameEdited = false;
  // Cleared first, so that the role of the user shown before is not carried over. The fallback
  // level -1 is neither of the listed levels 1 and 16.
  m_userRole->SetSelection(wxNOT_FOUND);
  SelectChoiceById(m_userRole, m_user.GetIntValue(TT_USER, GetTicketId(), "User/AccessLevel", -1));
  m_lockNote->Show(m_user.WaitsForPassword(GetTicketId()));
  ApplyRights();
  Layout();
}

void UserInformationProperties::ApplyRights() {
  const bool admin = UserAdapter::IsLoggedInUserAdmin();
  // False without a model. On their own page a user who is no administrator gets just the two
  // password fields; on another user's page, none of the controls.
  const bool own = GetModel() && GetModel()->GetCurrentUserTicketId() == GetTicketId();
  Offer(m_userName, admin);
  Offer(m_password, admin || own);
  Offer(m_retypePassword, admin || own);
  Offer(m_userRole, admin);
  // The buttons are not kept as members, so they are looked up by id; Offer passes over a null
  // result.
  for (const int button : {kDeviceSettingsId, kWorkspaceSettingsId}) Offer(FindWindow(button), admin);
}

void UserInformationProperties::ShowMessage(const char* messageKey) {
  CMessagePopup popup(this, wxID_ANY, ToUpperLocaleAware(TranslateKey("kInformation")), TranslateKey(""),
                      TranslateKey(messageKey), TranslateKey("kOk"));
  ShowModalDialog(popup);
}

// The passwords are checked only once the name has passed, so one attempt shows one message at
// most.
bool UserInformationProperties::ValidateInput() { return ValidateName() && ValidatePasswords(); }

// Logins go by name: a user needs one, and one no other user has in any letter case.
bool UserInformationProperties::ValidateName() {
  if (!m_nameEdited || !m_userName || !GetModel()) return true;
  // Only the right end is trimmed, and only on this copy: three spaces become empty and are
  // refused, while "Ann " is compared as "Ann".
  const wxString name = wxString(m_userName->GetValue()).Trim(true);
  if (name.empty()) {
    ShowMessage("kUserNameInvalid");
    return false;
  }
  if (!GetModel()->CheckIfUserNameValid(GetTicketId(), name)) {
    ShowMessage("kUserNameExists");
    return false;
  }
  return true;
}

// Untouched fields change nothing; a new password is never empty.
bool UserInformationProperties::ValidatePasswords() {
  if (!m_passwordEdited || !m_password || !m_retypePassword) return true;
  const wxString password = m_password->GetValue();
  // Only two empty fields count as an empty password. With "abc" in one field and nothing in the
  // other the comparison below fails, and the user reads that the passwords do not match.
  if (password.empty() && m_retypePassword->IsEmpty()) {
    ShowMessage("kPasswordEmpty");
    return false;
  }
  if (password == m_retypePassword->GetValue()) return true;
  ShowMessage("The passwords do not match.");
  return false;
}

void UserInformationProperties::OnUserNameChanged(wxCommandEvent&) {
  if (!m_userName) return;
  wxString text = m_userName->GetValue();
  // A pasted name of 130 characters is cut to its first 128. ChangeValue keeps the cut from
  // calling this handler again, and the cursor is put back at the end, where the typing stopped.
  if (text.length() > kNameLimit) {
    text.Truncate(kNameLimit);
    m_userName->ChangeValue(text);
    m_userName->SetInsertionPointEnd();
  }
  m_nameEdited = true;
  m_user.SetUserName(GetTicketId(), text, false);
  // The coming notification of this change is the page's own.
  AddListenedKey(kNameKey);
}

// Both password fields come through here and write the same pending password, so it holds the text
// of the field edited last. ValidatePasswords asks for equal texts, after which it no longer
// matters which field that was.
void UserInformationProperties::PasswordEdited(wxTextCtrl* field) {
  if (!field || !m_textEventGuard) return;
  m_passwordEdited = true;
  wxString text = field->GetValue();
  if (text.length() > kPasswordLimit) {
    // SetValue sends a text event, which would enter this method a second time. With the guard
    // down that inner call returns at once, and the outer one writes the cut text: 70 characters
    // typed become 64, written once.
    m_textEventGuard = false;
    text.Truncate(kPasswordLimit);
    field->SetValue(text);
    field->SetInsertionPointEnd();
    m_textEventGuard = true;
  }
  m_user.SetPassword(text);
}

void UserInformationProperties::OnPasswordChanged(wxCommandEvent&) { PasswordEdited(m_password); }
void UserInformationProperties::OnRetypePasswordChanged(wxCommandEvent&) { PasswordEdited(m_retypePassword); }

void UserInformationProperties::OnUserRoleChanged(wxCommandEvent&) {
  if (!m_userRole) return;
  const int selection = m_userRole->GetSelection();
  if (selection == wxNOT_FOUND) return;
  m_user.SetAccessLevel(static_cast<int>(reinterpret_cast<intptr_t>(m_userRole->GetClientData(selection))));
}

void UserInformationProperties::OnUserNameUpdated(wxCommandEvent& command) {
  const auto* const event = dynamic_cast<const UpdateViewEvent*>(&command);
  // The event table takes view updates of any id, so the ticket type, the user and the key are
  // compared here before the name field is touched.
  if (!event || event->GetTicketType() != TT_USER || event->GetTicketId() != GetTicketId() ||
      event->GetKey() != kNameKey)
    return;
  if (RemoveListenedKey(kNameKey)) return;  // the echo of the page's own edit
  const wxString& value = event->GetTextValue();
  // An empty name does not wipe the field: its text stays and is selected, ready to be typed over.
  // Any other name is written without a text event, so that it does not become a pending edit of
  // this page.
  if (value.empty())
    m_userName->SelectAll();
  else
    m_userName->ChangeValue(value);
}

void UserInformationProperties::OnDeviceSettings(wxCommandEvent&) {
  // The dialog works on the user shown on the page, which need not be the one logged in.
  CDeviceandPresetManagementDlg dialog(this, GetModel(), GetTicketId(), wxID_ANY,
                                       ToUpperLocaleAware(TranslateKey("Device Settings")), wxDefaultPosition,
                                       wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "CDeviceandPresetManagementDlg");
  // OK writes the choices itself.
  ShowModalDialog(dialog);
}

void UserInformationProperties::OnWorkspaceSettings(wxCommandEvent&) {
  CWorkspaceManagementDlg dialog(this, GetModel(), GetTicketId(), wxID_ANY,
                                 ToUpperLocaleAware(TranslateKey("Workspace Settings")), wxDefaultPosition,
                                 wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "CWorkspaceManagementDlg");
  // OK writes the choices itself.
  ShowModalDialog(dialog);
}
