/*
 * Fills the two driver tabs with their sections. Each AddSection call passes a title, a number, a
 * flag and a function that makes the panel on the parent handed to it. The constructors here add
 * nothing, so a tab has these sections only once CreateCtrls has run.
 */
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
  // The tests find this panel through fold panel 0 and the next through fold panel 1, so the
  // numbers must stay in step with them.
  AddSection("k_Client_MenuMediaConfigrationTile", 0, false, [](wxWindow* parent) {
    return new CVeltropeWorkspaceMediaPrintConfigrationProperties(parent, wxID_ANY);
  });
  // The plain new needs no matching delete: a wxWidgets parent window destroys its children.
  AddSection("Media Settings", 1, false, [](wxWindow* parent) {
    return new CVeltropeWorkspaceMediaSettingProperties(parent, wxID_ANY);
  });
  AddSection("Media Correction", 2, false,
                          [](wxWindow* parent) { return new CQorvikMediaCorrectionProperties(parent, wxID_ANY); });
}

CVeltropeMediaPresetPrinterPage::CVeltropeMediaPresetPrinterPage(wxWindow* parent, wxWindowID id,
                                                                 const wxPoint& pos, const wxSize& size, long style,
                                                                 const wxString& name)
    : CMediaPresetPrinterPage(parent, id, pos, size, style, name) {}

void CVeltropeMediaPresetPrinterPage::CreateCtrls() {
  // Section numbers belong to a page, so this one starts at 0 again.
  AddSection("Special Settings", 0, false,
                          [](wxWindow* parent) { return new DeviceSpecialProperties(parent, wxID_ANY); });
}
