#pragma once
// The option tabs of the special settings page. Each is made as a child of the page's form and
// placed into its host sizer by the page only when it applies to the connected printer. Until
// the tabs are built from the printer's own descriptions, no tab applies and they hold nothing.
#include <wx/panel.h>

class IQorvikSpecialTabOption : public wxPanel {
 public:
  IQorvikSpecialTabOption(wxWindow* parent, wxWindowID id);
  ~IQorvikSpecialTabOption() override = default;

  // Whether the tab applies to the printer of that ticket.
  virtual bool Load(int ticketType, int ticketId);
  // Builds the tab's controls, once.
  virtual void CreateControls() {}
  // Fills the controls from the ticket.
  virtual void InitializeDataMembers() {}
  // Converts the unit-bearing controls from the previous to the current display unit.
  virtual void ConvertToCurrentUnit() {}
};

// The tab of the printer's custom-GUI description.
class CQorvikDeviceSpecialCustomGui : public IQorvikSpecialTabOption {
 public:
  CQorvikDeviceSpecialCustomGui(wxWindow* parent, wxWindowID id) : IQorvikSpecialTabOption(parent, id) {}
};

// The tab of the port's custom-GUI description.
class CQorvikDevicePortSpecialCustomGui : public IQorvikSpecialTabOption {
 public:
  CQorvikDevicePortSpecialCustomGui(wxWindow* parent, wxWindowID id) : IQorvikSpecialTabOption(parent, id) {}
};

class CQorvikPrinterHeadSpeed : public IQorvikSpecialTabOption {
 public:
  CQorvikPrinterHeadSpeed(wxWindow* parent, wxWindowID id) : IQorvikSpecialTabOption(parent, id) {}
};

class CQorvikPageSpacing : public IQorvikSpecialTabOption {
 public:
  CQorvikPageSpacing(wxWindow* parent, wxWindowID id) : IQorvikSpecialTabOption(parent, id) {}
};

class CQorvikCutterSettings : public IQorvikSpecialTabOption {
 public:
  CQorvikCutterSettings(wxWindow* parent, wxWindowID id) : IQorvikSpecialTabOption(parent, id) {}
};
