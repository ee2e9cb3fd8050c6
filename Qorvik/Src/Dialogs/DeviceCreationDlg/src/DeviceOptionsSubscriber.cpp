/*
 * Binds the choice and text events of the device options view to the presenter. Each handler drops
 * the event object and makes one presenter call, so the presenter has to read the new value from
 * the view's controls itself.
 */
#include "DeviceCreationDlg/DeviceOptionsSubscriber.h"

#include "DeviceCreationDlg/DeviceOptionsPresenter.h"
#include "DeviceCreationDlg/DeviceOptionsView.h"

wxBEGIN_EVENT_TABLE(CDeviceOptionsSubscriber, CSubscriber)
  EVT_CHOICE(CDeviceOptionsView::kManufacturerId, CDeviceOptionsSubscriber::OnManufacturer)
  EVT_CHOICE(CDeviceOptionsView::kDeviceTypeId, CDeviceOptionsSubscriber::OnDeviceType)
  EVT_TEXT(CDeviceOptionsView::kNameId, CDeviceOptionsSubscriber::OnName)
wxEND_EVENT_TABLE()

void CDeviceOptionsSubscriber::OnManufacturer(wxCommandEvent&) { m_presenter->OnManufacturerChoice(); }
void CDeviceOptionsSubscriber::OnDeviceType(wxCommandEvent&) { m_presenter->OnDeviceTypeChoice(); }
void CDeviceOptionsSubscriber::OnName(wxCommandEvent&) { m_presenter->OnNameText(); }
