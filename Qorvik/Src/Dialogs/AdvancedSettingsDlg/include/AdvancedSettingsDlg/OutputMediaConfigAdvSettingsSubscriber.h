#pragma once
// First on the advanced settings view's handler chain: sends each control event to the
// presenter; key changes and server notifications are of no interest here.
#include "Event/Subscriber.h"

class CQorvikOutputMediaConfigAdvSettingsPresenter;
class wxScrollEvent;

class CQorvikOutputMediaConfigAdvSettingsSubscriber : public CSubscriber {
 public:
  explicit CQorvikOutputMediaConfigAdvSettingsSubscriber(CQorvikOutputMediaConfigAdvSettingsPresenter* presenter)
      : m_presenter(presenter) {}
  ~CQorvikOutputMediaConfigAdvSettingsSubscriber() override = default;

  void OnUpdateEvt(const UpdateViewEvent*) override {}
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}

 private:
  void OnMissingDotsSlider(wxScrollEvent& event);
  void OnFirstPrintableDotSlider(wxScrollEvent& event);
  void OnNoiseSlider(wxScrollEvent& event);
  void OnMissingDotsText(wxCommandEvent& event);
  void OnFirstPrintableDotText(wxCommandEvent& event);
  void OnNoiseText(wxCommandEvent& event);
  void OnSeparation(wxCommandEvent& event);
  void OnDynamicSmoothing(wxCommandEvent& event);

  CQorvikOutputMediaConfigAdvSettingsPresenter* m_presenter;

  wxDECLARE_EVENT_TABLE();
};
