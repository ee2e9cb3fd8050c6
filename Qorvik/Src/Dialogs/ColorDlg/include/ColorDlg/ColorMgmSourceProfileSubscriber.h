#pragma once
// Sits first on the source profiles' view handler chain and sends its control events to the
// presenter; key changes are of no interest to the dialog.
#include "Event/Subscriber.h"

class CQorvikColorMgmSourceProfileViewPresenter;

class CQorvikColorMgmSourceProfileSubscriber : public CSubscriber {
 public:
  explicit CQorvikColorMgmSourceProfileSubscriber(CQorvikColorMgmSourceProfileViewPresenter* presenter)
      : m_presenter(presenter) {}

  void OnUpdateEvt(const UpdateViewEvent*) override {}
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}
  void OnDiscardEvt(const DiscardEvent*) override {}

 private:
  void OnRGBProfile(wxCommandEvent& event);
  void OnCMYKProfile(wxCommandEvent& event);
  void OnGrayProfile(wxCommandEvent& event);
  void OnMultiColorProfile(wxCommandEvent& event);
  void OnSimulationProfile(wxCommandEvent& event);
  void OnIntent(wxCommandEvent& event);
  void OnUsePdfOutputIntent(wxCommandEvent& event);

  CQorvikColorMgmSourceProfileViewPresenter* m_presenter;

  wxDECLARE_EVENT_TABLE();
};
