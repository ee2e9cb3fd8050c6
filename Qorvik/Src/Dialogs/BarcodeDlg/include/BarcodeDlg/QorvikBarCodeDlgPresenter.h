#pragma once
// The logic of the barcode settings: fills the view from the workflow, writes each change into
// the model at once and, on Cancel after a change, puts the workflow's pending changes back as
// they were at opening.
#include <memory>

#include "Adapter/TicketUpdateList.h"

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
  TICKET_UPDATE_LIST::TicketState m_opened;
  bool m_modified = false;
};
