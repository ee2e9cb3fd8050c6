#include "MediaPropertyPages/MediaPresetPages.h"

#include <Quillet/Quillet.h>

#include "Adapter/ToUpperLocaleAware.h"
#include "HelperClass/UiResources.h"
#include "Localization/TranslationDictionary.h"
#include "MediaPresetPrinter/DeviceSpecialProperties.h"
#include "MediaPresetSettings/QorvikMediaCorrectionProperties.h"
#include "MediaPresetSettings/WorkspaceMediaPrintConfigrationProperties.h"
#include "MediaPresetSettings/WorkspaceMediaSettingProperties.h"
#include "PropertiesBase/SubPropertiesPanelBase.h"

namespace media_pages {

wxString UpperCaption(const char* key) { return ToUpperLocaleAware(TranslateKey(key)); }

wxBitmap TabImage(const char* stem, const char* suffix) {
  return LoadQorvikIcon(wxString("qorvik_tbar_") + stem + suffix + ".png", wxBITMAP_TYPE_PNG);
}

void AddPanelToSection(CPropertyPage& page, const CFoldPanel& section, int sectionId, SubPropertiesPanelBase* panel) {
  if (panel == nullptr) return;
  panel->SetFoldPanelId(sectionId);
  page.AddPropertiesPanel(section, panel);
}

}  // namespace media_pages

using media_pages::TabImage;
using media_pages::UpperCaption;

CMediaPresetSettingsPage::CMediaPresetSettingsPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                   const wxSize& size, long style, const wxString& name)
    : CPropertyPage(parent, id, pos, size, style, name) {}

wxString CMediaPresetSettingsPage::GetTitle() { return UpperCaption("Media"); }
wxBitmap CMediaPresetSettingsPage::GetTabBitmap() { return TabImage("media", ""); }
wxBitmap CMediaPresetSettingsPage::GetTabBitmapSelected() { return TabImage("media", "_selected"); }
wxBitmap CMediaPresetSettingsPage::GetTabBitmapHover() { return TabImage("media", "_over"); }

void CMediaPresetSettingsPage::CreateCtrls() {
  QTRACE_SCOPE();
  media_pages::AddSection(*this, "k_Client_MenuMediaConfigrationTile", 0, [](wxWindow* parent) {
    return new CWorkspaceMediaPrintConfigrationProperties(parent, wxID_ANY);
  });
  media_pages::AddSection(*this, "Media Settings", 1,
                          [](wxWindow* parent) { return new CWorkspaceMediaSettingProperties(parent, wxID_ANY); });
  media_pages::AddSection(*this, "Media Correction", 2,
                          [](wxWindow* parent) { return new CQorvikMediaCorrectionProperties(parent, wxID_ANY); });
}

CMediaPresetPrinterPage::CMediaPresetPrinterPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                 const wxSize& size, long style, const wxString& name)
    : CPropertyPage(parent, id, pos, size, style, name) {}

wxString CMediaPresetPrinterPage::GetTitle() { return UpperCaption("Device Settings"); }
wxBitmap CMediaPresetPrinterPage::GetTabBitmap() { return TabImage("special_settings", ""); }
wxBitmap CMediaPresetPrinterPage::GetTabBitmapSelected() { return TabImage("special_settings", "_selected"); }
wxBitmap CMediaPresetPrinterPage::GetTabBitmapHover() { return TabImage("special_settings", "_over"); }

void CMediaPresetPrinterPage::CreateCtrls() {
  QTRACE_SCOPE();
  media_pages::AddSection(*this, "Special Settings", 0,
                          [](wxWindow* parent) { return new DeviceSpecialProperties(parent, wxID_ANY); });
}
