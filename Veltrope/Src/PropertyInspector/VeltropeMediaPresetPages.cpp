#include "PropertyInspector/VeltropeMediaPresetPages.h"

#include "MediaPresetPrinter/DeviceSpecialProperties.h"
#include "MediaPresetSettings/QorvikMediaCorrectionProperties.h"
#include "PropertyInspector/VeltropeMediaPanels.h"

CVeltropeMediaPresetSettingsPage::CVeltropeMediaPresetSettingsPage(wxWindow* parent, wxWindowID id,
                                                                   const wxPoint& pos, const wxSize& size,
                                                                   long style, const wxString& name)
    : CMediaPresetSettingsPage(parent, id, pos, size, style, name) {}

// The driver's print configuration and media settings sections; the media correction section is
// the full inspector's.
void CVeltropeMediaPresetSettingsPage::CreateCtrls() {
  media_pages::AddSection(*this, "k_Client_MenuMediaConfigrationTile", 0, [](wxWindow* parent) {
    return new CVeltropeWorkspaceMediaPrintConfigrationProperties(parent, wxID_ANY);
  });
  media_pages::AddSection(*this, "Media Settings", 1, [](wxWindow* parent) {
    return new CVeltropeWorkspaceMediaSettingProperties(parent, wxID_ANY);
  });
  media_pages::AddSection(*this, "Media Correction", 2,
                          [](wxWindow* parent) { return new CQorvikMediaCorrectionProperties(parent, wxID_ANY); });
}

CVeltropeMediaPresetPrinterPage::CVeltropeMediaPresetPrinterPage(wxWindow* parent, wxWindowID id,
                                                                 const wxPoint& pos, const wxSize& size, long style,
                                                                 const wxString& name)
    : CMediaPresetPrinterPage(parent, id, pos, size, style, name) {}

void CVeltropeMediaPresetPrinterPage::CreateCtrls() {
  media_pages::AddSection(*this, "Special Settings", 0,
                          [](wxWindow* parent) { return new DeviceSpecialProperties(parent, wxID_ANY); });
}
