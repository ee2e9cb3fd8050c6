/*
 * Puts the two tabs together and ties the inspector's state to the pending changes. IsModified and
 * Revert build a new CSaveAdapter from GetEditedTickets() on each call, so neither works on a
 * remembered ticket list.
 */
#include "MediaPropertyPages/MediaPresetsPropertyManager.h"

#include <Quillet/Quillet.h>

#include "Adapter/SaveAdapter.h"
#include "MediaPropertyPages/MediaPresetPages.h"

CMediaPresetsPropertyManager::CMediaPresetsPropertyManager(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                           const wxSize& size, long style, const wxString& name)
    : CPropertyManager(parent, id, pos, size, style, name) {}

void CMediaPresetsPropertyManager::CreateCtrls() {
  QTRACE_SCOPE();
  // The order of the calls gives Media index 0, which SelectPage(0) relies on.
  AddNewPage<CMediaPresetSettingsPage>();
  AddNewPage<CMediaPresetPrinterPage>();
  SelectPage(0);
}

bool CMediaPresetsPropertyManager::IsModified() { return CSaveAdapter(GetEditedTickets()).HasChanges(); }

// The preset is the server's (the driver's own inspector replaces this Save).
void CMediaPresetsPropertyManager::Save() { SaveOnServer(); }

void CMediaPresetsPropertyManager::Revert() { CSaveAdapter(GetEditedTickets()).DiscardChanges(); }
