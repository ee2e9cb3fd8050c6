/*
 * Builds the form for a new device and moves values between its controls and the caller. Create
 * makes the window and then its controls, which the getters and setters use without null checks,
 * so nothing else may be called before it succeeds. Both choices carry their ids as client data,
 * and the id getters read them back from the selected row. Setters change the controls without
 * sending events, so a caller refreshes dependent parts itself.
 */
#include "DeviceCreationDlg/DeviceOptionsView.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "CustomControl/ControlFactory.h"
#include "CustomControl/FlatButton.h"
#include "CustomControl/Labels.h"
#include "Localization/TranslationDictionary.h"

CDeviceOptionsView::CDeviceOptionsView(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                       long style, const wxString& name) {
  Create(parent, id, position, size, style, name);
}

bool CDeviceOptionsView::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                long style, const wxString& name) {
  // The controls need an existing parent window, so nothing is built when the panel cannot be
  // created.
  if (!wxPanel::Create(parent, id, position, size, style, name)) return false;
  BuildControls();
  return true;
}

// Every control is a child of this panel, which destroys it, so the member pointers are never
// deleted here. Creation order also sets the tab order.
void CDeviceOptionsView::BuildControls() {
  m_manufacturerLabel = new wxStaticText(this, kManufacturerLabelId, TranslateKey("Manufacturer"));
  m_manufacturerChoice = new wxChoice(this, kManufacturerId);
  m_deviceTypeLabel = new wxStaticText(this, kDeviceTypeLabelId, TranslateKey("Device Type"));
  m_deviceTypeChoice = new wxChoice(this, kDeviceTypeId);
  m_nameLabel = new wxStaticText(this, kNameLabelId, TranslateKey("Name"));
  // Backslash and control characters would break the device's name on the server.
  wxTextValidator nameValidator(wxFILTER_EXCLUDE_CHAR_LIST);
  // The text control keeps its own clone of the validator, so the exclusions must be set before it
  // is passed in.
  nameValidator.SetCharExcludes("\\\r\n\t");
  m_nameField = new wxTextCtrl(this, kNameId, wxString(), wxDefaultPosition, wxDefaultSize, 0, nameValidator);
  m_nameField->SetMaxLength(kMaxNameLength);
  m_descriptionLabel = new wxStaticText(this, kDescriptionLabelId, TranslateKey("Description"));
  m_descriptionField = new wxTextCtrl(this, kDescriptionId, wxString());
  CControlFactory factory;
  m_errorLabel = factory.CreateLabelWithEllipsis(this, kErrorId, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                                                 "CLabelWithEllipsis");
  m_errorLabel->SetForegroundColour(*wxRED);

  auto* fields = new wxBoxSizer(wxVERTICAL);
  fields->Add(m_manufacturerLabel, 0, wxEXPAND);
  fields->Add(m_manufacturerChoice, 0, wxEXPAND);
  fields->AddSpacer(10);
  fields->Add(m_deviceTypeLabel, 0, wxEXPAND);
  fields->Add(m_deviceTypeChoice, 0, wxEXPAND);
  fields->AddSpacer(10);
  fields->Add(m_nameLabel, 0, wxEXPAND);
  fields->Add(m_nameField, 0, wxEXPAND);
  fields->AddSpacer(10);
  fields->Add(m_descriptionLabel, 0, wxEXPAND);
  fields->Add(m_descriptionField, 0, wxEXPAND);
  fields->AddSpacer(5);
  fields->Add(m_errorLabel, 0, wxEXPAND);
  fields->AddSpacer(5);

  auto* cancel = new wxFlatButton(this, wxID_CANCEL, TranslateKey("Cancel"));
  m_okButton = new wxFlatButton(this, wxID_OK, TranslateKey("kOk"));
  // Enter in the dialog triggers this button.
  m_okButton->SetDefault();
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->AddStretchSpacer();
  row->Add(cancel);
  row->AddSpacer(10);
  row->Add(m_okButton);
  row->AddSpacer(10);
  auto* block = new wxBoxSizer(wxVERTICAL);
  block->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0, wxEXPAND);
  block->Add(row, 0, wxEXPAND);
  // Kept so that ShowButtons can hide the line and both buttons in one step.
  m_buttonBlock = block;

  auto* outer = new wxBoxSizer(wxVERTICAL);
  outer->AddSpacer(10);
  // Proportion 1 gives the fields all spare height, which holds the button block at the bottom.
  outer->Add(fields, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);
  outer->Add(block, 0, wxEXPAND | wxTOP | wxBOTTOM, 5);
  SetSizer(outer);
  Layout();
}

namespace {
// The client data is the id itself, not a pointer to it: a row added with id 7 holds the pointer
// value 7, which is cast back here. Without a selection the result is -1, so -1 cannot serve as a
// real id.
int SelectedData(const wxChoice* choice) {
  const int index = choice->GetSelection();
  if (choice->IsEmpty() || index == wxNOT_FOUND) return -1;
  return static_cast<int>(reinterpret_cast<intptr_t>(choice->GetClientData(index)));
}
// Widening to intptr_t first matches the pointer's size and lets negative ids survive the round
// trip. Untyped client data is not freed by the control, which is what allows a plain number here.
void* AsData(int id) { return reinterpret_cast<void*>(static_cast<intptr_t>(id)); }
}  // namespace

int CDeviceOptionsView::GetManufacturerId() const { return SelectedData(m_manufacturerChoice); }
int CDeviceOptionsView::GetDeviceTypeId() const { return SelectedData(m_deviceTypeChoice); }
wxString CDeviceOptionsView::GetManufacturerName() const { return m_manufacturerChoice->GetStringSelection(); }
wxString CDeviceOptionsView::GetDeviceTypeName() const { return m_deviceTypeChoice->GetStringSelection(); }
// False when no row has that name; the selection then stays, and no choice event is sent in either
// case.
bool CDeviceOptionsView::SelectManufacturer(const wxString& name) {
  return m_manufacturerChoice->SetStringSelection(name);
}

// The map orders the rows by name, so the preselected one is the first by name: {"B": 2, "A": 1}
// lists A, B and GetManufacturerId then gives 1.
void CDeviceOptionsView::SetManufacturers(const std::map<wxString, int>& manufacturers) {
  m_manufacturerChoice->Clear();
  for (const auto& [name, id] : manufacturers) m_manufacturerChoice->Append(name, AsData(id));
  if (!manufacturers.empty()) m_manufacturerChoice->SetSelection(0);
}

// Lists of different length leave the choice empty, and GetDeviceTypeId then gives -1.
void CDeviceOptionsView::SetDeviceTypes(const std::vector<int>& ids, const std::vector<wxString>& names) {
  m_deviceTypeChoice->Clear();
  if (ids.size() != names.size()) return;
  for (size_t i = 0; i < ids.size(); ++i) m_deviceTypeChoice->Append(names[i], AsData(ids[i]));
  if (!ids.empty()) m_deviceTypeChoice->SetSelection(0);
}

// The first row with the id wins; without one the current selection is left alone.
bool CDeviceOptionsView::SelectDeviceType(int id) {
  for (unsigned i = 0; i < m_deviceTypeChoice->GetCount(); ++i) {
    if (static_cast<int>(reinterpret_cast<intptr_t>(m_deviceTypeChoice->GetClientData(i))) == id) {
      m_deviceTypeChoice->SetSelection(static_cast<int>(i));
      return true;
    }
  }
  return false;
}

wxString CDeviceOptionsView::GetDeviceName() const { return m_nameField->GetValue(); }
wxString CDeviceOptionsView::GetDescription() const { return m_descriptionField->GetValue(); }
// ChangeValue, unlike SetValue, sends no text event, so filling the field from code does not run
// the handler for typed names.
void CDeviceOptionsView::SetDeviceName(const wxString& name) { m_nameField->ChangeValue(name); }
void CDeviceOptionsView::SetDescription(const wxString& text) { m_descriptionField->ChangeValue(text); }

// Also wipes the error text whichever way the button goes, so ShowError has to come after this
// call for its text to stay.
void CDeviceOptionsView::EnableOk(bool enable) {
  m_okButton->Enable(enable);
  m_errorLabel->SetLabel(wxString());
}

void CDeviceOptionsView::ShowError(bool show, const wxString& text) {
  m_errorLabel->SetLabel(show ? text : wxString());
}

void CDeviceOptionsView::ShowButtons(bool show) {
  // The recursive flag is needed because the block sits inside the outer sizer. Its space is only
  // given back by the Layout that follows.
  GetSizer()->Show(m_buttonBlock, show, true);
  Layout();
}
