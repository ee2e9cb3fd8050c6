#include "MediaPropertyPages/MediaPresetsPropertyManager.h"

#include <Quillet/Quillet.h>

#include "Adapter/SaveAdapter.h"
#include "MediaPropertyPages/MediaPresetPages.h"

CMediaPresetsPropertyManager::CMediaPresetsPropertyManager(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                           const wxSize& size, long style, const wxString& name)
    : CPropertyManager(parent, id, pos, size, style, name) {}

namespace {

template <class Page>
void AddNewPage(CPropertyManager& manager, const char* name) {
  auto* const page = new Page(manager.GetBook(), wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxTAB_TRAVERSAL | wxBORDER_NONE, name);
  page->CreateCtrls();
  manager.AddPage(page);
}

}  // namespace

void CMediaPresetsPropertyManager::CreateCtrls() {
  QTRACE_SCOPE();
  AddNewPage<CMediaPresetSettingsPage>(*this, "CMediaPresetSettingsPage");
  AddNewPage<CMediaPresetPrinterPage>(*this, "CMediaPresetPrinterPage");
  SelectPage(0);
}

bool CMediaPresetsPropertyManager::IsModified() { return CSaveAdapter(GetEditedTickets()).HasChanges(); }

// The preset is the server's (the driver's own inspector replaces this Save).
void CMediaPresetsPropertyManager::Save() { SaveOnServer(); }

void CMediaPresetsPropertyManager::Revert() { CSaveAdapter(GetEditedTickets()).DiscardChanges(); }
