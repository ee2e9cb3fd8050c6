#pragma once
// Which tabs and options of the workspace one user sees: the clicks become pending visibility
// flags, which take the place of the user's layout while the dialog is open and reach the user
// ticket only through SaveChanges, which the dialog's OK calls. A layout needs a visible tab and, in every tab, a visible
// option.
#include <memory>
#include <vector>

#include <wx/string.h>
#include <wx/treebase.h>

#include "DeviceManagementDlg/PendingFlags.h"

class CWorkspaceManagementSubscriber;
class CWorkspaceManagementView;
class IModel;

class CWorkspaceManagementPresenter {
 public:
  CWorkspaceManagementPresenter(IModel* model, CWorkspaceManagementView* view, int userTicketId);
  ~CWorkspaceManagementPresenter();
  CWorkspaceManagementPresenter(const CWorkspaceManagementPresenter&) = delete;
  CWorkspaceManagementPresenter& operator=(const CWorkspaceManagementPresenter&) = delete;

  void InitalizeView();
  // Writes the pending flags; false, with the reason in the message row and the flags still
  // pending, when the server did not take them all.
  bool SaveChanges();
  void CheckValidState();
  bool IsTabChecked(int tabId);
  void ShowOptionsOfTab(int tabId, bool enable);
  void UpdateTabsCheck();
  void UpdateOptionsCheck();

  void OnTabSelected();
  void OnTabsChecked();
  void OnOptionsChecked();
  void OnTabItemChecked(bool checked, const wxTreeItemId& item);
  void OnOptionItemChecked(bool checked, const wxTreeItemId& item);

 private:
  // What the model reports, each visibility flag replaced by its pending entry.
  struct Entries {
    std::vector<int> ids;
    std::vector<wxString> names;
    std::vector<int> visible;
    std::vector<int> canBeHidden;
  };
  Entries Tabs();
  Entries OptionsOf(int tabId);

  IModel* m_model;
  CWorkspaceManagementView* m_view;
  std::unique_ptr<CWorkspaceManagementSubscriber> m_subscriber;
  int m_userTicketId;
  PendingFlags m_pendingTabs;
  PendingFlags m_pendingOptions;
};
