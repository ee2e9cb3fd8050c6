/*
 * Lays out two flat lists side by side, a details area below them and the buttons at the bottom.
 * Both lists are tree controls with a hidden root, built by one helper and handled by shared
 * templates that differ only in the data class attached to the rows. That data carries the number
 * a row stands for, so selecting and reading go by value rather than by position or text. The view
 * makes no decisions of its own: the presenter fills it and reacts to its events.
 */
#include "WorkflowPresetTemplateDlg/WorkflowPresetTemplateView.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <Quillet/Quillet.h>

#include "CustomControl/Button.h"
#include "CustomControl/FlatButton.h"
#include "Dialogs/ListFormParts.h"
#include "HelperClass/UiResources.h"
#include "Localization/TranslationDictionary.h"
#include "TreeListView/OptionLists.h"

namespace {

using ADVCTRLSNEW::CRadioOptionslistctrl;

// With the root hidden and the lines off, the children of the root look like a plain list.
constexpr long kListStyle = wxTR_HIDE_ROOT | wxTR_NO_LINES | wxTR_FULL_ROW_HIGHLIGHT | wxBORDER_NONE;
const wxColour kChosenRow(251, 243, 230);

// Column 0 is the narrow radio column and column 1 holds the name, an order AppendRows relies on.
CRadioOptionslistctrl* NewList(wxWindow* parent, int id, const char* radioColumn, const char* nameColumn) {
  auto* const list = new CRadioOptionslistctrl();
  list->Create(parent, id, wxDefaultPosition, wxDefaultSize, kListStyle, wxDefaultValidator, "CTreelistctrl");
  list->AddColumn(treelist::ColumnInfo(radioColumn, 20, wxALIGN_CENTER_VERTICAL));
  list->AddColumn(treelist::ColumnInfo(nameColumn, 200, wxALIGN_CENTER_VERTICAL));
  list->SetHeaderBackgroundColour(wxColour(229, 229, 229));
  list->SetHighlightColour(kChosenRow);
  // The same colour with and without focus keeps the chosen type recognisable while the user works
  // in the template list.
  list->SetHighlightUnfocusedColour(kChosenRow);
  list->SetHighlightTextColour(*wxBLACK);
  list->SetLineHeight(30);
  list->ShowHeader(false);
  // The root is never seen but must exist, because rows are appended to it and searched for below
  // it.
  list->AddRoot("Root");
  SetDefaultTextStyle(list);
  return list;
}

template <class Data>
void AppendRows(CRadioOptionslistctrl* list, const std::vector<int>& values, const std::vector<wxString>& texts) {
  if (values.size() != texts.size()) return;
  for (size_t i = 0; i < values.size(); ++i) {
    // The control takes over the data object, as wx tree controls do, so it isn't deleted here.
    // AppendItem sets the text of column 0, hence the separate call for the name.
    const wxTreeItemId row = list->AppendItem(list->GetRootItem(), "0", -1, -1, new Data(values[i]));
    list->SetItemText(row, 1, texts[i]);
  }
}

template <class Data>
int SelectedValue(const CRadioOptionslistctrl* list) {
  const wxTreeItemId row = list->GetSelection();
  // The cast also yields null for a row without data or with another data class, so these cases
  // give -1 just like an empty selection.
  const auto* const data = row.IsOk() ? dynamic_cast<const Data*>(list->GetItemData(row)) : nullptr;
  return data ? data->GetValue() : -1;
}

template <class Data>
void SelectValue(CRadioOptionslistctrl* list, int value) {
  // Holds the position of the iteration; GetFirstChild sets it and GetNextChild needs the same
  // variable to go on.
  wxTreeItemIdValue cookie;
  const wxTreeItemId root = list->GetRootItem();
  for (wxTreeItemId row = list->GetFirstChild(root, cookie); row.IsOk(); row = list->GetNextChild(root, cookie)) {
    const auto* const data = dynamic_cast<const Data*>(list->GetItemData(row));
    if (data && data->GetValue() == value) {
      // This raises the selection event, so the presenter's handlers run as they do for a click.
      list->SelectItem(row);
      return;
    }
  }
}

}  // namespace

CWorkflowPresetTemplateView::CWorkflowPresetTemplateView(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                         const wxSize& size, long style, const wxString& name)
    : wxPanel(parent, id, pos, size, style, name) {
  QTRACE_SCOPE();
  // Set before the children are created, since the delete button and the details panel copy this
  // colour from the view. The dialog in turn sets its own colour before it creates the view.
  SetBackgroundColour(parent->GetBackgroundColour());
  auto* const top = new wxBoxSizer(wxVERTICAL);
  top->Add(0, 5);

  auto* const lists = new wxBoxSizer(wxHORIZONTAL);
  auto* const typeColumn = new wxBoxSizer(wxVERTICAL);
  auto* const typeLabel = new wxStaticText(this, wxID_ANY, TranslateKey("Type of Workflow"));
  SetDefaultTextStyle(typeLabel);
  typeColumn->Add(typeLabel, 0, wxLEFT | wxRIGHT, 5);
  typeColumn->Add(0, 5);
  m_types = NewList(this, kTypeListId, "SubType_Radio", "SubType_Name");
  typeColumn->Add(m_types, 1, wxEXPAND);
  // Both columns have proportion 1, so they share the width left beside the separator equally.
  lists->Add(typeColumn, 1, wxEXPAND | wxTOP, 3);
  lists->Add(NewSeparatorLine(this), 0, wxEXPAND | wxALL, 10);

  auto* const templateColumn = new wxBoxSizer(wxVERTICAL);
  auto* const templateHeading = new wxBoxSizer(wxHORIZONTAL);
  auto* const templateLabel = new wxStaticText(this, wxID_ANY, TranslateKey("Templates to use"));
  SetDefaultTextStyle(templateLabel);
  templateHeading->Add(templateLabel, 1, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
  m_delete = new CImageButton(this, kDeleteId, LoadIcon("qorvik_delete_active.png", wxBITMAP_TYPE_PNG),
                              LoadIcon("qorvik_delete_over.png", wxBITMAP_TYPE_PNG),
                              LoadIcon("qorvik_delete_disabled.png", wxBITMAP_TYPE_PNG), wxDefaultPosition,
                              wxSize(24, 24), "Delete");
  m_delete->SetName("Delete");
  m_delete->SetBackgroundColour(GetBackgroundColour());
  // Background and border take the panel's colour, so that the icon alone stands out.
  m_delete->SetNormalBackgroundColour(GetBackgroundColour());
  m_delete->SetNormalBorderColour(GetBackgroundColour());
  m_delete->SetMinSize(wxSize(24, 24));
  templateHeading->Add(m_delete, 0, wxALIGN_CENTER_VERTICAL);
  templateColumn->Add(templateHeading, 0, wxEXPAND);
  templateColumn->Add(0, 5);
  m_templates = NewList(this, kTemplateListId, "Type_Radio", "Type_Name");
  templateColumn->Add(m_templates, 1, wxEXPAND | wxBOTTOM, 3);
  lists->Add(templateColumn, 1, wxEXPAND);
  top->Add(lists, 1, wxEXPAND | wxALL, 7);
  top->Add(NewSeparatorLine(this), 0, wxEXPAND);

  auto* const info = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(-1, 100));
  info->SetBackgroundColour(GetBackgroundColour());
  auto* const infoColumn = new wxBoxSizer(wxVERTICAL);
  infoColumn->Add(0, 5);
  // A name too long for the line ends in an ellipsis; ShowTemplateInfo puts the full name into the
  // tooltip.
  m_name = new wxStaticText(info, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxST_ELLIPSIZE_END);
  m_name->SetFont(GetBoldUiFont());
  infoColumn->Add(m_name, 0, wxEXPAND);
  infoColumn->Add(0, 5);
  m_description = new wxTextCtrl(info, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                 wxTE_MULTILINE | wxBORDER_NONE | wxTE_READONLY);
  SetDefaultTextStyle(m_description);
  // Together with the missing border, the matching background makes the read-only field look like
  // plain text that can still be scrolled and copied.
  m_description->SetBackgroundColour(info->GetBackgroundColour());
  infoColumn->Add(m_description, 1, wxEXPAND | wxTOP | wxBOTTOM, 3);
  info->SetSizer(infoColumn);
  // Proportion 0 leaves the extra height of a larger dialog to the lists above.
  top->Add(info, 0, wxEXPAND | wxALL, 7);
  top->Add(NewSeparatorLine(this), 0, wxEXPAND);

  auto* const buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  buttons->Add(new wxFlatButton(this, wxID_CANCEL, TranslateKey("Cancel")), 0, wxALL, 5);
  buttons->Add(20, 0);
  // The standard ids matter: wxDialog itself ends the modal loop for wxID_OK and wxID_CANCEL, and
  // ChooseWorkflowTemplate compares the result with wxID_OK.
  m_load = new wxFlatButton(this, wxID_OK, TranslateKey("Load"));
  m_load->SetDefault();
  buttons->Add(m_load, 0, wxALL, 5);
  buttons->Add(10, 0);
  top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
  SetSizer(top);
}

void CWorkflowPresetTemplateView::SetTypes(const std::vector<int>& subTypes, const std::vector<wxString>& labels) {
  // The data class given here must be the one GetSelectedType and SelectType ask for, otherwise
  // their casts find nothing.
  AppendRows<CTemplateSubTypeData>(m_types, subTypes, labels);
}

void CWorkflowPresetTemplateView::SetTemplates(const std::vector<int>& ids, const std::vector<wxString>& names) {
  AppendRows<CTemplateTypeData>(m_templates, ids, names);
}

int CWorkflowPresetTemplateView::GetSelectedType() const { return SelectedValue<CTemplateSubTypeData>(m_types); }
int CWorkflowPresetTemplateView::GetSelectedTemplate() const { return SelectedValue<CTemplateTypeData>(m_templates); }
void CWorkflowPresetTemplateView::SelectType(int subType) { SelectValue<CTemplateSubTypeData>(m_types, subType); }
void CWorkflowPresetTemplateView::SelectTemplate(int id) { SelectValue<CTemplateTypeData>(m_templates, id); }

// Removes the rows but keeps the root, which the next SetTypes needs as parent.
void CWorkflowPresetTemplateView::ClearTypes() { m_types->DeleteChildren(m_types->GetRootItem()); }

void CWorkflowPresetTemplateView::ClearTemplates() { m_templates->DeleteChildren(m_templates->GetRootItem()); }

void CWorkflowPresetTemplateView::ShowTemplateInfo(const wxString& name, const wxString& description) {
  // SetLabelText shows an ampersand in a name as it is, where SetLabel would take it for a
  // mnemonic mark.
  m_name->SetLabelText(name);
  m_name->SetToolTip(name);
  m_templates->SetToolTip(name);
  // ChangeValue, unlike SetValue, sends no text event.
  m_description->ChangeValue(description);
}

void CWorkflowPresetTemplateView::EnableDelete(bool enable) { m_delete->Enable(enable); }
