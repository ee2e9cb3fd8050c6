#pragma once
// The driver's Layout page of a workflow preset: the layout options only.
#include "PropertyPages/WorkSpacePresetPages.h"

class CVeltropeWorkSpacePresetLayoutPage : public CWorkSpacePresetLayoutPage {
 public:
  CVeltropeWorkSpacePresetLayoutPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                                     long style = wxTAB_TRAVERSAL | wxNO_BORDER,
                                     const wxString& name = "CVeltropeWorkSpacePresetLayoutPage");
  void CreateCtrls() override;
};
