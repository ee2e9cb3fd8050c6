#pragma once
// The driver's Printer page of a workflow preset: the print settings only.
#include "PropertyPages/WorkSpacePresetPages.h"

class CVeltropeWorkSpacePresetPrinter_MediaPage : public CWorkSpacePresetPrinter_MediaPage {
 public:
  CVeltropeWorkSpacePresetPrinter_MediaPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                                            const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                                            long style = wxTAB_TRAVERSAL | wxNO_BORDER,
                                            const wxString& name = "CVeltropeWorkSpacePresetPrinter_MediaPage");
  void CreateCtrls() override;
};
