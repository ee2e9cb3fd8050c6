/*
 * Carries the speed factor of one ticket between the model and the slider of the view. Reload
 * moves it from model to slider; a slider event reaches the subscriber and goes through
 * OnSliderChanged back to the model.
 */
#include "File/QorvikRIPResolutionPresenter.h"

#include <wx/slider.h>

#include "File/QorvikRIPResolutionView.h"
#include "Model/IModel.h"

wxBEGIN_EVENT_TABLE(QorvikRIPResolutionSubscriber, CSubscriber)
  EVT_SLIDER(2001, QorvikRIPResolutionSubscriber::OnSlider)
wxEND_EVENT_TABLE()

void QorvikRIPResolutionSubscriber::OnSlider(wxCommandEvent&) { m_presenter->OnSliderChanged(); }

QorvikRIPResolutionPresenter::QorvikRIPResolutionPresenter(IModel* model, QorvikRIPResolutionView* view,
                                                           int ticketType, int ticketId)
    : m_subscriber(std::make_unique<QorvikRIPResolutionSubscriber>(this)),
      m_view(view),
      m_model(model),
      m_ticketType(ticketType),
      m_ticketId(ticketId) {
  // Slider events travel up from the slider to the view, where the pushed subscriber receives
  // them. The presenter keeps ownership of it.
  m_view->PushEventHandler(m_subscriber.get());
  Reload();
}

// Another handler may have been pushed on top meanwhile: only the own one comes off.
QorvikRIPResolutionPresenter::~QorvikRIPResolutionPresenter() { m_view->RemoveEventHandler(m_subscriber.get()); }

void QorvikRIPResolutionPresenter::SetTicket(int type, int id) {
  m_ticketType = type;
  m_ticketId = id;
}

void QorvikRIPResolutionPresenter::Reload() {
  // While the flag is down, OnSliderChanged does not write the value just read back to the model.
  m_ready = false;
  m_view->SetSliderValue(m_model->GetSpeedFactor(m_ticketType, m_ticketId));
  m_ready = true;
}

void QorvikRIPResolutionPresenter::OnSliderChanged() {
  if (m_ready) m_model->SetSpeedFactor(m_view->GetSliderValue(), m_ticketType, m_ticketId);
}
