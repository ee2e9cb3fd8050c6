#pragma once
// The media-preset inspector: the Media and Device Settings tabs, Media selected first. Save commits every pending change, Revert drops them all, and it
// is modified while any change is pending.
#include "PropertiesBase/PropertyManager.h"

class CMediaPresetsPropertyManager : public CPropertyManager {
 public:
  CMediaPresetsPropertyManager(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                               const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL | wxNO_BORDER,
                               const wxString& name = "CMediaPresetsPropertyManager");

  void CreateCtrls() override;
  bool IsModified() override;
  void Save() override;
  void Revert() override;
};
