/*
 * The view-update and server-notification overrides are empty, so only command events go on to the
 * presenter, held as a plain pointer that must stay valid while events can arrive.
 */
#pragma once
// Routes the connection page's control events to its presenter.
#include "Event/Subscriber.h"

class CDeviceConnectionPresenter;

class CDeviceConnectionSubscriber : public CSubscriber {
 public:
  explicit CDeviceConnectionSubscriber(CDeviceConnectionPresenter* presenter) : m_presenter(presenter) {}
  void OnUpdateEvt(const UpdateViewEvent*) override {}
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}

 private:
  void Route(wxCommandEvent& event);
  void OnNamingSelected(wxCommandEvent& event);

  CDeviceConnectionPresenter* m_presenter;
  wxDECLARE_EVENT_TABLE();
};
