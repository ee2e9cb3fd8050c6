/*
 * Binds the shared local-settings inspector to TT_MEDIAPRESET and gives it two pages, settings
 * before printer. The pages are made by CreateCtrls, a separate call after construction, which the
 * tests make before SetModel and LoadTicket.
 */
#include "PropertyInspector/VeltropeMediaPresetsPropertyManager.h"

#include <Quillet/Quillet.h>

#include "Adapter/TicketTypes.h"
#include "PropertyInspector/VeltropeMediaPresetPages.h"

CVeltropeMediaPresetsPropertyManager::CVeltropeMediaPresetsPropertyManager(wxWindow* parent, wxWindowID id,
                                                                           const wxPoint& pos, const wxSize& size,
                                                                           long style, const wxString& name)
    : CLocalSettingsManager(TT_MEDIAPRESET, parent, id, pos, size, style, name) {}

void CVeltropeMediaPresetsPropertyManager::CreateCtrls() {
  QTRACE_SCOPE();
  AddNewPage<CVeltropeMediaPresetSettingsPage>();
  AddNewPage<CVeltropeMediaPresetPrinterPage>();
  // Page 0 is the settings page, the first one added.
  SelectPage(0);
}
