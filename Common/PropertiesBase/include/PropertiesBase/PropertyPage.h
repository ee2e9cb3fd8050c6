#pragma once
// One tab of a property manager: a bar of foldable sections, each holding one properties panel.
// The page keeps its panels by section id, hands them the model and the ticket, applies the
// user's workspace layout to its sections and serves the events of its panels and its bar.
#include <map>

#include <wx/bitmap.h>
#include <wx/clntdata.h>
#include <wx/panel.h>

#include "CustomControl/FoldPanelBar.h"
#include "custom_control/Automation.h"

class FBCaptionBarEvent;
class FBCaptionBarScrollEvent;
class IModel;
class SubPropertiesPanelBase;
class wxPropertyPageEvent;
class wxPropertyPageScrollEvent;

// The section id a section carries as its user data.
class CFoldPanelItemData : public wxClientData {
 public:
  explicit CFoldPanelItemData(int id) : m_id(id) {}
  int GetId() const { return m_id; }

 private:
  int m_id;
};

// Page ids: the pages' workspace group ids.
enum PropertyPageId : int {
  kWorkSpacePresetFilePageId = 1551,
  kWorkSpacePresetLayoutPageId = 1552,
  kWorkSpacePresetFinishingPageId = 1553,
  kWorkSpacePresetColourPageId = 1554,
  kWorkSpacePresetPrinterMediaPageId = 1555,
  kWorkSpacePresetVerifyPageId = 1556,
  kMediaPresetSettingsPageId = 1557,
  kMediaPresetPrinterPageId = 1558,
};

class CPropertyPage : public AUTLLabelledT<CPropertyPage, wxPanel> {
 public:
  CPropertyPage(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                const wxString& name = wxPanelNameStr);

  // The tab's title (translated) and images.
  virtual wxString GetTitle() { return wxString(); }
  virtual wxBitmap GetTabBitmap() { return wxNullBitmap; }
  virtual wxBitmap GetTabBitmapSelected() { return wxNullBitmap; }
  virtual wxBitmap GetTabBitmapHover() { return wxNullBitmap; }
  // Builds the sections: AddFoldPanel, the panel in the section's window, SetFoldPanelId,
  // AddPropertiesPanel.
  virtual void CreateCtrls() {}
  // The windows inside every section; captions stay as they are.
  virtual void EnableAllFoldPanels(bool enable);
  virtual void ShowFoldPanel(int sectionId, bool show);
  virtual void CollapseFoldPanel(int sectionId, bool collapse);
  virtual int GetPageId() = 0;
  virtual void SetPanelActive(int sectionId, bool active);

  // A section with the caption given as a message key.
  CFoldPanel AddFoldPanel(const wxString& caption, int sectionId, bool withCheckBox);
  // The first panel added for a section id is the one the page keeps.
  void AddPropertiesPanel(const CFoldPanel& section, SubPropertiesPanelBase* panel);
  // Every panel gets the ticket; a shown page also loads them.
  void InitializePanels(int type, int id);
  void RefreshPanels();
  void ApplyWorkspaceLayout();
  // Shows each section the layout allows by whether it applies; true when one does.
  bool UpdatePanelVisibility();
  void RefreshPanelLayouts();
  bool CanApplyPanels();
  bool ValidatePanels();
  void SetModel(IModel* model);
  IModel* GetModel() const { return m_model; }
  int GetTicketType() const { return m_ticketType; }
  int GetTicketId() const { return m_ticketId; }
  CFoldPanelBar* GetFoldPanelBar() const { return m_bar; }

 private:
  // The section id a section carries; null for one without.
  static const CFoldPanelItemData* DataOf(const CFoldPanel& section);
  CFoldPanel FindSection(int sectionId) const;
  SubPropertiesPanelBase* PanelOf(const CFoldPanel& section) const;
  void QueueShowSection(int sectionId, bool show);
  void StoreExpanded(bool collapsed);
  void ScrollSections(int wheelRotation);

  void OnCaptionCheckBoxClicked(FBCaptionBarEvent& event);
  void OnCheckSectionCheckBox(wxPropertyPageEvent& event);
  void OnEnableSectionCheckBox(wxPropertyPageEvent& event);
  void OnRelayout(wxPropertyPageEvent& event);
  void OnShowSection(wxPropertyPageEvent& event);
  void OnFoldPanelToggled(FBCaptionBarEvent& event);
  void OnScroll(wxPropertyPageScrollEvent& event);
  void OnCaptionScroll(FBCaptionBarScrollEvent& event);
  void OnCollapseAll(FPEvent& event);
  void OnExpandAll(FPEvent& event);
  void OnQuerySectionShown(wxPropertyPageEvent& event);

  CFoldPanelBar* m_bar = nullptr;
  wxBoxSizer* m_sizer = nullptr;
  std::map<int, SubPropertiesPanelBase*> m_panels;
  int m_ticketType = -1;
  int m_ticketId = -1;
  IModel* m_model = nullptr;

  wxDECLARE_EVENT_TABLE();
};
