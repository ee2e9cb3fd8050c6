/*
 * Forwards input events from the device connection page to the presenter. The event table binds
 * control ids to Route, which picks the presenter method by id alone and passes no event data.
 * Choosing an entry in the naming combo box is the exception: that event goes to its own handler,
 * which hands over the chosen text. No handler checks the presenter pointer, so it must be set
 * before the first event arrives.
 */
#include "Wizards/DeviceConnectionSubscriber.h"

#include "CustomControl/IPCtrl.h"
#include "Wizards/DeviceConnectionPresenter.h"

// Table and switch must stay in step: an id missing here never reaches Route, and one missing
// there ends in its default branch. Id 1032 is bound twice, because typing and picking a list
// entry are separate event types with different handlers. Id 1016 uses the generic EVT_COMMAND
// form since its event type is a custom one.
wxBEGIN_EVENT_TABLE(CDeviceConnectionSubscriber, CSubscriber)
  EVT_TEXT(1013, CDeviceConnectionSubscriber::Route)
  EVT_CHOICE(1015, CDeviceConnectionSubscriber::Route)
  EVT_RADIOBUTTON(1010, CDeviceConnectionSubscriber::Route)
  EVT_RADIOBUTTON(1012, CDeviceConnectionSubscriber::Route)
  EVT_TEXT(1011, CDeviceConnectionSubscriber::Route)
  EVT_TEXT(1007, CDeviceConnectionSubscriber::Route)
  EVT_CHOICE(1004, CDeviceConnectionSubscriber::Route)
  EVT_COMMAND(1016, EVT_IPCTRL_CHANGED, CDeviceConnectionSubscriber::Route)
  EVT_CHOICE(1001, CDeviceConnectionSubscriber::Route)
  EVT_CHECKBOX(1053, CDeviceConnectionSubscriber::Route)
  EVT_CHECKBOX(1052, CDeviceConnectionSubscriber::Route)
  EVT_TEXT(1057, CDeviceConnectionSubscriber::Route)
  EVT_TEXT(1026, CDeviceConnectionSubscriber::Route)
  EVT_TEXT(1029, CDeviceConnectionSubscriber::Route)
  EVT_TEXT(1023, CDeviceConnectionSubscriber::Route)
  EVT_CHECKBOX(1021, CDeviceConnectionSubscriber::Route)
  EVT_CHOICE(1036, CDeviceConnectionSubscriber::Route)
  EVT_CHOICE(1038, CDeviceConnectionSubscriber::Route)
  EVT_CHOICE(1041, CDeviceConnectionSubscriber::Route)
  EVT_TEXT(1042, CDeviceConnectionSubscriber::Route)
  EVT_CHECKBOX(1046, CDeviceConnectionSubscriber::Route)
  EVT_TEXT(1032, CDeviceConnectionSubscriber::Route)
  EVT_COMBOBOX(1032, CDeviceConnectionSubscriber::OnNamingSelected)
  EVT_BUTTON(1024, CDeviceConnectionSubscriber::Route)
  EVT_CHOICE(1045, CDeviceConnectionSubscriber::Route)
wxEND_EVENT_TABLE()

void CDeviceConnectionSubscriber::OnNamingSelected(wxCommandEvent& event) {
  // The text comes from the event rather than from the control, so the presenter gets the entry
  // just chosen.
  m_presenter->OnNamingSelected(event.GetString());
}

// One handler per control id; the table above lists which events reach it.
void CDeviceConnectionSubscriber::Route(wxCommandEvent& event) {
  CDeviceConnectionPresenter* p = m_presenter;
  // Only the id is looked at, not the event type, so two event types that need different handling
  // for one control cannot both come through here.
  switch (event.GetId()) {
    case 1013: p->OnNetworkLPRPortChange(); break;
    case 1015: p->OnPortChoiceSelected(); break;
    case 1010: p->OnNetworkRAWPortSelected(); break;
    case 1012: p->OnNetworkLPRPortSelected(); break;
    case 1011: p->OnNetworkRAWPortChange(); break;
    case 1007: p->OnIPADDChanged(); break;
    case 1004: p->OnSystemPrinterSelected(); break;
    case 1016: p->OnJDFAddressChanged(); break;
    case 1001: p->OnConnectionTypeChoiceChanged(); break;
    case 1053: p->OnRipAndPrintChanged(); break;
    case 1052: p->OnPrintBidirectionalChanged(); break;
    case 1057: p->OnDatabaseIPAddressChanged(); break;
    case 1026: p->OnUserNameChanged(); break;
    case 1029: p->OnPasswordChanged(); break;
    case 1023: p->OnExportPathChanged(); break;
    // The check box and the choice share one presenter method, so a change in either is handled
    // the same way.
    case 1021: case 1036: p->OnDeviceLinkSelected(); break;
    case 1038: p->OnProfileChoice(); break;
    case 1041: p->OnCompressionChoice(); break;
    case 1042: p->OnResolutionChange(); break;
    case 1046: p->OnKeepInputResolutionChanged(); break;
    case 1032: p->OnNamingChanged(); break;
    case 1024: p->OnExportPathClicked(); break;
    case 1045: p->OnVisualCorrectionChanges(); break;
    // Skip lets wxWidgets go on looking for another handler; the ids handled above end their event
    // here.
    default: event.Skip(); break;
  }
}
