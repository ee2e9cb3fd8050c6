/*
 * Binds the shared local-settings inspector to TT_WORKFLOW and gives it the layout, colour and
 * printer pages, in that order. The constructor only lays out the window; the pages come with the
 * later call of CreateCtrls.
 */
#include "PropertyInspector/VeltropeWorkspacePresetsPropertyManager.h"

#include "Adapter/TicketTypes.h"
#include "PropertyInspector/WorkSpacePreset/VeltropeWorkSpacePresetColourPage.h"
#include "PropertyInspector/WorkSpacePreset/VeltropeWorkSpacePresetLayoutPage.h"
#include "PropertyInspector/WorkSpacePreset/VeltropeWorkSpacePresetPrinter_MediaPage.h"
#include "Quillet/Quillet.h"

CVeltropeWorkspacePresetsPropertyManager::CVeltropeWorkspacePresetsPropertyManager(wxWindow* parent, wxWindowID id,
                                                                                   const wxPoint& pos,
                                                                                   const wxSize& size, long style,
                                                                                   const wxString& name)
    : CLocalSettingsManager(TT_WORKFLOW, parent, id, pos, size, style, name) {
  QTRACE_SCOPE();
  // No page of this class exists yet at this point, so the layout covers only what the base
  // classes have built.
  Layout();
}

// The driver's pages of a workflow preset.
void CVeltropeWorkspacePresetsPropertyManager::CreateCtrls() {
  QTRACE_SCOPE();
  AddNewPage<CVeltropeWorkSpacePresetLayoutPage>();
  AddNewPage<CVeltropeWorkSpacePresetColourPage>();
  AddNewPage<CVeltropeWorkSpacePresetPrinter_MediaPage>();
  // Opens on the layout page, which is page 0 because it is added first.
  SelectPage(0);
}
