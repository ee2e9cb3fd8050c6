#pragma once
// The six pages of the workflow-preset inspector: File, Layout, Finishing, Colour, Printer and
// Verify. Each page names its tab (title, three tab images) and its workspace group, and builds
// its sections.
#include "PropertiesBase/InspectorPage.h"

// What tells one page from another: the title key, the stem of its tab images and its id.
using WorkSpacePresetPageInfo = InspectorPageInfo;

// The common part of the six pages; a page class only supplies its info and its sections.
class CWorkSpacePresetPageBase : public CInspectorPage {
 public:
  using CInspectorPage::CInspectorPage;
};

class CWorkSpacePresetFilePage : public CWorkSpacePresetPageBase {
 public:
  CWorkSpacePresetFilePage(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
      const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL | wxNO_BORDER,
      const wxString& name = "CWorkSpacePresetFilePage");
  void CreateCtrls() override;
};

class CWorkSpacePresetLayoutPage : public CWorkSpacePresetPageBase {
 public:
  CWorkSpacePresetLayoutPage(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
      const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL | wxNO_BORDER,
      const wxString& name = "CWorkSpacePresetLayoutPage");
  void CreateCtrls() override;
};

class CWorkSpacePresetFinishingPage : public CWorkSpacePresetPageBase {
 public:
  CWorkSpacePresetFinishingPage(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
      const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL | wxNO_BORDER,
      const wxString& name = "CWorkSpacePresetFinishingPage");
  void CreateCtrls() override;
};

class CWorkSpacePresetColourPage : public CWorkSpacePresetPageBase {
 public:
  CWorkSpacePresetColourPage(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
      const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL | wxNO_BORDER,
      const wxString& name = "CWorkSpacePresetColourPage");
  void CreateCtrls() override;
};

class CWorkSpacePresetPrinter_MediaPage : public CWorkSpacePresetPageBase {
 public:
  CWorkSpacePresetPrinter_MediaPage(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
      const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL | wxNO_BORDER,
      const wxString& name = "CWorkSpacePresetPrinter_MediaPage");
  void CreateCtrls() override;
};

class CWorkSpacePresetVerifyPage : public CWorkSpacePresetPageBase {
 public:
  CWorkSpacePresetVerifyPage(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
      const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL | wxNO_BORDER,
      const wxString& name = "CWorkSpacePresetVerifyPage");
  void CreateCtrls() override;
};
