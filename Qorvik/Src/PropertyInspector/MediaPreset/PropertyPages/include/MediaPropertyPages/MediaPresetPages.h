#pragma once
// The two tabs of the media-preset inspector: "Media" (page 1557) and "Device Settings"
// (page 1558, the printer-specific settings of the preset). Titles are translated and
// upper-cased each time they are asked for.
#include "PropertiesBase/PropertyPage.h"


class CMediaPresetSettingsPage : public CPropertyPage {
 public:
  CMediaPresetSettingsPage(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                           const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL | wxNO_BORDER,
                           const wxString& name = "CMediaPresetSettingsPage");

  wxString GetTitle() override;
  wxBitmap GetTabBitmap() override;
  wxBitmap GetTabBitmapSelected() override;
  wxBitmap GetTabBitmapHover() override;
  void CreateCtrls() override;
  int GetPageId() override { return kMediaPresetSettingsPageId; }
};

class CMediaPresetPrinterPage : public CPropertyPage {
 public:
  CMediaPresetPrinterPage(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL | wxNO_BORDER,
                          const wxString& name = "CMediaPresetPrinterPage");

  wxString GetTitle() override;
  wxBitmap GetTabBitmap() override;
  wxBitmap GetTabBitmapSelected() override;
  wxBitmap GetTabBitmapHover() override;
  void CreateCtrls() override;
  int GetPageId() override { return kMediaPresetPrinterPageId; }
};

namespace media_pages {

// The translation of a key, upper-cased: the form of every tab title and section caption.
wxString UpperCaption(const char* key);
// "qorvik_tbar_<stem><suffix>.png" from the client's icon folder.
wxBitmap TabImage(const char* stem, const char* suffix);
// A section holding the panel that makePanel creates with the section's window as parent.
void AddPanelToSection(CPropertyPage& page, const CFoldPanel& section, int sectionId, SubPropertiesPanelBase* panel);
template <class MakePanel>
void AddSection(CPropertyPage& page, const char* captionKey, int sectionId, MakePanel makePanel) {
  const CFoldPanel section = page.AddFoldPanel(UpperCaption(captionKey), sectionId, false);
  if (!section.IsOk()) return;
  AddPanelToSection(page, section, sectionId, makePanel(section.GetParent()));
}

}  // namespace media_pages
