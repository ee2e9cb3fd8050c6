/*
 * Turns the three values of an InspectorPageInfo into what the tab book shows: a translated,
 * upper-cased title and three images that differ only in the suffix of their file name. AddPanel
 * finishes the header's AddSection by giving the panel its section id and then handing it to the
 * page.
 */
#include "PropertiesBase/InspectorPage.h"

#include "Adapter/ToUpperLocaleAware.h"
#include "HelperClass/UiResources.h"
#include "Localization/TranslationDictionary.h"
#include "PropertiesBase/SubPropertiesPanelBase.h"

CInspectorPage::CInspectorPage(const InspectorPageInfo& info, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                               const wxSize& size, long style, const wxString& name)
    : CPropertyPage(parent, id, pos, size, style, name), m_info(info) {}

wxString CInspectorPage::GetTitle() { return Caption(m_info.titleKey); }
wxBitmap CInspectorPage::GetTabBitmap() { return Image(""); }
wxBitmap CInspectorPage::GetTabBitmapSelected() { return Image("_selected"); }
wxBitmap CInspectorPage::GetTabBitmapHover() { return Image("_over"); }

wxString CInspectorPage::Caption(const char* key) { return ToUpperLocaleAware(TranslateKey(key)); }

wxBitmap CInspectorPage::Image(const char* suffix) const {
  // Starting from a wxString makes each + a string concatenation.
  return LoadQorvikIcon(wxString("qorvik_tbar_") + m_info.imageStem + suffix + ".png", wxBITMAP_TYPE_PNG);
}

void CInspectorPage::AddPanel(const CFoldPanel& section, int sectionId, SubPropertiesPanelBase* panel) {
  // A factory may return null; its section then stays on the page without a panel.
  if (panel == nullptr) return;
  panel->SetFoldPanelId(sectionId);
  AddPropertiesPanel(section, panel);
}
