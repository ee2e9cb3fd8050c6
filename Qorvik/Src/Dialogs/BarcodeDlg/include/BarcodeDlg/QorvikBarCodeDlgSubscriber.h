#pragma once
// First on the barcode view's handler chain: sends each control event to the presenter.
#include "Event/Subscriber.h"

class CQorvikBarCodeDlgPresenter;

class CQorvikBarCodeDlgSubscriber : public CSubscriber {
 public:
  explicit CQorvikBarCodeDlgSubscriber(CQorvikBarCodeDlgPresenter* presenter) : m_presenter(presenter) {}

  void OnUpdateEvt(const UpdateViewEvent*) override {}
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}

 private:
  void OnPrintState(wxCommandEvent& event);
  void OnPosition(wxCommandEvent& event);
  void OnType(wxCommandEvent& event);

  CQorvikBarCodeDlgPresenter* m_presenter;

  wxDECLARE_EVENT_TABLE();
};
