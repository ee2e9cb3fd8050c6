#pragma once
// The two tabs of the media-preset inspector: "Media" (page 1557) and "Device Settings"
// (page 1558, the printer-specific settings of the preset). Titles are translated and
// upper-cased each time they are asked for.
#include "PropertiesBase/InspectorPage.h"

class CMediaPresetSettingsPage : public CInspectorPage {
 public:
  CMediaPresetSettingsPage(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                           const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL | wxNO_BORDER,
                           const wxString& name = "CMediaPresetSettingsPage");

  void CreateCtrls() override;
};

class CMediaPresetPrinterPage : public CInspectorPage {
 public:
  CMediaPresetPrinterPage(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL | wxNO_BORDER,
                          const wxString& name = "CMediaPresetPrinterPage");

  void CreateCtrls() override;
};
