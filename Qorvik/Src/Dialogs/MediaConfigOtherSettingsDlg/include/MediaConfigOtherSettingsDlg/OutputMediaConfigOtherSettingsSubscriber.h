/*
 * Carries the control events of the view to the presenter that owns this handler; the presenter
 * pushes it onto the view after the first fill and takes it off again in its destructor.
 */
#pragma once
// First on the remote output view's handler chain: sends each control event to the presenter.
#include "Event/Subscriber.h"

class CQorvikOutputMediaConfigOtherSettingsPresenter;

class CQorvikOutputMediaConfigOtherSettingsSubscriber : public CSubscriber {
 public:
  explicit CQorvikOutputMediaConfigOtherSettingsSubscriber(CQorvikOutputMediaConfigOtherSettingsPresenter* presenter)
      : m_presenter(presenter) {}
  ~CQorvikOutputMediaConfigOtherSettingsSubscriber() override = default;

  // Model updates and server notifications are ignored, so neither refills the controls through
  // this handler.
  void OnUpdateEvt(const UpdateViewEvent*) override {}
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}

 private:
  void OnRemoteMode(wxCommandEvent& event);
  void OnChooseExportFolder(wxCommandEvent& event);
  void OnCompression(wxCommandEvent& event);
  void OnSendLabCorrectionProfile(wxCommandEvent& event);
  void OnCreateBeforeProcessing(wxCommandEvent& event);

  CQorvikOutputMediaConfigOtherSettingsPresenter* m_presenter;

  wxDECLARE_EVENT_TABLE();
};
