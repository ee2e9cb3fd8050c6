#pragma once
// Two-state drawn buttons: a bitmap per state (normal, toggled, hover, disabled).
#include "custom_control/ButtonBase.h"

class CToggleButton : public CButtonBase {
 public:
  CToggleButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxBitmap& normal,
                const wxBitmap& toggled, const wxBitmap& hover, const wxBitmap& disabled,
                const wxColour& background, bool tight, long style);

  bool GetValue() override { return m_toggled; }
  void SetValue(bool value);
  bool Enable(bool enable = true) override;

 protected:
  void OnEnter(wxMouseEvent& event) override;
  void OnLeave(wxMouseEvent& event) override;
  void OnPress(wxMouseEvent& event) override;
  void OnRelease(wxMouseEvent& event) override;
  // The toggled or the normal bitmap with state 3 or 0, from the flag.
  void ShowRestingState();
  void OnEraseBackground(wxEraseEvent&) {}
  // States 1-3 over (192, 227, 247) only when there is no bitmap.
  void FillHighlightWithoutBitmap(wxDC& dc) const;

  bool m_toggled = false;

 private:
  void OnPaint(wxPaintEvent& event);

  wxDECLARE_EVENT_TABLE();
};

// The same button painted over white.
class CTransparentToggleButtonWhiteBackGround : public CToggleButton {
 public:
  using CToggleButton::CToggleButton;

 private:
  void OnPaint(wxPaintEvent& event);

  wxDECLARE_EVENT_TABLE();
};

// The same button painted over the parent's background.
class CParentBackgroundToggleButton : public CToggleButton {
 public:
  using CToggleButton::CToggleButton;

 private:
  void OnPaint(wxPaintEvent& event);

  wxDECLARE_EVENT_TABLE();
};
