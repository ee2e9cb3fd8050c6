#pragma once
// The driver's media-preset tabs: the full inspector's Media and Device Settings tabs (titles,
// tab images and page ids), holding the sections the driver offers.
#include "MediaPropertyPages/MediaPresetPages.h"

class CVeltropeMediaPresetSettingsPage : public CMediaPresetSettingsPage {
 public:
  CVeltropeMediaPresetSettingsPage(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                                   const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL | wxNO_BORDER,
                                   const wxString& name = "CVeltropeMediaPresetSettingsPage");
  void CreateCtrls() override;
};

class CVeltropeMediaPresetPrinterPage : public CMediaPresetPrinterPage {
 public:
  CVeltropeMediaPresetPrinterPage(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                                  const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL | wxNO_BORDER,
                                  const wxString& name = "CVeltropeMediaPresetPrinterPage");
  void CreateCtrls() override;
};
