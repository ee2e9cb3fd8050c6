#include "PropertyInspector/WorkSpacePreset/VeltropeWorkSpacePresetLayoutPage.h"

#include "Layout/LayoutPropertiesPanel.h"
#include "Quillet/Quillet.h"

CVeltropeWorkSpacePresetLayoutPage::CVeltropeWorkSpacePresetLayoutPage(wxWindow* parent, wxWindowID id,
                                                                       const wxPoint& pos, const wxSize& size,
                                                                       long style, const wxString& name)
    : CWorkSpacePresetLayoutPage(parent, id, pos, size, style, name) {}

// Same section id as on the full page, so the section keeps its stored fold state.
void CVeltropeWorkSpacePresetLayoutPage::CreateCtrls() {
  QTRACE_SCOPE();
  AddSection("kLayoutOptions", 1, false,
             [](wxWindow* parent) { return new CQorvikLayoutPropertiesPanel(parent, wxID_ANY); });
}
