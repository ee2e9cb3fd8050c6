/*
 * Fills the two inspector tabs with their fold sections. Each page passes its own constant (title,
 * a name and the page id) to the CInspectorPage constructor, and CreateCtrls then registers the
 * sections. A section is given as a text key, a number and a function that builds its panel under
 * whatever parent it receives. The panels are made with new and never deleted here, because a wx
 * parent window owns and destroys its children.
 */
#include "MediaPropertyPages/MediaPresetPages.h"

#include <Quillet/Quillet.h>

#include "MediaPresetPrinter/DeviceSpecialProperties.h"
#include "MediaPresetSettings/QorvikMediaCorrectionProperties.h"
#include "MediaPresetSettings/WorkspaceMediaPrintConfigrationProperties.h"
#include "MediaPresetSettings/WorkspaceMediaSettingProperties.h"

namespace {

constexpr InspectorPageInfo kSettings{"Media", "media", kMediaPresetSettingsPageId};
constexpr InspectorPageInfo kPrinter{"Device Settings", "special_settings", kMediaPresetPrinterPageId};

}  // namespace

CMediaPresetSettingsPage::CMediaPresetSettingsPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                   const wxSize& size, long style, const wxString& name)
    : CInspectorPage(kSettings, parent, id, pos, size, style, name) {}

void CMediaPresetSettingsPage::CreateCtrls() {
  QTRACE_SCOPE();
  AddSection("k_Client_MenuMediaConfigrationTile", 0, false, [](wxWindow* parent) {
    return new CWorkspaceMediaPrintConfigrationProperties(parent, wxID_ANY);
  });
  // The section numbers run 0, 1, 2 in the order of the calls.
  AddSection("Media Settings", 1, false,
                          [](wxWindow* parent) { return new CWorkspaceMediaSettingProperties(parent, wxID_ANY); });
  AddSection("Media Correction", 2, false,
                          [](wxWindow* parent) { return new CQorvikMediaCorrectionProperties(parent, wxID_ANY); });
}

CMediaPresetPrinterPage::CMediaPresetPrinterPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                 const wxSize& size, long style, const wxString& name)
    : CInspectorPage(kPrinter, parent, id, pos, size, style, name) {}

void CMediaPresetPrinterPage::CreateCtrls() {
  QTRACE_SCOPE();
  AddSection("Special Settings", 0, false,
                          [](wxWindow* parent) { return new DeviceSpecialProperties(parent, wxID_ANY); });
}
