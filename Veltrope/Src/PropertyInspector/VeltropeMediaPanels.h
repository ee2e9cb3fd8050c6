#pragma once
// The driver's variants of the media tab's panels: the driver offers neither the external
// media, the media mapping nor the calibration application, and keeps the media id fixed.
#include "MediaPresetSettings/WorkspaceMediaPrintConfigrationProperties.h"
#include "MediaPresetSettings/WorkspaceMediaSettingProperties.h"

class CVeltropeWorkspaceMediaPrintConfigrationProperties : public CWorkspaceMediaPrintConfigrationProperties {
 public:
  CVeltropeWorkspaceMediaPrintConfigrationProperties(wxWindow* parent, wxWindowID id = wxID_ANY,
                                                     const wxPoint& pos = wxDefaultPosition,
                                                     const wxSize& size = wxDefaultSize);
  // The media id field stays disabled after every refresh.
  void UpdateProperties() override;
};

// Without the Add and Delete buttons: the driver makes and deletes no custom papers.
class CVeltropeWorkspaceMediaSettingProperties : public CWorkspaceMediaSettingProperties {
 public:
  CVeltropeWorkspaceMediaSettingProperties(wxWindow* parent, wxWindowID id = wxID_ANY,
                                           const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);
};
