#include "CustomCutMethodsDlg/CustomCutMethods.h"

#include <wx/button.h>
#include <wx/treectrl.h>

#include "Adapter/BlankName.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "CounterCuttingDlg/CustomCutMethodsOpener.h"
#include "Dialogs/InfoPopup.h"
#include "HelperClass/WindowLabels.h"
#include "Localization/TranslationDictionary.h"
#include "TreeListView/ADVCTRLS/CWorkspaceTreelistctrl.h"
#include "custom_control/ModalSeam.h"

namespace {

constexpr int kListId = 1000;
const wxSize kDialogSize(393, 265);
constexpr int kRowHeight = 20;
constexpr const char* kNewNameKey = "EnterCustomCutMethodName";
// A new method is named by the dictionary; where it holds no text for the key, this name
// stands in, so that the key itself never becomes a method's name.
constexpr const char* kNewNameFallback = "New cut method";

wxString NewMethodBaseName() {
  const wxString text = TranslateKey(kNewNameKey);
  return text == kNewNameKey || text.empty() ? wxString(kNewNameFallback) : text;
}

// The contour-cutting dialog asks through this opener for a method of the user's.
CustomCutMethodsAnswer OpenCustomCutMethods(const CustomCutMethodsRequest& request) {
  CCustomCutMethods dialog(request.ticketType, request.ticketId, request.parent, request.windowId, request.title,
                           request.position, request.size, request.style);
  const int result = ShowModalDialog(dialog);
  return {result, dialog.GetSelectedMethodName()};
}

const bool kOpenerInstalled = [] {
  SetCustomCutMethodsOpener(OpenCustomCutMethods);
  return true;
}();

}  // namespace

wxBEGIN_EVENT_TABLE(CCustomCutMethods, wxDialog)
  EVT_BUTTON(1001, CCustomCutMethods::OnRemoveMethods)
  EVT_BUTTON(1002, CCustomCutMethods::OnAddMethod)
  EVT_BUTTON(wxID_OK, CCustomCutMethods::OnOK)
  EVT_BUTTON(wxID_CANCEL, CCustomCutMethods::OnCancel)
  EVT_TREE_END_LABEL_EDIT(kListId, CCustomCutMethods::OnEndLabelEdit)
  EVT_TREE_SEL_CHANGED(kListId, CCustomCutMethods::OnSelectionChanged)
wxEND_EVENT_TABLE()

CCustomCutMethods::CCustomCutMethods(int ticketType, int ticketId, wxWindow* parent, int id, const wxString& title,
                                     const wxPoint& pos, const wxSize& size, long style)
    : CCustomCutMethodsDialog_fbp(parent, id, title, pos, size, style), m_ticketType(ticketType), m_ticketId(ticketId) {
  (void)kOpenerInstalled;
  m_changes.SetTicket(m_ticketType, m_ticketId);
  SetUpList();
}

void CCustomCutMethods::SetUpList() {
  SetMinSize(kDialogSize);
  SetMaxSize(kDialogSize);
  SetSize(kDialogSize);
  if (m_list) {
    m_list->SetHeaderHeight(0);
    m_list->SetLineHeight(kRowHeight);
    m_list->AddColumn(TranslateKey("MethodName"), GetSize().x - 40, wxALIGN_CENTER_VERTICAL, -1, true, true);
    // The header does not sort on a click unless told to.
    m_root = m_list->AddRoot("Root");
  }
  static const WINDOW_LABEL_ENTRY kLabels[] = {{wxID_OK, "kOk"}, {wxID_CANCEL, "Cancel"}};
  TranslateWindowLabels(this, kLabels, 2);
  if (!m_list) return;
  FillMethodList();
  wxTreeItemIdValue cookie;
  const wxTreeItemId first = m_list->GetFirstChild(m_root, cookie);
  if (first.IsOk()) m_list->SelectItem(first, wxTreeItemId(), true);
}

wxTreeItemId CCustomCutMethods::AppendMethod(const wxString& name) {
  const wxTreeItemId row = m_list->InsertItem(m_root, m_list->GetChildrenCount(m_root, false), name);
  m_list->SetItemToolTip(row, name);
  return row;
}

void CCustomCutMethods::FillMethodList() {
  wxArrayString names;
  wxVector<int> types;
  m_adapter.GetContourCutMethodList(names);
  m_adapter.GetContourCutMethodTypeList(types);
  m_list->DeleteChildren(m_root);
  // Lists that disagree in length cannot tell built-in from custom entries: all are shown.
  const bool typed = names.size() == types.size();
  for (size_t i = 0; i < names.size(); ++i) {
    if (typed && types[i] == 0) continue;
    AppendMethod(names[i]);
  }
}

wxString CCustomCutMethods::MakeNewMethodName() const {
  wxArrayString rows;
  wxTreeItemIdValue cookie;
  for (wxTreeItemId row = m_list->GetFirstChild(m_root, cookie); row.IsOk(); row = m_list->GetNextChild(m_root, cookie))
    rows.push_back(m_list->GetItemText(row, 0));
  const auto taken = [&rows](const wxString& name) {
    for (const wxString& row : rows)
      if (row.IsSameAs(name, false)) return true;
    return false;
  };
  const wxString base = NewMethodBaseName();
  wxString result = base;
  for (int n = 1; taken(result); ++n) result = base + wxString::Format("%d", n);
  return result;
}

void CCustomCutMethods::OnAddMethod(wxCommandEvent&) {
  const wxString name = MakeNewMethodName();
  if (!m_adapter.SetContourCutMethod(name, -1)) {
    FillMethodList();
    ShowError("CustomCutMethodNotSaved");
    return;
  }
  const wxTreeItemId row = AppendMethod(name);
  m_list->SelectItem(row, wxTreeItemId(), true);
  m_list->SetCurrentItem(row);
  m_list->EditLabel(row, 0);
  m_ok->Enable(false);
}

void CCustomCutMethods::OnSelectionChanged(wxTreeEvent& event) {
  const size_t selected = m_list->GetSelectedCount();
  if (selected == 1 && event.GetItem().IsOk()) m_chosenName = m_list->GetItemText(event.GetItem(), 0);
  m_ok->Enable(selected == 1);
  m_remove->Enable(selected > 0);
}

void CCustomCutMethods::OnEndLabelEdit(wxTreeEvent& event) {
  // An unchanged label comes as a cancelled edit.
  if (event.IsEditCancelled()) {
    OnSelectionChanged(event);
    return;
  }
  const wxString name = event.GetLabel();
  const wxString old = m_list->GetItemText(event.GetItem(), 0);
  const int index = CustomEntryOf(old);
  bool accepted = true;
  if (IsBlankName(name)) {
    accepted = false;
    ShowError("CustomCutMethodCannotBeEmptyValue");
  } else if (m_adapter.FindContourCutMethod(name) == -1 || m_adapter.IsContourCutMethodInList(name)) {
    // The second test lets a custom method take the name of a built-in one.
    accepted = m_adapter.SetContourCutMethod(name, index);
    if (!accepted) ShowError("CustomCutMethodNotSaved");
  } else {
    accepted = false;
    ShowError("CustomCutMethodAlreadyDefined");
  }
  // A refused name or write is vetoed, so the row keeps the name the server still holds.
  if (accepted) {
    m_list->SetItemToolTip(event.GetItem(), name);
    m_chosenName = name;
  } else {
    event.Veto();
    m_chosenName = old;
  }
  const bool empty = m_list->GetChildrenCount(m_root, false) == 0;
  m_ok->Enable(empty || m_list->GetSelectedCount() > 0);
}

int CCustomCutMethods::CustomEntryOf(const wxString& name) {
  wxArrayString names;
  wxVector<int> types;
  m_adapter.GetContourCutMethodList(names);
  m_adapter.GetContourCutMethodTypeList(types);
  // A built-in method of the same name may come first; renaming must not overwrite it.
  if (names.size() == types.size())
    for (size_t i = 0; i < names.size(); ++i)
      if (types[i] != 0 && names[i] == name) return static_cast<int>(i);
  return m_adapter.FindContourCutMethod(name);
}

void CCustomCutMethods::ShowError(const char* messageKey) {
  CMessagePopup popup(this, wxID_ANY, ToUpperLocaleAware(TranslateKey("CustomCutMethodsError")), TranslateKey(""),
                      TranslateKey(messageKey), TranslateKey("kOk"), wxDefaultPosition, wxDefaultSize,
                      wxDEFAULT_DIALOG_STYLE, "CMessagePopup");
  popup.ShowModal();
}

void CCustomCutMethods::OnRemoveMethods(wxCommandEvent&) {
  wxArrayTreeItemIds selected;
  m_list->GetSelections(selected, true);
  bool written = true;
  for (size_t i = 0; i < selected.size() && written; ++i) {
    const wxTreeItemId row = selected[i];
    const wxString name = m_list->GetItemText(row, 0);
    m_list->Delete(row);
    written = m_adapter.AddContourCutMethod(name);  // removes the custom entries of the name
    // A removed method can no longer be handed back.
    if (written && name == m_chosenName) m_chosenName.clear();
  }
  // The rows show what the server holds, also of a removal it refused.
  if (!selected.empty()) FillMethodList();
  if (!written) ShowError("CustomCutMethodNotSaved");
}

void CCustomCutMethods::OnOK(wxCommandEvent&) { EndModal(wxID_OK); }
void CCustomCutMethods::OnCancel(wxCommandEvent&) { EndModal(wxID_CANCEL); }
