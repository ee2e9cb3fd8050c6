#pragma once
// One foldable section of a CFoldPanelBar: its caption line and the content area below (or
// beside) it, into which the owner puts the section's windows.
#include <memory>

#include <wx/clntdata.h>
#include <wx/panel.h>

#include "CustomControl/CaptionBar.h"
#include "custom_control/Automation.h"

class wxBoxSizer;

class CFoldPanelItem : public AUTLExpandPanelT<CFoldPanelItem, wxPanel> {
 public:
  CFoldPanelItem();
  ~CFoldPanelItem() override;

  // orientation 8 stacks the caption above the content; any other value puts it beside.
  bool Create(wxWindow* parent, int orientation, int captionFlags, const wxString& caption, int id,
              wxClientData* userData, const wxBitmap& collapsedIcon, const wxBitmap& expandedIcon, bool collapsed,
              const FBCaptionBarStyle& style, const wxString& toolTip);

  virtual wxSize GetCaptionSize(int orientation) const;

  // The window in a row between left and right spacers, in a column between top and bottom
  // spacers. Flags and vertical spacing are accepted and unused.
  void AddWindow(wxWindow* window, int flags, int verticalSpacing, int left, int right, int top, int bottom);

  wxClientData* GetUserData() const { return m_userData.get(); }
  FBCaptionBar* GetCaptionBar() const { return m_captionBar; }
  wxBoxSizer* GetContentSizer() const { return m_contentSizer; }
  int GetSectionId() const { return m_id; }
  bool IsExpanded() const;
  bool IsSelected() const;
  void EnableCheckBox(bool enable);
  bool IsCheckBoxChecked() const;
  void SetCheckBoxChecked(bool checked);
  // Enables the windows placed straight into the content sizer.
  void EnableWindows(bool enable);
  // Folds or opens the caption and hides or shows the content, without layout.
  void SetFolded(bool folded);

  // "ExpandPanel", and the check state 1 while expanded.
  AutomationReply MSWWindowProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override;

 private:
  void OnCaptionEvent(FBCaptionBarEvent& event);

  std::unique_ptr<wxClientData> m_userData;
  FBCaptionBar* m_captionBar = nullptr;
  wxBoxSizer* m_mainSizer = nullptr;
  wxBoxSizer* m_contentSizer = nullptr;
  int m_orientation = kCaptionHorizontal;
  int m_captionFlags = 0;
  int m_id = -1;

  wxDECLARE_ABSTRACT_CLASS(CFoldPanelItem);
  wxDECLARE_EVENT_TABLE();
};
