#include "PropertyInspector/WorkSpacePreset/VeltropeOutputPrintsettingsProperties.h"

#include <wx/button.h>

VeltropeOutputPrintsettingsProperties::VeltropeOutputPrintsettingsProperties(wxWindow* parent, int id,
                                                                             const wxPoint& pos, const wxSize& size)
    : QorvikOutputPrintsettingsProperties(parent, id, pos, size) {
  HideSettingsButtons();
}

// The base shows or hides "Other Settings" by printer type; the driver hides both again.
void VeltropeOutputPrintsettingsProperties::UpdateProperties() {
  QorvikOutputPrintsettingsProperties::UpdateProperties();
  HideSettingsButtons();
}

void VeltropeOutputPrintsettingsProperties::HideSettingsButtons() {
  AdvancedSettingsButton()->Hide();
  OtherSettingsButton()->Hide();
}
