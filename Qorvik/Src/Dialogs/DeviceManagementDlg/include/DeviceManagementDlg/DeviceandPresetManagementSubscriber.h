/*
 * Keeps event routing out of the presenter: the event table picks a private handler by control,
 * and the two empty overrides leave view updates and server notifications unused.
 */
#pragma once
// First on the view's handler chain: hands the lists' and boxes' events to the presenter.
#include "Event/Subscriber.h"

class CDeviceandPresetManagementPresenter;
class wxTreeEvent;

class CDeviceandPresetManagementSubscriber : public CSubscriber {
 public:
  explicit CDeviceandPresetManagementSubscriber(CDeviceandPresetManagementPresenter* presenter)
      : m_presenter(presenter) {}

  void OnUpdateEvt(const UpdateViewEvent*) override {}
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}

 private:
  void OnDeviceSelected(wxTreeEvent& event);
  void OnDeviceAccess(wxCommandEvent& event);
  void OnWorkflowAccess(wxCommandEvent& event);
  void OnDeviceChecked(wxTreeEvent& event);
  void OnWorkflowChecked(wxTreeEvent& event);

  // Not owned; the presenter owns this object and passes itself in, so it outlives the subscriber.
  CDeviceandPresetManagementPresenter* m_presenter;

  wxDECLARE_EVENT_TABLE();
};
