/*
 * Gives the driver's printer page one section, whose panel is the driver's variant of the print
 * settings and not the base panel. The section is added by CreateCtrls, after construction.
 */
#include "PropertyInspector/WorkSpacePreset/VeltropeWorkSpacePresetPrinter_MediaPage.h"

#include "PropertyInspector/WorkSpacePreset/VeltropeOutputPrintsettingsProperties.h"
#include "Quillet/Quillet.h"

CVeltropeWorkSpacePresetPrinter_MediaPage::CVeltropeWorkSpacePresetPrinter_MediaPage(wxWindow* parent, wxWindowID id,
                                                                                     const wxPoint& pos,
                                                                                     const wxSize& size, long style,
                                                                                     const wxString& name)
    : CWorkSpacePresetPrinter_MediaPage(parent, id, pos, size, style, name) {}

void CVeltropeWorkSpacePresetPrinter_MediaPage::CreateCtrls() {
  QTRACE_SCOPE();
  AddSection("Print Settings", 0, false, [](wxWindow* parent) {
    // Making the base class here instead would bring back the buttons that the driver's variant
    // hides after every refresh.
    return new VeltropeOutputPrintsettingsProperties(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize);
  });
}
