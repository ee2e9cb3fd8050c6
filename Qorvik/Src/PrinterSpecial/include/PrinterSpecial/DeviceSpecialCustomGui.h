#pragma once
// The custom-GUI tab of the printer connected to the media preset: its description lives in
// the printer's special-settings ticket.
#include "PrinterSpecial/SpecialCustomGui.h"

class CQorvikDeviceSpecialCustomGui : public CQorvikSpecialCustomGui {
 public:
  CQorvikDeviceSpecialCustomGui(wxWindow* parent, int tabId) : CQorvikSpecialCustomGui(parent, tabId) {}

  // Applies when the printer's description has a control or a data-view list.
  bool Load(int ticketType, int ticketId) override;
  void ReadDescription() override;
  void GetConstraintFilter(const wxString& name, wxArrayString& values) override;
  void GetConstraintRule(const wxString& ruleId, wxArrayString& keys, wxVector<int>& values,
                         wxVector<int>& counts) override;
  // From the media preset's paper profile; the colour mode is left as it is.
  bool GetMediaAndResolution(double& resolutionX, double& resolutionY, int& outputColorMode, int& printQuality,
                             int& mediaTypeId, int& dotSize) override;
  CQorvikSpecialCustomGui* CreateLayout(wxWindow* parent, int windowId, const std::set<wxString>& groups) override;
};
