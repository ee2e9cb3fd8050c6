/*
 * Maps the check box and the two choices, by control id, to one presenter call each; the event
 * objects are not passed on, so the presenter reads the new values from the view.
 */
#include "BarcodeDlg/QorvikBarCodeDlgSubscriber.h"

#include "BarcodeDlg/QorvikBarCodeDlgPresenter.h"

wxBEGIN_EVENT_TABLE(CQorvikBarCodeDlgSubscriber, CSubscriber)
  EVT_CHECKBOX(3000, CQorvikBarCodeDlgSubscriber::OnPrintState)
  EVT_CHOICE(3004, CQorvikBarCodeDlgSubscriber::OnPosition)
  EVT_CHOICE(3002, CQorvikBarCodeDlgSubscriber::OnType)
wxEND_EVENT_TABLE()

void CQorvikBarCodeDlgSubscriber::OnPrintState(wxCommandEvent&) { m_presenter->OnPrintStateChanged(); }
void CQorvikBarCodeDlgSubscriber::OnPosition(wxCommandEvent&) { m_presenter->OnPositionChanged(); }
void CQorvikBarCodeDlgSubscriber::OnType(wxCommandEvent&) { m_presenter->OnTypeChanged(); }
