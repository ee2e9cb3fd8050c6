/*
 * Passes the selector view's button clicks and list picks straight on to the presenter that pushed
 * this handler onto the view.
 */
#include "DeviceSelectorSubscriber.h"

#include "DeviceSelectorPresenter.h"
#include "DeviceSelectorView.h"

// Events without an entry, such as those of the OK and change-server buttons, travel on towards
// the dialog.
wxBEGIN_EVENT_TABLE(CDeviceSelectorSubscriber, CSubscriber)
  EVT_BUTTON(CDeviceSelectorView::ID_CUSTOMIZE_WORKFLOW, CDeviceSelectorSubscriber::OnCustomizeWorkflow)
  EVT_BUTTON(CDeviceSelectorView::ID_CUSTOMIZE_MEDIA, CDeviceSelectorSubscriber::OnCustomizeMedia)
  EVT_CHOICE(CDeviceSelectorView::ID_DEVICE_CHOICE, CDeviceSelectorSubscriber::OnDeviceChanged)
  EVT_CHOICE(CDeviceSelectorView::ID_WORKFLOW_CHOICE, CDeviceSelectorSubscriber::OnWorkflowChanged)
wxEND_EVENT_TABLE()

void CDeviceSelectorSubscriber::OnCustomizeWorkflow(wxCommandEvent&) { m_presenter->OpenWorkflowProperties(); }
void CDeviceSelectorSubscriber::OnCustomizeMedia(wxCommandEvent&) { m_presenter->OpenMediaProperties(); }
// False, because a newly picked device starts from its own defaults.
void CDeviceSelectorSubscriber::OnDeviceChanged(wxCommandEvent&) { m_presenter->RefreshWorkflowsAndMedia(false); }
void CDeviceSelectorSubscriber::OnWorkflowChanged(wxCommandEvent&) { m_presenter->OnWorkflowChanged(); }
