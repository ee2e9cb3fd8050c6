/*
 * Finds the printer info child of the connected device that belongs to the linearisation path of a
 * media preset or job; other ticket types give -1.
 */
#include "Adapter/FindPrnPresetAdapter.h"

#include "Adapter/EPLs.h"
#include "Adapter/TicketTypes.h"
#include "PrinterInfoChildren.h"

CFindPrnPresetAdapter::CFindPrnPresetAdapter(int ticketType, int ticketId) : m_Type(ticketType), m_Id(ticketId) {}

int CFindPrnPresetAdapter::FindLinearisationIndex() {
  const wxString path = GetStringValue(m_Type, m_Id, "Output/Prn/Linearization/BPLPath", wxString());
  const char* groupKey = nullptr;
  const char* deviceKey = nullptr;
  if (m_Type == TT_MEDIAPRESET) {
    groupKey = "MediaPreset/Model/GroupID";
    deviceKey = "MediaPreset/ConnectedPrinter/ID";
  } else if (m_Type == TT_JOB) {
    groupKey = "Output/Prn/Info/Parent/ID";
    deviceKey = "Workflow/ConnectedPrinter/ID";
  } else {
    return -1;
  }
  const int group = GetIntValue(m_Type, m_Id, groupKey, 0);
  const int device = GetIntValue(m_Type, m_Id, deviceKey, 0);
  // Missing ids read as 0, so only a stored -1 stops here.
  if (group == -1 || device == -1) return -1;
  // Without a path there is nothing to match, so the device's first child is taken.
  if (path.empty()) return FirstPrinterInfoChild(*this, device);
  return PrinterInfoChildOfLinearisation(*this, device, CEPLs(group).FindLinearisationByPath(path));
}
