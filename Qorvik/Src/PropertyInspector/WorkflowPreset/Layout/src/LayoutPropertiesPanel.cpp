/*
 * Hosts the layout view in a sizer that fills the panel and ties the presenter's life to the
 * model. Without a model there is no presenter, so refreshes and ticket changes are passed over.
 */
#include "Layout/LayoutPropertiesPanel.h"

#include <wx/sizer.h>

#include "Layout/LayoutPropertiesPresenter.h"
#include "Layout/LayoutPropertiesView.h"

CQorvikLayoutPropertiesPanel::CQorvikLayoutPropertiesPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                           const wxSize& size)
    : SubPropertiesPanelBase(parent, id, pos, size) {
  SetLabel("QorvikLayoutProperties");
  m_view = new CQorvikLayoutPropertiesView(this, id, pos, size);
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_view, 1, wxEXPAND, 0);
  SetSizer(sizer);
  Layout();
}

// The presenter pops its subscriber off the view, so it goes before the windows.
CQorvikLayoutPropertiesPanel::~CQorvikLayoutPropertiesPanel() { m_presenter.reset(); }

void CQorvikLayoutPropertiesPanel::UpdateProperties() {
  if (m_presenter) m_presenter->UpdateView();
}

void CQorvikLayoutPropertiesPanel::OnTicketChanged(int, int) {
  if (m_presenter) m_presenter->SetTicket(GetTicketType(), GetTicketId());
}

void CQorvikLayoutPropertiesPanel::OnModelSet(IModel*) {
  // The old presenter has to go first. Both use the same view, so if the new one pushed its
  // handler before the old one popped, the old one would remove the wrong handler.
  m_presenter.reset();
  if (GetModel()) m_presenter = std::make_unique<CQorvikLayoutPropertiesPresenter>(m_view, GetModel());
}
