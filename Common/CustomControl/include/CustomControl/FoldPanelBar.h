#pragma once
// A scrolled stack of foldable sections. Folding lays the bar out once, at the next idle
// event; captions can be selected singly or with the control key; a context menu folds or
// opens every section.
#include <functional>
#include <vector>

#include <wx/scrolwin.h>

#include "CustomControl/FoldPanelItem.h"
#include "custom_control/Automation.h"

class wxBoxSizer;
class wxPanel;

class FPEvent : public wxNotifyEvent {
 public:
  explicit FPEvent(wxEventType type = wxEVT_NULL, int id = -1) : wxNotifyEvent(type, id) {}
  wxEvent* Clone() const override { return new FPEvent(*this); }

 private:
  wxDECLARE_DYNAMIC_CLASS(FPEvent);
};

wxDECLARE_EVENT(EVT_FOLDPANELBAR_ALL_COLLAPSED, FPEvent);
wxDECLARE_EVENT(EVT_FOLDPANELBAR_ALL_EXPANDED, FPEvent);

// A copyable handle on one section.
class CFoldPanel {
 public:
  CFoldPanel() = default;
  explicit CFoldPanel(CFoldPanelItem* item) : m_item(item) {}
  bool IsOk() const { return m_item != nullptr; }
  // The window that holds the section's controls.
  CFoldPanelItem* GetParent() const { return m_item; }

 private:
  CFoldPanelItem* m_item = nullptr;
};

// Extra style bits of the bar.
enum FoldPanelBarExtraStyle : int {
  kFoldBarExclusive = 0x2,        // one section open, the collapsed ones gathered after it
  kFoldBarSingleSelect = 0x4,
  kFoldBarControlSelect = 0x8,    // several captions selected with the control key
  kFoldBarContextMenu = 0x10,
};

// Context-menu ids.
constexpr int kFoldBarCollapseAllId = 1400;
constexpr int kFoldBarExpandAllId = 1401;

class CFoldPanelBar : public AUTLLabelledT<CFoldPanelBar, wxScrolledWindow> {
 public:
  // May rewrite the text of a context-menu entry before it is added.
  using MenuTextHook = std::function<void(int id, wxString& text)>;
  // May rewrite a section's caption text before the section is made (captions given as keys).
  using CaptionTranslator = std::function<void(wxString& caption)>;

  CFoldPanelBar();
  CFoldPanelBar(wxWindow* parent, wxWindowID id, const wxBitmap& collapsedIcon, const wxBitmap& expandedIcon,
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long windowStyle = wxTAB_TRAVERSAL | wxNO_BORDER | wxVERTICAL, int extraStyle = 0);

  virtual CFoldPanelItem* CreateItem(wxWindow* innerPanel, int barId, const wxString& caption,
                                     const wxBitmap& collapsedIcon, const wxBitmap& expandedIcon, bool collapsed,
                                     int captionFlags, const FBCaptionBarStyle& style, wxClientData* userData,
                                     const wxString& toolTip);
  virtual bool Create(wxWindow* parent, wxWindowID id, const wxBitmap& collapsedIcon, const wxBitmap& expandedIcon,
                      const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long windowStyle = wxTAB_TRAVERSAL | wxNO_BORDER | wxVERTICAL, int extraStyle = 0);

  // Only bit 0x2 of flags is read: it shows the caption's check box.
  CFoldPanel AddFoldPanel(const wxString& caption, wxClientData* userData = nullptr, bool collapsed = false,
                          const FBCaptionBarStyle& style = FBCaptionBarStyle(), int flags = 0,
                          const wxString& toolTip = wxEmptyString);
  // 0, or -1 for an empty handle. Flags and vertical spacing are accepted and unused.
  int AddFoldPanelWindow(const CFoldPanel& panel, wxWindow* window, int flags = 0, int verticalSpacing = 0,
                         int leftSpacing = 0, int rightSpacing = 0, int topSpacing = 0, int bottomSpacing = 0);

  void Collapse(const CFoldPanel& panel);
  void Expand(const CFoldPanel& panel);
  size_t GetCount() const { return m_items.size(); }
  CFoldPanel GetFoldPanel(size_t index) const;
  size_t GetSelectedCount() const { return m_selectedItems.size(); }
  bool IsLayoutPending() const { return m_layoutPending; }
  void RequestLayout() { m_layoutPending = true; }
  // Deselects, without events, every remembered caption when selection is on.
  void ResetExclusiveState();
  void ShowFoldPanel(const CFoldPanel& panel, bool show);
  void SetMenuTextHook(MenuTextHook hook) { m_menuTextHook = std::move(hook); }
  void SetCaptionTranslator(CaptionTranslator translator) { m_captionTranslator = std::move(translator); }
  wxPanel* GetInnerPanel() const { return m_innerPanel; }

  bool SetBackgroundColour(const wxColour& colour) override;

 private:
  void Restack(CFoldPanelItem* first, bool stretchFirst);
  void FoldAll(bool folded);
  bool SelectionOn() const { return (m_barExtraStyle & (kFoldBarSingleSelect | kFoldBarControlSelect)) != 0; }

  void OnIdle(wxIdleEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnFold(FBCaptionBarEvent& event);
  void OnContextMenu(FBCaptionBarEvent& event);
  void OnSelectionChanging(FBCaptionBarEvent& event);
  void OnSelectionChanged(FBCaptionBarEvent& event);
  void OnCheckBox(FBCaptionBarEvent& event);
  void OnCollapseAll(wxCommandEvent& event);
  void OnExpandAll(wxCommandEvent& event);
  void OnChildFocus(wxChildFocusEvent& event);

  wxBitmap m_collapsedIcon;
  wxBitmap m_expandedIcon;
  std::vector<CFoldPanelItem*> m_items;
  std::vector<CFoldPanelItem*> m_selectedItems;
  wxBoxSizer* m_stackSizer = nullptr;
  wxPanel* m_innerPanel = nullptr;
  bool m_controlCreated = false;
  int m_barExtraStyle = 0;
  long m_barWindowStyle = 0;
  bool m_layoutPending = false;
  MenuTextHook m_menuTextHook;
  CaptionTranslator m_captionTranslator;

  wxDECLARE_DYNAMIC_CLASS(CFoldPanelBar);
  wxDECLARE_EVENT_TABLE();
};
