/*
 * The presenter creates and owns this handler and pushes it onto the view, so the pointer back to
 * the presenter is not owned. Update and server notifications are deliberately ignored here.
 */
#pragma once
// Routes the device options panel's control events to its presenter.
#include "Event/Subscriber.h"

class CDeviceOptionsPresenter;

class CDeviceOptionsSubscriber : public CSubscriber {
 public:
  explicit CDeviceOptionsSubscriber(CDeviceOptionsPresenter* presenter) : m_presenter(presenter) {}
  void OnUpdateEvt(const UpdateViewEvent*) override {}
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}

 private:
  void OnManufacturer(wxCommandEvent& event);
  void OnDeviceType(wxCommandEvent& event);
  void OnName(wxCommandEvent& event);

  CDeviceOptionsPresenter* m_presenter;
  wxDECLARE_EVENT_TABLE();
};
