/*
 * Narrows two media panels for the driver: each constructor lets the base build the panel whole,
 * then hides or disables controls on its form. The controls still exist afterwards, so code that
 * reaches them through GetForm() finds valid pointers. Hiding is done once, while the disabled
 * name field is set again on each refresh.
 */
#include "PropertyInspector/VeltropeMediaPanels.h"

#include <wx/button.h>
#include <wx/statline.h>
#include <wx/textctrl.h>

#include <Quillet/Quillet.h>

#include "CustomControl/Button.h"
#include "MediaPresetSettings/MediaPrintConfigurationForm.h"
#include "MediaPresetSettings/MediaSettingForm.h"

CVeltropeWorkspaceMediaPrintConfigrationProperties::CVeltropeWorkspaceMediaPrintConfigrationProperties(
    wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : CWorkspaceMediaPrintConfigrationProperties(parent, id, pos, size) {
  QTRACE_SCOPE();
  CQorvikMediaPrintConfigration& f = *GetForm();
  f.m_mediaNameText->Disable();
  // The casts give the braced list a single element type; pointers to different control classes
  // would not deduce one.
  for (wxWindow* hidden : {static_cast<wxWindow*>(f.m_loadFromMisButton), static_cast<wxWindow*>(f.m_mediaMappingButton),
                           static_cast<wxWindow*>(f.m_manageMediaButton), static_cast<wxWindow*>(f.m_staticline2),
                           static_cast<wxWindow*>(f.m_newCalibrationButton),
                           static_cast<wxWindow*>(f.m_reCalibrationButton)})
    hidden->Hide();
  // Hidden windows keep their gap until the sizers run again, so one layout follows the loop.
  f.Layout();
}

void CVeltropeWorkspaceMediaPrintConfigrationProperties::UpdateProperties() {
  QTRACE_SCOPE();
  // The base refresh goes first, so that whatever it does to the field, the field ends up
  // disabled.
  CWorkspaceMediaPrintConfigrationProperties::UpdateProperties();
  GetForm()->m_mediaNameText->Disable();
}

CVeltropeWorkspaceMediaSettingProperties::CVeltropeWorkspaceMediaSettingProperties(wxWindow* parent, wxWindowID id,
                                                                                   const wxPoint& pos,
                                                                                   const wxSize& size)
    : CWorkspaceMediaSettingProperties(parent, id, pos, size) {
  QTRACE_SCOPE();
  GetForm()->m_addButton->Hide();
  GetForm()->m_deleteButton->Hide();
}
