#pragma once
// The caption line of a foldable section: a drawn background, the title, the fold arrow and an
// optional check box. Looks change on the next idle event; clicks become fold, selection and
// context-menu notifications.
#include <wx/bitmap.h>
#include <wx/panel.h>

#include "CustomControl/CaptionBarEvent.h"
#include "CustomControl/CaptionBarStyle.h"
#include "custom_control/Automation.h"

class wxCheckBox;
class CImageButton;

// Orientation of a horizontal caption in a vertical stack; any other value rotates the text.
constexpr int kCaptionHorizontal = 8;

// Caption flags.
enum CaptionFlags : int {
  kCaptionSelectable = 0x1,
  kCaptionCheckBox = 0x2,
};

// The window id of the caption's check box.
constexpr int kCaptionCheckBoxId = 1234;

class FBCaptionBar : public AUTLLabelledT<FBCaptionBar, wxPanel> {
 public:
  FBCaptionBar(wxWindow* parent, const wxString& caption, const wxBitmap& collapsedIcon,
               const wxBitmap& expandedIcon, int orientation, int captionFlags, wxWindowID id, int eventId,
               const FBCaptionBarStyle& style, const wxPoint& position = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long windowStyle = wxNO_BORDER,
               const wxString& toolTip = wxEmptyString);

  // Takes the set values of the style, with defaults for the unset ones when asked.
  void ApplyCaptionStyle(const FBCaptionBarStyle& style, bool applyDefaults);
  const FBCaptionBarStyle& GetCaptionStyle() const { return m_style; }

  void Collapse();
  void Expand();
  bool IsCollapsed() const { return m_collapsed; }

  // Returns the selected flag afterwards; a vetoed change leaves it as it was.
  bool Select(bool selected, bool notify, bool controlDown);
  bool IsSelected() const { return (m_captionFlags & kCaptionSelectable) && m_selected; }
  bool IsRepaintPending() const { return m_repaintPending; }
  const wxString& GetCaptionText() const { return m_caption; }
  // Also the label, and the tooltip unless one was given; repaints.
  void SetCaptionText(const wxString& caption);

  void EnableCheckBox(bool enable);
  bool IsCheckBoxChecked() const;
  void SetCheckBoxChecked(bool checked);

 private:
  void BuildSizer();
  wxRect IconRect() const;
  bool IconsValid() const { return m_collapsedIcon.IsOk() && m_expandedIcon.IsOk(); }
  bool Selectable() const { return (m_captionFlags & kCaptionSelectable) != 0; }
  void RefreshIconStrip();
  FBCaptionBarEvent MakeEvent(wxEventType type) const;

  void DrawBackground(wxDC& dc, const wxRect& area);
  void DrawGradient(wxDC& dc, const wxRect& area, bool vertical);
  void DrawSingleRectangle(wxDC& dc, const wxRect& area);
  void DrawCaptionText(wxDC& dc, const wxRect& area);

  void OnIdle(wxIdleEvent& event);
  void OnPaint(wxPaintEvent& event);
  void OnMouseWheel(wxMouseEvent& event);
  void OnMouse(wxMouseEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnCheckBox(wxCommandEvent& event);

  wxString m_caption;
  wxBitmap m_collapsedIcon;
  wxBitmap m_expandedIcon;
  int m_farIndent = 2;
  int m_iconWidth = 16;
  int m_iconHeight = 16;
  bool m_collapsed = false;
  int m_orientation;
  bool m_iconHit = false;
  bool m_pressed = false;
  bool m_selected = false;
  int m_captionFlags;
  int m_eventId;
  bool m_repaintPending = false;
  wxString m_toolTip;
  FBCaptionBarStyle m_style;
  wxCheckBox* m_checkBox = nullptr;
  CImageButton* m_imageButton = nullptr;

  wxDECLARE_EVENT_TABLE();
};
