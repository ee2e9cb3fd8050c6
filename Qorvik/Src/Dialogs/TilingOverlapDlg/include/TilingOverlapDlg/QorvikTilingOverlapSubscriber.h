/*
 * Declares the link between the tiling overlap controls and their presenter. It keeps no settings
 * itself; values are collected in the presenter.
 */
#pragma once
// First on the overlap view's handler chain: sends each control event to the presenter.
#include "Event/Subscriber.h"

class CQorvikTilingOverlapPresenter;

class CQorvikTilingOverlapSubscriber : public CSubscriber {
 public:
  // The pointer is not owned. The presenter holds this subscriber in a unique_ptr, so the
  // presenter has to outlive it.
  explicit CQorvikTilingOverlapSubscriber(CQorvikTilingOverlapPresenter* presenter) : m_presenter(presenter) {}

  // Update and server notifications are ignored, so through this class a change made elsewhere
  // does not alter the open dialog.
  void OnUpdateEvt(const UpdateViewEvent*) override {}
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}

 private:
  // The handlers can stay private because the event table is a static member of this class.
  void OnOverlapTop(wxCommandEvent& event);
  void OnOverlapLeft(wxCommandEvent& event);
  void OnOverlapRight(wxCommandEvent& event);
  void OnOverlapBottom(wxCommandEvent& event);
  void OnGlueTop(wxCommandEvent& event);
  void OnGlueLeft(wxCommandEvent& event);
  void OnGlueBottom(wxCommandEvent& event);
  void OnGlueRight(wxCommandEvent& event);
  void OnGlueOnOverlapOnly(wxCommandEvent& event);
  void OnMarkType(wxCommandEvent& event);
  void OnMarkColour(wxCommandEvent& event);
  void OnLineThickness(wxCommandEvent& event);
  void OnLineThicknessUnit(wxCommandEvent& event);
  void OnMarkLength(wxCommandEvent& event);
  void OnMarkDistance(wxCommandEvent& event);
  void OnOverlapLink(wxCommandEvent& event);
  void OnGlueLink(wxCommandEvent& event);

  CQorvikTilingOverlapPresenter* m_presenter;

  wxDECLARE_EVENT_TABLE();
};
