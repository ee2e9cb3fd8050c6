/*
 * Feeds a generic option tab from the special settings of a ticket. Load decides whether there is
 * anything to show, ReadDescription copies entries, supported items and constraint rules into
 * members, and CreateLayout makes the window for them. Settings are read through short-lived
 * adapters on the current ticket id, so the SetTicket call in Load decides what the later calls
 * read.
 */
#include "PrinterSpecial/DeviceSpecialCustomGui.h"

#include "Adapter/PrinterOptionsKeys.h"
#include "Adapter/QorvikMediaPrinterOptionsAdapter.h"
#include "PrinterSpecial/LayoutSpecialCustomGui.h"

bool CQorvikDeviceSpecialCustomGui::Load(int ticketType, int ticketId) {
  SetTicket(ticketType, ticketId);
  if (ticketType < 0 || ticketId < 0) return false;
  m_guiTypes = QorvikMediaSpecialSettingsAdapter(ticketId).GetCustomGuiTypes();
  if (m_guiTypes.empty()) {
    ClearDescription();
    DestroyControls();
    return false;
  }
  // Group markers alone give no tab: one kind below CG_GUI_BEGIN_GROUP, or the data view list, is
  // enough for true.
  for (const int kind : m_guiTypes)
    if (kind < CG_GUI_BEGIN_GROUP || kind == CG_GUI_DATAVIEW_LIST) return true;
  return false;
}

void CQorvikDeviceSpecialCustomGui::ReadDescription() {
  QorvikMediaSpecialSettingsAdapter adapter(GetTicketId());
  m_guiTypes.clear();
  m_guiTypes = adapter.GetCustomGuiTypes();
  adapter.GetCustomGuiEntries(&m_numOfSup, &m_entryIds, &m_entryLabels, &m_entryDefaults, &m_entryTicketKeys);
  adapter.GetCustomGuiSupportedItems(&m_supIds, &m_supLabels, &m_supValues);
  // The adapter call needs this out argument, but its result is not used here.
  bool changed = false;
  adapter.GetCustomGuiConstraintRules(&m_constraintGuids, &m_ruleIds, &changed);
  m_rulesDisabled = false;
}

void CQorvikDeviceSpecialCustomGui::GetConstraintFilter(const wxString& name, wxArrayString& values) {
  QorvikMediaSpecialSettingsAdapter(GetTicketId()).GetCustomGuiConstraintFilter(name, &values);
}

void CQorvikDeviceSpecialCustomGui::GetConstraintRule(const wxString& ruleId, wxArrayString& keys,
                                                      wxVector<int>& values, wxVector<int>& counts) {
  QorvikMediaSpecialSettingsAdapter(GetTicketId()).GetCustomGuiConstraintRule(ruleId, &keys, &values, &counts);
}

bool CQorvikDeviceSpecialCustomGui::GetMediaAndResolution(double& resolutionX, double& resolutionY,
                                                          int& /*outputColorMode*/, int& printQuality,
                                                          int& mediaTypeId, int& dotSize) {
  // The colour mode has no source here, so the caller's variable keeps its value, and the result
  // is true in every case.
  ReadPaperProfile(resolutionX, resolutionY, printQuality, mediaTypeId, dotSize);
  return true;
}

CQorvikSpecialCustomGui* CQorvikDeviceSpecialCustomGui::CreateLayout(wxWindow* parent, int windowId,
                                                                     const std::set<wxString>& groups) {
  return new LayoutSpecialCustomGui<CQorvikDeviceSpecialCustomGui>(parent, windowId, groups);
}
