#pragma once
// First on the view's handler chain: hands the lists' and boxes' events to the presenter.
#include "Event/Subscriber.h"

class CWorkspaceManagementPresenter;
class wxTreeEvent;

class CWorkspaceManagementSubscriber : public CSubscriber {
 public:
  explicit CWorkspaceManagementSubscriber(CWorkspaceManagementPresenter* presenter) : m_presenter(presenter) {}

  void OnUpdateEvt(const UpdateViewEvent*) override {}
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}

 private:
  void OnTabSelected(wxTreeEvent& event);
  void OnTabs(wxCommandEvent& event);
  void OnOptions(wxCommandEvent& event);
  void OnTabChecked(wxTreeEvent& event);
  void OnOptionChecked(wxTreeEvent& event);

  CWorkspaceManagementPresenter* m_presenter;

  wxDECLARE_EVENT_TABLE();
};
