#include "MediaPropertyPages/MediaPresetsPropertyManager.h"

#include "Adapter/SaveAdapter.h"

CMediaPresetsPropertyManager::CMediaPresetsPropertyManager(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                           const wxSize& size, long style, const wxString& name)
    : CPropertyManager(parent, id, pos, size, style, name) {}

bool CMediaPresetsPropertyManager::IsModified() { return CSaveAdapter(GetTicketType(), GetTicketId()).HasChanges(); }

// The commit's status values are not looked at.
void CMediaPresetsPropertyManager::Save() { CSaveAdapter(GetTicketType(), GetTicketId()).AcceptChanges(); }

void CMediaPresetsPropertyManager::Revert() { CSaveAdapter(GetTicketType(), GetTicketId()).DiscardAllChanges(); }
