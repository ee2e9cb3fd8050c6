#include "PropertyPages/WorkspacePresetsPropertyManager.h"

#include "Adapter/SaveAdapter.h"
#include "PropertyPages/WorkSpacePresetPages.h"

CWorkspacePresetsPropertyManager::CWorkspacePresetsPropertyManager(wxWindow* parent, wxWindowID id,
                                                                   const wxPoint& pos, const wxSize& size,
                                                                   long style, const wxString& name)
    : CPropertyManager(parent, id, pos, size, style, name) {}

namespace {

template <class Page>
void AddNewPage(CPropertyManager& manager) {
  auto* const page = new Page(manager.GetBook(), wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxTAB_TRAVERSAL | wxNO_BORDER);
  page->CreateCtrls();
  manager.AddPage(page);
}

}  // namespace

void CWorkspacePresetsPropertyManager::CreateCtrls() {
  AddNewPage<CWorkSpacePresetFilePage>(*this);
  AddNewPage<CWorkSpacePresetLayoutPage>(*this);
  AddNewPage<CWorkSpacePresetFinishingPage>(*this);
  AddNewPage<CWorkSpacePresetColourPage>(*this);
  AddNewPage<CWorkSpacePresetPrinter_MediaPage>(*this);
  AddNewPage<CWorkSpacePresetVerifyPage>(*this);
  SelectPage(0);
}

bool CWorkspacePresetsPropertyManager::IsModified() { return CSaveAdapter(GetEditedTickets()).HasChanges(); }

// The workflow is the server's: its changes go there, not into a working copy.
void CWorkspacePresetsPropertyManager::Save() { SaveOnServer(); }

void CWorkspacePresetsPropertyManager::Revert() { CSaveAdapter(GetEditedTickets()).DiscardChanges(); }
