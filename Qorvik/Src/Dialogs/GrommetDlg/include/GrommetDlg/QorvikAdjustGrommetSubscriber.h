#pragma once
// First on the grommet view's handler chain: sends each control event to the presenter.
#include "Event/Subscriber.h"

class CQorvikAdjustGrommetPresenter;

class CQorvikAdjustGrommetSubscriber : public CSubscriber {
 public:
  explicit CQorvikAdjustGrommetSubscriber(CQorvikAdjustGrommetPresenter* presenter) : m_presenter(presenter) {}

  void OnUpdateEvt(const UpdateViewEvent*) override {}
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}

 private:
  void OnText(wxCommandEvent& event);
  void OnDistribution(wxCommandEvent& event);

  CQorvikAdjustGrommetPresenter* m_presenter;

  wxDECLARE_EVENT_TABLE();
};
