/*
 * Provides two push buttons that size themselves from their label, one native and one painted by
 * its own code. The painted one keeps its label, colours and pointer state in members. Its colour
 * setters only store the value and raise a repaint flag, while drawing requests arrive through
 * DrawItem and go on to DrawButton.
 */
#pragma once
// Flat push buttons: wxFlatButton is the native button at a minimum width; wxColoredFlatButton
// draws a coloured rectangle with its label centred.
#include <functional>

#include <wx/button.h>

#include "custom_control/Automation.h"
#include "custom_control/DrawnButton.h"

// The minimum decides the width up to a 58-pixel text, since 58 + 30 = 88; a 100-pixel text gives
// 130.
class wxFlatButton : public AUTLButtonT<wxFlatButton, wxButton> {
 public:
  wxFlatButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position = wxDefaultPosition,
               const wxSize& size = wxDefaultSize);

  void SetLabel(const wxString& label) override;
  // max(text width + 30, 88) wide; the height stays as created (-1).
  wxSize GetBestLabelSize();
};

// Here the minimum of 65 holds up to a 35-pixel text; a 50-pixel text gives 80 by 30.
class wxColoredFlatButton : public AUTLButtonT<wxColoredFlatButton, CDrawnButton> {
 public:
  wxColoredFlatButton(wxWindow* parent, wxWindowID id, const wxString& label,
                      const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize);

  void SetLabel(const wxString& label) override;
  // Answers from the member, not from the native window's text.
  wxString GetLabel() const override { return m_label; }
  bool Enable(bool enable = true) override;
  // max(text width + 30, 65) by 30; also the minimum size.
  wxSize GetBestLabelSize();
  // Public, so the button can also be painted onto a DC the caller supplies.
  void DrawButton(wxDC& dc, const wxRect& item);

  void SetNormalBackgroundColour(const wxColour& colour) { Store(m_normalBackground, colour); }
  void SetHoverBackgroundColour(const wxColour& colour) { Store(m_hoverBackground, colour); }
  void SetPressedBackgroundColour(const wxColour& colour) { Store(m_pressedBackground, colour); }
  void SetBorderColour(const wxColour& colour) { Store(m_border, colour); }
  void SetDisabledBackgroundColour(const wxColour& colour) { Store(m_disabledBackground, colour); }
  void SetDisabledBorderColour(const wxColour& colour) { Store(m_disabledBorder, colour); }
  void SetTextColour(const wxColour& colour) { Store(m_text, colour); }
  // The getters return copies; a change has to go through the setters, or the repaint flag is not
  // raised.
  wxColour GetNormalBackgroundColour() const { return m_normalBackground; }
  wxColour GetHoverBackgroundColour() const { return m_hoverBackground; }
  wxColour GetPressedBackgroundColour() const { return m_pressedBackground; }
  wxColour GetBorderColour() const { return m_border; }
  wxColour GetDisabledBackgroundColour() const { return m_disabledBackground; }
  wxColour GetDisabledBorderColour() const { return m_disabledBorder; }
  wxColour GetTextColour() const { return m_text; }

  bool IsHighlighted() const { return m_highlighted; }
  bool IsPressed() const { return m_pressed; }
  bool IsRepaintPending() const { return m_repaintPending; }

  // Empty until the owner assigns it. Whatever it captures must outlive the button, or the owner
  // must clear it first.
  std::function<void(bool)> HoverCallback;

 protected:
  void DrawItem(wxDC& dc, const wxRect& item) override { DrawButton(dc, item); }

 private:
  // Does not repaint by itself, so setting all seven colours in a row leaves one pending flag
  // rather than seven repaints. The flag is raised even when the colour is unchanged.
  void Store(wxColour& member, const wxColour& colour) {
    member = colour;
    m_repaintPending = true;
  }
  // The first test is needed because calling an empty std::function throws. While the button is
  // disabled, neither true nor false is passed on.
  void CallHover(bool highlighted) {
    if (HoverCallback && IsEnabled()) HoverCallback(highlighted);
  }
  void OnMotion(wxMouseEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  // Empty on purpose: without Skip the erase event counts as handled, so the default background
  // erase, a source of flicker, does not run.
  void OnEraseBackground(wxEraseEvent&) {}
  void OnSize(wxSizeEvent& event);
  void OnSetFocus(wxFocusEvent& event);
  void OnKillFocus(wxFocusEvent& event);
  void OnKeyUp(wxKeyEvent& event);
  void OnIdle(wxIdleEvent& event);

  wxString m_label;
  bool m_highlighted = false;
  bool m_pressed = false;
  bool m_enabledCopy = true;
  bool m_repaintPending = false;
  // The border starts with the same value as this background, and the disabled pair match too, so
  // an outline shows only once one of a pair is changed.
  wxColour m_normalBackground{77, 166, 255};
  wxColour m_hoverBackground{175, 220, 250};
  wxColour m_pressedBackground{90, 170, 235};
  wxColour m_border{77, 166, 255};
  wxColour m_disabledBackground{192, 192, 192};
  wxColour m_disabledBorder{192, 192, 192};
  wxColour m_text{*wxWHITE};

  wxDECLARE_EVENT_TABLE();
};
