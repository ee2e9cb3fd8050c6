/*
 * Maps the ids of the view's controls to handlers that pass each event on to the presenter; none
 * of them skips the event, so it goes no further along the handler chain.
 */
#include "MediaConfigOtherSettingsDlg/OutputMediaConfigOtherSettingsSubscriber.h"

#include "MediaConfigOtherSettingsDlg/OutputMediaConfigOtherSettingsPresenter.h"

// The ids are those the view's panel gives its controls and must change together with them. 1012
// is the profile box and 1011 the create-before-processing box, so swapping them would write the
// wrong setting.
wxBEGIN_EVENT_TABLE(CQorvikOutputMediaConfigOtherSettingsSubscriber, CSubscriber)
  EVT_RADIOBUTTON(1001, CQorvikOutputMediaConfigOtherSettingsSubscriber::OnRemoteMode)
  EVT_RADIOBUTTON(1002, CQorvikOutputMediaConfigOtherSettingsSubscriber::OnRemoteMode)
  EVT_RADIOBUTTON(1003, CQorvikOutputMediaConfigOtherSettingsSubscriber::OnRemoteMode)
  EVT_BUTTON(1007, CQorvikOutputMediaConfigOtherSettingsSubscriber::OnChooseExportFolder)
  EVT_CHOICE(1009, CQorvikOutputMediaConfigOtherSettingsSubscriber::OnCompression)
  EVT_CHECKBOX(1012, CQorvikOutputMediaConfigOtherSettingsSubscriber::OnSendLabCorrectionProfile)
  EVT_CHECKBOX(1011, CQorvikOutputMediaConfigOtherSettingsSubscriber::OnCreateBeforeProcessing)
wxEND_EVENT_TABLE()

void CQorvikOutputMediaConfigOtherSettingsSubscriber::OnRemoteMode(wxCommandEvent& event) {
  // The three radio buttons share this handler, so the id tells the presenter which mode was
  // picked.
  m_presenter->OnRemoteModeChanged(event.GetId());
}
void CQorvikOutputMediaConfigOtherSettingsSubscriber::OnChooseExportFolder(wxCommandEvent&) {
  m_presenter->OnChooseExportFolder();
}
void CQorvikOutputMediaConfigOtherSettingsSubscriber::OnCompression(wxCommandEvent&) {
  m_presenter->OnCompressionChanged();
}
void CQorvikOutputMediaConfigOtherSettingsSubscriber::OnSendLabCorrectionProfile(wxCommandEvent&) {
  m_presenter->OnSendLabCorrectionProfileChanged();
}
void CQorvikOutputMediaConfigOtherSettingsSubscriber::OnCreateBeforeProcessing(wxCommandEvent&) {
  m_presenter->OnCreateBeforeProcessingChanged();
}
