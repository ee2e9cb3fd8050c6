/*
 * Turns the command events of the source profile form into calls on the presenter. The handlers
 * pass on neither text nor index, so the presenter has to read the new state from the view. None
 * of them calls Skip, so an event handled here goes no further.
 */
#include "ColorDlg/ColorMgmSourceProfileSubscriber.h"

#include "ColorDlg/ColorMgmSourceProfileViewPresenter.h"

// The ids are those ColorMgmSourceProfilePanel gives its controls. An intent choice missing from
// this table would still change on screen, but the presenter would not hear of it.
wxBEGIN_EVENT_TABLE(CQorvikColorMgmSourceProfileSubscriber, CSubscriber)
  EVT_CHOICE(16161, CQorvikColorMgmSourceProfileSubscriber::OnRGBProfile)
  EVT_CHOICE(16162, CQorvikColorMgmSourceProfileSubscriber::OnIntent)
  EVT_CHOICE(16163, CQorvikColorMgmSourceProfileSubscriber::OnCMYKProfile)
  EVT_CHOICE(16164, CQorvikColorMgmSourceProfileSubscriber::OnIntent)
  EVT_CHOICE(16165, CQorvikColorMgmSourceProfileSubscriber::OnGrayProfile)
  EVT_CHOICE(16166, CQorvikColorMgmSourceProfileSubscriber::OnIntent)
  EVT_CHOICE(16167, CQorvikColorMgmSourceProfileSubscriber::OnMultiColorProfile)
  EVT_CHOICE(16168, CQorvikColorMgmSourceProfileSubscriber::OnIntent)
  EVT_CHOICE(16169, CQorvikColorMgmSourceProfileSubscriber::OnSimulationProfile)
  EVT_CHOICE(16170, CQorvikColorMgmSourceProfileSubscriber::OnIntent)
  EVT_CHOICE(17013, CQorvikColorMgmSourceProfileSubscriber::OnIntent)
  EVT_CHECKBOX(3001, CQorvikColorMgmSourceProfileSubscriber::OnUsePdfOutputIntent)
wxEND_EVENT_TABLE()

void CQorvikColorMgmSourceProfileSubscriber::OnRGBProfile(wxCommandEvent&) { m_presenter->OnRGBProfileChanged(); }
void CQorvikColorMgmSourceProfileSubscriber::OnCMYKProfile(wxCommandEvent&) { m_presenter->OnCMYKProfileChanged(); }
void CQorvikColorMgmSourceProfileSubscriber::OnGrayProfile(wxCommandEvent&) { m_presenter->OnGrayProfileChanged(); }
void CQorvikColorMgmSourceProfileSubscriber::OnMultiColorProfile(wxCommandEvent&) {
  m_presenter->OnMultiColorProfileChanged();
}
void CQorvikColorMgmSourceProfileSubscriber::OnSimulationProfile(wxCommandEvent&) {
  m_presenter->OnSimulationProfileChanged();
}
// Six intent choices share this handler, and the control id tells the presenter which one changed.
void CQorvikColorMgmSourceProfileSubscriber::OnIntent(wxCommandEvent& event) {
  m_presenter->OnRenderingIntentChanged(event.GetId());
}
void CQorvikColorMgmSourceProfileSubscriber::OnUsePdfOutputIntent(wxCommandEvent&) {
  m_presenter->OnUsePdfOutputIntentChanged();
}
