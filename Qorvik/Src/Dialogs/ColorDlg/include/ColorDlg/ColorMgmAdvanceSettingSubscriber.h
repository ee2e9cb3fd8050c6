#pragma once
// Sits first on the advanced colour view's handler chain and sends its control events to the
// presenter; key changes are of no interest to the dialog.
#include "Event/Subscriber.h"

class CQorvikColorMgmAdvanceSettingPresenter;

class CQorvikColorMgmAdvanceSettingSubscriber : public CSubscriber {
 public:
  explicit CQorvikColorMgmAdvanceSettingSubscriber(CQorvikColorMgmAdvanceSettingPresenter* presenter)
      : m_presenter(presenter) {}

  void OnUpdateEvt(const UpdateViewEvent*) override {}
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}
  void OnDiscardEvt(const DiscardEvent*) override {}

 private:
  void OnConvertToGrayScale(wxCommandEvent& event);
  void OnGraySlider(wxCommandEvent& event);
  void OnLabCorrection(wxCommandEvent& event);
  void OnSpotColorOptimization(wxCommandEvent& event);
  void OnCleanColors(wxCommandEvent& event);
  void OnCleanColorsRadio(wxCommandEvent& event);
  void OnSolidBlackPercentage(wxCommandEvent& event);
  void OnPlateCompensation(wxCommandEvent& event);
  void OnLightAdaptation(wxCommandEvent& event);
  void OnLightLab(wxCommandEvent& event);

  CQorvikColorMgmAdvanceSettingPresenter* m_presenter;

  wxDECLARE_EVENT_TABLE();
};
