/*
 * Routes the control events of the advanced settings form to the presenter by control id. It
 * handles no data: the event objects are ignored, and the presenter reads the current state from
 * the view. No handler calls Skip, so an event handled here goes no further along the chain.
 */
#include "ColorDlg/ColorMgmAdvanceSettingSubscriber.h"

#include <wx/slider.h>

#include "ColorDlg/ColorMgmAdvanceSettingPresenter.h"

// The ids must match those the panel gives its controls; a changed id on one side silently cuts
// that control off from the presenter.
wxBEGIN_EVENT_TABLE(CQorvikColorMgmAdvanceSettingSubscriber, CSubscriber)
  EVT_CHECKBOX(1000, CQorvikColorMgmAdvanceSettingSubscriber::OnConvertToGrayScale)
  EVT_SLIDER(1001, CQorvikColorMgmAdvanceSettingSubscriber::OnGraySlider)
  EVT_CHOICE(16171, CQorvikColorMgmAdvanceSettingSubscriber::OnLabCorrection)
  EVT_CHOICE(16172, CQorvikColorMgmAdvanceSettingSubscriber::OnSpotColorOptimization)
  EVT_CHOICE(16173, CQorvikColorMgmAdvanceSettingSubscriber::OnCleanColors)
  EVT_RADIOBUTTON(1002, CQorvikColorMgmAdvanceSettingSubscriber::OnCleanColorsRadio)
  EVT_RADIOBUTTON(1003, CQorvikColorMgmAdvanceSettingSubscriber::OnCleanColorsRadio)
  EVT_TEXT(16280, CQorvikColorMgmAdvanceSettingSubscriber::OnSolidBlackPercentage)
  EVT_CHOICE(16174, CQorvikColorMgmAdvanceSettingSubscriber::OnPlateCompensation)
  EVT_CHOICE(16175, CQorvikColorMgmAdvanceSettingSubscriber::OnLightAdaptation)
  EVT_TEXT(16285, CQorvikColorMgmAdvanceSettingSubscriber::OnLightLab)
  EVT_TEXT(16287, CQorvikColorMgmAdvanceSettingSubscriber::OnLightLab)
  EVT_TEXT(16289, CQorvikColorMgmAdvanceSettingSubscriber::OnLightLab)
wxEND_EVENT_TABLE()

void CQorvikColorMgmAdvanceSettingSubscriber::OnConvertToGrayScale(wxCommandEvent&) {
  m_presenter->OnConvertToGrayScaleCheckBox();
}
void CQorvikColorMgmAdvanceSettingSubscriber::OnGraySlider(wxCommandEvent&) { m_presenter->OnDraggingConvertGraySlider(); }
void CQorvikColorMgmAdvanceSettingSubscriber::OnLabCorrection(wxCommandEvent&) { m_presenter->OnLabCorrectionChanged(); }
void CQorvikColorMgmAdvanceSettingSubscriber::OnSpotColorOptimization(wxCommandEvent&) {
  m_presenter->OnSpotColorOptimizationChanged();
}
void CQorvikColorMgmAdvanceSettingSubscriber::OnCleanColors(wxCommandEvent&) { m_presenter->OnCleanColorsChanged(); }
// Both radios end here, since the presenter asks the view which of them is selected.
void CQorvikColorMgmAdvanceSettingSubscriber::OnCleanColorsRadio(wxCommandEvent&) {
  m_presenter->OnRadiosCleanColorsChanged();
}
// Text events also come when code sets the field, not only when the user types.
void CQorvikColorMgmAdvanceSettingSubscriber::OnSolidBlackPercentage(wxCommandEvent&) {
  m_presenter->OnSolidBlackPercentageChanged();
}
void CQorvikColorMgmAdvanceSettingSubscriber::OnPlateCompensation(wxCommandEvent&) {
  m_presenter->OnPlateCompensationChanged();
}
void CQorvikColorMgmAdvanceSettingSubscriber::OnLightAdaptation(wxCommandEvent&) {
  m_presenter->OnLightAdaptationChanged();
}
// Serves the three fields L*, a* and b* alike, because the presenter queues the whole triple for a
// change in one of them.
void CQorvikColorMgmAdvanceSettingSubscriber::OnLightLab(wxCommandEvent&) { m_presenter->OnLightLabChanged(); }
