#pragma once
// What the two image buttons share: an image per state (normal, highlighted, disabled), the
// highlighted and pressed flags, stored colours and a repaint deferred to the next idle event.
#include <memory>

#include <wx/imaglist.h>

#include "custom_control/DrawnButton.h"

class CImageStateButton : public CDrawnButton {
 public:
  // Any Refresh only marks the button; the idle event repaints it once.
  void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;
  bool IsRepaintPending() const { return m_repaintPending; }
  bool IsHighlighted() const { return m_highlighted; }
  bool IsPressed() const { return m_pressed; }
  const wxImageList* GetImageList() const { return m_images.get(); }

  void SetNormalBackgroundColour(const wxColour& colour) { Store(m_normalBackground, colour); }
  void SetNormalBorderColour(const wxColour& colour) { Store(m_normalBorder, colour); }
  void SetHoverBackgroundColour(const wxColour& colour) { Store(m_hoverBackground, colour); }
  void SetHoverBorderColour(const wxColour& colour) { Store(m_hoverBorder, colour); }
  void SetDisabledBackgroundColour(const wxColour& colour) { Store(m_disabledBackground, colour); }
  void SetDisabledBorderColour(const wxColour& colour) { Store(m_disabledBorder, colour); }
  void SetPressedColour(const wxColour& colour) { Store(m_pressedColour, colour); }
  wxColour GetNormalBackgroundColour() const { return m_normalBackground; }
  wxColour GetNormalBorderColour() const { return m_normalBorder; }
  wxColour GetHoverBackgroundColour() const { return m_hoverBackground; }
  wxColour GetHoverBorderColour() const { return m_hoverBorder; }
  wxColour GetDisabledBackgroundColour() const { return m_disabledBackground; }
  wxColour GetDisabledBorderColour() const { return m_disabledBorder; }
  wxColour GetPressedColour() const { return m_pressedColour; }

 protected:
  CImageStateButton(wxWindow* parent, wxWindowID id, const wxBitmap& normal, const wxBitmap& highlight,
                    const wxBitmap& disabled, const wxPoint& position, const wxSize& size, const wxString& label,
                    const wxColour& hoverBorder);

  // Called with true when the pointer enters, false when it leaves.
  virtual void OnHover(bool) {}
  // The state's image centred in the rectangle, when the list holds it.
  void DrawStateImage(wxDC& dc, int index, const wxSize& area);
  int StateImageIndex() const { return !IsEnabled() ? 2 : (m_highlighted ? 1 : 0); }

  bool m_highlighted = false;
  bool m_pressed = false;
  bool m_enabledCopy = true;
  bool m_repaintPending = false;
  wxColour m_normalBackground;
  wxColour m_normalBorder;
  wxColour m_hoverBackground;
  wxColour m_hoverBorder;
  wxColour m_disabledBackground;
  wxColour m_disabledBorder;
  wxColour m_pressedColour;

 private:
  void Store(wxColour& member, const wxColour& colour) {
    member = colour;
    Refresh();
  }
  void OnIdle(wxIdleEvent& event);
  void OnEnter(wxMouseEvent& event);
  void OnLeave(wxMouseEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnSetFocus(wxFocusEvent& event);
  void OnKillFocus(wxFocusEvent& event);

  std::unique_ptr<wxImageList> m_images;

  wxDECLARE_EVENT_TABLE();
};
