#pragma once
// The custom-GUI tab of the port of the device connected to the media preset: the port
// publishes its description in the device's port-state ticket. Only JDF output to a reachable
// address has one.
#include "Adapter/PortStateTicketAdapter.h"
#include "PrinterSpecial/SpecialCustomGui.h"

class CQorvikDevicePortSpecialCustomGui : public CQorvikSpecialCustomGui {
 public:
  CQorvikDevicePortSpecialCustomGui(wxWindow* parent, int tabId) : CQorvikSpecialCustomGui(parent, tabId) {}

  // Applies on port type 512 with a port-state ticket whose JDF device address is set and is
  // not this computer's loopback address.
  bool Load(int ticketType, int ticketId) override;
  // A "Workspace" choice showing "Custom" shows the preset's stored custom workspace instead.
  void OnControlsInitialized() override;
  void ReadDescription() override;
  void GetConstraintFilter(const wxString& name, wxArrayString& values) override;
  void GetConstraintRule(const wxString& ruleId, wxArrayString& keys, wxVector<int>& values,
                         wxVector<int>& counts) override;
  bool GetMediaAndResolution(double& resolutionX, double& resolutionY, int& outputColorMode, int& printQuality,
                             int& mediaTypeId, int& dotSize) override;
  CQorvikSpecialCustomGui* CreateLayout(wxWindow* parent, int windowId, const std::set<wxString>& groups) override;

 private:
  PortStateTicketAdapter m_portState;
};
