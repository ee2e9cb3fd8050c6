/*
 * Shows a workspace layout as two lists of tickable rows and turns rows back into ids. Before the
 * base class fills the rows, the name keys are translated and upper-cased and the can-be-hidden
 * flags are inverted; each row gets a data object with its id. The presenter works with ids, or
 * hands back a tree item from an event, which is resolved through that object. No rule about valid
 * layouts is decided here.
 */
#include "WorkspaceManagementDlg/WorkspaceManagementView.h"

#include <wx/checkbox.h>

#include "Adapter/ToUpperLocaleAware.h"
#include "HelperClass/UiResources.h"
#include "Localization/TranslationDictionary.h"
#include "TreeListView/OptionLists.h"

namespace {

// The control ids 1552 and 1550, and 1553 and 1551 below, are the ones the subscriber's event
// table listens to.
constexpr CAccessListsView::Side kTabs{1552, "Tabs", 1550, "Tab_Check", "Tab_Name"};
constexpr CAccessListsView::Side kOptions{1553, "Options", 1551, "Option_Check", "Option_Name"};

// Keeps order and length, so the names still line up with the ids; the key File is shown as FILE.
std::vector<wxString> Shown(const std::vector<wxString>& keys) {
  std::vector<wxString> names;
  for (const wxString& key : keys) names.push_back(ToUpperLocaleAware(TranslateKey(key)));
  return names;
}

// Turns the layout's flag round: canBeHidden {0, 1, 1} gives fixed {true, false, false}.
std::vector<bool> Fixed(const std::vector<int>& canBeHidden) {
  std::vector<bool> fixed;
  for (const int flag : canBeHidden) fixed.push_back(flag == 0);
  return fixed;
}

// Gives -1 for an invalid item, a row without data or data of the other class; the presenter's
// item handlers stop on a negative id.
template <class Data>
int IdIn(const CAccessListsView::List* list, const wxTreeItemId& item) {
  const auto* const data = item.IsOk() ? dynamic_cast<const Data*>(list->GetItemData(item)) : nullptr;
  return data ? data->GetId() : -1;
}

}  // namespace

CWorkspaceManagementView::CWorkspaceManagementView(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                                   const wxSize& size, long style, const wxString& name)
    : CAccessListsView(parent, id, position, size, style, name, kTabs, kOptions,
                       LoadIcon("restart_warning.png", wxBITMAP_TYPE_PNG)) {}

void CWorkspaceManagementView::SetTabs(const std::vector<int>& ids, const std::vector<wxString>& names,
                                       const std::vector<int>& visible, const std::vector<int>& canBeHidden) {
  // Fixed is as long as canBeHidden, so a differing length stops here: rows already listed are
  // left as they are and the box is unticked.
  if (canBeHidden.size() != ids.size()) return GetTabsBox()->SetValue(false);
  FillRows(GetTabList(), GetTabsBox(), ids, Shown(names), visible, Fixed(canBeHidden), true,
           [](int tab, bool fixed) { return new CTabData(tab, fixed); });
}

void CWorkspaceManagementView::SetOptions(const std::vector<int>& ids, const std::vector<wxString>& names,
                                          const std::vector<int>& visible, const std::vector<int>& canBeHidden) {
  if (canBeHidden.size() != ids.size()) return GetOptionsBox()->SetValue(false);
  FillRows(GetOptionList(), GetOptionsBox(), ids, Shown(names), visible, Fixed(canBeHidden), true,
           [](int option, bool fixed) { return new COptionsData(option, fixed); });
}

void CWorkspaceManagementView::ClearOptions() { ClearRows(GetOptionList()); }
void CWorkspaceManagementView::ApplyTabsToAll() { ApplyBoxToRows(GetTabList(), GetTabsBox()); }
void CWorkspaceManagementView::ApplyOptionsToAll() { ApplyBoxToRows(GetOptionList(), GetOptionsBox()); }
void CWorkspaceManagementView::CheckTabs(const std::vector<int>& ids) { SwitchRowsOn(GetTabList(), ids); }
void CWorkspaceManagementView::CheckOptions(const std::vector<int>& ids) { SwitchRowsOn(GetOptionList(), ids); }
// An invalid selection gives -1.
int CWorkspaceManagementView::GetSelectedTabId() const { return GetTabIdOfItem(GetTabList()->GetSelection()); }
int CWorkspaceManagementView::GetTabIdOfItem(const wxTreeItemId& item) const {
  return IdIn<CTabData>(GetTabList(), item);
}
int CWorkspaceManagementView::GetOptionIdOfItem(const wxTreeItemId& item) const {
  return IdIn<COptionsData>(GetOptionList(), item);
}
void CWorkspaceManagementView::SelectTab(int tabId) { SelectRowWithId(GetTabList(), tabId); }
void CWorkspaceManagementView::EnableOptions(bool enable) { EnableRightSide(enable); }
void CWorkspaceManagementView::ShowMessage(const wxString& text) { SetMessage(text); }
bool CWorkspaceManagementView::GetTabsValue() const { return GetTabsBox()->GetValue(); }
void CWorkspaceManagementView::SetTabsValue(bool on) { GetTabsBox()->SetValue(on); }
bool CWorkspaceManagementView::GetOptionsValue() const { return GetOptionsBox()->GetValue(); }
void CWorkspaceManagementView::SetOptionsValue(bool on) { GetOptionsBox()->SetValue(on); }
void CWorkspaceManagementView::EnableOkButton(bool enable) { EnableOk(enable); }
