/*
 * Supplies the custom GUI with the description held in the port ticket of the printer connected to
 * a media preset. Load has to succeed first, since it binds m_portState, from which
 * ReadDescription and both constraint getters read. The current print settings come from
 * ReadPaperProfile instead. Once the controls exist, OnControlsInitialized puts a stored custom
 * workspace back into its choice.
 */
#include "PrinterSpecial/DevicePortSpecialCustomGui.h"

#include "Adapter/ConnectionAdapter.h"
#include "Adapter/MediaPresetAdapter.h"
#include "Adapter/TicketTypes.h"
#include "PrinterSpecial/LayoutSpecialCustomGui.h"

namespace {
constexpr int kJdfPortType = 512;
constexpr const char* kCustomWorkspaceKey = "Output/Prn/Specific/Attribute/ValueName_String_Custom";
}  // namespace

bool CQorvikDevicePortSpecialCustomGui::Load(int ticketType, int ticketId) {
  // The ticket is set before the checks, so it is in place even when Load returns false.
  SetTicket(ticketType, ticketId);
  if (ticketId < 0) return false;
  CConnectionAdapter device(CMediaPresetAdapter(ticketId).GetConnectedPrinterId());
  const int portType = device.GetPortType();
  const int portState = device.GetPortStatusTicketID();
  // Only a port of type 512 with a positive status ticket id goes further; m_portState stays
  // unbound otherwise.
  if (portType != kJdfPortType || portState <= 0) return false;
  m_portState.SetTicket(TT_PORT, portState);
  const wxString address = m_portState.GetJdfOutDeviceId();
  // A device without an address, or with the loopback one, counts as having no description to
  // show, although m_portState is bound by then.
  return !address.empty() && address != "127.0.0.1";
}

void CQorvikDevicePortSpecialCustomGui::ReadDescription() {
  m_guiTypes.clear();
  m_guiTypes = m_portState.GetGuiTypes();
  m_portState.GetCustomGui(m_numOfSup, m_entryIds, m_entryLabels, m_entryDefaults, m_entryTicketKeys);
  m_portState.GetCustomGuiSupItems(m_supIds, m_supLabels, m_supValues);
  bool onPortZero = false;
  m_portState.GetConstraints(m_constraintGuids, m_ruleIds, onPortZero);
  // This flag makes EvaluateRules return before it reads a rule, so the rule ids fetched above
  // then have no effect there.
  m_rulesDisabled = onPortZero;
}

void CQorvikDevicePortSpecialCustomGui::GetConstraintFilter(const wxString& name, wxArrayString& values) {
  m_portState.GetConstraintFilter(name, &values);
}

void CQorvikDevicePortSpecialCustomGui::GetConstraintRule(const wxString& ruleId, wxArrayString& keys,
                                                          wxVector<int>& values, wxVector<int>& counts) {
  m_portState.GetConstraintRule(ruleId, &keys, &values, &counts);
}

// The colour mode is not written, so the caller's start value remains, which is -1 in
// EvaluateRules. The result is true even if no resolution was found; EvaluateRules checks the
// resolutions itself.
bool CQorvikDevicePortSpecialCustomGui::GetMediaAndResolution(double& resolutionX, double& resolutionY,
                                                              int& /*outputColorMode*/, int& printQuality,
                                                              int& mediaTypeId, int& dotSize) {
  ReadPaperProfile(resolutionX, resolutionY, printQuality, mediaTypeId, dotSize);
  return true;
}

CQorvikSpecialCustomGui* CQorvikDevicePortSpecialCustomGui::CreateLayout(wxWindow* parent, int windowId,
                                                                         const std::set<wxString>& groups) {
  return new LayoutSpecialCustomGui<CQorvikDevicePortSpecialCustomGui>(parent, windowId, groups);
}

void CQorvikDevicePortSpecialCustomGui::OnControlsInitialized() {
  // The label is compared as the description delivers it, before translation. Labels and ids are
  // separate arrays, so the position found is checked against both lengths.
  size_t entry = 0;
  while (entry < m_entryLabels.size() && m_entryLabels[entry] != "Workspace") ++entry;
  if (entry == m_entryLabels.size() || entry >= m_entryIds.size()) return;
  const int windowId = GetWindowIdOfGuid(m_entryIds[entry]);
  // A choice showing something other than "Custom" is left alone, so the stored name replaces only
  // that placeholder entry.
  if (GetChoiceSelectionText(windowId) != "Custom") return;
  const wxString stored = CMediaPresetAdapter(GetTicketId()).GetPresetString(kCustomWorkspaceKey, wxString());
  const int index = FindChoiceString(windowId, stored);
  // A stored name the choice does not offer leaves "Custom" selected.
  if (index == -1) return;
  SetChoiceSelection(windowId, index);
  // Comes after the selection, so that the hidden groups are worked out with the restored entry in
  // place.
  ApplyInitialHideGroups();
}
