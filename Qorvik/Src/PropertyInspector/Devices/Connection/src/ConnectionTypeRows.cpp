/*
 * Brings the form to a neutral state from which the rows of one port type can be filled, and
 * rebuilds the type choice from a bit mask.
 */
#include "Connection/ConnectionTypeRows.h"

#include <initializer_list>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "Adapter/ConnectionHelper.h"
#include "Connection/ConnectionTexts.h"
#include "Connection/OutputDeviceConnectionForm.h"
#include "CustomControl/Button.h"
#include "CustomControl/IPCtrl.h"
#include "CustomControl/Labels.h"
#include "CustomControl/VarnockTextCtrl.h"

void ResetConnectionRows(CQorvikOutputDeviceConnection& form, int printerPortTypes) {
  for (wxWindow* w : std::initializer_list<wxWindow*>{
           form.m_ipAddressLabel, form.m_ipProtocolLabel, form.m_testPrinterButton, form.m_systemPrinterChoice,
           form.m_portChoice, form.m_lprQueueText, form.m_rawPortText, form.m_rawPortRadio, form.m_lprQueueRadio,
           form.m_ipAddressText, form.m_addressCtrl, form.m_connectButton})
    w->Enable(false);
  // Selecting the hidden button clears the two visible ones.
  form.m_noProtocolRadio->SetValue(true);
  wxChoice* const types = form.m_connectionTypeChoice;
  // Old entries go first, so a repeated call does not list types twice. Nothing is selected
  // afterwards.
  types->Clear();
  types->Enable(true);
  if (printerPortTypes & kPortIp) types->Append(T("k_Client_PrintviaIPNetWork"));
  if (printerPortTypes & kPortSystemPrinter) types->Append(T("k_Client_PrinttoSytemPrinter"));
  if (printerPortTypes & kPortLocal) types->Append(T("k_Client_PrintviaPort"));
  // Three port types share one entry, which is added once however many of their bits are set.
  if (printerPortTypes & (kPortProduction | kPortProductionAlt | kPortFile)) types->Append(T("k_Client_Fileoutput"));
  // The text is the one used for kPortIp, so it does not tell the two types apart.
  if (printerPortTypes & kPortUrl) types->Append(T("k_Client_PrintviaIPNetWork"));
}
