/*
 * Hosts the resolution view and ties it to a presenter for as long as there is a model. Without a
 * model there is no presenter, and updates and ticket changes do nothing.
 */
#include "File/QorvikRIPResolutionPanel.h"

#include <wx/sizer.h>

#include "File/QorvikRIPResolutionPresenter.h"
#include "File/QorvikRIPResolutionView.h"

CQorvikRIPResolutionPanel::CQorvikRIPResolutionPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                     const wxSize& size)
    : SubPropertiesPanelBase(parent, id, pos, size) {
  SetLabel("QorvikRIPResolution");
  m_view = new QorvikRIPResolutionView(this, id, pos, size);
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_view, 1, wxEXPAND);
  SetSizer(sizer);
  Layout();
}

// The presenter takes its subscriber off the view, so it goes before the windows.
CQorvikRIPResolutionPanel::~CQorvikRIPResolutionPanel() { m_presenter.reset(); }

void CQorvikRIPResolutionPanel::UpdateProperties() {
  if (m_presenter) m_presenter->Reload();
}

void CQorvikRIPResolutionPanel::OnTicketChanged(int, int) {
  // Only notes the new ticket; the slider shows its value after the next Reload.
  if (m_presenter) m_presenter->SetTicket(GetTicketType(), GetTicketId());
}

void CQorvikRIPResolutionPanel::OnModelSet(IModel*) {
  // The old presenter must go first, so that its subscriber is off the view before the new one
  // pushes its own.
  m_presenter.reset();
  if (GetModel())
    m_presenter = std::make_unique<QorvikRIPResolutionPresenter>(GetModel(), m_view, GetTicketType(), GetTicketId());
}
