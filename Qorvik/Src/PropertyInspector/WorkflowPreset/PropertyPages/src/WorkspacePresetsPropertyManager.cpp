/*
 * Puts the six pages of the workflow-preset inspector together and answers for their unsaved
 * edits. The check for changes and the discarding of them both work on the tickets being edited,
 * asked for afresh at each call.
 */
#include "PropertyPages/WorkspacePresetsPropertyManager.h"

#include "Adapter/SaveAdapter.h"
#include "PropertyPages/WorkSpacePresetPages.h"

CWorkspacePresetsPropertyManager::CWorkspacePresetsPropertyManager(wxWindow* parent, wxWindowID id,
                                                                   const wxPoint& pos, const wxSize& size,
                                                                   long style, const wxString& name)
    : CPropertyManager(parent, id, pos, size, style, name) {}

void CWorkspacePresetsPropertyManager::CreateCtrls() {
  AddNewPage<CWorkSpacePresetFilePage>();
  AddNewPage<CWorkSpacePresetLayoutPage>();
  AddNewPage<CWorkSpacePresetFinishingPage>();
  AddNewPage<CWorkSpacePresetColourPage>();
  AddNewPage<CWorkSpacePresetPrinter_MediaPage>();
  AddNewPage<CWorkSpacePresetVerifyPage>();
  // Index 0 is the File page because it was added first, so the selection has to follow the
  // additions.
  SelectPage(0);
}

bool CWorkspacePresetsPropertyManager::IsModified() { return CSaveAdapter(GetEditedTickets()).HasChanges(); }

// The workflow is the server's: its changes go there, not into a working copy.
void CWorkspacePresetsPropertyManager::Save() { SaveOnServer(); }

void CWorkspacePresetsPropertyManager::Revert() { CSaveAdapter(GetEditedTickets()).DiscardChanges(); }
