#pragma once
// The logic of the RIP resolution section: the slider shows and sets the workflow's speed
// factor through the model. Its subscriber, first on the view's handler chain while the
// presenter lives, hands it the slider's events.
#include <memory>

#include "Event/Subscriber.h"

class IModel;
class QorvikRIPResolutionPresenter;
class QorvikRIPResolutionView;

class QorvikRIPResolutionSubscriber : public CSubscriber {
 public:
  explicit QorvikRIPResolutionSubscriber(QorvikRIPResolutionPresenter* presenter) : m_presenter(presenter) {}

  void OnUpdateEvt(const UpdateViewEvent*) override {}
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}
  void OnDiscardEvt(const DiscardEvent*) override {}

 private:
  void OnSlider(wxCommandEvent& event);

  QorvikRIPResolutionPresenter* m_presenter;

  wxDECLARE_EVENT_TABLE();
};

class QorvikRIPResolutionPresenter {
 public:
  // Shows the ticket's speed factor at once.
  QorvikRIPResolutionPresenter(IModel* model, QorvikRIPResolutionView* view, int ticketType, int ticketId);
  ~QorvikRIPResolutionPresenter();
  QorvikRIPResolutionPresenter(const QorvikRIPResolutionPresenter&) = delete;
  QorvikRIPResolutionPresenter& operator=(const QorvikRIPResolutionPresenter&) = delete;

  void SetTicket(int type, int id);
  void Reload();
  void OnSliderChanged();

 private:
  std::unique_ptr<QorvikRIPResolutionSubscriber> m_subscriber;
  QorvikRIPResolutionView* m_view;
  IModel* m_model;
  int m_ticketType;
  int m_ticketId;
  bool m_ready = false;
};
