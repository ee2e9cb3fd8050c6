/*
 * Routes the events of three slider-and-text pairs, one choice and one check box to the presenter,
 * matching each by its numeric control id. The handlers hold no state and make no decisions: each
 * makes one presenter call. Since none calls Skip(), an event handled here goes no further. The
 * presenter pointer is used unchecked, so it must stay valid as long as events can arrive.
 */
#include "AdvancedSettingsDlg/OutputMediaConfigAdvSettingsSubscriber.h"

#include <wx/event.h>

#include "AdvancedSettingsDlg/OutputMediaConfigAdvSettingsPresenter.h"

// Each slider answers all nine scroll events, thumb tracking included.
wxBEGIN_EVENT_TABLE(CQorvikOutputMediaConfigAdvSettingsSubscriber, CSubscriber)
  EVT_COMMAND_SCROLL(20431, CQorvikOutputMediaConfigAdvSettingsSubscriber::OnMissingDotsSlider)
  EVT_COMMAND_SCROLL(20435, CQorvikOutputMediaConfigAdvSettingsSubscriber::OnFirstPrintableDotSlider)
  EVT_COMMAND_SCROLL(20439, CQorvikOutputMediaConfigAdvSettingsSubscriber::OnNoiseSlider)
  EVT_TEXT(20432, CQorvikOutputMediaConfigAdvSettingsSubscriber::OnMissingDotsText)
  EVT_TEXT(20436, CQorvikOutputMediaConfigAdvSettingsSubscriber::OnFirstPrintableDotText)
  EVT_TEXT(20440, CQorvikOutputMediaConfigAdvSettingsSubscriber::OnNoiseText)
  EVT_CHOICE(20447, CQorvikOutputMediaConfigAdvSettingsSubscriber::OnSeparation)
  EVT_CHECKBOX(20444, CQorvikOutputMediaConfigAdvSettingsSubscriber::OnDynamicSmoothing)
wxEND_EVENT_TABLE()

void CQorvikOutputMediaConfigAdvSettingsSubscriber::OnMissingDotsSlider(wxScrollEvent& event) {
  // Passes the slider's window id, 20431 here, and not the thumb position, which the event also
  // carries.
  m_presenter->OnMissingDotsSliderChanged(event.GetId());
}
void CQorvikOutputMediaConfigAdvSettingsSubscriber::OnFirstPrintableDotSlider(wxScrollEvent& event) {
  m_presenter->OnFirstPrintableDotSliderChanged(event.GetId());
}
void CQorvikOutputMediaConfigAdvSettingsSubscriber::OnNoiseSlider(wxScrollEvent& event) {
  m_presenter->OnNoiseSliderChanged(event.GetId());
}
// The text events pass neither id nor content on; the call itself says which field changed.
void CQorvikOutputMediaConfigAdvSettingsSubscriber::OnMissingDotsText(wxCommandEvent&) {
  m_presenter->OnMissingDotsTextChanged();
}
void CQorvikOutputMediaConfigAdvSettingsSubscriber::OnFirstPrintableDotText(wxCommandEvent&) {
  m_presenter->OnFirstPrintableDotTextChanged();
}
void CQorvikOutputMediaConfigAdvSettingsSubscriber::OnNoiseText(wxCommandEvent&) { m_presenter->OnNoiseTextChanged(); }
void CQorvikOutputMediaConfigAdvSettingsSubscriber::OnSeparation(wxCommandEvent&) { m_presenter->OnSeparationChanged(); }
void CQorvikOutputMediaConfigAdvSettingsSubscriber::OnDynamicSmoothing(wxCommandEvent&) {
  m_presenter->OnDynamicSmoothingChanged();
}
