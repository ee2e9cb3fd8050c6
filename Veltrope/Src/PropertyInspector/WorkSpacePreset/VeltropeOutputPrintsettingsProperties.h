#pragma once
// The driver's print-settings section: the workflow's print settings without the buttons of
// the advanced and the other print settings, which the driver never shows.
#include "Output/QorvikOutputPrintsettingsProperties.h"

class VeltropeOutputPrintsettingsProperties : public QorvikOutputPrintsettingsProperties {
 public:
  VeltropeOutputPrintsettingsProperties(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size);

  void UpdateProperties() override;

 private:
  void HideSettingsButtons();
};
