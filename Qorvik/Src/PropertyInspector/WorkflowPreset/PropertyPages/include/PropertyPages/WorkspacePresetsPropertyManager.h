#pragma once
// The workflow-preset inspector: six pages over one workflow preset; Save puts the pending
// changes of the tickets it edits on the server, Revert drops them.
#include "PropertiesBase/PropertyManager.h"

class CWorkspacePresetsPropertyManager : public CPropertyManager {
 public:
  CWorkspacePresetsPropertyManager(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                                   const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL | wxNO_BORDER,
                                   const wxString& name = "CWorkspacePresetsPropertyManager");

  // File, Layout, Finishing, Colour, Printer and Verify, the first selected.
  void CreateCtrls() override;
  bool IsModified() override;
  void Save() override;
  void Revert() override;
};
