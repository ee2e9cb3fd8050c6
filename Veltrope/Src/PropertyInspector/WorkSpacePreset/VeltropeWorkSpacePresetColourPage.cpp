/*
 * Gives the driver's colour page its single section, made when CreateCtrls is called and not in
 * the constructor.
 */
#include "PropertyInspector/WorkSpacePreset/VeltropeWorkSpacePresetColourPage.h"

#include "Color/QorvikColorManagementProperties.h"
#include "Quillet/Quillet.h"

CVeltropeWorkSpacePresetColourPage::CVeltropeWorkSpacePresetColourPage(wxWindow* parent, wxWindowID id,
                                                                       const wxPoint& pos, const wxSize& size,
                                                                       long style, const wxString& name)
    : CWorkSpacePresetColourPage(parent, id, pos, size, style, name) {}

// The only section of the driver's pages whose caption bar carries a check box.
void CVeltropeWorkSpacePresetColourPage::CreateCtrls() {
  QTRACE_SCOPE();
  // The number is 1 although no other section is added here, and the true asks for the check box
  // in the caption.
  AddSection("kColorManagement", 1, true, [](wxWindow* parent) {
    return new QorvikColorManagementProperties(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
  });
}
