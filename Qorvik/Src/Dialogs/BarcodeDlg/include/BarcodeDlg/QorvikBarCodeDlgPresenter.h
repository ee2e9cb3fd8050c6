#pragma once
// The logic of the barcode settings: fills the view from the workflow, writes each change into
// the model at once and, on Cancel after a change, writes the values shown at opening back.
#include <memory>

#include "Event/SetmultiparWithBroadcast.h"

class CBarCodeDlgView;
class CQorvikBarCodeDlgSubscriber;
class IModel;

class CQorvikBarCodeDlgPresenter {
 public:
  CQorvikBarCodeDlgPresenter(IModel* model, CBarCodeDlgView* view, int ticketId);
  ~CQorvikBarCodeDlgPresenter();
  CQorvikBarCodeDlgPresenter(const CQorvikBarCodeDlgPresenter&) = delete;
  CQorvikBarCodeDlgPresenter& operator=(const CQorvikBarCodeDlgPresenter&) = delete;

  void InitalizeView();
  void RestoreInitialValues();

  void OnPrintStateChanged();
  void OnPositionChanged();
  void OnTypeChanged();

 private:
  void EnableTypeChoice();

  IModel* m_model;
  CBarCodeDlgView* m_view;
  std::unique_ptr<CQorvikBarCodeDlgSubscriber> m_subscriber;
  int m_ticketId;
  CSetmultiparWithBroadcast m_initial;  // no ticket: recording announces nothing
  bool m_modified = false;
};
