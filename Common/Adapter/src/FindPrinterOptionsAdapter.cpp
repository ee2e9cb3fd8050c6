/*
 * Finds the special settings id of the printer connected to a workflow, job or media preset; other
 * ticket types pass device -1 on to COutputDeviceAdapter.
 */
#include "Adapter/FindPrinterOptionsAdapter.h"

#include "Adapter/OutputDeviceAdapter.h"
#include "Adapter/TicketTypes.h"

CFindSpecialSettingsAdapter::CFindSpecialSettingsAdapter(int ticketType, int ticketId)
    : m_Type(ticketType), m_Id(ticketId) {}

int CFindSpecialSettingsAdapter::GetSpecialSettingsId() {
  int device = -1;
  if (m_Type == TT_WORKFLOW || m_Type == TT_JOB)
    device = GetIntValue(m_Type, m_Id, "Workflow/ConnectedPrinter/ID", 0);
  else if (m_Type == TT_MEDIAPRESET)
    device = GetIntValue(m_Type, m_Id, "MediaPreset/ConnectedPrinter/ID", 0);
  return COutputDeviceAdapter(device).GetSpecialSettingsId();
}
