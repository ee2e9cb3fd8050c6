#pragma once
// Routes the selector view's control events to the presenter; it listens to no ticket key.
#include "Event/Subscriber.h"

class CDeviceSelectorPresenter;

class CDeviceSelectorSubscriber : public CSubscriber {
 public:
  explicit CDeviceSelectorSubscriber(CDeviceSelectorPresenter* presenter) : m_presenter(presenter) {}

  void OnUpdateEvt(const UpdateViewEvent*) override {}
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}
  void OnDiscardEvt(const DiscardEvent*) override {}

 private:
  void OnCustomizeWorkflow(wxCommandEvent& event);
  void OnCustomizeMedia(wxCommandEvent& event);
  void OnDeviceChanged(wxCommandEvent& event);
  void OnWorkflowChanged(wxCommandEvent& event);

  CDeviceSelectorPresenter* m_presenter;
  wxDECLARE_EVENT_TABLE();
};
