/*
 * Declares a page that passes its constructor arguments on and replaces only the step that adds
 * sections; the rest of its behaviour is inherited.
 */
#pragma once
// The driver's Color page of a workflow preset: colour management only.
#include "PropertyPages/WorkSpacePresetPages.h"

class CVeltropeWorkSpacePresetColourPage : public CWorkSpacePresetColourPage {
 public:
  CVeltropeWorkSpacePresetColourPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                                     long style = wxTAB_TRAVERSAL | wxNO_BORDER,
                                     const wxString& name = "CVeltropeWorkSpacePresetColourPage");
  // The constructor adds no section, so this must be called before the page has its content.
  void CreateCtrls() override;
};
