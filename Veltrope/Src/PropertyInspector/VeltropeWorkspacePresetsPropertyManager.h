#pragma once
// The driver's workflow-preset inspector: the driver's pages of the workflow preset, and the
// "Use local settings" box that decides whether jobs use the server's workflow or the driver's
// saved local copy of it.
#include "PropertyInspector/LocalSettingsManager.h"
#include "PropertyPages/WorkspacePresetsPropertyManager.h"

class CVeltropeWorkspacePresetsPropertyManager : public CLocalSettingsManager<CWorkspacePresetsPropertyManager> {
 public:
  CVeltropeWorkspacePresetsPropertyManager(wxWindow* parent, wxWindowID id = wxID_ANY,
                                           const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                                           long style = wxTAB_TRAVERSAL | wxNO_BORDER,
                                           const wxString& name = "CVeltropeWorkspacePresetsPropertyManager");

  void CreateCtrls() override;
};
