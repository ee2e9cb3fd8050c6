#pragma once
// The common form of an inspector's tab: the title key, the stem of its three tab images and
// its page id say what tells one page from another; a page class adds only its sections.
#include "PropertiesBase/PropertyPage.h"

struct InspectorPageInfo {
  const char* titleKey;   // translated and upper-cased each time the title is asked for
  const char* imageStem;  // "qorvik_tbar_<stem>.png", "..._selected.png", "..._over.png"
  int pageId;             // the page's workspace group
};

class CInspectorPage : public CPropertyPage {
 public:
  CInspectorPage(const InspectorPageInfo& info, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                 const wxSize& size, long style, const wxString& name);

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

  InspectorPageInfo m_info;
};
