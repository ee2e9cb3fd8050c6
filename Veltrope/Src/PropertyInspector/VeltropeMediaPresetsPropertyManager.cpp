#include "PropertyInspector/VeltropeMediaPresetsPropertyManager.h"

#include <Quillet/Quillet.h>

#include "Adapter/TicketTypes.h"
#include "PropertyInspector/VeltropeMediaPresetPages.h"

CVeltropeMediaPresetsPropertyManager::CVeltropeMediaPresetsPropertyManager(wxWindow* parent, wxWindowID id,
                                                                           const wxPoint& pos, const wxSize& size,
                                                                           long style, const wxString& name)
    : CLocalSettingsManager(TT_MEDIAPRESET, parent, id, pos, size, style, name) {}

namespace {

template <class Page>
void AddNewPage(CPropertyManager& manager, const char* name) {
  auto* const page = new Page(manager.GetBook(), wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxTAB_TRAVERSAL | wxNO_BORDER, name);
  page->CreateCtrls();
  manager.AddPage(page);
}

}  // namespace

void CVeltropeMediaPresetsPropertyManager::CreateCtrls() {
  QTRACE_SCOPE();
  AddNewPage<CVeltropeMediaPresetSettingsPage>(*this, "CVeltropeMediaPresetSettingsPage");
  AddNewPage<CVeltropeMediaPresetPrinterPage>(*this, "CVeltropeMediaPresetPrinterPage");
  SelectPage(0);
}
