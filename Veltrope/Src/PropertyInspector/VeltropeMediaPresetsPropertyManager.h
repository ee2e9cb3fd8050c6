#pragma once
// The driver's media-preset inspector: the driver's pages of the media preset, and the
// "Use local settings" box that decides whether jobs use the server's media preset or the
// driver's saved local copy of it.
#include "PropertyInspector/LocalSettingsManager.h"
#include "MediaPropertyPages/MediaPresetsPropertyManager.h"

class CVeltropeMediaPresetsPropertyManager : public CLocalSettingsManager<CMediaPresetsPropertyManager> {
 public:
  CVeltropeMediaPresetsPropertyManager(wxWindow* parent, wxWindowID id = wxID_ANY,
                                           const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                                           long style = wxTAB_TRAVERSAL | wxNO_BORDER,
                                           const wxString& name = "CVeltropeMediaPresetsPropertyManager");

  void CreateCtrls() override;
};
