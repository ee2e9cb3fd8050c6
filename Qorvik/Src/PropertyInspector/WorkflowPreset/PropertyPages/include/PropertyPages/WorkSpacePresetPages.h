#pragma once
// The six pages of the workflow-preset inspector: File, Layout, Finishing, Colour, Printer and
// Verify. Each page names its tab (title, three tab images) and its workspace group, and builds
// its sections.
#include "PropertiesBase/PropertyPage.h"

// What tells one page from another: the title key, the stem of its tab images and its id.
struct WorkSpacePresetPageInfo {
  const char* titleKey;
  const char* imageStem;  // "qorvik_tbar_<stem>.png", "..._selected.png", "..._over.png"
  int pageId;
};

// The common part of the six pages; a page class only supplies its info and its sections.
class CWorkSpacePresetPageBase : public CPropertyPage {
 public:
  CWorkSpacePresetPageBase(const WorkSpacePresetPageInfo& info, wxWindow* parent, wxWindowID id,
                           const wxPoint& pos, const wxSize& size, long style, const wxString& name);

  wxString GetTitle() override;
  wxBitmap GetTabBitmap() override;
  wxBitmap GetTabBitmapSelected() override;
  wxBitmap GetTabBitmapHover() override;
  int GetPageId() override { return m_info.pageId; }

 protected:
  // A section (caption key translated and upper-cased) holding the panel the factory makes
  // with the section's window as parent.
  template <class MakePanel>
  void AddSection(const char* captionKey, int sectionId, bool captionCheckBox, MakePanel makePanel) {
    const CFoldPanel section = AddFoldPanel(Caption(captionKey), sectionId, captionCheckBox);
    if (!section.IsOk()) return;
    AddPanel(section, sectionId, makePanel(section.GetParent()));
  }

 private:
  static wxString Caption(const char* key);
  void AddPanel(const CFoldPanel& section, int sectionId, SubPropertiesPanelBase* panel);
  wxBitmap Image(const char* suffix) const;

  WorkSpacePresetPageInfo m_info;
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
