/*
 * Builds the panel with the name and description fields, an optional error line and the Cancel and
 * Save buttons. The constructor lays everything out once and decides from the error text whether
 * the error part is shown. GetName and SetName are overrides of the window's own name that switch
 * to the field's text as soon as the field exists.
 */
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <Quillet/Quillet.h>

#include "CustomControl/FlatButton.h"
#include "Dialogs/ListFormParts.h"
#include "Localization/TranslationDictionary.h"
#include "SaveAsTemplateDlg/SaveAsTemplateDlg.h"

CSaveAsTemplateView::CSaveAsTemplateView(wxWindow* parent, int id, const wxString& errorText, const wxPoint& pos,
                                         const wxSize& size, long style, const wxString& name)
    : wxPanel(parent, id, pos, size, style, name) {
  QTRACE_SCOPE();
  SetBackgroundColour(parent->GetBackgroundColour());
  auto* const top = new wxBoxSizer(wxVERTICAL);

  auto* const fields = new wxBoxSizer(wxHORIZONTAL);
  auto* const column = new wxBoxSizer(wxVERTICAL);
  column->Add(new wxStaticText(this, wxID_ANY, TranslateKey("Name")), 0, wxEXPAND);
  m_nameField = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE);
  column->Add(m_nameField, 0, wxEXPAND);
  column->Add(0, 10);
  column->Add(new wxStaticText(this, wxID_ANY, TranslateKey("Description")), 0, wxEXPAND);
  m_description = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(-1, 100),
                                 wxTE_MULTILINE | wxBORDER_SIMPLE);
  column->Add(m_description, 0, wxEXPAND);
  fields->Add(column, 1, wxEXPAND);
  // Keeps 100 pixels free to the right of the fields; the column takes the rest of the width.
  fields->Add(100, 0);
  top->Add(fields, 1, wxEXPAND | wxALL, 10);

  // Without a text the error line and the line above it take no room.
  auto* const error = new wxBoxSizer(wxVERTICAL);
  error->Add(NewSeparatorLine(this), 1, wxEXPAND | wxLEFT, 10);
  m_error = new wxStaticText(this, wxID_ANY, errorText);
  error->Add(m_error, 0, wxEXPAND | wxALL, 10);
  top->Add(error, 0, wxEXPAND);
  // Show looks the sizer up among the items of top, so it has to follow the Add above. It hides
  // the separator and the text together.
  top->Show(error, !errorText.empty());
  top->Add(NewSeparatorLine(this), 0, wxEXPAND);

  auto* const buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  // Cancel and Save carry the stock ids, which wxDialog handles itself: that is why the dialog's
  // event table has no button entries and ShowModalDialog's result is compared with wxID_OK.
  buttons->Add(new wxFlatButton(this, wxID_CANCEL, TranslateKey("Cancel")), 0, wxALL, 5);
  buttons->Add(20, 0);
  auto* const save = new wxFlatButton(this, wxID_OK, TranslateKey("Save"));
  // Makes Save the dialog's default button, the one Enter triggers.
  save->SetDefault();
  buttons->Add(save, 0, wxALL, 5);
  buttons->Add(10, 0);
  top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
  SetSizer(top);
}

wxString CSaveAsTemplateView::GetName() const { return m_nameField ? m_nameField->GetValue() : wxPanel::GetName(); }

// The window's own name comes through here while the panel is created, before the field exists.
void CSaveAsTemplateView::SetName(const wxString& name) {
  // Once the field exists, the window's own name can no longer be changed through this method.
  if (m_nameField)
    m_nameField->ChangeValue(name);
  else
    wxPanel::SetName(name);
}

wxString CSaveAsTemplateView::GetDescription() const { return m_description->GetValue(); }
