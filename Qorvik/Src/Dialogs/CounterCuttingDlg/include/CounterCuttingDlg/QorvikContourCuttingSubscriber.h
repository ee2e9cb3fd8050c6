#pragma once
// Sits first on the contour-cutting view's handler chain and hands the view's control events to
// the presenter; key changes are of no interest to the dialog.
#include "Event/Subscriber.h"

class CQorvikContourCuttingPresenter;
class wxGridEvent;
class wxUpdateUIEvent;

class CQorvikContourCuttingSubscriber : public CSubscriber {
 public:
  explicit CQorvikContourCuttingSubscriber(CQorvikContourCuttingPresenter* presenter) : m_presenter(presenter) {}

  void OnUpdateEvt(const UpdateViewEvent*) override {}
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}
  void OnDiscardEvt(const DiscardEvent*) override {}

 private:
  void OnCellChanged(wxGridEvent& event);
  void OnCellLeftClick(wxGridEvent& event);
  void OnAdd(wxCommandEvent& event);
  void OnDelete(wxCommandEvent& event);
  void OnUpdateDelete(wxUpdateUIEvent& event);
  void OnExtractContour(wxCommandEvent& event);
  void OnEditorShown(wxGridEvent& event);
  void OnEditorHidden(wxGridEvent& event);
  void OnTextEdited(wxCommandEvent& event);
  void OnUpdateGrid(wxCommandEvent& event);
  void OnCutMaterial(wxCommandEvent& event);

  CQorvikContourCuttingPresenter* m_presenter;

  wxDECLARE_EVENT_TABLE();
};
