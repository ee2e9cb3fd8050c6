#pragma once
// The drawn button base: four state bitmaps, an optional label, a fixed size taken from the
// parent, and a repaint deferred to the next idle event.
#include <wx/bitmap.h>
#include <wx/panel.h>

#include "custom_control/Automation.h"

class CButtonBase : public AUTLButtonT<CButtonBase, wxPanel> {
 public:
  CButtonBase(wxWindow* parent, wxWindowID id, const wxString& label, const wxBitmap& bitmap1,
              const wxBitmap& bitmap2, const wxBitmap& bitmap3, const wxBitmap& bitmap4, const wxColour& background,
              bool tight, long style, const wxPoint& position = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, bool verticalMargin = false, bool showLabel = false);

  virtual void UpdateLayout();
  virtual bool HitTest(int x, int y);
  virtual bool GetValue();
  virtual bool CanInteract();
  virtual void OnEnter(wxMouseEvent& event);
  virtual void OnLeave(wxMouseEvent& event);
  virtual void OnPress(wxMouseEvent& event);
  virtual void OnRelease(wxMouseEvent& event);

  bool Enable(bool enable = true) override;
  void DrawLabel(wxDC& dc);

  int GetState() const { return m_state; }
  const wxBitmap& GetCurrentBitmap() const { return m_current; }
  bool IsRepaintPending() const { return m_repaintPending; }

 protected:
  void MarkForRepaint() { m_repaintPending = true; }
  void Show(const wxBitmap& bitmap, int state) {
    m_current = bitmap;
    m_state = state;
  }
  // Centred position of the current bitmap in the layout's size.
  wxPoint CentredBitmapPosition() const;
  // Fills (0, 0, W, H) of the layout's size with a border.
  void FillButtonRect(wxDC& dc, const wxColour& fill, const wxColour& border) const;
  // The current bitmap centred, then the label when it is shown.
  void DrawBitmapAndLabel(wxDC& dc);

  wxWindowID m_id;
  wxString m_label;
  wxBitmap m_normal;
  wxBitmap m_second;
  wxBitmap m_third;
  wxBitmap m_fourth;
  wxBitmap m_current;
  int m_state = 0;
  bool m_showLabel;
  bool m_tight;
  bool m_repaintPending = false;
  bool m_verticalMargin;

 private:
  void OnIdle(wxIdleEvent& event);
  void OnEnterWindow(wxMouseEvent& event);
  void OnLeaveWindow(wxMouseEvent& event);
  void OnLeftDown(wxMouseEvent& event) { OnPress(event); }
  void OnLeftUp(wxMouseEvent& event) { OnRelease(event); }
  void RescaleBitmaps(wxSize size);

  wxDECLARE_EVENT_TABLE();
};
