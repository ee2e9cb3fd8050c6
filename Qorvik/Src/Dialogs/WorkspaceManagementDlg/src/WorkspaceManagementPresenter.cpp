/*
 * Decides which workspace tabs and options a user gets to see, and holds the clicks back until OK.
 * The subscriber turns control events into calls here; a tick is noted by id in m_pendingTabs or
 * m_pendingOptions, and then the layout is checked for validity. What is shown or checked is read
 * afresh from the model with the pending flags laid over it, so a flag must be pended before
 * anything reads it back. SaveChanges sends the pending flags to the model.
 */
#include "WorkspaceManagementDlg/WorkspaceManagementPresenter.h"

#include <algorithm>

#include <Quillet/Quillet.h>

#include "Localization/TranslationDictionary.h"
#include "Model/IModel.h"
#include "WorkspaceManagementDlg/WorkspaceManagementSubscriber.h"
#include "WorkspaceManagementDlg/WorkspaceManagementView.h"

namespace {

// Guards the front() calls in InitalizeView: with equal lengths, a non-empty id list means visible
// has a first entry too.
bool SameLengths(const std::vector<int>& ids, const std::vector<int>& visible, const std::vector<int>& canBeHidden) {
  return ids.size() == visible.size() && ids.size() == canBeHidden.size();
}

// False for an empty list, so a tab without options counts as having nothing to show.
bool AnySet(const std::vector<int>& flags) {
  return std::any_of(flags.begin(), flags.end(), [](int flag) { return flag != 0; });
}

// The pending flag of every entry: the box's value where it may hide, else visible.
void PendFromBox(const std::vector<int>& ids, const std::vector<int>& canBeHidden, bool on, PendingFlags& pending) {
  // With the box off, canBeHidden {0, 1, 1} pends 1, 0, 0; with it on, all three pend 1. Flags
  // already pending for these ids are overwritten.
  for (size_t i = 0; i < ids.size() && i < canBeHidden.size(); ++i)
    pending[ids[i]] = canBeHidden[i] != 0 && !on ? 0 : 1;
}

std::vector<int> FixedIds(const std::vector<int>& ids, const std::vector<int>& canBeHidden) {
  std::vector<int> fixed;
  for (size_t i = 0; i < ids.size() && i < canBeHidden.size(); ++i)
    if (canBeHidden[i] == 0) fixed.push_back(ids[i]);
  return fixed;
}

}  // namespace

CWorkspaceManagementPresenter::CWorkspaceManagementPresenter(IModel* model, CWorkspaceManagementView* view,
                                                             int userTicketId)
    : m_model(model),
      m_view(view),
      m_subscriber(std::make_unique<CWorkspaceManagementSubscriber>(this)),
      m_userTicketId(userTicketId) {
  // Events that reach the view now go to the subscriber first. m_subscriber owns the handler, not
  // the view, so the destructor has to take it off again before the member is freed.
  m_view->PushEventHandler(m_subscriber.get());
}

CWorkspaceManagementPresenter::~CWorkspaceManagementPresenter() { m_view->RemoveEventHandler(m_subscriber.get()); }

CWorkspaceManagementPresenter::Entries CWorkspaceManagementPresenter::Tabs() {
  Entries tabs;
  m_model->GetWorkspaceGroups(m_userTicketId, tabs.ids, tabs.names, tabs.visible, tabs.canBeHidden);
  OverrideWithPending(tabs.ids, tabs.visible, m_pendingTabs);
  return tabs;
}

// m_pendingOptions is keyed by option id alone, so choices made in one tab survive a switch to
// another, and option ids must not repeat across tabs.
CWorkspaceManagementPresenter::Entries CWorkspaceManagementPresenter::OptionsOf(int tabId) {
  Entries options;
  m_model->GetWorkspaceSubgroups(m_userTicketId, tabId, options.ids, options.names, options.visible,
                                 options.canBeHidden);
  OverrideWithPending(options.ids, options.visible, m_pendingOptions);
  return options;
}

// A stored layout that is invalid already shows nothing until the first click.
void CWorkspaceManagementPresenter::InitalizeView() {
  const Entries tabs = Tabs();
  m_view->SetTabs(tabs.ids, tabs.names, tabs.visible, tabs.canBeHidden);
  UpdateTabsCheck();
  if (!tabs.ids.empty() && SameLengths(tabs.ids, tabs.visible, tabs.canBeHidden)) {
    ShowOptionsOfTab(tabs.ids.front(), tabs.visible.front() == 1);
    m_view->SelectTab(tabs.ids.front());
  }
}

void CWorkspaceManagementPresenter::ShowOptionsOfTab(int tabId, bool enable) {
  const Entries options = OptionsOf(tabId);
  // SetOptions returns without touching the rows when the lengths differ, so the old tab's rows
  // have to go first.
  m_view->ClearOptions();
  m_view->SetOptions(options.ids, options.names, options.visible, options.canBeHidden);
  m_view->EnableOptions(enable);
  m_view->SetOptionsValue(AllFlagsSet(options.visible));
}

bool CWorkspaceManagementPresenter::IsTabChecked(int tabId) {
  QLOG(6, "CWorkspaceManagementPresenter::IsTabChecked(): TabID %d", tabId);
  Entries tabs;
  m_model->GetWorkspaceGroups(m_userTicketId, tabs.ids, tabs.names, tabs.visible, tabs.canBeHidden);
  return FlagOf(tabId, tabs.ids, tabs.visible, m_pendingTabs) == 1;
}

void CWorkspaceManagementPresenter::UpdateTabsCheck() { m_view->SetTabsValue(AllFlagsSet(Tabs().visible)); }

void CWorkspaceManagementPresenter::UpdateOptionsCheck() {
  m_view->SetOptionsValue(AllFlagsSet(OptionsOf(m_view->GetSelectedTabId()).visible));
}

// Runs after clicks on boxes, not on opening or selecting. If both options of a visible or hidden
// tab are at 0, AnySet fails for that tab, OK goes off and the message appears.
void CWorkspaceManagementPresenter::CheckValidState() {
  QTRACE_SCOPE();
  const Entries tabs = Tabs();
  // Hidden tabs count too: each needs an option to show once it is shown.
  const bool valid = AnySet(tabs.visible) && std::all_of(tabs.ids.begin(), tabs.ids.end(),
                                                         [this](int tab) { return AnySet(OptionsOf(tab).visible); });
  m_view->EnableOkButton(valid);
  m_view->ShowMessage(valid ? wxString()
                            : TranslateKey("Atleast One Tab and One Option for each Tab should be Enabled"));
}

void CWorkspaceManagementPresenter::OnTabSelected() {
  const int tab = m_view->GetSelectedTabId();
  ShowOptionsOfTab(tab, IsTabChecked(tab));
}

void CWorkspaceManagementPresenter::OnTabsChecked() {
  m_view->ApplyTabsToAll();
  const bool on = m_view->GetTabsValue();
  const Entries tabs = Tabs();
  PendFromBox(tabs.ids, tabs.canBeHidden, on, m_pendingTabs);
  // PendFromBox keeps the fixed tabs at 1, so their rows are switched on to match after the box
  // was applied to the list.
  if (!on) m_view->CheckTabs(FixedIds(tabs.ids, tabs.canBeHidden));
  CheckValidState();
}

void CWorkspaceManagementPresenter::OnOptionsChecked() {
  m_view->ApplyOptionsToAll();
  const bool on = m_view->GetOptionsValue();
  const Entries options = OptionsOf(m_view->GetSelectedTabId());
  PendFromBox(options.ids, options.canBeHidden, on, m_pendingOptions);
  if (!on) m_view->CheckOptions(FixedIds(options.ids, options.canBeHidden));
  CheckValidState();
  // Read back from the flags: when every option is fixed, the box returns to ticked although it
  // was just cleared.
  UpdateOptionsCheck();
}

void CWorkspaceManagementPresenter::OnTabItemChecked(bool checked, const wxTreeItemId& item) {
  const int tab = m_view->GetTabIdOfItem(item);
  if (tab < 0) return;
  // Pended before IsTabChecked, UpdateTabsCheck and CheckValidState, which all read this map.
  m_pendingTabs[tab] = checked ? 1 : 0;
  if (checked) {
    m_view->EnableOptions(IsTabChecked(tab));
    UpdateTabsCheck();
  } else {
    m_view->EnableOptions(false);
    // One hidden tab is enough to clear the box, so the other flags need not be read.
    m_view->SetTabsValue(false);
  }
  CheckValidState();
}

void CWorkspaceManagementPresenter::OnOptionItemChecked(bool checked, const wxTreeItemId& item) {
  const int option = m_view->GetOptionIdOfItem(item);
  if (option < 0) return;
  m_pendingOptions[option] = checked ? 1 : 0;
  CheckValidState();
  UpdateOptionsCheck();
}

// The model rewrites a layout key whenever it is asked to set it: untouched kinds are not asked.
bool CWorkspaceManagementPresenter::SaveChanges() {
  std::vector<int> tabIds, tabFlags, optionIds, optionFlags;
  bool saved = true;
  SplitPending(m_pendingTabs, tabIds, tabFlags);
  if (!tabIds.empty()) saved = m_model->SetWorkspaceGroupsVisibleForAdmin(m_userTicketId, tabIds, tabFlags);
  SplitPending(m_pendingOptions, optionIds, optionFlags);
  if (!optionIds.empty())
    saved = m_model->SetWorkspaceSubgroupsVisibleForAdmin(m_userTicketId, optionIds, optionFlags) && saved;
  // The model call stands before "&& saved", so it is made even when an earlier write failed,
  // while one failure is enough to return false and keep the dialog open.
  if (!m_pendingTabs.empty() || !m_pendingOptions.empty())
    saved = m_model->SetUserWorkspaceModified(m_userTicketId) && saved;
  if (!saved) m_view->ShowServerFailure();
  return saved;
}
