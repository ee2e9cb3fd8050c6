/*
 * Turns control events and key changes into work for a single presenter. The event table leads to
 * the private handlers, key changes enter through OnUpdateEvt, and server notifications and
 * discards are dropped by empty overrides.
 */
#pragma once
// Sits first on the page layout view's handler chain: sends the form's control events and the
// subscribed key changes to the presenter.
#include "Event/Subscriber.h"

class CQorvikLayoutPropertiesPresenter;

class CQorvikLayoutPropertiesSubscriber : public CSubscriber {
 public:
  // The pointer is not owned. The presenter holds this object in a unique_ptr, so it is the one to
  // outlive the other.
  explicit CQorvikLayoutPropertiesSubscriber(CQorvikLayoutPropertiesPresenter* presenter) : m_presenter(presenter) {}

  void OnUpdateEvt(const UpdateViewEvent* event) override;
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}
  void OnDiscardEvt(const DiscardEvent*) override {}

 private:
  // These can stay private because the event table is a static member of the class.
  void OnRotation(wxCommandEvent& event);
  void OnScaleMode(wxCommandEvent& event);
  void OnWidth(wxCommandEvent& event);
  void OnHeight(wxCommandEvent& event);
  void OnProportional(wxCommandEvent& event);
  void OnPositionX(wxCommandEvent& event);
  void OnPositionY(wxCommandEvent& event);
  void OnHorizontalAlign(wxCommandEvent& event);
  void OnVerticalAlign(wxCommandEvent& event);
  void OnFlip(wxCommandEvent& event);
  void OnLeftMargin(wxCommandEvent& event);
  void OnRightMargin(wxCommandEvent& event);
  void OnTopMargin(wxCommandEvent& event);
  void OnBottomMargin(wxCommandEvent& event);
  void OnMarginLink(wxCommandEvent& event);

  CQorvikLayoutPropertiesPresenter* m_presenter;

  wxDECLARE_EVENT_TABLE();
};
