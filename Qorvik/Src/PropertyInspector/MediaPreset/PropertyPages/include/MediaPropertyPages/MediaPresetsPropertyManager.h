#pragma once
// The media-preset inspector: the Media and Device Settings tabs, Media selected first. Save
// commits the pending changes of the tickets it edits, Revert drops them, and it is modified
// while one of them is pending.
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
